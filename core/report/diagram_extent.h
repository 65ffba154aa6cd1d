#pragma once
// How far down the page a diagram reaches: its frame, and whatever it draws
// beyond the frame (the beam sketch's list of profiles runs on below it when
// a girder has many). Measured by drawing the diagram once on a surface that
// keeps only the extent, with the page's scale and text metrics.
#include "report/report_grid.h"

namespace tavrik {

// The lowest y, in the page's current scale, that `draw` reaches when placed
// at (kDiagramX0, y0) in mode 1; y0 itself when it draws nothing.
double DiagramBottom(Report& r, double y0, const DiagramProcedure& draw);

// The lines that `print` would add to the page by wrapping its texts, found
// by printing it once on the same kind of surface; PrintPosY and the page
// stay as they were.
double LinesWrappedBy(Report& r, const std::function<void(Report&)>& print);

}  // namespace tavrik
