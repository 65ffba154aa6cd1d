// The report's input blocks on a grid of 100 columns and 80 lines: general
// data, crane and load combinations, profiles, lateral-torsional buckling,
// fatigue details. Lines and columns follow from the column stops
// 10 16 19 / 31 37 40 / 52 58 61 / 74 80 83; a text of n characters is n
// columns wide on the recording surface.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "diagrams/distinct_profiles.h"
#include "report/crane_block.h"
#include "report/fatigue_details_block.h"
#include "report/general_data.h"
#include "report/ltb_block.h"
#include "report/profile_block.h"
#include "report/report_pictures.h"
#include "report_fixtures.h"

namespace tavrik::testing {
namespace {

constexpr double kTop = 8.9;  // the line the page header leaves

// --- general data ---------------------------------------------------------------

TEST(ReportGeneralData, DefaultProjectFullReport) {
    ReportPage g;
    g.SetUp();
    PrintGeneralData(g.r);
    const double y = kTop + 1.5;
    EXPECT_TRUE(g.At("General:", 10, kTop + 0.5));
    EXPECT_TRUE(g.Item("General:").font.bold && g.Item("General:").font.italic && g.Item("General:").font.underline);
    EXPECT_TRUE(g.At("Material: S355", 10, y));
    EXPECT_TRUE(g.At("fy", 31, y));
    EXPECT_TRUE(g.At(" = ", 37, y));
    EXPECT_TRUE(g.At("355 MPa", 40, y));
    EXPECT_TRUE(g.At("E = ", 52, y));
    EXPECT_TRUE(g.At("210000.0 MPa", 61, y));
    EXPECT_TRUE(g.At("gm0/gm1 =", 74, y));
    EXPECT_TRUE(g.At("1.00/1.00", 86, y));
    EXPECT_TRUE(g.At("gmFf/gmMf =", 10, y + 1));
    EXPECT_TRUE(g.At("1.00/1.15", 22, y + 1));
    EXPECT_NEAR(g.m.Work.PrintPosY, kTop + 4, 1e-4);
    EXPECT_TRUE(g.RuleAt(10, 95, kTop + 4));
}

TEST(ReportGeneralData, UlsScopesHaveNoFatigueFactorsAndFactorsBelowOneLoseTheirZero) {
    ReportPage g;
    g.m.Status.PrintScope = 2;
    g.m.Project.GammaM0 = 0.9F;
    g.m.Project.Fyk = 275.4F;  // whole MPa in the report
    g.SetUp();
    PrintGeneralData(g.r);
    EXPECT_TRUE(g.At(".90/1.00", 86, kTop + 1.5));
    EXPECT_TRUE(g.At("275 MPa", 40, kTop + 1.5));
    EXPECT_EQ(g.page.FindText("gmFf/gmMf ="), nullptr);
    EXPECT_NEAR(g.m.Work.PrintPosY, kTop + 3, 1e-4);
    EXPECT_TRUE(g.RuleAt(10, 95, kTop + 3));
}

// --- crane and load combinations -------------------------------------------------

TEST(ReportCraneBlock, DefaultOverheadCraneFullReport) {
    ReportPage g;
    g.SetUp();
    PrintCraneAndLoadCombinations(g.r);
    const double y = kTop + 1.5;
    EXPECT_TRUE(g.At("Crane & Loadcombinations:", 10, kTop + 0.5));
    EXPECT_TRUE(g.At("Cranetype: ", 10, y));
    EXPECT_TRUE(g.At("Overhead Crane", 22, y));
    EXPECT_TRUE(g.At("Craneclass Crane 1: S3", 31, y));
    EXPECT_EQ(g.page.FindText("Acting Independently"), nullptr);
    // Load factors 1.35 and 1.00, dynamic factors 1.10, fatigue (1 + 1.1) / 2
    // = 1.05; each text followed by two blanks before the next label.
    const std::string uls = "1.35*(qk + 1.10*Vk + 1.10*Hk)  ";
    const std::string sls = "1.00*(qk + Vk + Hk)  ";
    EXPECT_TRUE(g.At("ULS: ", 10, y + 1));
    EXPECT_TRUE(g.Item("ULS: ").font.bold);
    EXPECT_TRUE(g.At(uls, 15, y + 1));
    EXPECT_FALSE(g.Item(uls).font.bold);
    EXPECT_TRUE(g.At("SLS: ", 15 + 31, y + 1));
    EXPECT_TRUE(g.At(sls, 51, y + 1));
    EXPECT_TRUE(g.At("FLS: ", 51 + 21, y + 1));
    EXPECT_TRUE(g.At("1.00*1.05*Vk", 77, y + 1));
    EXPECT_EQ(g.m.Work.CombTextFLS, "1.00*1.05*Vk");
    // No gangway load, no options: the rule 1.5 lines under the combinations.
    EXPECT_NEAR(g.m.Work.PrintPosY, kTop + 4, 1e-4);
    EXPECT_TRUE(g.RuleAt(10, 95, kTop + 4));
}

TEST(ReportCraneBlock, TwoCranesWithGangwayAndBothOptions) {
    ReportPage g;
    ProjectRecord& p = g.m.Project;
    p.NumCranes = 2;
    p.CraneOperation = 2;
    p.Psi2V = 1.2F;
    p.GangwayLoad = -2.25F;
    p.LoadStartStopOutside = 1;
    p.ConstantCraneDistance = 1.0F;
    g.m.Status.PrintScope = 4;
    g.SetUp();
    PrintCraneAndLoadCombinations(g.r);
    const double y = kTop + 1.5;
    EXPECT_TRUE(g.At("Craneclass Crane 2: S1", 52, y));
    EXPECT_TRUE(g.At("Acting Simultaneously", 74, y));
    const std::string uls = "1.35*(qk + 1.10*Vk1 + 1.10*Hk1 + 1.20*Vk2 + 1.10*Hk2)  ";
    EXPECT_TRUE(g.At(uls, 15, y + 1));
    // (1 + 1.2) / 2 = 1.10 for crane 2; the two-crane text ends in two blanks.
    EXPECT_EQ(g.m.Work.CombTextFLS, "1.00*(1.05*Vk1 + 1.10*Vk2)  ");
    EXPECT_NE(g.page.FindText("1.00*(1.05*Vk1 + 1.10*Vk2)  "), nullptr);
    // The three combinations take more than the 85 columns from 15 to the
    // page's edge: "FLS:" ends on the edge (its blank passes it unseen), and
    // the FLS text, which does not fit behind it even at the smallest size,
    // goes on the next line from the line's first column. That moves the
    // lines below down by one.
    const double fls = 15.0 + uls.size() + 5 + g.m.Work.CombTextSLS.size() + 2;  // 96
    ASSERT_TRUE(g.At("FLS: ", fls, y + 1));
    EXPECT_DOUBLE_EQ(g.Item("FLS: ").font.size, 8);
    EXPECT_TRUE(g.At("1.00*(1.05*Vk1 + 1.10*Vk2)  ", 10, y + 2));
    EXPECT_TRUE(g.At("Load on gangway qk = -2.3 kN/m", 10, y + 3));
    EXPECT_TRUE(g.At("The crane start/stop outside the beam      Constant distance between the cranes", 10, y + 4));
    EXPECT_NEAR(g.m.Work.PrintPosY, kTop + 6, 1e-4);
    EXPECT_NEAR(PageLine(g.r, g.m.Work.PrintPosY), kTop + 7, 1e-4);
}

TEST(ReportCraneBlock, MonorailUlsReport) {
    ReportPage g(true);
    g.m.Status.PrintScope = 1;
    g.m.Project.ConstantCraneDistance = 1.0F;  // tested as stored
    g.SetUp();
    PrintCraneAndLoadCombinations(g.r);
    const double y = kTop + 1.5;
    EXPECT_TRUE(g.At("Monorail", 22, y));
    EXPECT_TRUE(g.At("Craneclass: S3", 31, y));
    EXPECT_EQ(g.page.FindText("Craneclass Crane 1: S3"), nullptr);
    EXPECT_TRUE(g.At("1.35*(qk + 1.10*Vk + 1.10*Hk)  ", 15, y + 1));
    EXPECT_EQ(g.page.FindText("SLS: "), nullptr);
    EXPECT_EQ(g.page.FindText("FLS: "), nullptr);
    EXPECT_TRUE(g.At("Constant distance between the cranes", 10, y + 2));
    EXPECT_NEAR(g.m.Work.PrintPosY, kTop + 5, 1e-4);
}

// --- lateral-torsional buckling ---------------------------------------------------

void SetFactors(ProjectRecord& p) {
    p.C1EndPos = 1.1F;
    p.C1MidPos = 1.2F;
    p.C2EndPos = 0.45F;
    p.C2MidPos = 0.46F;
    p.C3EndPos = 0.525F;
    p.C3MidPos = 0.53F;
    p.C1EndNeg = 2.6F;
    p.C1MidNeg = 2.7F;
    p.C3EndNeg = 1.0F;
    p.C3MidNeg = 1.05F;
}

TEST(ReportBuckling, SeveralSpansPairEndAndInnerSpans) {
    ReportPage g;
    SetFactors(g.m.Project);
    g.SetUp();
    const double p = 20;
    g.m.Work.PrintPosY = static_cast<Single>(p);
    PrintLateralTorsionalBuckling(g.r);
    EXPECT_TRUE(g.At("Lateral Torsional Buckling:", 10, p + 0.5));
    EXPECT_TRUE(g.At("Positiv Moment", 31, p + 1.5));
    EXPECT_TRUE(g.At("Negativ Moment", 52, p + 1.5));
    // Short rules from the left margin, ColStops3(3) = 61 columns long.
    EXPECT_TRUE(g.RuleAt(10, 71, p + 2.5));
    EXPECT_TRUE(g.At("C1 = (Endspan/Midspan)", 10, p + 2.7));
    EXPECT_TRUE(g.At("1.100/1.200", 31, p + 2.7));
    EXPECT_TRUE(g.At("2.600/2.700", 52, p + 2.7));
    EXPECT_TRUE(g.At("C2 = (Endspan/Midspan)", 10, p + 3.7));
    EXPECT_TRUE(g.At("0.450/0.460", 31, p + 3.7));
    EXPECT_TRUE(g.At("C3 = (Endspan/Midspan)", 10, p + 4.7));
    EXPECT_TRUE(g.At("0.525/0.530", 31, p + 4.7));
    EXPECT_TRUE(g.At("1.000/1.050", 52, p + 4.7));
    EXPECT_EQ(g.page.Texts().size(), 13U);  // no support-moment C2
    EXPECT_TRUE(g.RuleAt(10, 71, p + 5.7));
    EXPECT_TRUE(g.At("Lateral torsional buckling curves: Rolled or welded I-sections (ch 6.3.2.3/EN 1993-1-1)", 10,
                     p + 6.2));
    EXPECT_TRUE(g.At("Load Level: Top of rail", 74, p + 6.2));
    EXPECT_NEAR(g.m.Work.PrintPosY, p + 6.2, 1e-4);
}

TEST(ReportBuckling, OneSpanMonorailGeneralCase) {
    ReportPage g(true);
    SetFactors(g.m.Project);
    g.m.Project.NumSpans = 1;
    g.m.Project.LTBCurveCase = 2;
    g.SetUp();
    const double p = 20;
    g.m.Work.PrintPosY = static_cast<Single>(p);
    PrintLateralTorsionalBuckling(g.r);
    EXPECT_EQ(g.page.FindText("Negativ Moment"), nullptr);
    EXPECT_TRUE(g.RuleAt(10, 50, p + 2.5));  // ColStops2(3) = 40 columns
    EXPECT_TRUE(g.At("C1 = (Endspan)", 10, p + 2.7));
    EXPECT_TRUE(g.At("1.100", 31, p + 2.7));
    EXPECT_TRUE(g.At("C2 = (Endspan)", 10, p + 3.7));
    EXPECT_TRUE(g.At("0.450", 31, p + 3.7));
    EXPECT_TRUE(g.At("C3 = (Endspan)", 10, p + 4.7));
    EXPECT_TRUE(g.At("0.525", 31, p + 4.7));
    EXPECT_TRUE(g.RuleAt(10, 50, p + 5.7));
    EXPECT_TRUE(g.At("Lateral torsional buckling curves: General Case (conservative, ch 6.3.2.2/EN 1993-1-1)", 10,
                     p + 6.2));
    EXPECT_TRUE(g.At("Load Level: On bottom flange", 74, p + 6.2));
}

TEST(ReportBuckling, LoadLevelTexts) {
    const std::pair<Integer, const char*> levels[] = {
        {1, "Top of rail"}, {2, "Top of flange"}, {3, "In shear center"}, {4, "On bottom flange"}, {7, "On bottom flange"}};
    for (const auto& [level, text] : levels) {
        ReportPage g;
        g.m.Project.LoadLevel = level;
        g.SetUp();
        PrintLateralTorsionalBuckling(g.r);
        EXPECT_NE(g.page.FindText(std::string("Load Level: ") + text), nullptr) << level;
    }
}


// --- profiles ----------------------------------------------------------------------

// The default girder: three spans of HEA 300 in S355 (h 290, b 300, tw 8.5,
// tf 14, r 27, A 11250 mm2, Iy 182.6e6 mm4). Its flange outstand
// (150 - 4.25 - 27) / 14 = 8.48 lies between 10 eps = 8.14 and 14 eps =
// 11.39 (eps = 0.814): class 3 in bending either way, so the moment
// resistance is elastic, fy Iy / (h / 2) = 355 * 182.6e6 / 145 = 447.06 kNm.
// Shear area A - 2 b tf + (tw + 2 r) tf = 11250 - 8400 + 62.5 * 14 = 3725 mm2
// (more than 1.2 hw tw = 2672), so VzRd = 3725 * 355 / sqrt(3) = 763.47 kN.
TEST(ReportProfileBlock, DefaultProjectAfterARun) {
    ReportPage g;
    RunOrFail(g.m);
    g.SetUp();
    const double y0 = 20;
    g.m.Work.PrintPosY = static_cast<Single>(y0);
    PrintProfileData(g.r);
    EXPECT_TRUE(g.At("Profile:", 10, y0));
    for (const auto& [text, column] : std::vector<std::pair<std::string, double>>{
             {"Profile", 21}, {"MyRd/VzRd (kNm/kN)", 47}, {"Section Class M+/M-", 64}, {"Comment", 89}}) {
        EXPECT_TRUE(g.At(text, column, y0)) << text;
        EXPECT_TRUE(g.Item(text).font.underline && !g.Item(text).font.bold) << text;
    }
    EXPECT_TRUE(g.At("1 - HEA 300", 21, y0 + 1));
    EXPECT_TRUE(g.At("447.1/763.5", 47, y0 + 1));
    EXPECT_TRUE(g.At("3/3", 64, y0 + 1));
    EXPECT_TRUE(g.At("Deadload (qk) of profile included, non rigid end-post (one stiffener/support)", 21, y0 + 3));
    EXPECT_TRUE(g.At("Rail: Pl 50x30, deadload (qk) not included, not fixed mounted", 21, y0 + 4));
    EXPECT_NEAR(g.m.Work.PrintPosY, y0 + 1.5, 1e-4);
    EXPECT_DOUBLE_EQ(g.page.ScaleWidth(), 100);  // back on the text grid
    EXPECT_FALSE(g.page.Font().underline);

    // The HEA picture: eight lines square (8 / 80 * 1400 = 140 frame units)
    // from 99 across and 1.5 lines under the heading ((20 + 1.5) / 80 * 1400
    // = 376.25 down); the section's outline is its first area.
    const auto areas = g.page.OfKind(DrawItem::Kind::Polygon);
    ASSERT_FALSE(areas.empty());
    for (const DrawItem* a : areas)
        for (const DrawPoint& pt : a->points) {
            EXPECT_GE(pt.x, 99 - 1e-6);
            EXPECT_LE(pt.x, 239 + 1e-6);
            EXPECT_GE(pt.y, 376.25 - 1e-6);
            EXPECT_LE(pt.y, 516.25 + 1e-6);
        }
    EXPECT_EQ(areas.front()->fillColour, Rgb(214, 224, 236));
}

TEST(ReportProfileBlock, MonorailHasNoRailLineAndOtherOptions) {
    ReportPage g(true);
    ProjectRecord& p = g.m.Project;
    p.IncludeBeamDeadLoad = kFalse;
    p.BeamSupport = 2;
    BuildDistinctProfileList(g.m);
    ProfileRec& pr = g.m.Work.DistinctProfiles[1];
    pr.MyRdPos = 110.0F;  // kept without the partial factor
    pr.VzRd = 250.04F;    // kept with it
    pr.ClassPos = 1;
    pr.ClassNeg = 2;
    p.GammaM0 = 1.1F;
    g.SetUp();
    const double y0 = 20;
    g.m.Work.PrintPosY = static_cast<Single>(y0);
    PrintProfileData(g.r);
    EXPECT_TRUE(g.At("100.0/250.0", 47, y0 + 1));
    EXPECT_TRUE(g.At("1/2", 64, y0 + 1));
    EXPECT_TRUE(g.At("Deadload (qk) of profile not Included, rigid end-post (two stiffeners/support)", 21, y0 + 3));
    EXPECT_EQ(g.GridTexts().size(), 9U);  // heading, 4 column heads, 3 row texts, dead load
}

TEST(ReportProfileBlock, RailMountings) {
    const std::pair<Integer, const char*> mountings[] = {
        {1, "fixed mounted"}, {2, "not fixed mounted"}, {3, "mounted on elastometric bearing"}};
    for (const auto& [mounting, text] : mountings) {
        ReportPage g;
        g.m.Project.RailMounting = mounting;
        g.m.Project.IncludeRailDeadLoad = kTrue;
        g.SetUp();
        PrintProfileData(g.r);
        EXPECT_NE(g.page.FindText(std::string("Rail: Pl 50x30, deadload (qk) included, ") + text), nullptr) << text;
    }
}

TEST(ReportProfileBlock, PictureChoice) {
    struct Case {
        const char* series;
        const char* plates;
        bool reinforced;
        const char* picture;
    };
    const Case cases[] = {{"Iu", "PL2", true, "picIur2"}, {"Iu", "PL1", true, "picIu"},
                          {"Is", "PL2", true, "picIsr2"}, {"Is", "", false, "picIs"},
                          {"HEA", "PL1", true, "picHEAr2"}, {"HEB", "", false, "picHEB"},
                          {"HEM", "PL2", true, "picHEMr2"}, {"IPE", "", false, "picIPE"},
                          {"IPN", "PL2", true, "picIPNr2"}, {"UPE", "", false, ""}};
    for (const Case& c : cases) {
        ProfileRec p;
        p.Series = c.series;
        p.ReinfType = c.plates;
        p.Reinforced = c.reinforced ? kTrue : kFalse;
        EXPECT_EQ(ProfilePictureName(p), c.picture) << c.series << " " << c.plates;
    }
}

// Up to six profiles (overhead crane) or seven (monorail) the block keeps its
// ten lines; more profiles push the report's rule (8.5 lines under the
// returned line) and so the next block one line below the last row.
TEST(ReportProfileBlock, ManyProfilesPushTheRuleBelowTheirLastLine) {
    struct Case {
        bool monorail;
        int profiles;
        double advance;
    };
    const Case cases[] = {{false, 6, 1.5}, {false, 7, 2.5}, {false, 30, 25.5},
                          {true, 7, 1.5},  {true, 8, 2.5},  {true, 30, 24.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.monorail ? "monorail " : "overhead crane ") + std::to_string(c.profiles));
        ReportPage g(c.monorail);
        SpansOfDifferentProfiles(g.m, c.profiles);
        BuildDistinctProfileList(g.m);
        g.SetUp();
        const double y0 = 12;
        g.m.Work.PrintPosY = static_cast<Single>(y0);
        PrintProfileData(g.r);
        EXPECT_NEAR(g.m.Work.PrintPosY, y0 + c.advance, 1e-4);
        double last = 0;
        for (const DrawItem* t : g.GridTexts()) last = std::max(last, t->points[0].y);
        // Rows y0 + 1 .. y0 + k, a blank line, dead load, rail (overhead crane).
        EXPECT_NEAR(last, y0 + c.profiles + (c.monorail ? 2 : 3), 1e-4);
        EXPECT_LT(last, g.m.Work.PrintPosY + 8.5);
    }
}

// --- fatigue details ----------------------------------------------------------------

TEST(ReportFatigueDetails, DefaultOverheadCrane) {
    ReportPage g;
    g.SetUp();
    const double p = 30;
    g.m.Work.PrintPosY = static_cast<Single>(p);
    PrintFatigueDetailsOverheadCrane(g.r);
    EXPECT_TRUE(g.RuleAt(10, 95, p + 1.5));
    EXPECT_TRUE(g.At("Fatigue Details:", 10, p + 2));
    // Details 1, 2, 3, 5, 6 selected; 4 is not and takes no line. Captions
    // at ColStops2(1) + 10, categories at ColStops3(1) + 10, welds, splices
    // and support at ColStops4(1).
    const double d = p + 3.5;
    EXPECT_TRUE(g.At("1 Rail to topflange", 41, d));
    EXPECT_TRUE(g.At("Cx = 90", 62, d));
    EXPECT_TRUE(g.At("2 Stiffener to bottom flange", 41, d + 1));
    EXPECT_TRUE(g.At("Cx = 80", 62, d + 1));
    EXPECT_TRUE(g.At("3 Top flange/web", 41, d + 2));
    EXPECT_TRUE(g.At("Cz/Ct = 160/100", 62, d + 2));
    EXPECT_TRUE(g.At("Full Pen Weld ", 74, d + 2));
    EXPECT_EQ(g.page.FindText("4 Bottom flange/web"), nullptr);
    EXPECT_TRUE(g.At("5 Beam Splice", 41, d + 3));
    EXPECT_TRUE(g.At("Cx = 80", 62, d + 3));
    EXPECT_TRUE(g.At("Span: 2  x = 1000  Span: 3  x = 1000", 74, d + 3));
    EXPECT_TRUE(g.At("6  Support Point", 41, d + 4));
    EXPECT_TRUE(g.At("Cz = 80", 62, d + 4));
    EXPECT_TRUE(g.At("Fillet Weld - a4.0", 74, d + 4));
    EXPECT_TRUE(g.At("e = 100, t = 15", 74, d + 5));
    EXPECT_NEAR(g.m.Work.PrintPosY, p + 11.5, 1e-4);
    EXPECT_DOUBLE_EQ(g.page.ScaleWidth(), 100);
}

TEST(ReportFatigueDetails, DefaultMonorail) {
    ReportPage g(true);
    g.SetUp();
    const double p = 30;
    g.m.Work.PrintPosY = static_cast<Single>(p);
    PrintFatigueDetailsMonorail(g.r);
    const double d = p + 3.5;
    EXPECT_TRUE(g.At("1 Edge of Support", 41, d));
    EXPECT_TRUE(g.At("Cx = 56", 62, d));
    EXPECT_TRUE(g.At("2 Support to top flange", 41, d + 1));
    EXPECT_TRUE(g.At("Cz = 80", 62, d + 1));
    EXPECT_TRUE(g.At("Full Pen Weld ", 74, d + 1));
    EXPECT_TRUE(g.At("e = 150, t = 15", 74, d + 2));
    EXPECT_TRUE(g.At("3 Top flange/web at support", 41, d + 3));
    EXPECT_TRUE(g.At("Cz/Ct = 80/100", 62, d + 3));
    EXPECT_TRUE(g.At("5 Beam Splice", 41, d + 4));
    EXPECT_TRUE(g.At("Span: 2  x = 1000  Span: 3  x = 1000", 74, d + 4));
    EXPECT_TRUE(g.At("6 Bottom flange/web", 41, d + 5));
    EXPECT_TRUE(g.At("Cy/Ct = 160/100", 62, d + 5));
    EXPECT_TRUE(g.At("Full Pen Weld ", 74, d + 5));
    EXPECT_EQ(g.Count("Full Pen Weld "), 3);
    EXPECT_NEAR(g.m.Work.PrintPosY, p + 11.5, 1e-4);
}

TEST(ReportFatigueDetails, EveryDetailAndSpliceFillsTheEightLines) {
    ReportPage g;
    FatigueBlockRec& b = g.m.Project.FatigueBlockOverhead;
    b.Detail4.Check = kTrue;
    b.Detail2.Check = kTrue;
    for (int k = 1; k <= 4; ++k) b.SpliceOn[k] = kTrue;
    b.SpliceDist[4] = 2999.6F;  // whole millimetres
    b.Param2.Text = "";          // anything but "FW" is a full-penetration weld
    b.Param6.Text = " 12";
    g.SetUp();
    const double p = 30;
    g.m.Work.PrintPosY = static_cast<Single>(p);
    PrintFatigueDetailsOverheadCrane(g.r);
    EXPECT_TRUE(g.At("4 Bottom flange/web", 41, p + 6.5));
    EXPECT_TRUE(g.At("Full Pen Weld ", 74, p + 6.5));
    EXPECT_TRUE(g.At("Span: 2  x = 4000  Span: 3  x = 3000", 74, p + 8.5));
    EXPECT_TRUE(g.At("e = 100, t = 12", 74, p + 10.5));  // the last line, above the returned one
    EXPECT_NEAR(g.m.Work.PrintPosY, p + 11.5, 1e-4);
}

TEST(ReportFatigueDetails, SplicesAndEmptyBlock) {
    {
        // Splices 3 and 4 only: nothing on the caption line, text B below.
        ReportPage g;
        FatigueBlockRec& b = g.m.Project.FatigueBlockOverhead;
        b.Detail1.Check = b.Detail2.Check = b.Detail3.Check = b.Detail6.Check = kFalse;
        b.SpliceOn[1] = b.SpliceOn[2] = kFalse;
        b.SpliceOn[3] = b.SpliceOn[4] = kTrue;
        g.SetUp();
        PrintFatigueDetailsOverheadCrane(g.r);
        const double d = kTop + 3.5;
        EXPECT_TRUE(g.At("5 Beam Splice", 41, d));
        EXPECT_TRUE(g.At("Span: 2  x = 4000  Span: 3  x = 3000", 74, d + 1));
        // Heading, caption and category at 8 points; text B's 36 characters
        // fit the 26 columns left of the page's edge at 8 * 26 / 36 points.
        EXPECT_EQ(g.GridTexts().size(), 3U);
        EXPECT_NEAR(g.Item("Span: 2  x = 4000  Span: 3  x = 3000").font.size, 8.0 * 26 / 36, 1e-9);
    }
    {
        // Splice 1 off, splice 2 on: no leading blanks.
        ReportPage g(true);
        g.m.Project.FatigueBlockMonorail.SpliceOn[1] = kFalse;
        g.SetUp();
        PrintFatigueDetailsMonorail(g.r);
        EXPECT_NE(g.page.FindText("Span: 3  x = 1000"), nullptr);
    }
    {
        // Nothing selected: rule, heading and sketch, and still 11.5 lines.
        ReportPage g;
        FatigueBlockRec& b = g.m.Project.FatigueBlockOverhead;
        b.Detail1.Check = b.Detail2.Check = b.Detail3.Check = b.Detail5Check = b.Detail6.Check = kFalse;
        g.SetUp();
        PrintFatigueDetailsOverheadCrane(g.r);
        ASSERT_EQ(g.GridTexts().size(), 1U);
        EXPECT_EQ(g.GridTexts().front()->text, "Fatigue Details:");
        EXPECT_FALSE(g.page.OfKind(DrawItem::Kind::Rectangle).empty());  // the sketch
        EXPECT_NEAR(g.m.Work.PrintPosY, kTop + 11.5, 1e-4);
    }
}

// The sketch stands in a box nine lines high from 3.5 lines under the
// block's start and 1.95 times as wide: at P = 30 on 80 lines from
// (33.5 / 80 * 1400 = 586.25) to (42.5 / 80 * 1400 = 743.75), and from 99
// to 99 + 1.95 * 157.5 = 406.125 across. On this page that is past the
// captions' column 41 (41 / 100 * 989 = 405.49): with captions beside it
// the box shrinks, keeping its aspect, to end a blank (one column) before
// them, at 40 / 100 * 989 = 395.6, by the factor 296.6 / 307.125. The page
// keeps its pen.
TEST(ReportFatigueDetails, SketchFillsItsBoxAndLeavesThePen) {
    for (bool monorail : {false, true}) {
        for (bool captions : {false, true}) {
            SCOPED_TRACE(std::string(monorail ? "monorail" : "overhead crane") + (captions ? "" : ", no detail"));
            ReportPage g(monorail);
            if (!captions) {
                FatigueBlockRec& b =
                    monorail ? g.m.Project.FatigueBlockMonorail : g.m.Project.FatigueBlockOverhead;
                for (FatigueDetailRec* d : {&b.Detail1, &b.Detail2, &b.Detail3, &b.Detail4, &b.Detail6})
                    d->Check = kFalse;
                b.Detail5Check = kFalse;
            }
            g.SetUp();
            g.page.SetLineWidth(3);
            g.m.Work.PrintPosY = 30;
            monorail ? PrintFatigueDetailsMonorail(g.r) : PrintFatigueDetailsOverheadCrane(g.r);
            const auto boxes = g.page.OfKind(DrawItem::Kind::Rectangle);
            ASSERT_FALSE(boxes.empty());
            // The sketch's white ground is its first figure and covers the box.
            const double factor = captions ? (395.6 - 99) / (406.125 - 99) : 1;
            EXPECT_NEAR(boxes.front()->points[0].x, 99, 1e-6);
            EXPECT_NEAR(boxes.front()->points[0].y, 586.25, 1e-6);
            EXPECT_NEAR(boxes.front()->points[1].x, 99 + 307.125 * factor, 1e-6);
            EXPECT_NEAR(boxes.front()->points[1].y, 586.25 + 157.5 * factor, 1e-6);
            EXPECT_DOUBLE_EQ(g.page.LineWidth(), 3);
            EXPECT_EQ(g.page.Font().family, "Liberation Sans");
            EXPECT_DOUBLE_EQ(g.page.Font().size, 8);
        }
    }
}

}  // namespace
}  // namespace tavrik::testing
