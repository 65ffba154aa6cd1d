// SLS deflections of every span against the limits L / n of the design
// factors, vertical and horizontal.
#include <cmath>
#include <string>

#include "checks/check_rows.h"
#include "checks/design_checks.h"

namespace tavrik {
namespace {

// Writes one row per span with the ratio |d| / (L / limit) and picks the governing row by the
// ratio shown.
void DeflectionRows(const ProjectRecord& P, const DynArray2D<Single>& sls, Single limit, const char* label,
                    const char* check, DynArray2D<Text>& rows, DynArray<Text>& gov) {
    const int n = P.NumSpans;
    rows.redim(1, n, 1, 5);
    gov.redim(1, 5);
    for (int i = 1; i <= n; ++i) {
        // The magnitude is taken, so a deflection of either sign counts. Example: d = 12.5, L =
        // 6000, limit 500 gives 12.5 / 12 = 1.042, a failing row.
        const Single d = std::fabs(sls(i, 1));
        const double L = P.SpanLength[i];
        RequirePositive(check, i, "the span length L", L);
        // The limit is checked inside the loop, so its failure is reported against span 1.
        RequirePositive(check, i, "the deflection limit n of L/n", limit);
        const Single ratio = FiniteRatio(check, i, static_cast<double>(d) / (L / static_cast<double>(limit)));
        SetRatioRow(rows, i, label + Whole(limit) + ")=", Num1(d) + "/(" + Whole(L) + "/" + Whole(limit) + ")=", ratio,
                    "");
    }
    // Only columns 1 to 4 go to gov; column 5 of the rows is never written.
    GoverningByShownRatio(rows, 4, gov);
}

}  // namespace

// Both directions run through the same path, each with its own SLS envelope, limit, label and
// result tables.
void CheckDeflection(Model& m) {
    const ProjectRecord& P = m.Project;
    ResultsRec& R = m.Results;
    DeflectionRows(P, R.SlsUzMaxSpan, P.DeflLimitZ, "IR = dz/(L/", kVerticalDeflectionCheck, R.DefZRows,
                   R.DefZGov);
    DeflectionRows(P, R.SlsUyMaxSpan, P.DeflLimitY, "IR = dy/(L/", kHorizontalDeflectionCheck, R.DefYRows,
                   R.DefYGov);
}

}  // namespace tavrik
