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
// The left edge of the input blocks' pictures, level with the left margin.
inline constexpr double kPictureLeft = 99;

// A grid line carried over to the picture frame's y axis (where the page
// has it, below the lines wrapped texts added).
double PictureFrameY(const Report& r, double line);

// The factor, never above 1, by which a picture box whose left edge is at
// frame x `x` and which is `width` frame units wide shrinks, keeping its
// aspect, so that it ends a blank of the report text before the grid column
// `column`, where the text beside it begins; 0 when there is no room at all.
double PictureScaleBefore(const Report& r, double x, double width, double column);

// Switches to the picture frame, lets `draw` draw into the box (x, y, width,
// height) of the frame, and switches back to the text grid with the drawing
// state the page had before.
void DrawReportPicture(Report& r, double x, double y, double width, double height,
                       const std::function<void(DrawSurface&, double x, double y, double w, double h)>& draw);

}  // namespace tavrik
