#pragma once
// How far up and down the page a diagram reaches: its frame, and whatever it
// draws beyond the frame (the beam sketch's list of profiles runs on below it
// when a girder has many, a deflection diagram's title stands above its
// origin). Measured by drawing the diagram once on a surface that keeps only
// the extent, with the page's scale and text metrics.
#include "report/report_grid.h"

namespace tavrik {

// The highest and the lowest y, in the page's current scale, that `draw`
// reaches when placed at (kDiagramX0, y0) in mode 1; both take in y0 itself.
struct DiagramExtent {
    double top, bottom;
};
DiagramExtent DiagramReach(Report& r, double y0, const DiagramProcedure& draw);
double DiagramBottom(Report& r, double y0, const DiagramProcedure& draw);

// The lines that `print` would add to the page by wrapping its texts, found
// by printing it once on the same kind of surface; PrintPosY and the page
// stay as they were.
double LinesWrappedBy(Report& r, const std::function<void(Report&)>& print);

}  // namespace tavrik
