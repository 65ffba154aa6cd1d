#include "report/result_row.h"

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
    PlaceText(r, w.ColStops1[1], y, Cp1252ToUtf8(CellAt(g, 1) + CellAt(g, 2)));
    s.SetFontSize(w.ReportFontSize);

    const Text& ratio = CellAt(g, 3);
    s.SetForeColour(RatioColour(ratio));
    PlaceText(r, w.ColStops4[1], y, Cp1252ToUtf8(ratio));
    s.SetForeColour(0);

    PlaceText(r, w.ColStops4[2], y, Cp1252ToUtf8(CellAt(g, 4)));
}

bool HasGoverningRow(const DynArray<Text>& g) {
    if (!g.inRange(1) || !g.inRange(4)) return false;
    for (int i = 1; i <= 4; ++i)
        if (!g[i].empty()) return true;
    return false;
}

}  // namespace tavrik
