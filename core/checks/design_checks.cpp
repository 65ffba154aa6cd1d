#include "checks/design_checks.h"

#include "checks/check_rows.h"
#include "checks/combined_ratios.h"

namespace tavrik {

void RunDesignChecks(Model& m) {
    CheckSectionResistance(m);
    CheckLateralTorsionalBuckling(m);
    // Emptied on every run: after an overhead-crane run no monorail
    // governing row may stand in the summaries.
    m.Results.MisesGov.redim(1, 6);
    if (m.Project.CraneType == 1) {
        CheckWheelLoadOnWeb(m);
    } else {
        CheckBottomFlangeResistance(m);
        CheckFlangeLocalStresses(m);
    }
    CheckDeflection(m);
    RequireFiniteCheckRows(m);
}

void RequireFiniteCheckRows(const Model& m) {
    const ResultsRec& R = m.Results;
    const bool monorail = m.Project.CraneType != 1;
    RequireFiniteRows(kSectionResistanceCheck, R.Sec1Rows);
    RequireFiniteRows(kSectionResistanceCheck, R.Sec2Rows);
    for (const DynArray2D<Text>* rows : {&R.Ltb1Rows, &R.Ltb2Rows, &R.LtbRows})
        RequireFiniteRows(kBucklingCheck, *rows);
    RequireFiniteRows(monorail ? kFlangeResistanceCheck : kWheelOnWebCheck, R.WheelRows);
    if (monorail) RequireFiniteRows(kFlangeStressCheck, R.MisesRows);
    RequireFiniteRows(kVerticalDeflectionCheck, R.DefZRows);
    RequireFiniteRows(kHorizontalDeflectionCheck, R.DefYRows);
}

void RegisterDesignChecks(RunOptions& options) {
    options.designChecks = RunDesignChecks;
    // The ULS analysis finds the crane positions of the checks' greatest
    // ratios with the checks' own ratios.
    options.interactionRatios = MakeCheckRatios;
}

}  // namespace tavrik
