// The fatigue run: load passes with their wheel counts, lambda and psi_fat,
// the travel of a lone crane, the sets the passes leave, and the rows of
// earlier runs cleared. The section engine gives Iy and the centroid; the
// moments and reactions of a single wheel on a single span are worked by
// hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/analysis_error.h"
#include "analysis/calculation.h"
#include "analysis/input_check.h"
#include "fatigue/fatigue_run.h"
#include "files/table_files.h"
#include "geometry/section.h"
#include "model/default_project.h"

using namespace tavrik;

namespace {

// ---- Wheel counts and factors ----

ProjectRecord Wheels(std::vector<float> vk) {
    ProjectRecord p;
    for (std::size_t w = 0; w < vk.size(); ++w) p.WheelVk[static_cast<int>(w) + 1] = vk[w];
    return p;
}

TEST(FatiguePassFactors, WheelCountsAreThePositionOfTheLastLoadedWheel) {
    EXPECT_EQ(CraneWheelCount(Wheels({100, 100, 0, 0}), 1), 2);
    EXPECT_EQ(CraneWheelCount(Wheels({0, 0, 0, 0}), 1), 1);
    // Wheel 3 unloaded between loaded wheels still counts.
    EXPECT_EQ(CraneWheelCount(Wheels({50, 50, 0, 50}), 1), 4);
    EXPECT_EQ(CraneWheelCount(Wheels({9, 9, 9, 9, 50, 50, 0, 50}), 2), 4);
    EXPECT_EQ(CraneWheelCount(Wheels({9, 9, 9, 9, 50, 0, 0, 0}), 2), 1);
    // One train: crane 1's count plus each loaded wheel of crane 2.
    EXPECT_EQ(OneTrainWheelCount(Wheels({80, 80, 80, 80, 60, 60, 0, 0})), 6);
    EXPECT_EQ(OneTrainWheelCount(Wheels({80, 80, 0, 0, 0, 60, 0, 60})), 4);
}

TEST(FatiguePassFactors, ClassOfBothCranesAndLocalFactors) {
    ProjectRecord p;
    p.CraneClass1 = 4;
    p.CraneClass2 = 6;
    EXPECT_EQ(BothCranesClassIndex(p), 2);  // S4 and S6: S2
    p.CraneClass1 = 5;
    p.CraneClass2 = 2;
    EXPECT_EQ(BothCranesClassIndex(p), 0);  // never below S0
    Model m;
    m.Work.LambdaSigmaTable[3] = 0.397f;
    m.Work.LambdaTauTable[3] = 0.575f;
    const PassFactors f = FactorsOfPass(m, 3, 2);
    EXPECT_FLOAT_EQ(f.lambdaSigma, 0.397f);
    EXPECT_FLOAT_EQ(f.lambdaSigmaLoc, static_cast<float>(0.397 * std::cbrt(2.0)));  // 0.500193
    EXPECT_FLOAT_EQ(f.lambdaTauLoc, static_cast<float>(0.575 * std::pow(2.0, 0.2)));  // 0.660505
}

// ---- Whole fatigue runs ----

class FatigueRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
    }
    // One span of L with one wheel of V kN for crane 1 (and crane 2 when
    // given), nothing else loaded.
    void OneSpan(Long L, float v1, float v2 = 0, float gap = 0) {
        ProjectRecord& p = m.Project;
        p.SpanLength.fill(0);
        p.SpanLength[1] = L;
        p.SpanProfile[2] = p.SpanProfile[3] = ProfileRec{};
        p.WheelVk.fill(0);
        p.WheelHk.fill(0);
        p.WheelSpacing.fill(0);
        p.WheelVk[1] = v1;
        if (v2 != 0) {
            p.NumCranes = 2;
            p.WheelVk[5] = v2;
            p.MinCraneDistance = gap;
        }
    }
    void Run() {
        const InputCheckResult check = CheckInput(m);
        ASSERT_TRUE(check.ok) << (check.messages.empty() ? "" : check.messages.front());
        FormRunLengths(m.Project);
        AnalysisContext ctx;
        if (m.Project.CraneType == 1) RunFatigueOverheadCrane(m, ctx);
        else RunFatigueMonorail(m, ctx);
    }
    // Bottom-flange stress of a moment M (N mm) in span 1 with lambda.
    double Bottom(double M, double lambda) const {
        const ProfileRec& s = m.Project.SpanProfile[1];
        return lambda * M / s.Iy * s.EzEl;
    }
    Model m;
};

TEST_F(FatigueRun, OneCraneSingleWheelOnOneSpan) {
    OneSpan(6000, 100);
    m.Project.CraneClass1 = 3;  // lambda 0.397 and 0.575
    m.Project.FatigueBlockOverhead.Param3 = {"FP", 4};
    m.Project.FatigueBlockOverhead.Param6.Text = "15";
    Run();
    const ResultsRec& r = m.Results;
    EXPECT_EQ(r.NumWheels1, 1);
    EXPECT_FLOAT_EQ(r.PsiFat1, 1.05f);  // (1 + 1.1) / 2
    // The wheel at midspan: M = 105 kN x 6000 / 4 = 157.5e6 N mm; the
    // smallest moment 0. Bottom-flange range at station 11:
    EXPECT_NEAR(r.Fls1.FlsSigBotRangeEnv(1, 11, 1), Bottom(157.5e6, 0.397), 1e-4);
    // At x = 1500 (station 6) the wheel, stepped by 200 mm, stands at 1400 or
    // 1600 mm at best: M = 105000 x 1500 x (6000 - 1600) / 6000 = 115.5e6.
    EXPECT_NEAR(r.Fls1.FlsSigBotRangeEnv(1, 6, 1), Bottom(105000.0 * 1500 * 4400 / 6000, 0.397), 1e-4);
    // Support 1: reaction from 105 kN (wheel over it) to 0 (wheel over the
    // other end), over (2 tf2 + d) tw + (b2 - 30 - tw) t.
    const ProfileRec& s = m.Project.SpanProfile[1];
    const double A = (2.0 * s.Tf2 + 100) * s.Tw + (s.B2 - 30.0 - s.Tw) * 15;
    EXPECT_NEAR(r.Fls1.FlsSupportSigRange[1], 0.397 * 105000 / A, 1e-4);
    EXPECT_NEAR(r.Fls1.FlsSupportSigRange[2], 0.397 * 105000 / A, 1e-4);
    // No distributed load entered the passes; sets 2 and 12 stay 0.
    EXPECT_EQ(m.Analysis.SpanUDL[1], 0.0f);
    EXPECT_EQ(r.Fls2.FlsSigBotRangeEnv(1, 11, 1), 0.0f);
    // The selected details of a new project (1, 2, 3 and 6; detail 5's
    // splices lie beyond this girder and were switched off).
    EXPECT_EQ(r.Fat1Rows.ubound(1), 1);
    EXPECT_EQ(r.Fat2Rows.ubound(1), 2);
    EXPECT_EQ(r.Fat6Rows.ubound(1), 2);
    EXPECT_TRUE(r.Fat4Rows.empty());
    EXPECT_TRUE(r.Fat5Rows.empty());
    EXPECT_EQ(r.Fat1Rows(1, 4), " <  1.00 ( 1/3000 mm)");
}

// Two independent cranes of one wheel each, 6000 mm apart, on a span of
// 10000 mm that does not let the train start and stop outside. Each crane
// alone still passes midspan.
TEST_F(FatigueRun, LoneCraneOfTwoTravelsTheWholeGirder) {
    OneSpan(10000, 100, 50, 6000);
    ProjectRecord& p = m.Project;
    p.CraneOperation = 1;
    p.CraneClass1 = 3;  // 0.397
    p.CraneClass2 = 1;  // 0.25
    p.Psi2V = 1.2f;     // psi_fat 1.1
    Run();
    const ResultsRec& r = m.Results;
    // Midspan: F L / 4 with F = 1.05 x 100 kN and 1.1 x 50 kN. A train that
    // kept crane 2's place would stop crane 1's wheel at 4000 mm, giving
    // only 4000 x 5000 / 10000 = 0.8 of it.
    EXPECT_NEAR(r.Fls1.FlsSigBotRangeEnv(1, 11, 1), Bottom(105000.0 * 10000 / 4, 0.397), 1e-4);
    EXPECT_NEAR(r.Fls2.FlsSigBotRangeEnv(1, 11, 1), Bottom(55000.0 * 10000 / 4, 0.25), 1e-4);
    EXPECT_EQ(r.NumWheels2, 1);
    EXPECT_FLOAT_EQ(r.PsiFat2, 1.1f);
    // The girder's train length is as the run formed it.
    EXPECT_EQ(p.TrainLength, 6000.0f);
    // The independent family replaced the one-crane rows.
    EXPECT_EQ(r.Fat1Rows(1, 1), "1: IR =[dSigE2/dSigc]^3 +[dSigE2/dSigc]^3 = ");
    EXPECT_EQ(r.Fls12.FlsSigBotRangeEnv(1, 11, 1), 0.0f);
}

// The ranges of the last span in a two-crane run equal those of each crane
// run alone, whether the train starts and stops outside the girder or not.
class FatigueRunOutside : public FatigueRun, public ::testing::WithParamInterface<Integer> {};

TEST_P(FatigueRunOutside, LastSpanRangesEqualThoseOfEachCraneAlone) {
    ProjectRecord& p = m.Project;
    p.LoadStartStopOutside = GetParam();
    p.SpanLength.fill(0);
    for (int i = 1; i <= 3; ++i) {
        p.SpanLength[i] = 6000;
        p.SpanProfile[i] = p.SpanProfile[1];
    }
    p.WheelVk.fill(0);
    p.WheelSpacing.fill(0);
    p.WheelVk[1] = p.WheelVk[2] = 120;
    p.WheelSpacing[1] = 3000;
    p.WheelVk[5] = p.WheelVk[6] = 80;
    p.WheelSpacing[4] = 2500;
    p.NumCranes = 2;
    p.CraneOperation = 1;
    p.MinCraneDistance = 2000;
    p.CraneClass1 = 4;
    p.CraneClass2 = 2;
    p.Psi2V = 1.3f;
    Model twoCranes = m;
    {
        std::swap(m, twoCranes);
        Run();
        std::swap(m, twoCranes);
    }
    // Crane 1 alone.
    Model alone1 = m;
    {
        ProjectRecord& q = alone1.Project;
        q.NumCranes = 1;
        q.MinCraneDistance = 0;
        for (int w = 5; w <= 8; ++w) q.WheelVk[w] = 0;
        for (int k = 4; k <= 6; ++k) q.WheelSpacing[k] = 0;
        std::swap(m, alone1);
        Run();
        std::swap(m, alone1);
    }
    // Crane 2 alone, as crane 1 of a one-crane run.
    Model alone2 = alone1;
    {
        ProjectRecord& q = alone2.Project;
        q.WheelVk[1] = q.WheelVk[2] = 80;
        q.WheelSpacing[1] = 2500;
        q.CraneClass1 = 2;
        q.Psi1V = 1.3f;
        std::swap(m, alone2);
        Run();
        std::swap(m, alone2);
    }
    const ResultsRec& two = twoCranes.Results;
    for (int k = 1; k <= 21; ++k) {
        SCOPED_TRACE("station " + std::to_string(k));
        EXPECT_EQ(two.Fls1.FlsSigBotRangeEnv(3, k, 1), alone1.Results.Fls1.FlsSigBotRangeEnv(3, k, 1));
        EXPECT_EQ(two.Fls1.FlsSigTopRangeEnv(3, k, 1), alone1.Results.Fls1.FlsSigTopRangeEnv(3, k, 1));
        EXPECT_EQ(two.Fls1.FlsTauWebRangeEnv(3, k, 1), alone1.Results.Fls1.FlsTauWebRangeEnv(3, k, 1));
        EXPECT_EQ(two.Fls2.FlsSigBotRangeEnv(3, k, 1), alone2.Results.Fls1.FlsSigBotRangeEnv(3, k, 1));
        EXPECT_EQ(two.Fls2.FlsTauWebRangeEnv(3, k, 1), alone2.Results.Fls1.FlsTauWebRangeEnv(3, k, 1));
    }
    EXPECT_EQ(two.Fls1.FlsSupportSigRange[4], alone1.Results.Fls1.FlsSupportSigRange[4]);
    EXPECT_EQ(two.Fls2.FlsSupportSigRange[4], alone2.Results.Fls1.FlsSupportSigRange[4]);
    EXPECT_GT(two.Fls2.FlsSigBotRangeEnv(3, 11, 1), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(StartAndStop, FatigueRunOutside, ::testing::Values(Integer{0}, Integer{1}),
                         [](const auto& info) { return info.param ? "Outside" : "OnTheGirder"; });

TEST_F(FatigueRun, SimultaneousCranesRunThreePasses) {
    OneSpan(12000, 100, 60, 3000);
    ProjectRecord& p = m.Project;
    p.WheelVk[2] = 100;
    p.WheelSpacing[1] = 2000;
    p.CraneOperation = 2;
    p.CraneClass1 = 4;
    p.CraneClass2 = 6;
    Run();
    const ResultsRec& r = m.Results;
    EXPECT_EQ(p.ClassIndexBoth, 2);
    EXPECT_EQ(r.NumWheels1, 2);
    EXPECT_EQ(r.NumWheels2, 1);
    // Pass 12 left its loads: crane 1 with psi_fat1, crane 2 with psi_fat2,
    // at their own spacings.
    EXPECT_FLOAT_EQ(m.Analysis.DesignWheelV[1], 105.0f);
    EXPECT_FLOAT_EQ(m.Analysis.DesignWheelV[5], 63.0f);
    EXPECT_EQ(m.Analysis.DesignWheelSpacing[1], 2000.0f);
    // The set of both cranes holds the lambda of S2 (0.315): a single wheel
    // of crane 2 in the middle of the span is more than nothing.
    EXPECT_GT(r.Fls12.FlsSigBotRangeEnv(1, 11, 1), 0.0f);
    EXPECT_EQ(r.Fat2Rows(1, 1), "2: IR =D1^3 + D2^3 + D12^3 = ");
    EXPECT_EQ(r.Fat3Rows(1, 1), "3: IR = D1^3 + D1^5 + D2^3 + D2^5 + D12^3 + D12^5 = ");
}

// Two single-wheel cranes acting simultaneously, 3000 mm apart on one span
// of 12000 mm: the support ranges of the three passes worked by hand, each
// with its own lambda and dynamic factor, and the support-point row that
// sums them.
TEST_F(FatigueRun, SimultaneousSupportRangesOfTheThreePassesByHand) {
    OneSpan(12000, 100, 60, 3000);
    ProjectRecord& p = m.Project;
    p.CraneOperation = 2;
    p.CraneClass1 = 4;  // lambda 0.5
    p.CraneClass2 = 6;  // lambda 0.794; both: S2, lambda 0.315
    p.Psi2V = 1.3f;     // psi_fat 1.15
    p.BeamSupport = 1;
    FatigueBlockRec& b = p.FatigueBlockOverhead;
    b.Param3 = {"FP", 4};
    b.Param6.Text = "15";
    b.Detail6.Value1 = 100;
    b.Detail6.Cat1 = 71;
    Run();
    const ResultsRec& r = m.Results;
    const ProfileRec& s = p.SpanProfile[1];
    // A = (2 tf2 + d) tw + (b2 - 30 - tw) t.
    const double A = (2.0 * s.Tf2 + 100) * s.Tw + (s.B2 - 30.0 - s.Tw) * 15;
    // Crane 1 alone, 1.05 x 100 = 105 kN, travels from support 1 to support
    // 2: the reaction goes from 105 kN to 0.
    const double s1 = 0.5 * 105000 / A;
    // Crane 2 alone, 1.15 x 60 = 69 kN, the same way.
    const double s2 = 0.794 * 69000 / A;
    // Both: wheel 1 at x, wheel 5 at x + 3000, x from 0 to 9000. Support 1
    // carries at most 105 + 69 x 9000 / 12000 = 156.75 kN (x = 0); the
    // smallest reaction, 105 x 3000 / 12000 = 26.25 kN at x = 9000, stays
    // above the envelope's starting 0, so the range is 156.75 kN.
    const double s12 = 0.315 * 156750 / A;
    EXPECT_NEAR(r.Fls1.FlsSupportSigRange[1], s1, 1e-4);
    EXPECT_NEAR(r.Fls2.FlsSupportSigRange[1], s2, 1e-4);
    EXPECT_NEAR(r.Fls12.FlsSupportSigRange[1], s12, 1e-4);
    // Support 2: at most 105 x 9000 / 12000 + 69 = 147.75 kN (x = 9000).
    EXPECT_NEAR(r.Fls12.FlsSupportSigRange[2], 0.315 * 147750 / A, 1e-4);
    // Detail 6: D = range x 1.15 / 71, IR = D1^3 + D2^3 + D12^3.
    const double D1 = s1 * 1.15 / 71, D2 = s2 * 1.15 / 71, D12 = s12 * 1.15 / 71;
    EXPECT_EQ(r.Fat6Rows(1, 1), "6: IR = D1^3 + D2^3 +D12^3 = ");
    const std::string shown = r.Fat6Rows(1, 2);
    double d1 = 0, d2 = 0, d12 = 0;
    ASSERT_EQ(std::sscanf(shown.c_str(), "%lf^3 + %lf^3 + %lf^3 = ", &d1, &d2, &d12), 3) << shown;
    EXPECT_NEAR(d1, D1, 0.0005) << shown;
    EXPECT_NEAR(d2, D2, 0.0005) << shown;
    EXPECT_NEAR(d12, D12, 0.0005) << shown;
    EXPECT_NEAR(std::stod(r.Fat6Rows(1, 3)), std::pow(D1, 3) + std::pow(D2, 3) + std::pow(D12, 3), 0.0005);
    EXPECT_EQ(r.Fat6Rows(2, 4), " <  1.00 ( Support: 2)");
}

// Both cranes as one train: crane 2's wheels carry crane 1's dynamic factor
// and class, and the heaviest wheel under the rail may be crane 2's.
TEST_F(FatigueRun, OneTrainTakesTheHeaviestWheelOfBothCranes) {
    OneSpan(12000, 60, 100, 2000);
    ProjectRecord& p = m.Project;
    p.ConstantCraneDistance = 1;
    p.CraneOperation = 2;
    p.CraneClass1 = 3;
    p.FatigueBlockOverhead.Param1 = {"FP", 5};
    Run();
    const ResultsRec& r = m.Results;
    EXPECT_EQ(r.NumWheels1, 2);
    EXPECT_FLOAT_EQ(m.Analysis.DesignWheelV[5], 105.0f);  // 1.05 x 100
    EXPECT_EQ(r.Fls2.FlsSigBotRangeEnv(1, 11, 1), 0.0f);
    EXPECT_EQ(r.Fls12.FlsSigBotRangeEnv(1, 11, 1), 0.0f);
    EXPECT_EQ(r.Fat1Rows(1, 1), "1: IR =[dSigE2/dSigc]^3 = ");
    // Detail 3: sigma_loc = 1000 F lambda_loc / l_eff / tw, F = 1.05 x 100 kN
    // (crane 2's wheel), lambda_loc = 0.397 x 2^(1/3); the flat bar 50 x 30
    // worn 12.5 % on the span's top flange, rail mounting 2.
    const ProfileRec& s = p.SpanProfile[1];
    const double Iw = 50 * std::pow(0.875 * 30, 3) / 12;
    const double beff = std::fmin(50 + 0.875 * 30 + s.Tf1, s.B1);
    const double leff = 3.25 * std::cbrt((Iw + beff * std::pow(s.Tf1, 3) / 12) / s.Tw);
    const double sigma = 1000 * 105 * 0.397 * std::cbrt(2.0) / leff / s.Tw;
    const std::string shown = r.Fat3Rows(1, 2);
    ASSERT_EQ(shown.rfind("[1.00*", 0), 0u) << shown;
    EXPECT_NEAR(std::stod(shown.substr(6)), sigma, 0.05) << shown;
}

TEST_F(FatigueRun, MonorailPassAndItsLastSupport) {
    OneSpan(6000, 30);
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.MonorailClass = 3;
    FatigueBlockRec& b = p.FatigueBlockMonorail;
    for (FatigueDetailRec* d : {&b.Detail1, &b.Detail2, &b.Detail3, &b.Detail4, &b.Detail6}) d->Check = kTrue;
    // An earlier overhead-crane run's set 2 is left alone.
    m.Results.Fls2.FlsSigBotRangeEnv.redim(1, 21, 1, 21, 1, 3);
    m.Results.Fls2.FlsSigBotRangeEnv(1, 11, 1) = 7;
    Run();
    const ResultsRec& r = m.Results;
    // Reactions from 31.5 kN to 0 over t e = 15 x 150: 0.397 x 31500 / 2250.
    EXPECT_NEAR(r.Fls1.FlsSupportSigRange[2], 0.397 * 31500 / 2250, 1e-4);
    EXPECT_NEAR(r.Fls1.FlsSupportSigMax[2], 0.397 * 31500 / 2250, 1e-4);
    EXPECT_EQ(r.Fls2.FlsSigBotRangeEnv(1, 11, 1), 7.0f);
    // Details 1, 2 and 3 have a row for each of the two supports, 4 and 6 one per span.
    for (int d : {1, 2, 3}) EXPECT_EQ(r.FatRows(d).ubound(1), 2) << d;
    for (int d : {4, 6}) EXPECT_EQ(r.FatRows(d).ubound(1), 1) << d;
    // Detail 6 carries the fatigue dynamic factor: one wheel of 1.05 x 30 kN
    // on the flange, Fw = 15750 N; sigma = 0.397 x |c_y0 Fw / tf^2| (one wheel,
    // lambda_loc = lambda), mu = 2 x 15 / (b2 - tw).
    const ProfileRec& s = p.SpanProfile[1];
    const double mu = 30.0 / (s.B2 - s.Tw);
    const double cy0 = -2.11 + 1.977 * mu + 0.0076 * std::exp(6.53 * mu);
    const double sigma = 0.397 * std::fabs(cy0 * 15750 / (s.Tf2 * s.Tf2));
    const std::string shown = r.Fat6Rows(1, 2);
    ASSERT_EQ(shown.rfind("[1.00*", 0), 0u) << shown;
    EXPECT_NEAR(std::stod(shown.substr(6)), sigma, 0.05) << shown;
}

// Rows of a detail no longer selected, or of the other crane type, never
// survive into a later run.
TEST_F(FatigueRun, EveryRunStartsWithoutTheRowsOfEarlierRuns) {
    OneSpan(6000, 100);
    ProjectRecord& p = m.Project;
    p.FatigueBlockOverhead.Detail4.Check = kTrue;
    Run();
    ASSERT_FALSE(m.Results.Fat4Rows.empty());
    ASSERT_FALSE(m.Results.Fat1Rows.empty());
    p.FatigueBlockOverhead.Detail1.Check = kFalse;
    Run();
    EXPECT_TRUE(m.Results.Fat1Rows.empty());
    EXPECT_TRUE(m.Results.Fat1Gov.empty());
    EXPECT_FALSE(m.Results.Fat4Rows.empty());
    // The monorail with detail 4 not selected: no overhead detail-4 rows.
    p.CraneType = 2;
    p.FatigueBlockMonorail.Detail4.Check = kFalse;
    Run();
    EXPECT_TRUE(m.Results.Fat4Rows.empty());
    EXPECT_TRUE(m.Results.Fat4Gov.empty());
    // Detail 1 of the monorail: one row per support.
    EXPECT_EQ(m.Results.Fat1Rows.ubound(1), 2);
}

TEST_F(FatigueRun, ARatioThatCannotBeFormedEndsTheCalculation) {
    OneSpan(6000, 100);
    RunOptions options;
    RegisterFatigue(options);
    const auto overhead = options.fatigueOverheadCrane;
    // Spoiled after the input check: a category of 0 from a damaged file.
    options.fatigueOverheadCrane = [overhead](Model& mm, AnalysisContext& ctx) {
        mm.Project.FatigueBlockOverhead.Detail2.Cat1 = 0;
        overhead(mm, ctx);
    };
    m.Status.ResultsValid = kTrue;
    const RunOutcome out = RunCalculation(m, nullptr, options);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.status, RunStatus::Failed);
    EXPECT_EQ(m.Status.ResultsValid, kFalse);
    EXPECT_NE(out.message.find("Stiffener to bottom flange\" of the overhead crane, support 1"), std::string::npos)
        << out.message;
}

TEST_F(FatigueRun, RegisteredRunFillsTheRowsOfTheSelectedDetails) {
    RunOptions options;
    RegisterFatigue(options);
    const RunOutcome out = RunCalculation(m, nullptr, options);
    ASSERT_TRUE(out.ok) << out.message;
    // The new project: three spans, details 1, 2, 3, 5 and 6.
    EXPECT_EQ(m.Results.Fat1Rows.ubound(1), 3);
    EXPECT_EQ(m.Results.Fat2Rows.ubound(1), 4);
    EXPECT_EQ(m.Results.Fat5Rows.ubound(1), 4);
    EXPECT_FALSE(m.Results.Fat5Gov[1].empty());
}

// ---- The support details on both sides of an inner support ----

// Girders of 6000 mm spans of IPE 360 (Iy 162.7e6 mm4, h 360, tf 12.7,
// tw 8) and HEB 400 (Iy 576.8e6 mm4, h 400, tf 24, tw 13.5) under two wheels
// of 60 kN 1000 mm apart, psi 1.1 (psi_fat 1.05: 63 kN a wheel), class S4
// (lambda_sigma 0.5, lambda_tau 0.66). Whichever end of the girder the user
// calls span 1, a support between the two sections must get the same rows.
class FatigueSupportSides : public FatigueRun {
protected:
    // Spans of the named table sections, as the span dialog takes them.
    void Spans(const std::vector<std::string>& sections) {
        ProjectRecord& p = m.Project;
        p.SpanLength.fill(0);
        for (int i = 1; i <= 30; ++i) p.SpanProfile[i] = ProfileRec{};
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const int i = static_cast<int>(k) + 1;
            ASSERT_TRUE(GetProfileFromTable(m, sections[k]).ok) << sections[k];
            p.SpanLength[i] = 6000;
            p.SpanProfile[i] = m.Work.CurrentProfile;
        }
    }
    // The hoist (craneType 2) or one overhead crane (1); at a fixed place of
    // wheel 1 when fixedAt is not 0, else moving over the girder.
    void TwoWheels(Integer craneType, Single fixedAt = 0) {
        ProjectRecord& p = m.Project;
        p.CraneType = craneType;
        p.LoadLevel = craneType == 1 ? 1 : 4;
        p.NumCranes = 1;
        p.WheelVk.fill(0);
        p.WheelHk.fill(0);
        p.WheelSpacing.fill(0);
        p.WheelVk[1] = p.WheelVk[2] = 60;
        p.WheelSpacing[1] = 1000;
        p.Psi1V = 1.1f;
        p.CraneClass1 = p.MonorailClass = 4;
        p.LoadFixed = ToBoolean(fixedAt != 0);
        p.LoadPosition = fixedAt;
    }
    // Spans of given sections, each computed as the profile dialog does.
    void SpanSections(const std::vector<ProfileRec>& sections) {
        ProjectRecord& p = m.Project;
        p.SpanLength.fill(0);
        for (int i = 1; i <= 30; ++i) p.SpanProfile[i] = ProfileRec{};
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const int i = static_cast<int>(k) + 1;
            ProfileRec section = sections[k];
            const SectionCheck check = RecomputeProfile(m, section);
            ASSERT_TRUE(check.ok) << check.message;
            p.SpanLength[i] = 6000;
            p.SpanProfile[i] = section;
        }
    }
    // Splices 1 and 2 of both crane types at support 2, entered as the end
    // of span 1 and as the start of span 2 (10 mm, the least distance the
    // fatigue input takes: station 1); splices 3 and 4 off.
    void SplicesAtSupport2() {
        for (FatigueBlockRec* b : {&m.Project.FatigueBlockOverhead, &m.Project.FatigueBlockMonorail}) {
            b->Detail5Check = kTrue;
            for (int k = 1; k <= 4; ++k) b->SpliceOn[k] = ToBoolean(k <= 2);
            b->SpliceSpan[1] = 1;
            b->SpliceDist[1] = 6000;
            b->SpliceSpan[2] = 2;
            b->SpliceDist[2] = 10;
        }
    }
    // Columns 2 and 3 of row j of a detail: the equation and the ratio.
    std::vector<std::string> Shown(int detail, int j) const {
        const DynArray2D<Text>& rows = m.Results.FatRows(detail);
        return {rows(j, 2), rows(j, 3)};
    }
};

// The first number of column 2, the one after "[1.00*".
double FirstStress(const std::string& equation) { return std::stod(equation.substr(6)); }

// With the wheels fixed at 2500 and 3500 mm in the IPE span (measured from
// the girder's end at that span), support 2 carries the whole hogging
// moment of the pair. Three-moment equation, both outer ends free:
//   2 M_B (L / I_1 + L / I_2) = -sum P a (L^2 - a^2) / (L I_1),
// I_1 the IPE's, so M_B = -sum P a (L^2 - a^2) / (2 L^2 (1 + I_1 / I_2))
//   = -63000 (2500 x 29.75e6 + 3500 x 23.75e6) / (72e6 x 1.282074)
//   = -9.9225e15 / 9.23093e7 = -107.49e6 N mm.
// The envelope of one position runs from 0 to M_B.
double HoggingMoment() {
    const double P = 63000, L = 6000, I1 = 162.7e6, I2 = 576.8e6;
    double sum = 0;
    for (double a : {2500.0, 3500.0}) sum += P * a * (L * L - a * a);
    return -sum / (2 * L * L * (1 + I1 / I2));
}

// The hoist's two-span girder entered with the weak span first and with
// the strong span first (the wheels mirrored with it): detail 1 and detail
// 3 of support 2 are the same rows, those of the IPE side.
TEST_F(FatigueSupportSides, MonorailTwoSpansEnteredFromEitherEnd) {
    struct Orientation {
        std::vector<std::string> sections;
        Single wheel1;  // the mirror of 2500 and 3500 is 8500 and 9500
    };
    const Orientation orientations[] = {{{"IPE 360", "HEB 400"}, 2500}, {{"HEB 400", "IPE 360"}, 8500}};
    std::vector<std::string> rows[2][2];
    for (int o = 0; o < 2; ++o) {
        SCOPED_TRACE(orientations[o].sections[0] + " first");
        Spans(orientations[o].sections);
        TwoWheels(2, orientations[o].wheel1);
        Run();
        rows[o][0] = Shown(1, 2);
        rows[o][1] = Shown(3, 2);
    }
    EXPECT_EQ(rows[0][0], rows[1][0]);
    EXPECT_EQ(rows[0][1], rows[1][1]);

    const double MB = std::fabs(HoggingMoment());
    // Detail 1, top flange over the support, lambda_sigma |M_B| (h / 2) / Iy:
    // IPE 0.5 x 107.49e6 x 180 / 162.7e6 = 59.46 MPa (HEB: 18.64 MPa).
    // D = 59.46 x 1.15 / 56 = 1.2211, IR = D^3 = 1.821 (HEB side: 0.020).
    const double sigIpe = 0.5 * MB * 180 / 162.7e6;
    EXPECT_NEAR(sigIpe, 59.46, 0.005);
    EXPECT_EQ(rows[0][0][0], "[1.00*59.5/(56/1.15)]^3 = ");
    EXPECT_NEAR(std::stod(rows[0][0][1]), std::pow(sigIpe * 1.15 / 56, 3), 0.0015);
    EXPECT_EQ(m.Results.Fat1Rows(2, 4), " >  1.00 ( Support: 2)");

    // Detail 3. Reaction R_B = sum P a / L + 2 |M_B| / L = 63000 + 35831 =
    // 98831 N (0 at the envelope's other end). IPE side: Lb = 150 + 2 x 12.7
    // = 175.4, A = 8 x 175.4 = 1403.2 mm2, dSig = 0.5 x 98831 / 1403.2 =
    // 35.22 MPa; shear at the support in the IPE span 63000 + 17915 = 80915 N
    // over tw hw = 8 x 334.6: dTau = 0.66 x 80915 / 2676.8 = 19.95 MPa;
    // IR = (35.22 x 1.15 / 80)^3 + (19.95 x 1.15 / 100)^5 = 0.1297 + 0.0006
    // = 0.130. HEB side: A = 13.5 x 198 = 2673, dSig 18.49; shear 17915 N
    // over 13.5 x 352: 2.49 MPa; IR = 0.0188.
    const double RB = 63000 + 2 * MB / 6000;
    const double dSig = 0.5 * RB / (8 * 175.4), dTau = 0.66 * (63000 + MB / 6000) / (8 * 334.6);
    const double dSigHeb = 0.5 * RB / (13.5 * 198), dTauHeb = 0.66 * (MB / 6000) / (13.5 * 352);
    EXPECT_GT(std::pow(dSig * 1.15 / 80, 3) + std::pow(dTau * 1.15 / 100, 5),
              std::pow(dSigHeb * 1.15 / 80, 3) + std::pow(dTauHeb * 1.15 / 100, 5));
    EXPECT_EQ(rows[0][1][0], "[1.00*35.2/(80/1.15)]^3 + [1.00*20.0/(100/1.15)]^5 = ");
    EXPECT_NEAR(FirstStress(rows[0][1][0]), dSig, 0.05);
    EXPECT_NEAR(std::stod(rows[0][1][1]),
                std::pow(dSig * 1.15 / 80, 3) + std::pow(dTau * 1.15 / 100, 5), 0.0015);
}

// A monorail girder symmetric about its middle, IPE 360 | HEB 400 | HEB 400
// | IPE 360, with the hoist travelling its whole length: support j and
// support 6 - j are mirrors and show the same detail-1 and detail-3 rows;
// supports 2 and 4 both show the IPE side, far worse than the HEB side.
TEST_F(FatigueSupportSides, MonorailMirroredSupportsOfASymmetricGirder) {
    Spans({"IPE 360", "HEB 400", "HEB 400", "IPE 360"});
    TwoWheels(2);
    Run();
    for (int detail : {1, 3})
        for (int j = 1; j <= 2; ++j) {
            SCOPED_TRACE("detail " + std::to_string(detail) + ", support " + std::to_string(j));
            EXPECT_EQ(Shown(detail, j), Shown(detail, 6 - j));
        }
    // The IPE's top flange over support 2 against the HEB's: W 903.9e3 and
    // 2884e3 mm3 under the same moment, a stress 3.19 times as great.
    const ResultsRec& r = m.Results;
    const double ipe = r.Fls1.FlsSigTopRangeEnv(1, 21, 1), heb = r.Fls1.FlsSigTopRangeEnv(2, 1, 1);
    EXPECT_NEAR(ipe / heb, (576.8e6 / 200) / (162.7e6 / 180), 1e-4);
    EXPECT_NEAR(FirstStress(r.Fat1Rows(2, 2)), ipe, 0.05);
    EXPECT_NEAR(FirstStress(r.Fat1Rows(4, 2)), ipe, 0.05);
}

// The overhead crane's detail 2 on the same two-span girder: support 2
// shows the IPE's bottom-flange range, 0.5 x 107.49e6 x 180 / 162.7e6 =
// 59.46 MPa, IR = (59.46 x 1.15 / 80)^3 = 0.624, whichever end is span 1.
// (The HEB's 18.64 MPa would show 0.021.)
TEST_F(FatigueSupportSides, OverheadStiffenerToBottomFlangeEnteredFromEitherEnd) {
    const std::vector<std::string> orders[] = {{"IPE 360", "HEB 400"}, {"HEB 400", "IPE 360"}};
    const Single wheel1[] = {2500, 8500};
    std::vector<std::string> rows[2];
    for (int o = 0; o < 2; ++o) {
        SCOPED_TRACE(orders[o][0] + " first");
        Spans(orders[o]);
        TwoWheels(1, wheel1[o]);
        Run();
        rows[o] = Shown(2, 2);
    }
    EXPECT_EQ(rows[0], rows[1]);
    const double sig = 0.5 * std::fabs(HoggingMoment()) * 180 / 162.7e6;
    EXPECT_EQ(rows[0][0], "[1.00*59.5/(80/1.15)]^3 = ");
    EXPECT_NEAR(std::stod(rows[0][1]), std::pow(sig * 1.15 / 80, 3), 0.0015);
}

// The overhead crane's support point (detail 6) on the two-span girder:
// the reaction's range over the area of web and stiffeners at support 2,
// worked with each span's section; the smaller area, the IPE's, governs
// whichever end is span 1. Default support data: weld W3 fillet, a = 4,
// bearing length d = 100, one pair of stiffeners, category 80.
//   IPE 360: (2 x 12.7 + 100) x 8 + (170 - 30 - 8) x 2 x 4 = 2059.2 mm2
//   HEB 400: (2 x 24 + 100) x 13.5 + (300 - 30 - 13.5) x 2 x 4 = 4050 mm2
// With the wheels fixed, R_B = 63000 + 2 |M_B| / 6000 = 98831 N (0 at the
// envelope's other end): 0.5 x 98831 / 2059.2 = 24.00 MPa, IR = (24.00 x
// 1.15 / 80)^3 = 0.041 (the HEB's area would give 12.20 MPa and 0.005).
TEST_F(FatigueSupportSides, OverheadSupportPointEnteredFromEitherEnd) {
    const std::vector<std::string> orders[] = {{"IPE 360", "HEB 400"}, {"HEB 400", "IPE 360"}};
    const Single wheel1[] = {2500, 8500};
    const double areaIpe = (2 * 12.7 + 100) * 8 + (170 - 30 - 8) * 2 * 4;
    EXPECT_NEAR(areaIpe, 2059.2, 1e-9);
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "moving crane" : "fixed wheels");
        std::vector<std::string> rows[2];
        for (int o = 0; o < 2; ++o) {
            SCOPED_TRACE(orders[o][0] + " first");
            Spans(orders[o]);
            TwoWheels(1, moving ? 0 : wheel1[o]);
            Run();
            rows[o] = Shown(6, 2);
            // Every range of the set is the reaction's over the IPE's area.
            const ResultsRec& r = m.Results;
            const double range = 0.5 * std::fabs(static_cast<double>(r.FlsRzMax1[2]) - r.FlsRzMin1[2]);
            EXPECT_NEAR(r.Fls1.FlsSupportSigRange[2], range / areaIpe, 1e-4);
        }
        EXPECT_EQ(rows[0], rows[1]);
        if (moving) continue;
        const double sig = 0.5 * (63000 + 2 * std::fabs(HoggingMoment()) / 6000) / areaIpe;
        EXPECT_NEAR(sig, 24.00, 0.005);
        EXPECT_EQ(rows[0][0], "[1.00*24.0/(80/1.15)]^3 = ");
        EXPECT_NEAR(std::stod(rows[0][1]), std::pow(sig * 1.15 / 80, 3), 0.0015);
        EXPECT_EQ(rows[0][1], "0.041");
    }
}

// A welded Iu 700 x b1 x b2 x 15 x 25 x 25 as the profile dialog takes it.
ProfileRec WeldedIu(Single b1, Single b2) {
    ProfileRec p;
    p.Series = "Iu";
    p.Fab = "W";
    p.H = 700;
    p.B1 = b1;
    p.B2 = b2;
    p.Tw = 15;
    p.Tf1 = p.Tf2 = 25;
    return p;
}

// Welded Iu 700 x 300 x 200 x 15 x 25 x 25 and the same with its flanges
// swapped have the same Iy, so no stiffness tells their support areas
// apart. Weld W3 fillet (a = 4) on welded sections:
//   bottom flange 200: 2 x 4 x (50 + 100) + (200 - 30 - 15) x 8 = 2440 mm2
//   bottom flange 300: 1200 + (300 - 30 - 15) x 8 = 3240 mm2
// Support 2 takes 2440 mm2 in either order of the spans.
TEST_F(FatigueSupportSides, OverheadSupportPointOfWeldedSectionsOfEqualIy) {
    const ProfileRec narrowBottom = WeldedIu(300, 200), wideBottom = WeldedIu(200, 300);
    const std::vector<ProfileRec> orders[] = {{narrowBottom, wideBottom}, {wideBottom, narrowBottom}};
    std::vector<std::string> rows[2];
    for (int o = 0; o < 2; ++o) {
        SCOPED_TRACE(o == 0 ? "narrow bottom flange first" : "wide bottom flange first");
        SpanSections(orders[o]);
        EXPECT_NEAR(m.Project.SpanProfile[1].Iy, m.Project.SpanProfile[2].Iy, 1e-6 * m.Project.SpanProfile[1].Iy);
        TwoWheels(1);
        Run();
        rows[o] = Shown(6, 2);
        const ResultsRec& r = m.Results;
        const double range = 0.5 * std::fabs(static_cast<double>(r.FlsRzMax1[2]) - r.FlsRzMin1[2]);
        EXPECT_NEAR(r.Fls1.FlsSupportSigRange[2], range / 2440.0, 1e-4);
    }
    EXPECT_EQ(rows[0], rows[1]);
}

// A splice at support 2 joins the IPE's bottom flange to the HEB's: entered
// as the end of span 1 or the start of span 2, with either span first, for
// the overhead crane and the hoist alike, it shows the IPE's range, that of
// detail 2 above: 0.5 x 107.49e6 x 180 / 162.7e6 = 59.46 MPa, IR = (59.46 x
// 1.15 / 80)^3 = 0.624 (the HEB's 18.64 MPa would show 0.021).
TEST_F(FatigueSupportSides, SpliceAtAnInnerSupportEnteredFromEitherEnd) {
    const std::vector<std::string> orders[] = {{"IPE 360", "HEB 400"}, {"HEB 400", "IPE 360"}};
    const Single wheel1[] = {2500, 8500};
    const double sig = 0.5 * std::fabs(HoggingMoment()) * 180 / 162.7e6;
    for (Integer craneType : {1, 2}) {
        for (int o = 0; o < 2; ++o) {
            SCOPED_TRACE((craneType == 1 ? "overhead crane, " : "monorail, ") + orders[o][0] + " first");
            Spans(orders[o]);
            TwoWheels(craneType, wheel1[o]);
            SplicesAtSupport2();
            Run();
            const DynArray2D<Text>& rows = m.Results.Fat5Rows;
            for (int k = 1; k <= 2; ++k) {
                EXPECT_EQ(rows(k, 2), "[1.00*59.5/(80/1.15)]^3 = ") << "splice " << k;
                EXPECT_NEAR(std::stod(rows(k, 3)), std::pow(sig * 1.15 / 80, 3), 0.0015) << "splice " << k;
            }
            EXPECT_EQ(rows(1, 4), " <  1.00 ( 1/6000 mm)");
            EXPECT_EQ(rows(2, 4), " <  1.00 ( 2/0 mm)");
        }
    }
}

// The welded pair of equal Iy under a moving crane: the moment over support
// 2 is the same on both sides, so the bottom flange further from the
// centroid governs, that of the section with the narrow bottom flange.
// Centroid above the underside, flanges 300 x 25 on top and 200 x 25 below,
// web 650 x 15: (7500 x 687.5 + 9750 x 350 + 5000 x 12.5) / 22250 = 387.92
// mm, against 700 - 387.92 = 312.08 mm with the flanges swapped; the
// governing range is 387.92 / 312.08 = 1.243 times the other side's.
TEST_F(FatigueSupportSides, SpliceBetweenWeldedSectionsOfEqualIy) {
    const ProfileRec narrowBottom = WeldedIu(300, 200), wideBottom = WeldedIu(200, 300);
    const std::vector<ProfileRec> orders[] = {{narrowBottom, wideBottom}, {wideBottom, narrowBottom}};
    const double zNarrow = (7500 * 687.5 + 9750 * 350 + 5000 * 12.5) / 22250.0, zWide = 700 - zNarrow;
    EXPECT_NEAR(zNarrow, 387.92, 0.005);
    std::vector<std::string> rows[2];
    for (int o = 0; o < 2; ++o) {
        SCOPED_TRACE(o == 0 ? "narrow bottom flange first" : "wide bottom flange first");
        SpanSections(orders[o]);
        TwoWheels(1);
        SplicesAtSupport2();
        Run();
        const ResultsRec& r = m.Results;
        rows[o] = Shown(5, 1);
        EXPECT_EQ(Shown(5, 2), rows[o]);
        const int narrowSpan = o == 0 ? 1 : 2;
        const double narrow = narrowSpan == 1 ? r.Fls1.FlsSigBotRangeEnv(1, 21, 1) : r.Fls1.FlsSigBotRangeEnv(2, 1, 1);
        const double wide = narrowSpan == 1 ? r.Fls1.FlsSigBotRangeEnv(2, 1, 1) : r.Fls1.FlsSigBotRangeEnv(1, 21, 1);
        EXPECT_NEAR(narrow / wide, zNarrow / zWide, 1e-4);
        EXPECT_NEAR(FirstStress(rows[o][0]), narrow, 0.05);
    }
    EXPECT_EQ(rows[0], rows[1]);
}

}  // namespace
