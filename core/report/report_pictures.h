#pragma once
// Pictures on the report page: the picture frame (989 units across and 1400
// down the printable area) in which the profile and fatigue-detail blocks
// place their sketches, and the drawing of a sketch into a box of that frame
// without leaving the sketch's pen, colours or font behind for the text that
// follows.
#include <functional>

#include "report/report_grid.h"

namespace tavrik {

inline constexpr double kPictureFrameWidth = 989;
inline constexpr double kPictureFrameHeight = 1400;

// A grid line carried over to the picture frame's y axis.
double PictureFrameY(const Report& r, double line);

// Switches to the picture frame, lets `draw` draw into the box (x, y, width,
// height) of the frame, and switches back to the text grid with the drawing
// state the page had before.
void DrawReportPicture(Report& r, double x, double y, double width, double height,
                       const std::function<void(DrawSurface&, double x, double y, double w, double h)>& draw);

}  // namespace tavrik
