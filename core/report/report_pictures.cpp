/*
 * Maps report text-grid positions onto the fixed picture frame and draws sketches in it.
 * PictureFrameY and PictureScaleBefore convert grid lines and columns to frame units in
 * proportion. DrawReportPicture saves the page's font, colours, pen width, style and fill,
 * switches the page to frame scale for the callback, and then restores the text grid and that
 * state.
 */
#include "report/report_pictures.h"

#include <algorithm>

namespace tavrik {

double PictureFrameY(const Report& r, double line) {
    return PageLine(r, line) / static_cast<double>(r.m.Work.LinesPerPage) * kPictureFrameHeight;
}

double PictureScaleBefore(const Report& r, double x, double width, double column) {
    const double blank = r.page.TextWidth(" ");
    const double end = (column - blank) / static_cast<double>(r.m.Work.CharsPerLine) * kPictureFrameWidth;
    // A zero, negative or NaN width returns 1 before any division by it.
    if (!(width > 0)) return 1;
    return std::clamp((end - x) / width, 0.0, 1.0);
}

void DrawReportPicture(Report& r, double x, double y, double width, double height,
                       const std::function<void(DrawSurface&, double, double, double, double)>& draw) {
    DrawSurface& s = r.page;
    const FontSpec font = s.Font();
    const Colour fore = s.ForeColour(), fill = s.FillColour();
    const double lineWidth = s.LineWidth();
    const LineStyle style = s.Style();
    const bool filled = s.Filled();

    s.SetScale(0, 0, kPictureFrameWidth, kPictureFrameHeight);
    draw(s, x, y, width, height);
    // Restoring after the switch back means the saved font and pens win over whatever the sketch
    // left behind.
    UseTextGrid(r);

    s.SetFont(font.family, font.size, font.bold, font.italic, font.underline);
    s.SetForeColour(fore);
    s.SetFillColour(fill);
    s.SetLineWidth(lineWidth);
    s.SetLineStyle(style);
    s.SetFilled(filled);
}

}  // namespace tavrik
