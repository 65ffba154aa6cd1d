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
#include "bench_runway.h"
#include "calculate_each.h"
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

// `checks` false: the analyses as a run makes them (section properties,
// ULS and SLS, the fatigue passes) with no check and no fatigue detail.
void LongGirder(benchmark::State& state, Long span, bool checks) {
    Model m;
    if (!PrepareLong(m, span)) {
        state.SkipWithError("tables not found");
        return;
    }
    RunOptions options;
    if (checks) {
        RegisterDesignChecks(options);
    } else {
        FatigueBlockRec& b = m.Project.FatigueBlockOverhead;
        for (FatigueDetailRec* d : {&b.Detail1, &b.Detail2, &b.Detail3, &b.Detail4, &b.Detail6}) d->Check = kFalse;
        b.Detail5Check = kFalse;
    }
    RegisterFatigue(options);
    bench::CalculateEach(state, m, options);
    state.counters["steps"] = PlanSteps(m).N;
}

}  // namespace

BENCHMARK_CAPTURE(LongGirder, Span96mAnalyses, Long{96000}, false)
    ->Name("Calculate/Girder30x96m_TwoCranesTogether/analyses")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(LongGirder, Span96m, Long{96000}, true)
    ->Name("Calculate/Girder30x96m_TwoCranesTogether/analyses+checks+fatigue(all details)")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(LongGirder, LongestAnalyses, kLongestSpan, false)
    ->Name("Calculate/Girder30x218653mm_32767Steps_TwoCranesTogether/analyses")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(LongGirder, Longest, kLongestSpan, true)
    ->Name("Calculate/Girder30x218653mm_32767Steps_TwoCranesTogether/analyses+checks+fatigue(all details)")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
