// The section check (bending about both axes) and the lateral-torsional
// buckling check over every crane position: each row reports the greatest
// ratio formed with the simultaneous My, Mz and Vz of one position, not the
// ratio at the position of the greatest My. The expected rows come from the
// girder worked in closed form here, position by position.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "analysis/moving_load.h"
#include "analysis_fixtures.h"
#include "check_fixtures.h"
#include "checks/check_rows.h"
#include "checks/combined_ratios.h"
#include "checks/design_checks.h"
#include "files/number_format.h"
#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

// Section of the hand calculations: class 3 both ways, so the ratio is
// My,Ed/My,Rd + Mz,Ed/Mz,Rd; Vz,Rd = 1000 kN keeps every shear below half
// of it (no reduction); so stocky against lateral-torsional buckling that
// chi_LT = 1 (lambda_LT < lambda_LT,0 = 0.4), which makes the span-moment
// buckling ratio the same sum with gamma_M1 = 1.
ProfileRec HandSection(Single MyRd, Single MzRd) {
    ProfileRec p;
    p.DisplayName = "Hand section";
    p.Series = "Is";
    p.H = 700;
    p.B1 = p.B2 = 300;
    p.Hw = 650;
    p.Tw = 12;
    p.VzRd = 1000;
    p.MyRdPos = p.MyRdNeg = MyRd;
    p.MzRd = MzRd;
    p.ClassPos = p.ClassNeg = 3;
    p.WyPos = p.WyNeg = static_cast<Single>(MyRd * 1e6 / 355);
    p.Iz = 1e8f;
    p.It = 1e7f;
    p.Iw = 1e13f;
    return p;
}

// Spans of equal length and stiffness with the hand section and the design
// factors of a new project; one crane of two wheels, design loads in kN.
Model Girder(int n, Long L, Single MyRd, Single MzRd, const Train& train) {
    Model m = EqualSpans(n, L);
    ProjectRecord& p = m.Project;
    for (int i = 1; i <= n; ++i) {
        const ProfileRec section = HandSection(MyRd, MzRd);
        ProfileRec& s = p.SpanProfile[i];
        const Single Iy = s.Iy, Iz = s.IzLoadedFlange;
        s = section;
        s.Iy = Iy;
        s.IzLoadedFlange = Iz;
    }
    p.Fyk = 355;
    m.Work.Epsilon = static_cast<Single>(std::sqrt(235.0 / 355.0));
    p.GammaM0 = p.GammaM1 = 1.0f;
    p.LTBCurveCase = 3;
    p.DefaultCFactors = kTrue;
    p.LambdaLT0Rolled = p.LambdaLT0Welded = 0.4f;
    p.BetaRolled = p.BetaWelded = 0.75f;
    SetTrain(m, train);
    return m;
}

void AnalyseAndCheck(Model& m, AnalysisPath path) {
    const std::unique_ptr<InteractionRatios> ratios = MakeCheckRatios(m);
    AnalysisContext ctx;
    ctx.path = path;
    ctx.interaction = ratios.get();
    AnalyseMovingLoadsULS(m, ctx);
    CheckSectionResistance(m);
    CheckLateralTorsionalBuckling(m);
}

// ---- The girder in closed form ----

struct Wheel {
    double x;     // from the first support, mm
    double V, H;  // kN
};

// Moment (kNm) at x in span k (1-based) of equal spans L under loads P at the
// wheels' positions: the simply supported span plus the support moments of
// the continuous girder. Two spans: M_B = -P a (L^2 - a^2) / (4 L^2) for a
// load a from the outer support of its span. One span: no support moment.
double Moment(int n, double L, int k, double x, const std::vector<Wheel>& wheels, bool vertical) {
    double simple = 0, MB = 0;
    for (const Wheel& w : wheels) {
        const double P = vertical ? w.V : w.H;
        if (w.x < 0 || w.x > n * L) continue;
        const int span = w.x <= L ? 1 : 2;  // a wheel on the middle support belongs to span 1
        const double a = w.x - (span - 1) * L;
        if (span == k) simple += P * (x <= a ? (L - a) * x / L : a * (L - x) / L);
        if (n == 2) {
            const double c = span == 1 ? a : L - a;  // from the outer support
            MB += -P * c * (L * L - c * c) / (4 * L * L);
        }
    }
    const double share = k == 1 ? x / L : 1 - x / L;
    return (simple + share * MB) / 1000;
}

struct Governing {
    double ratio = -1, My = 0, Mz = 0, x = 0;
    int step = -1;  // train step: wheel 1 at 200 x step
};

// The greatest ratio My/MyRd + |Mz|/MzRd (positive: over My >= 0; else the
// magnitude over My < 0) over every train step and station of span k, the
// first one met in the order of the steps and stations; or the greatest My.
Governing Worst(int n, double L, int k, double spacing, const Wheel& w1, const Wheel& w2, double MyRd,
                double MzRd, bool positive, bool greatestMy = false) {
    Governing g;
    const int steps = static_cast<int>((n * L - spacing) / 200);
    for (int i = 0; i <= steps; ++i) {
        const std::vector<Wheel> wheels = {{200.0 * i, w1.V, w1.H}, {200.0 * i + spacing, w2.V, w2.H}};
        for (int s = 1; s <= 21; ++s) {
            const double x = (s - 1) * L / 20;
            const double My = Moment(n, L, k, x, wheels, true), Mz = Moment(n, L, k, x, wheels, false);
            if ((My >= 0) != positive) continue;
            const double key = greatestMy ? My : std::fabs(My) / MyRd + std::fabs(Mz) / MzRd;
            if (key > (greatestMy ? g.My : g.ratio)) g = {std::fabs(My) / MyRd + std::fabs(Mz) / MzRd, My, Mz, x, i};
        }
    }
    return g;
}

std::string Fmt(double v, const char* pattern) { return FormatNumber(v, pattern); }

// Two spans of 6 m; wheel 1: V = 100 kN without a horizontal load, wheel 2
// 2000 mm behind it: V = 40 kN, H = 20 kN. My,Rd = 200 kNm, Mz,Rd = 20 kNm.
// The greatest My of span 1 (141.3 kNm, wheel 1 at 2400 mm) comes with only
// 8.7 kNm of Mz: 141.3/200 + 8.7/20 = 1.143; with wheel 1 at 1000 mm the
// lateral wheel stands at mid-span and gives 86.6/200 + 24.4/20 = 1.652.
TEST(CombinedChecks, GreatestRatioOfEveryPositionNotThatOfTheGreatestMy) {
    const Wheel w1{0, 100, 0}, w2{0, 40, 20};
    Model m = Girder(2, 6000, 200, 20, Train{{100, 40}, {0, 20}, {2000}, 0});
    AnalyseAndCheck(m, AnalysisPath::Fast);
    const ResultsRec& R = m.Results;

    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE("span " + std::to_string(k));
        const Governing g = Worst(2, 6000, k, 2000, w1, w2, 200, 20, true);
        const Governing atMy = Worst(2, 6000, k, 2000, w1, w2, 200, 20, true, true);
        // The fault the rows no longer have: the position of the greatest My
        // gives a clearly smaller ratio.
        EXPECT_GT(g.ratio, atMy.ratio + 0.3);

        const double wheel1 = 200.0 * g.step;
        const int wheelSpan = wheel1 <= 6000 ? 1 : 2;
        const std::string a1 = Fmt(wheel1 - (wheelSpan - 1) * 6000.0, "0");
        // Section row of the positive moment: the numbers of that position give
        // the ratio.
        EXPECT_EQ(R.Sec2RowsMax(k, 1), "IR = My,Ed/My,Rd + Mz,Ed/Mz,Rd = ");
        EXPECT_EQ(R.Sec2RowsMax(k, 2),
                  Fmt(g.My, "0.0") + "/200.0+" + Fmt(std::fabs(g.Mz), "0.0") + "/20.0 = ");
        EXPECT_EQ(R.Sec2RowsMax(k, 3), Fmt(g.ratio, "0.000"));
        EXPECT_EQ(R.Sec2RowsMax(k, 4),
                  " <  1.00 ( " + std::to_string(k) + "/" + Fmt(g.x, "0") + " mm; Ch 6.2.1)");
        EXPECT_EQ(R.Sec2RowsMax(k, 5), std::to_string(wheelSpan));
        EXPECT_EQ(R.Sec2RowsMax(k, 6), a1);
        // The span-moment buckling row (chi_LT = 1) takes the same position.
        EXPECT_EQ(R.Ltb1Rows(k, 2), Fmt(g.My, "0.0") + "/(1.00*200.0) + " + Fmt(std::fabs(g.Mz), "0.0") + "/20.0 = ");
        EXPECT_EQ(R.Ltb1Rows(k, 3), Fmt(g.ratio, "0.000"));
        for (int c = 5; c <= 8; ++c) EXPECT_EQ(R.Ltb1Rows(k, c), R.Sec2RowsMax(k, c)) << "col " << c;
    }
    // Span 1 by hand: wheel 1 at 1000 mm, station x = 3000 mm.
    EXPECT_EQ(R.Sec2RowsMax(1, 3), "1.652");
    EXPECT_EQ(R.Sec2RowsMax(1, 6), "1000");

    // Over the middle support (negative moment, the support-moment buckling
    // case of span 1 at its right end): wheel 1 at 2000 mm, wheel 2 at 4000 mm,
    //   M_B = -100 x 2000 (6000^2 - 2000^2) / (4 x 6000^2) - 40 x 4000 (...) = -66.7 kNm,
    //   Mz = -20 x 4000 (6000^2 - 4000^2) / (4 x 6000^2) = -11.1 kNm:
    //   66.7/200 + 11.1/20 = 0.889.
    const Governing neg = Worst(2, 6000, 1, 2000, w1, w2, 200, 20, false);
    EXPECT_EQ(neg.step, 10);
    EXPECT_EQ(R.Sec2RowsMin(1, 3), "0.889");
    EXPECT_EQ(R.Sec2RowsMin(1, 6), "2000");
    EXPECT_EQ(R.Ltb2Rows(1, 2), "66.7/(1.00*200.0) + 11.1/20.0 = ");
    EXPECT_EQ(R.Ltb2Rows(1, 3), "0.889");
    EXPECT_EQ(R.Ltb2Rows(1, 6), "2000");
    // The governing rows.
    EXPECT_EQ(R.Sec2Gov[3], Fmt(Worst(2, 6000, 2, 2000, w1, w2, 200, 20, true).ratio, "0.000"));
    EXPECT_EQ(Row(R.LtbGov), Row(R.Ltb1Rows, 2));
}

// One span of 8 m; two wheels of 50 kN 2200 mm apart, the first with a
// lateral 2 kN. The greatest My, 148.5 kNm, occurs twice, in mirror image:
//   wheel 1 at 2200 mm, station 4400: R = 50 x 5800/8000 + 50 x 3600/8000
//   = 58.75 kN, My = 41.25 x 3.6 = 148.5 kNm, Mz = 2 x 2200 x 3600/8000 = 1.98;
//   wheel 1 at 3600 mm, station 3600: R = 41.25 kN, My = 41.25 x 3.6 = 148.5,
//   Mz = 2 x 4400 x 3600/8000 = 3.96.
// Which of them an envelope keeps is decided by the last bit of rounding;
// the check takes the one with the greater ratio (148.5 + 3.96)/200 = 0.762,
// not (148.5 + 1.98)/200 = 0.752.
TEST(CombinedChecks, MirrorPositionsOfEqualMomentTheGreaterRatioCounts) {
    const Wheel w1{0, 50, 2}, w2{0, 50, 0};
    EXPECT_NEAR(Moment(1, 8000, 1, 4400, {{2200, 50, 2}, {4400, 50, 0}}, true), 148.5, 1e-9);
    EXPECT_NEAR(Moment(1, 8000, 1, 3600, {{3600, 50, 2}, {5800, 50, 0}}, true), 148.5, 1e-9);
    const Governing g = Worst(1, 8000, 1, 2200, w1, w2, 200, 200, true);
    ASSERT_EQ(g.step, 18);
    for (AnalysisPath path : {AnalysisPath::Fast, AnalysisPath::Reference}) {
        Model m = Girder(1, 8000, 200, 200, Train{{50, 50}, {2, 0}, {2200}, 0});
        AnalyseAndCheck(m, path);
        const ResultsRec& R = m.Results;
        EXPECT_FLOAT_EQ(R.UlsMyMaxSpan(1, 1), 148.5e6f);
        EXPECT_EQ(Head(Row(R.Sec2Rows, 1), 6),
                  (std::vector<std::string>{"IR = My,Ed/My,Rd + Mz,Ed/Mz,Rd = ", "148.5/200.0+4.0/200.0 = ", "0.762",
                                            " <  1.00 ( 1/3600 mm; Ch 6.2.1)", "1", "3600"}));
        EXPECT_EQ(R.Ltb1Rows(1, 3), "0.762");
        EXPECT_EQ(R.Ltb1Rows(1, 6), "3600");
    }
}

// Both walks give the same check rows, on the section engine's sections:
// three spans, two independent two-wheel cranes, welded and rolled sections.
TEST(CombinedChecks, BothWalksGiveTheSameRows) {
    Model m;
    ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
    SetDefaultProject(m);
    ProjectRecord& p = m.Project;
    p.SpanLength[1] = 5000;
    p.SpanLength[2] = 6000;
    p.SpanLength[3] = 4000;
    p.SpanProfile[2] = p.ProfileLibrary[1];  // Is 700x300x15x25
    p.NumCranes = 2;
    p.CraneOperation = 1;
    p.ConstantCraneDistance = 0;
    p.WheelVk[1] = 60, p.WheelVk[2] = 45, p.WheelVk[5] = 30, p.WheelVk[6] = 50;
    p.WheelHk[1] = 6, p.WheelHk[2] = 0, p.WheelHk[5] = 0, p.WheelHk[6] = 4;
    p.WheelSpacing[1] = 1800, p.WheelSpacing[4] = 1400;
    p.MinCraneDistance = 900;
    Model fast = m, ref = m;
    RunOptions options;
    RegisterDesignChecks(options);
    options.path = AnalysisPath::Fast;
    ASSERT_TRUE(RunCalculation(fast, nullptr, options).ok);
    options.path = AnalysisPath::Reference;
    ASSERT_TRUE(RunCalculation(ref, nullptr, options).ok);
    const ResultsRec& F = fast.Results;
    const ResultsRec& R = ref.Results;
    EXPECT_EQ(F.Sec2RowsMax, R.Sec2RowsMax);
    EXPECT_EQ(F.Sec2RowsMin, R.Sec2RowsMin);
    EXPECT_EQ(F.Sec2Gov, R.Sec2Gov);
    EXPECT_EQ(F.Ltb1Rows, R.Ltb1Rows);
    EXPECT_EQ(F.Ltb2Rows, R.Ltb2Rows);
    EXPECT_EQ(F.LtbGov, R.LtbGov);
    // Some ratio is there to compare.
    EXPECT_GT(ShownRatio(R.Sec2Gov[3]), 0.05);
    EXPECT_GT(ShownRatio(R.LtbGov[3]), 0.05);
}

}  // namespace
