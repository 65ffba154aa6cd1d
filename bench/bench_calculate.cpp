// The whole Calculate command on a long runway: input check, section
// properties, ULS and SLS analyses, the design checks and the fatigue
// assessment with every detail selected, measured beside the ULS and SLS
// analyses alone on the same girder. Runs on the fast walk, one thread.
#include <benchmark/benchmark.h>

#include "analysis/calculation.h"
#include "analysis/input_check.h"
#include "bench_runway.h"
#include "calculate_each.h"
#include "checks/design_checks.h"
#include "fatigue/fatigue_run.h"

using namespace tavrik;

namespace {

void Runway_UlsSlsAnalyses(benchmark::State& state) {
    Model m;
    if (!bench::PrepareRunway(m)) {
        state.SkipWithError("tables not found");
        return;
    }
    CheckInput(m);
    FormRunLengths(m.Project);
    RunOptions none;
    AnalysisContext ctx;
    RunULSAndSLS(m, ctx, none);  // section properties in place
    for (auto _ : state) {
        AnalyseULSAndSLS(m, ctx);
        benchmark::DoNotOptimize(m.Results.UlsMyMaxEnv.raw().data());
    }
}

// `search` false: the section and buckling checks judge only the position of
// the extreme My, as the program did before it searched every position.
void Runway_WholeCalculate(benchmark::State& state, bool withFatigue, Integer operation, bool search = true) {
    Model m;
    if (!bench::PrepareRunway(m)) {
        state.SkipWithError("tables not found");
        return;
    }
    m.Project.CraneOperation = operation;
    RunOptions options;
    RegisterDesignChecks(options);
    if (!search) options.interactionRatios = nullptr;
    if (withFatigue) RegisterFatigue(options);
    bench::CalculateEach(state, m, options);
    if (withFatigue) {
        int rows = 0;
        for (int d = 1; d <= 6; ++d) rows += m.Results.FatRows(d).count(1);
        state.counters["fatigue_rows"] = rows;
    }
}

}  // namespace

BENCHMARK(Runway_UlsSlsAnalyses)->Name("Calculate/Runway30x12m_TwoCranes/ULS+SLS_analyses")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Runway_WholeCalculate, WithoutFatigue, false, Integer{1})
    ->Name("Calculate/Runway30x12m_TwoCranes/ULS+SLS+checks")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Runway_WholeCalculate, WithoutPositionSearch, false, Integer{1}, false)
    ->Name("Calculate/Runway30x12m_TwoCranes/ULS+SLS+checks(extreme My only, as before)")
    ->Unit(benchmark::kMillisecond);
// The figure that must stay under 0.5 s.
BENCHMARK_CAPTURE(Runway_WholeCalculate, Whole, true, Integer{1})
    ->Name("Calculate/Runway30x12m_TwoCranes/ULS+SLS+checks+fatigue(all details)")
    ->Unit(benchmark::kMillisecond);
// Cranes acting simultaneously add the pass of both cranes together.
BENCHMARK_CAPTURE(Runway_WholeCalculate, WholeSimultaneous, true, Integer{2})
    ->Name("Calculate/Runway30x12m_TwoCranes_Simultaneous/ULS+SLS+checks+fatigue(all details)")
    ->Unit(benchmark::kMillisecond);
