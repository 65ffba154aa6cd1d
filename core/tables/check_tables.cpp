#include "tables/check_tables.h"

#include <array>
#include <string>
#include <vector>

#include "fatigue/fatigue_block.h"
#include "files/number_format.h"
#include "loads/crane_use.h"
#include "tables/table_reads.h"

namespace tavrik {
namespace {

// Columns 1 to 4 of row i of a check table into sub-items 1 to 4; the ratio
// red above 1.0, else black.
void ShowCheckRow(ResultTable& t, int r, const DynArray2D<Text>& rows, int i) {
    for (int c = 1; c <= 4; ++c) t.SetSubItem(r, c, CellAt(rows, i, c));
    t.SetSubItemColour(r, 3, RatioColour(CellAt(rows, i, 3)));
}

// " span/distance" from two number cells of a check row; empty when either
// cell holds no number.
Text CranePosition(const DynArray2D<Text>& rows, int i, int spanColumn) {
    const auto span = RatioOf(CellAt(rows, i, spanColumn));
    const auto dist = RatioOf(CellAt(rows, i, spanColumn + 1));
    if (!span || !dist) return {};
    return " " + FormatNumber(static_cast<Single>(*span), "0") + "/" +
           FormatNumber(static_cast<Single>(*dist), "0");
}

// The columns both check tables begin with: the place, the ratio's
// formula, the formula with numbers, the ratio and the criterion, each
// taking its part of the list's width.
void CheckColumns(ResultTable& t, const std::array<double, 5>& shares) {
    const char* const captions[] = {"Bar/Point", "Interaction Ratio", "Equation", "Ratio ", "Reference "};
    for (std::size_t k = 0; k < shares.size(); ++k) t.AddColumn(captions[k], shares[k]);
}

// Where the details of a crane type are assessed.
struct FatigueLayout {
    std::vector<int> spanDetails;
    std::vector<int> supportDetails;
};

ResultTable FatigueCheckTable(const Model& m, const FatigueBlockRec& block, const FatigueLayout& layout) {
    const ResultsRec& R = m.Results;
    ResultTable t;
    CheckColumns(t, {0.1, 0.3, 0.25, 0.06, 0.25});

    // A place: its bold label row carries the first selected detail; after
    // each detail a row with empty text follows for the next one (the last
    // of them separates the place from the next).
    auto place = [&](const Text& label, const std::vector<int>& details, int i) {
        int r = t.AddRow(label);
        t.SetRowBold(r);
        for (int d : details) {
            if (!DetailChecked(block, d)) continue;
            ShowCheckRow(t, r, R.FatRows(d), i);
            r = t.AddRow({});
        }
    };
    const int n = TableSpanCount(m.Project);
    for (int i = 1; i <= n; ++i) place("Span: " + std::to_string(i), layout.spanDetails, i);
    for (int i = 1; i <= n + 1; ++i) place("Support:" + std::to_string(i), layout.supportDetails, i);
    if (DetailChecked(block, 5)) {
        for (int i = 1; i <= 4; ++i)
            if (IsTrue(block.SpliceOn[i])) place("Splice:" + std::to_string(i), {5}, i);
    }
    return t;
}

}  // namespace

ResultTable WriteStaticCheckList(const Model& m) {
    const ResultsRec& R = m.Results;
    const bool twoCranes = RunsCrane2(m.Project);
    ResultTable t;
    CheckColumns(t, {0.06, 0.3, 0.25, 0.05, 0.2});
    t.AddColumn("Crane 1", 0.06);
    t.AddColumn(twoCranes ? "Crane 2" : "", 0.06);

    // The four resistance checks carry the crane positions.
    const std::array<const DynArray2D<Text>*, 6> checks = {&R.Sec1Rows, &R.Sec2Rows,  &R.Ltb1Rows,
                                                           &R.Ltb2Rows, &R.WheelRows, &R.DefZRows};
    const int n = TableSpanCount(m.Project);
    for (int i = 1; i <= n; ++i) {
        int r = t.AddRow(std::to_string(i));
        t.SetRowBold(r);
        for (std::size_t k = 0; k < checks.size(); ++k) {
            if (k > 0) r = t.AddRow({});
            ShowCheckRow(t, r, *checks[k], i);
            if (k < 4) {
                t.SetSubItem(r, 5, CranePosition(*checks[k], i, 5));
                if (twoCranes) t.SetSubItem(r, 6, CranePosition(*checks[k], i, 7));
            }
        }
        t.AddRow({});
    }
    const int note = t.AddRow("Note:");
    t.SetSubItem(note, 1, kCranePositionNote);
    return t;
}

ResultTable WriteFatigueCheckListOverheadCrane(const Model& m) {
    return FatigueCheckTable(m, m.Project.FatigueBlockOverhead, {{1, 3, 4}, {2, 6}});
}

ResultTable WriteFatigueCheckListMonorail(const Model& m) {
    return FatigueCheckTable(m, m.Project.FatigueBlockMonorail, {{4, 6}, {1, 2, 3}});
}

}  // namespace tavrik
