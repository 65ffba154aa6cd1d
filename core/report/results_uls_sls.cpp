/*
 * Prints the ULS rows for both sections, lateral-torsional buckling and wheel load. The von Mises
 * row is added only when CraneType is 2. When PrintScope is above 1, the vertical deflection row
 * follows, plus the horizontal one when LoadsInY is set.
 */
#include "report/results_uls_sls.h"

#include "report/result_row.h"

namespace tavrik {

void PrintResultsULSSLS(Report& r) {
    const ProjectRecord& p = r.m.Project;
    const ResultsRec& R = r.m.Results;
    UseResultFont(r);
    PrintHeading(r, "Results: ");

    PrintGroupHeading(r, "ULS");
    for (const DynArray<Text>* g : {&R.Sec1Gov, &R.Sec2Gov, &R.LtbGov, &R.WheelGov}) PrintResultRow(r, *g);
    if (p.CraneType == 2) PrintResultRow(r, R.MisesGov);

    if (r.m.Status.PrintScope > 1) {
        PrintGroupHeading(r, "SLS - Deflection Control");
        PrintResultRow(r, R.DefZGov);
        if (IsTrue(p.LoadsInY)) PrintResultRow(r, R.DefYGov);
    }
}

}  // namespace tavrik
