// The fatigue detail checks on stress-range sets set by hand: every ratio,
// equation and place below is worked from the detail's EN 1993-1-9 rule
// D = gammaFf x range / (category / gammaMf) with the arithmetic written out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_error.h"
#include "case_names.h"
#include "fatigue/fatigue_checks.h"
#include "fatigue_fixtures.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

using Cells = std::vector<std::string>;

Cells Gov(const ResultsRec& r, int detail) { return Head(Row(r.FatGov(detail)), 4); }

// A flat bar 50 x 30 as the crane rail.
void FlatBarRail(Model& m) {
    RailRec& rail = m.Work.CurrentRail;
    rail.Id = "P";
    rail.Ax = 1500;
    rail.Hr = 30;
    rail.Br = rail.Kr = 50;
}

// ---- Overhead crane, one crane ----

TEST(FatigueRailToTopFlange, OneCraneRowAtTheGoverningStation) {
    Model m = FatigueGirder(2, 3600);
    m.Project.FatigueBlockOverhead.Detail1.Cat1 = 71;
    FatigueStressSet& s = m.Results.Fls1;
    s.FlsSigTopRangeEnv(2, 2, 1) = 45.3f;
    s.FlsSigTopRangeEnv(2, 9, 1) = 12.0f;
    s.FlsSigTopRangeEnv(1, 11, 1) = 20.0f;
    CheckFatigueRailToTopFlange(m, FatigueConfig::OneCrane);
    const ResultsRec& r = m.Results;
    ASSERT_EQ(r.Fat1Rows.ubound(1), 2);
    // D = 1.00 x 45.3 / (71 / 1.15) = 0.733732, D^3 = 0.395015; x = (2 - 1) x 3600 / 20 = 180.
    EXPECT_EQ(Row(r.Fat1Rows, 2), (Cells{"1: IR =[dSigE2/dSigc]^3 = ", "[1.00*45.3/(71/1.15)]^3 = ", "0.395",
                                         " <  1.00 ( 2/180 mm)"}));
    // Span 1: D = 20 x 1.15 / 71 = 0.323944, D^3 = 0.033995 at x = 1800.
    EXPECT_EQ(r.Fat1Rows(1, 3), "0.034");
    EXPECT_EQ(r.Fat1Rows(1, 4), " <  1.00 ( 1/1800 mm)");
    EXPECT_EQ(Gov(r, 1), Row(r.Fat1Rows, 2));
}

TEST(FatigueRailToTopFlange, EqualThreeDecimalRatiosKeepTheFirstStation) {
    Model m = FatigueGirder(1, 6000);
    m.Project.FatigueBlockOverhead.Detail1.Cat1 = 80;
    m.Project.GammaMf = 1.0f;
    // 40 MPa: D = 0.5, D^3 = 0.125; 40.01 MPa: D^3 = 0.1250938, both "0.125".
    m.Results.Fls1.FlsSigTopRangeEnv(1, 5, 1) = 40.0f;
    m.Results.Fls1.FlsSigTopRangeEnv(1, 17, 1) = 40.01f;
    CheckFatigueRailToTopFlange(m, FatigueConfig::OneCrane);
    EXPECT_EQ(m.Results.Fat1Rows(1, 3), "0.125");
    EXPECT_EQ(m.Results.Fat1Rows(1, 4), " <  1.00 ( 1/1200 mm)");  // 4 x 6000 / 20
}

TEST(FatigueRailToTopFlange, PartialFactorsOnLoadAndStrength) {
    Model m = FatigueGirder(1, 6000);
    m.Project.GammaFf = 1.1f;
    m.Project.GammaMf = 1.35f;
    m.Project.FatigueBlockOverhead.Detail1.Cat1 = 90;
    m.Results.Fls1.FlsSigTopRangeEnv(1, 11, 1) = 50.0f;
    CheckFatigueRailToTopFlange(m, FatigueConfig::OneCrane);
    // D = 1.1 x 50 / (90 / 1.35) = 55 / 66.667 = 0.825, D^3 = 0.561516.
    EXPECT_EQ(Row(m.Results.Fat1Rows, 1), (Cells{"1: IR =[dSigE2/dSigc]^3 = ", "[1.10*50.0/(90/1.35)]^3 = ",
                                                  "0.562", " <  1.00 ( 1/3000 mm)"}));
}

TEST(FatigueStiffenerToBottomFlange, EachInnerSupportReadsTheWorseSpanEnd) {
    Model m = FatigueGirder(3, 6000);
    ProjectRecord& p = m.Project;
    p.FatigueBlockOverhead.Detail2.Cat1 = 80;
    FatigueStressSet& s = m.Results.Fls1;
    s.FlsSigBotRangeEnv(1, 1, 1) = 5;
    s.FlsSigBotRangeEnv(1, 21, 1) = 10;
    s.FlsSigBotRangeEnv(2, 1, 1) = 20;
    s.FlsSigBotRangeEnv(2, 21, 1) = 30;
    s.FlsSigBotRangeEnv(3, 1, 1) = 40;
    s.FlsSigBotRangeEnv(3, 21, 1) = 7;
    // Support 1: station 1 of span 1; 2: the worse of 10 (end of span 1) and
    // 20 (start of span 2); 3: the worse of 30 and 40; 4: end of span 3. The
    // spans' Iy do not choose the end: a stiffer span 2 gives the same rows.
    const char* shown[] = {"[1.00*5.0/(80/1.15)]^3 = ", "[1.00*20.0/(80/1.15)]^3 = ",
                           "[1.00*40.0/(80/1.15)]^3 = ", "[1.00*7.0/(80/1.15)]^3 = "};
    for (Single iy : {1.0e9f, 2.0e9f}) {
        SCOPED_TRACE(iy);
        p.SpanProfile[2].Iy = iy;
        CheckFatigueStiffenerToBottomFlange(m, FatigueConfig::OneCrane);
        const ResultsRec& r = m.Results;
        ASSERT_EQ(r.Fat2Rows.ubound(1), 4);
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(r.Fat2Rows(j, 1), "2: IR =[dSigE2/dSigc]^3 = ");
            EXPECT_EQ(r.Fat2Rows(j, 2), shown[j - 1]);
            EXPECT_EQ(r.Fat2Rows(j, 4), " <  1.00 ( Support: " + std::to_string(j) + ")");
        }
        // D = 40 x 1.15 / 80 = 0.575, D^3 = 0.1901; 20: D^3 = 0.0238.
        EXPECT_EQ(r.Fat2Rows(3, 3), "0.190");
        EXPECT_EQ(r.Fat2Rows(2, 3), "0.024");
        EXPECT_EQ(Gov(r, 2), Row(r.Fat2Rows, 3));
    }
}

// Two cranes: one end of the inner support serves every set, the end whose
// whole ratio is the greater (gammaMf 1.0, category 80). Of equal ratios
// detail 2 keeps the left end, a splice the end of the span it was entered
// in.
struct SupportEndCase {
    const char* name;
    FatigueConfig config;
    Single left[3], right[3];  // sets 1, 2, 12 at the end of span 1 and the start of span 2
    const char* leftOfEquals;   // column 2 of detail 2 and of a splice at the end of span 1
    const char* rightOfEquals;  // column 2 of a splice at the start of span 2
    const char* ratio;
};

const SupportEndCase kSupportEndCases[] = {
    // Left (40, 8): 0.125 + 0.001 = 0.126; right (32, 44): 0.064 + 0.166375 = 0.230. The right end
    // governs with both its ranges, though crane 1's range is greater on the left.
    {"IndependentRightEnd", FatigueConfig::Independent, {40, 8, 0}, {32, 44, 0},
     "[1.00*32.0/(80/1.00)]^3 + [1.00*44.0/(80/1.00)]^3 = ", "[1.00*32.0/(80/1.00)]^3 + [1.00*44.0/(80/1.00)]^3 = ",
     "0.230"},
    // D (0.5, 0.4, 0.8) and (0.4, 0.5, 0.8): 0.125 + 0.064 + 0.512 = 0.701 at both ends.
    {"SimultaneousEqualEnds", FatigueConfig::Simultaneous, {40, 32, 64}, {32, 40, 64},
     "0.500^3 + 0.400^3 + 0.800^3 = ", "0.400^3 + 0.500^3 + 0.800^3 = ", "0.701"},
};

// Two spans of 6000 mm with the case's ranges at support 2.
Model SupportEndsGirder(const SupportEndCase& c) {
    Model m = FatigueGirder(2, 6000);
    m.Project.GammaMf = 1.0f;
    ResultsRec& r = m.Results;
    FatigueStressSet* sets[] = {&r.Fls1, &r.Fls2, &r.Fls12};
    for (int k = 0; k < 3; ++k) {
        sets[k]->FlsSigBotRangeEnv(1, 21, 1) = c.left[k];
        sets[k]->FlsSigBotRangeEnv(2, 1, 1) = c.right[k];
    }
    return m;
}

class FatigueStiffenerEnds : public ::testing::TestWithParam<SupportEndCase> {};

TEST_P(FatigueStiffenerEnds, EverySetAtTheSameEnd) {
    const SupportEndCase& c = GetParam();
    Model m = SupportEndsGirder(c);
    m.Project.FatigueBlockOverhead.Detail2.Cat1 = 80;
    CheckFatigueStiffenerToBottomFlange(m, c.config);
    const ResultsRec& r = m.Results;
    EXPECT_EQ(r.Fat2Rows(2, 2), c.leftOfEquals);
    EXPECT_EQ(r.Fat2Rows(2, 3), c.ratio);
}

INSTANTIATE_TEST_SUITE_P(Cases, FatigueStiffenerEnds, ::testing::ValuesIn(kSupportEndCases), CaseName{});

TEST(FatigueBottomFlangeWeb, FilletWeldsCarryTheShearInTheirThroats) {
    Model m = FatigueGirder(1, 6000);
    FatigueBlockRec& b = m.Project.FatigueBlockOverhead;
    b.Detail4.Cat1 = 100;
    b.Param2 = {"FW", 4};
    m.Results.Fls1.FlsTauWebRangeEnv(1, 7, 1) = 40.0f;
    CheckFatigueBottomFlangeWeb(m, FatigueConfig::OneCrane);
    // tw / (2 a) = 10 / 8 = 1.25: 50 MPa; D = 50 x 1.15 / 100 = 0.575, D^5 = 0.062855; x = 6 x 300.
    EXPECT_EQ(Row(m.Results.Fat4Rows, 1), (Cells{"4: IR = [dTauE2/dTauc]^5 = ", "[1.00*50.0/(100/1.15)]^5 = ",
                                                  "0.063", " <  1.00 ( 1/1800 mm)"}));
    // Full penetration: the set's own range, whatever the throat.
    b.Param2 = {"FP", 4};
    CheckFatigueBottomFlangeWeb(m, FatigueConfig::OneCrane);
    EXPECT_EQ(m.Results.Fat4Rows(1, 2), "[1.00*40.0/(100/1.15)]^5 = ");
}

// Detail 3 with a flat-bar rail 50 x 30 (worn 12.5 %: 26.25 high), rail
// mounting 2, two-wheel crane of 100 and 80 kN with psi_fat 1.05, local
// factors 0.5 (normal) and 0.8 (shear), categories 160 and 100, the web
// shear range 20 MPa at station 3.
struct Detail3Case {
    const char* name;
    const char* fab;
    const char* weld;
    double tf, tw;
    const char* equation;
    const char* ratio;
};

class FatigueTopFlangeWeb : public ::testing::TestWithParam<Detail3Case> {};

TEST_P(FatigueTopFlangeWeb, LocalWheelStressWithTheWebShear) {
    const Detail3Case& c = GetParam();
    Model m = FatigueGirder(1, 6000);
    ProjectRecord& p = m.Project;
    ProfileRec& s = p.SpanProfile[1];
    s.Fab = c.fab;
    s.Tf1 = static_cast<Single>(c.tf);
    s.Tw = static_cast<Single>(c.tw);
    p.RailMounting = 2;
    p.WheelVk[1] = 100;
    p.WheelVk[2] = 80;
    p.FatigueBlockOverhead.Detail3.Cat1 = 160;
    p.FatigueBlockOverhead.Detail3.Cat2 = 100;
    p.FatigueBlockOverhead.Param1 = {c.weld, 4};
    FlatBarRail(m);
    m.Results.PsiFat1 = 1.05f;
    m.Results.Fls1.FlsTauWebRangeEnv(1, 3, 1) = 20.0f;
    FatigueFactors f;
    f.pass1.lambdaSigmaLoc = 0.5f;
    f.pass1.lambdaTauLoc = 0.8f;
    CheckFatigueTopFlangeWeb(m, f, FatigueConfig::OneCrane);

    // l_eff = 3.25 ((I_w + I_f,eff) / tw)^(1/3), I_w = 50 x 26.25^3 / 12,
    // b_eff = 50 + 26.25 + tf, I_f,eff = b_eff tf^3 / 12.
    const double Iw = 50 * std::pow(26.25, 3) / 12;
    const double beff = 50 + 26.25 + c.tf;
    const double leff = 3.25 * std::cbrt((Iw + beff * std::pow(c.tf, 3) / 12) / c.tw);
    const bool fillet = std::string(c.weld) == "FW";
    const double ts = fillet ? 8.0 : c.tw;
    const double scale = fillet ? c.tw / 8.0 : 1.0;
    const double F = 1.05 * 100;
    const double sig = 1000 * F * 0.5 / leff / ts, tau = 0.4 * 0.8 * 1000 * F / leff / ts;
    const double ratio = std::pow(sig * 1.15 / 160, 3) + std::pow((scale * 20 + tau) * 1.15 / 100, 5);
    const ResultsRec& r = m.Results;
    EXPECT_EQ(r.Fat3Rows(1, 1), "3: IR = [dSigE2/dSigc]^3+[dTauE2/dTauc]^5 = ");
    EXPECT_EQ(r.Fat3Rows(1, 2), c.equation);
    EXPECT_NEAR(std::stod(r.Fat3Rows(1, 3)), ratio, 0.0005);
    EXPECT_EQ(r.Fat3Rows(1, 3), c.ratio);
    EXPECT_EQ(r.Fat3Rows(1, 4), " <  1.00 ( 1/600 mm)");
    // The worn rail of this check: 1500 - 0.125 x 30 x 50 = 1312.5 mm2.
    EXPECT_FLOAT_EQ(m.Work.CurrentRail.AxWorn, 1312.5f);
    EXPECT_FLOAT_EQ(m.Work.CurrentRail.IyWorn, static_cast<float>(Iw));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FatigueTopFlangeWeb,
    ::testing::Values(
        // Welded, fillet welds a = 4: l_eff = 78.24, sigma = 105000 x 0.5 / 78.24 / 8 = 83.9,
        // tau = 0.32 x 105000 / 78.24 / 8 = 53.7, shear 1.25 x 20 = 25.0; IR = 0.0788 + 0.7467.
        Detail3Case{"WeldedFilletWeld", "W", "FW", 20, 10,
                    "[1.00*83.9/(160/1.15)]^3+[1.00*(25.0+53.7)/(100/1.15)]^5=", "0.826"},
        // Rolled, full penetration, tf 19, tw 11: l_eff = 73.99, sigma 64.5, tau 41.3.
        Detail3Case{"RolledFullPenetration", "R", "FP", 19, 11,
                    "[1.00*64.5/(160/1.15)]^3+[1.00*(20.0+41.3)/(100/1.15)]^5=", "0.273"}),
    CaseName{});

// Detail 3 under a crane rail A 45 (A 2820, hr 55, br 125, kr 45, e1 33.3,
// Iy 900000, h3 20) on the welded section (flange 300 x 20, web 10, full
// penetration): one wheel of 1.05 x 100 kN, local factors 0.5 and 0.8,
// web shear range 20 MPa at station 3, categories 160 and 100.
TEST(FatigueTopFlangeWebCraneRail, WornAnEighthOfTheHeadByRailMounting) {
    // Worn rail, strip 0.125 x 20 = 2.5 high over kr 45: dA = 112.5, A_w = 2707.5;
    // z_w = (2820 x 21.7 - 112.5 x (55 - 1.25)) / 2707.5 = 20.36828;
    // I_w = 900000 - 45 x 2.5^3 / 12 - 112.5 (53.75 - z_w)^2 = 774578.3; h_rw = 52.5.
    const double Aw = 2820 - 112.5;
    const double zw = (2820 * 21.7 - 112.5 * 53.75) / Aw;
    const double Iw = 900000 - 45 * std::pow(2.5, 3) / 12 - 112.5 * std::pow(53.75 - zw, 2);
    // b_eff = 125 + 52.5 + 20 = 197.5; z_c = (197.5 x 20^2 / 2 + A_w (20 + z_w)) / (197.5 x 20 + A_w);
    // I_f,eff = 197.5 x 20^3 / 12; I_rf = I_w + I_f,eff + A_w (20 + z_w - z_c)^2 + 3950 (z_c - 10)^2.
    const double zc = (197.5 * 200 + Aw * (20 + zw)) / (3950 + Aw);
    const double Ife = 197.5 * 8000 / 12;
    const double Irf = Iw + Ife + Aw * std::pow(20 + zw - zc, 2) + 3950 * std::pow(zc - 10, 2);
    struct Case {
        Integer mounting;
        double leff;
        const char* equation;
        const char* ratio;
    };
    // 1: 3.25 (I_rf / 10)^(1/3) = 201.63: sigma = 105000 x 0.5 / 201.63 / 10 = 26.0, tau = 0.32 x
    //    105000 / 201.63 / 10 = 16.7; IR = (26.04 x 1.15 / 160)^3 + (36.66 x 1.15 / 100)^5 = 0.020.
    // 3: 4.25 ((I_w + I_f,eff) / 10)^(1/3) = 190.90: sigma 27.5, tau 17.6; IR 0.023.
    const Case cases[] = {
        {1, 3.25 * std::cbrt(Irf / 10), "[1.00*26.0/(160/1.15)]^3+[1.00*(20.0+16.7)/(100/1.15)]^5=", "0.020"},
        {3, 4.25 * std::cbrt((Iw + Ife) / 10), "[1.00*27.5/(160/1.15)]^3+[1.00*(20.0+17.6)/(100/1.15)]^5=",
         "0.023"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mounting);
        Model m = FatigueGirder(1, 6000);
        ProjectRecord& p = m.Project;
        p.RailMounting = c.mounting;
        p.WheelVk[1] = 100;
        p.FatigueBlockOverhead.Detail3.Cat1 = 160;
        p.FatigueBlockOverhead.Detail3.Cat2 = 100;
        RailRec& rail = m.Work.CurrentRail;
        rail.Id = "A";
        rail.Ax = 2820;
        rail.Hr = 55;
        rail.Br = 125;
        rail.Kr = 45;
        rail.E1 = 33.3f;
        rail.Iy = 900000;
        rail.H3 = 20;
        m.Results.PsiFat1 = 1.05f;
        m.Results.Fls1.FlsTauWebRangeEnv(1, 3, 1) = 20.0f;
        FatigueFactors f;
        f.pass1.lambdaSigmaLoc = 0.5f;
        f.pass1.lambdaTauLoc = 0.8f;
        CheckFatigueTopFlangeWeb(m, f, FatigueConfig::OneCrane);
        const double sig = 1000 * 105 * 0.5 / c.leff / 10, tau = 0.4 * 0.8 * 1000 * 105 / c.leff / 10;
        const double ratio = std::pow(sig * 1.15 / 160, 3) + std::pow((20 + tau) * 1.15 / 100, 5);
        EXPECT_EQ(m.Results.Fat3Rows(1, 2), c.equation);
        EXPECT_NEAR(std::stod(m.Results.Fat3Rows(1, 3)), ratio, 0.0005);
        EXPECT_EQ(m.Results.Fat3Rows(1, 3), c.ratio);
        EXPECT_NEAR(m.Work.CurrentRail.AxWorn, Aw, 1e-3);
        EXPECT_NEAR(m.Work.CurrentRail.IyWorn, Iw, 0.1);
    }
}

// Detail 3 of two cranes on the same flat bar and welded section (full
// penetration, t_s = tw = 10, l_eff = 78.24): crane 1 100 kN with psi_fat
// 1.05, crane 2 100 kN on wheel 7 with psi_fat 1.2; local factors 0.5/0.8
// (set 1), 0.4/0.7 (set 2), 0.6/0.9 (set 12); web shear ranges 20, 10 and
// 30 MPa at station 3.
TEST(FatigueTopFlangeWebTwoCranes, IndependentAndSimultaneousTerms) {
    Model m = FatigueGirder(1, 6000);
    ProjectRecord& p = m.Project;
    p.RailMounting = 2;
    p.WheelVk[1] = 100;
    p.WheelVk[7] = 100;
    p.FatigueBlockOverhead.Detail3.Cat1 = 160;
    p.FatigueBlockOverhead.Detail3.Cat2 = 100;
    FlatBarRail(m);
    ResultsRec& r = m.Results;
    r.PsiFat1 = 1.05f;
    r.PsiFat2 = 1.2f;
    r.Fls1.FlsTauWebRangeEnv(1, 3, 1) = 20;
    r.Fls2.FlsTauWebRangeEnv(1, 3, 1) = 10;
    r.Fls12.FlsTauWebRangeEnv(1, 3, 1) = 30;
    FatigueFactors f;
    f.pass1.lambdaSigmaLoc = 0.5f;
    f.pass1.lambdaTauLoc = 0.8f;
    f.pass2.lambdaSigmaLoc = 0.4f;
    f.pass2.lambdaTauLoc = 0.7f;
    f.pass12.lambdaSigmaLoc = 0.6f;
    f.pass12.lambdaTauLoc = 0.9f;
    const double Iw = 50 * std::pow(26.25, 3) / 12;
    const double leff = 3.25 * std::cbrt((Iw + 96.25 * 8000 / 12) / 10);
    auto sigma = [&](double F, double ls) { return 1000 * F * ls / leff / 10; };
    auto tau = [&](double F, double lt) { return 0.4 * lt * 1000 * F / leff / 10; };
    auto term = [](double s, double t) { return std::pow(s * 1.15 / 160, 3) + std::pow(t * 1.15 / 100, 5); };

    // Independent: each crane its own heaviest wheel and factor.
    CheckFatigueTopFlangeWeb(m, f, FatigueConfig::Independent);
    const double independent = term(sigma(105, 0.5), 20 + tau(105, 0.8)) + term(sigma(120, 0.4), 10 + tau(120, 0.7));
    EXPECT_EQ(r.Fat3Rows(1, 1), "3: IR = ");
    EXPECT_EQ(r.Fat3Rows(1, 2),
              "[1.00*67.1/(160/1.15)]^3+[1.00*(20.0+42.9)/(100/1.15)]^5+"
              "[1.00*61.3/(160/1.15)]^3+[1.00*(10.0+42.9)/(100/1.15)]^5=");
    EXPECT_NEAR(independent, 0.4803, 0.0001);
    EXPECT_EQ(r.Fat3Rows(1, 3), "0.480");

    // Simultaneous: equal heaviest wheels take crane 2's factor, F = 120 kN
    // for all three terms.
    CheckFatigueTopFlangeWeb(m, f, FatigueConfig::Simultaneous);
    const double simultaneous = term(sigma(120, 0.5), 20 + tau(120, 0.8)) + term(sigma(120, 0.4), 10 + tau(120, 0.7)) +
                                term(sigma(120, 0.6), 30 + tau(120, 0.9));
    EXPECT_NEAR(simultaneous, 1.8462, 0.0001);
    EXPECT_EQ(r.Fat3Rows(1, 2), "0.551^3 + 0.794^5 + 0.441^3 + 0.609^5 + 0.661^3 + 0.980^5 = ");
    EXPECT_EQ(r.Fat3Rows(1, 3), "1.846");
    EXPECT_EQ(Gov(r, 3), Row(r.Fat3Rows, 1));

    // Crane 2's wheel the heavier before the factors (101 > 100 kN), crane
    // 1's after them: 1.2 x 100 = 120 kN > 1.05 x 101 = 106.05 kN. The
    // flange carries 120 kN, so the row is the one above; 106.05 kN would
    // give D1sigma = 1000 x 106.05 x 0.5 / 78.24 / 10 x 1.15 / 160 = 0.487.
    r.PsiFat1 = 1.2f;
    r.PsiFat2 = 1.05f;
    p.WheelVk[7] = 101;
    CheckFatigueTopFlangeWeb(m, f, FatigueConfig::Simultaneous);
    EXPECT_NEAR(sigma(106.05, 0.5) * 1.15 / 160, 0.487, 0.0005);
    EXPECT_EQ(r.Fat3Rows(1, 2), "0.551^3 + 0.794^5 + 0.441^3 + 0.609^5 + 0.661^3 + 0.980^5 = ");
    EXPECT_EQ(r.Fat3Rows(1, 3), "1.846");
}

TEST(FatigueSplice, StationOfTheSpliceRoundsHalvesToEven) {
    Model m = FatigueGirder(2, 6000);
    FatigueBlockRec& b = m.Project.FatigueBlockOverhead;
    b.Detail5Cat = 80;
    m.Project.GammaMf = 1.0f;
    // Splice 1 at 150 mm of span 2: 20 x 150 / 6000 + 1 = 1.5 -> station 2;
    // splice 3 at 750 mm: 3.5 -> station 4; splice 4 at 450 mm: 2.5 -> station 2.
    const bool on[] = {true, false, true, true};
    const Single dist[] = {150, 4000, 750, 450};
    for (int k = 1; k <= 4; ++k) {
        b.SpliceOn[k] = ToBoolean(on[k - 1]);
        b.SpliceSpan[k] = 2;
        b.SpliceDist[k] = dist[k - 1];
    }
    FatigueStressSet& s = m.Results.Fls1;
    s.FlsSigBotRangeEnv(2, 2, 1) = 40;  // D = 0.5
    s.FlsSigBotRangeEnv(2, 4, 1) = 48;  // D = 0.6
    s.FlsSigBotRangeEnv(2, 3, 1) = 70;  // between: read by no splice
    CheckFatigueSplice(m, FatigueConfig::OneCrane);
    const ResultsRec& r = m.Results;
    EXPECT_EQ(Row(r.Fat5Rows, 1), (Cells{"5: IR = [dSigE2/dSigc]^3 = ", "[1.00*40.0/(80/1.00)]^3 = ", "0.125",
                                         " <  1.00 ( 2/300 mm)"}));
    EXPECT_EQ(Row(r.Fat5Rows, 2), (Cells{"", "", "", ""}));
    EXPECT_EQ(r.Fat5Rows(3, 3), "0.216");
    EXPECT_EQ(r.Fat5Rows(3, 4), " <  1.00 ( 2/900 mm)");
    EXPECT_EQ(r.Fat5Rows(4, 4), " <  1.00 ( 2/300 mm)");
    EXPECT_EQ(Gov(r, 5), Row(r.Fat5Rows, 3));
    // At the span's ends: d = 0 -> station 1 (0 mm), d = L -> station 21 (6000 mm).
    b.SpliceDist[1] = 0;
    b.SpliceDist[3] = 6000;
    CheckFatigueSplice(m, FatigueConfig::OneCrane);
    EXPECT_EQ(r.Fat5Rows(1, 4), " <  1.00 ( 2/0 mm)");
    EXPECT_EQ(r.Fat5Rows(3, 4), " <  1.00 ( 2/6000 mm)");
}

TEST(FatigueSplice, TwoCraneTermsRoundedOrHeldAs32Bit) {
    Model m = FatigueGirder(1, 6000);
    ProjectRecord& p = m.Project;
    p.GammaMf = 1.0f;
    FatigueBlockRec& b = p.FatigueBlockOverhead;
    b.Detail5Cat = 80;
    b.SpliceOn[1] = kTrue;
    b.SpliceSpan[1] = 1;
    b.SpliceDist[1] = 3000;  // 20 x 3000 / 6000 + 1 = 11
    ResultsRec& r = m.Results;
    r.Fls1.FlsSigBotRangeEnv(1, 11, 1) = 37.2f;
    r.Fls2.FlsSigBotRangeEnv(1, 11, 1) = 37.1f;
    r.Fls12.FlsSigBotRangeEnv(1, 11, 1) = 64.0f;
    // Independent: (37.2 / 80)^3 = 0.100544 -> 0.101, (37.1 / 80)^3 = 0.099736 -> 0.100;
    // IR = 0.201 (the exact sum 0.200280 would show 0.200).
    CheckFatigueSplice(m, FatigueConfig::Independent);
    EXPECT_EQ(Row(r.Fat5Rows, 1), (Cells{"5: IR = [dSigE2/dSigc]^3 +[dSigE2/dSigc]^3 = ",
                                         "[1.00*37.2/(80/1.00)]^3 + [1.00*37.1/(80/1.00)]^3 = ", "0.201",
                                         " <  1.00 ( 1/3000 mm)"}));
    // Simultaneous: D = 0.465, 0.46375, 0.8: 0.100544 + 0.099736 + 0.512 = 0.712280.
    CheckFatigueSplice(m, FatigueConfig::Simultaneous);
    EXPECT_EQ(Row(r.Fat5Rows, 1), (Cells{"5: IR = D1^3 + D2^3 +D12^3 = ", "0.465^3 + 0.464^3 + 0.800^3 = ",
                                         "0.712", " <  1.00 ( 1/3000 mm)"}));
}

// Splices 1 to 4 of the overhead block on, at (span, distance) each, 6000 mm spans.
void PlaceSplices(FatigueBlockRec& b, const std::vector<std::pair<Single, Single>>& at) {
    b.Detail5Cat = 80;
    for (int k = 1; k <= 4; ++k) b.SpliceOn[k] = kFalse;
    for (std::size_t k = 0; k < at.size(); ++k) {
        const int s = static_cast<int>(k) + 1;
        b.SpliceOn[s] = kTrue;
        b.SpliceSpan[s] = at[k].first;
        b.SpliceDist[s] = at[k].second;
    }
}

TEST(FatigueSplice, SpliceAtAnInnerSupportReadsTheWorseFlangeOfItsTwoSpans) {
    Model m = FatigueGirder(3, 6000);
    m.Project.GammaMf = 1.0f;
    // Support 2 entered as the end of span 1 and as the start of span 2, at
    // 10 mm, the least distance the fatigue input takes (20 x 10 / 6000 + 1
    // = 1.03, station 1); support 3 as the end of span 2, 100 mm short of it
    // (20 x 5900 / 6000 + 1 = 20.67, station 21); the girder's far end as
    // the end of span 3.
    PlaceSplices(m.Project.FatigueBlockOverhead, {{1, 6000}, {2, 10}, {2, 5900}, {3, 6000}});
    FatigueStressSet& s = m.Results.Fls1;
    s.FlsSigBotRangeEnv(1, 21, 1) = 20;
    s.FlsSigBotRangeEnv(2, 1, 1) = 40;
    s.FlsSigBotRangeEnv(2, 21, 1) = 48;
    s.FlsSigBotRangeEnv(3, 1, 1) = 30;
    s.FlsSigBotRangeEnv(3, 21, 1) = 8;
    CheckFatigueSplice(m, FatigueConfig::OneCrane);
    const ResultsRec& r = m.Results;
    // Support 2: 40 of span 2 either way, D = 0.5, IR = 0.125; the place
    // stays the station the splice was entered at.
    EXPECT_EQ(Row(r.Fat5Rows, 1),
              (Cells{"5: IR = [dSigE2/dSigc]^3 = ", "[1.00*40.0/(80/1.00)]^3 = ", "0.125", " <  1.00 ( 1/6000 mm)"}));
    EXPECT_EQ(Row(r.Fat5Rows, 2),
              (Cells{"5: IR = [dSigE2/dSigc]^3 = ", "[1.00*40.0/(80/1.00)]^3 = ", "0.125", " <  1.00 ( 2/0 mm)"}));
    // Support 3: 48 of span 2 against 30 of span 3, D = 0.6, IR = 0.216.
    EXPECT_EQ(r.Fat5Rows(3, 2), "[1.00*48.0/(80/1.00)]^3 = ");
    EXPECT_EQ(r.Fat5Rows(3, 4), " <  1.00 ( 2/6000 mm)");
    // The girder's end has one span: 8, D = 0.1, IR = 0.001.
    EXPECT_EQ(r.Fat5Rows(4, 2), "[1.00*8.0/(80/1.00)]^3 = ");
    EXPECT_EQ(Gov(r, 5), Row(r.Fat5Rows, 3));
}

// Two cranes, a splice at support 2 entered as the end of span 1 and one
// entered as the start of span 2 (10 mm, station 1): the ends and their ties
// as for detail 2.
class FatigueSpliceEnds : public ::testing::TestWithParam<SupportEndCase> {};

TEST_P(FatigueSpliceEnds, EverySetAtTheSameEnd) {
    const SupportEndCase& c = GetParam();
    Model m = SupportEndsGirder(c);
    PlaceSplices(m.Project.FatigueBlockOverhead, {{1, 6000}, {2, 10}});
    CheckFatigueSplice(m, c.config);
    const ResultsRec& r = m.Results;
    EXPECT_EQ(r.Fat5Rows(1, 2), c.leftOfEquals);
    EXPECT_EQ(r.Fat5Rows(2, 2), c.rightOfEquals);
    EXPECT_EQ(r.Fat5Rows(1, 3), c.ratio);
    EXPECT_EQ(r.Fat5Rows(2, 3), c.ratio);
}

INSTANTIATE_TEST_SUITE_P(Cases, FatigueSpliceEnds, ::testing::ValuesIn(kSupportEndCases), CaseName{});

TEST(FatigueSplice, SpliceOffTheGirderEndsTheRunNamingIt) {
    Model m = FatigueGirder(2, 6000);
    FatigueBlockRec& b = m.Project.FatigueBlockOverhead;
    b.Detail5Cat = 80;
    b.SpliceOn[2] = kTrue;
    b.SpliceSpan[2] = 1;
    b.SpliceDist[2] = -600;  // station -1
    try {
        CheckFatigueSplice(m, FatigueConfig::OneCrane);
        FAIL();
    } catch (const AnalysisError& e) {
        EXPECT_NE(std::string(e.what()).find("splice 2"), std::string::npos) << e.what();
    }
}

// ---- Two cranes ----

TEST(FatigueTwoCranes, IndependentSumsTheTermsOfBothCranes) {
    Model m = FatigueGirder(1, 6000);
    ProjectRecord& p = m.Project;
    p.GammaMf = 1.0f;
    p.FatigueBlockOverhead.Detail1.Cat1 = 80;
    p.FatigueBlockOverhead.Detail6.Cat1 = 80;
    ResultsRec& r = m.Results;
    r.Fls1.FlsSigTopRangeEnv(1, 11, 1) = 40;  // D1 = 0.5, 0.125
    r.Fls2.FlsSigTopRangeEnv(1, 11, 1) = 32;  // D2 = 0.4, 0.064
    CheckFatigueRailToTopFlange(m, FatigueConfig::Independent);
    EXPECT_EQ(Row(r.Fat1Rows, 1),
              (Cells{"1: IR =[dSigE2/dSigc]^3 +[dSigE2/dSigc]^3 = ",
                     "[1.00*40.0/(80/1.00)]^3 + [1.00*32.0/(80/1.00)]^3 = ", "0.189", " <  1.00 ( 1/3000 mm)"}));
    // Detail 6 rounds each term to three decimals first: D1^3 = (37.2 / 80)^3 = 0.100544 -> 0.101 and
    // D2^3 = (37.1 / 80)^3 = 0.099736 -> 0.100: IR 0.201, where the exact sum would show 0.200.
    r.Fls1.FlsSupportSigRange[1] = 37.2f;
    r.Fls2.FlsSupportSigRange[1] = 37.1f;
    // Support 2: crane 2 leaves no range; both terms are still shown.
    r.Fls1.FlsSupportSigRange[2] = 40;
    CheckFatigueSupportPoint(m, FatigueConfig::Independent);
    EXPECT_EQ(r.Fat6Rows(1, 3), "0.201");
    EXPECT_EQ(Row(r.Fat6Rows, 2), (Cells{"6: IR = [dSigE2/dSigc]^3 + [dSigE2/dSigc]^3 = ",
                                         "[1.00*40.0/(80/1.00)]^3 + [1.00*0.0/(80/1.00)]^3 = ", "0.125",
                                         " <  1.00 ( Support: 2)"}));
    EXPECT_EQ(Gov(r, 6), Row(r.Fat6Rows, 1));
}

TEST(FatigueTwoCranes, SimultaneousSumsTheThreeSetsAndShowsTheirD) {
    Model m = FatigueGirder(1, 6000);
    ProjectRecord& p = m.Project;
    p.GammaMf = 1.0f;
    p.FatigueBlockOverhead.Detail2.Cat1 = 80;
    p.FatigueBlockOverhead.Detail4.Cat1 = 80;
    ResultsRec& r = m.Results;
    // Support 1 reads station 1 of span 1: D1 = 0.5, D2 = 0.4, D12 = 0.8.
    r.Fls1.FlsSigBotRangeEnv(1, 1, 1) = 40;
    r.Fls2.FlsSigBotRangeEnv(1, 1, 1) = 32;
    r.Fls12.FlsSigBotRangeEnv(1, 1, 1) = 64;
    CheckFatigueStiffenerToBottomFlange(m, FatigueConfig::Simultaneous);
    // IR = 0.125 + 0.064 + 0.512 = 0.701.
    EXPECT_EQ(Row(r.Fat2Rows, 1), (Cells{"2: IR =D1^3 + D2^3 + D12^3 = ", "0.500^3 + 0.400^3 + 0.800^3 = ",
                                         "0.701", " <  1.00 ( Support: 1)"}));
    // Detail 4, shear: the same D to the fifth: 0.03125 + 0.01024 + 0.32768 = 0.36917.
    r.Fls1.FlsTauWebRangeEnv(1, 20, 1) = 40;
    r.Fls2.FlsTauWebRangeEnv(1, 20, 1) = 32;
    r.Fls12.FlsTauWebRangeEnv(1, 20, 1) = 64;
    CheckFatigueBottomFlangeWeb(m, FatigueConfig::Simultaneous);
    EXPECT_EQ(Row(r.Fat4Rows, 1), (Cells{"4: IR = D1^5 + D2^5 +D12^5 = ", "0.500^5 + 0.400^5 + 0.800^5 = ",
                                         "0.369", " <  1.00 ( 1/5700 mm)"}));
}

// ---- Governing rows ----

TEST(FatigueGoverningRow, GreatestShownRatioAndTheFirstOfEquals) {
    Model m = FatigueGirder(2, 6000);
    ProjectRecord& p = m.Project;
    p.GammaMf = 1.0f;
    p.FatigueBlockOverhead.Detail6.Cat1 = 80;
    ResultsRec& r = m.Results;
    // D^3 = 9.5 at support 1 and 10.5 at support 3: (range / 80)^3.
    r.Fls1.FlsSupportSigRange[1] = static_cast<Single>(80 * std::cbrt(9.5));
    r.Fls1.FlsSupportSigRange[3] = static_cast<Single>(80 * std::cbrt(10.5));
    CheckFatigueSupportPoint(m, FatigueConfig::OneCrane);
    EXPECT_EQ(Gov(r, 6), Row(r.Fat6Rows, 3));
    // All ranges 0: every row 0.000, row 1 governs.
    for (int j = 1; j <= 3; ++j) r.Fls1.FlsSupportSigRange[j] = 0;
    CheckFatigueSupportPoint(m, FatigueConfig::OneCrane);
    EXPECT_EQ(r.Fat6Rows(3, 3), "0.000");
    EXPECT_EQ(Gov(r, 6), Row(r.Fat6Rows, 1));
}

// ---- Station search: which stations compete on three decimals ----

// Station 5 and station 9 of one span give ratios that both show "0.060",
// station 9's the greater at full precision. Ratio (gammaMf 1.0):
// normal stress, category 100: (39.2 / 100)^3 = 0.060236, (39.21 / 100)^3 = 0.060282;
// shear, category 100: (57 / 100)^5 = 0.060169, (57.02 / 100)^5 = 0.060275.
// A station offering its full ratio beats the "0.060" shown by station 5; one
// offering three decimals does not, and station 5 (x = 4 x 300) stays.
struct OfferCase {
    const char* name;
    int detail;
    bool monorail;
    FatigueConfig config;
    const char* place;
};

class FatigueStationOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(FatigueStationOffer, FullOrThreeDecimalRatios) {
    const OfferCase& c = GetParam();
    Model m = FatigueGirder(1, 6000);
    ProjectRecord& p = m.Project;
    p.GammaMf = 1.0f;
    FatigueBlockRec& o = p.FatigueBlockOverhead;
    o.Detail1.Cat1 = 100;
    o.Detail3.Cat1 = o.Detail3.Cat2 = 100;
    o.Detail4.Cat1 = 100;
    FatigueBlockRec& r = p.FatigueBlockMonorail;
    r.Detail4.Cat1 = 100;
    r.Detail6.Cat1 = r.Detail6.Cat2 = 100;
    // No wheel load: detail 3 and monorail detail 6 keep their shear terms alone.
    FlatBarRail(m);
    FatigueStressSet& s = m.Results.Fls1;
    s.FlsSigTopRangeEnv(1, 5, 1) = 39.2f;
    s.FlsSigTopRangeEnv(1, 9, 1) = 39.21f;
    s.FlsTauWebRangeEnv(1, 5, 1) = 57.0f;
    s.FlsTauWebRangeEnv(1, 9, 1) = 57.02f;
    const FatigueFactors f;
    if (c.monorail) {
        if (c.detail == 4) CheckFatigueMonorailTopFlangeWeb(m);
        else CheckFatigueMonorailBottomFlangeWeb(m, f);
    } else if (c.detail == 1) {
        CheckFatigueRailToTopFlange(m, c.config);
    } else if (c.detail == 3) {
        CheckFatigueTopFlangeWeb(m, f, c.config);
    } else {
        CheckFatigueBottomFlangeWeb(m, c.config);
    }
    const DynArray2D<Text>& rows = m.Results.FatRows(c.detail);
    EXPECT_EQ(rows(1, 3), "0.060");
    EXPECT_EQ(rows(1, 4), c.place);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FatigueStationOffer,
    ::testing::Values(
        // Detail 1 offers three decimals in every configuration.
        OfferCase{"RailToTopFlangeOneCrane", 1, false, FatigueConfig::OneCrane, " <  1.00 ( 1/1200 mm)"},
        OfferCase{"RailToTopFlangeIndependent", 1, false, FatigueConfig::Independent, " <  1.00 ( 1/1200 mm)"},
        OfferCase{"RailToTopFlangeSimultaneous", 1, false, FatigueConfig::Simultaneous, " <  1.00 ( 1/1200 mm)"},
        // Detail 3: full precision for one crane, three decimals for two.
        OfferCase{"TopFlangeWebOneCrane", 3, false, FatigueConfig::OneCrane, " <  1.00 ( 1/2400 mm)"},
        OfferCase{"TopFlangeWebIndependent", 3, false, FatigueConfig::Independent, " <  1.00 ( 1/1200 mm)"},
        OfferCase{"TopFlangeWebSimultaneous", 3, false, FatigueConfig::Simultaneous, " <  1.00 ( 1/1200 mm)"},
        // Detail 4: full precision for one crane and independent cranes.
        OfferCase{"BottomFlangeWebOneCrane", 4, false, FatigueConfig::OneCrane, " <  1.00 ( 1/2400 mm)"},
        OfferCase{"BottomFlangeWebIndependent", 4, false, FatigueConfig::Independent, " <  1.00 ( 1/2400 mm)"},
        OfferCase{"BottomFlangeWebSimultaneous", 4, false, FatigueConfig::Simultaneous, " <  1.00 ( 1/1200 mm)"},
        // The monorail's span details offer full precision.
        OfferCase{"MonorailTopFlangeWeb", 4, true, FatigueConfig::OneCrane, " <  1.00 ( 1/2400 mm)"},
        OfferCase{"MonorailBottomFlangeWeb", 6, true, FatigueConfig::OneCrane, " <  1.00 ( 1/2400 mm)"}),
    CaseName{});

// ---- Monorail ----

TEST(FatigueMonorail, SupportDetailsAssessEverySupportTheLastIncluded) {
    Model m = FatigueGirder(2, 6000);
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    FatigueBlockRec& b = p.FatigueBlockMonorail;
    b.Detail1.Cat1 = 56;
    b.Detail2.Cat1 = 80;
    ResultsRec& r = m.Results;
    r.Fls1.FlsSigTopRangeEnv(1, 1, 1) = 10;
    r.Fls1.FlsSigTopRangeEnv(2, 1, 1) = 20;
    r.Fls1.FlsSigTopRangeEnv(2, 21, 1) = 30;  // the top flange over the last support
    r.Fls1.FlsSupportSigRange[3] = 25;
    CheckFatigueMonorailEdgeOfSupport(m);
    CheckFatigueMonorailSupportToTopFlange(m);
    ASSERT_EQ(r.Fat1Rows.ubound(1), 3);
    // Last support: D = 30 x 1.15 / 56 = 0.616071, D^3 = 0.233827.
    EXPECT_EQ(Row(r.Fat1Rows, 3), (Cells{"1: IR =[dSigE2/dSigc]^3 = ", "[1.00*30.0/(56/1.15)]^3 = ", "0.234",
                                         " <  1.00 ( Support: 3)"}));
    EXPECT_EQ(r.Fat1Rows(2, 2), "[1.00*20.0/(56/1.15)]^3 = ");
    EXPECT_EQ(Gov(r, 1), Row(r.Fat1Rows, 3));
    // Detail 2: D = 25 x 1.15 / 80 = 0.359375, D^3 = 0.046413.
    EXPECT_EQ(Row(r.Fat2Rows, 3), (Cells{"2: IR = [dSigE2/dSigc]^3 = ", "[1.00*25.0/(80/1.15)]^3 = ", "0.046",
                                         " <  1.00 ( Support: 3)"}));
}

TEST(FatigueMonorail, EdgeOfSupportTakesTheWorseEndOfAnInnerSupport) {
    Model m = FatigueGirder(3, 6000);
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.FatigueBlockMonorail.Detail1.Cat1 = 56;
    FatigueStressSet& s = m.Results.Fls1;
    s.FlsSigTopRangeEnv(1, 1, 1) = 10;
    s.FlsSigTopRangeEnv(1, 21, 1) = 25;  // left of support 2, the worse
    s.FlsSigTopRangeEnv(2, 1, 1) = 20;
    s.FlsSigTopRangeEnv(2, 21, 1) = 15;
    s.FlsSigTopRangeEnv(3, 1, 1) = 35;  // right of support 3, the worse
    s.FlsSigTopRangeEnv(3, 21, 1) = 30;
    CheckFatigueMonorailEdgeOfSupport(m);
    const ResultsRec& r = m.Results;
    const char* shown[] = {"[1.00*10.0/(56/1.15)]^3 = ", "[1.00*25.0/(56/1.15)]^3 = ",
                           "[1.00*35.0/(56/1.15)]^3 = ", "[1.00*30.0/(56/1.15)]^3 = "};
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(r.Fat1Rows(j, 2), shown[j - 1]) << j;
    // D = 35 x 1.15 / 56 = 0.71875, D^3 = 0.371307; 25: D^3 = 0.135316.
    EXPECT_EQ(r.Fat1Rows(3, 3), "0.371");
    EXPECT_EQ(r.Fat1Rows(2, 3), "0.135");
    EXPECT_EQ(Gov(r, 1), Row(r.Fat1Rows, 3));
}

TEST(FatigueMonorail, TopFlangeWebAtSupportTakesReactionRangeAndTheLargerShear) {
    Model m = FatigueGirder(2, 6000);
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.GammaMf = 1.0f;
    FatigueBlockRec& b = p.FatigueBlockMonorail;
    b.Detail3.Cat1 = 80;
    b.Detail3.Cat2 = 100;
    b.Param2 = {"FP", 5};
    ResultsRec& r = m.Results;
    r.FlsRzMax1[2] = 100e3f;
    r.FlsRzMin1[2] = -14e3f;
    r.Fls1.FlsTauWebRangeEnv(1, 21, 1) = 30;  // left of support 2
    r.Fls1.FlsTauWebRangeEnv(2, 1, 1) = 50;   // right of support 2
    r.Fls1.FlsTauWebRangeEnv(2, 21, 1) = 20;  // left of support 3, its only side
    FatigueFactors f;
    f.pass1.lambdaSigma = 0.5f;
    CheckFatigueMonorailTopFlangeWebAtSupport(m, f);
    // One section on both sides of support 2: Lb = 150 + 2 x 20 = 190,
    // A = 10 x 190 = 1900; dSig = 0.5 x 114000 / 1900 = 30: 0.375^3 =
    // 0.052734; the larger shear 50: 0.5^5 = 0.03125.
    EXPECT_EQ(Row(r.Fat3Rows, 2), (Cells{"3: IR = [dSigE2/dSigc]^3 + [dTauE2/dTauc]^5 = ",
                                         "[1.00*30.0/(80/1.00)]^3 + [1.00*50.0/(100/1.00)]^5 = ", "0.084",
                                         " <  1.00 ( Support: 2)"}));
    // Support 3 has no reaction range here and only the left-hand shear: 0.2^5.
    EXPECT_EQ(r.Fat3Rows(3, 2), "[1.00*0.0/(80/1.00)]^3 + [1.00*20.0/(100/1.00)]^5 = ");
    // A fillet weld W2 (a = 4) takes the area 2 a Lb = 1520 and the shear x 10 / 8.
    b.Param2 = {"FW", 4};
    CheckFatigueMonorailTopFlangeWebAtSupport(m, f);
    EXPECT_EQ(r.Fat3Rows(2, 2), "[1.00*37.5/(80/1.00)]^3 + [1.00*62.5/(100/1.00)]^5 = ");

    // Span 2 with a 40 mm top flange: each end of support 2 is worked in its
    // own span's section with its own shear.
    p.SpanProfile[2].Tf1 = 40;
    b.Param2 = {"FP", 5};
    CheckFatigueMonorailTopFlangeWebAtSupport(m, f);
    // Left, span 1: dSig 30, dTau 30: 0.052734 + 0.3^5 = 0.055164. Right,
    // span 2: Lb = 230, A = 2300, dSig = 57000 / 2300 = 24.78: 0.029730,
    // dTau 50: 0.03125; IR 0.060980. The right end governs.
    EXPECT_EQ(Row(r.Fat3Rows, 2), (Cells{"3: IR = [dSigE2/dSigc]^3 + [dTauE2/dTauc]^5 = ",
                                         "[1.00*24.8/(80/1.00)]^3 + [1.00*50.0/(100/1.00)]^5 = ", "0.061",
                                         " <  1.00 ( Support: 2)"}));
    // Fillet welds, span 2's web 16 thick: left A = 1520, dSig 37.5, dTau 30
    // x 10 / 8 = 37.5: 0.102997 + 0.007416 = 0.110413. Right A = 2 x 4 x 230
    // = 1840, dSig 30.98: 0.058058; dTau 50 x 16 / 8 = 100: 1.0; IR 1.058.
    p.SpanProfile[2].Tw = 16;
    b.Param2 = {"FW", 4};
    CheckFatigueMonorailTopFlangeWebAtSupport(m, f);
    EXPECT_EQ(r.Fat3Rows(2, 2), "[1.00*31.0/(80/1.00)]^3 + [1.00*100.0/(100/1.00)]^5 = ");
    EXPECT_EQ(r.Fat3Rows(2, 3), "1.058");
    // Support 3, the end of span 2 alone, scales its shear by span 2's web:
    // 20 x 16 / 8 = 40.
    EXPECT_EQ(r.Fat3Rows(3, 2), "[1.00*0.0/(80/1.00)]^3 + [1.00*40.0/(100/1.00)]^5 = ");
}

TEST(FatigueMonorail, TopFlangeWebSkipsTheSpansEnds) {
    Model m = FatigueGirder(1, 6000);
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.FatigueBlockMonorail.Detail4.Cat1 = 100;
    p.FatigueBlockMonorail.Param3 = {"FW", 4};
    FatigueStressSet& s = m.Results.Fls1;
    s.FlsTauWebRangeEnv(1, 1, 1) = 50;   // over the support
    s.FlsTauWebRangeEnv(1, 21, 1) = 60;  // over the support
    s.FlsTauWebRangeEnv(1, 10, 1) = 20;
    CheckFatigueMonorailTopFlangeWeb(m);
    // 20 x 10 / 8 = 25: D = 25 x 1.15 / 100 = 0.2875, D^5 = 0.001968; x = 9 x 300 = 2700.
    EXPECT_EQ(Row(m.Results.Fat4Rows, 1), (Cells{"4: IR = [dTauE2/dTauc]^5 = ", "[1.00*(25.0)/(100/1.15)]^5 = ",
                                                 "0.002", " <  1.00 ( 1/2700 mm)"}));
}

TEST(FatigueMonorail, SpliceReadsTheBottomFlangeOfItsSpan) {
    Model m = FatigueGirder(2, 6000);
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    FatigueBlockRec& b = p.FatigueBlockMonorail;
    b.Detail5Cat = 80;
    b.SpliceOn[2] = kTrue;
    b.SpliceSpan[2] = 1;
    b.SpliceDist[2] = 1230;  // 20 x 1230 / 6000 + 1 = 5.1 -> station 5
    m.Results.Fls1.FlsSigBotRangeEnv(1, 5, 1) = 30;
    CheckFatigueMonorailSplice(m);
    EXPECT_EQ(Row(m.Results.Fat5Rows, 2), (Cells{"5: IR = [dSigE2/dSigc]^3 = ", "[1.00*30.0/(80/1.15)]^3 = ",
                                                 "0.080", " <  1.00 ( 1/1200 mm)"}));
    EXPECT_EQ(Gov(m.Results, 5), Row(m.Results.Fat5Rows, 2));
}

TEST(FatigueMonorail, BottomFlangeWebWithTheDynamicFactorOnTheWheel) {
    Model m = FatigueGirder(1, 6000);
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.MonorailWheelN = 15;
    p.WheelVk[1] = 20;
    p.WheelVk[2] = 30;
    FatigueBlockRec& b = p.FatigueBlockMonorail;
    b.Detail6.Cat1 = 160;
    b.Detail6.Cat2 = 100;
    ResultsRec& r = m.Results;
    r.PsiFat1 = 1.05f;
    r.Fls1.FlsTauWebRangeEnv(1, 21, 1) = 10;
    FatigueFactors f;
    f.pass1.lambdaSigmaLoc = 0.5f;
    CheckFatigueMonorailBottomFlangeWeb(m, f);
    // Fw = 1.05 x 30 x 1000 / 2 = 15750 N; mu = 2 x 15 / (300 - 10) = 0.103448;
    // c_y0 = -2.11 + 1.977 mu + 0.0076 e^(6.53 mu) = -1.890548;
    // sigma = 0.5 x |c_y0 x 15750 / 20^2| = 37.22 MPa.
    const double mu = 30.0 / 290.0;
    const double cy0 = -2.11 + 1.977 * mu + 0.0076 * std::exp(6.53 * mu);
    const double sig = 0.5 * std::fabs(cy0 * 15750 / 400);
    EXPECT_NEAR(sig, 37.22, 0.005);
    // IR = (37.22 x 1.15 / 160)^3 + (10 x 1.15 / 100)^5 = 0.019146 + 0.0000201.
    EXPECT_EQ(Row(r.Fat6Rows, 1), (Cells{"6: IR = [dSigE2/dSigc]^3+[dTauE2/dTauc]^5 = ",
                                         "[1.00*37.2/(160/1.15)]^3+[1.00*(10.0)/(100/1.15)]^5 = ", "0.019",
                                         " <  1.00 ( 1/6000 mm)"}));
}

// ---- Ratios that cannot be formed ----

struct FailureCase {
    const char* name;
    void (*spoil)(Model&);
    void (*check)(Model&);
    const char* expected;  // part of the message
};

class FatigueFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FatigueFailure, EndsTheRunNamingDetailAndPlace) {
    const FailureCase& c = GetParam();
    Model m = FatigueGirder(2, 6000);
    FatigueBlockRec& b = m.Project.FatigueBlockOverhead;
    b.Detail1.Cat1 = b.Detail2.Cat1 = b.Detail4.Cat1 = b.Detail6.Cat1 = 80;
    m.Results.Fls1.FlsSigTopRangeEnv(2, 3, 1) = 10;
    c.spoil(m);
    try {
        c.check(m);
        FAIL() << "no error";
    } catch (const AnalysisError& e) {
        EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FatigueFailure,
    ::testing::Values(
        FailureCase{"ZeroCategory", [](Model& m) { m.Project.FatigueBlockOverhead.Detail1.Cat1 = 0; },
                    [](Model& m) { CheckFatigueRailToTopFlange(m, FatigueConfig::OneCrane); },
                    "Fatigue detail \"1 Rail to topflange\" of the overhead crane, span 1: the detail category"},
        FailureCase{"ZeroGammaMf", [](Model& m) { m.Project.GammaMf = 0; },
                    [](Model& m) { CheckFatigueSupportPoint(m, FatigueConfig::OneCrane); }, "support 1: the partial"},
        FailureCase{"ZeroFilletThroat", [](Model& m) { m.Project.FatigueBlockOverhead.Param2 = {"FW", 0}; },
                    [](Model& m) { CheckFatigueBottomFlangeWeb(m, FatigueConfig::OneCrane); },
                    "span 1: the throat a of weld W2"},
        // A range that is not a number must not pass as 0.000 nor hide from the governing row.
        FailureCase{"RangeNotANumber",
                    [](Model& m) { m.Results.Fls1.FlsSigTopRangeEnv(2, 5, 1) = std::nanf(""); },
                    [](Model& m) { CheckFatigueRailToTopFlange(m, FatigueConfig::OneCrane); },
                    "span 2: the fatigue ratio is not a finite number"},
        // D = 1e15 x 1.15 / 80 = 1.44e13 and D^3 = 3.0e39: finite as a
        // double, but the summaries show the ratio as a 32-bit value.
        FailureCase{"OneCraneRatioBeyond32Bit",
                    [](Model& m) { m.Results.Fls1.FlsSigTopRangeEnv(2, 5, 1) = 1e15f; },
                    [](Model& m) { CheckFatigueRailToTopFlange(m, FatigueConfig::OneCrane); },
                    "span 2: the fatigue ratio is not a finite number"},
        FailureCase{"ZeroThroatUnderTheRail",
                    [](Model& m) {
                        FlatBarRail(m);
                        m.Project.FatigueBlockOverhead.Detail3.Cat1 = 160;
                        m.Project.FatigueBlockOverhead.Detail3.Cat2 = 100;
                        m.Project.FatigueBlockOverhead.Param1 = {"FW", 0};
                    },
                    [](Model& m) { CheckFatigueTopFlangeWeb(m, FatigueFactors{}, FatigueConfig::OneCrane); },
                    "Top flange/web\" of the overhead crane, span 1: the throat a of weld W1"},
        // Each crane term is finite, their sum is finite, but not as the
        // 32-bit value the independent ratio is held in.
        FailureCase{"IndependentSumBeyond32Bit",
                    [](Model& m) {
                        FlatBarRail(m);
                        m.Project.FatigueBlockOverhead.Detail3.Cat1 = 160;
                        m.Project.FatigueBlockOverhead.Detail3.Cat2 = 100;
                        // D = 1e10 x 1.15 / 100 = 1.15e8, D^5 = 2.0e40 > 3.4e38.
                        m.Results.Fls1.FlsTauWebRangeEnv(1, 4, 1) = 1e10f;
                    },
                    [](Model& m) { CheckFatigueTopFlangeWeb(m, FatigueFactors{}, FatigueConfig::Independent); },
                    "span 1: the fatigue ratio is not a finite number"},
        FailureCase{"MonorailZeroThroatAtSupport",
                    [](Model& m) {
                        FatigueBlockRec& b = m.Project.FatigueBlockMonorail;
                        b.Detail3.Cat1 = b.Detail3.Cat2 = 80;
                        b.Param2 = {"FW", 0};
                    },
                    [](Model& m) { CheckFatigueMonorailTopFlangeWebAtSupport(m, FatigueFactors{}); },
                    "Top flange/web at support\" of the monorail, support 1: the throat a of weld W2"},
        FailureCase{"MonorailFlangeNoWiderThanTheWeb",
                    [](Model& m) {
                        FatigueBlockRec& b = m.Project.FatigueBlockMonorail;
                        b.Detail6.Cat1 = b.Detail6.Cat2 = 80;
                        m.Project.SpanProfile[2].B2 = 10;
                    },
                    [](Model& m) { CheckFatigueMonorailBottomFlangeWeb(m, FatigueFactors{}); },
                    "of the monorail, span 2: the bottom flange width less the web"},
        FailureCase{"InfiniteGammaFf", [](Model& m) { m.Project.GammaFf = INFINITY; },
                    [](Model& m) { CheckFatigueStiffenerToBottomFlange(m, FatigueConfig::Simultaneous); },
                    "support 1: the partial factor gammaFf"}),
    CaseName{});

}  // namespace
