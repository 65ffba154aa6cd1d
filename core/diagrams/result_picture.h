#pragma once
// What the result diagrams of deflections, horizontal bending and fatigue
// share beyond the frame: the set-up with the screen picture's scale always
// in force, the spans a picture may read, and labels placed by a corner.
#include <string>

#include "diagrams/diagram_frame.h"
#include "diagrams/draw_surface.h"
#include "model/model.h"

namespace tavrik {

// The frame's set-up (SetUpPicture), with the screen picture scaled to 1000
// by a units first in every case: a picture drawn while the main window is
// minimised, or before its box has a size, would otherwise be drawn in
// whatever units it had before (pixels, or another diagram's height).
double SetUpResultPicture(Model& m, DrawSurface& s, double X0, double Y0, int mode, PictureKind kind);
// The same for the fatigue kinds (SetUpFatiguePicture): number font and thin
// pen for everything; h the line height.
double SetUpResultFatiguePicture(Model& m, DrawSurface& s, double X0, double Y0, int mode, PictureKind kind,
                                 double& h);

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

}  // namespace tavrik
