#pragma once
// The printed report's page: the text grid laid over the printable area
// (x in average characters of the report font, y in text lines), the column
// stops, the conventions every block follows (placed texts, headings, line
// advances, closing rules), the single page-break test, the new page and the
// placement of a result diagram in the diagram scale.
//
// The grid values live in the model's working set (LinesPerPage,
// CharsPerLine, LeftMargin, RightMargin, ColStops1..4, PrintPosY) and are
// measured again for every copy. Texts are placed, never flowed, with two
// exceptions: a text that would end past the printable area's right edge, or
// within a blank of the next text on its line, is set smaller, down to
// kSmallestTextSize, and only when that is not enough wrapped at its blanks
// onto the next lines, which moves every later line of the page down by the
// lines it took; and a line that would fall below the printable area starts
// a new page, on which it and every later line continue under the header.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "diagrams/draw_surface.h"
#include "model/model.h"
#include "report/report_clock.h"

namespace tavrik {

// Lines that a wrapped text added below a line of the grid.
struct WrappedLine {
    double line = 0;   // the line the text was placed on, as the block counts
    double added = 0;  // the lines its continuation took below it
};

// One copy being printed: the model it reads, the page it prints on, the
// clock of its headers and the page number of the copy.
struct Report {
    Model& m;
    DrawSurface& page;
    const ReportClock& clock;
    std::string versionLine;  // the program's name and version, left on the header
    Integer pageNumber = 1;
    // The wrapped texts of the current page. The blocks count their lines as
    // though nothing wrapped; the page puts every line below a wrapped text
    // lower by the lines the wrap took (see PageLine).
    std::vector<WrappedLine> wrapped{};
    // The column and line of the text that began the current line, where a
    // wrapped continuation of the line starts.
    double lineColumn = 0, line = 0;
    // After a page break inside a block: the lines the blocks go on counting
    // stand this much higher on the new page (see PageLine).
    double pageShift = 0;
    // Whether a line below the printable area starts a new page; not while a
    // block is only measured.
    bool breaksPages = true;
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

// The line half a line under a page's header, where a new page's output
// begins.
inline constexpr double kFirstLineUnderHeader = 9.4;

// The smallest size, in points, a text is set in to keep it on the page.
inline constexpr double kSmallestTextSize = 5;

// No text to the right of a text on its line: it may reach the printable
// area's right edge.
inline constexpr double kNoNeighbour = std::numeric_limits<double>::infinity();

// A text at (column, line) of the grid, printed without a line break: the
// current point stays behind it, where FollowText continues the line.
// StartLine only sets the position; a line whose text would reach below the
// printable area goes to a new page first (see KeepOnPage). `next` is the
// column where the next text of the line begins. A text that would end past
// the printable area's right edge, or less than a blank before `next`, is
// set in a smaller size just enough to fit (not below kSmallestTextSize);
// when even that does not fit it wraps at its blanks onto the following
// lines, from the line's first column, at its own size. A text starting left
// of the printable area starts at its edge.
void PlaceText(Report& r, double column, double line, const std::string& text, double next = kNoNeighbour);
void StartLine(Report& r, double column, double line);
void FollowText(Report& r, const std::string& text, double next = kNoNeighbour);

// Where a line the blocks count lies on the page: lower by the lines that
// texts wrapped above it on the same page took, higher by what a page break
// inside a block moved it up.
double PageLine(const Report& r, double line);

// The lines wrapped texts have added to the page so far.
double LinesAdded(const Report& r);

// The line, as the blocks count it, that lies on the page at `pageLine`,
// below every wrapped text.
double BlockLine(const Report& r, double pageLine);

// When the page has the block line `last` below the printable area and holds
// more than its header, starts a new page on which the block line `first`
// stands half a line under the header and every later line follows it.
// Returns whether it did. Texts and rules keep to the page by themselves; a
// block keeps a picture together with its heading by calling it for both.
bool KeepOnPage(Report& r, double first, double last);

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

// A rule from LeftMargin, `columns` long, on the line y.
void ShortRule(Report& r, double y, double columns);

// Starts a new page when PrintPosY lies below 0.85 of the page (equality
// does not break; lines added by wrapped texts count). Returns whether it did.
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
