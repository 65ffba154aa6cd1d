#pragma once
// The printed report's page: the text grid laid over the printable area
// (x in average characters of the report font, y in text lines), the column
// stops, the conventions every block follows (placed texts, headings, line
// advances, closing rules), the single page-break test, the new page and the
// placement of a result diagram in the diagram scale.
//
// The grid values live in the model's working set (LinesPerPage,
// CharsPerLine, LeftMargin, RightMargin, ColStops1..4, PrintPosY) and are
// measured again for every copy. Texts are placed, never flowed: nothing
// wraps and nothing moves to a new page by itself.
#include <functional>
#include <string>

#include "diagrams/draw_surface.h"
#include "model/model.h"
#include "report/report_clock.h"

namespace tavrik {

// One copy being printed: the model it reads, the page it prints on, the
// clock of its headers and the page number of the copy.
struct Report {
    Model& m;
    DrawSurface& page;
    const ReportClock& clock;
    std::string versionLine;  // the program's name and version, left on the header
    Integer pageNumber = 1;
};

// The report text's size in points and the typeface of the page set-up.
inline constexpr Integer kReportFontSize = 8;
inline const std::string kReportFont = "Arial";

// The page set-up that starts every copy: measures the grid on the page's
// printable area, sets the column stops, puts PrintPosY at 2.0 and prints the
// header of page 1.
void SetUpReportPage(Report& r);

// The scales of the page: the text grid, and the diagram scale 1200 units
// across and `height` units down.
void UseTextGrid(Report& r);
void UseDiagramScale(Report& r, double height);

// A text at (column, line) of the grid, printed without a line break: the
// current point stays behind it, where FollowText continues the line.
void PlaceText(Report& r, double column, double line, const std::string& text);
void FollowText(Report& r, const std::string& text);

// PrintPosY moved down by a number of lines (fractions allowed), added in
// double precision and kept as the 32-bit line position.
void AdvanceLines(Report& r, double lines);

// A block heading at (LeftMargin, PrintPosY): italic, bold and underlined.
void PrintHeading(Report& r, const std::string& text);

// The rule that closes a block, from LeftMargin to RightMargin on PrintPosY
// in the current colour and line width; PrintPosY stays.
void ClosingRule(Report& r);

// A rule from LeftMargin to RightMargin on the line y.
void Rule(Report& r, double y);

// Starts a new page when PrintPosY lies below 0.85 of the page (equality
// does not break). Returns whether it did.
bool PageBreakTest(Report& r);

// The next page: PrintPosY back to 2.0, the next page number, its header.
void NewReportPage(Report& r);

// A result diagram or sketch, drawn by its procedure as the screen draws it
// but on the page (mode 1).
using DiagramProcedure = std::function<void(Model&, DrawSurface&, double X0, double Y0, int mode)>;

// Where the page places a diagram across, in diagram units.
inline constexpr double kDiagramX0 = 120;

// The origin down the page, in the diagram scale of `height` units, of a
// diagram placed at PrintPosY (taken as a 32-bit number, as PrintPosY is).
double DiagramOrigin(const Report& r, double height);

// Places a diagram at (kDiagramX0, DiagramOrigin) in the current diagram
// scale of `height` units (see UseDiagramScale) and advances PrintPosY by
// `fraction` of the page.
void PlaceDiagram(Report& r, double height, double fraction, const DiagramProcedure& draw);

// A millimetre width on paper in whole device pixels (the printer's pen).
double PenPixels(const Report& r, double millimetres);

}  // namespace tavrik
