#pragma once
// The Calculate command once per benchmark iteration.
#include <benchmark/benchmark.h>

#include "analysis/calculation.h"

namespace tavrik::bench {

// A run that does not complete ends the benchmark with its message.
inline void CalculateEach(benchmark::State& state, Model& m, const RunOptions& options) {
    for (auto _ : state) {
        const RunOutcome out = RunCalculation(m, nullptr, options);
        if (!out.ok) {
            state.SkipWithError(out.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(m.Results.UlsMyMaxEnv.raw().data());
    }
}

}  // namespace tavrik::bench
