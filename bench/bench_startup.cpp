#include <benchmark/benchmark.h>

#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;

// Start-up work: reading the three tables and building the default project.
static void BM_LoadTablesAndDefault(benchmark::State& state) {
    for (auto _ : state) {
        Model m;
        TableLoadResult r = LoadTables(TAVRIK_DATA_DIR, m.Tables);
        if (!r.ok) state.SkipWithError(r.message.c_str());
        SetDefaultProject(m);
        benchmark::DoNotOptimize(m.Project.SpanProfile.count());
    }
}
BENCHMARK(BM_LoadTablesAndDefault);
