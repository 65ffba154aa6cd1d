// Local effects of the wheels, worked by hand: the web under an overhead
// crane's wheel (EN 1993-6 5.7, EN 1993-1-5 section 6) and the bottom flange
// of a monorail (EN 1993-6 5.8 Table 5.2, 6.7, 7.5).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_error.h"
#include "check_fixtures.h"
#include "checks/design_checks.h"
#include "checks/wheel_load.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

// Rail A 45: A = 2820 mm2, hr = 55, br = 125, kr = 45, e1 = 33.3 (centroid
// 21.7 above the foot), Iy = 900000 mm4, h3 = 20.
RailRec A45() {
    RailRec r;
    r.Id = "A";
    r.Designation = "A 45";
    r.Ax = 2820;
    r.Hr = 55;
    r.Br = 125;
    r.Kr = 45;
    r.E1 = 33.3f;
    r.Iy = 900000;
    r.H3 = 20;
    return r;
}

TEST(WornRail, CraneRailAndFlatBar) {
    // A 45, 25 % of h3 worn: strip 5 x 45, dA = 225; A_w = 2820 - 225 = 2595
    // z_w = (2820 x 21.7 - 225 x (55 - 2.5)) / 2595 = (61194 - 11812.5) / 2595 = 19.02948
    // I_w = 900000 - 45 x 5^3 / 12 - 225 x (52.5 - 19.02948)^2 = 900000 - 468.75 - 252062.0 = 647469.2
    // h_rw = 55 - 5 = 50
    const WornRail a = WearRail(A45(), 0.25);
    EXPECT_NEAR(a.area, 2595.0, 1e-3);
    EXPECT_NEAR(a.z, 19.02948, 1e-4);
    EXPECT_NEAR(a.I, 647469.2, 0.2);
    EXPECT_NEAR(a.height, 50.0, 1e-4);
    // Flat bar 50 x 30 (any kind but "A"): dA = 0.25 x 30 x 50 = 375; A_w = 1485 - 375 = 1110;
    // z_w = 22.5 / 2 = 11.25; I_w = 50 x 22.5^3 / 12 = 47460.94; h_rw = 22.5
    RailRec bar;
    bar.Id = "P";
    bar.Ax = 1485;
    bar.Hr = 30;
    bar.Br = 50;
    bar.Kr = 50;
    bar.E1 = 15;
    bar.Iy = 112500;
    const WornRail b = WearRail(bar, 0.25);
    EXPECT_NEAR(b.area, 1110.0, 1e-4);
    EXPECT_NEAR(b.z, 11.25, 1e-9);
    EXPECT_NEAR(b.I, 47460.9375, 1e-6);
    EXPECT_NEAR(b.height, 22.5, 1e-9);
}

TEST(WornRail, EffectiveLoadedLengthByMounting) {
    const RailRec rail = A45();
    const WornRail w = WearRail(rail, 0.25);
    // Flange 300 x 14, web 8.5: b_eff = 125 + 50 + 14 = 189
    // z_c = (189 x 14^2 / 2 + 2595 (14 + 19.02948)) / (189 x 14 + 2595) = 19.88809
    // I_f,eff = 189 x 14^3 / 12 = 43218
    // I_rf = 647469.2 + 43218 + 2595 (33.02948 - 19.88809)^2 + 2646 (19.88809 - 7)^2 = 1578342
    // 1: 3.25 (1578342 / 8.5)^(1/3) = 185.4147
    // 2: 3.25 ((647469.2 + 43218) / 8.5)^(1/3) = 140.7681
    // 3: 4.25 (690687.2 / 8.5)^(1/3) = 184.0813
    EXPECT_NEAR(EffectiveLoadedLength(w, rail, 1, 300, 14, 8.5), 185.4147, 1e-3);
    EXPECT_NEAR(EffectiveLoadedLength(w, rail, 2, 300, 14, 8.5), 140.7681, 1e-3);
    EXPECT_NEAR(EffectiveLoadedLength(w, rail, 3, 300, 14, 8.5), 184.0813, 1e-3);
    // A flange narrower than b_eff: b_eff = b = 150; I_f,eff = 150 x 14^3 / 12 = 34300
    // 2: 3.25 ((647469.2 + 34300) / 8.5)^(1/3) = 140.1596
    EXPECT_NEAR(EffectiveLoadedLength(w, rail, 2, 150, 14, 8.5), 140.1596, 1e-3);
}

TEST(WebUnderWheel, ResistanceStockyAndSlender) {
    struct Case {
        const char* name;
        double leff, hw, tw, tf, b, a, gammaM1;
        double ss, ly, lambdaF, chiF, FRd;
    };
    const Case cases[] = {
        // Stocky: l_eff = 3.25 ((647469.2 + 43218) / 12)^(1/3) = 125.4826 (A 45, mounting 2)
        // k_F = 6 + 2 (262 / 6000)^2 = 6.003814; s_s = 125.4826 - 28 = 97.4826
        // m1 = 300 / 12 = 25; with m2 = 0.02 (262 / 14)^2 = 7.0045:
        //   l_y = 97.4826 + 28 (1 + sqrt(32.0045)) = 283.8856
        //   F_cr = 0.9 x 6.003814 x 210000 x 12^3 / 262 = 7 483 960 N
        //   lambda_F = sqrt(283.8856 x 12 x 355 / 7483960) = 0.40199 <= 0.5, so m2 = 0:
        //   l_y = 97.4826 + 28 (1 + 5) = 265.4826; lambda_F = 0.38874; chi_F = 1
        //   F_Rd = 355 x 1 x 265.4826 x 12 / 1.0 / 1000 = 1130.956 kN
        {"stocky web", 125.48257, 262, 12, 14, 300, 6000, 1.0, 97.48257, 265.48257, 0.388738, 1.0, 1130.956},
        // gammaM1 = 1.1: 1130.956 / 1.1 = 1028.142
        {"stocky web, gammaM1 1.1", 125.48257, 262, 12, 14, 300, 6000, 1.1, 97.48257, 265.48257, 0.388738, 1.0,
         1028.142},
        // Slender: flange 400 x 20, web 1200 x 8: b_eff = 195, l_eff = 149.4220 (A 45, mounting 2)
        // k_F = 6 + 2 (1200 / 6000)^2 = 6.08; s_s = 149.4220 - 40 = 109.4220
        // m1 = 50, m2 = 0.02 (1200 / 20)^2 = 72; l_y = 109.4220 + 40 (1 + sqrt(122)) = 591.2364
        // F_cr = 0.9 x 6.08 x 210000 x 512 / 1200 = 490 291.2 N
        // lambda_F = sqrt(591.2364 x 8 x 355 / 490291.2) = 1.850601; chi_F = 0.5 / 1.850601 = 0.270183
        // F_Rd = 355 x 0.270183 x 591.2364 x 8 / 1000 = 453.667 kN
        {"slender web", 149.42196, 1200, 8, 20, 400, 6000, 1.0, 109.42196, 591.23640, 1.850601, 0.270183, 453.667},
        // Short l_eff = 30 < 3 tf: s_s = 30 - 28 = 2 (EN 1993-6 5.7.1, no floor at tf);
        // m1 = 300 / 8.5 = 35.2941, m2 = 7.0045: l_y = 2 + 28 (1 + sqrt(42.2986)) = 212.1047;
        // F_cr = 0.9 x 6.003814 x 210000 x 8.5^3 / 262 = 2 659 772 N;
        // lambda_F = sqrt(212.1047 x 8.5 x 355 / 2659772) = 0.490542 <= 0.5, so m2 = 0:
        // l_y = 2 + 28 (1 + 5.940885) = 196.3448; lambda_F = 0.471966; chi_F = 1
        // F_Rd = 355 x 196.3448 x 8.5 / 1000 = 592.470 kN
        {"short stiff bearing", 30, 262, 8.5, 14, 300, 6000, 1.0, 2, 196.34479, 0.471966, 1.0, 592.470},
        // l_eff = 20 < 2 tf: s_s = 0, never negative; l_y = 28 (1 + 5.940885) = 194.3448;
        // lambda_F = sqrt(194.3448 x 8.5 x 355 / 2659772) = 0.469556; F_Rd = 355 x 194.3448 x 8.5 / 1000
        // = 586.435 kN
        {"loaded length shorter than both flanges", 20, 262, 8.5, 14, 300, 6000, 1.0, 0, 194.34479, 0.469556, 1.0,
         586.435},
        // Short span a = 200: l_y = min(265.48, 200) = 200; k_F = 6 + 2 (262/200)^2 = 9.4322
        // F_Rd = 355 x 200 x 12 / 1000 = 852.0
        {"loaded length limited by the span", 125.48257, 262, 12, 14, 300, 200, 1.0, 97.48257, 200, 0.269191, 1.0,
         852.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WebResistance w = WebTransverseResistance(c.leff, c.hw, c.tw, c.tf, c.b, c.a, 355, c.gammaM1);
        EXPECT_NEAR(w.ss, c.ss, 1e-4);
        EXPECT_NEAR(w.ly, c.ly, 1e-4);
        EXPECT_NEAR(w.lambdaF, c.lambdaF, 1e-5);
        EXPECT_NEAR(w.chiF, c.chiF, 1e-5);
        EXPECT_NEAR(w.FRd, c.FRd, 1e-3);
    }
}

// EN 1993-6 5.7.1(1): s_s = l_eff - 2 t_f, also where that is less than t_f.
// HEM 800 (h 814, b 303, t_w 21, t_f 40, h_w = 814 - 80 = 734) under a flat
// rail Pl 60x40 not rigidly fixed, 25 % wear: h_rw = 30, I_w = 60 x 30^3 / 12
// = 135 000; b_eff = 60 + 30 + 40 = 130, I_f,eff = 130 x 40^3 / 12 = 693 333.3;
// l_eff = 3.25 (828 333.3 / 21)^(1/3) = 110.6315; s_s = 30.6315 (not 40).
// S235, gammaM1 1.0, a = 6000: k_F = 6 + 2 (734 / 6000)^2 = 6.029931;
// F_cr = 0.9 x 6.029931 x 210000 x 21^3 / 734 = 14 379 241 N; m1 = 303 / 21 =
// 14.428571, m2 = 0.02 (734 / 40)^2 = 6.73445: l_y = 30.6315 + 80 (1 +
// sqrt(21.16302)) = 478.6583, lambda_F = sqrt(478.6583 x 21 x 235 /
// 14379241) = 0.4053 <= 0.5, so m2 = 0: l_y = 30.6315 + 80 (1 + 3.798496) =
// 414.5111; lambda_F = 0.37718; chi_F = 1; F_Rd = 235 x 414.5111 x 21 / 1000
// = 2045.61 kN (with s_s = t_f it would be 2091.85 kN, 2.3 % more).
TEST(WebUnderWheel, StiffBearingIsTheLoadedLengthLessBothFlanges) {
    RailRec rail;
    rail.Id = "P";
    rail.Hr = 40;
    rail.Br = 60;
    rail.Kr = 60;
    rail.Ax = 2385;
    const WornRail worn = WearRail(rail, 0.25);
    const double leff = EffectiveLoadedLength(worn, rail, 2, 303, 40, 21);
    EXPECT_NEAR(leff, 110.6315, 1e-3);
    const WebResistance w = WebTransverseResistance(leff, 734, 21, 40, 303, 6000, 235, 1.0);
    EXPECT_NEAR(w.ss, 30.6315, 1e-3);
    EXPECT_NEAR(w.ly, 414.5111, 1e-3);
    EXPECT_NEAR(w.lambdaF, 0.37718, 1e-5);
    EXPECT_EQ(w.chiF, 1.0);
    EXPECT_NEAR(w.FRd, 2045.61, 0.01);
}

ProfileRec WebSection(Single hw, Single tw, Single tf, Single b) {
    ProfileRec p;
    p.DisplayName = "Web section";
    p.Hw = hw;
    p.Tw = tw;
    p.Tf1 = tf;
    p.B1 = b;
    return p;
}

TEST(WebUnderWheel, RowsOfEverySpan) {
    Model m = CheckGirder(2);
    ProjectRecord& P = m.Project;
    P.SpanProfile[1] = WebSection(262, 12, 14, 300);   // stocky, F_Rd = 1130.956 (above)
    P.SpanProfile[2] = WebSection(1200, 8, 20, 400);   // slender, F_Rd = 453.667 (above)
    m.Work.CurrentRail = A45();
    P.WheelVk[1] = 80;
    P.WheelVk[2] = 100;
    // F_z,Ed = 1.35 x 1.1 x 100 = 148.5 kN
    CheckWheelLoadOnWeb(m);
    const ResultsRec& R = m.Results;
    EXPECT_EQ(Row(R.WheelRows, 1), (std::vector<std::string>{"IR = Fz,Ed/Fz,Rd = ", "148.5/1131.0 = ", "0.131",
                                                             " <  1.00 (Ch 5.7.1/EN 1993-6)"}));
    // 148.5 / 453.667 = 0.327333
    EXPECT_EQ(Head(Row(R.WheelRows, 2), 3),
              (std::vector<std::string>{"IR = Fz,Ed/Fz,Rd = ", "148.5/453.7 = ", "0.327"}));
    EXPECT_EQ(Row(R.WheelGov), (std::vector<std::string>{"IR = Fz,Ed/Fz,Rd = ", "148.5/453.7 = ", "0.327",
                                                         " <  1.00 (Ch 5.7.1/EN 1993-6)", "", ""}));
    // The worn rail is kept for the report.
    EXPECT_NEAR(m.Work.CurrentRail.AxWorn, 2595.0f, 1e-2);
    EXPECT_NEAR(m.Work.CurrentRail.IyWorn, 647469.2f, 1.0);

    // Two cranes, each heaviest wheel with its own dynamic factor:
    // 1.35 x max(1.1 x 100, 1.3 x 105) = 1.35 x 136.5 = 184.275 kN;
    // span 1: 184.275 / 1130.956 = 0.162937
    P.NumCranes = 2;
    P.WheelVk[5] = 105;
    P.Psi2V = 1.3f;
    CheckWheelLoadOnWeb(m);
    EXPECT_EQ(Head(Row(R.WheelRows, 1), 3),
              (std::vector<std::string>{"IR = Fz,Ed/Fz,Rd = ", "184.3/1131.0 = ", "0.163"}));
    // Crane 2's wheel that is lighter after its factor leaves crane 1's.
    P.Psi2V = 1.0f;
    CheckWheelLoadOnWeb(m);
    EXPECT_EQ(R.WheelRows(1, 2), "148.5/1131.0 = ");

    // No wheel load: every ratio 0.000.
    P.WheelVk.fill(0);
    CheckWheelLoadOnWeb(m);
    EXPECT_EQ(R.WheelRows(1, 2), "0.0/1131.0 = ");
    EXPECT_EQ(R.WheelRows(2, 3), "0.000");
}

TEST(WebUnderWheel, ZeroDivisorsEndTheRun) {
    struct Case {
        const char* name;
        void (*spoil)(Model&);
        const char* message;
    };
    const Case cases[] = {
        {"no web", [](Model& m) { m.Project.SpanProfile[2].Tw = 0; },
         "Wheel load on the web check, span 2: the web thickness tw = 0"},
        {"no web height", [](Model& m) { m.Project.SpanProfile[2].Hw = 0; },
         "Wheel load on the web check, span 2: the web height hw = 0"},
        {"rail worn away", [](Model& m) { m.Work.CurrentRail.Ax = 100; },
         "Wheel load on the web check: the rail \"A 45\" with 25 % head wear has no area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = CheckGirder(2);
        m.Project.SpanProfile[1] = m.Project.SpanProfile[2] = WebSection(262, 12, 14, 300);
        m.Work.CurrentRail = A45();
        m.Project.WheelVk[1] = 100;
        c.spoil(m);
        const std::string e = RunEndMessage(m, CheckWheelLoadOnWeb);
        EXPECT_EQ(e.rfind(c.message, 0), 0u) << e;
    }
}

TEST(MonorailFlange, Table52Coefficients) {
    // EN 1993-6 Table 5.2 at mu = 0.2:
    // c_x0 = 0.05 - 0.116 + 0.148 e^0.603 = 0.204484
    // c_x1 = 2.23 - 0.298 + 1.39 e^-3.666 = 1.967554
    // c_x2 = 0.73 - 0.316 + 2.91 e^-1.2 = 1.290475
    // c_y0 = -2.11 + 0.3954 + 0.0076 e^1.306 = -1.686546
    // c_y1 = 10.108 - 1.4816 - 10.108 e^-0.2728 = 0.931735
    const FlangeCoefficients c = LocalBendingCoefficients(0.2f);
    EXPECT_NEAR(c.cx0, 0.20, 0.005);
    EXPECT_NEAR(c.cx1, 1.97, 0.005);
    EXPECT_NEAR(c.cx2, 1.29, 0.005);
    EXPECT_NEAR(c.cy0, -1.69, 0.005);
    EXPECT_NEAR(c.cy1, 0.93, 0.005);
    EXPECT_NEAR(c.cx0, 0.204484, 1e-5);
    EXPECT_NEAR(c.cx1, 1.967554, 1e-5);
    EXPECT_NEAR(c.cx2, 1.290475, 1e-5);
    EXPECT_NEAR(c.cy0, -1.686546, 1e-5);
    EXPECT_NEAR(c.cy1, 0.931735, 1e-5);
    EXPECT_EQ(c.cy2, 0.0);
    // mu = 0: 0.05 + 0.148, 2.23 + 1.39, 0.73 + 2.91, -2.11 + 0.0076, 0.
    const FlangeCoefficients z = LocalBendingCoefficients(0);
    EXPECT_NEAR(z.cx0, 0.198, 1e-9);
    EXPECT_NEAR(z.cx1, 3.62, 1e-9);
    EXPECT_NEAR(z.cx2, 3.64, 1e-6);
    EXPECT_NEAR(z.cy0, -2.1024, 1e-9);
    EXPECT_NEAR(z.cy1, 0.0, 1e-9);
}

// Bottom flange 300 x 20, web 10, r = 25, Iy = 1.8e8, centroid 150 above
// the underside; hoist wheels 50 and 60 kN, n = 15.
ProfileRec FlangeSection(const char* fab) {
    ProfileRec p;
    p.DisplayName = "Monorail section";
    p.Fab = fab;
    p.B2 = 300;
    p.Tw = 10;
    p.R = 25;
    p.Tf2 = 20;
    p.Iy = 1.8e8f;
    p.EzEl = 150;
    p.IzBottomFlange = 300.0f * 300 * 300 * 20 / 12;
    return p;
}

Model MonorailGirder() {
    Model m = CheckGirder(2);
    ProjectRecord& P = m.Project;
    P.CraneType = 2;
    P.SpanProfile[1] = FlangeSection("R");
    P.SpanProfile[2] = FlangeSection("W");
    P.WheelVk[1] = 50;
    P.WheelVk[2] = 60;
    P.WheelSpacing[1] = 2000;
    for (int i = 1; i <= 2; ++i) {
        SetRow(m.Results.UlsMyMaxSpan, i, {120e6f, 0, 0, 0, 1, 0, 0, 0, 3000});
        SetRow(m.Results.UlsMyMinSpan, i, {-90e6f, 0, 0, 0, 1, 0, 0, 0, 6000});
    }
    return m;
}

TEST(MonorailFlange, ResistanceRowsWorkedByHand) {
    Model m = MonorailGirder();
    CheckBottomFlangeResistance(m);
    const ResultsRec& R = m.Results;
    // F_Ed = 60 x 1.35 x 1.1 = 89.1 kN, F_z,Ed = 44.55 kN.
    // Rolled: m = 0.5 (300 - 10) - 0.8 x 25 - 15 = 110; m + n = 125;
    //   4 sqrt(2) x 125 = 707.107 <= x_w = 2000, l_eff = 707.107
    //   sigma = max(120e6 / 1.8e8 x 150, |-90e6 / 1.8e8 x 150|) = max(100, 75) = 100 MPa
    //   F_f,Rd,0 = 20^2 x 707.107 x 355 / (4 x 110) = 228 203 N
    //   F_f,Rd = 228.203 (1 - (100 / 355)^2) = 210.095 kN; 44.55 / 210.095 = 0.212047
    EXPECT_EQ(Row(R.WheelRows, 1), (std::vector<std::string>{"IR = Fz,Ed/Ff,Rd = ", "44.6/210.1 = ", "0.212",
                                                             " <  1.00 (Ch 6.7/EN 1993-6)"}));
    // Welded: m = 145 - 0.8 sqrt(2) x 25 - 15 = 101.716; l_eff = 4 sqrt(2) x 116.716 = 660.244
    //   F_f,Rd,0 = 400 x 660.244 x 355 / (4 x 101.716) = 230 433 N; F_f,Rd = 212.148 kN
    //   44.55 / 212.148 = 0.209995
    EXPECT_EQ(Head(Row(R.WheelRows, 2), 3),
              (std::vector<std::string>{"IR = Fz,Ed/Ff,Rd = ", "44.6/212.1 = ", "0.210"}));
    EXPECT_EQ(Row(R.WheelGov), (std::vector<std::string>{"IR = Fz,Ed/Ff,Rd = ", "44.6/210.1 = ", "0.212",
                                                         " <  1.00 (Ch 6.7/EN 1993-6)", "", ""}));

    // Wheels 500 apart: l_eff = 2 sqrt(2) x 125 + 0.5 x 500 = 603.553;
    // F_f,Rd,0 = 400 x 603.553 x 355 / 440 = 194 783 N; F_f,Rd = 179.327 kN; 0.248429
    m.Project.WheelSpacing[1] = 500;
    CheckBottomFlangeResistance(m);
    EXPECT_EQ(R.WheelRows(1, 2), "44.6/179.3 = ");
    EXPECT_EQ(R.WheelRows(1, 3), "0.248");
}

TEST(MonorailFlange, NoResistanceLeftIsAFailure) {
    // sigma = 480e6 / 1.8e8 x 150 = 400 > 355: F_f,Rd would be negative.
    // Written as F_z,Ed / F_f,Rd,0 + (sigma / (fy / gM0))^2
    //   = 44.55 / 228.203 + (400 / 355)^2 = 0.195221 + 1.269589 = 1.464810
    Model m = MonorailGirder();
    m.Results.UlsMyMaxSpan(1, 1) = 480e6f;
    CheckBottomFlangeResistance(m);
    EXPECT_EQ(Head(Row(m.Results.WheelRows, 1), 3),
              (std::vector<std::string>{"IR = Fz,Ed/Ff,Rd,0 + (Sigf,Ed/(fy/gM0))^2 = ",
                                        "44.6/228.2 + (400.0/355.0)^2 = ", "1.465"}));
    EXPECT_EQ(m.Results.WheelGov[3], "1.465");
    // sigma exactly fy / gM0 (426e6 / 1.8e8 x 150 = 355): 0.195221 + 1 = 1.195
    m.Results.UlsMyMaxSpan(1, 1) = 426e6f;
    CheckBottomFlangeResistance(m);
    EXPECT_EQ(m.Results.WheelRows(1, 3), "1.195");
    // ... and without any wheel load still a failure, not 1.000.
    m.Project.WheelVk.fill(0);
    CheckBottomFlangeResistance(m);
    EXPECT_EQ(m.Results.WheelRows(1, 3), "1.001");
    EXPECT_EQ(m.Results.WheelRows(2, 3), "0.000");
}

TEST(MonorailFlange, LeverArmNotPositiveIsAnInputError) {
    // n = 130 on a 300 mm flange: m = 145 - 20 - 130 = -5 mm (rolled span 1).
    Model m = MonorailGirder();
    m.Project.MonorailWheelN = 130;
    EXPECT_EQ(RunEndMessage(m, CheckBottomFlangeResistance),
              "Bottom flange resistance check, span 1: the lever arm m = 0.5 (b - tw) - 0.8 r - n = -5.0 mm of the "
              "wheel load on the bottom flange is not positive. The distance n (130.0 mm) does not fit this "
              "flange.");
    // Only span 2 too narrow: the message names span 2 (welded form).
    m = MonorailGirder();
    m.Project.MonorailWheelN = 15;
    m.Project.SpanProfile[2].B2 = 100;  // m = 45 - 28.28 - 15 = 1.7 > 0
    EXPECT_NO_THROW(CheckBottomFlangeResistance(m));
    m.Project.SpanProfile[2].B2 = 90;   // m = 40 - 28.28 - 15 = -3.3
    const std::string e = RunEndMessage(m, CheckBottomFlangeResistance);
    EXPECT_EQ(e.rfind("Bottom flange resistance check, span 2: the lever arm m = 0.5 (b - tw) - 0.8 sqrt(2) r - n = -3.3 mm",
                      0),
              0u)
        << e;
}

// Local stresses at mu = 2 x 30 / (310 - 10) = 0.2 under F = 60 / 2 = 30 kN
// on a 20 mm flange: F / tf^2 = 75 MPa, signed as Table 5.2 (tension at the
// underside positive):
//   point 0: sx = 0.204484 x 75 = 15.3363,  sy = -1.686546 x 75 = -126.4909
//   point 1: sx = 1.967554 x 75 = 147.5666, sy =  0.931735 x 75 =   69.8801
//   point 2: sx = 1.290475 x 75 =  96.7856, sy = 0
// Load and dynamic factors 1.0, so the global moments enter as they stand;
// global stress at the flange's mid-plane: My / 1.8e8 x (160 - 10).
// von Mises: sqrt(sx^2 + sy^2 - sx sy).
ProfileRec MisesSection() {
    ProfileRec p = FlangeSection("R");
    p.B2 = 310;
    p.EzEl = 160;
    p.IzBottomFlange = 310.0f * 310 * 310 * 20 / 12;  // 4.965167e7
    return p;
}

TEST(MonorailFlange, VonMisesWithSignedLocalStresses) {
    struct Case {
        const char* name;
        Single myMax, mzMax, myMin, mzMin;
        Single spacing;
        const char* equation;
        const char* ratio;
    };
    // Mz = 0.5 x Iz,flange gives 0.5 MPa per mm from the web's centre line:
    // 15, 62.5 and 77.5 MPa at points 0 (5 + 25 mm), 1 (155 - 30) and 2 (155).
    const Single mz = 0.5f * 310.0f * 310 * 310 * 20 / 12;
    const Case cases[] = {
        // Local stresses alone; point 0 governs only with its true sign:
        // sqrt(15.3363^2 + 126.4909^2 + 15.3363 x 126.4909) = 134.815
        // (point 1: sqrt(147.5666^2 + 69.8801^2 - 147.5666 x 69.8801) = 127.856)
        // 134.815 / 355 = 0.379760
        {"local stresses alone", 0, 0, 0, 0, 0, "134.8/355.0 = ", "0.380"},
        // Two wheels 400 apart, closer than 1.5 b = 465: all doubled: 269.630
        {"two wheels close together", 0, 0, 0, 0, 400, "269.6/355.0 = ", "0.760"},
        // 500 apart: not doubled
        {"two wheels apart", 0, 0, 0, 0, 500, "134.8/355.0 = ", "0.380"},
        // Hogging: sigma_g = -3.6e8 / 1.8e8 x 150 = -300:
        // point 0: sx = 15.3363 - 300 = -284.6637, sy = -126.4909 -> 247.034; 0.695871
        {"hogging moment", 0, 0, -3.6e8f, 0, 0, "247.0/355.0 = ", "0.696"},
        // Lateral moment with the sagging record (My = 0): the sign adding to sx:
        // point 1: sx = 147.5666 + 62.5 = 210.0666, sy = 69.8801 -> 185.288; 0.521938
        {"lateral moment", 0, mz, 0, 0, 0, "185.3/355.0 = ", "0.522"},
        // Hogging with a lateral moment: the sign adding to the compression:
        // point 2: sx = 96.7856 - 300 - 77.5 = -280.7144 -> 280.714; 0.790745
        {"hogging and lateral moment", 0, 0, -3.6e8f, mz, 0, "280.7/355.0 = ", "0.791"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = CheckGirder(1);
        ProjectRecord& P = m.Project;
        P.CraneType = 2;
        P.SpanProfile[1] = MisesSection();
        P.MonorailWheelN = 30;
        P.WheelVk[1] = 60;
        P.WheelSpacing[1] = c.spacing;
        P.Psi1V = 1.0f;
        P.GammaULS = 1.0f;
        SetRow(m.Results.UlsMyMaxSpan, 1, {c.myMax, 0, c.mzMax, 0, 1, 0, 0, 0, 3000});
        SetRow(m.Results.UlsMyMinSpan, 1, {c.myMin, 0, c.mzMin, 0, 1, 0, 0, 0, 0});
        CheckFlangeLocalStresses(m);
        EXPECT_EQ(Row(m.Results.MisesRows, 1),
                  (std::vector<std::string>{"IR = SigvM/fyk = ", c.equation, c.ratio,
                                            " <  1.00 (Ch 5.8/7.5/EN 1993-6)"}));
        EXPECT_EQ(Row(m.Results.MisesGov), (std::vector<std::string>{"IR = SigvM/fyk = ", c.equation, c.ratio,
                                                                     " <  1.00 (Ch 5.8/7.5/EN 1993-6)", "", ""}));
    }
}

TEST(MonorailFlange, GlobalMomentsDividedBackByTheFactors) {
    // psi1V 1.1 x gammaULS 1.35 = 1.485: a ULS hogging moment of -5.346e8
    // is -3.6e8 at the characteristic level: the hogging case above, 247.034.
    Model m = CheckGirder(1);
    ProjectRecord& P = m.Project;
    P.CraneType = 2;
    P.SpanProfile[1] = MisesSection();
    P.MonorailWheelN = 30;
    P.WheelVk[1] = 60;
    SetRow(m.Results.UlsMyMinSpan, 1, {-5.346e8f, 0, 0, 0, 1, 0, 0, 0, 0});
    CheckFlangeLocalStresses(m);
    EXPECT_EQ(m.Results.MisesRows(1, 2), "247.0/355.0 = ");
}

TEST(MonorailFlange, ZeroDivisorsEndTheRun) {
    struct Case {
        const char* name;
        void (*spoil)(Model&);
        const char* message;
    };
    const Case cases[] = {
        {"no Iy", [](Model& m) { m.Project.SpanProfile[2].Iy = 0; },
         "Bottom flange stress check, span 2: the second moment Iy = 0"},
        {"no flange Iz", [](Model& m) { m.Project.SpanProfile[2].IzBottomFlange = 0; },
         "Bottom flange stress check, span 2: the second moment of the bottom flange Iz = 0"},
        {"flange as narrow as the web", [](Model& m) { m.Project.SpanProfile[2].B2 = 10; },
         "Bottom flange stress check, span 2: b - tw of the bottom flange = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = MonorailGirder();
        c.spoil(m);
        const std::string e = RunEndMessage(m, CheckFlangeLocalStresses);
        EXPECT_EQ(e.rfind(c.message, 0), 0u) << e;
    }
}

}  // namespace

namespace {

// S355 as the grade table gives it: 355 MPa up to 40 mm, 335 over 40 up to 80.
void UseGradeS355(Model& m) {
    m.Tables.SteelGrades.redim(0, 0);
    m.Tables.SteelGrades[0] = SteelGradeRec{"S355", 355, 335};
    m.Project.MaterialName = "S355";
}

}  // namespace

// A plate over 40 mm lowers fy of the whole section to 335 MPa, also in the
// local checks, though the thick plate is not the one the wheel loads. The
// sections are those worked above, one plate made 50 mm thick.
TEST(LocalChecks, ThickPlateYieldStrength) {
    // Web: the stocky web with a 50 mm bottom flange; lambda_F only falls
    // (x sqrt(335 / 355)), so chi_F = 1 and m2 = 0 as before:
    //   F_Rd = 335 x 265.48257 x 12 / 1000 = 1067.240 kN; 148.5 / 1067.240 = 0.139144
    Model web = CheckGirder(1);
    UseGradeS355(web);
    web.Project.SpanProfile[1] = WebSection(262, 12, 14, 300);
    web.Project.SpanProfile[1].Tf2 = 50;
    web.Work.CurrentRail = A45();
    web.Project.WheelVk[1] = 100;
    CheckWheelLoadOnWeb(web);
    EXPECT_EQ(Head(Row(web.Results.WheelRows, 1), 3),
              (std::vector<std::string>{"IR = Fz,Ed/Fz,Rd = ", "148.5/1067.2 = ", "0.139"}));

    // Monorail bottom flange, rolled span 1 with a 50 mm top flange:
    //   F_f,Rd,0 = 20^2 x 707.107 x 335 / (4 x 110) = 215 346 N;
    //   F_f,Rd = 215.346 (1 - (100 / 335)^2) = 196.157 kN; 44.55 / 196.157 = 0.227113
    Model flange = MonorailGirder();
    UseGradeS355(flange);
    flange.Project.SpanProfile[1].Tf1 = 50;
    CheckBottomFlangeResistance(flange);
    EXPECT_EQ(Head(Row(flange.Results.WheelRows, 1), 3),
              (std::vector<std::string>{"IR = Fz,Ed/Ff,Rd = ", "44.6/196.2 = ", "0.227"}));
    // Span 2 keeps its 20 mm plates and fy = 355: 0.209995 as above.
    EXPECT_EQ(flange.Results.WheelRows(2, 3), "0.210");

    // von Mises, local stresses alone with a 50 mm top flange:
    //   134.815 / 335 = 0.402433
    Model mises = CheckGirder(1);
    UseGradeS355(mises);
    mises.Project.CraneType = 2;
    mises.Project.SpanProfile[1] = MisesSection();
    mises.Project.SpanProfile[1].Tf1 = 50;
    mises.Project.MonorailWheelN = 30;
    mises.Project.WheelVk[1] = 60;
    mises.Project.Psi1V = 1.0f;
    mises.Project.GammaULS = 1.0f;
    SetRow(mises.Results.UlsMyMaxSpan, 1, {0, 0, 0, 0, 1, 0, 0, 0, 3000});
    SetRow(mises.Results.UlsMyMinSpan, 1, {0, 0, 0, 0, 1, 0, 0, 0, 0});
    CheckFlangeLocalStresses(mises);
    EXPECT_EQ(Head(Row(mises.Results.MisesRows, 1), 3),
              (std::vector<std::string>{"IR = SigvM/fyk = ", "134.8/335.0 = ", "0.402"}));
}
