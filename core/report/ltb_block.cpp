/*
 * Prints the lateral-torsional buckling block. It builds one row of label, positive and negative
 * texts per factor C1 to C3, chosen by the span count. It then places the column headings, a short
 * rule, the rows, a second rule and a closing line with the curve rule and load level.
 */
#include "report/ltb_block.h"

#include <vector>

#include "files/number_format.h"

namespace tavrik {

namespace {

// Three decimals, so 1.1324 prints as "1.132".
std::string F(Single v) { return FormatNumber(v, "0.000"); }

// Any level outside 1 to 3, including 0 or negative, prints as the bottom flange.
const char* LoadLevelText(Integer level) {
    switch (level) {
        case 1: return "Top of rail";
        case 2: return "Top of flange";
        case 3: return "In shear center";
        default: return "On bottom flange";
    }
}

}  // namespace

void PrintLateralTorsionalBuckling(Report& r) {
    WorkingSet& w = r.m.Work;
    const ProjectRecord& p = r.m.Project;

    w.PrintPosY += 0.5F;
    PrintHeading(r, "Lateral Torsional Buckling:");

    // One span has end-span factors for span moment only; more spans pair
    // the end span's factor with the inner span's, and there are no C2
    // factors for support moment.
    const bool oneSpan = p.NumSpans == 1;
    struct Row {
        std::string label, positive, negative;
    };
    std::vector<Row> rows;
    if (oneSpan) {
        rows = {{"C1 = (Endspan)", F(p.C1EndPos), ""},
                {"C2 = (Endspan)", F(p.C2EndPos), ""},
                {"C3 = (Endspan)", F(p.C3EndPos), ""}};
    } else {
        rows = {{"C1 = (Endspan/Midspan)", F(p.C1EndPos) + "/" + F(p.C1MidPos), F(p.C1EndNeg) + "/" + F(p.C1MidNeg)},
                {"C2 = (Endspan/Midspan)", F(p.C2EndPos) + "/" + F(p.C2MidPos), ""},
                {"C3 = (Endspan/Midspan)", F(p.C3EndPos) + "/" + F(p.C3MidPos), F(p.C3EndNeg) + "/" + F(p.C3MidNeg)}};
    }
    // Rule length from LeftMargin: ColStops2[3] columns covers only the positive column,
    // ColStops3[3] reaches past the negative one.
    const double rule = oneSpan ? w.ColStops2[3] : w.ColStops3[3];

    w.PrintPosY += 1;
    PlaceText(r, w.ColStops2[1], w.PrintPosY, "Positiv Moment");
    if (!oneSpan) PlaceText(r, w.ColStops3[1], w.PrintPosY, "Negativ Moment");
    w.PrintPosY += 1;
    ShortRule(r, w.PrintPosY, rule);
    // The first row sits 0.2 lines below the rule and later rows follow one line apart, so three
    // rows end 2.2 lines down.
    w.PrintPosY += 0.2F;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k > 0) w.PrintPosY += 1;
        PlaceText(r, w.ColStops1[1], w.PrintPosY, rows[k].label);
        PlaceText(r, w.ColStops2[1], w.PrintPosY, rows[k].positive);
        // An empty negative text, from one span or from C2, is not placed at all.
        if (!rows[k].negative.empty()) PlaceText(r, w.ColStops3[1], w.PrintPosY, rows[k].negative);
    }
    w.PrintPosY += 1;
    ShortRule(r, w.PrintPosY, rule);

    w.PrintPosY += 0.5F;
    PlaceText(r, w.LeftMargin, w.PrintPosY,
              p.LTBCurveCase == 2
                  ? "Lateral torsional buckling curves: General Case (conservative, ch 6.3.2.2/EN 1993-1-1)"
                  : "Lateral torsional buckling curves: Rolled or welded I-sections (ch 6.3.2.3/EN 1993-1-1)");
    PlaceText(r, w.ColStops4[1], w.PrintPosY, std::string("Load Level: ") + LoadLevelText(p.LoadLevel));
}

}  // namespace tavrik
