// The longest girders: 30 spans of 96 m, and 30 spans as long as the
// 32767-step limit allows, two cranes acting together, every overhead-crane
// fatigue detail. Each girder is measured twice: the moving-load analyses
// of a run alone (ULS, SLS and the three FLS passes), and the whole
// Calculate command (the same analyses, the search of every crane position
// for the section and buckling ratios, the ULS and SLS checks, the fatigue
// checks). The checks are to add no more than the analyses' own time.
// One iteration each: the long girder takes seconds.
#include <benchmark/benchmark.h>

#include "analysis/calculation.h"
#include "analysis/input_check.h"
#include "bench_runway.h"
#include "checks/design_checks.h"
#include "fatigue/fatigue_run.h"

using namespace tavrik;

namespace {

// The fatigue passes of one crane alone move a train of one wheelbase,
// 6000 mm, the shortest of the run: 30 spans of 218653 mm give
// (6559590 - 6000) / 200 = 32767.95 steps, the most a run accepts.
constexpr Long kLongestSpan = 218653;

bool PrepareLong(Model& m, Long span) {
    if (!bench::PrepareRunway(m)) return false;
    ProjectRecord& p = m.Project;
    for (int i = 1; i <= 30; ++i) p.SpanLength[i] = span;
    p.CraneOperation = 2;  // acting together: the FLS pass of both cranes as well
    return true;
}

// The analyses as a run makes them: section properties, ULS and SLS, then
// the fatigue passes with nothing checked.
void LongGirder_Analyses(benchmark::State& state, Long span) {
    Model m;
    if (!PrepareLong(m, span)) {
        state.SkipWithError("tables not found");
        return;
    }
    // No detail selected: the fatigue run makes its passes and checks nothing.
    FatigueBlockRec& b = m.Project.FatigueBlockOverhead;
    for (FatigueDetailRec* d : {&b.Detail1, &b.Detail2, &b.Detail3, &b.Detail4, &b.Detail6}) d->Check = kFalse;
    b.Detail5Check = kFalse;
    RunOptions options;
    RegisterFatigue(options);
    for (auto _ : state) {
        const RunOutcome out = RunCalculation(m, nullptr, options);
        if (!out.ok) {
            state.SkipWithError(out.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(m.Results.UlsMyMaxEnv.raw().data());
    }
    state.counters["steps"] = PlanSteps(m).N;
}

void LongGirder_WholeCalculate(benchmark::State& state, Long span) {
    Model m;
    if (!PrepareLong(m, span)) {
        state.SkipWithError("tables not found");
        return;
    }
    RunOptions options;
    RegisterDesignChecks(options);
    RegisterFatigue(options);
    for (auto _ : state) {
        const RunOutcome out = RunCalculation(m, nullptr, options);
        if (!out.ok) {
            state.SkipWithError(out.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(m.Results.Fat6Gov.raw().data());
    }
    state.counters["steps"] = PlanSteps(m).N;
}

}  // namespace

BENCHMARK_CAPTURE(LongGirder_Analyses, Span96m, Long{96000})
    ->Name("Calculate/Girder30x96m_TwoCranesTogether/analyses")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(LongGirder_WholeCalculate, Span96m, Long{96000})
    ->Name("Calculate/Girder30x96m_TwoCranesTogether/analyses+checks+fatigue(all details)")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(LongGirder_Analyses, Longest, kLongestSpan)
    ->Name("Calculate/Girder30x218653mm_32767Steps_TwoCranesTogether/analyses")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(LongGirder_WholeCalculate, Longest, kLongestSpan)
    ->Name("Calculate/Girder30x218653mm_32767Steps_TwoCranesTogether/analyses+checks+fatigue(all details)")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
