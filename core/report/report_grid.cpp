#include "report/report_grid.h"

#include <algorithm>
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

// --- texts kept on the page -------------------------------------------------

// The text cut before each blank run that follows a word: every piece but
// the first begins with the blanks in front of its word, the first keeps the
// text's leading blanks.
std::vector<std::string> BlankPieces(const std::string& text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i;
        while (j < text.size() && text[j] == ' ') ++j;
        while (j < text.size() && text[j] != ' ') ++j;
        out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

std::string WithoutLeadingBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The width of what a text shows: its trailing blanks may pass the edge.
double VisibleWidth(const DrawSurface& s, const std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? 0 : s.TextWidth(text.substr(0, last + 1));
}

// The largest size, not above the font's own and not below
// kSmallestTextSize, at which the text takes no more than `room`; 0 when
// there is none. The page's font size is left as it was.
double FittingSize(DrawSurface& s, const std::string& text, double room) {
    const double size = s.Font().size;
    const double width = VisibleWidth(s, text);
    if (!(room > 0) || !(width > 0)) return 0;
    // A text's width grows with its size; the measured width decides.
    double fitted = size * room / width;
    bool fits = false;
    for (int tries = 0; tries < 25 && fitted >= kSmallestTextSize; ++tries) {
        s.SetFontSize(fitted);
        const double w = VisibleWidth(s, text);
        if (w <= room) {
            fits = true;
            break;
        }
        fitted *= std::min(0.995, room / w);
    }
    s.SetFontSize(size);
    return fits ? fitted : 0;
}

// Prints the text at the current point in the size that fits `room`.
bool PrintSmaller(DrawSurface& s, const std::string& text, double room) {
    const double fitted = FittingSize(s, text, room);
    if (fitted <= 0) return false;
    const double size = s.Font().size;
    s.SetFontSize(fitted);
    s.Print(text, false);
    s.SetFontSize(size);
    return true;
}

// The longest beginning of the text, at least one character, that takes no
// more than `room`; characters of UTF-8 are not cut.
std::size_t FittingPrefix(const DrawSurface& s, const std::string& text, double room) {
    std::size_t best = 0;
    for (std::size_t end = 1; end <= text.size(); ++end) {
        if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
        if (best > 0 && s.TextWidth(text.substr(0, end)) > room) break;
        best = end;
    }
    return best;
}

// A text that does not fit the rest of its line up to `right` even at the
// smallest size: it is broken at its blanks and continued on the following
// lines from the line's first column, at its own size. A word too long for a
// line of its own is set smaller, and when even that does not fit it is
// broken between characters.
void PrintWrapped(Report& r, const std::string& text, double right) {
    DrawSurface& s = r.page;
    const double column = r.lineColumn;
    auto room = [&] { return right - s.CurrentX(); };
    auto atLineStart = [&] { return s.CurrentX() <= column + 1e-9; };
    auto nextLine = [&] { s.MoveTo(column, s.CurrentY() + 1); };

    std::string line;  // gathered for the current line, printed when it is full
    for (const std::string& piece : BlankPieces(text)) {
        // Blanks at the text's end show nothing and never need a line.
        if (VisibleWidth(s, line + piece) <= room() || WithoutLeadingBlanks(piece).empty()) {
            line += piece;
            continue;
        }
        if (!WithoutLeadingBlanks(line).empty()) {
            s.Print(line, false);
            nextLine();
            line = WithoutLeadingBlanks(piece);
        } else if (!atLineStart()) {
            // Not even the first word fits behind the texts before it.
            nextLine();
            line = WithoutLeadingBlanks(piece);
        } else {
            line += piece;
        }
        // A single word wider than a line: smaller, or else cut.
        if (VisibleWidth(s, line) > room() && PrintSmaller(s, line, room())) line.clear();
        while (VisibleWidth(s, line) > room()) {
            const std::size_t cut = FittingPrefix(s, line, room());
            s.Print(line.substr(0, cut), false);
            line.erase(0, cut);
            if (line.empty()) break;
            nextLine();
        }
    }
    if (!line.empty()) s.Print(line, false);
}

}  // namespace

double PageLine(const Report& r, double line) {
    double added = r.pageShift;
    for (const WrappedLine& w : r.wrapped)
        if (w.line < line - 1e-6) added += w.added;
    return line + added;
}

double LinesAdded(const Report& r) {
    double added = 0;
    for (const WrappedLine& w : r.wrapped) added += w.added;
    return added;
}

double BlockLine(const Report& r, double pageLine) { return pageLine - LinesAdded(r) - r.pageShift; }

bool KeepOnPage(Report& r, double first, double last) {
    WorkingSet& w = r.m.Work;
    if (!r.breaksPages || !(PageLine(r, last) > w.LinesPerPage)) return false;
    // On a page that holds nothing but its header a new page gives no room.
    if (!(PageLine(r, first) > kFirstLineUnderHeader + 1e-6)) return false;
    const Single counted = w.PrintPosY;
    NewReportPage(r);
    r.pageShift = w.PrintPosY + 0.5 - first;
    w.PrintPosY = counted;
    return true;
}

void StartLine(Report& r, double column, double line) {
    KeepOnPage(r, line, line + r.page.TextHeight("h"));
    r.lineColumn = std::max(0.0, column);
    r.line = line;
    r.page.MoveTo(r.lineColumn, PageLine(r, line));
}

void FollowText(Report& r, const std::string& text, double next) {
    DrawSurface& s = r.page;
    // Up to the page's edge, or up to a blank before the next text.
    const double edge = r.m.Work.CharsPerLine;
    const double right = next < edge ? next - s.TextWidth(" ") : edge;
    const double visible = VisibleWidth(s, text);
    if (visible <= 0 || s.CurrentX() + visible <= right) {
        s.Print(text, false);
        return;
    }
    if (PrintSmaller(s, text, right - s.CurrentX())) return;

    const double top = PageLine(r, r.line);
    PrintWrapped(r, text, right);
    // The lines below move down by what the line now takes beyond its own.
    const double added = std::round(s.CurrentY() - top);
    if (added <= 0) return;
    for (WrappedLine& w : r.wrapped) {
        if (std::abs(w.line - r.line) < 1e-6) {
            w.added = std::max(w.added, added);
            return;
        }
    }
    r.wrapped.push_back({r.line, added});
}

void PlaceText(Report& r, double column, double line, const std::string& text, double next) {
    StartLine(r, column, line);
    FollowText(r, text, next);
}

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
    r.wrapped.clear();
    r.pageShift = 0;
    PrintPageHeader(r, r.pageNumber);
}

void UseTextGrid(Report& r) {
    r.page.SetScale(0, 0, r.m.Work.CharsPerLine, r.m.Work.LinesPerPage);
}

void UseDiagramScale(Report& r, double height) { r.page.SetScale(0, 0, 1200, height); }

void AdvanceLines(Report& r, double lines) {
    r.m.Work.PrintPosY = static_cast<Single>(r.m.Work.PrintPosY + lines);
}

void PrintHeading(Report& r, const std::string& text) {
    DrawSurface& s = r.page;
    StartLine(r, r.m.Work.LeftMargin, r.m.Work.PrintPosY);
    s.SetItalic(true);
    s.SetBold(true);
    s.SetUnderline(true);
    FollowText(r, text);
    s.SetUnderline(false);
    s.SetItalic(false);
    s.SetBold(false);
}

void ShortRule(Report& r, double y, double columns) {
    KeepOnPage(r, y, y);
    r.page.LineBy(r.m.Work.LeftMargin, PageLine(r, y), columns, 0);
}

void Rule(Report& r, double y) { ShortRule(r, y, r.m.Work.RightMargin - r.m.Work.LeftMargin); }

void ClosingRule(Report& r) { Rule(r, r.m.Work.PrintPosY); }

bool PageBreakTest(Report& r) {
    const Single limit = static_cast<Single>(0.85 * r.m.Work.LinesPerPage);
    if (!(static_cast<Single>(PageLine(r, r.m.Work.PrintPosY)) > limit)) return false;
    NewReportPage(r);
    return true;
}

void NewReportPage(Report& r) {
    r.page.NewPage();
    r.m.Work.PrintPosY = 2.0F;
    r.wrapped.clear();
    r.pageShift = 0;
    ++r.pageNumber;
    PrintPageHeader(r, r.pageNumber);
}

double DiagramOrigin(const Report& r, double height) {
    const WorkingSet& w = r.m.Work;
    return static_cast<Single>(PageLine(r, w.PrintPosY) / static_cast<double>(w.LinesPerPage) * height);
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
