#include "report/report_grid.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "diagrams/diagram_frame.h"
#include "report/page_header.h"

namespace tavrik {

namespace {

// A grid value taken to the nearest whole number, refused when the printer
// reports something no page can have (the grid is a 16-bit quantity).
Integer GridWhole(double v, const char* what) {
    const double r = RoundHalfEven(v);
    if (!std::isfinite(r) || r < 1 || r > std::numeric_limits<Integer>::max())
        throw std::runtime_error(std::string("The printer's page gives no usable ") + what + ".");
    return static_cast<Integer>(r);
}

}  // namespace

void SetUpReportPage(Report& r) {
    WorkingSet& w = r.m.Work;
    DrawSurface& s = r.page;
    w.ReportFontSize = kReportFontSize;

    // Measured in millimetres on the printable area.
    const double widthMm = s.PixelWidth() / s.DotsPerInchX() * 25.4;
    const double heightMm = s.PixelHeight() / s.DotsPerInchY() * 25.4;
    s.SetScale(0, 0, widthMm, heightMm);
    s.SetFontName(kReportFont);
    s.SetFontSize(w.ReportFontSize);
    s.SetBold(false);
    s.SetItalic(false);
    s.SetUnderline(false);
    s.SetForeColour(0);

    const double lineHeight = s.TextHeight("h");
    const double sampleWidth = s.TextWidth("SmGasdfghjklpoiuytre");
    if (!(lineHeight > 0) || !(sampleWidth > 0))
        throw std::runtime_error("The printer reports no size for the report's text.");
    w.LinesPerPage = GridWhole(s.ScaleHeight() / lineHeight, "number of lines");
    w.CharsPerLine = GridWhole(s.ScaleWidth() / sampleWidth * 20, "line width");
    UseTextGrid(r);

    w.LeftMargin = static_cast<Integer>(RoundHalfEven(w.CharsPerLine * 0.1));
    w.RightMargin = static_cast<Integer>(RoundHalfEven(w.CharsPerLine * 0.95));
    DynArray<Integer>* stops[] = {&w.ColStops1, &w.ColStops2, &w.ColStops3, &w.ColStops4};
    for (int k = 1; k <= 4; ++k) {
        DynArray<Integer>& c = *stops[k - 1];
        c.redim(1, 4);
        c[1] = static_cast<Integer>(RoundHalfEven(w.LeftMargin + (w.RightMargin - w.LeftMargin) * (k - 1) / 4.0));
        c[2] = static_cast<Integer>(c[1] + 6);
        c[3] = static_cast<Integer>(c[2] + 3);
    }

    w.PrintPosY = 2.0F;
    r.pageNumber = 1;
    PrintPageHeader(r, r.pageNumber);
}

void UseTextGrid(Report& r) {
    r.page.SetScale(0, 0, r.m.Work.CharsPerLine, r.m.Work.LinesPerPage);
}

void UseDiagramScale(Report& r, double height) { r.page.SetScale(0, 0, 1200, height); }

void PlaceText(Report& r, double column, double line, const std::string& text) {
    r.page.MoveTo(column, line);
    r.page.Print(text, false);
}

void FollowText(Report& r, const std::string& text) { r.page.Print(text, false); }

void AdvanceLines(Report& r, double lines) {
    r.m.Work.PrintPosY = static_cast<Single>(r.m.Work.PrintPosY + lines);
}

void PrintHeading(Report& r, const std::string& text) {
    DrawSurface& s = r.page;
    s.MoveTo(r.m.Work.LeftMargin, r.m.Work.PrintPosY);
    s.SetItalic(true);
    s.SetBold(true);
    s.SetUnderline(true);
    s.Print(text, false);
    s.SetUnderline(false);
    s.SetItalic(false);
    s.SetBold(false);
}

void Rule(Report& r, double y) {
    const WorkingSet& w = r.m.Work;
    r.page.LineBy(w.LeftMargin, y, w.RightMargin - w.LeftMargin, 0);
}

void ClosingRule(Report& r) { Rule(r, r.m.Work.PrintPosY); }

bool PageBreakTest(Report& r) {
    const Single limit = static_cast<Single>(0.85 * r.m.Work.LinesPerPage);
    if (!(r.m.Work.PrintPosY > limit)) return false;
    NewReportPage(r);
    return true;
}

void NewReportPage(Report& r) {
    r.page.NewPage();
    r.m.Work.PrintPosY = 2.0F;
    ++r.pageNumber;
    PrintPageHeader(r, r.pageNumber);
}

double DiagramOrigin(const Report& r, double height) {
    const WorkingSet& w = r.m.Work;
    return static_cast<Single>(w.PrintPosY / static_cast<double>(w.LinesPerPage) * height);
}

void PlaceDiagram(Report& r, double height, double fraction, const DiagramProcedure& draw) {
    draw(r.m, r.page, kDiagramX0, DiagramOrigin(r, height), 1);
    WorkingSet& w = r.m.Work;
    w.PrintPosY = static_cast<Single>(w.PrintPosY + fraction * w.LinesPerPage);
}

double PenPixels(const Report& r, double millimetres) {
    return RoundHalfEven(r.page.MillimetresToPixels(millimetres));
}

}  // namespace tavrik
