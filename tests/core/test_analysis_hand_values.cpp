// The moving-load analysis against hand calculations of simple beams.
// Every driver test runs on both walks (reference and fast).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/analysis_error.h"
#include "analysis/calculation.h"
#include "analysis/envelopes.h"
#include "analysis/moving_load.h"
#include "analysis/span_properties.h"
#include "analysis/support_moments.h"
#include "analysis/wheel_placement.h"
#include "analysis_fixtures.h"

using namespace tavrik;
using tavrik::testing::EqualSpans;
using tavrik::testing::SetTrain;
using tavrik::testing::Train;

namespace tavrik {
// Names the walk in test names, listings and failure messages.
inline void PrintTo(AnalysisPath path, std::ostream* os) {
    *os << (path == AnalysisPath::Fast ? "Fast" : "Reference");
}
}  // namespace tavrik

namespace {

constexpr double E = 210000.0;  // N/mm2

// Relative comparison for values computed through 32-bit floats.
void ExpectNear(double actual, double expected, const char* what, double rel = 2e-6) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-6) << what;
}

class OnBothPaths : public ::testing::TestWithParam<AnalysisPath> {
protected:
    AnalysisContext Ctx() {
        AnalysisContext c;
        c.path = GetParam();
        return c;
    }
    void Uls(Model& m) {
        AnalysisContext c = Ctx();
        AnalyseMovingLoadsULS(m, c);
    }
    void Sls(Model& m) {
        AnalysisContext c = Ctx();
        AnalyseMovingLoadsSLS(m, c);
    }
    void Fls(Model& m) {
        AnalysisContext c = Ctx();
        AnalyseMovingLoadsFLS(m, c);
    }
};

INSTANTIATE_TEST_SUITE_P(Paths, OnBothPaths, ::testing::Values(AnalysisPath::Reference, AnalysisPath::Fast),
                         ::testing::PrintToStringParamName());

// One span L = 6000, Iy = 1e8, Iz = 1e7; one wheel V = 100 kN, H = 10 kN
// standing fixed at a = 1800 (station 7), b = 4200.
Model SingleSpanFixedWheel() {
    Model m = EqualSpans(1, 6000, 1.0e8, 1.0e7);
    SetTrain(m, Train{{100}, {10}, {}, 0});
    m.Project.LoadFixed = kTrue;
    m.Project.LoadPosition = 1800;
    return m;
}

TEST_P(OnBothPaths, SingleSpanWheelReactionsMomentsShear) {
    Model m = SingleSpanFixedWheel();
    Uls(m);
    const ResultsRec& r = m.Results;
    const double P = 100e3, H = 10e3, L = 6000, a = 1800, b = L - a;
    // Reactions P b / L and P a / L; the last support holds the end shear
    // until the run converts it.
    ExpectNear(r.UlsRzMax[1], P * b / L, "Rz1");
    EXPECT_EQ(r.UlsRzMin[1], 0.0f);
    ExpectNear(r.UlsRzMin[2], -P * a / L, "end shear");
    ConvertLastSupportReactionsULS(m);
    ExpectNear(r.UlsRzMax[2], P * a / L, "Rz2");
    EXPECT_EQ(r.UlsRzMin[2], 0.0f);
    ExpectNear(r.UlsRyMax[1], H * b / L, "Ry1");
    // Moment under the wheel P a b / L, shear just left (+P b / L) and
    // right (-P a / L) of it.
    ExpectNear(r.UlsMyMaxEnv(1, 7, 1), P * a * b / L, "My under wheel");
    ExpectNear(r.UlsMyMaxEnv(1, 7, 2), P * b / L, "Vz simultaneous");
    ExpectNear(r.UlsMyMaxEnv(1, 7, 3), H * a * b / L, "Mz simultaneous");
    ExpectNear(r.UlsMzMaxEnv(1, 7, 3), H * a * b / L, "Mz under wheel");
    ExpectNear(r.UlsVzMaxEnv(1, 7, 2), P * b / L, "Vz at wheel");
    ExpectNear(r.UlsVzMinEnv(1, 8, 2), -P * a / L, "Vz right of wheel");
    EXPECT_EQ(r.UlsMyMaxEnv(1, 7, 5), 1.0f);
    EXPECT_EQ(r.UlsMyMaxEnv(1, 7, 6), 1800.0f);
    // The per-span row is station 7, x = 1800, since the moment line peaks
    // under the wheel.
    ExpectNear(r.UlsMyMaxSpan(1, 1), P * a * b / L, "span max");
    EXPECT_EQ(r.UlsMyMaxSpan(1, 9), 1800.0f);
    // No hogging moment anywhere on a single span: min records stay zero,
    // position columns included, and the buckling record too.
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(r.UlsMyMinEnv(1, 7, c), 0.0f) << c;
        EXPECT_EQ(r.UlsLtbSpan(1, c), 0.0f) << c;
    }
}

TEST_P(OnBothPaths, SingleSpanWheelDeflectionUnderTheLoad) {
    Model m = SingleSpanFixedWheel();
    Sls(m);
    const double P = 100e3, H = 10e3, L = 6000, a = 1800, b = L - a, Iy = 1e8, Iz = 1e7;
    // P a^2 b^2 / (3 E I L), downward negative.
    ExpectNear(m.Results.SlsUzMaxEnv(1, 7, 1), -P * a * a * b * b / (3 * E * Iy * L), "Uz");
    ExpectNear(m.Results.SlsUyMaxEnv(1, 7, 1), -H * a * a * b * b / (3 * E * Iz * L), "Uy");
    // Largest deflection at a station: right of the load, at x' from the
    // right support, P a x' (L^2 - a^2 - x'^2) / (6 E I L), peaking at
    // x' = sqrt((L^2 - a^2) / 3) = 3304: station 10 (x' = 3300).
    const double xr = 3300;
    ExpectNear(m.Results.SlsUzMaxSpan(1, 1), P * a * xr * (L * L - a * a - xr * xr) / (6 * E * Iy * L), "span Uz");
    EXPECT_GT(m.Results.SlsUzMaxSpan(1, 1), 0.0f);
    EXPECT_EQ(m.Results.SlsUzMaxEnv(1, 1, 1), 0.0f);  // nothing moves at a support
    EXPECT_EQ(m.Results.SlsUzMaxEnv(1, 21, 1), 0.0f);
}

TEST_P(OnBothPaths, SingleSpanDistributedLoad) {
    Model m = EqualSpans(1, 6000, 1.0e8, 1.0e7);
    SetTrain(m, Train{});
    m.Analysis.SpanUDL[1] = 10;  // N/mm
    const double q = 10, L = 6000, I = 1e8;
    Uls(m);
    ExpectNear(m.Results.UlsMyMaxEnv(1, 11, 1), q * L * L / 8, "qL^2/8");
    ExpectNear(m.Results.UlsRzMax[1], q * L / 2, "qL/2");
    ExpectNear(m.Results.UlsVzMaxEnv(1, 1, 2), q * L / 2, "end shear");
    Sls(m);
    ExpectNear(m.Results.SlsUzMaxEnv(1, 11, 1), -5 * q * L * L * L * L / (384 * E * I), "5qL^4/384EI");
    ExpectNear(m.Results.SlsUzMaxSpan(1, 1), 5 * q * L * L * L * L / (384 * E * I), "span");
    EXPECT_EQ(m.Results.SlsUyMaxSpan(1, 1), 0.0f);
    EXPECT_EQ(m.Results.SlsUyMaxSpan(1, 2), 0.0f);  // never replaced: span 0
}

TEST_P(OnBothPaths, FatigueReactionsAndMidSpanMoment) {
    Model m = SingleSpanFixedWheel();
    Fls(m);
    const double P = 100e3, L = 6000, a = 1800;
    ExpectNear(m.Results.FlsRzMax[1], P * (L - a) / L, "R1");
    ExpectNear(m.Results.FlsRzMax[2], P * a / L, "R2 converted by the driver");
    EXPECT_EQ(m.Results.FlsRzMin[2], 0.0f);
    ExpectNear(m.Results.FlsMyMaxEnv(1, 11, 1), P * a / 2, "P min(a, L-a) / 2 at mid-span");
    for (int s = 1; s <= 21; ++s) {
        EXPECT_EQ(m.Results.FlsMyMaxEnv(1, s, 3), 0.0f);
        EXPECT_EQ(m.Results.FlsMyMaxEnv(1, s, 4), 0.0f);
    }
}

// Two equal spans, one wheel at mid-span of span 1: support moment
// -3 P L / 32; the hogging end governs the buckling record of both spans.
TEST_P(OnBothPaths, TwoSpansWheelAtMidSpan) {
    Model m = EqualSpans(2, 6000);
    SetTrain(m, Train{{100}, {}, {}, 0});
    m.Project.LoadFixed = kTrue;
    m.Project.LoadPosition = 3000;
    Uls(m);
    const ResultsRec& r = m.Results;
    const double P = 100e3, L = 6000, M = -3 * P * L / 32;
    ExpectNear(r.UlsMyMinEnv(1, 21, 1), M, "over the support, span 1");
    ExpectNear(r.UlsMyMinEnv(2, 1, 1), M, "over the support, span 2");
    // Span 1: right end governs; mid-span (x = 3000, under the wheel):
    // P b x / L + x M / L = P L / 4 + M / 2.
    ExpectNear(r.UlsLtbSpan(1, 1), M, "ltb 1");
    ExpectNear(r.UlsLtbSpan(1, 2), P * 3000 * 3000 / L + 3000 * M / L, "ltb 1 mid-span");
    EXPECT_EQ(r.UlsLtbSpan(1, 3), 0.0f);
    EXPECT_EQ(r.UlsLtbSpan(1, 5), 1.0f);
    EXPECT_EQ(r.UlsLtbSpan(1, 6), 3000.0f);
    // Span 2 (last): left end governs; mid-span: M / 2.
    ExpectNear(r.UlsLtbSpan(2, 1), M, "ltb 2");
    ExpectNear(r.UlsLtbSpan(2, 2), 0.5 * M, "ltb 2 mid-span");
    // Middle reaction: P/2 + 2 (3PL/32) / L = 0.6875 P.
    ExpectNear(r.UlsRzMax[2], 0.6875 * P, "middle reaction");
}

TEST_P(OnBothPaths, TieKeepsTheFirstPosition) {
    // Two wheels 1000 apart crossing mid-span of a 6000 mm span: every
    // position with one wheel on each side of mid-span gives exactly 2500 P
    // there. The first of them (wheel 1 at 2000) stays.
    Model m = EqualSpans(1, 6000);
    SetTrain(m, Train{{100, 100}, {}, {1000}, 0});
    Uls(m);
    EXPECT_EQ(m.Results.UlsMyMaxEnv(1, 11, 1), 2.5e8f);
    EXPECT_EQ(m.Results.UlsMyMaxEnv(1, 11, 6), 2000.0f);
}

TEST_P(OnBothPaths, TieAmongCrane2StepsKeepsTheFirstPair) {
    // Crane 1 carries nothing; crane 2 (two wheels 1000 apart) gives
    // exactly 2500 P at mid-span for every step with one wheel on each side.
    // The first pair in the walk's order is train step 0 with crane 2's
    // wheel 5 at 2000 (gap 200 + 9 steps).
    Model m = EqualSpans(1, 6000);
    SetTrain(m, Train{{0, 0, 0, 0, 100, 100}, {}, {0, 0, 0, 1000}, 200});
    m.Analysis.RunNumCranes = 2;
    Uls(m);
    const auto& e = m.Results.UlsMyMaxEnv;
    EXPECT_EQ(e(1, 11, 1), 2.5e8f);
    EXPECT_EQ(e(1, 11, 5), 1.0f);
    EXPECT_EQ(e(1, 11, 6), 0.0f);  // wheel 1 at the start: step 0
    EXPECT_EQ(e(1, 11, 7), 1.0f);
    EXPECT_EQ(e(1, 11, 8), 2000.0f);
    // Deflection: crane 2 alone decides it, so (0, k) and (1, k - 1) give
    // the same number; the record keeps train step 0.
    Sls(m);
    EXPECT_LT(m.Results.SlsUzMaxEnv(1, 11, 1), 0.0f);
    EXPECT_EQ(m.Results.SlsUzMaxEnv(1, 11, 2), 1.0f);
    EXPECT_EQ(m.Results.SlsUzMaxEnv(1, 11, 3), 0.0f);
}

TEST_P(OnBothPaths, MirrorPositionsKeepTheFirst) {
    // One wheel on two equal spans: the support moment at x and at its
    // mirror image 12000 - x is the same number. The most hogging one is at
    // x = 3400 (nearest step to L / sqrt(3)) and again at 8600; the first
    // stays in the station records and in both buckling rows.
    Model m = EqualSpans(2, 6000);
    SetTrain(m, Train{{100}, {}, {}, 0});
    Uls(m);
    const ResultsRec& r = m.Results;
    const double P = 100e3, L = 6000, a = 3400;
    const double M = -P * a * (L * L - a * a) / (4 * L * L);  // -P a (L^2 - a^2) / (4 L^2)
    ExpectNear(r.UlsMyMinEnv(1, 21, 1), M, "support moment");
    for (int c : {5, 6}) {
        EXPECT_EQ(r.UlsMyMinEnv(1, 21, c), c == 5 ? 1.0f : 3400.0f);
        EXPECT_EQ(r.UlsMyMinEnv(2, 1, c), c == 5 ? 1.0f : 3400.0f);
        EXPECT_EQ(r.UlsLtbSpan(1, c), c == 5 ? 1.0f : 3400.0f);
        EXPECT_EQ(r.UlsLtbSpan(2, c), c == 5 ? 1.0f : 3400.0f);
    }
}

TEST_P(OnBothPaths, PositionCountsAndLastPosition) {
    struct Case {
        const char* name;
        bool twoCranes, constantGap, outside, fixed;
        long long positions;
    };
    const Case cases[] = {
        {"one crane", false, false, false, false, 41},
        {"start and stop outside", false, false, true, false, 81},
        {"two independent cranes", true, false, false, false, 861},
        {"two cranes, constant gap", true, true, false, false, 41},
        {"fixed load", true, false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = EqualSpans(2, 6000);
        // Train of 4000 mm: crane 1 1500, gap 1000, crane 2 1500.
        if (c.twoCranes) SetTrain(m, Train{{50, 50, 0, 0, 60, 60}, {}, {1500, 0, 0, 1500}, 1000});
        else SetTrain(m, Train{{100, 100}, {}, {4000}, 0});
        m.Analysis.RunNumCranes = c.twoCranes ? 2 : 1;
        m.Project.ConstantCraneDistance = c.constantGap ? 1.0f : 0.0f;
        m.Project.LoadStartStopOutside = c.outside ? 1 : 0;
        m.Project.LoadFixed = ToBoolean(c.fixed);
        const StepPlan plan = PlanSteps(m);
        EXPECT_EQ(CountPositions(plan), c.positions);
        long long visited = 0;
        AnalysisContext ctx = Ctx();
        ctx.positionObserver = [&](const Model&, int, int) { ++visited; };
        AnalyseMovingLoadsULS(m, ctx);
        if (GetParam() == AnalysisPath::Reference) EXPECT_EQ(visited, c.positions);
        EXPECT_EQ(m.Analysis.TraceStep.ubound(), plan.N);
        if (c.twoCranes && !c.constantGap && !c.fixed) {
            EXPECT_EQ(LastCrane2Step(plan, 0), 40);  // 41 crane-2 steps
            EXPECT_EQ(LastCrane2Step(plan, 40), 0);  // one
        }
        if (c.fixed) EXPECT_EQ(m.Analysis.ProgressValue, 0.0f);
        if (!c.twoCranes && !c.outside) {
            // Last position: wheel 1 at 8000, the last wheel at the end.
            EXPECT_EQ(m.Analysis.WheelX[1], 8000.0f);
            EXPECT_EQ(m.Analysis.WheelX[2], 12000.0f);
            EXPECT_EQ(m.Analysis.Crane1Wheels.Span[2], 2);
            EXPECT_EQ(m.Analysis.Crane1Wheels.B[2], 0.0f);
        }
        if (c.outside) {
            // The girder lies from 4000 to 16000: at the first step the train
            // stands before it with its last wheel on the first support, at
            // the last beyond it with wheel 1 on the last support.
            EXPECT_EQ(m.Analysis.TraceV1[0], 0.0f);
            EXPECT_EQ(m.Analysis.TraceSpan2[0], 1.0f);
            EXPECT_EQ(m.Analysis.TraceSpan1[80], 2.0f);
            EXPECT_EQ(m.Analysis.TraceA1[80], 6000.0f);
            EXPECT_EQ(m.Analysis.TraceB1[80], 0.0f);
            EXPECT_EQ(m.Analysis.TraceV1[80], 100.0f);
        }
    }
}

TEST_P(OnBothPaths, TraceOfOneCrane) {
    // Wheel 5 of a one-crane project stands MinCraneDistance (0) beyond
    // wheel 4, that is on wheel 2 here, and carries nothing.
    Model m = EqualSpans(2, 6000);
    SetTrain(m, Train{{100, 80}, {}, {4000}, 0});
    Uls(m);
    const AnalysisState& a = m.Analysis;
    ASSERT_EQ(a.TraceStep.ubound(), 40);
    for (int i = 0; i <= 40; ++i) {
        SCOPED_TRACE(i);
        const float x1 = 200.0f * static_cast<float>(i), x5 = x1 + 4000;
        EXPECT_EQ(a.TraceStep[i], i);
        EXPECT_EQ(a.TraceSpan1[i], x1 <= 6000 ? 1.0f : 2.0f);
        EXPECT_EQ(a.TraceV1[i], 100.0f);
        EXPECT_EQ(a.TraceA1[i], x1 <= 6000 ? x1 : x1 - 6000);
        EXPECT_EQ(a.TraceB1[i], x1 <= 6000 ? 6000 - x1 : 12000 - x1);
        EXPECT_EQ(a.TraceSpan2[i], x5 <= 6000 ? 1.0f : 2.0f);
        EXPECT_EQ(a.TraceV5[i], 0.0f);
        EXPECT_EQ(a.TraceA5[i], x5 <= 6000 ? x5 : x5 - 6000);
        EXPECT_EQ(a.TraceB5[i], x5 <= 6000 ? 6000 - x5 : 12000 - x5);
    }
}

TEST_P(OnBothPaths, TraceOfTwoCranesHoldsTheLastCrane2Step) {
    // At every train step crane 2 ends with its last wheel on the girder's
    // end: wheel 5 at 10500, a = 4500 in span 2.
    Model m = EqualSpans(2, 6000);
    SetTrain(m, Train{{50, 50, 0, 0, 60, 60}, {}, {1500, 0, 0, 1500}, 1000});
    m.Project.NumCranes = 2;
    m.Analysis.RunNumCranes = 2;
    Uls(m);
    for (int i = 0; i <= 40; ++i) {
        EXPECT_EQ(m.Analysis.TraceV5[i], 60.0f) << i;
        EXPECT_EQ(m.Analysis.TraceA5[i], 4500.0f) << i;
        EXPECT_EQ(m.Analysis.TraceB5[i], 1500.0f) << i;
    }
}

TEST_P(OnBothPaths, ProgressTexts) {
    Model m = EqualSpans(2, 6000);
    SetTrain(m, Train{{100}, {}, {}, 0});
    Uls(m);
    Sls(m);
    Fls(m);
    const std::string one =
        "Calculating ULS ...100%\r\nCalculating ULS finnished\r\nCalculating SLS ...100%\r\n"
        "Calculating SLS finnished\r\nCalculating FLS ...100%\r\nCalculating FLS finnished";
    EXPECT_EQ(m.Analysis.ProgressText, one);
    Fls(m);  // a second pass keeps the first pass' lines above its own
    EXPECT_EQ(m.Analysis.ProgressText, one + "\r\nCalculating FLS ...100%\r\nCalculating FLS finnished");
    EXPECT_EQ(m.Analysis.ProgressValue, 100.0f);

    // Train less than one step shorter than the girder: D = 0, shown as 100 %.
    Model d = EqualSpans(1, 6000);
    SetTrain(d, Train{{100, 100}, {}, {5900}, 0});
    d.Analysis.ProgressValue = 37;
    d.Analysis.ProgressText = "Text1";
    Uls(d);
    EXPECT_EQ(PlanSteps(d).D, 0);
    EXPECT_EQ(d.Analysis.ProgressValue, 100.0f);
    EXPECT_EQ(d.Analysis.ProgressText, "Calculating ULS ...100%\r\nCalculating ULS finnished");
}

TEST_P(OnBothPaths, TrainLongerThanGirderIsRefusedWithoutTouchingResults) {
    Model m = EqualSpans(1, 6000);
    SetTrain(m, Train{{100}, {}, {3000}, 0});
    Uls(m);
    const auto before = m.Results.UlsMyMaxEnv;
    SetTrain(m, Train{{100, 100}, {}, {6001}, 0});
    try {
        Uls(m);
        FAIL() << "no error";
    } catch (const AnalysisError& e) {
        EXPECT_EQ(std::string(e.what()), "De angivna m\xe5tten f\xf6r traversen/traverserna ryms ej p\xe5 balken!");
    }
    EXPECT_EQ(m.Results.UlsMyMaxEnv, before);
}

TEST_P(OnBothPaths, WheelOnASupportOfAGirderStartingAtAFractionalTrainLength) {
    // Start and stop outside with a train of 999.9 mm: the supports lie at
    // 999.9 + k 6000, which 32-bit floats hold only to about 0.0005 mm. Wheel
    // 2 (P = 100 kN; wheel 1 carries nothing) stands exactly on support 3
    // when wheel 1 is at 12000. A wheel on a support bends nothing, so every
    // moment is 0, the support carries the whole wheel, R3 = P, and the shear
    // just left of it is -P; no other support carries anything.
    const double P = 100e3;
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "moving load" : "fixed load");
        Model m = EqualSpans(3, 6000);
        SetTrain(m, Train{{0, 100}, {}, {999.9f}, 0});
        m.Project.LoadStartStopOutside = 1;
        if (!moving) {
            m.Project.LoadFixed = kTrue;
            m.Project.LoadPosition = 12000;
            PlaceWheelLoads(m, 0, 0, 12000);
            ASSERT_EQ(m.Analysis.Crane1Wheels.Span[2], 2);
            EXPECT_EQ(m.Analysis.Crane1Wheels.B[2], 0.0f);
            EXPECT_EQ(m.Analysis.Crane1Wheels.A[2], 6000.0f);  // the span's length
        }
        Uls(m);
        ConvertLastSupportReactionsULS(m);
        const ResultsRec& r = m.Results;
        if (!moving) {
            ExpectNear(r.UlsRzMax[3], P, "R3");
            ExpectNear(r.UlsVzMinEnv(2, 21, 2), -P, "shear just left of support 3");
            for (int j : {1, 2, 4}) EXPECT_EQ(r.UlsRzMax[j], 0.0f) << j;
            EXPECT_EQ(r.UlsMyMaxSpan(2, 1), 0.0f);
        } else {
            // The moving walk passes that position (step 60), so its
            // envelope reaches at least those values.
            EXPECT_GE(r.UlsRzMax[3], P * (1 - 2e-6));
            EXPECT_LE(r.UlsVzMinEnv(2, 21, 2), -P * (1 - 2e-6));
        }
        Fls(m);
        if (!moving) ExpectNear(m.Results.FlsRzMax[3], P, "FLS R3");
        else EXPECT_LE(m.Results.FlsVzMinEnv(2, 21, 2), -P * (1 - 2e-6));
    }
}

// ---- Shear beside a wheel that stands on a station or a support ----

// The fixed wheel of SingleSpanFixedWheel stands on station 7: the shear
// there is +P b / L just left of it and -P a / L just right of it, and the
// envelopes keep both; the moment and the reactions are the same either way.
TEST_P(OnBothPaths, WheelOnAStationGivesTheShearOnBothSides) {
    Model m = SingleSpanFixedWheel();
    Uls(m);
    Fls(m);
    const ResultsRec& r = m.Results;
    const double P = 100e3, H = 10e3, L = 6000, a = 1800, b = L - a;
    ExpectNear(r.UlsVzMaxEnv(1, 7, 2), P * b / L, "Vz just left");
    ExpectNear(r.UlsVzMinEnv(1, 7, 2), -P * a / L, "Vz just right");
    ExpectNear(r.UlsVyMaxEnv(1, 7, 4), H * b / L, "Vy just left");
    ExpectNear(r.UlsVyMinEnv(1, 7, 4), -H * a / L, "Vy just right");
    // The record just right of the wheel: the same moments, both shears of
    // that side, the same position.
    ExpectNear(r.UlsVzMinEnv(1, 7, 1), P * a * b / L, "My simultaneous");
    ExpectNear(r.UlsVzMinEnv(1, 7, 4), -H * a / L, "Vy simultaneous");
    EXPECT_EQ(r.UlsVzMinEnv(1, 7, 6), 1800.0f);
    ExpectNear(r.UlsVzMinSpan(1, 2), -P * a / L, "span row");
    ExpectNear(r.FlsVzMaxEnv(1, 7, 2), P * b / L, "FLS Vz just left");
    ExpectNear(r.FlsVzMinEnv(1, 7, 2), -P * a / L, "FLS Vz just right");
    ExpectNear(r.FlsVzMinEnv(1, 7, 1), P * a * b / L, "FLS My simultaneous");
    // Unchanged: the moment and the reactions.
    ExpectNear(r.UlsMyMaxEnv(1, 7, 2), P * b / L, "Vz beside the largest My");
    ExpectNear(r.FlsRzMax[1], P * b / L, "R1");
    ExpectNear(r.UlsRzMax[1], P * b / L, "R1 ULS");
}

// Two equal spans A-B-C, L = 6000, EI constant; two wheels P = 100 kN 3000
// mm apart move in steps of 200 mm. The three-moment equation at B with a
// load P at a from A in span 1 (M_A = M_C = 0):
//   2 M_B (L + L) = -P a (L^2 - a^2) / L   =>   M_B = -P a (L^2 - a^2) / (4 L^2)
// and the same with b, the distance from C, for a load in span 2. For a = 3000
// (or b = 3000): M_B = -P 3000 x 27e6 / 144e6 = -562.5 P mm.
// - Wheel 1 on B (step 30), wheel 2 at mid-span 2 (b = 3000). Just right of
//   B with wheel 1 just inside span 2: V = -M_B / L + P + P / 2
//   = (0.09375 + 1.5) P = 159.375 kN. Counted inside span 1 instead, wheel 1
//   is missing there (59.375 kN), and the next step puts it 200 mm inside:
//   (0.96667 + 0.01584 + 0.46667 + 0.09126) P = 154.04 kN.
// - The mirror: wheel 2 on B, wheel 1 at mid-span 1 (step 15): just left of B
//   V = M_B / L - P / 2 - P = -159.375 kN.
// - Station 11 of span 1 (x = 3000) with a wheel on it (steps 0 and 15):
//   just left of it V = M_B / L + P / 2 = 40.625 kN, just right
//   40.625 - 100 = -59.375 kN; no position comes lower (step 14: -54.05 kN).
TEST_P(OnBothPaths, TwoSpansShearBesideTheInnerSupportAndAStation) {
    Model m = EqualSpans(2, 6000);
    SetTrain(m, Train{{100, 100}, {}, {3000}, 0});
    Uls(m);
    Fls(m);
    const ResultsRec& r = m.Results;
    const double P = 100e3, L = 6000;
    const double MB = -P * 3000 * (L * L - 3000 * 3000) / (4 * L * L);
    ExpectNear(MB, -562.5 * P, "M_B");
    const double rightOfB = -MB / L + P + P / 2, leftOfB = MB / L - P / 2 - P;
    const double station11 = MB / L + P / 2;
    ExpectNear(rightOfB, 159375, "hand");
    for (const DynArray3D<Single>* max : {&r.UlsVzMaxEnv, &r.FlsVzMaxEnv}) {
        ExpectNear((*max)(2, 1, 2), rightOfB, "just right of B");
        ExpectNear((*max)(2, 1, 1), MB, "M_B beside it");
        EXPECT_EQ((*max)(2, 1, 5), 1.0f);  // wheel 1 stands on B: span 1, a = L
        EXPECT_EQ((*max)(2, 1, 6), 6000.0f);
        ExpectNear((*max)(1, 11, 2), station11, "station 11, just left of the wheel");
    }
    for (const DynArray3D<Single>* min : {&r.UlsVzMinEnv, &r.FlsVzMinEnv}) {
        ExpectNear((*min)(1, 21, 2), leftOfB, "just left of B");
        ExpectNear((*min)(1, 11, 2), station11 - P, "station 11, just right of the wheel");
        EXPECT_EQ((*min)(1, 11, 6), 0.0f);  // step 0, wheel 2 on the station, comes first
    }
    // The reaction at B is the same whichever span holds the wheel on it.
    ExpectNear(r.UlsRzMax[2], r.FlsRzMax[2], "R_B");
}

// Three equal spans and a crane of two equal wheels: every position has its
// mirror image among the positions, so each shear envelope is the mirror of
// the other (largest at x = smallest, negated, at 3 L - x), and each moment
// envelope of itself, also beside the supports and where a wheel stands on a
// station.
TEST_P(OnBothPaths, SymmetricGirderGivesSymmetricEnvelopes) {
    Model m = EqualSpans(3, 6000, 1.826e8, 3.15e7);
    SetTrain(m, Train{{100, 100}, {10, 10}, {3600}, 0});
    Uls(m);
    Fls(m);
    const ResultsRec& r = m.Results;
    const double tol = 1.0;  // N, N mm / 1000; the fault was kilonewtons
    for (int i = 1; i <= 3; ++i)
        for (int s = 1; s <= 21; ++s) {
            SCOPED_TRACE("span " + std::to_string(i) + " station " + std::to_string(s));
            const int mi = 4 - i, ms = 22 - s;
            EXPECT_NEAR(r.UlsVzMaxEnv(i, s, 2), -r.UlsVzMinEnv(mi, ms, 2), tol) << "ULS Vz";
            EXPECT_NEAR(r.UlsVyMaxEnv(i, s, 4), -r.UlsVyMinEnv(mi, ms, 4), tol) << "ULS Vy";
            EXPECT_NEAR(r.FlsVzMaxEnv(i, s, 2), -r.FlsVzMinEnv(mi, ms, 2), tol) << "FLS Vz";
            EXPECT_NEAR(r.UlsMyMaxEnv(i, s, 1), r.UlsMyMaxEnv(mi, ms, 1), 1000 * tol) << "ULS My";
            EXPECT_NEAR(r.UlsMyMinEnv(i, s, 1), r.UlsMyMinEnv(mi, ms, 1), 1000 * tol) << "ULS My";
            EXPECT_NEAR(r.FlsMyMaxEnv(i, s, 1), r.FlsMyMaxEnv(mi, ms, 1), 1000 * tol) << "FLS My";
        }
}

// A wheel that stands on a station in the decimal values typed, but a hair
// beside it in 32-bit positions: one span of 12000 mm, the train starting
// outside, two wheels of 100 kN (10 kN sideways) 1500.7 mm apart. The girder
// begins at the train length, 1500.7 mm, so wheel 2 stands at a = 200 i in
// decimal; at i = 15 the 32-bit sum 3000 + 1500.7 less 1500.7 leaves it at
// a = 3000.00024 mm, just right of station 6 (x = 3000).
// Most negative shear at x = 3000: both wheels left of it, as far right as
// they go: wheel 2 just left of the station (a2 = 3000, a1 = 1499.3),
// V = -R_B = -P (a1 + a2) / L = -100 kN x 4499.3 / 12000 = -37.494 kN.
// Counted on one side only, the station would keep the position before
// (a2 = 2800, a1 = 1299.3): -100 kN x 4099.3 / 12000 = -34.161 kN.
TEST_P(OnBothPaths, WheelOnAStationInDecimalValuesGivesTheShearOnBothSides) {
    Model m = EqualSpans(1, 12000);
    SetTrain(m, Train{{100, 100}, {10, 10}, {1500.7f}, 0});
    m.Project.LoadStartStopOutside = 1;
    m.Project.BeamLength = 12000;
    const double L = 12000, s = 1500.7, x = 3000;
    const double both = -(2 * x - s) / L;  // per N of wheel load
    Uls(m);
    ExpectNear(m.Results.UlsVzMinEnv(1, 6, 2), 100e3 * both, "ULS Vz, largest negative", 1e-5);
    ExpectNear(m.Results.UlsVyMinEnv(1, 6, 4), 10e3 * both, "ULS Vy, largest negative", 1e-5);
    EXPECT_EQ(m.Results.UlsVzMinEnv(1, 6, 5), 1.0f);
    EXPECT_NEAR(m.Results.UlsVzMinEnv(1, 6, 6), x - s, 1e-3) << "a of wheel 1";
    Fls(m);
    ExpectNear(m.Results.FlsVzMinEnv(1, 6, 2), 100e3 * both, "FLS Vz, largest negative", 1e-5);
}

// ---- The literal procedures of one position ----

TEST(SupportMoments, TwoEqualSpans) {
    struct Case {
        const char* name;
        float q, V, H, x;
        double My, Mz;
    };
    const double L = 6000;
    const Case cases[] = {
        {"distributed load", 10, 0, 0, -1, -10 * L * L / 8, 0},
        {"wheel at mid-span of span 1", 0, 100, 0, 3000, -3 * 100e3 * L / 32, 0},
        {"wheel at mid-span of span 2", 0, 100, 0, 9000, -3 * 100e3 * L / 32, 0},
        {"wheel on the middle support", 0, 100, 0, 6000, 0, 0},
        {"horizontal wheel only", 0, 0, 10, 3000, 0, -3 * 10e3 * L / 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = EqualSpans(2, 6000, 1e8, 1e8);
        SetTrain(m, Train{{c.V}, {c.H}, {}, 0});
        m.Analysis.SpanUDL[1] = m.Analysis.SpanUDL[2] = c.q;
        m.Project.LoadPosition = c.x;  // -1: off the girder
        BuildFlexibilityMatrixVertical(m);
        BuildFlexibilityMatrixHorizontal(m);
        PlaceWheelLoads(m, 0, 0, m.Project.LoadPosition);
        BuildLoadVectors(m);
        SolveSupportMoments(m);
        ExpectNear(m.Analysis.SupportMomentY[1], c.My, "My");
        ExpectNear(m.Analysis.SupportMomentZ[1], c.Mz, "Mz");
    }
}

TEST(SupportMoments, WheelInCrane2GivesTheSameMoments) {
    Model m = EqualSpans(3, 5000);
    SetTrain(m, Train{{0, 0, 0, 0, 100}, {}, {}, 0});
    m.Project.LoadPosition = 7000;  // crane 2's wheel 5 on wheel 4, span 2
    PlaceWheelLoads(m, 0, 0, 7000);
    ASSERT_EQ(m.Analysis.Crane2Wheels.Span[1], 2);
    BuildFlexibilityMatrixVertical(m);
    BuildFlexibilityMatrixHorizontal(m);
    BuildLoadVectors(m);
    // Both inner supports get a term of the wheel in span 2: B = 3000 to the
    // left one, A = 2000 to the right one.
    const double P = 100e3, L = 5000, I = 1e8;
    ExpectNear(m.Analysis.RhsY[1], -P * 3000 * (L * L - 3000.0 * 3000) / (6 * E * I * L), "rhs 1");
    ExpectNear(m.Analysis.RhsY[2], -P * 2000 * (L * L - 2000.0 * 2000) / (6 * E * I * L), "rhs 2");
    SolveSupportMoments(m);
    const float m1 = m.Analysis.SupportMomentY[1], m2 = m.Analysis.SupportMomentY[2];

    SetTrain(m, Train{{100}, {}, {}, 0});
    PlaceWheelLoads(m, 0, 0, 7000);
    BuildFlexibilityMatrixVertical(m);
    BuildFlexibilityMatrixHorizontal(m);
    BuildLoadVectors(m);
    SolveSupportMoments(m);
    EXPECT_EQ(m.Analysis.SupportMomentY[1], m1);
    EXPECT_EQ(m.Analysis.SupportMomentY[2], m2);
}

TEST(FlexibilityMatrix, TwoAndThreeEqualSpans) {
    Model two = EqualSpans(2, 6000, 1.0e8, 2.0e7);
    BuildFlexibilityMatrixVertical(two);
    const auto& f2 = two.Analysis.FlexMatrixY;
    ASSERT_EQ(f2.ubound(1), 1);
    EXPECT_FLOAT_EQ(f2(1, 1), static_cast<float>((6000 / 1.0e8 + 6000 / 1.0e8) * 2 / 1.26e6));
    EXPECT_EQ(f2(0, 0), 0.0f);
    EXPECT_EQ(f2(0, 1), 0.0f);

    const double L = 5000, I = 2.0e8, a = L / (6 * E * I);
    Model three = EqualSpans(3, 5000, 1.0e7, I);
    BuildFlexibilityMatrixHorizontal(three);
    const auto& f = three.Analysis.FlexMatrixZ;
    ASSERT_EQ(f.lbound(1), 0);
    ASSERT_EQ(f.ubound(2), 2);
    EXPECT_FLOAT_EQ(f(1, 1), static_cast<float>(4 * a));
    EXPECT_FLOAT_EQ(f(2, 2), static_cast<float>(4 * a));
    EXPECT_FLOAT_EQ(f(1, 2), static_cast<float>(a));
    EXPECT_FLOAT_EQ(f(2, 1), static_cast<float>(a));
    for (int k = 0; k <= 2; ++k) {
        EXPECT_EQ(f(0, k), 0.0f);
        EXPECT_EQ(f(k, 0), 0.0f);
    }
}

TEST(SpanStiffness, RefusesWhatTheAnalysisWouldDivideBy) {
    Model m = EqualSpans(3, 5000);
    EXPECT_TRUE(CheckSpanStiffness(m).ok);
    m.Project.SpanProfile[2].IzLoadedFlange = 0;
    SectionCheck c = CheckSpanStiffness(m);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.message, "Span 2: the section Test section has no positive second moment of the loaded flange.");
    m = EqualSpans(3, 5000);
    m.Project.SpanProfile[3].Iy = std::nanf("");
    EXPECT_EQ(CheckSpanStiffness(m).message, "Span 3: the section Test section has no positive second moment Iy.");
    m = EqualSpans(3, 5000);
    m.Project.SpanLength[1] = -5000;
    EXPECT_EQ(CheckSpanStiffness(m).message, "Span 1: the span length must be greater than 0.");
}

TEST(WheelPlacement, StationsSupportsAndEnds) {
    Model m = EqualSpans(1, 6000);
    SetTrain(m, Train{{10, 10, 10, 10}, {}, {1500, 1500, 1500}, 0});
    PlaceWheelLoads(m, 0, 0, 0);
    const WheelSetRec& c = m.Analysis.Crane1Wheels;
    for (int w = 1; w <= 4; ++w) {
        EXPECT_EQ(c.Span[w], 1);
        EXPECT_EQ(c.A[w], 1500.0f * static_cast<float>(w - 1));
        EXPECT_EQ(c.B[w], 6000.0f - 1500.0f * static_cast<float>(w - 1));
    }
    PlaceWheelLoads(m, 7, 0, 0);
    EXPECT_EQ(m.Analysis.WheelX[1], 1400.0f);
    EXPECT_EQ(m.Analysis.WheelX[4], 5900.0f);

    // On an inner support the lower span wins; beyond the end: nothing.
    Model two = EqualSpans(2, 5000);
    SetTrain(two, Train{{10, 10}, {5}, {5000.5f}, 0});
    PlaceWheelLoads(two, 0, 0, 5000);
    const WheelSetRec& t = two.Analysis.Crane1Wheels;
    EXPECT_EQ(t.Span[1], 1);
    EXPECT_EQ(t.A[1], 5000.0f);
    EXPECT_EQ(t.B[1], 0.0f);
    EXPECT_EQ(t.Span[2], 1);  // 10000.5 is off the girder
    EXPECT_EQ(t.A[2], 0.0f);
    EXPECT_EQ(t.V[2], 0.0f);

    // Start and stop outside: the girder begins at the train length.
    Model out = EqualSpans(1, 6000);
    SetTrain(out, Train{{10, 10}, {}, {3000}, 0});
    out.Project.LoadStartStopOutside = 1;
    PlaceWheelLoads(out, 0, 0, 0);
    EXPECT_EQ(out.Analysis.Crane1Wheels.V[1], 0.0f);
    EXPECT_EQ(out.Analysis.Crane1Wheels.Span[2], 1);
    EXPECT_EQ(out.Analysis.Crane1Wheels.A[2], 0.0f);
    EXPECT_EQ(out.Analysis.Crane1Wheels.V[2], 10.0f);

    // Crane 2 steps only when the gap is not exactly constant.
    Model g = EqualSpans(1, 20000);
    SetTrain(g, Train{{10, 0, 0, 0, 10}, {}, {1000}, 2000});
    g.Project.NumCranes = 2;
    g.Project.ConstantCraneDistance = 1.0f;
    PlaceWheelLoads(g, 0, 5, 0);
    EXPECT_EQ(g.Analysis.WheelX[5], 3000.0f);
    g.Project.ConstantCraneDistance = 0.999f;
    PlaceWheelLoads(g, 0, 5, 0);
    EXPECT_EQ(g.Analysis.WheelX[5], 4000.0f);
}

TEST(LastSupportReactions, RunConvertsEndShearIntoReaction) {
    // One span, a moving wheel P and a gangway load q: the end shear of the
    // span runs from -qL/2 (wheel at the start) to -qL/2 - P (wheel on the
    // last support); as a reaction that is qL/2 .. qL/2 + P, and the stored
    // smallest stays 0 because it starts there.
    Model m = EqualSpans(1, 6000);
    ProjectRecord& p = m.Project;
    p.WheelVk[1] = 100;
    p.Psi1V = p.Psi1H = p.Psi2V = p.Psi2H = 1.0f;
    p.GammaULS = p.GammaSLS = 1.0f;
    p.GangwayLoad = 2;
    p.TrainLength = 0;
    AnalysisContext ctx;
    for (AnalysisPath path : {AnalysisPath::Reference, AnalysisPath::Fast}) {
        ctx.path = path;
        AnalyseULSAndSLS(m, ctx);
        const double q = 2, L = 6000, P = 100e3;
        ExpectNear(m.Results.UlsRzMax[1], q * L / 2 + P, "support 1");
        EXPECT_EQ(m.Results.UlsRzMin[1], 0.0f);
        ExpectNear(m.Results.UlsRzMax[2], q * L / 2 + P, "last support");
        EXPECT_EQ(m.Results.UlsRzMin[2], 0.0f);
        EXPECT_GE(m.Results.UlsRzMax[2], m.Results.UlsRzMin[2]);
    }
    DynArray<Single> hi(1, 3), lo(1, 3);
    hi[3] = 5;
    lo[3] = -80;
    ConvertLastSupportReactions(hi, lo, 3);
    EXPECT_EQ(hi[3], 80.0f);
    EXPECT_EQ(lo[3], -5.0f);
}

}  // namespace
