#include "report/report_sequences.h"

#include "report/fatigue_results.h"
#include "report/results_compressed.h"
#include "report/results_uls_sls.h"

namespace tavrik {

void PrintReportAll(Report& r) {
    SetUpReportPage(r);
    AdvanceLines(r, 0.5);
    PrintResultsULSSLS(r);
    if (r.m.Project.CraneType == 1)
        PrintFatigueResultsOverheadCrane(r);
    else
        PrintFatigueResultsMonorail(r);
}

void PrintReportSelected(Report& r) {
    SetUpReportPage(r);
    AdvanceLines(r, 0.5);
    if (r.m.Status.PrintScope == 4)
        PrintResultsCompressed(r);
    else
        PrintResultsULSSLS(r);
}

}  // namespace tavrik
