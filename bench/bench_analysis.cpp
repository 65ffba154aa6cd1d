// The whole moving-load analysis of a calculation run: ULS, SLS and the FLS
// load passes of the fatigue assessment, on the fast and on the reference
// walk. The section properties are taken from the profile table directly
// (the section calculation is not part of what is measured).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analysis/calculation.h"
#include "analysis/input_check.h"
#include "analysis/span_properties.h"
#include "bench_runway.h"
#include "checks/combined_ratios.h"
#include "checks/design_checks.h"
#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;

namespace {

// A table row copied into a span as the section engine leaves it for the
// analysis: Iy and Mass of the table, the loaded flange b^3 t / 12.
void SetSpanSection(Model& m, int i, const ProfileRec& row) {
    ProfileRec& s = m.Project.SpanProfile[i];
    s = row;
    s.DisplayName = row.Name;
    s.IzTopFlange = row.B1 * row.B1 * row.B1 * row.Tf1 / 12;
    s.IzBottomFlange = row.B2 * row.B2 * row.B2 * row.Tf2 / 12;
    s.IzLoadedFlange = m.Project.CraneType == 1 ? s.IzTopFlange : s.IzBottomFlange;
}

Model Prepare(bool runway, bool fractional = false) {
    Model m;
    if (!LoadTables(TAVRIK_DATA_DIR, m.Tables).ok) return m;
    SetDefaultProject(m);
    ProjectRecord& p = m.Project;
    if (runway) bench::SetRunway(p, fractional);
    CheckInput(m);
    const auto& table = m.Tables.ProfileTable;
    const ProfileRec* heb600 = bench::TableRow(m, "HEB 600");
    const ProfileRec& row = !runway ? table[49] : heb600 ? *heb600 : table[table.lbound()];
    for (int i = 1; i <= p.NumSpans; ++i) SetSpanSection(m, i, row);
    FormRunLengths(p);
    return m;
}

// The FLS passes as the fatigue assessment of an overhead crane runs them:
// span loads cleared, cranes not stepped, fatigue wheel loads.
void FatiguePasses(Model& m, AnalysisContext& ctx) {
    const ProjectRecord& p = m.Project;
    AnalysisState& a = m.Analysis;
    for (int i = 1; i <= p.NumSpans; ++i) a.SpanUDL[i] = 0;
    a.RunNumCranes = 1;
    const float psi1 = (1 + p.Psi1V) / 2, psi2 = (1 + p.Psi2V) / 2;
    auto pass = [&](const float (&v)[9], const float (&s)[7]) {
        for (int w = 1; w <= 8; ++w) a.DesignWheelV[w] = v[w];
        for (int k = 1; k <= 6; ++k) a.DesignWheelSpacing[k] = s[k];
        AnalyseMovingLoadsFLS(m, ctx);
    };
    float v1[9] = {}, v2[9] = {}, s1[7] = {}, s2[7] = {};
    for (int k = 1; k <= 6; ++k) s1[k] = p.WheelSpacing[k];
    for (int w = 1; w <= 4; ++w) v1[w] = psi1 * p.WheelVk[w];
    if (p.NumCranes == 2 && p.ConstantCraneDistance != 0)
        for (int w = 5; w <= 8; ++w) v1[w] = psi1 * p.WheelVk[w];
    pass(v1, s1);
    if (p.NumCranes == 2 && p.ConstantCraneDistance == 0) {
        for (int w = 1; w <= 4; ++w) v2[w] = psi2 * p.WheelVk[w + 4];
        for (int k = 1; k <= 3; ++k) s2[k] = p.WheelSpacing[k + 3];
        for (int w = 1; w <= 8; ++w) a.DesignWheelH[w] = 0;
        pass(v2, s2);
        if (p.CraneOperation == 2) {
            float v12[9] = {};
            for (int w = 1; w <= 4; ++w) {
                v12[w] = psi1 * p.WheelVk[w];
                v12[w + 4] = psi2 * p.WheelVk[w + 4];
            }
            pass(v12, s1);
        }
    }
}

// `checks`: the ULS analysis also finds the crane positions of the greatest
// section and buckling ratios, and the ULS and SLS checks run after it.
void FullAnalysis(benchmark::State& state, bool runway, AnalysisPath path, bool fractional = false,
                  bool checks = false) {
    Model prepared = Prepare(runway, fractional);
    if (prepared.Project.NumSpans == 0 || (checks && !CalcSpanSectionProperties(prepared).ok)) {
        state.SkipWithError("tables not found");
        return;
    }
    Model m = prepared;
    AnalysisContext ctx;
    ctx.path = path;
    const std::unique_ptr<InteractionRatios> ratios = checks ? MakeCheckRatios(m) : nullptr;
    ctx.interaction = ratios.get();
    for (auto _ : state) {
        AnalyseULSAndSLS(m, ctx);
        if (checks) RunDesignChecks(m);
        FatiguePasses(m, ctx);
        benchmark::DoNotOptimize(m.Results.UlsMyMaxEnv.raw().data());
    }
    AnalysisState& a = m.Analysis;
    a.RunNumCranes = prepared.Project.NumCranes;
    state.counters["positions_per_uls"] = static_cast<double>(CountPositions(PlanSteps(m)));
}

}  // namespace

BENCHMARK_CAPTURE(FullAnalysis, DefaultProject_Fast, false, AnalysisPath::Fast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullAnalysis, DefaultProject_Reference, false, AnalysisPath::Reference)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullAnalysis, Runway30x12m_TwoCranes_Fast, true, AnalysisPath::Fast)
    ->Unit(benchmark::kMillisecond);
// Minutes per iteration: one is enough for the comparison.
BENCHMARK_CAPTURE(FullAnalysis, Runway30x12m_TwoCranes_Reference, true, AnalysisPath::Reference)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// The same with the section and buckling checks over every crane position.
BENCHMARK_CAPTURE(FullAnalysis, Runway30x12m_TwoCranes_WithChecks_Fast, true, AnalysisPath::Fast, false, true)
    ->Unit(benchmark::kMillisecond);
// Wheel distances of x.3 mm: crane 2's 32-bit positions fall into several
// families along the girder.
BENCHMARK_CAPTURE(FullAnalysis, Runway30x12m_TwoCranes_FractionalSpacing_Fast, true, AnalysisPath::Fast, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullAnalysis, Runway30x12m_TwoCranes_FractionalSpacing_WithChecks_Fast, true, AnalysisPath::Fast,
                  true, true)
    ->Unit(benchmark::kMillisecond);
