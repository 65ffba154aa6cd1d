// The fatigue stress-range sets worked by hand from given FLS envelopes and
// reactions: flange and web stresses, ranges, per-span extremes, and the
// support stresses over the bearing areas of the overhead crane and the
// monorail.
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_error.h"
#include "case_names.h"
#include "fatigue/fatigue_block.h"
#include "fatigue/stress_sets.h"
#include "fatigue_fixtures.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

void RedimEnvelopes(Model& m) {
    const int n = m.Project.NumSpans;
    ResultsRec& r = m.Results;
    for (DynArray3D<Single>* a : {&r.FlsMyMaxEnv, &r.FlsMyMinEnv, &r.FlsVzMaxEnv, &r.FlsVzMinEnv})
        a->redim(1, n, 1, 21, 1, 6);
}

PassFactors Lambda(Single sigma, Single tau) {
    PassFactors f;
    f.lambdaSigma = sigma;
    f.lambdaTau = tau;
    return f;
}

TEST(FatigueStressSet, StationStressesRangesAndSpanExtremes) {
    Model m = FatigueGirder(2, 6000);
    ProfileRec& s1 = m.Project.SpanProfile[1];
    s1.EzEl = 250;  // centroid 250 above the underside, 350 below the top
    RedimEnvelopes(m);
    ResultsRec& r = m.Results;
    // Span 1, station 11: My from -50 to 200 kNm, Vz from -30 to 120 kN.
    r.FlsMyMaxEnv(1, 11, 1) = 200e6f;
    r.FlsMyMinEnv(1, 11, 1) = -50e6f;
    r.FlsVzMaxEnv(1, 11, 2) = 120e3f;
    r.FlsVzMinEnv(1, 11, 2) = -30e3f;
    // Station 15 has the same bottom-flange range as station 11.
    r.FlsMyMaxEnv(1, 15, 1) = 200e6f;
    r.FlsMyMinEnv(1, 15, 1) = -50e6f;
    // Span 2 sags at every station and position: the top flange is never in tension.
    for (int k = 1; k <= 21; ++k) {
        r.FlsMyMaxEnv(2, k, 1) = 40e6f;
        r.FlsMyMinEnv(2, k, 1) = 10e6f;
    }
    CalcFatigueStresses(m, r.Fls1, Lambda(0.5f, 0.66f), r.FlsRzMax1, r.FlsRzMin1);
    const FatigueStressSet& s = r.Fls1;

    // Top flange, z = -(600 - 250) = -350: max = -50e6 / 1e9 x -350 x 0.5 = 8.75,
    // min = 200e6 / 1e9 x -350 x 0.5 = -35, range 43.75.
    EXPECT_FLOAT_EQ(s.FlsSigTopMaxEnv(1, 11, 1), 8.75f);
    EXPECT_FLOAT_EQ(s.FlsSigTopMinEnv(1, 11, 1), -35.0f);
    EXPECT_FLOAT_EQ(s.FlsSigTopRangeEnv(1, 11, 1), 43.75f);
    // Bottom flange, z = 250: max 200e6 / 1e9 x 250 x 0.5 = 25, min -6.25, range 31.25.
    EXPECT_FLOAT_EQ(s.FlsSigBotMaxEnv(1, 11, 1), 25.0f);
    EXPECT_FLOAT_EQ(s.FlsSigBotMinEnv(1, 11, 1), -6.25f);
    EXPECT_FLOAT_EQ(s.FlsSigBotRangeEnv(1, 11, 1), 31.25f);
    // Web 10 x 560 = 5600 mm2: max 120000 / 5600 x 0.66 = 14.142857, min -3.535714.
    EXPECT_NEAR(s.FlsTauWebMaxEnv(1, 11, 1), 14.142857, 1e-5);
    EXPECT_NEAR(s.FlsTauWebMinEnv(1, 11, 1), -3.535714, 1e-5);
    EXPECT_NEAR(s.FlsTauWebRangeEnv(1, 11, 1), 17.678571, 1e-5);
    // Only component 1 is written.
    EXPECT_EQ(s.FlsSigTopRangeEnv(1, 11, 2), 0.0f);

    // Per-span extremes: the first of two equal stations, x = 10 x 6000 / 20.
    EXPECT_FLOAT_EQ(s.FlsSigBotRangeSpan(1, 1), 31.25f);
    EXPECT_FLOAT_EQ(s.FlsSigBotRangeSpan(1, 2), 3000.0f);
    EXPECT_FLOAT_EQ(s.FlsSigTopMinSpan(1, 1), -35.0f);
    // Span 2: top max = 10e6 / 1e9 x -300 x 0.5 = -1.5 everywhere, so the
    // extreme stays 0 at x = 0; its minimum -6 at the first station.
    EXPECT_EQ(s.FlsSigTopMaxSpan(2, 1), 0.0f);
    EXPECT_EQ(s.FlsSigTopMaxSpan(2, 2), 0.0f);
    EXPECT_FLOAT_EQ(s.FlsSigTopMinSpan(2, 1), -6.0f);
    EXPECT_EQ(s.FlsSigTopMinSpan(2, 2), 0.0f);
    // Station arrays hold 20 n + 1 span rows, the rows beyond n stay 0.
    EXPECT_EQ(s.FlsSigTopRangeEnv.ubound(1), 41);
    EXPECT_EQ(s.FlsSigTopRangeSpan.ubound(1), 41);
    EXPECT_EQ(s.FlsSigTopRangeEnv(3, 11, 1), 0.0f);
    EXPECT_EQ(s.FlsSupportSigRange.ubound(), 3);
}

// Bearing areas of web and stiffeners, d = 100, tf2 = 20, tw = 10, b2 = 300.
struct AreaCase {
    const char* name;
    const char* weld;
    const char* fab;
    Integer endPost;
    double area;
};

class SupportArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(SupportArea, WebAndStiffeners) {
    const AreaCase& c = GetParam();
    Model m = FatigueGirder(1);
    ProjectRecord& p = m.Project;
    p.BeamSupport = c.endPost;
    p.SpanProfile[1].Fab = c.fab;
    p.FatigueBlockOverhead.Param3 = {c.weld, 4};
    EXPECT_NEAR(OverheadSupportArea(m, 1), c.area, 1e-9);
    EXPECT_NEAR(OverheadSupportArea(m, 2), c.area, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SupportArea,
    ::testing::Values(
        // 2 a (2 tf2 + d) = 8 x 140 = 1120; stiffeners 2 x (300 - 30 - 10) x 2 a = 2 x 260 x 8 = 4160.
        AreaCase{"WeldedFillet", "FW", "W", 2, 1120.0 + 4160.0},
        // A rolled section keeps its web: (2 tf2 + d) tw = 1400.
        AreaCase{"RolledFillet", "FW", "R", 2, 1400.0 + 4160.0},
        // Full penetration: 1400 + 1 x 260 x t (15) = 3900.
        AreaCase{"FullPenetration", "FP", "W", 1, 1400.0 + 3900.0},
        // Any text but "FW" counts as full penetration.
        AreaCase{"EmptyWeldText", "", "W", 1, 1400.0 + 3900.0}),
    CaseName{});

TEST(SupportArea, InnerSupportTakesTheSmallerAreaOfItsTwoSpans) {
    Model m = FatigueGirder(3);
    ProjectRecord& p = m.Project;
    p.FatigueBlockOverhead.Param3 = {"FP", 4};
    // Span 2 stiffer, with a thicker bottom flange: (60 + 100) x 10 + 260 x 15
    // = 5500 against 1400 + 3900 = 5300 of spans 1 and 3. The reaction is the
    // same on both sides, so the weaker spans' area governs supports 2 and 3.
    p.SpanProfile[2].Iy = 2.0e9f;
    p.SpanProfile[2].Tf2 = 30;
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(OverheadSupportArea(m, k), 5300.0, 1e-9) << k;
    // The stiffer span with the narrower flange, b2 = 200: 1600 + 160 x 15
    // = 4000 at both its supports; the girder's ends keep their own span.
    p.SpanProfile[2].B2 = 200;
    const double area[] = {5300.0, 4000.0, 4000.0, 5300.0};
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(OverheadSupportArea(m, k), area[k - 1], 1e-9) << k;
}

TEST(SupportArea, NarrowFlangeAddsNoStiffenerAndNoAreaEndsTheRun) {
    Model m = FatigueGirder(2);
    ProjectRecord& p = m.Project;
    p.FatigueBlockOverhead.Param3 = {"FP", 4};
    // b2 - 30 - tw = 35 - 30 - 10 = -5: no room for a stiffener, the web
    // part (2 x 20 + 100) x 10 = 1400 alone, not 1400 - 5 x 15.
    for (int i = 1; i <= 2; ++i) p.SpanProfile[i].B2 = 35;
    EXPECT_NEAR(OverheadSupportArea(m, 2), 1400.0, 1e-9);
    // A bearing length that cancels the flanges leaves no area at all.
    p.FatigueBlockOverhead.Detail6.Value1 = -40;
    try {
        OverheadSupportArea(m, 3);
        FAIL() << "an area of 0 must end the run";
    } catch (const AnalysisError& e) {
        EXPECT_NE(std::string(e.what()).find("support 3"), std::string::npos) << e.what();
    }
}

TEST(SupportStress, RangeOverTheAreaOfEachSupport) {
    Model m = FatigueGirder(1);
    ProjectRecord& p = m.Project;
    p.FatigueBlockOverhead.Param3 = {"FP", 4};
    RedimEnvelopes(m);
    ResultsRec& r = m.Results;
    r.FlsRzMax2[1] = 200e3f;
    r.FlsRzMin2[1] = -10e3f;
    r.FlsRzMax2[2] = 150e3f;
    r.FlsRzMin2[2] = 20e3f;
    CalcFatigueStresses(m, r.Fls2, Lambda(0.397f, 0.575f), r.FlsRzMax2, r.FlsRzMin2);
    // A = 1400 + 3900 = 5300: 0.397 x 210000 / 5300 = 15.730189; 0.397 x 130000 / 5300 = 9.737736.
    EXPECT_NEAR(r.Fls2.FlsSupportSigRange[1], 15.730189, 1e-5);
    EXPECT_NEAR(r.Fls2.FlsSupportSigMax[1], 15.730189, 1e-5);
    EXPECT_NEAR(r.Fls2.FlsSupportSigRange[2], 9.737736, 1e-5);
}

TEST(StiffenerThickness, ReadWithEitherDecimalSeparator) {
    FatigueBlockRec b;
    for (const char* text : {"12.5", "12,5", " 12,5"}) {
        b.Param6.Text = text;
        EXPECT_FLOAT_EQ(StoredThickness(b), 12.5f) << text;
    }
    Model m = FatigueGirder(1);
    m.Project.FatigueBlockOverhead.Param6.Text = "12,5";
    // 1400 + 260 x 12.5 = 4650.
    EXPECT_NEAR(OverheadSupportArea(m, 1), 4650.0, 1e-9);
}

struct MonorailAreaCase {
    const char* name;
    const char* weld;
    const char* thickness;
    double sigMax, sigMin, range;
};

class MonorailSupport : public ::testing::TestWithParam<MonorailAreaCase> {};

TEST_P(MonorailSupport, StressesOfTheLargestAndSmallestReaction) {
    const MonorailAreaCase& c = GetParam();
    Model m = FatigueGirder(1);
    FatigueBlockRec& b = m.Project.FatigueBlockMonorail;
    b.Param1 = {c.weld, 5};
    b.Param6 = {c.thickness, 150};
    RedimEnvelopes(m);
    ResultsRec& r = m.Results;
    r.FlsRzMax1[1] = r.FlsRzMax1[2] = 120e3f;
    r.FlsRzMin1[1] = 20e3f;
    r.FlsRzMin1[2] = -20e3f;
    CalcFatigueStressesMonorail(m, Lambda(0.5f, 0.66f));
    EXPECT_NEAR(r.Fls1.FlsSupportSigMax[1], c.sigMax, 1e-4);
    EXPECT_NEAR(r.Fls1.FlsSupportSigMin[1], c.sigMin, 1e-4);
    EXPECT_NEAR(r.Fls1.FlsSupportSigRange[1], c.range, 1e-4);
    // Reactions of opposite sign: the range is the sum of the magnitudes.
    EXPECT_NEAR(r.Fls1.FlsSupportSigMin[2], -c.sigMin, 1e-4);
    EXPECT_NEAR(r.Fls1.FlsSupportSigRange[2], c.sigMax + c.sigMin, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonorailSupport,
    ::testing::Values(
        // A = t e = 15 x 150 = 2250: 0.5 x 120000 / 2250 = 26.6667, 0.5 x 20000 / 2250 = 4.4444.
        MonorailAreaCase{"PlateOfNewProject", "FP", "15", 26.666667, 4.444444, 22.222222},
        // The thickness text with a decimal comma.
        MonorailAreaCase{"PlateWithDecimalComma", "FP", "12,5", 32.0, 5.333333, 26.666667},
        // A = 2 a e = 2 x 5 x 150 = 1500, whatever t holds: 40, 6.6667.
        MonorailAreaCase{"FilletWeld", "FW", "15", 40.0, 6.666667, 33.333333}),
    CaseName{});

TEST(MonorailSupport, AreaThatIsNotPositiveEndsTheRun) {
    Model m = FatigueGirder(1);
    m.Project.FatigueBlockMonorail.Param6 = {"abc", 150};  // not a number: t = 0
    RedimEnvelopes(m);
    EXPECT_THROW(CalcFatigueStressesMonorail(m, Lambda(0.5f, 0.66f)), AnalysisError);
}

}  // namespace
