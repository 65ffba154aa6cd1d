// One copy of the printed report on the recording surface (the core's own
// page: every text and line kept as an item of a list) after a whole run of
// the long runway: 30 spans, two independent cranes, every overhead-crane
// fatigue detail selected. The printer adds the rasterising and the PDF
// writing; the window tests time a whole report into a PDF file.
#include <benchmark/benchmark.h>

#include "analysis/calculation.h"
#include "bench_runway.h"
#include "checks/design_checks.h"
#include "diagrams/recording_surface.h"
#include "fatigue/fatigue_run.h"
#include "report/report_sequences.h"

using namespace tavrik;

namespace {

// The runway calculated once; false when the tables or the run fail.
bool CalculatedRunway(Model& m) {
    if (!bench::PrepareRunway(m)) return false;
    RunOptions options;
    RegisterDesignChecks(options);
    RegisterFatigue(options);
    return RunCalculation(m, nullptr, options).ok;
}

void ReportCopy(benchmark::State& state, Integer scope) {
    static Model m;
    static const bool ready = CalculatedRunway(m);
    if (!ready) {
        state.SkipWithError("runway could not be calculated");
        return;
    }
    m.Status.PrintScope = scope;
    const FixedClock clock("13.12.2026", 9, 5);
    // A4 at 600 dpi less the margins, with characters and lines of an
    // 8-point face.
    for (auto _ : state) {
        RecordingSurface page(4800, 6800, 600, 38, 77);
        Report r{m, page, clock, "Tavrik EC"};
        if (scope == 3)
            PrintReportAll(r);
        else
            PrintReportSelected(r);
        benchmark::DoNotOptimize(page.Items().size());
    }
}

void Report_FullCopy(benchmark::State& state) { ReportCopy(state, 3); }
void Report_CompressedCopy(benchmark::State& state) { ReportCopy(state, 4); }

}  // namespace

BENCHMARK(Report_FullCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(Report_CompressedCopy)->Unit(benchmark::kMicrosecond);
