// Drawing one picture of a 30-span girder: the beam sketches, the ULS
// diagram and the bottom-flange fatigue diagrams, on the recording surface
// (the core's own surface: every figure is kept as an item of a list, which
// is what the drawing procedures themselves cost; the screen picture adds
// the rasterising by the window system).
#include <benchmark/benchmark.h>

#include <cmath>

#include "diagrams/beam_sketch.h"
#include "diagrams/fls_bottom_flange.h"
#include "diagrams/recording_surface.h"
#include "diagrams/uls_diagrams.h"
#include "model/model.h"

using namespace tavrik;

namespace {

constexpr int kSpans = 30;

// 30 spans of unequal length, every profile its own, two cranes, splices;
// results shaped as a run leaves them, with values that vary along the spans.
Model ThirtySpans() {
    Model m;
    ProjectRecord& p = m.Project;
    p.NumSpans = kSpans;
    p.SpanProfile.redim(1, 30);
    for (int i = 1; i <= kSpans; ++i) {
        p.SpanLength[i] = 6000 + 100 * i;
        p.SpanProfile[i].DisplayName = "HEB " + std::to_string(300 + 20 * (i % 12));
    }
    p.NumCranes = 2;
    p.CraneType = 1;
    for (int w = 1; w <= 8; ++w) {
        p.WheelVk[w] = 100;
        p.WheelHk[w] = 10;
    }
    for (int k = 1; k <= 6; ++k) p.WheelSpacing[k] = 1500;
    p.MinCraneDistance = 1000;
    p.FatigueBlockOverhead.Detail5Check = kTrue;
    for (int k = 1; k <= 4; ++k) {
        p.FatigueBlockOverhead.SpliceOn[k] = kTrue;
        p.FatigueBlockOverhead.SpliceSpan[k] = static_cast<Single>(3 * k);
        p.FatigueBlockOverhead.SpliceDist[k] = 1000;
    }
    m.Work.LineWidth.redim(1, 4);

    ResultsRec& r = m.Results;
    for (auto* a : {&r.UlsMyMaxEnv, &r.UlsMyMinEnv, &r.UlsVzMaxEnv, &r.UlsVzMinEnv}) a->redim(1, kSpans, 1, 21, 1, 8);
    for (auto* a : {&r.UlsMyMaxSpan, &r.UlsMyMinSpan, &r.UlsVzMaxSpan, &r.UlsVzMinSpan}) a->redim(1, kSpans, 1, 9);
    r.UlsRzMax.redim(1, kSpans + 1);
    r.UlsRzMin.redim(1, kSpans + 1);
    for (int set : {1, 2}) {
        FatigueStressSet& f = r.FlsSet(set);
        for (auto* a : {&f.FlsSigBotMaxEnv, &f.FlsSigBotMinEnv, &f.FlsSigBotRangeEnv})
            a->redim(1, 20 * kSpans + 1, 1, 21, 1, 3);
        for (auto* a : {&f.FlsSigBotMaxSpan, &f.FlsSigBotMinSpan, &f.FlsSigBotRangeSpan})
            a->redim(1, 20 * kSpans + 1, 1, 6);
    }
    for (int i = 1; i <= kSpans; ++i) {
        for (int j = 1; j <= 21; ++j) {
            const auto v = static_cast<Single>(std::sin(3.14159 * (j - 1) / 20));
            r.UlsMyMaxEnv(i, j, 1) = 300e6f * v;
            r.UlsMyMinEnv(i, j, 1) = -200e6f * (1 - v);
            r.UlsVzMaxEnv(i, j, 2) = 200e3f * (1 - (j - 1) / 20.0f);
            r.UlsVzMinEnv(i, j, 2) = -200e3f * (j - 1) / 20.0f;
            for (int set : {1, 2}) {
                FatigueStressSet& f = r.FlsSet(set);
                f.FlsSigBotMaxEnv(i, j, 1) = 60 * v;
                f.FlsSigBotMinEnv(i, j, 1) = -30 * (1 - v);
                f.FlsSigBotRangeEnv(i, j, 1) = 90 * v;
            }
        }
        r.UlsMyMaxSpan(i, 1) = 300e6f;
        r.UlsMyMaxSpan(i, 9) = static_cast<Single>(p.SpanLength[i] / 2);
        r.UlsMyMinSpan(i, 1) = -200e6f;
        r.UlsVzMaxSpan(i, 2) = 200e3f;
        r.UlsVzMinSpan(i, 2) = -200e3f;
        for (int set : {1, 2}) {
            FatigueStressSet& f = r.FlsSet(set);
            f.FlsSigBotMaxSpan(i, 1) = 60;
            f.FlsSigBotMaxSpan(i, 2) = static_cast<Single>(p.SpanLength[i] / 2);
            f.FlsSigBotMinSpan(i, 1) = -30;
            f.FlsSigBotRangeSpan(i, 1) = 90;
            f.FlsSigBotRangeSpan(i, 2) = static_cast<Single>(p.SpanLength[i] / 2);
        }
    }
    for (int k = 1; k <= kSpans + 1; ++k) {
        r.UlsRzMax[k] = 350e3f;
        r.UlsRzMin[k] = -20e3f;
    }
    return m;
}

template <class Draw>
void Picture(benchmark::State& state, Draw draw) {
    Model m = ThirtySpans();
    RecordingSurface s(1000, 200);
    std::size_t items = 0;
    for (auto _ : state) {
        s.Forget();
        draw(m, s);
        items = s.Items().size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = static_cast<double>(items);
}

void BM_BeamSketchOverhead30Spans(benchmark::State& state) {
    Picture(state, [](Model& m, DrawSurface& s) { DrawBeamDataOverheadCrane(m, s, 0, 0, 0); });
}
BENCHMARK(BM_BeamSketchOverhead30Spans)->Unit(benchmark::kMicrosecond);

void BM_BeamSketchMonorail30Spans(benchmark::State& state) {
    Picture(state, [](Model& m, DrawSurface& s) { DrawBeamDataMonorail(m, s, 0, 0, 0); });
}
BENCHMARK(BM_BeamSketchMonorail30Spans)->Unit(benchmark::kMicrosecond);

void BM_UlsMyVz30Spans(benchmark::State& state) {
    Picture(state, [](Model& m, DrawSurface& s) { DrawULSMyVz(m, s, 0, 0, 0); });
}
BENCHMARK(BM_UlsMyVz30Spans)->Unit(benchmark::kMicrosecond);

// The node's pair: stresses, then the range below them.
void BM_FlsBottomFlangePair30Spans(benchmark::State& state) {
    Picture(state, [](Model& m, DrawSurface& s) {
        DrawFLSStressBottomFlangeCrane1(m, s, 0, 0, 0);
        DrawFLSStressRangeBottomFlangeCrane1(m, s, 0, 0, 0);
    });
}
BENCHMARK(BM_FlsBottomFlangePair30Spans)->Unit(benchmark::kMicrosecond);

}  // namespace
