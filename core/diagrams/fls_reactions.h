#pragma once
// The support reactions of the fatigue load passes, before any
// damage-equivalent factor: for every support the largest and the smallest
// vertical reaction of each pass, written under the support of a schematic
// girder. On the screen it clears the picture.
#include "diagrams/draw_surface.h"
#include "model/model.h"

namespace tavrik {

// True when the reactions the diagram prints are there for every support:
// those of pass 1, with two cranes those of crane 2 alone, and with two
// cranes working together those of both.
bool FlsReactionsPresent(const Model& m);

// Draws the diagram; false, with nothing drawn, when the reactions are not
// there. A girder without length gets its set-up and title only.
bool DrawFLSReactions(Model& m, DrawSurface& target, double X0, double Y0, int mode);

}  // namespace tavrik
