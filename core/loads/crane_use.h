#pragma once
// Which of the stored crane input a calculation uses. Crane 2 (its gap to
// crane 1, wheels 5 to 8 and spacings 4 to 6) takes part only as the second
// of two overhead cranes. Choosing one crane or the monorail keeps crane 2's
// values in the project, so that a later switch back to two cranes finds
// them again; a run of a lone crane or a hoist must not read them, or the
// stale gap would shorten the walk and stale wheels would ride along.
#include "model/project.h"

namespace tavrik {

inline bool RunsCrane2(const ProjectRecord& p) { return p.NumCranes == 2 && p.CraneType == 1; }

// Both cranes as one train at their constant gap.
inline bool RunsAsOneTrain(const ProjectRecord& p) { return RunsCrane2(p) && p.ConstantCraneDistance != 0; }

// Wheel w (1..8) and spacing k (1..6) as the run takes them: crane 2's are 0
// unless the run uses crane 2.
inline Single UsedWheelVk(const ProjectRecord& p, int w) { return w <= 4 || RunsCrane2(p) ? p.WheelVk[w] : 0.0f; }
inline Single UsedWheelHk(const ProjectRecord& p, int w) { return w <= 4 || RunsCrane2(p) ? p.WheelHk[w] : 0.0f; }
inline Single UsedWheelSpacing(const ProjectRecord& p, int k) {
    return k <= 3 || RunsCrane2(p) ? p.WheelSpacing[k] : 0.0f;
}
inline Single UsedCraneGap(const ProjectRecord& p) { return RunsCrane2(p) ? p.MinCraneDistance : 0.0f; }

}  // namespace tavrik
