// Every result table of a 30-span runway with two cranes: the summaries,
// the station and reaction tables, both fatigue stress tables, the static
// check table, the fatigue check table with every detail and splice, and
// the load-step table of the last pass.
#include <benchmark/benchmark.h>

#include <string>

#include "files/number_format.h"
#include "model/model.h"
#include "tables/check_tables.h"
#include "tables/load_steps.h"
#include "tables/station_tables.h"
#include "tables/summaries.h"

using namespace tavrik;

namespace {

// Number of spans of the table runway; the per-span result rows and reactions below scale with it.
constexpr int kSpans = 30;

// Fills places rows of cols text cells shaped like a check line; column 3 is 0.013 * i + 0.4 with
// the pattern 0.000 (0.413 for row 1), and columns from 5 hold c * 100 + i, e.g. 502 for column 5
// of row 2.
void FillRows(DynArray2D<Text>& rows, int places, int cols, const std::string& label) {
    rows.redim(1, places, 1, cols);
    for (int i = 1; i <= places; ++i) {
        rows(i, 1) = label;
        rows(i, 2) = "[1.00*45.3/(71/1.15)]^3 = ";
        rows(i, 3) = FormatNumber(0.013 * i + 0.4, "0.000");
        rows(i, 4) = " <  1.00 ( " + std::to_string(i) + "/3600 mm)";
        for (int c = 5; c <= cols; ++c) rows(i, c) = std::to_string(c * 100 + i);
    }
}

// Copies row 1 as the governing row, up to the smaller of cols and the rows' column count:
// WheelGov asks for 6 but its rows have 4, so its cells 5 and 6 keep their default.
void FillGov(DynArray<Text>& gov, const DynArray2D<Text>& rows, int cols) {
    gov.redim(1, cols);
    for (int c = 1; c <= cols && c <= rows.ubound(2); ++c) gov[c] = rows(1, c);
}

// Walks the raw storage and gives each cell the next of 1.37, 2.74, 4.11, ... times scale; with
// scale 1e4 the first is 13700.
void FillEnvelope(DynArray3D<Single>& a, int rows, int components, Single scale) {
    a.redim(1, rows, 1, 21, 1, components);
    Single v = 0;
    for (Single& x : a.raw()) x = (v += 1.37f) * scale;
}

Model Runway() {
    Model m;
    ProjectRecord& p = m.Project;
    p.NumSpans = kSpans;
    for (int i = 1; i <= kSpans; ++i) p.SpanLength[i] = 12000;
    p.NumCranes = 2;
    p.CraneType = 1;
    p.LoadsInY = kTrue;
    FatigueBlockRec& b = p.FatigueBlockOverhead;
    b.Detail1.Check = b.Detail2.Check = b.Detail3.Check = b.Detail4.Check = b.Detail6.Check = kTrue;
    b.Detail5Check = kTrue;
    for (int s = 1; s <= 4; ++s) b.SpliceOn[s] = kTrue;

    ResultsRec& R = m.Results;
    for (auto* a : {&R.UlsMyMaxEnv, &R.UlsMyMinEnv, &R.UlsVzMaxEnv, &R.UlsVzMinEnv}) FillEnvelope(*a, kSpans, 8, 1e4f);
    for (auto* a : {&R.UlsMzMaxEnv, &R.UlsMzMinEnv, &R.UlsVyMaxEnv, &R.UlsVyMinEnv}) FillEnvelope(*a, kSpans, 6, 1e3f);
    // A negative scale makes every deflection negative.
    for (auto* a : {&R.SlsUzMaxEnv, &R.SlsUyMaxEnv}) FillEnvelope(*a, kSpans, 3, -0.01f);
    for (auto* a : {&R.UlsRzMax, &R.UlsRzMin, &R.UlsRyMax, &R.UlsRyMin}) {
        a->redim(1, kSpans + 1);
        // Reactions grow with the support number: 1234.5 at support 1, 38269.5 at support 31.
        for (int k = 1; k <= kSpans + 1; ++k) (*a)[k] = 1234.5f * static_cast<Single>(k);
    }
    for (FatigueStressSet* s : {&R.Fls1, &R.Fls2}) {
        for (auto* a : {&s->FlsSigTopMaxEnv, &s->FlsSigTopMinEnv, &s->FlsSigTopRangeEnv, &s->FlsSigBotMaxEnv,
                        &s->FlsSigBotMinEnv, &s->FlsSigBotRangeEnv, &s->FlsTauWebMaxEnv, &s->FlsTauWebMinEnv,
                        &s->FlsTauWebRangeEnv})
            FillEnvelope(*a, 20 * kSpans + 1, 3, 0.01f);
        // The support stress range is sized for 31 supports and left at zero.
        s->FlsSupportSigRange.redim(1, kSpans + 1);
    }
    FillRows(R.Sec1Rows, kSpans, 8, "IR = Vz,Ed/Vz,Rd = ");
    FillRows(R.Sec2Rows, kSpans, 8, "IR = My,Ed/My,Rd = ");
    FillRows(R.Ltb1Rows, kSpans, 8, "IR = My,Ed/(xLT*My,Rd) = ");
    FillRows(R.Ltb2Rows, kSpans, 8, "IR = My,Ed/(xLT*My,Rd) + Mz,Ed/Mz,Rd = ");
    FillRows(R.WheelRows, kSpans, 4, "IR = Fz,Ed/Fz,Rd = ");
    FillRows(R.DefZRows, kSpans, 5, "IR = dz/(L/600)=");
    FillRows(R.DefYRows, kSpans, 5, "IR = dy/(L/600)=");
    FillGov(R.Sec1Gov, R.Sec1Rows, 8);
    FillGov(R.Sec2Gov, R.Sec2Rows, 8);
    FillGov(R.LtbGov, R.Ltb1Rows, 8);
    FillGov(R.WheelGov, R.WheelRows, 6);
    R.MisesGov.redim(1, 6);
    FillGov(R.DefZGov, R.DefZRows, 5);
    FillGov(R.DefYGov, R.DefYRows, 5);
    // Rows per fatigue detail: 30 for details 1, 3 and 4, 31 for details 2 and 6, and 4 for detail
    // 5.
    const int places[] = {kSpans, kSpans + 1, kSpans, kSpans, 4, kSpans + 1};
    for (int d = 1; d <= 6; ++d) {
        FillRows(R.FatRows(d), places[d - 1], 4, std::to_string(d) + ": IR =[dSigE2/dSigc]^3 = ");
        FillGov(R.FatGov(d), R.FatRows(d), 4);
    }
    // The trace of the last pass: 200 mm steps over 360 m and the train.
    AnalysisState& a = m.Analysis;
    // 60 steps of 200 mm per 12000 mm span: 1800 over the girder plus 60 for the train, 1860, with
    // indices from 0.
    constexpr int kSteps = 30 * 12000 / 200 + 60;
    a.TraceStep.redim(0, kSteps);
    for (auto* v : {&a.TraceSpan1, &a.TraceV1, &a.TraceA1, &a.TraceB1, &a.TraceSpan2, &a.TraceV5, &a.TraceA5,
                    &a.TraceB5})
        v->redim(0, kSteps);
    for (int k = 0; k <= kSteps; ++k) {
        a.TraceStep[k] = static_cast<Integer>(k);
        // k / 60 counts whole spans, so k = 59 is in span 1 and k = 60 in span 2; A and B add up
        // to 12000, e.g. 200 and 11800 for k = 61.
        a.TraceSpan1[k] = a.TraceSpan2[k] = static_cast<Single>(1 + k / 60);
        a.TraceV1[k] = a.TraceV5[k] = 162.5f;
        a.TraceA1[k] = a.TraceA5[k] = static_cast<Single>(k % 60 * 200);
        a.TraceB1[k] = a.TraceB5[k] = static_cast<Single>(12000 - k % 60 * 200);
    }
    return m;
}

void BM_AllTables30Spans2Cranes(benchmark::State& state) {
    // Built once and const, so every iteration formats the same results.
    const Model m = Runway();
    long cells = 0;
    for (auto _ : state) {
        // The thirteen builders run in turn, each taking only the const model.
        for (ResultTable (*build)(const Model&) :
             {WriteSummaryGoverning, WriteSummaryULS, WriteSummaryULSSLS, WriteSummaryULSSLSFLS, WriteMyVzList,
              WriteMzVyList, WriteUzUyList, WriteReactionList, WriteFatigueStressListCrane1,
              WriteFatigueStressListCrane2, WriteStaticCheckList, WriteFatigueCheckListOverheadCrane,
              WriteLoadStepList}) {
            const ResultTable t = build(m);
            cells += t.RowCount();
            benchmark::DoNotOptimize(t);
        }
    }
    // kAvgIterations divides the total by the iteration count, so rows reads as the rows of one
    // full set of tables.
    state.counters["rows"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AllTables30Spans2Cranes)->Unit(benchmark::kMillisecond);

}  // namespace
