#pragma once
// What the result diagrams of deflections, horizontal bending and fatigue
// share beyond the frame: the spans a picture may read, and labels placed
// by a corner.
#include <functional>
#include <string>

#include "diagrams/diagram_frame.h"
#include "diagrams/draw_surface.h"
#include "model/model.h"

namespace tavrik {

// The project's number of spans when it is one a girder can have (1 to the
// 30 span lengths of a project), else 0: nothing is read for a damaged count.
int ResultSpans(const Model& m);

// A text with its top-left corner at (x, y), kept inside the picture of
// origin X0 (see InsidePicture); ends the line.
void PrintLabel(DrawSurface& s, double X0, double x, double y, const std::string& label);

// A label in the margin beside a girder's end: `name` at (x, y1) and the
// value below it at (x, y2), the two kept aligned inside the picture.
void PrintSplitLabel(DrawSurface& s, double X0, double x, double y1, double y2, const std::string& name,
                     const std::string& value);

// A support's largest and smallest reaction, given in N, as the label
// "name=+max/min" in kN to one decimal: the plus sign is the label's own,
// whatever the sign of the maximum ("Ry=+-1.0/-4.0").
std::string ReactionLabel(const std::string& name, Single max, Single min);

// The shear-force envelopes of an ultimate-limit-state diagram on their axis
// at yV, positive above it, component `comp` of the arrays given in N drawn
// in kN: the largest shear of every station in red, the smallest in blue,
// every span starting afresh on the axis so that the jump at a support shows
// as a vertical. The largest shear just right of each span's left support is
// labelled at yM + 70 with a fixed plus sign ("Vz=+-2.5" for a negative
// one), the smallest just left of its right support at yM + 130; at the
// girder's ends the name and the value stand on two lines in the margin.
void DrawUlsShearForces(DrawSurface& s, const GirderAxis& axis, double X0, double yM, double yV,
                        const std::string& name, const DynArray3D<Single>& maxEnv,
                        const DynArray3D<Single>& minEnv, const DynArray2D<Single>& maxSpan,
                        const DynArray2D<Single>& minSpan, int comp);

// A support: a black upward arrow `length` long, its tip at (x, tip), its
// head `head` deep and 5 units to either side.
void DrawSupportArrow(DrawSurface& s, double x, double tip, double length, double head);

// The interior supports' ticks: a line at each from y = from by dy.
void DrawSupportTicks(DrawSurface& s, const GirderAxis& axis, double from, double dy);

// One label per span, label(i) for span i, its left edge at the span's
// middle and its top at y (each kept inside the picture of origin X0). The
// running position in whole millimetres carries the rounding of odd halves
// from span to span.
void PrintMidSpanLabels(DrawSurface& s, const GirderAxis& axis, double X0, double y,
                        const std::function<std::string(int span)>& label);

}  // namespace tavrik
