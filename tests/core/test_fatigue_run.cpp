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
        ASSERT_TRUE(CheckInput(m).ok);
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

}  // namespace
