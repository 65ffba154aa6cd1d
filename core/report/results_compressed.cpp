#include "report/results_compressed.h"

#include <optional>

#include "fatigue/fatigue_block.h"
#include "report/result_row.h"
#include "tables/table_reads.h"

namespace tavrik {
namespace {

std::optional<double> RowRatio(const DynArray<Text>& g) { return RatioOf(CellAt(g, 3)); }

const DynArray<Text>& CompressedUlsRow(const Model& m) {
    const ResultsRec& R = m.Results;
    // Of equal greatest ratios the first in this order; the von Mises row
    // belongs to the monorail only.
    const DynArray<Text>* best = &R.Sec1Gov;
    for (const DynArray<Text>* g : {&R.Sec2Gov, &R.LtbGov, &R.WheelGov, &R.MisesGov}) {
        if (g == &R.MisesGov && m.Project.CraneType != 2) continue;
        if (RatioAbove(RowRatio(*g), RowRatio(*best))) best = g;
    }
    return *best;
}


// The selected detail whose row governs: the first selected detail with a
// ratio, replaced by a later one only with a greater ratio; 0 when none has
// a ratio.
int CompressedFatigueDetail(const Model& m) {
    const FatigueBlockRec& block = FatigueBlockInUse(m.Project);
    int chosen = 0;
    std::optional<double> chosenRatio;
    for (int k = 1; k <= 6; ++k) {
        if (!DetailChecked(block, k)) continue;
        const auto ratio = RowRatio(m.Results.FatGov(k));
        if (RatioAbove(ratio, chosenRatio)) {
            chosen = k;
            chosenRatio = ratio;
        }
    }
    return chosen;
}

}  // namespace

bool VerticalDeflectionGoverns(const Model& m) {
    const ResultsRec& R = m.Results;
    return !IsTrue(m.Project.LoadsInY) || RatioAbove(RowRatio(R.DefZGov), RowRatio(R.DefYGov));
}

void PrintResultsCompressed(Report& r) {
    const Model& m = r.m;
    UseResultFont(r);
    PrintHeading(r, "Results: ");

    PrintGroupHeading(r, "ULS");
    PrintResultRow(r, CompressedUlsRow(m));

    PrintGroupHeading(r, "SLS - Deflection Control");
    PrintResultRow(r, VerticalDeflectionGoverns(m) ? m.Results.DefZGov : m.Results.DefYGov);

    PrintGroupHeading(r, "FLS - Fatigue Control");
    const int k = CompressedFatigueDetail(m);
    // The candidate row: elements 1 to 4 of the chosen detail, or four empty texts.
    DynArray<Text> candidate;
    candidate.redim(1, 4);
    Integer size = m.Work.ReportFontSize;
    if (k > 0) {
        for (int i = 1; i <= 4; ++i) candidate[i] = CellAt(m.Results.FatGov(k), i);
        const bool overhead = m.Project.CraneType == 1;
        if (overhead && k == 3) size = static_cast<Integer>(size - 2);
        if (!overhead && k == 4) size = static_cast<Integer>(size - 1);
    }
    PrintResultRow(r, candidate, size);
}

}  // namespace tavrik
