/*
 * Builds the load-step table from the analysis trace arrays: one row per TraceStep index, with the
 * eight per-crane values beside it.
 */
#include "tables/load_steps.h"

#include <string>

#include "files/number_format.h"
#include "tables/table_reads.h"

namespace tavrik {

// Zero is written as a plain "0" rather than left to FormatGeneral.
Text PlainNumber(Single v) { return v == 0 ? Text("0") : FormatGeneral(v); }

ResultTable WriteLoadStepList(const Model& m) {
    const AnalysisState& a = m.Analysis;
    ResultTable t;
    t.AddColumn("Steg ", 1.0 / 9);
    for (const char* caption : {"Fack H1 ", "V", "a", "b", "Fack H2 ", "V ", "a ", "b "})
        t.AddColumn(caption, 1.0 / 9, 0.95);
    // Before any traced run, only the column headers remain.
    if (a.TraceStep.empty()) return t;
    for (int k = a.TraceStep.lbound(); k <= a.TraceStep.ubound(); ++k) {
        const int r = t.AddRow(std::to_string(a.TraceStep[k]));
        int c = 1;
        for (const DynArray<Single>* values : {&a.TraceSpan1, &a.TraceV1, &a.TraceA1, &a.TraceB1, &a.TraceSpan2,
                                               &a.TraceV5, &a.TraceA5, &a.TraceB5}) {
            // An index missing from a shorter trace array leaves that cell blank instead of
            // failing.
            const auto v = ValueAt(*values, k);
            t.SetSubItem(r, c++, v ? PlainNumber(*v) : Text());
        }
    }
    return t;
}

}  // namespace tavrik
