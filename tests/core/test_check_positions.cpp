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

// ---- The girder worked by hand ----

struct Wheel {
    double x;     // from the first support, mm
    double V, H;  // kN
};

// A continuous girder of equal stiffness in every span (kN, mm, kNm). The
// support moments M(1..n-1) solve the three-moment equations
//   L(j) M(j-1) + 2 (L(j) + L(j+1)) M(j) + L(j+1) M(j+1) = -(T(j) + T'(j+1))
// with the end terms of a load P at a from the left support of span j
// (b = L - a): T = P a (L^2 - a^2) / L at its right support and
// T' = P b (L^2 - b^2) / L at its left one, and q L^3 / 4 at both for a
// distributed load q.
struct HandGirder {
    std::vector<double> L;  // span lengths, index 1..n
    double q = 0;           // kN/mm on every span (vertical only)

    int n() const { return static_cast<int>(L.size()) - 1; }

    std::vector<double> SupportMoments(const std::vector<Wheel>& wheels, bool vertical) const {
        const int m = n() - 1;
        std::vector<double> rhs(static_cast<std::size_t>(n() + 1), 0.0);  // at support j = 1..n-1
        auto add = [&](int support, double v) {
            if (support >= 1 && support <= m) rhs[static_cast<std::size_t>(support)] -= v;
        };
        double start = 0;
        for (int j = 1; j <= n(); ++j) {
            const double Lj = L[static_cast<std::size_t>(j)];
            for (const Wheel& w : wheels) {
                const double a = w.x - start;
                // A wheel on an inner support belongs to the span on its left.
                if (a <= 0 && j > 1) continue;
                if (a < 0 || a > Lj) continue;
                const double P = vertical ? w.V : w.H, b = Lj - a;
                add(j, P * a * (Lj * Lj - a * a) / Lj);
                add(j - 1, P * b * (Lj * Lj - b * b) / Lj);
            }
            if (vertical && q != 0) {
                add(j, q * Lj * Lj * Lj / 4);
                add(j - 1, q * Lj * Lj * Lj / 4);
            }
            start += Lj;
        }
        // Thomas algorithm on the tridiagonal system.
        std::vector<double> d(static_cast<std::size_t>(m + 1)), c(static_cast<std::size_t>(m + 1)),
            M(static_cast<std::size_t>(n() + 1), 0.0);
        for (int j = 1; j <= m; ++j) {
            const std::size_t k = static_cast<std::size_t>(j);
            const double diag = 2 * (L[k] + L[k + 1]), lower = L[k];
            const double up = j < m ? L[k + 1] : 0;
            const double den = j == 1 ? diag : diag - lower * c[k - 1];
            c[k] = up / den;
            d[k] = (rhs[k] - (j == 1 ? 0 : lower * d[k - 1])) / den;
        }
        for (int j = m; j >= 1; --j) {
            const std::size_t k = static_cast<std::size_t>(j);
            M[k] = d[k] - (j < m ? c[k] * M[k + 1] : 0);
        }
        return M;
    }

    // My (vertical) or Mz at x in span k.
    double Moment(int k, double x, const std::vector<Wheel>& wheels, bool vertical) const {
        const std::vector<double> M = SupportMoments(wheels, vertical);
        const double Lk = L[static_cast<std::size_t>(k)];
        double start = 0;
        for (int j = 1; j < k; ++j) start += L[static_cast<std::size_t>(j)];
        double simple = vertical ? q * x * (Lk - x) / 2 : 0;
        for (const Wheel& w : wheels) {
            const double a = w.x - start;
            if (a < 0 || a > Lk || (a == 0 && k > 1)) continue;
            const double P = vertical ? w.V : w.H;
            simple += P * (x <= a ? (Lk - a) * x / Lk : a * (Lk - x) / Lk);
        }
        const double left = k > 1 ? M[static_cast<std::size_t>(k - 1)] : 0;
        const double right = k < n() ? M[static_cast<std::size_t>(k)] : 0;
        return (simple + (1 - x / Lk) * left + x / Lk * right) / 1000;
    }
};

struct Governing {
    double ratio = -1, My = 0, Mz = 0, x = 0;
    int step = -1;  // train step: wheel 1 at 200 x step
};

// The greatest ratio My/MyRd + |Mz|/MzRd (positive: over My >= 0; else the
// magnitude over My < 0) over every train step and station of span k, the
// first one met in the order of the steps and stations; or the greatest My.
Governing Worst(const HandGirder& girder, int k, double spacing, const Wheel& w1, const Wheel& w2, double MyRd,
                double MzRd, bool positive, bool greatestMy = false) {
    Governing g;
    double length = 0;
    for (int j = 1; j <= girder.n(); ++j) length += girder.L[static_cast<std::size_t>(j)];
    const int steps = static_cast<int>((length - spacing) / 200);
    const double Lk = girder.L[static_cast<std::size_t>(k)];
    for (int i = 0; i <= steps; ++i) {
        const std::vector<Wheel> wheels = {{200.0 * i, w1.V, w1.H}, {200.0 * i + spacing, w2.V, w2.H}};
        for (int s = 1; s <= 21; ++s) {
            const double x = (s - 1) * Lk / 20;
            const double My = girder.Moment(k, x, wheels, true), Mz = girder.Moment(k, x, wheels, false);
            if ((My >= 0) != positive) continue;
            const double ratio = std::fabs(My) / MyRd + std::fabs(Mz) / MzRd;
            if (greatestMy ? My > g.My : ratio > g.ratio) g = {ratio, My, Mz, x, i};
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
    const HandGirder girder{{0, 6000, 6000}};
    Model m = Girder(2, 6000, 200, 20, Train{{100, 40}, {0, 20}, {2000}, 0});
    AnalyseAndCheck(m, AnalysisPath::Fast);
    const ResultsRec& R = m.Results;

    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE("span " + std::to_string(k));
        const Governing g = Worst(girder, k, 2000, w1, w2, 200, 20, true);
        const Governing atMy = Worst(girder, k, 2000, w1, w2, 200, 20, true, true);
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
        // The ratio fails, so its criterion reads ">".
        EXPECT_GT(g.ratio, 1.0005);
        EXPECT_EQ(R.Sec2RowsMax(k, 4),
                  " >  1.00 ( " + std::to_string(k) + "/" + Fmt(g.x, "0") + " mm; Ch 6.2.1)");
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
    const Governing neg = Worst(girder, 1, 2000, w1, w2, 200, 20, false);
    EXPECT_EQ(neg.step, 10);
    EXPECT_EQ(R.Sec2RowsMin(1, 3), "0.889");
    EXPECT_EQ(R.Sec2RowsMin(1, 6), "2000");
    EXPECT_EQ(R.Ltb2Rows(1, 2), "66.7/(1.00*200.0) + 11.1/20.0 = ");
    EXPECT_EQ(R.Ltb2Rows(1, 3), "0.889");
    EXPECT_EQ(R.Ltb2Rows(1, 6), "2000");
    // The governing rows.
    EXPECT_EQ(R.Sec2Gov[3], Fmt(Worst(girder, 2, 2000, w1, w2, 200, 20, true).ratio, "0.000"));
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
    const HandGirder girder{{0, 8000}};
    EXPECT_NEAR(girder.Moment(1, 4400, {{2200, 50, 2}, {4400, 50, 0}}, true), 148.5, 1e-9);
    EXPECT_NEAR(girder.Moment(1, 3600, {{3600, 50, 2}, {5800, 50, 0}}, true), 148.5, 1e-9);
    const Governing g = Worst(girder, 1, 2200, w1, w2, 200, 200, true);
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

// The default project: HEA 300 over spans of 4, 5 and 6 m, S355, class 3:
//   My,Rd = 355 x 182 600 000 / 145 / 1e6 = 447.055 kNm,
//   Mz,Rd = 355 x 300^2 x 14 / 4 / 1.5 / 1e6 = 74.55 kNm;
// wheels of 30 and 40 kN 1900 mm apart, the first with 3 kN sideways, times
// psi = 1.1 and gamma = 1.35: 44.55, 59.4 and 4.455 kN; self-weight
// 1.35 x 88.3 kg/m x 9.81 = 1.169 kN/m. In span 1 the greatest My gives
// 0.121; the greatest ratio is 0.153.
TEST(CombinedChecks, DefaultProjectSpanOne) {
    Model m;
    ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
    SetDefaultProject(m);
    RunOptions options;
    RegisterDesignChecks(options);
    ASSERT_TRUE(RunCalculation(m, nullptr, options).ok);

    const HandGirder girder{{0, 4000, 5000, 6000}, 1.35 * 88.3 * 9.81 / 1e6};
    const Wheel w1{0, 44.55, 4.455}, w2{0, 59.4, 0};
    const Governing g = Worst(girder, 1, 1900, w1, w2, 447.055, 74.55, true);
    const Governing atMy = Worst(girder, 1, 1900, w1, w2, 447.055, 74.55, true, true);
    EXPECT_EQ(Fmt(atMy.ratio, "0.000"), "0.121");
    EXPECT_EQ(Fmt(g.ratio, "0.000"), "0.153");
    const ResultsRec& R = m.Results;
    EXPECT_EQ(R.Sec2RowsMax(1, 2), Fmt(g.My, "0.0") + "/447.1+" + Fmt(std::fabs(g.Mz), "0.0") + "/74.6 = ");
    EXPECT_EQ(R.Sec2RowsMax(1, 3), "0.153");
    EXPECT_EQ(R.Sec2RowsMax(1, 4), " <  1.00 ( 1/" + Fmt(g.x, "0") + " mm; Ch 6.2.1)");
    EXPECT_EQ(R.Sec2RowsMax(1, 6), Fmt(200.0 * g.step, "0"));
}

// ---- A wheel standing exactly on a station ----

// Both spans of `m` as the welded section of the tests below: flanges
// 200 x 12, web hw x tw, class 1, shear resistance VplRd (kN).
void WeldedWeb(Model& m, double hw, double tw, double VplRd) {
    for (int i = 1; i <= 2; ++i) {
        ProfileRec& s = m.Project.SpanProfile[i];
        s.H = 324;
        s.B1 = s.B2 = 200;
        s.Hw = static_cast<Single>(hw);
        s.Tw = static_cast<Single>(tw);
        s.VzRd = static_cast<Single>(VplRd);
        s.ClassPos = s.ClassNeg = 1;
    }
}

// Two spans of 6 m; one wheel of V = 300 kN standing exactly on station 16
// of span 1, x = 4500 mm (a fixed load position), no distributed load.
// Three-moment equation, two equal spans, load P at a in span 1 (b = L - a):
//   M_B = -P a (L^2 - a^2) / (4 L^2)
//       = -300 x 4500 x (36e6 - 20.25e6) / (4 x 36e6) = -147.656 kNm.
// Statics of span 1: R_A = P b / L + M_B / L = 75 - 24.609 = 50.391 kN, so
//   just left of the wheel  V = +50.391 kN,
//   just right of the wheel V = 50.391 - 300 = -249.609 kN,
//   under the wheel        My = 50.391 x 4.5 = 226.758 kNm, the largest My.
// Welded section: flanges 200 x 12, web hw x tw = 300 x 5, h = 324, S355,
// gamma_M0 = 1, class 1:
//   Vpl,Rd = Av fy / (sqrt 3 gamma_M0) = 300 x 5 x 355 / 1.73205 = 307.439 kN,
//   half of it 153.720 kN: the shear left of the wheel lies below, the shear
//   right of it above.
//   Wpl = 2 x 200 x 12 x 156 + 5 x 300^2 / 4 = 861 300 mm3,
//   My,Rd = 861 300 x 355 = 305.762 kNm.
// Right of the wheel: rho = (2 x 249.609 / 307.439 - 1)^2 = 0.62380^2 = 0.38912;
//   the web's plastic moment hw^2 tw / 4 fy = 300^2 x 5 / 4 x 355 = 39.938 kNm,
//   MV,y,Rd = 305.762 - 0.38912 x 39.938 = 290.221 kNm,
//   226.758 / 290.221 = 0.781 (6.2.8), against 226.758 / 305.762 = 0.742
//   with the shear left of the wheel. The row takes 0.781. The same wheel as
// crane 2's first wheel (crane 1 unloaded, 1000 mm before it) gives the
// same row.
TEST(CombinedChecks, WheelOnAStationTheWorseSideOfTheShearReducesTheMoment) {
    const double hw = 300, tw = 5, fy = 355;
    const double VplRd = hw * tw * fy / std::sqrt(3.0) / 1000;  // kN
    const double Wpl = 2 * 200 * 12 * 156 + tw * hw * hw / 4;  // mm3
    const double MyRd = Wpl * fy / 1e6;                         // kNm, Wpl fy
    const double P = 300, L = 6000, a = 4500;
    const double MB = -P * a * (L * L - a * a) / (4 * L * L) / 1000;  // kNm
    const double RA = P * (L - a) / L + MB / (L / 1000);              // kN
    const double My = RA * a / 1000, right = RA - P;
    const double rho = std::pow(2 * std::fabs(right) / VplRd - 1, 2);
    const double MV = MyRd - rho * hw * hw * tw / 4 * fy / 1e6;
    ASSERT_LT(RA, 0.5 * VplRd);
    ASSERT_GT(std::fabs(right), 0.5 * VplRd);
    EXPECT_EQ(Fmt(My / MV, "0.000"), "0.781");
    EXPECT_EQ(Fmt(My / MyRd, "0.000"), "0.742");

    struct Case {
        const char* name;
        bool crane2;  // the wheel is crane 2's first; crane 1 carries nothing
    };
    for (const Case& c : {Case{"crane 1's wheel", false}, Case{"crane 2's wheel", true}})
        for (AnalysisPath path : {AnalysisPath::Fast, AnalysisPath::Reference}) {
            SCOPED_TRACE(std::string(c.name) + (path == AnalysisPath::Fast ? ", fast walk" : ", reference walk"));
            const auto myRd = static_cast<Single>(MyRd);
            Model m = c.crane2 ? Girder(2, 6000, myRd, 100, Train{{0, 0, 0, 0, 300}, {}, {}, 1000})
                               : Girder(2, 6000, myRd, 100, Train{{300}, {}, {}, 0});
            WeldedWeb(m, hw, tw, VplRd);
            m.Project.LoadFixed = kTrue;
            m.Project.LoadPosition = c.crane2 ? 3500 : 4500;
            if (c.crane2) {
                m.Project.NumCranes = 2;
                m.Analysis.RunNumCranes = 2;
            }
            AnalyseAndCheck(m, path);
            const ResultsRec& R = m.Results;
            // Moments as before.
            EXPECT_FLOAT_EQ(R.UlsMyMaxSpan(1, 1), static_cast<float>(My * 1e6));
            EXPECT_FLOAT_EQ(R.UlsMyMaxSpan(1, 9), 4500.0f);
            std::vector<std::string> row{"IR = My,Ed/MV,y,Rd = ", Fmt(My, "0.0") + "/" + Fmt(MV, "0.0"), "0.781",
                                         " <  1.00 ( 1/4500 mm; Ch 6.2.8)", "1", c.crane2 ? "3500" : "4500"};
            if (c.crane2) row.insert(row.end(), {"1", "4500"});
            EXPECT_EQ(row[1], "226.8/290.2");
            EXPECT_EQ(Head(Row(R.Sec2RowsMax, 1), row.size()), row);
            EXPECT_EQ(Head(Row(R.Sec2Rows, 1), row.size()), row);
            // The record keeps the shear of the side it was judged with.
            EXPECT_FLOAT_EQ(R.UlsSecPosSpan(1, 2), static_cast<float>(right * 1000));
            EXPECT_FLOAT_EQ(R.UlsSecPosSpan(1, 1), static_cast<float>(My * 1e6));
            // The shear row takes the same side: 249.6 / 307.4.
            EXPECT_EQ(R.Sec1Rows(1, 2), Fmt(std::fabs(right), "0.0") + "/" + Fmt(VplRd, "0.0"));
            EXPECT_EQ(R.Sec1Rows(1, 3), Fmt(std::fabs(right) / VplRd, "0.000"));
        }
}

// The same wheel as the fourth of crane 1 (wheels 1 to 3 unloaded), placed
// by load position 1398.3 and spacings 1100.9, 1000.1 and 1000.7 mm: at
// 4500 mm in decimal, at 4500.0005 mm after the 32-bit sums, just right of
// station 16. The section check still judges the shear on both sides of it
// and takes 0.781.
TEST(CombinedChecks, WheelOnAStationInDecimalValuesTheWorseSideOfTheShearCounts) {
    const double hw = 300, tw = 5, fy = 355;
    const double VplRd = hw * tw * fy / std::sqrt(3.0) / 1000;
    const double MyRd = (2 * 200 * 12 * 156 + tw * hw * hw / 4) * fy / 1e6;
    const double P = 300, L = 6000, a = 4500;
    const double MB = -P * a * (L * L - a * a) / (4 * L * L) / 1000;
    const double right = P * (L - a) / L + MB / (L / 1000) - P;  // kN, just right of the wheel
    for (AnalysisPath path : {AnalysisPath::Fast, AnalysisPath::Reference}) {
        SCOPED_TRACE(path == AnalysisPath::Fast ? "fast walk" : "reference walk");
        Model m = Girder(2, 6000, static_cast<Single>(MyRd), 100, Train{{0, 0, 0, 300}, {}, {1100.9f, 1000.1f, 1000.7f}, 0});
        WeldedWeb(m, hw, tw, VplRd);
        m.Project.LoadFixed = kTrue;
        m.Project.LoadPosition = 1398.3f;
        AnalyseAndCheck(m, path);
        const ResultsRec& R = m.Results;
        ASSERT_NE(m.Analysis.Crane1Wheels.A[4], 4500.0f);  // beside the station in 32-bit values
        EXPECT_NEAR(m.Analysis.Crane1Wheels.A[4], 4500.0f, 0.001);
        EXPECT_EQ(R.Sec2RowsMax(1, 3), "0.781");
        EXPECT_EQ(R.Sec2RowsMax(1, 4), " <  1.00 ( 1/4500 mm; Ch 6.2.8)");
        EXPECT_NEAR(R.UlsSecPosSpan(1, 2), right * 1000, 1.0);
        EXPECT_NEAR(R.UlsVzMinEnv(1, 16, 2), right * 1000, 1.0);
    }
}

// ---- The von Mises stress of a monorail's bottom flange ----

// The default project as a monorail hoist: HEA 300 (b = 300, tw = 8.5,
// tf = 14, r = 27, Iy = 1.826e8 mm4, centroid 145 mm above the underside),
// S355; two wheels of 30 kN 1400 mm apart, the first with 3 kN sideways,
// psi = 1.1 and gamma = 1.35 on both.
Model MonorailProject(AnalysisPath path, const std::vector<Long>& spans, bool deadLoad) {
    Model m;
    EXPECT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
    SetDefaultProject(m);
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.LoadLevel = 4;
    for (int i = 1; i <= 3; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        p.SpanLength[i] = k < spans.size() ? spans[k] : 0;
        if (k >= spans.size()) p.SpanProfile[i] = ProfileRec{};
    }
    p.IncludeBeamDeadLoad = ToBoolean(deadLoad);
    p.WheelVk[1] = p.WheelVk[2] = 30;
    p.WheelHk[1] = 3;
    p.WheelSpacing[1] = 1400;
    RunOptions options;
    RegisterDesignChecks(options);
    options.path = path;
    const RunOutcome out = RunCalculation(m, nullptr, options);
    EXPECT_TRUE(out.ok) << out.message;
    return m;
}

// sigma_vM (MPa) at the worst of the three points of the flange (EN 1993-6
// 5.8 and Table 5.2 with n = 15 mm; 7.5: EN 1993-1-1 6.2.1(5) with
// tau = 0) under the characteristic moments My, Mz (kNm) at a station.
double FlangeVonMisesByHand(double My, double Mz) {
    const double b = 300, tw = 8.5, tf = 14, r = 27, n = 15, Iy = 1.826e8, lever = 145 - tf / 2;
    const double Iz = b * b * b * tf / 12;
    const double mu = 2 * n / (b - tw);
    const double cx[3] = {0.05 - 0.58 * mu + 0.148 * std::exp(3.015 * mu), 2.23 - 1.49 * mu + 1.39 * std::exp(-18.33 * mu),
                          0.73 - 1.58 * mu + 2.91 * std::exp(-6 * mu)};
    const double cy[3] = {-2.11 + 1.977 * mu + 0.0076 * std::exp(6.53 * mu),
                          10.108 - 7.408 * mu - 10.108 * std::exp(-1.364 * mu), 0};
    const double unit = 30000.0 / 2 / (tf * tf);  // half the wheel load over tf^2
    const double arm[3] = {tw / 2 + r, b / 2 - n, b / 2};
    double worst = 0;
    for (int k = 0; k < 3; ++k)
        for (double side : {1.0, -1.0}) {
            const double sx = cx[k] * unit + My * 1e6 / Iy * lever + side * std::fabs(Mz) * 1e6 / Iz * arm[k];
            const double sy = cy[k] * unit;
            worst = std::max(worst, std::sqrt(sx * sx + sy * sy - sx * sy));
        }
    return worst;
}

// One span of 6 m without dead load: the ULS moments divided back by
// psi x gamma = 1.485 are those of the characteristic loads, from statics.
// At the flange tip (point 2): mu = 30 / 291.5 = 0.10292,
// c_x = 0.73 - 1.58 mu + 2.91 e^(-6 mu) = 2.13674, sigma_x,loc =
// 2.13674 x 15000 / 14^2 = 163.53 MPa, sigma_y = 0, so sigma_vM = sigma_x;
// the global stresses there are My x 138 / 1.826e8 and
// Mz x 150 / (300^3 x 14 / 12) = Mz x 150 / 3.15e7.
//   The greatest My, 69.9 kNm, occurs twice: wheel 1 at 2000 mm, station
//   3300 mm (R_A = 30 x 4000 / 6000 + 30 x 2600 / 6000 = 33 kN,
//   My = 33 x 3.3 - 30 x 1.3 = 69.9, Mz = 3 x 2000 x 2700 / 6000 = 2.70):
//   163.53 + 52.83 + 12.86 = 229.2 MPa; and its mirror, wheel 1 at 2600 mm,
//   station 2700 mm, Mz = 3 x 2600 x 3300 / 6000 = 4.29:
//   163.53 + 52.83 + 20.43 = 236.8 MPa.
//   Wheel 1 at mid-span, wheel 2 at 4400 mm, station 3000 mm: R_A = 15 + 8
//   = 23 kN, My = 69.0 kNm, Mz = 3 x 3000 x 3000 / 6000 = 4.5 kNm:
//   163.53 + 69.0e6 x 138 / 1.826e8 + 4.5e6 x 150 / 3.15e7
//   = 163.53 + 52.15 + 21.43 = 237.10 MPa, the worst of every position;
//   237.10 / 355 = 0.668.
// (Points 0 and 1 there: 190.7 and 228.1 MPa.)
TEST(CombinedChecks, MonorailVonMisesAtTheWorstPosition) {
    EXPECT_NEAR(FlangeVonMisesByHand(69.0, 4.5), 237.10, 0.01);
    EXPECT_NEAR(FlangeVonMisesByHand(69.9, 2.7), 229.21, 0.01);
    for (AnalysisPath path : {AnalysisPath::Fast, AnalysisPath::Reference}) {
        SCOPED_TRACE(path == AnalysisPath::Fast ? "fast walk" : "reference walk");
        const Model m = MonorailProject(path, {6000}, false);
        const ResultsRec& R = m.Results;
        const std::vector<std::string> row{"IR = SigvM/fyk = ", "237.1/355.0 = ", "0.668",
                                           " <  1.00 (Ch 5.8/7.5/EN 1993-6)"};
        EXPECT_EQ(Row(R.MisesRows, 1), row);
        EXPECT_EQ(Head(Row(R.MisesGov), 4), row);
        // The position and station the row's numbers come from.
        EXPECT_NEAR(R.UlsMisesSpan(1, 1), 69.0e6 * 1.485, 1e2);
        EXPECT_NEAR(R.UlsMisesSpan(1, 3), 4.5e6 * 1.485, 1e1);
        EXPECT_EQ(R.UlsMisesSpan(1, 6), 3000.0f);
        EXPECT_EQ(R.UlsMisesSpan(1, 9), 3000.0f);
    }
}

// The default project's spans of 4, 5 and 6 m with their dead load, worked
// with the three-moment equations at every position and station: in every
// span the greatest sigma_vM lies at another position than the greatest or
// the smallest My (span 3: 221.7 MPa with wheel 1 at 12 000 mm, station
// 3000 mm, against 215.3 MPa from those two).
TEST(CombinedChecks, MonorailVonMisesDefaultProject) {
    const double q = 1.35 * 88.3 * 9.81 / 1e6;  // kN/mm
    const HandGirder girder{{0, 4000, 5000, 6000}, q};
    const double f = 1.1 * 1.35;
    for (AnalysisPath path : {AnalysisPath::Fast, AnalysisPath::Reference}) {
        SCOPED_TRACE(path == AnalysisPath::Fast ? "fast walk" : "reference walk");
        const Model m = MonorailProject(path, {4000, 5000, 6000}, true);
        const ResultsRec& R = m.Results;
        double governing = 0;
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE("span " + std::to_string(k));
            const double L = girder.L[static_cast<std::size_t>(k)];
            double worst = 0, atExtremes = 0, myMax = -1e9, myMin = 1e9, mzAtMax = 0, mzAtMin = 0;
            for (int i = 0; i <= (15000 - 1400) / 200; ++i) {
                const std::vector<Wheel> wheels = {{200.0 * i, 30 * f, 3 * f}, {200.0 * i + 1400, 30 * f, 0}};
                for (int s = 1; s <= 21; ++s) {
                    const double x = (s - 1) * L / 20;
                    const double My = girder.Moment(k, x, wheels, true), Mz = girder.Moment(k, x, wheels, false);
                    worst = std::max(worst, FlangeVonMisesByHand(My / f, Mz / f));
                    if (My > myMax) myMax = My, mzAtMax = Mz;
                    if (My < myMin) myMin = My, mzAtMin = Mz;
                }
            }
            atExtremes = std::max(FlangeVonMisesByHand(myMax / f, mzAtMax / f),
                                  FlangeVonMisesByHand(std::min(myMin, 0.0) / f, mzAtMin / f));
            EXPECT_GT(worst, atExtremes + 0.2);
            EXPECT_EQ(R.MisesRows(k, 2), Fmt(worst, "0.0") + "/355.0 = ");
            EXPECT_EQ(R.MisesRows(k, 3), Fmt(worst / 355, "0.000"));
            governing = std::max(governing, worst);
        }
        EXPECT_EQ(R.MisesGov[2], "221.7/355.0 = ");
        EXPECT_EQ(R.MisesGov[3], "0.625");
        EXPECT_NEAR(governing, 221.73, 0.01);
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
