#pragma once
// The moving-load analysis of one limit state: the wheel train moves along
// the girder in 200 mm steps (crane 2 in further steps of its own when two
// cranes run independently), the continuous girder is solved at every
// position and the envelopes, reactions and load-step trace are kept.
//
// Two ways of walking the positions give the same envelopes:
// - Reference: rebuilds and solves the three-moment system at every
//   position and updates the envelopes position by position.
// - Fast (what the program uses): the system is factored once, the effect of
//   each crane is evaluated once per 200 mm step, and for independently
//   stepped cranes crane 2's best contribution over its remaining steps is
//   carried along instead of visiting every pair of positions.
// Given the checks' ratios (AnalysisContext::interaction), the ULS analysis
// also keeps per span the position of the greatest ratio of the section and
// buckling checks (interaction.h); both ways find the same.
#include <functional>

#include "analysis/progress.h"
#include "model/model.h"

namespace tavrik {

enum class AnalysisPath { Fast, Reference };

class InteractionRatios;

struct AnalysisContext {
    ProgressSink* progress = nullptr;  // may be null
    AnalysisPath path = AnalysisPath::Fast;
    // Reference path only: called after the envelopes of position (i, j)
    // were updated, with the current-position arrays still filled.
    std::function<void(const Model&, int i, int j)> positionObserver;
    // The checks' ratios for the interaction records of the ULS analysis
    // (interaction.h); without them those records stay empty.
    const InteractionRatios* interaction = nullptr;
};

// Each driver needs the design loads of its limit state (SpanUDL,
// DesignWheelV/H, DesignWheelSpacing, RunNumCranes) and the span section
// properties in place, and BeamLength and TrainLength formed. A train longer
// than the girder, a step count beyond 16 bits or a result that is not a
// finite number throws AnalysisError; the result arrays are then not valid.
void AnalyseMovingLoadsULS(Model& m, AnalysisContext& ctx);
void AnalyseMovingLoadsSLS(Model& m, AnalysisContext& ctx);
// Also turns the last support's FLS entries into reactions.
void AnalyseMovingLoadsFLS(Model& m, AnalysisContext& ctx);

// Step counts of the current analysis input.
struct StepPlan {
    double quotient = 0;  // (L -+ T) / 200
    int D = 0;            // floor of the quotient
    int N = 0;            // last train step: 0 for a fixed load, else D
    bool stepping = false;  // crane 2 has steps of its own
};
StepPlan PlanSteps(const Model& m);
// M(i): the last crane-2 step at train step i.
int LastCrane2Step(const StepPlan& plan, int i);
// Number of positions the analysis visits.
long long CountPositions(const StepPlan& plan);

}  // namespace tavrik
