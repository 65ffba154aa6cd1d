#include "checks/design_checks.h"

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
}

void RegisterDesignChecks(RunOptions& options) {
    options.designChecks = RunDesignChecks;
    // The ULS analysis finds the crane positions of the checks' greatest
    // ratios with the checks' own ratios.
    options.interactionRatios = MakeCheckRatios;
}

}  // namespace tavrik
