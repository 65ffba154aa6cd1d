// Drawing one picture of a 30-span girder: the beam sketches, the ULS
// diagrams, the deflections and the fatigue diagrams, on the recording surface
// (the core's own surface: every figure is kept as an item of a list, which
// is what the drawing procedures themselves cost; the screen picture adds
// the rasterising by the window system).
#include <benchmark/benchmark.h>

#include <cmath>

#include "diagrams/beam_sketch.h"
#include "diagrams/fls_bottom_flange.h"
#include "diagrams/fls_reactions.h"
#include "diagrams/fls_stress_ranges.h"
#include "diagrams/fls_stresses.h"
#include "diagrams/recording_surface.h"
#include "diagrams/sls_diagrams.h"
#include "diagrams/uls_diagrams.h"
#include "diagrams/uls_horizontal.h"
#include "model/model.h"

using namespace tavrik;

namespace {

// Number of spans the picture benchmarks draw; the profile array below is sized with the same 30
// written out, so the two move together.
constexpr int kSpans = 30;

// 30 spans of unequal length, every profile its own, two cranes, splices;
// results shaped as a run leaves them, with values that vary along the spans.
Model ThirtySpans() {
    Model m;
    ProjectRecord& p = m.Project;
    p.NumSpans = kSpans;
    p.SpanProfile.redim(1, 30);
    for (int i = 1; i <= kSpans; ++i) {
        // Lengths rise by 100 mm a span, from 6100 mm for span 1 to 9000 mm for span 30, so no two
        // spans draw alike.
        p.SpanLength[i] = 6000 + 100 * i;
        // i % 12 cycles the names through twelve sizes: span 1 is HEB 320, span 11 HEB 520, span
        // 12 HEB 300, and span 13 starts over at HEB 320.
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
        // Four splices, in spans 3, 6, 9 and 12, each with a distance of 1000 mm.
        p.FatigueBlockOverhead.SpliceSpan[k] = static_cast<Single>(3 * k);
        p.FatigueBlockOverhead.SpliceDist[k] = 1000;
    }
    m.Work.LineWidth.redim(1, 4);

    ResultsRec& r = m.Results;
    // Envelopes are sized spans by 21 stations by components: 8 for My and Vz, 6 for Mz and Vy
    // further down, 3 for the deflections; span summaries get 9 and 7 columns.
    for (auto* a : {&r.UlsMyMaxEnv, &r.UlsMyMinEnv, &r.UlsVzMaxEnv, &r.UlsVzMinEnv}) a->redim(1, kSpans, 1, 21, 1, 8);
    for (auto* a : {&r.UlsMyMaxSpan, &r.UlsMyMinSpan, &r.UlsVzMaxSpan, &r.UlsVzMinSpan}) a->redim(1, kSpans, 1, 9);
    // Support reactions take kSpans + 1 entries, one for each of the 31 supports.
    r.UlsRzMax.redim(1, kSpans + 1);
    r.UlsRzMin.redim(1, kSpans + 1);
    for (auto* a : {&r.UlsMzMaxEnv, &r.UlsMzMinEnv, &r.UlsVyMaxEnv, &r.UlsVyMinEnv}) a->redim(1, kSpans, 1, 21, 1, 6);
    for (auto* a : {&r.UlsMzMaxSpan, &r.UlsMzMinSpan, &r.UlsVyMaxSpan, &r.UlsVyMinSpan}) a->redim(1, kSpans, 1, 7);
    for (auto* a : {&r.SlsUzMaxEnv, &r.SlsUyMaxEnv}) a->redim(1, kSpans, 1, 21, 1, 3);
    for (auto* a : {&r.SlsUzMaxSpan, &r.SlsUyMaxSpan}) a->redim(1, kSpans, 1, 3);
    for (auto* a : {&r.UlsRyMax, &r.UlsRyMin, &r.FlsRzMax1, &r.FlsRzMin1, &r.FlsRzMax2, &r.FlsRzMin2, &r.FlsRzMax12,
                    &r.FlsRzMin12})
        a->redim(1, kSpans + 1);
    p.LoadsInY = kTrue;
    p.CraneOperation = 2;
    for (int set : {1, 2}) {
        FatigueStressSet& f = r.FlsSet(set);
        for (auto* a : {&f.FlsSigBotMaxEnv, &f.FlsSigBotMinEnv, &f.FlsSigBotRangeEnv, &f.FlsSigTopMaxEnv,
                        &f.FlsSigTopMinEnv, &f.FlsSigTopRangeEnv, &f.FlsTauWebMaxEnv, &f.FlsTauWebMinEnv,
                        &f.FlsTauWebRangeEnv})
            a->redim(1, 20 * kSpans + 1, 1, 21, 1, 3);
        for (auto* a : {&f.FlsSigBotMaxSpan, &f.FlsSigBotMinSpan, &f.FlsSigBotRangeSpan, &f.FlsSigTopMaxSpan,
                        &f.FlsSigTopMinSpan, &f.FlsSigTopRangeSpan, &f.FlsTauWebMaxSpan, &f.FlsTauWebMinSpan,
                        &f.FlsTauWebRangeSpan})
            a->redim(1, 20 * kSpans + 1, 1, 6);
    }
    for (int i = 1; i <= kSpans; ++i) {
        for (int j = 1; j <= 21; ++j) {
            // v follows half a sine along the span: 0 at station 1, about 1 at station 11
            // (midspan) and about 0 again at station 21, so maxima peak at midspan and the (1 - v)
            // minima at the supports.
            const auto v = static_cast<Single>(std::sin(3.14159 * (j - 1) / 20));
            // Each envelope gets values in one component only (My in 1, Vz in 2, Mz in 3, Vy in
            // 4); the other components stay zero.
            r.UlsMyMaxEnv(i, j, 1) = 300e6f * v;
            r.UlsMyMinEnv(i, j, 1) = -200e6f * (1 - v);
            // Shears run linearly over the 20 intervals: Vz max goes from 200e3 at station 1 to 0
            // at station 21, Vz min from 0 to -200e3.
            r.UlsVzMaxEnv(i, j, 2) = 200e3f * (1 - (j - 1) / 20.0f);
            r.UlsVzMinEnv(i, j, 2) = -200e3f * (j - 1) / 20.0f;
            r.UlsMzMaxEnv(i, j, 3) = 30e6f * v;
            r.UlsMzMinEnv(i, j, 3) = -20e6f * (1 - v);
            r.UlsVyMaxEnv(i, j, 4) = 20e3f * (1 - (j - 1) / 20.0f);
            r.UlsVyMinEnv(i, j, 4) = -20e3f * (j - 1) / 20.0f;
            // Vertical deflection is negative, -12 at midspan; the span summary further down holds
            // it as a positive 12.
            r.SlsUzMaxEnv(i, j, 1) = -12 * v;
            r.SlsUyMaxEnv(i, j, 1) = 3 * v;
            // Both fatigue sets get the same values, so set 2 holds exactly what set 1 does.
            for (int set : {1, 2}) {
                FatigueStressSet& f = r.FlsSet(set);
                f.FlsSigBotMaxEnv(i, j, 1) = 60 * v;
                f.FlsSigBotMinEnv(i, j, 1) = -30 * (1 - v);
                f.FlsSigBotRangeEnv(i, j, 1) = 90 * v;
                f.FlsSigTopMaxEnv(i, j, 1) = 30 * (1 - v);
                f.FlsSigTopMinEnv(i, j, 1) = -60 * v;
                f.FlsSigTopRangeEnv(i, j, 1) = 90 * v;
                f.FlsTauWebMaxEnv(i, j, 1) = 40 * (1 - (j - 1) / 20.0f);
                f.FlsTauWebMinEnv(i, j, 1) = -40 * (j - 1) / 20.0f;
                f.FlsTauWebRangeEnv(i, j, 1) = 40;
            }
        }
        // Span summaries hold the extreme in column 1 and, for My, its position in column 9: half
        // the span, 3050 mm for span 1.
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
            f.FlsSigTopMaxSpan(i, 1) = 30;
            f.FlsSigTopMinSpan(i, 1) = -60;
            f.FlsSigTopMinSpan(i, 2) = static_cast<Single>(p.SpanLength[i] / 2);
            f.FlsSigTopRangeSpan(i, 1) = 90;
            f.FlsSigTopRangeSpan(i, 2) = static_cast<Single>(p.SpanLength[i] / 2);
            f.FlsTauWebMaxSpan(i, 1) = 40;
            f.FlsTauWebMinSpan(i, 1) = -40;
            // The least web shear sits at the span's right end, the full length, matching the
            // envelope's -40 at station 21.
            f.FlsTauWebMinSpan(i, 2) = static_cast<Single>(p.SpanLength[i]);
            f.FlsTauWebRangeSpan(i, 1) = 40;
        }
        r.UlsMzMaxSpan(i, 3) = 30e6f;
        r.UlsMzMaxSpan(i, 7) = static_cast<Single>(p.SpanLength[i] / 2);
        r.UlsMzMinSpan(i, 3) = -20e6f;
        r.UlsVyMaxSpan(i, 4) = 20e3f;
        r.UlsVyMinSpan(i, 4) = -20e3f;
        r.SlsUzMaxSpan(i, 1) = 12;
        r.SlsUyMaxSpan(i, 1) = 3;
    }
    // Only the FLS maxima get reactions; the FLS minima keep their sized zeros.
    for (int k = 1; k <= kSpans + 1; ++k) {
        r.UlsRzMax[k] = 350e3f;
        r.UlsRzMin[k] = -20e3f;
        r.UlsRyMax[k] = 35e3f;
        r.UlsRyMin[k] = -35e3f;
        for (auto* a : {&r.FlsRzMax1, &r.FlsRzMax2, &r.FlsRzMax12}) (*a)[k] = 250e3f;
    }
    return m;
}

// Builds the model once, outside the timed loop, so each iteration times only the drawing on a
// 1000 by 200 recording surface; the items counter reports the figures kept by the last picture.
template <class Draw>
void Picture(benchmark::State& state, Draw draw) {
    Model m = ThirtySpans();
    RecordingSurface s(1000, 200);
    std::size_t items = 0;
    for (auto _ : state) {
        // Forget empties the list first, so items holds one picture's figures rather than every
        // iteration's.
        s.Forget();
        draw(m, s);
        items = s.Items().size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = static_cast<double>(items);
}

void BM_BeamSketchOverhead30Spans(benchmark::State& state) {
    // Screen pictures pass 0, 0, 0 for the last three arguments; the page benchmark at the end
    // passes a position and 1.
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
    // Both drawings go onto the same surface, so the items counter adds up the two.
    Picture(state, [](Model& m, DrawSurface& s) {
        DrawFLSStressBottomFlangeCrane1(m, s, 0, 0, 0);
        DrawFLSStressRangeBottomFlangeCrane1(m, s, 0, 0, 0);
    });
}
BENCHMARK(BM_FlsBottomFlangePair30Spans)->Unit(benchmark::kMicrosecond);

void BM_UlsMzVy30Spans(benchmark::State& state) {
    Picture(state, [](Model& m, DrawSurface& s) { DrawULSMzVy(m, s, 0, 0, 0); });
}
BENCHMARK(BM_UlsMzVy30Spans)->Unit(benchmark::kMicrosecond);

// The node "Uz + Uy": both deflections on one picture.
void BM_SlsUzUy30Spans(benchmark::State& state) {
    Picture(state, [](Model& m, DrawSurface& s) {
        DrawSLSUz(m, s, 0, 0, 0);
        DrawSLSUy(m, s, 0, 0, 0);
    });
}
BENCHMARK(BM_SlsUzUy30Spans)->Unit(benchmark::kMicrosecond);

void BM_FlsTopFlangePair30Spans(benchmark::State& state) {
    Picture(state, [](Model& m, DrawSurface& s) {
        DrawFLSStressTopFlangeCrane1(m, s, 0, 0, 0);
        DrawFLSStressRangeTopFlangeCrane1(m, s, 0, 0, 0);
    });
}
BENCHMARK(BM_FlsTopFlangePair30Spans)->Unit(benchmark::kMicrosecond);

void BM_FlsWebPair30Spans(benchmark::State& state) {
    Picture(state, [](Model& m, DrawSurface& s) {
        DrawFLSShearStressWebCrane2(m, s, 0, 0, 0);
        DrawFLSShearRangeWebCrane2(m, s, 0, 0, 0);
    });
}
BENCHMARK(BM_FlsWebPair30Spans)->Unit(benchmark::kMicrosecond);

void BM_FlsReactions30Spans(benchmark::State& state) {
    Picture(state, [](Model& m, DrawSurface& s) { DrawFLSReactions(m, s, 0, 0, 0); });
}
BENCHMARK(BM_FlsReactions30Spans)->Unit(benchmark::kMicrosecond);

// The three crane-1 ranges as the full report places them on a page.
void BM_FlsRangesOnPage30Spans(benchmark::State& state) {
    Picture(state, [](Model& m, DrawSurface& s) {
        // The three ranges share x = 120 and sit 100 apart down the page, with 1 as the last
        // argument where the screen pictures pass 0.
        DrawFLSStressRangeTopFlangeCrane1(m, s, 120, 100, 1);
        DrawFLSStressRangeBottomFlangeCrane1(m, s, 120, 200, 1);
        DrawFLSShearRangeWebCrane1(m, s, 120, 300, 1);
    });
}
BENCHMARK(BM_FlsRangesOnPage30Spans)->Unit(benchmark::kMicrosecond);

}  // namespace
