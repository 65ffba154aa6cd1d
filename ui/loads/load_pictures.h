#pragma once
// The fixed pictures of the crane-load dialogs and of the load-combination
// window, drawn as line drawings at their design size.
#include "model/model.h"
#include "shared/drawing_box.h"

class QPainter;

namespace tavrik::ui {

// An I-girder with its rail; at two wheel positions Vk1, Vk2 downward onto
// the rail and Hk1, Hk2 across it. Design size 200 x 200.
void DrawCraneGirderLoads(QPainter& p, const QRectF& r);
// An I-section with one wheel load on the lower flange as two halves either
// side of the web: Vk / 2 downward, Hk / 2 sideways. 200 x 200.
void DrawMonorailSectionLoads(QPainter& p, const QRectF& r);
// The lower flange with the web, the wheel loads near both flange tips and
// the distance n of a load from the flange edge. 70 x 45.
void DrawMonorailFlangeN(QPainter& p, const QRectF& r);
// How the wheel loads enter ULS, SLS and FLS, with the damage-equivalent
// factors lambda of the crane classes from `w`. 533 x 619.
void DrawLoadCombinations(QPainter& p, const QRectF& r, const WorkingSet& w);

}  // namespace tavrik::ui
