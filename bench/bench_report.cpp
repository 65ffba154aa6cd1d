// A whole printed report of the long runway (30 spans, two cranes, every
// fatigue detail) on the recording surface: the input blocks with their
// sketches, the diagrams with their measuring, the result blocks. The
// printer itself adds the rasterising into the PDF or printer stream; the
// window tests time the full report into a PDF file.
#include <benchmark/benchmark.h>

#include "analysis/calculation.h"
#include "bench_runway.h"
#include "checks/design_checks.h"
#include "diagrams/recording_surface.h"
#include "fatigue/fatigue_run.h"
#include "report/report_sequences.h"

using namespace tavrik;

namespace {

void Runway_Report(benchmark::State& state, Integer scope) {
    Model m;
    if (!bench::PrepareRunway(m)) {
        state.SkipWithError("tables not found");
        return;
    }
    RunOptions options;
    RegisterDesignChecks(options);
    RegisterFatigue(options);
    const RunOutcome out = RunCalculation(m, nullptr, options);
    if (!out.ok) {
        state.SkipWithError(out.message.c_str());
        return;
    }
    m.Status.PrintScope = scope;
    const FixedClock clock("13.12.2026", 9, 5);
    std::size_t items = 0;
    for (auto _ : state) {
        // An A4 page at 600 dpi, with the metrics of an 8-point line.
        RecordingSurface page(4724, 6803, 600, 55, 77);
        Report r{m, page, clock, "Tavrik EC"};
        if (scope == 3) PrintReportAll(r);
        else PrintReportSelected(r);
        items = page.Items().size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = static_cast<double>(items);
}

}  // namespace

BENCHMARK_CAPTURE(Runway_Report, Full, Integer{3})->Name("Report/Runway30x12m_TwoCranes/Full")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Runway_Report, Compressed, Integer{4})
    ->Name("Report/Runway30x12m_TwoCranes/Compressed")
    ->Unit(benchmark::kMillisecond);
