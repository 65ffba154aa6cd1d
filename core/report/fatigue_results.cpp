#include "report/fatigue_results.h"

#include "fatigue/fatigue_block.h"
#include "report/result_row.h"

namespace tavrik {
namespace {

// `smaller(k)`: the points by which detail k's label and formula are printed
// below the report's size. A selected detail that has no governing row
// prints nothing and takes no line.
template <typename Smaller>
void FatigueResults(Report& r, const FatigueBlockRec& block, Smaller smaller) {
    PrintGroupHeading(r, "FLS - Fatigue Control");
    for (int k = 1; k <= 6; ++k) {
        const DynArray<Text>& g = r.m.Results.FatGov(k);
        if (!DetailChecked(block, k) || !HasGoverningRow(g)) continue;
        PrintResultRow(r, g, r.m.Work.ReportFontSize - smaller(k));
    }
}

}  // namespace

void PrintFatigueResultsOverheadCrane(Report& r) {
    FatigueResults(r, r.m.Project.FatigueBlockOverhead, [](int k) { return k == 3 ? 2 : 0; });
}

void PrintFatigueResultsMonorail(Report& r) {
    FatigueResults(r, r.m.Project.FatigueBlockMonorail, [](int k) { return k == 3 || k == 4 ? 1 : 0; });
}

}  // namespace tavrik
