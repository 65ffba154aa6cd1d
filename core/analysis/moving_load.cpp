#include "analysis/moving_load.h"

#include <cmath>
#include <string>

#include "analysis/analysis_error.h"
#include "analysis/driver_support.h"
#include "analysis/envelopes.h"
#include "analysis/interaction.h"
#include "analysis/span_properties.h"
#include "analysis/support_moments.h"
#include "analysis/wheel_placement.h"

namespace tavrik {
namespace {

constexpr int kStations = 21;
constexpr const char* kCrLf = "\r\n";

// Floor to a 16-bit step count; a girder so long that the count does not
// fit ends the run.
int StepFloor(double v) {
    const double f = std::floor(v);
    if (!(f >= -32768.0 && f <= 32767.0))
        throw AnalysisError("The wheel train needs more than 32767 load steps of 200 mm on this girder.");
    return static_cast<int>(f);
}

const char* Name(LimitState ls) {
    switch (ls) {
        case LimitState::ULS: return "ULS";
        case LimitState::SLS: return "SLS";
        default: return "FLS";
    }
}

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

void RedimTrace(Model& m, int N) {
    AnalysisState& a = m.Analysis;
    a.TraceStep.redim(0, N);
    for (DynArray<Single>* t : {&a.TraceSpan1, &a.TraceV1, &a.TraceA1, &a.TraceB1, &a.TraceSpan2, &a.TraceV5,
                                &a.TraceA5, &a.TraceB5})
        t->redim(0, N);
}

template <class Array>
bool AllFinite(const Array& a) {
    for (Single v : a.raw())
        if (!std::isfinite(v)) return false;
    return true;
}

void CheckFinite(const Model& m, LimitState ls) {
    const ResultsRec& r = m.Results;
    bool ok = true;
    switch (ls) {
        case LimitState::ULS:
            for (const DynArray<Single>* a : {&r.UlsRzMax, &r.UlsRzMin, &r.UlsRyMax, &r.UlsRyMin}) ok = ok && AllFinite(*a);
            for (const DynArray3D<Single>* a : {&r.UlsMyMaxEnv, &r.UlsMyMinEnv, &r.UlsVzMaxEnv, &r.UlsVzMinEnv,
                                                &r.UlsMzMaxEnv, &r.UlsMzMinEnv, &r.UlsVyMaxEnv, &r.UlsVyMinEnv})
                ok = ok && AllFinite(*a);
            for (const DynArray2D<Single>* a : {&r.UlsMyMaxSpan, &r.UlsMyMinSpan, &r.UlsVzMaxSpan, &r.UlsVzMinSpan,
                                                &r.UlsMzMaxSpan, &r.UlsMzMinSpan, &r.UlsVyMaxSpan, &r.UlsVyMinSpan,
                                                &r.UlsLtbSpan})
                ok = ok && AllFinite(*a);
            break;
        case LimitState::SLS:
            ok = AllFinite(r.SlsUzMaxEnv) && AllFinite(r.SlsUyMaxEnv) && AllFinite(r.SlsUzMaxSpan) &&
                 AllFinite(r.SlsUyMaxSpan);
            break;
        case LimitState::FLS:
            ok = AllFinite(r.FlsRzMax) && AllFinite(r.FlsRzMin) && AllFinite(r.FlsMyMaxEnv) &&
                 AllFinite(r.FlsMyMinEnv) && AllFinite(r.FlsVzMaxEnv) && AllFinite(r.FlsVzMinEnv);
            break;
    }
    // A comparison with a value that is not a number never replaces a
    // record, so such a value can also hide behind zeros: the current-position
    // arrays are not kept, hence the check of the design input as well.
    const AnalysisState& a = m.Analysis;
    for (int i = 1; i <= m.Project.NumSpans; ++i) ok = ok && std::isfinite(a.SpanUDL[i]);
    for (int w = 1; w <= 8; ++w)
        ok = ok && std::isfinite(a.DesignWheelV[w]) && std::isfinite(a.DesignWheelH[w]) &&
             std::isfinite(a.DesignWheelSpacing[w]);
    if (!ok)
        throw AnalysisError(std::string("The ") + Name(ls) +
                            " analysis gave a value that is not a finite number. Check the span lengths, the "
                            "sections and the loads.");
}

void AnalyseMovingLoads(Model& m, AnalysisContext& ctx, LimitState ls) {
    const ProjectRecord& p = m.Project;
    const int n = p.NumSpans;
    if (n < 1 || n > 30) throw AnalysisError("The girder must have 1 to 30 spans.");
    if (p.TrainLength > p.BeamLength)
        throw AnalysisError("De angivna m\xe5tten f\xf6r traversen/traverserna ryms ej p\xe5 balken!");
    RedimResults(m, ls, ctx.interaction);
    const StepPlan plan = PlanSteps(m);
    if (plan.N < 0) throw AnalysisError("The wheel train has no load position on the girder.");
    if (ls != LimitState::SLS) RedimTrace(m, plan.N);
    ProgressLog log(m, ctx.progress, ls);
    if (ctx.path == AnalysisPath::Reference) WalkReference(m, ctx, ls, plan, log);
    else WalkFast(m, ctx, ls, plan, log);
    log.Finish();
    if (ls == LimitState::FLS) ConvertLastSupportReactions(m.Results.FlsRzMax, m.Results.FlsRzMin, n + 1);
    CheckFinite(m, ls);
}

}  // namespace

StepPlan PlanSteps(const Model& m) {
    const ProjectRecord& p = m.Project;
    const double L = p.BeamLength, T = p.TrainLength;
    StepPlan plan;
    plan.quotient = (p.LoadStartStopOutside == 0 ? L - T : L + T) / static_cast<double>(200.0f);
    plan.D = StepFloor(plan.quotient);
    plan.N = IsTrue(p.LoadFixed) ? 0 : plan.D;
    plan.stepping = m.Analysis.RunNumCranes != 1 && !IsTrue(p.LoadFixed) && p.ConstantCraneDistance != 1.0f;
    return plan;
}

int LastCrane2Step(const StepPlan& plan, int i) {
    if (!plan.stepping) return 0;
    return StepFloor(plan.quotient - i);
}

long long CountPositions(const StepPlan& plan) {
    long long count = 0;
    for (int i = 0; i <= plan.N; ++i) count += LastCrane2Step(plan, i) + 1;
    return count;
}

// ---- Progress ----

ProgressLog::ProgressLog(Model& m, ProgressSink* sink, LimitState ls) : m_(m), sink_(sink), ls_(ls) {
    D_ = PlanSteps(m).D;
    AnalysisState& a = m_.Analysis;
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
    if (ls_ == LimitState::ULS) a.ProgressText = "Calculating ULS ..." + value;
    else a.ProgressText = head_ + kCrLf + "Calculating " + Name(ls_) + " ..." + value;
    Publish();
}

void ProgressLog::Yield() {
    if (!sink_) return;
    sink_->Yield();
    heard_ = Clock::now();
}

void ProgressLog::Busy(double percent) {
    if (!sink_ || Clock::now() - heard_ < kBusyInterval) return;
    Yield();
    Intermediate(percent);
}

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

void ProgressLog::Publish() {
    if (!sink_) return;
    heard_ = Clock::now();
    sink_->Report(m_.Analysis.ProgressText, static_cast<int>(std::nearbyint(m_.Analysis.ProgressValue)));
}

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
    const int n = m.Project.NumSpans;
    for (int i = 0; i <= plan.N; ++i) {
        log.Yield();
        const int last = LastCrane2Step(plan, i);
        for (int j = 0; j <= last; ++j) {
            log.Yield();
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
                    if (ctx.interaction) UpdateInteractionULS(m, *ctx.interaction);
                    break;
                case LimitState::SLS: UpdateEnvelopesSLS(m); break;
                case LimitState::FLS: UpdateEnvelopesFLS(m); break;
            }
            if (ctx.positionObserver) ctx.positionObserver(m, i, j);
            log.Position(i);
        }
    }
}

void AnalyseMovingLoadsULS(Model& m, AnalysisContext& ctx) { AnalyseMovingLoads(m, ctx, LimitState::ULS); }
void AnalyseMovingLoadsSLS(Model& m, AnalysisContext& ctx) { AnalyseMovingLoads(m, ctx, LimitState::SLS); }
void AnalyseMovingLoadsFLS(Model& m, AnalysisContext& ctx) { AnalyseMovingLoads(m, ctx, LimitState::FLS); }

}  // namespace tavrik
