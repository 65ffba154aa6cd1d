// Lateral-torsional buckling: critical moment, reduction factors and the
// check rows, worked by hand from EN 1993-1-1 6.3.2 and the classical Mcr
// formula with C1, C2, C3.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_error.h"
#include "check_fixtures.h"
#include "checks/design_checks.h"
#include "checks/ltb_factors.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

// E = 210000, G = E / 2.6 = 80769.23, pi^2 = 9.869604.
TEST(CriticalMoment, WorkedByHand) {
    struct Case {
        const char* name;
        double L, Iz, It, Iw, C1, C2, C3, zg, zj;
        bool endForm;
        double mcr;  // N mm
    };
    const Case cases[] = {
        // C1 pi^2 E Iz / L^2 = 1.12 x 9.869604 x 210000 x 6.31e7 / 8000^2 = 2 288 687 N
        // Iw/Iz = 1.2e12 / 6.31e7 = 19 017.43; L^2 G It / (pi^2 E Iz)
        //   = 6.4e7 x 80769.23 x 8.56e5 / (9.869604 x 210000 x 6.31e7) = 33 833.84
        // C2 zg - C3 zj = 0.45 x 175 = 78.75
        // bracket = sqrt(19017.43 + 33833.84 + 78.75^2) - 78.75 = 243.0079 - 78.75 = 164.2579
        // Mcr = 2 288 687 x 164.2579 = 375.935e6
        {"load above the shear centre", 8000, 6.31e7, 8.56e5, 1.2e12, 1.12, 0.45, 0.525, 175, 0, false,
         375.935e6},
        // Mono-symmetric, support moment (no load term): C1 = 1.77, C3 = 1, zj = 60.
        // C1 pi^2 E Iz / L^2 = 1.77 x 9.869604 x 210000 x 2e7 / 6000^2 = 2 038 073 N
        // Iw/Iz + L^2 G It/(pi^2 E Iz) = 20000 + 35072.72 = 55072.72
        // bracket = sqrt(55072.72 + 60^2) + 60 = 242.2245 + 60 = 302.2245
        // Mcr = 2 038 073 x 302.2245 = 615.956e6
        {"end moment, zj = 60", 6000, 2e7, 5e5, 4e11, 1.77, 0, 1.0, 0, 60, true, 615.956e6},
        // Load below the shear centre, zg = -100, zj = -60:
        // C2 zg - C3 zj = -59 + 24.66 = -34.34
        // bracket = sqrt(55072.72 + 34.34^2) + 34.34 = 237.1749 + 34.34 = 271.5149
        // C1 pi^2 E Iz / L^2 = 1.35 x 1 151 453 = 1 554 463 N; Mcr = 422.060e6
        {"load below the shear centre", 6000, 2e7, 5e5, 4e11, 1.35, 0.59, 0.411, -100, -60, false, 422.060e6},
        // Doubly symmetric, no load height: Mcr = C1 pi^2 E Iz / L^2 x sqrt(Iw/Iz + ...)
        // = 3 632 837 x sqrt(38048.97) = 3 632 837 x 195.0614 = 708.626e6
        {"uniform moment", 6000, 6.31e7, 8.56e5, 1.2e12, 1.0, 0, 1.0, 0, 0, true, 708.626e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CriticalMoment(c.L, c.Iz, c.It, c.Iw, c.C1, c.C2, c.C3, c.zg, c.zj, c.endForm), c.mcr,
                    2e-6 * c.mcr);
    }
}

// Mcr = 375.935e6 N mm, W = 1.26e6 mm3, fy = 355:
// lambda_LT = sqrt(1.26e6 x 355 / 375.935e6) = sqrt(1.189834) = 1.090795.
struct ChiCase {
    const char* name;
    const char* series;
    Single H, B;
    int curveRule;  // 2: 6.3.2.2, 3: 6.3.2.3
    Single mcr, kc;
    Single chi;
};

TEST(ReductionFactor, BothCurveRules) {
    const ChiCase cases[] = {
        // 6.3.2.2, rolled, h/b = 290/300 <= 2, curve a, alpha 0.21:
        // Phi = 0.5 (1 + 0.21 (1.090795 - 0.2) + 1.189834) = 1.188450
        // chi = 1 / (1.188450 + sqrt(1.188450^2 - 1.189834)) = 0.602325
        {"general, rolled, curve a", "HEA", 290, 300, 2, 375.935e6f, 1, 0.602325f},
        // h/b = 620/300 > 2, curve b, alpha 0.34: Phi = 1.246352, chi = 0.540742
        {"general, rolled, curve b", "IPE", 620, 300, 2, 375.935e6f, 1, 0.540742f},
        // welded h/b = 2 exactly: curve c, alpha 0.49: Phi = 1.313162, chi = 0.489166
        {"general, welded, h/b = 2", "Is", 600, 300, 2, 375.935e6f, 1, 0.489166f},
        // welded h/b > 2: curve d, alpha 0.76: Phi = 1.433419, chi = 0.423120
        {"general, welded, curve d", "Iu", 601, 300, 2, 375.935e6f, 1, 0.423120f},
        // lambda = sqrt(1.26e6 x 355 / (1.26e6 x 355 / 0.0225)) = 0.15 < 0.2:
        // Phi = 0.5 (1 + 0.21 x -0.05 + 0.0225) = 0.506, chi = 1.0109 -> 1.0
        {"general, stocky", "HEA", 290, 300, 2, 1.26e6f * 355 / 0.0225f, 1, 1.0f},
        // 6.3.2.3, rolled, h/b <= 2, curve b, alpha 0.34, lambda_LT,0 0.4, beta 0.75:
        // Phi = 0.5 (1 + 0.34 (1.090795 - 0.4) + 0.75 x 1.189834) = 1.063623
        // chi = 1 / (1.063623 + sqrt(1.063623^2 - 0.75 x 1.189834)) = 0.644158
        // kc = 1/sqrt(1.12) = 0.944911; f = 1 - 0.5 (1 - 0.944911)(1 - 2 (0.290795)^2) = 0.977114
        // chi,mod = 0.644158 / 0.977114 = 0.659245 <= 1/lambda^2 = 0.840454
        {"rolled/welded, rolled, curve b", "HEA", 290, 300, 3, 375.935e6f, 0.944911f, 0.659245f},
        // kc = 1: f = 1 and chi,mod = chi = 0.644158
        {"rolled/welded, kc = 1", "HEA", 290, 300, 3, 375.935e6f, 1, 0.644158f},
        // rolled h/b > 2, curve c, alpha 0.49: Phi = 1.115432, chi = 0.585284; /0.977114 = 0.598993
        {"rolled/welded, rolled, curve c", "HEB", 620, 300, 3, 375.935e6f, 0.944911f, 0.598993f},
        // "is" is not "Is": rolled, as above
        {"series compared with its case", "is", 620, 300, 3, 375.935e6f, 0.944911f, 0.598993f},
        // welded h/b <= 2 is curve c as well
        {"rolled/welded, welded, curve c", "Is", 600, 300, 3, 375.935e6f, 0.944911f, 0.598993f},
        // welded h/b > 2, curve d, alpha 0.76: Phi = 1.208690, chi = 0.509498; /0.977114 = 0.521432
        {"rolled/welded, welded, curve d", "Is", 601, 300, 3, 375.935e6f, 0.944911f, 0.521432f},
        // lambda = 2 (Mcr = W fy / 4): Phi = 0.5 (1 + 0.34 x 1.6 + 0.75 x 4) = 2.272,
        // chi = 1 / (2.272 + sqrt(2.272^2 - 3)) = 0.267210; f = 1 - 0.5 (1 - kc)(1 - 2 x 1.44) > 1 -> 1;
        // chi,mod = 0.267210 > 1/lambda^2 = 0.25 -> 0.25
        {"rolled/welded, limited by 1/lambda^2", "HEA", 290, 300, 3, 1.26e6f * 355 / 4, 0.944911f, 0.25f},
    };
    for (const ChiCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = CheckGirder(1);
        m.Project.LambdaLT0Rolled = m.Project.LambdaLT0Welded = 0.4f;
        m.Project.BetaRolled = m.Project.BetaWelded = 0.75f;
        ProfileRec& p = m.Work.CurrentProfile;
        p.Series = c.series;
        p.H = c.H;
        p.B1 = c.B;      // positive moment: top flange
        p.B2 = 1;        // not used for a positive moment
        p.WyPos = 1.26e6f;
        p.WyNeg = 1;
        p.Mcr = c.mcr;
        p.Kc = c.kc;
        if (c.curveRule == 2) CalcChiLTGeneral(m, true);
        else CalcChiLTRolledWelded(m, true);
        EXPECT_NEAR(p.ChiLT, c.chi, 3e-6);
    }
}

TEST(ReductionFactor, NegativeMomentAndOwnParametersOfEachKind) {
    Model m = CheckGirder(1);
    // Rolled parameters lambda_LT,0 = 0.2, beta = 1.0 (welded keep 0.4, 0.75).
    m.Project.LambdaLT0Rolled = 0.2f;
    m.Project.BetaRolled = 1.0f;
    ProfileRec& p = m.Work.CurrentProfile;
    p.Series = "HEA";
    p.H = 290;
    p.B1 = 100;  // h/b > 2 would change the curve: the bottom flange decides
    p.B2 = 300;
    p.WyNeg = 1.0e6f;
    p.WyPos = 5.0e6f;
    p.Mcr = 355e6f;  // lambda = sqrt(1e6 x 355 / 355e6) = 1.0
    p.Kc = static_cast<Single>(1 / std::sqrt(1.12));
    // Phi = 0.5 (1 + 0.34 (1 - 0.2) + 1.0) = 1.136; chi = 1 / (1.136 + sqrt(1.136^2 - 1)) = 0.597023
    // f = 1 - 0.5 (1 - 0.944911)(1 - 2 x 0.04) = 0.974659; chi,mod = 0.612546
    CalcChiLTRolledWelded(m, false);
    EXPECT_NEAR(p.ChiLT, 0.612546f, 3e-6);
    // Welded with its own parameters: Phi = 0.5 (1 + 0.49 x 0.6 + 0.75) = 1.022,
    // chi = 1 / (1.022 + sqrt(1.022^2 - 0.75)) = 0.639115; / 0.974659 = 0.655732
    p.Series = "Iu";
    CalcChiLTRolledWelded(m, false);
    EXPECT_NEAR(p.ChiLT, 0.655732f, 3e-6);
}

// A plate over 40 mm: S355 gives fy = 335 for the whole section (the grade
// table's value for 40 to 80 mm), so with the Mcr above
// lambda_LT = sqrt(1.26e6 x 335 / 375.935e6) = sqrt(1.122800) = 1.059623.
TEST(ReductionFactor, ThickPlateYieldStrength) {
    Model m = CheckGirder(1);
    m.Tables.SteelGrades.redim(0, 0);
    m.Tables.SteelGrades[0] = SteelGradeRec{"S355", 355, 335};
    m.Project.MaterialName = "S355";
    ProfileRec& p = m.Work.CurrentProfile;
    p.Series = "HEA";
    p.H = 290;
    p.B1 = 300;
    p.B2 = 1;
    p.Tf1 = 50;
    p.WyPos = 1.26e6f;
    p.WyNeg = 1;
    p.Mcr = 375.935e6f;
    // 6.3.2.2, curve a: Phi = 0.5 (1 + 0.21 (1.059623 - 0.2) + 1.122800) = 1.151661
    // chi = 1 / (1.151661 + sqrt(1.151661^2 - 1.122800)) = 0.623910
    p.Kc = 1;
    CalcChiLTGeneral(m, true);
    EXPECT_NEAR(p.ChiLT, 0.623910f, 3e-6);
    // 6.3.2.3, curve b: Phi = 0.5 (1 + 0.34 (1.059623 - 0.4) + 0.75 x 1.122800) = 1.033186
    // chi = 1 / (1.033186 + sqrt(1.033186^2 - 0.75 x 1.122800)) = 0.663165
    // f = 1 - 0.5 (1 - 0.944911)(1 - 2 (0.259623)^2) = 0.976169; chi,mod = 0.679355
    p.Kc = static_cast<Single>(1 / std::sqrt(1.12));
    CalcChiLTRolledWelded(m, true);
    EXPECT_NEAR(p.ChiLT, 0.679355f, 3e-6);
    // The same flange 40 mm thick keeps fy = 355: 0.659245 (above).
    p.Tf1 = 40;
    CalcChiLTRolledWelded(m, true);
    EXPECT_NEAR(p.ChiLT, 0.659245f, 3e-6);
}

TEST(DefaultCFactors, ByNumberOfSpansAndCraneType) {
    Model m = CheckGirder(1);
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.C1MidPos = 7;
    p.C1EndNeg = 8;
    SetDefaultCFactors(m);
    EXPECT_EQ(p.C1EndPos, 1.35f);
    EXPECT_EQ(p.C2EndPos, 0.59f);
    EXPECT_EQ(p.C3EndPos, 0.411f);
    EXPECT_EQ(p.C1MidPos, 7.0f);  // one span: nothing else is written
    EXPECT_EQ(p.C1EndNeg, 8.0f);
    p.CraneType = 1;
    SetDefaultCFactors(m);
    EXPECT_EQ(p.C1EndPos, 1.12f);
    EXPECT_EQ(p.C2EndPos, 0.45f);
    EXPECT_EQ(p.C3EndPos, 0.525f);

    p.NumSpans = 3;
    SetDefaultCFactors(m);
    const Single overhead[] = {p.C1EndPos, p.C2EndPos, p.C3EndPos, p.C1MidPos, p.C2MidPos, p.C3MidPos,
                               p.C1EndNeg, p.C3EndNeg, p.C1MidNeg, p.C3MidNeg};
    const Single expected1[] = {1.85f, 1.01f, 0.64f, 1.85f, 1.01f, 0.64f, 1.77f, 1.0f, 1.31f, 1.0f};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(overhead[k], expected1[k]) << k;
    p.CraneType = 2;
    SetDefaultCFactors(m);
    const Single monorail[] = {p.C1EndPos, p.C2EndPos, p.C3EndPos, p.C1MidPos, p.C2MidPos, p.C3MidPos,
                               p.C1EndNeg, p.C3EndNeg, p.C1MidNeg, p.C3MidNeg};
    const Single expected2[] = {1.46f, 0.93f, 1.53f, 1.46f, 0.93f, 1.53f, 1.77f, 1.0f, 1.31f, 1.0f};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(monorail[k], expected2[k]) << k;
}

// The section of the hand calculations: Iz = 6.31e7, It = 8.56e5, Iw = 1.2e12,
// load 175 mm above the shear centre, W = 1.26e6 both ways, fy = 355:
// My,Rd = 447.3 kNm, Mz,Rd = 80 kNm.
ProfileRec BucklingSection() {
    ProfileRec p;
    p.DisplayName = "Buckling section";
    p.Series = "HEA";
    p.H = 290;
    p.B1 = p.B2 = 300;
    p.Iz = 6.31e7f;
    p.It = 8.56e5f;
    p.Iw = 1.2e12f;
    p.Zg = 175;
    p.WyPos = p.WyNeg = 1.26e6f;
    p.MyRdPos = p.MyRdNeg = 447.3f;
    p.MzRd = 80;
    return p;
}

TEST(LateralTorsionalBuckling, OneSpanRowsWorkedByHand) {
    Model m = CheckGirder(1, 8000);
    m.Project.SpanProfile[1] = BucklingSection();
    // Span moment 200 kNm; the single span has no end moment (zeros).
    SetRow(m.Results.UlsMyMaxSpan, 1, {200e6f, 0, 0, 0, 1, 3400, 1, 0, 4000});
    // Defaults for one span, overhead crane: C1 1.12, C2 0.45, C3 0.525 ->
    // Mcr = 375.935e6 (above); 6.3.2.3: chi,mod = 0.659245;
    // IR = 200 / (0.659245 x 447.3) = 0.678241.
    m.Project.C1EndNeg = 0;  // never set: the support case has no moment
    CheckLateralTorsionalBuckling(m);
    const ResultsRec& R = m.Results;
    EXPECT_EQ(Row(R.Ltb1Rows, 1), (std::vector<std::string>{"IR = My,Ed/(xLT*My,Rd) = ", "200.0/(0.66*447.3) = ",
                                                            "0.678", " <  1.00 Beam: 1 (Ch 6.3.2)", "1", "3400",
                                                            "1", "0"}));
    EXPECT_EQ(Row(R.Ltb2Rows, 1), (std::vector<std::string>{"IR = My,Ed/(xLT*My,Rd) = ", "0.0/(1.00*447.3) = ",
                                                            "0.000", " <  1.00 Beam: 1 (Ch 6.3.2)", "0", "0", "0",
                                                            "0"}));
    EXPECT_EQ(Row(R.LtbRows, 1), Row(R.Ltb1Rows, 1));
    EXPECT_EQ(Row(R.LtbGov), Row(R.Ltb1Rows, 1));
    EXPECT_EQ(m.Project.C1EndPos, 1.12f);  // the defaults were applied

    // With a lateral moment of 5 kNm: + 5 / 80 = 0.0625 -> 0.740741.
    m.Results.UlsMyMaxSpan(1, 3) = -5e6f;
    CheckLateralTorsionalBuckling(m);
    EXPECT_EQ(Head(Row(R.Ltb1Rows, 1), 4),
              (std::vector<std::string>{"IR = My,Ed/(xLT*My,Rd) + Mz,Ed/Mz,Rd = ", "200.0/(0.66*447.3) + 5.0/80.0 = ",
                                        "0.741", " <  1.00 Beam: 1 (Ch 6.3.3)"}));

    // gammaM1 = 1.25: My,Rd = 357.84, Mz,Rd = 64; 200 / (0.659245 x 357.84) + 5 / 64 = 0.925931
    m.Project.GammaM1 = 1.25f;
    CheckLateralTorsionalBuckling(m);
    EXPECT_EQ(Head(Row(R.Ltb1Rows, 1), 3),
              (std::vector<std::string>{"IR = My,Ed/(xLT*My,Rd) + Mz,Ed/Mz,Rd = ", "200.0/(0.66*357.8) + 5.0/64.0 = ",
                                        "0.926"}));
}

// Three spans of 6000 mm, typed C factors, general case 6.3.2.2 (curve a).
//   pi^2 E Iz / L^2 = 9.869604 x 210000 x 6.31e7 / 6000^2 = 3 632 837 N
//   Iw/Iz + L^2 G It / (pi^2 E Iz) = 19017.43 + 19031.54 = 38048.97
TEST(LateralTorsionalBuckling, FactorsOfEachCaseWorkedByHand) {
    Model m = CheckGirder(3);
    ProjectRecord& P = m.Project;
    for (int i = 1; i <= 3; ++i) P.SpanProfile[i] = BucklingSection();
    P.LTBCurveCase = 2;
    P.DefaultCFactors = kFalse;
    P.C1EndPos = 1.85f, P.C2EndPos = 1.01f, P.C3EndPos = 0.64f;
    P.C1MidPos = 1.12f, P.C2MidPos = 0.45f, P.C3MidPos = 0.525f;
    P.C1EndNeg = 1.77f, P.C3EndNeg = 1.0f, P.C1MidNeg = 9.0f, P.C3MidNeg = 1.0f;
    ResultsRec& R = m.Results;

    // Span 1, support moment with hogging near mid-span: row 4 (C1EndNeg,
    // no load term): bracket sqrt(38048.97) = 195.0614;
    // Mcr = 1.77 x 3 632 837 x 195.0614 = 1254.27e6; lambda = sqrt(447.3e6 / 1254.27e6) = 0.597178
    // Phi = 0.5 (1 + 0.21 x 0.397178 + 0.356622) = 0.720015; chi = 0.891061
    // IR = 80 / (0.891061 x 447.3) = 0.200717
    SetRow(R.UlsLtbSpan, 1, {-80e6f, -10e6f, 0, 0, 2, 800, 2, 0});
    // Span 2 (inner), span moment: row 2 (C1MidPos 1.12, C2 0.45, C3 0.525, zg 175):
    // bracket = sqrt(38048.97 + 78.75^2) - 78.75 = 210.3581 - 78.75 = 131.6081
    // Mcr = 1.12 x 3 632 837 x 131.6081 = 535.484e6; lambda = 0.913958
    // Phi = 0.5 (1 + 0.21 x 0.713958 + 0.835319) = 0.992625; chi = 0.724688
    // IR = 100 / (0.724688 x 447.3) = 0.308496
    SetRow(R.UlsMyMaxSpan, 2, {100e6f, 0, 0, 0, 2, 3000, 0, 0, 3000});
    // Span 2, support moment with hogging near mid-span: row 6,
    // psi = -75 / -150 = 0.5, C1 = 1.77 - 1.04 x 0.5 + 0.27 x 0.25 = 1.3175
    // Mcr = 1.3175 x 3 632 837 x 195.0614 = 933.615e6; lambda = 0.692174
    // Phi = 0.5 (1 + 0.21 x 0.492174 + 0.479105) = 0.791231; chi = 0.851383
    // IR = 150 / (0.851383 x 447.3) + 4 / 80 = 0.393883 + 0.05 = 0.443883
    SetRow(R.UlsLtbSpan, 2, {-150e6f, -20e6f, -75e6f, 4e6f, 2, 1500, 2, 0});
    // Span 3 (end), support moment reversing within the span (column 2 > 0):
    // row 3, the end span's lateral-load factors with zj of the bottom flange (0):
    // bracket = sqrt(38048.97 + (1.01 x 175)^2) - 176.75 = 263.2290 - 176.75 = 86.4790
    // Mcr = 1.85 x 3 632 837 x 86.4790 = 581.204e6; lambda = 0.877274
    // Phi = 0.5 (1 + 0.21 x 0.677274 + 0.769610) = 0.955918; chi = 0.748718
    // IR = 120 / (0.748718 x 447.3) = 0.358314
    SetRow(R.UlsLtbSpan, 3, {-120e6f, 5e6f, 0, 0, 3, 200, 3, 0});
    CheckLateralTorsionalBuckling(m);

    EXPECT_EQ(Head(Row(R.Ltb2Rows, 1), 4),
              (std::vector<std::string>{"IR = My,Ed/(xLT*My,Rd) = ", "80.0/(0.89*447.3) = ", "0.201",
                                        " <  1.00 Beam: 1 (Ch 6.3.2)"}));
    EXPECT_EQ(Row(R.Ltb1Rows, 1)[2], "0.000");  // no span moment in span 1
    EXPECT_EQ(Head(Row(R.Ltb1Rows, 2), 4),
              (std::vector<std::string>{"IR = My,Ed/(xLT*My,Rd) = ", "100.0/(0.72*447.3) = ", "0.308",
                                        " <  1.00 Beam: 2 (Ch 6.3.2)"}));
    // The support row of an inner span joins the fractions with ") +".
    EXPECT_EQ(Row(R.Ltb2Rows, 2), (std::vector<std::string>{"IR = My,Ed/(xLT*My,Rd) + Mz,Ed/Mz,Rd = ",
                                                            "150.0/(0.85*447.3) +4.0/80.0 = ", "0.444",
                                                            " <  1.00 Beam: 2 (Ch 6.3.3)", "2", "1500", "2", "0"}));
    EXPECT_EQ(Head(Row(R.Ltb2Rows, 3), 3),
              (std::vector<std::string>{"IR = My,Ed/(xLT*My,Rd) = ", "120.0/(0.75*447.3) = ", "0.358"}));
    EXPECT_EQ(Row(R.LtbRows, 1), Row(R.Ltb2Rows, 1));
    EXPECT_EQ(Row(R.LtbRows, 2), Row(R.Ltb2Rows, 2));
    EXPECT_EQ(Row(R.LtbGov), Row(R.Ltb2Rows, 2));
    // The working record holds span 3's support case.
    const ProfileRec& p = m.Work.CurrentProfile;
    EXPECT_EQ(p.LtbLength, 6000.0f);
    EXPECT_EQ(p.C1Used, 1.85f);
    EXPECT_NEAR(p.Mcr, 581.204e6f, 581.204e6f * 2e-6f);
    EXPECT_NEAR(p.Kc, 1 / std::sqrt(1.85f), 1e-6);
    EXPECT_NEAR(p.ChiLT, 0.748718f, 3e-6);
    EXPECT_EQ(p.MyEdLtb, 120.0f);
    EXPECT_EQ(p.MzEdLtb, 0.0f);
    // Typed factors stay: no defaults over them.
    EXPECT_EQ(P.C1MidNeg, 9.0f);
}

TEST(LateralTorsionalBuckling, EndMomentFactorOfAnInnerSpan) {
    // Inner span 2 of three, support moment -100 kNm, hogging near mid-span:
    // C1 = 1.77 - 1.04 psi + 0.27 psi^2, general case, curve a.
    //   psi = 1:  C1 = 1.00, Mcr = 708.626e6 (above), lambda = sqrt(447.3e6 / Mcr) = 0.794494,
    //             Phi = 0.878032, chi = 0.798835, IR = 100 / (0.798835 x 447.3) = 0.279862
    //   psi = 0:  C1 = 1.77, Mcr = 1254.27e6, chi = 0.891061, IR = 0.250896
    //   psi = -1: C1 = 3.08, Mcr = 2182.57e6, lambda = 0.452705, Phi = 0.629005,
    //             chi = 0.938348, IR = 0.238252
    // With no end moment at all (0 / 0) psi is taken as 0 and, as no moment
    // acts, the ratio is 0.
    const struct {
        const char* name;
        Single end, other;
        const char* ratio;
    } cases[] = {{"psi = 1", -100e6f, -100e6f, "0.280"},
                 {"psi = 0", -100e6f, 0, "0.251"},
                 {"psi = -1", -100e6f, 100e6f, "0.238"},
                 {"no end moment", 0, 0, "0.000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = CheckGirder(3);
        for (int i = 1; i <= 3; ++i) m.Project.SpanProfile[i] = BucklingSection();
        m.Project.LTBCurveCase = 2;
        SetRow(m.Results.UlsLtbSpan, 2, {c.end, c.end == 0 ? 0 : -1e6f, c.other, 0, 2, 0, 2, 0});
        ASSERT_NO_THROW(CheckLateralTorsionalBuckling(m));
        EXPECT_EQ(m.Results.Ltb2Rows(2, 3), c.ratio);
    }
}

TEST(LateralTorsionalBuckling, CasesWithoutAnyMomentNeedNoCriticalMoment) {
    // One span, defaults: the support case has no moment and C1EndNeg = 0.
    Model m = CheckGirder(1);
    m.Project.SpanProfile[1] = BucklingSection();
    m.Project.C1EndNeg = 0;
    m.Project.C3EndNeg = 0;
    CheckLateralTorsionalBuckling(m);
    const ProfileRec& p = m.Work.CurrentProfile;
    EXPECT_EQ(p.Mcr, 0.0f);
    EXPECT_EQ(p.C1Used, 0.0f);
    EXPECT_EQ(m.Results.Ltb2Rows(1, 3), "0.000");
    // Both ratios 0: the support row stands for the span and the girder.
    EXPECT_EQ(Row(m.Results.LtbRows, 1), Row(m.Results.Ltb2Rows, 1));
    EXPECT_EQ(Row(m.Results.LtbGov), Row(m.Results.Ltb2Rows, 1));
}

TEST(LateralTorsionalBuckling, ZeroDivisorsEndTheRunNamingTheSpan) {
    struct Case {
        const char* name;
        void (*spoil)(Model&);
        const char* message;
    };
    const Case cases[] = {
        {"C1 of 0 with a moment",
         [](Model& m) {
             m.Project.DefaultCFactors = kFalse;
             m.Project.C1MidPos = 0;
         },
         "Lateral-torsional buckling check, span 2: C1 = 0 is not a positive number"},
        {"no weak-axis stiffness", [](Model& m) { m.Project.SpanProfile[2].Iz = 0; },
         "Lateral-torsional buckling check, span 2: the second moment Iz = 0"},
        {"no bending resistance", [](Model& m) { m.Project.SpanProfile[2].MyRdPos = 0; },
         "Lateral-torsional buckling check, span 2: chi_LT x My,Rd (span moment) = 0"},
        {"no weak-axis resistance with Mz",
         [](Model& m) {
             m.Project.SpanProfile[2].MzRd = 0;
             m.Results.UlsMyMaxSpan(2, 3) = 1e6f;
         },
         "Lateral-torsional buckling check, span 2: the bending resistance Mz,Rd = 0"},
        {"gammaM1 zero", [](Model& m) { m.Project.GammaM1 = 0; },
         "Lateral-torsional buckling check, span 1: gammaM1 = 0"},
        {"no span length", [](Model& m) { m.Project.SpanLength[2] = 0; },
         "Lateral-torsional buckling check, span 2: the span length L = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = CheckGirder(3);
        for (int i = 1; i <= 3; ++i) m.Project.SpanProfile[i] = BucklingSection();
        SetRow(m.Results.UlsMyMaxSpan, 2, {50e6f, 0, 0, 0, 2, 0, 0, 0, 3000});
        c.spoil(m);
        const std::string e = RunEndMessage(m, CheckLateralTorsionalBuckling);
        EXPECT_EQ(e.rfind(c.message, 0), 0u) << e;
    }
}

}  // namespace
