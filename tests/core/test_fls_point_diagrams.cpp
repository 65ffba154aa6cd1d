// The fatigue stress diagrams of the top flange and the web, the stress-range
// diagrams and the fatigue reactions on the recording surface, from result
// arrays filled by hand (screen: 1000 by 200 units on 1000 by 200 pixels, a
// character 6 units wide and a line 12 high). Two spans of 6000 mm: 0.075
// units per mm, supports at 50, 500 and 950.
#include <gtest/gtest.h>

#include <map>

#include "case_names.h"
#include "diagram_fixtures.h"
#include "diagrams/diagram_frame.h"
#include "diagrams/fls_reactions.h"
#include "diagrams/fls_stress_ranges.h"
#include "diagrams/fls_stresses.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using K = DrawItem::Kind;
using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

// A set dimensioned as the fatigue assessment dimensions it, all zero.
void DimensionSet(Model& m, int set) {
    FatigueStressSet& f = m.Results.FlsSet(set);
    const int rows = 20 * m.Project.NumSpans + 1;
    for (auto* a : {&f.FlsSigTopMaxEnv, &f.FlsSigTopMinEnv, &f.FlsSigTopRangeEnv, &f.FlsTauWebMaxEnv,
                    &f.FlsTauWebMinEnv, &f.FlsTauWebRangeEnv})
        a->redim(1, rows, 1, 21, 1, 3);
    for (auto* a : {&f.FlsSigTopMaxSpan, &f.FlsSigTopMinSpan, &f.FlsSigTopRangeSpan, &f.FlsTauWebMaxSpan,
                    &f.FlsTauWebMinSpan, &f.FlsTauWebRangeSpan})
        a->redim(1, rows, 1, 6);
}

class FlsPoints : public ::testing::Test {
protected:
    void SetUp() override {
        m = SpansModel({6000, 6000});
        DimensionSet(m, 1);
        DimensionSet(m, 2);
    }
    Model m;
};

// --- stresses, top flange -----------------------------------------------------

// Set 1: maxima 40 MPa at 2400 mm and 30 MPa at 4500 mm of span 2, whose
// station 21 (over the last support) holds only 12; minima -20 at 3000 and
// -10 at 1500 (scale 40; axis at 70, tension up).
TEST_F(FlsPoints, TopFlangeStressesMarkEverySpansMaximum) {
    FatigueStressSet& f = m.Results.Fls1;
    f.FlsSigTopMaxSpan(1, 1) = 40;
    f.FlsSigTopMaxSpan(1, 2) = 2400;
    f.FlsSigTopMaxSpan(2, 1) = 30;
    f.FlsSigTopMaxSpan(2, 2) = 4500;
    f.FlsSigTopMaxEnv(1, 9, 1) = 40;
    f.FlsSigTopMaxEnv(1, 21, 1) = 25;
    f.FlsSigTopMaxEnv(2, 1, 1) = 35;
    f.FlsSigTopMaxEnv(2, 16, 1) = 30;
    f.FlsSigTopMaxEnv(2, 21, 1) = 12;
    f.FlsSigTopMinSpan(1, 1) = -20;
    f.FlsSigTopMinSpan(1, 2) = 3000;
    f.FlsSigTopMinSpan(2, 1) = -10;
    f.FlsSigTopMinSpan(2, 2) = 1500;
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSStressTopFlangeCrane1(m, s, 0, 0, 0));
    EXPECT_EQ(s.Items().front().kind, K::Clear);

    const DrawItem& title = TextItem(s, "FLS - Stress in top flange (MPa)");
    EXPECT_EQ(title.points[0], (DrawPoint{2, 2}));
    EXPECT_EQ(title.font.family, "Liberation Sans Narrow");
    EXPECT_TRUE(title.font.underline);
    EXPECT_EQ(title.colour, kBlack);
    const DrawItem& legend = TextItem(s, "Max/Min");
    EXPECT_EQ(legend.points[0], (DrawPoint{5, 70 - kLine}));
    EXPECT_TRUE(legend.font.underline);
    EXPECT_NE(FindLine(s, {50, 70}, {950, 70}), nullptr);
    EXPECT_NE(FindLine(s, {500, 70}, {500, 105}), nullptr);  // the inner support's tick, 35 down

    // Maxima: circle at the span maximum, the label's top 17 above it; the
    // last span too, with its own maximum (not station 21's 12 MPa). Span
    // 1's label 17 above its circle (at 13) would reach into the title's
    // line (2 to 2 + kLine): as the girder's largest maximum it stands just
    // below the title instead, towards the axis, since above is no room.
    const std::string max1 = "Sig= 40.0, x=2400", max2 = "Sig= 30.0, x=4500";
    EXPECT_TRUE(HasCircle(s, 230, 30, 2));
    EXPECT_AT(s, max1, 230 - W(max1) / 2, 2 + kLine);
    EXPECT_TRUE(HasCircle(s, 837.5, 40, 2));
    EXPECT_AT(s, max2, 837.5 - W(max2) / 2, 23);
    EXPECT_EQ(s.FindText("Sig= 12.0, x=4500"), nullptr);
    EXPECT_EQ(s.FindText("Sig= 25.0, x=2400"), nullptr);
    // Minima below the axis, labels hanging from their circles.
    const std::string min1 = "Sig= -20.0, x=3000", min2 = "Sig= -10.0, x=1500";
    EXPECT_TRUE(HasCircle(s, 275, 90, 2));
    EXPECT_AT(s, min1, 275 - W(min1) / 2, 90);
    EXPECT_TRUE(HasCircle(s, 612.5, 80, 2));
    EXPECT_AT(s, min2, 612.5 - W(min2) / 2, 80);
    EXPECT_EQ(Circles(s).size(), 4u);

    // No station 1 (span 2's 35 MPa): the curve runs from station 21 of span
    // 1 (25 MPa) to station 2 of span 2; 81 lines a curve.
    EXPECT_NE(FindLine(s, {500, 70}, {500, 45}), nullptr);
    EXPECT_EQ(FindLine(s, {500, 70}, {500, 35}), nullptr);
    EXPECT_EQ(FindLine(s, {500, 45}, {500, 35}), nullptr);
    const auto colours = LinesByColour(s);
    EXPECT_EQ(colours.at(kRed), 81);
    EXPECT_EQ(colours.at(kBlue), 81);
    EXPECT_EQ(colours.at(kBlack), 2);
}

// --- stresses, web --------------------------------------------------------------

// Set 2: the shear just right of the supports 12 and 8 MPa, span minima -16
// (scale 16) and 0.
TEST_F(FlsPoints, WebShearLabelsAtTheSupportsWithFixedSigns) {
    m.Project.NumCranes = 2;
    FatigueStressSet& f = m.Results.Fls2;
    f.FlsTauWebMaxEnv(1, 1, 1) = 12;
    f.FlsTauWebMaxEnv(2, 1, 1) = 8;
    f.FlsTauWebMaxSpan(1, 1) = 12;
    f.FlsTauWebMaxSpan(2, 1) = 8;
    f.FlsTauWebMinSpan(1, 1) = -16;
    f.FlsTauWebMinSpan(1, 2) = 6000;
    f.FlsTauWebMinEnv(1, 21, 1) = -16;
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSShearStressWebCrane2(m, s, 0, 0, 0));
    EXPECT_EQ(s.Texts().front(), "FLS - Crane 2 - Shear stress in web (MPa)");
    EXPECT_AT(s, "Max/Min", 5, 70);  // just below the axis

    // Span 1 in two lines left of the girder, span 2 ending 2 left of its
    // support; circles at the station-1 values (12 of 16: 30 up; 8: 20 up).
    EXPECT_AT(s, "Tau=", 10, 25);
    EXPECT_AT(s, "+12.0", 10, 40);
    EXPECT_AT(s, "Tau=+8.0", 500 - W("Tau=+8.0") - 2, 25);
    EXPECT_TRUE(HasCircle(s, 50, 40, 2));
    EXPECT_TRUE(HasCircle(s, 500, 50, 2));
    // Minima at the span's right support, one minus sign before the
    // magnitude: -16 reads Tau=-16.0, 0 reads Tau=-0.0.
    EXPECT_TRUE(HasCircle(s, 500, 110, 2));
    EXPECT_AT(s, "Tau=-16.0", 500 - W("Tau=-16.0") / 2, 110);
    EXPECT_TRUE(HasCircle(s, 950, 70, 2));
    EXPECT_AT(s, "Tau=-0.0", 950 - W("Tau=-0.0") / 2, 70);

    // Station 1 as a vertical from the axis at each support, no ticks.
    const DrawItem* up = FindLine(s, {50, 70}, {50, 40});
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->colour, kRed);
    EXPECT_NE(FindLine(s, {500, 70}, {500, 50}), nullptr);
    const auto colours = LinesByColour(s);
    EXPECT_EQ(colours.at(kRed), 83);
    EXPECT_EQ(colours.at(kBlue), 83);
    EXPECT_EQ(colours.at(kBlack), 1);
}

struct TitleCase {
    const char* name;
    bool (*draw)(Model&, DrawSurface&, double, double, int);
    int cranes;
    const char* title;
};

class FlsTitles : public FlsPoints, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(FlsTitles, FollowTheNumberOfCranes) {
    const TitleCase& c = GetParam();
    m.Project.NumCranes = static_cast<Integer>(c.cranes);
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(c.draw(m, s, 0, 0, 0));
    EXPECT_EQ(s.Texts().front(), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Members, FlsTitles,
    ::testing::Values(
        TitleCase{"TopCrane1OneCrane", DrawFLSStressTopFlangeCrane1, 1, "FLS - Stress in top flange (MPa)"},
        TitleCase{"TopCrane1TwoCranes", DrawFLSStressTopFlangeCrane1, 2, "FLS - Crane 1 - Stress in top flange (MPa)"},
        TitleCase{"TopCrane2", DrawFLSStressTopFlangeCrane2, 2, "FLS - Crane 2 - Stress in top flange (MPa)"},
        TitleCase{"WebCrane1OneCrane", DrawFLSShearStressWebCrane1, 1, "FLS - Shear stress in web (MPa)"},
        TitleCase{"WebCrane1TwoCranes", DrawFLSShearStressWebCrane1, 2, "FLS - Crane 1 - Shear stress in web (MPa)"},
        TitleCase{"RangeTopCrane1OneCrane", DrawFLSStressRangeTopFlangeCrane1, 1,
                  "FLS - stress range top flange (MPa)"},
        TitleCase{"RangeTopCrane1TwoCranes", DrawFLSStressRangeTopFlangeCrane1, 2,
                  "FLS - Crane 1 - stress range top flange (MPa)"},
        TitleCase{"RangeTopCrane2", DrawFLSStressRangeTopFlangeCrane2, 2,
                  "FLS - Crane 2 - stress range top flange (MPa)"},
        TitleCase{"RangeWebCrane1OneCrane", DrawFLSShearRangeWebCrane1, 1, "FLS - shear stress range in web (MPa)"},
        TitleCase{"RangeWebCrane1TwoCranes", DrawFLSShearRangeWebCrane1, 2,
                  "FLS - Crane 1 shear stress range in web (MPa)"},
        TitleCase{"RangeWebCrane2", DrawFLSShearRangeWebCrane2, 2, "FLS - Crane 2 shear stress range in web (MPa)"}),
    CaseName{});

// An all-zero set (crane 2 with the cranes at a constant distance): both
// curves on the axis, every label 0.0 at its place, nothing divided by zero.
TEST_F(FlsPoints, AllZeroSetsDrawOnTheAxisWithZeroLabels) {
    m.Project.NumCranes = 2;
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSStressTopFlangeCrane2(m, s, 0, 0, 0));
    ASSERT_TRUE(DrawFLSStressRangeTopFlangeCrane2(m, s, 0, 0, 0));
    // Circles at the span starts: on the axis, at 50 and 500.
    for (double x : {50.0, 500.0}) {
        EXPECT_TRUE(HasCircle(s, x, 70, 2)) << x;
        EXPECT_TRUE(HasCircle(s, x, 140, 2)) << x;
    }
    for (const std::string& t : s.Texts())
        if (t.rfind("Sig=", 0) == 0) EXPECT_EQ(t, "Sig= 0.0, x=0");
        else if (t.rfind("dSig=", 0) == 0) EXPECT_EQ(t, "dSig=0.0, x=0");

    RecordingSurface w(1000, 200);
    ASSERT_TRUE(DrawFLSShearStressWebCrane2(m, w, 0, 0, 0));
    ASSERT_TRUE(DrawFLSShearRangeWebCrane2(m, w, 0, 0, 0));
    EXPECT_EQ(w.Texts(), (std::vector<std::string>{"FLS - Crane 2 - Shear stress in web (MPa)", "Max/Min", "Tau=",
                                                   "+0.0", "Tau=+0.0", "Tau=-0.0", "Tau=-0.0",
                                                   "FLS - Crane 2 shear stress range in web (MPa)",
                                                   "dTau=0.0, x=0", "dTau=0.0, x=0"}));
    for (const DrawItem* l : w.OfKind(K::Line))
        if (l->colour != kBlack) EXPECT_TRUE(l->points[0].y == l->points[1].y);
}

// --- stress ranges -------------------------------------------------------------

// Set 1, top flange: ranges 48 MPa at 3000 mm and 24 at 0 of span 2 (scale
// 48; axis at 140 below the stresses, ranges hanging down).
TEST_F(FlsPoints, TopFlangeRangeBelowTheStressesWithoutStationOne) {
    m.Project.NumCranes = 2;
    FatigueStressSet& f = m.Results.Fls1;
    f.FlsSigTopRangeSpan(1, 1) = 48;
    f.FlsSigTopRangeSpan(1, 2) = 3000;
    f.FlsSigTopRangeSpan(2, 1) = 24;
    f.FlsSigTopRangeSpan(2, 2) = 0;
    f.FlsSigTopRangeEnv(1, 11, 1) = 48;
    f.FlsSigTopRangeEnv(1, 1, 1) = 6;
    f.FlsSigTopRangeEnv(1, 21, 1) = 12;
    f.FlsSigTopRangeEnv(2, 1, 1) = 24;
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSStressRangeTopFlangeCrane1(m, s, 0, 0, 0));
    EXPECT_TRUE(s.OfKind(K::Clear).empty());
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 200);
    EXPECT_NE(FindLine(s, {50, 140}, {950, 140}), nullptr);
    EXPECT_NE(FindLine(s, {500, 142}, {500, 122}), nullptr);  // the tick through the axis
    const DrawItem& title = TextItem(s, "FLS - Crane 1 - stress range top flange (MPa)");
    EXPECT_EQ(title.points[0], (DrawPoint{5, 140 - 1.2 * kLine}));
    EXPECT_TRUE(title.font.underline);

    const std::string r1 = "dSig=48.0, x=3000", r2 = "dSig=24.0, x=0";
    EXPECT_TRUE(HasCircle(s, 275, 180, 2));
    EXPECT_AT(s, r1, 275 - W(r1) / 2, 180);
    EXPECT_TRUE(HasCircle(s, 500, 160, 2));
    EXPECT_AT(s, r2, 500 - W(r2) / 2, 160);

    // The curve starts on the axis and never visits a span's first station.
    EXPECT_EQ(FindLine(s, {50, 140}, {50, 145}), nullptr);
    EXPECT_EQ(FindLine(s, {500, 150}, {500, 160}), nullptr);
    EXPECT_EQ(LinesByColour(s).at(kBlue), 81);
}

// Set 2, web: ranges 30 MPa at 0 and 15 at 6000 (scale 30), labelled at
// mid-span at the bottom of the curve band without circles; each span's
// first station joins the point before it.
TEST_F(FlsPoints, WebRangeLabelsAtMidSpan) {
    m.Project.NumCranes = 2;
    FatigueStressSet& f = m.Results.Fls2;
    f.FlsTauWebRangeSpan(1, 1) = 30;
    f.FlsTauWebRangeSpan(1, 2) = 0;
    f.FlsTauWebRangeSpan(2, 1) = 15;
    f.FlsTauWebRangeSpan(2, 2) = 6000;
    f.FlsTauWebRangeEnv(1, 1, 1) = 30;
    f.FlsTauWebRangeEnv(1, 21, 1) = 15;
    f.FlsTauWebRangeEnv(2, 1, 1) = 30;
    f.FlsTauWebRangeEnv(2, 21, 1) = 15;
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSShearRangeWebCrane2(m, s, 0, 0, 0));
    EXPECT_AT(s, "dTau=30.0, x=0", 275, 180);
    EXPECT_AT(s, "dTau=15.0, x=6000", 725, 180);
    EXPECT_TRUE(s.OfKind(K::Circle).empty());
    EXPECT_NE(FindLine(s, {50, 140}, {50, 180}), nullptr);   // from the axis at the girder's start
    EXPECT_NE(FindLine(s, {500, 160}, {500, 180}), nullptr);  // from 15 to 30 MPa over the support
    EXPECT_EQ(LinesByColour(s).at(kBlue), 83);

    // On the page: its own frame, half as high.
    RecordingSurface page(1200, 1400);
    page.SetScale(0, 0, 1200, 1400);
    ASSERT_TRUE(DrawFLSShearRangeWebCrane2(m, page, 120, 600, 1));
    EXPECT_EQ(page.ScaleCalls(), 1);
    EXPECT_TRUE(page.OfKind(K::Clear).empty());
    EXPECT_EQ(page.OfKind(K::Rectangle).at(0)->points, (std::vector<DrawPoint>{{115, 600}, {1130, 698}}));
    EXPECT_NE(FindLine(page, {170, 635}, {1070, 635}), nullptr);
    EXPECT_AT(page, "dTau=30.0, x=0", 120 + 275, 675);
    EXPECT_DOUBLE_EQ(TextItem(page, "dTau=30.0, x=0").font.size, 7);
}

TEST_F(FlsPoints, ScreenScaleIsSetAlsoWhileMinimised) {
    RecordingSurface s(300, 60);
    s.SetScale(0, 0, 1000, 100);
    s.SetHostMinimised(true);
    ASSERT_TRUE(DrawFLSStressTopFlangeCrane1(m, s, 0, 0, 0));
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 200);
    s.SetScale(0, 0, 1000, 100);
    ASSERT_TRUE(DrawFLSShearRangeWebCrane1(m, s, 0, 0, 0));
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 200);
}

TEST_F(FlsPoints, MissingSetsDrawNothingAndNoLengthTheTitleOnly) {
    m.Results.Fls2 = FatigueStressSet{};
    EXPECT_FALSE(FlsTopFlangeStressPresent(m, 2));
    EXPECT_FALSE(FlsWebStressPresent(m, 2));
    EXPECT_FALSE(FlsRangePresent(m, FlsRangeMember::Point::TopFlange, 2));
    EXPECT_FALSE(FlsRangePresent(m, FlsRangeMember::Point::Web, 2));
    EXPECT_TRUE(FlsWebStressPresent(m, 1));
    RecordingSurface s(1000, 200);
    for (auto draw : {DrawFLSStressTopFlangeCrane2, DrawFLSShearStressWebCrane2, DrawFLSStressRangeTopFlangeCrane2,
                      DrawFLSShearRangeWebCrane2})
        EXPECT_FALSE(draw(m, s, 0, 0, 0));
    EXPECT_TRUE(s.Items().empty());

    m.Project.SpanLength[1] = m.Project.SpanLength[2] = 0;
    EXPECT_TRUE(DrawFLSShearStressWebCrane2(m, s, 0, 0, 0));
    EXPECT_TRUE(DrawFLSShearRangeWebCrane2(m, s, 0, 0, 0));
    EXPECT_EQ(s.Texts(),
              (std::vector<std::string>{"FLS - Shear stress in web (MPa)", "FLS - shear stress range in web (MPa)"}));
    EXPECT_TRUE(s.OfKind(K::Line).empty());
}

// --- reactions -------------------------------------------------------------------

void DimensionReactions(Model& m) {
    ResultsRec& r = m.Results;
    for (auto* a : {&r.FlsRzMax1, &r.FlsRzMin1, &r.FlsRzMax2, &r.FlsRzMin2, &r.FlsRzMax12, &r.FlsRzMin12})
        a->redim(1, m.Project.NumSpans + 1);
}

// Pass 1: 48.7/-3.0, 150.0/0.0 and -1.0/-4.0 kN (a negative largest keeps
// the fixed plus sign); pass 2 and pass 12 small values.
class FlsReactions : public FlsPoints {
protected:
    void SetUp() override {
        FlsPoints::SetUp();
        DimensionReactions(m);
        ResultsRec& r = m.Results;
        const Single max1[] = {48700, 150000, -1000}, min1[] = {-3000, 0, -4000};
        for (int k = 1; k <= 3; ++k) {
            r.FlsRzMax1[k] = max1[k - 1];
            r.FlsRzMin1[k] = min1[k - 1];
            r.FlsRzMax2[k] = 20000;
            r.FlsRzMin2[k] = -1000;
            r.FlsRzMax12[k] = 0;
            r.FlsRzMin12[k] = 0;
        }
    }
};

TEST_F(FlsReactions, OneCraneOneRowPerSupport) {
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSReactions(m, s, 0, 0, 0));
    EXPECT_EQ(s.Items().front().kind, K::Clear);
    const DrawItem& title = TextItem(s, "FLS - Reactions (kN) excluding lamda factor");
    EXPECT_EQ(title.points[0], (DrawPoint{2, 2}));
    EXPECT_EQ(title.font.family, "Liberation Sans Narrow");
    EXPECT_TRUE(title.font.underline);
    EXPECT_EQ(title.colour, kBlack);

    // The thick blue axis, then per support a stem and an inverted V.
    const DrawItem* axis = FindLine(s, {50, 40}, {950, 40});
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->colour, kBlue);
    EXPECT_DOUBLE_EQ(axis->lineWidth, 3);
    for (double x : {50.0, 500.0, 950.0}) {
        const DrawItem* stem = FindLine(s, {x, 70}, {x, 40});
        ASSERT_NE(stem, nullptr) << x;
        EXPECT_EQ(stem->colour, kBlack);
        EXPECT_DOUBLE_EQ(stem->lineWidth, 2);
        EXPECT_NE(FindLine(s, {x - 5, 47}, {x, 40}), nullptr) << x;
        EXPECT_NE(FindLine(s, {x, 40}, {x + 5, 47}), nullptr) << x;
    }
    // Support 1 near the left edge, inner supports centred, the last support
    // centred 20 units left of it.
    const std::string r1 = "Rz=+48.7/-3.0", r2 = "Rz=+150.0/0.0", r3 = "Rz=+-1.0/-4.0";
    EXPECT_AT(s, r1, 5, 72);
    EXPECT_AT(s, r2, 500 - W(r2) / 2, 72);
    EXPECT_AT(s, r3, 930 - W(r3) / 2, 72);
    EXPECT_EQ(s.Texts(), (std::vector<std::string>{"FLS - Reactions (kN) excluding lamda factor", r1, r2, r3}));
    EXPECT_DOUBLE_EQ(s.LineWidth(), 1);  // the thin pen again at the end
}

TEST_F(FlsReactions, TwoCranesRowsFollowTheOperation) {
    m.Project.NumCranes = 2;
    for (int operation : {1, 2}) {
        SCOPED_TRACE(operation);
        m.Project.CraneOperation = static_cast<Integer>(operation);
        RecordingSurface s(1000, 200);
        ASSERT_TRUE(DrawFLSReactions(m, s, 0, 0, 0));
        const std::string a1 = "Rz=+150.0/0.0 (Crane1)", a2 = "Rz=+20.0/-1.0 (Crane2)", a3 = "Rz=+0.0/0.0 (Crane 1+2)";
        // Rows 2 and 3 start where row 1, centred on the inner support, starts.
        const double x = 500 - W(a1) / 2;
        EXPECT_TRUE(HasTextAt(s, a1, x, 72));
        EXPECT_TRUE(HasTextAt(s, a2, x, 87));
        EXPECT_EQ(HasTextAt(s, a3, x, 102), operation == 2);
        EXPECT_TRUE(HasTextAt(s, "Rz=+48.7/-3.0 (Crane1)", 5, 72));
        EXPECT_TRUE(HasTextAt(s, "Rz=+20.0/-1.0 (Crane2)", 5, 87));
        // At the last support row 1 is centred 20 left of it; the longer row
        // 3 would end 4 units beyond the picture's 998 and takes all three
        // rows in with it.
        const std::string last = "Rz=+-1.0/-4.0 (Crane1)";
        const double at = operation == 2 ? 998 - W(a3) : 930 - W(last) / 2;
        EXPECT_TRUE(HasTextAt(s, last, at, 72));
        EXPECT_TRUE(HasTextAt(s, "Rz=+20.0/-1.0 (Crane2)", at, 87));
        EXPECT_EQ(HasTextAt(s, a3, at, 102), operation == 2);
        EXPECT_EQ(s.OfKind(K::Label).size(), 1u + (operation == 2 ? 9u : 6u));
    }
}

// One span: support 2 is the last one, its label centred 20 left of 950; on
// the page the frame runs 138 units down and nothing is cleared.
TEST_F(FlsReactions, OneSpanAndThePrintedPage) {
    Model one = SpansModel({8000});
    DimensionReactions(one);
    one.Results.FlsRzMax1[2] = 105000;
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSReactions(one, s, 0, 0, 0));
    EXPECT_AT(s, "Rz=+0.0/0.0", 5, 72);
    EXPECT_AT(s, "Rz=+105.0/0.0", 930 - W("Rz=+105.0/0.0") / 2, 72);

    RecordingSurface page(1200, 1400);
    page.SetScale(0, 0, 1200, 1400);
    ASSERT_TRUE(DrawFLSReactions(one, page, 120, 500, 1));
    EXPECT_TRUE(page.OfKind(K::Clear).empty());
    EXPECT_EQ(page.ScaleCalls(), 1);
    EXPECT_EQ(page.OfKind(K::Rectangle).at(0)->points, (std::vector<DrawPoint>{{115, 500}, {1130, 638}}));
    EXPECT_NE(FindLine(page, {170, 540}, {1070, 540}), nullptr);
    EXPECT_AT(page, "Rz=+0.0/0.0", 125, 572);
    EXPECT_AT(page, "FLS - Reactions (kN) excluding lamda factor", 122, 502);
}

TEST_F(FlsReactions, MissingPassesDrawNothing) {
    m.Project.NumCranes = 2;
    m.Project.CraneOperation = 2;
    m.Results.FlsRzMin12.redim(1, 2);  // one support short
    EXPECT_FALSE(FlsReactionsPresent(m));
    RecordingSurface s(1000, 200);
    EXPECT_FALSE(DrawFLSReactions(m, s, 0, 0, 0));
    EXPECT_TRUE(s.Items().empty());
    // Independent cranes print no pass 12, so it need not be there.
    m.Project.CraneOperation = 1;
    EXPECT_TRUE(FlsReactionsPresent(m));
    // One crane (a monorail's run forms pass 1 only).
    m.Project.NumCranes = 1;
    m.Results.FlsRzMax2 = DynArray<Single>{};
    EXPECT_TRUE(FlsReactionsPresent(m));
    EXPECT_FALSE(FlsReactionsPresent(SpansModel({6000})));  // never calculated
}

}  // namespace
