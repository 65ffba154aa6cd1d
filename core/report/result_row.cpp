#include "report/result_row.h"

#include <algorithm>

#include "files/codepage.h"
#include "tables/table_reads.h"

namespace tavrik {

void UseResultFont(Report& r) {
    r.page.SetFontName(kResultFont);
    r.page.SetFontSize(r.m.Work.ReportFontSize);
}

void PrintGroupHeading(Report& r, const std::string& text) {
    WorkingSet& w = r.m.Work;
    w.PrintPosY += 1;
    r.page.SetUnderline(true);
    PlaceText(r, w.ColStops1[1], w.PrintPosY, text);
    r.page.SetUnderline(false);
}

void PrintResultRow(Report& r, const DynArray<Text>& g, double formulaSize) {
    WorkingSet& w = r.m.Work;
    DrawSurface& s = r.page;
    w.PrintPosY += 1;
    const double y = w.PrintPosY;

    if (formulaSize > 0) s.SetFontSize(formulaSize);
    // A long formula keeps a blank before the ratio's column.
    PlaceText(r, w.ColStops1[1], y, Cp1252ToUtf8(CellAt(g, 1) + CellAt(g, 2)), w.ColStops4[1]);
    s.SetFontSize(w.ReportFontSize);

    const Text& ratio = CellAt(g, 3);
    s.SetForeColour(RatioColour(ratio));
    PlaceText(r, w.ColStops4[1], y, Cp1252ToUtf8(ratio));
    s.SetForeColour(0);

    // A blank always parts the ratio from the criterion's first mark. When
    // the ratio is wider than its column, or the criterion has to be set
    // smaller to stay on the page (its leading blanks with it), the mark is
    // placed by position: where it stands at full size, or a blank behind
    // the ratio when that is further right.
    const std::string criterion = Cp1252ToUtf8(CellAt(g, 4));
    const std::size_t first = criterion.find_first_not_of(' ');
    const double column = w.ColStops4[2];
    const double lead = s.TextWidth(criterion.substr(0, first));
    const double mark = std::max(column + lead, s.CurrentX() + s.TextWidth(" "));
    if (mark <= column + lead && column + s.TextWidth(criterion) <= w.CharsPerLine)
        PlaceText(r, column, y, criterion);
    else
        PlaceText(r, mark, y, first == std::string::npos ? std::string() : criterion.substr(first));
}

bool HasGoverningRow(const DynArray<Text>& g) {
    if (!g.inRange(1) || !g.inRange(4)) return false;
    for (int i = 1; i <= 4; ++i)
        if (!g[i].empty()) return true;
    return false;
}

}  // namespace tavrik
