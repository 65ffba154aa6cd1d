#include "checks/design_checks.h"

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
}

void RegisterDesignChecks(RunOptions& options) { options.designChecks = RunDesignChecks; }

}  // namespace tavrik
