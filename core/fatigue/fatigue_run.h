#pragma once
// The fatigue assessment of a calculation run: the load passes (one FLS
// moving-load analysis each, with fatigue wheel loads and no distributed
// load), their damage-equivalent factors, the stress-range sets and the
// checks of the selected details.
//
// Passes of the overhead crane: 1 crane 1 (or both cranes as one train when
// their gap is constant), 2 crane 2, 12 both cranes (acting
// simultaneously). A pass that loads one crane of two moves that crane
// alone over the whole girder, as a run with that crane alone would, so it
// reaches the girder's end regions even when the train does not start and
// stop outside the girder.
#include "analysis/calculation.h"
#include "fatigue/fatigue_checks.h"
#include "model/model.h"

namespace tavrik {

// Position of the last loaded wheel of crane 1 (wheels 1-4) or crane 2
// (wheels 5-8), at least 1.
int CraneWheelCount(const ProjectRecord& p, int crane);
// Both cranes as one train: crane 1's count plus every loaded wheel of 5-8.
int OneTrainWheelCount(const ProjectRecord& p);
// Class of both cranes together: two classes below the lower one, never
// below S0.
Integer BothCranesClassIndex(const ProjectRecord& p);
// lambda of the class (EN 1991-3 Table 2.12) and the local factors for n
// wheels.
PassFactors FactorsOfPass(const Model& m, Integer classIndex, int wheels);

// Clears the row tables and governing rows of all six details, so that no
// row of an earlier run can be taken for a result of this one.
void ClearFatigueRows(ResultsRec& r);

// Run when NumCranes = 2 or CraneType = 1: passes 1, 2 and 12 as the cranes
// ask, the one-crane family of checks, then the independent or
// simultaneous family.
void RunFatigueOverheadCrane(Model& m, AnalysisContext& ctx);
// Run otherwise: the hoist's pass and the monorail details.
void RunFatigueMonorail(Model& m, AnalysisContext& ctx);
// Both end with the stress-range sets and the detail rows as the result
// views will show them: a value in them that is not a finite 32-bit number
// ends the run with AnalysisError naming the set or detail and the place.

// Makes a run with these options end with the fatigue assessment.
void RegisterFatigue(RunOptions& options);

}  // namespace tavrik
