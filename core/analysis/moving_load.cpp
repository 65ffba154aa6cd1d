/*
 * Runs the moving-load analysis of one limit state. AnalyseMovingLoads refuses a span count
 * outside 1 to 30 or a train longer than the girder, sizes the result arrays, takes its step
 * counts from PlanSteps and walks every train and crane-2 position by the reference or the fast
 * path. It then closes the progress log, turns the last support's FLS entries into reactions and
 * throws if any result or design load is not a finite number. ProgressLog keeps the running text
 * in m.Analysis and passes it to the optional sink.
 */
#include "analysis/moving_load.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_error.h"
#include "analysis/driver_support.h"
#include "analysis/envelopes.h"
#include "analysis/interaction.h"
#include "analysis/span_properties.h"
#include "analysis/support_moments.h"
#include "analysis/wheel_placement.h"

namespace tavrik {
namespace {

// Stations 1 to 21 lie along each span: 1 and 21 are the ends, and 11 is mid-span.
constexpr int kStations = 21;
constexpr const char* kCrLf = "\r\n";

// Floor to a 16-bit step count; a girder so long that the count does not
// fit ends the run.
int StepFloor(double v) {
    // The negated range test also catches NaN. A quotient of 40000.3 floors to 40000, which is
    // beyond 32767, so the run ends here.
    const double f = std::floor(v);
    if (!(f >= -32768.0 && f <= 32767.0))
        throw AnalysisError("The wheel train needs more than 32767 load steps of 200 mm on this girder.");
    return static_cast<int>(f);
}

const char* Name(LimitState ls) {
    switch (ls) {
        case LimitState::ULS: return "ULS";
        case LimitState::SLS: return "SLS";
        // Every value that is not ULS or SLS is named FLS.
        default: return "FLS";
    }
}

// The interaction records are sized only when ratios are supplied; otherwise they are erased, so
// no records from an earlier run remain. The reaction arrays hold n + 1 supports.
void RedimResults(Model& m, LimitState ls, const InteractionRatios* interaction) {
    ResultsRec& r = m.Results;
    const int n = m.Project.NumSpans;
    switch (ls) {
        case LimitState::ULS:
            for (DynArray2D<Single>* a : {&r.UlsSecPosSpan, &r.UlsSecNegSpan, &r.UlsLtbPosSpan}) {
                if (interaction) a->redim(1, n, 1, 10);
                else a->erase();
            }
            if (interaction && interaction->FlangeStresses()) r.UlsMisesSpan.redim(1, n, 1, 10);
            else r.UlsMisesSpan.erase();
            if (interaction) r.UlsLtbNegSpan.redim(1, n, 1, 9);
            else r.UlsLtbNegSpan.erase();
            for (DynArray<Single>* a : {&r.UlsRzMax, &r.UlsRzMin, &r.UlsRyMax, &r.UlsRyMin}) a->redim(1, n + 1);
            for (DynArray3D<Single>* a : {&r.UlsMyMaxEnv, &r.UlsMyMinEnv, &r.UlsVzMaxEnv, &r.UlsVzMinEnv})
                a->redim(1, n, 1, kStations, 1, 8);
            for (DynArray3D<Single>* a : {&r.UlsMzMaxEnv, &r.UlsMzMinEnv, &r.UlsVyMaxEnv, &r.UlsVyMinEnv})
                a->redim(1, n, 1, kStations, 1, 6);
            for (DynArray2D<Single>* a : {&r.UlsMyMaxSpan, &r.UlsMyMinSpan, &r.UlsVzMaxSpan, &r.UlsVzMinSpan})
                a->redim(1, n, 1, 9);
            for (DynArray2D<Single>* a : {&r.UlsMzMaxSpan, &r.UlsMzMinSpan, &r.UlsVyMaxSpan, &r.UlsVyMinSpan})
                a->redim(1, n, 1, 7);
            r.UlsLtbSpan.redim(1, n, 1, 8);
            break;
        case LimitState::SLS:
            r.SlsUzMaxSpan.redim(1, n, 1, 3);
            r.SlsUzMaxEnv.redim(1, n, 1, kStations, 1, 3);
            r.SlsUyMaxSpan.redim(1, n, 1, 3);
            r.SlsUyMaxEnv.redim(1, n, 1, kStations, 1, 3);
            break;
        case LimitState::FLS:
            r.FlsRzMax.redim(1, n + 1);
            r.FlsRzMin.redim(1, n + 1);
            for (DynArray3D<Single>* a : {&r.FlsMyMaxEnv, &r.FlsMyMinEnv, &r.FlsVzMaxEnv, &r.FlsVzMinEnv})
                a->redim(1, n, 1, kStations, 1, 6);
            break;
    }
}

// The trace has one entry per train step, 0..N. Each crane-2 step at train step i writes the same
// index, so the last crane-2 step's values remain.
void RedimTrace(Model& m, int N) {
    AnalysisState& a = m.Analysis;
    a.TraceStep.redim(0, N);
    for (DynArray<Single>* t : {&a.TraceSpan1, &a.TraceV1, &a.TraceA1, &a.TraceB1, &a.TraceSpan2, &a.TraceV5,
                                &a.TraceA5, &a.TraceB5})
        t->redim(0, N);
}

// Where a value that is not a finite number stands: the span, support or
// wheel, and what it is.
struct NonFinite {
    const char* place = nullptr;  // "span", "support", "wheel"
    int number = 0;
    const char* what = nullptr;
};

// The first entry of the first dimension (span or support) whose values
// are not all finite numbers; 0 when they all are.
int FirstNonFiniteRow(const DynArray<Single>& a) {
    for (int j = a.lbound(); j <= a.ubound(); ++j)
        if (!std::isfinite(a[j])) return j;
    return 0;
}
template <class Array>
int FirstNonFiniteRow(const Array& a) {
    // Finds the row by dividing the flat index by the values per row, which treats the first
    // dimension as the slowest. For example, with 3 spans of 21 × 8 values, perRow is 168, so flat
    // index 200 lies in row lbound + 1, which is span 2.
    const std::vector<Single>& v = a.raw();
    // An erased array has no rows, and returning here avoids dividing by a row count of zero.
    if (v.empty()) return 0;
    const std::size_t rows = static_cast<std::size_t>(a.count(1));
    const std::size_t perRow = v.size() / rows;
    for (std::size_t k = 0; k < v.size(); ++k)
        if (!std::isfinite(v[k])) return a.lbound(1) + static_cast<int>(k / perRow);
    return 0;
}

// Writes `out` only on a hit, so a chain of Find calls joined by || stops at the first array that
// holds one.
template <class Array>
bool Find(const Array& a, const char* place, const char* what, NonFinite& out) {
    const int row = FirstNonFiniteRow(a);
    if (row == 0) return false;
    out = {place, row, what};
    return true;
}

// The first value of the limit state's results, or of the design loads it
// was formed from, that is not a finite number (an overflow of the 32-bit
// values, or a load that is none). A comparison with a value that is not a
// number never replaces a record, so such a value can also hide behind
// zeros: the current-position arrays are not kept, hence the design input.
bool FindNonFinite(const Model& m, LimitState ls, NonFinite& out) {
    const ResultsRec& r = m.Results;
    const AnalysisState& a = m.Analysis;
    for (int i = 1; i <= m.Project.NumSpans; ++i)
        if (!std::isfinite(a.SpanUDL[i])) {
            out = {"span", i, "the distributed load"};
            return true;
        }
    // All 8 design wheel slots are checked, whatever number of wheels the cranes use.
    for (int w = 1; w <= 8; ++w)
        if (!(std::isfinite(a.DesignWheelV[w]) && std::isfinite(a.DesignWheelH[w]) &&
              std::isfinite(a.DesignWheelSpacing[w]))) {
            out = {"wheel", w, "the design wheel load or spacing"};
            return true;
        }
    // The order of the chain decides which field the message names when several fields are not
    // finite.
    switch (ls) {
        case LimitState::ULS:
            return Find(r.UlsMyMaxEnv, "span", "the moment My", out) ||
                   Find(r.UlsMyMinEnv, "span", "the moment My", out) ||
                   Find(r.UlsVzMaxEnv, "span", "the shear force Vz", out) ||
                   Find(r.UlsVzMinEnv, "span", "the shear force Vz", out) ||
                   Find(r.UlsMzMaxEnv, "span", "the moment Mz", out) ||
                   Find(r.UlsMzMinEnv, "span", "the moment Mz", out) ||
                   Find(r.UlsVyMaxEnv, "span", "the shear force Vy", out) ||
                   Find(r.UlsVyMinEnv, "span", "the shear force Vy", out) ||
                   Find(r.UlsMyMaxSpan, "span", "the moment My", out) ||
                   Find(r.UlsMyMinSpan, "span", "the moment My", out) ||
                   Find(r.UlsVzMaxSpan, "span", "the shear force Vz", out) ||
                   Find(r.UlsVzMinSpan, "span", "the shear force Vz", out) ||
                   Find(r.UlsMzMaxSpan, "span", "the moment Mz", out) ||
                   Find(r.UlsMzMinSpan, "span", "the moment Mz", out) ||
                   Find(r.UlsVyMaxSpan, "span", "the shear force Vy", out) ||
                   Find(r.UlsVyMinSpan, "span", "the shear force Vy", out) ||
                   Find(r.UlsLtbSpan, "span", "the moment My over a support", out) ||
                   Find(r.UlsRzMax, "support", "the reaction Rz", out) ||
                   Find(r.UlsRzMin, "support", "the reaction Rz", out) ||
                   Find(r.UlsRyMax, "support", "the reaction Ry", out) ||
                   Find(r.UlsRyMin, "support", "the reaction Ry", out);
        case LimitState::SLS:
            return Find(r.SlsUzMaxEnv, "span", "the deflection Uz", out) ||
                   Find(r.SlsUyMaxEnv, "span", "the deflection Uy", out) ||
                   Find(r.SlsUzMaxSpan, "span", "the deflection Uz", out) ||
                   Find(r.SlsUyMaxSpan, "span", "the deflection Uy", out);
        case LimitState::FLS:
            return Find(r.FlsMyMaxEnv, "span", "the moment My", out) ||
                   Find(r.FlsMyMinEnv, "span", "the moment My", out) ||
                   Find(r.FlsVzMaxEnv, "span", "the shear force Vz", out) ||
                   Find(r.FlsVzMinEnv, "span", "the shear force Vz", out) ||
                   Find(r.FlsRzMax, "support", "the reaction Rz", out) ||
                   Find(r.FlsRzMin, "support", "the reaction Rz", out);
    }
    return false;
}

// Ends the run, naming the place like every other stop.
void CheckFinite(const Model& m, LimitState ls) {
    NonFinite at;
    if (!FindNonFinite(m, ls, at)) return;
    throw AnalysisError(std::string(Name(ls)) + " analysis, " + at.place + " " + std::to_string(at.number) + ": " +
                        at.what + " is not a finite number. Check the span lengths, the sections and the loads.");
}

// Refuses a bad span count or a train longer than the girder before any result array is resized.
void AnalyseMovingLoads(Model& m, AnalysisContext& ctx, LimitState ls) {
    const ProjectRecord& p = m.Project;
    const int n = p.NumSpans;
    if (n < 1 || n > 30) throw AnalysisError("The girder must have 1 to 30 spans.");
    if (p.TrainLength > p.BeamLength)
        throw AnalysisError("De angivna m\xe5tten f\xf6r traversen/traverserna ryms ej p\xe5 balken!");
    RedimResults(m, ls, ctx.interaction);
    const StepPlan plan = PlanSteps(m);
    // N is negative only when D is negative and the load is not fixed.
    if (plan.N < 0) throw AnalysisError("The wheel train has no load position on the girder.");
    // The SLS analysis keeps no load-step trace.
    if (ls != LimitState::SLS) RedimTrace(m, plan.N);
    ProgressLog log(m, ctx.progress, ls);
    if (ctx.path == AnalysisPath::Reference) WalkReference(m, ctx, ls, plan, log);
    else WalkFast(m, ctx, ls, plan, log);
    log.Finish();
    // This conversion runs after the walk, because it reads the complete FLS extremes of the last
    // support.
    if (ls == LimitState::FLS) ConvertLastSupportReactions(m.Results.FlsRzMax, m.Results.FlsRzMin, n + 1);
    // Runs last, so the arrays are already filled when it throws. They are then not valid.
    CheckFinite(m, ls);
}

}  // namespace

StepPlan PlanSteps(const Model& m) {
    const ProjectRecord& p = m.Project;
    const double L = p.BeamLength, T = p.TrainLength;
    StepPlan plan;
    // A train kept on the girder travels L − T, and one that starts and stops outside travels L +
    // T. For example, with L = 12000 and T = 3000 the quotient is 9000 / 200 = 45 or 15000 / 200 =
    // 75.
    plan.quotient = (p.LoadStartStopOutside == 0 ? L - T : L + T) / static_cast<double>(200.0f);
    plan.D = StepFloor(plan.quotient);
    plan.N = IsTrue(p.LoadFixed) ? 0 : plan.D;
    // Crane 2 gets steps of its own only with several cranes, a moving load and
    // ConstantCraneDistance not equal to 1.
    plan.stepping = m.Analysis.RunNumCranes != 1 && !IsTrue(p.LoadFixed) && p.ConstantCraneDistance != 1.0f;
    return plan;
}

int LastCrane2Step(const StepPlan& plan, int i) {
    if (!plan.stepping) return 0;
    // Because i ≤ D ≤ quotient, the result is never negative. For example, with quotient 45.5 and
    // i = 10 it is 35, and at i = D it is 0.
    return StepFloor(plan.quotient - i);
}

long long CountPositions(const StepPlan& plan) {
    long long count = 0;
    // For example, with quotient 45 and stepping, the count is 46 + 45 + … + 1 = 1081. Without
    // stepping it is 46, one per train step.
    for (int i = 0; i <= plan.N; ++i) count += LastCrane2Step(plan, i) + 1;
    return count;
}

// ---- Progress ----

ProgressLog::ProgressLog(Model& m, ProgressSink* sink, LimitState ls) : m_(m), sink_(sink), ls_(ls) {
    // D_ is used rather than N, so a fixed load (N = 0) still divides by the train's step count.
    D_ = PlanSteps(m).D;
    AnalysisState& a = m_.Analysis;
    // ULS appends one line to the existing text. Other limit states keep the text so far in head_
    // and rebuild their line from it at each step, so that line is replaced rather than appended.
    if (ls_ == LimitState::ULS) {
        a.ProgressText += std::string(kCrLf) + "Calculating ULS " +
                          std::to_string(static_cast<int>(std::nearbyint(a.ProgressValue))) + "%";
        Publish();
    } else {
        head_ = a.ProgressText;
    }
}

void ProgressLog::Position(int i) {
    AnalysisState& a = m_.Analysis;
    // A train less than one step shorter than the girder has D = 0: its only
    // step is the whole way.
    a.ProgressValue = D_ == 0 ? 100.0f : static_cast<Single>(static_cast<double>(i) / D_ * 100.0);
    const std::string value = std::to_string(static_cast<int>(std::nearbyint(a.ProgressValue))) + "%";
    // For ULS the whole stored text becomes this one line, and Finish appends to it.
    if (ls_ == LimitState::ULS) a.ProgressText = "Calculating ULS ..." + value;
    else a.ProgressText = head_ + kCrLf + "Calculating " + Name(ls_) + " ..." + value;
    Publish();
}

// Each contact with the sink resets heard_, which is the time Busy measures from.
void ProgressLog::Yield() {
    if (!sink_) return;
    sink_->Yield();
    heard_ = Clock::now();
}

void ProgressLog::Busy(double percent) {
    // Throttles calls from long stretches of work: nothing happens until kBusyInterval has passed
    // since the last Yield, Publish or Intermediate.
    if (!sink_ || Clock::now() - heard_ < kBusyInterval) return;
    Yield();
    Intermediate(percent);
}

// Reports to the sink only. ProgressText and ProgressValue in the model stay unchanged.
void ProgressLog::Intermediate(double percent) {
    if (!sink_) return;
    heard_ = Clock::now();
    const std::string value = std::to_string(static_cast<int>(std::nearbyint(percent))) + "%";
    const std::string text = ls_ == LimitState::ULS ? "Calculating ULS ..." + value
                                                    : head_ + kCrLf + "Calculating " + Name(ls_) + " ..." + value;
    sink_->Report(text, static_cast<int>(std::nearbyint(percent)));
}

void ProgressLog::Finish() {
    m_.Analysis.ProgressText += std::string(kCrLf) + "Calculating " + Name(ls_) + " finnished";
    Publish();
}

// Sends the stored text and the rounded ProgressValue. Without a sink, only the model keeps them.
void ProgressLog::Publish() {
    if (!sink_) return;
    heard_ = Clock::now();
    sink_->Report(m_.Analysis.ProgressText, static_cast<int>(std::nearbyint(m_.Analysis.ProgressValue)));
}

// Records the first wheel of each crane. TraceSpan2 takes crane 1's second Span entry, and the V5,
// A5 and B5 series take crane 2's first wheel.
void WriteTraceEntry(Model& m, int i, const WheelSetRec& crane1, const WheelSetRec& crane2) {
    AnalysisState& a = m.Analysis;
    a.TraceStep[i] = static_cast<Integer>(i);
    a.TraceSpan1[i] = crane1.Span[1];
    a.TraceV1[i] = crane1.V[1];
    a.TraceA1[i] = crane1.A[1];
    a.TraceB1[i] = crane1.B[1];
    a.TraceSpan2[i] = crane1.Span[2];
    a.TraceV5[i] = crane2.V[1];
    a.TraceA5[i] = crane2.A[1];
    a.TraceB5[i] = crane2.B[1];
}

// ---- Reference walk ----

void WalkReference(Model& m, AnalysisContext& ctx, LimitState ls, const StepPlan& plan, ProgressLog& log) {
    // For each position, in this order: flexibility matrices, wheel placement, trace, load
    // vectors, support moments, then envelopes. The load vectors and the envelopes read the wheels
    // placed for that position.
    const int n = m.Project.NumSpans;
    for (int i = 0; i <= plan.N; ++i) {
        log.Yield();
        const int last = LastCrane2Step(plan, i);
        for (int j = 0; j <= last; ++j) {
            log.Yield();
            // A single span has no inner supports, so no matrix is built and no support moment is
            // solved.
            if (n > 1) {
                BuildFlexibilityMatrixVertical(m);
                BuildFlexibilityMatrixHorizontal(m);
            }
            PlaceWheelLoads(m, i, j, m.Project.LoadPosition);
            if (ls != LimitState::SLS) WriteTraceEntry(m, i, m.Analysis.Crane1Wheels, m.Analysis.Crane2Wheels);
            if (n > 1) {
                BuildLoadVectors(m);
                SolveSupportMoments(m);
            }
            switch (ls) {
                case LimitState::ULS:
                    UpdateEnvelopesULS(m);
                    // Runs after UpdateEnvelopesULS, while the current-position arrays still hold
                    // this position.
                    if (ctx.interaction) UpdateInteractionULS(m, *ctx.interaction);
                    break;
                case LimitState::SLS: UpdateEnvelopesSLS(m); break;
                case LimitState::FLS: UpdateEnvelopesFLS(m); break;
            }
            // Called before the next position overwrites the current-position arrays.
            if (ctx.positionObserver) ctx.positionObserver(m, i, j);
            // Progress follows the train step only, so it stays at the same percentage through all
            // crane-2 steps of one train step.
            log.Position(i);
        }
    }
}

void AnalyseMovingLoadsULS(Model& m, AnalysisContext& ctx) { AnalyseMovingLoads(m, ctx, LimitState::ULS); }
void AnalyseMovingLoadsSLS(Model& m, AnalysisContext& ctx) { AnalyseMovingLoads(m, ctx, LimitState::SLS); }
void AnalyseMovingLoadsFLS(Model& m, AnalysisContext& ctx) { AnalyseMovingLoads(m, ctx, LimitState::FLS); }

}  // namespace tavrik
