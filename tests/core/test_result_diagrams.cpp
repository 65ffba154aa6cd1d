// The ULS moment/shear/reaction diagram and the bottom-flange fatigue
// stress diagrams on the recording surface, from result arrays filled by
// hand (screen: 1000 by 200 units on 1000 by 200 pixels, so a character is
// 6 units wide and a line 12 high).
#include <gtest/gtest.h>

#include <map>

#include "diagram_fixtures.h"
#include "diagrams/diagram_frame.h"
#include "diagrams/fls_bottom_flange.h"
#include "diagrams/uls_diagrams.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using K = DrawItem::Kind;

// ULS arrays of n spans, all zero.
void DimensionUls(Model& m) {
    ResultsRec& r = m.Results;
    const int n = m.Project.NumSpans;
    for (auto* a : {&r.UlsMyMaxEnv, &r.UlsMyMinEnv, &r.UlsVzMaxEnv, &r.UlsVzMinEnv}) a->redim(1, n, 1, 21, 1, 8);
    for (auto* a : {&r.UlsMyMaxSpan, &r.UlsMyMinSpan, &r.UlsVzMaxSpan, &r.UlsVzMinSpan}) a->redim(1, n, 1, 9);
    r.UlsRzMax.redim(1, n + 1);
    r.UlsRzMin.redim(1, n + 1);
}

// Two spans of 6000 mm (0.075 units per mm; supports at 50, 500, 950).
// Moments: span maxima 50.5 kNm at 2400 mm and 40 kNm at 3600 mm, the
// smallest -80 kNm over the middle support (scale 80). Shears: 60 and 75 kN
// at the span starts, -75 and -60 kN at the span ends (scale 75).
class UlsDiagram : public ::testing::Test {
protected:
    void SetUp() override {
        m = SpansModel({6000, 6000});
        DimensionUls(m);
        ResultsRec& r = m.Results;
        r.UlsMyMaxSpan(1, 1) = 50.5e6f;
        r.UlsMyMaxSpan(1, 9) = 2400;
        r.UlsMyMaxSpan(2, 1) = 40e6f;
        r.UlsMyMaxSpan(2, 9) = 3600;
        r.UlsMyMinSpan(1, 1) = -80e6f;
        r.UlsMyMinSpan(2, 1) = -80e6f;
        r.UlsMyMaxEnv(1, 9, 1) = 50.5e6f;
        r.UlsMyMinEnv(1, 21, 1) = -80e6f;
        r.UlsMyMinEnv(2, 1, 1) = -80e6f;
        r.UlsVzMaxSpan(1, 2) = 60e3f;
        r.UlsVzMaxSpan(2, 2) = 75e3f;
        r.UlsVzMinSpan(1, 2) = -75e3f;
        r.UlsVzMinSpan(2, 2) = -60e3f;
        r.UlsVzMaxEnv(1, 1, 2) = 60e3f;
        r.UlsVzMaxEnv(2, 1, 2) = 75e3f;
        r.UlsVzMinEnv(1, 21, 2) = -75e3f;
        r.UlsVzMinEnv(2, 21, 2) = -60e3f;
        const Single rzMax[] = {12500, 150000, 12500}, rzMin[] = {-5600, 0, -5600};
        for (int k = 1; k <= 3; ++k) {
            r.UlsRzMax[k] = rzMax[k - 1];
            r.UlsRzMin[k] = rzMin[k - 1];
        }
    }
    Model m;
};

TEST_F(UlsDiagram, TwoSpansLabelsAtTheSpanMaximaSupportsAndSpanEnds) {
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawULSMyVz(m, s, 0, 0, 0));
    EXPECT_EQ(s.Items().front().kind, K::Clear);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 200);

    const DrawItem& title = TextItem(s, "ULS - My/Vz/Rz ");
    EXPECT_EQ(title.points[0], (DrawPoint{2, 2}));
    EXPECT_EQ(title.font.family, "Liberation Sans");
    EXPECT_TRUE(title.font.underline);
    const DrawItem& units = TextItem(s, "(kN/kNm)");
    EXPECT_EQ(units.points[0], (DrawPoint{2 + W("ULS - My/Vz/Rz "), 2}));
    EXPECT_TRUE(units.font.underline);

    // Supports: a stem from 75 up to the moment axis at 45, an arrowhead.
    for (double x : {50.0, 500.0, 950.0}) {
        const DrawItem* stem = FindLine(s, {x, 75}, {x, 45});
        ASSERT_NE(stem, nullptr) << x;
        EXPECT_DOUBLE_EQ(stem->lineWidth, 2);
        EXPECT_NE(FindLine(s, {x - 5, 50}, {x, 45}), nullptr) << x;
        EXPECT_NE(FindLine(s, {x, 45}, {x + 5, 50}), nullptr) << x;
    }
    EXPECT_AT(s, "Rz=+150.0/0.0", 500 - W("Rz=+150.0/0.0") / 2, 95);
    const DrawItem& rz1 = TextItem(s, "Rz=+12.5/-5.6");
    EXPECT_EQ(rz1.points[0], (DrawPoint{50 - W("Rz=+12.5/-5.6") / 2, 95}));
    EXPECT_EQ(rz1.font.family, "Liberation Sans Narrow");

    // Span maxima: circles at their own positions, labels hanging below.
    EXPECT_TRUE(HasCircle(s, 230, 45 + 25.25, 2));  // 50.5 / 80 * 40
    EXPECT_AT(s, "My=50.5  L=2400 mm", 230 - W("My=50.5  L=2400 mm") / 2, 70.25);
    EXPECT_TRUE(HasCircle(s, 770, 65, 2));  // 500 + 0.075 * 3600; 40 / 80 * 40
    EXPECT_AT(s, "My=40.0  L=3600 mm", 770 - W("My=40.0  L=3600 mm") / 2, 65);

    // The middle support's hogging moment, 40 units above the axis: its
    // label would start above the picture (5 - 12 < 0) and is put at 2; the
    // first interior support's label starts at the support, but there its
    // circle (3 to 7 down) would stand in its first letter (what the line
    // from 2 to 14 marks, 3.88 to 11.72): it starts just right of the
    // circle, half a blank clear.
    EXPECT_TRUE(HasCircle(s, 500, 5, 2));
    EXPECT_AT(s, "My=-80.0", 500 + 2 + W(" ") / 2, 2);

    // Shears: the first span's start and the last span's end split over two
    // lines in the margins; the others beside their supports.
    EXPECT_AT(s, "Vz=", 10, 115);
    EXPECT_AT(s, "+60.0", 10, 130);
    EXPECT_AT(s, "Vz=+75.0", 500 - W("Vz=+75.0") - 2, 115);
    EXPECT_AT(s, "Vz=-75.0", 502, 175);
    EXPECT_AT(s, "-60.0", 960, 175);
    std::vector<DrawPoint> vz;
    for (const DrawItem* t : s.OfKind(K::Label))
        if (t->text == "Vz=") vz.push_back(t->points[0]);
    EXPECT_EQ(vz, (std::vector<DrawPoint>{{10, 115}, {960, 160}}));

    // The largest shear rises from the axis at every support (75 kN: 40 up).
    const DrawItem* rise = FindLine(s, {500, 150}, {500, 110});
    ASSERT_NE(rise, nullptr);
    EXPECT_EQ(rise->colour, kRed);
    // Curves: moments blue (max) and red (min), 81 lines each; shears red
    // (max) and blue (min), 83 each with the rise at both span starts.
    const auto colours = LinesByColour(s);
    EXPECT_EQ(colours.at(kBlue), 81 + 83);
    EXPECT_EQ(colours.at(kRed), 81 + 83);
    EXPECT_EQ(colours.at(kBlack), 2 + 3 * 3);  // two axes, three supports
}

TEST_F(UlsDiagram, InteriorSupportsAfterTheFirstAreCentred) {
    m.Project.NumSpans = 3;
    m.Project.SpanLength[3] = 6000;  // 18000 mm: supports at 50, 350, 650, 950
    DimensionUls(m);
    m.Results.UlsMyMinSpan(1, 1) = -80e6f;
    m.Results.UlsMyMinEnv(1, 21, 1) = -80e6f;
    m.Results.UlsMyMinEnv(2, 21, 1) = -20e6f;  // 10 units above the axis
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawULSMyVz(m, s, 0, 0, 0));
    EXPECT_AT(s, "My=-80.0", 350 + 2 + W(" ") / 2, 2);  // beside its circle at 5
    EXPECT_TRUE(HasCircle(s, 650, 35, 2));
    EXPECT_AT(s, "My=-20.0", 650 - W("My=-20.0") / 2, 35 - kLine);
}

// A later interior support's hogging moment at the top: centred on its
// circle at (650, 5), "My=-80.0" (626 to 674) would have the circle on its
// minus sign (644 to 650) and first digit, and read as a sagging moment. It
// starts just right of the circle instead: 650 + 2 + half a blank.
TEST_F(UlsDiagram, ACircleNeverStandsOnItsLabelsSign) {
    m.Project.NumSpans = 3;
    m.Project.SpanLength[3] = 6000;
    DimensionUls(m);
    m.Results.UlsMyMinSpan(1, 1) = -80e6f;
    m.Results.UlsMyMinEnv(1, 21, 1) = -20e6f;
    m.Results.UlsMyMinEnv(2, 21, 1) = -80e6f;
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawULSMyVz(m, s, 0, 0, 0));
    EXPECT_TRUE(HasCircle(s, 650, 5, 2));
    EXPECT_AT(s, "My=-80.0", 650 + 2 + W(" ") / 2, 2);
    EXPECT_AT(s, "My=-20.0", 350, 35 - kLine);
}

TEST_F(UlsDiagram, AllZeroResultsLieOnTheAxes) {
    DimensionUls(m);
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawULSMyVz(m, s, 0, 0, 0));
    EXPECT_NE(s.FindText("My=0.0  L=0 mm"), nullptr);
    EXPECT_NE(s.FindText("Rz=+0.0/0.0"), nullptr);
    EXPECT_NE(s.FindText("+0.0"), nullptr);
    for (const CircleAt& c : Circles(s)) EXPECT_DOUBLE_EQ(c.y, 45);
    for (const DrawItem* l : s.OfKind(K::Line))
        if (l->colour != kBlack) EXPECT_TRUE(l->points[0].y == l->points[1].y || l->points[0].x == l->points[1].x);
}

// Labels at the girder's ends keep inside the picture (2 units in from its
// edges at 0 and 1000) rather than lose characters there; labels that fit
// stay where the layout puts them.
TEST_F(UlsDiagram, LabelsAtTheGirdersEndsStayInsideThePicture) {
    ResultsRec& r = m.Results;
    r.UlsRzMax[1] = r.UlsRzMax[3] = 1234567;  // 1234.6 kN
    r.UlsRzMin[1] = r.UlsRzMin[3] = -123456;  // -123.5 kN
    r.UlsVzMinEnv(2, 21, 2) = -1234.5e3f;
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawULSMyVz(m, s, 0, 0, 0));
    // "Rz=+1234.6/-123.5", 17 characters of 6 units: centred on 50 it would
    // start at 50 - 51 = -1, centred on 950 end at 950 + 51 = 1001.
    const std::string rz = "Rz=+1234.6/-123.5";
    EXPECT_TRUE(HasTextAt(s, rz, 2, 95));
    EXPECT_TRUE(HasTextAt(s, rz, 998 - W(rz), 95));
    EXPECT_AT(s, "Rz=+150.0/0.0", 500 - W("Rz=+150.0/0.0") / 2, 95);
    // The last span's end shear, "-1234.5" (42 units) from 960 would end at
    // 1002: both of its lines move to 998 - 42 = 956. The start of span 1
    // keeps its place at 10.
    EXPECT_AT(s, "-1234.5", 956, 175);
    EXPECT_TRUE(HasTextAt(s, "Vz=", 956, 160));
    EXPECT_TRUE(HasTextAt(s, "Vz=", 10, 115));
}

TEST_F(UlsDiagram, PrintedPageAtTheReportsOrigin) {
    RecordingSurface page(1200, 1400);
    page.SetScale(0, 0, 1200, 1400);
    ASSERT_TRUE(DrawULSMyVz(m, page, 120, 400, 1));
    EXPECT_EQ(page.ScaleCalls(), 1);
    EXPECT_TRUE(page.OfKind(K::Clear).empty());
    EXPECT_EQ(page.OfKind(K::Rectangle).at(0)->points, (std::vector<DrawPoint>{{115, 400}, {1130, 598}}));
    EXPECT_DOUBLE_EQ(TextItem(page, "ULS - My/Vz/Rz ").font.size, 7);
    EXPECT_NE(FindLine(page, {170, 475}, {170, 445}), nullptr);
    EXPECT_AT(page, "My=-80.0", 620 + 2 + W(" ") / 2, 402);  // beside its circle at 405
}

// A run that ends while the main window is minimised draws the diagram in
// its own units, over another picture's scale or on a picture without one.
TEST_F(UlsDiagram, ScreenScaleIsSetAlsoWhileMinimised) {
    RecordingSurface s(300, 60);
    s.SetScale(0, 0, 1000, 100);
    s.SetHostMinimised(true);
    ASSERT_TRUE(DrawULSMyVz(m, s, 0, 0, 0));
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 200);
    EXPECT_EQ(s.Items().front().kind, K::Clear);

    RecordingSurface fresh(300, 60);
    fresh.SetHostMinimised(true);
    ASSERT_TRUE(DrawULSMyVz(m, fresh, 0, 0, 0));
    EXPECT_DOUBLE_EQ(fresh.ScaleWidth(), 1000);
    EXPECT_DOUBLE_EQ(fresh.ScaleHeight(), 200);
}

TEST_F(UlsDiagram, GirderWithoutLengthDrawsTitleOnlyAndMissingResultsNothing) {
    m.Project.SpanLength[1] = m.Project.SpanLength[2] = 0;
    RecordingSurface s(1000, 200);
    EXPECT_TRUE(DrawULSMyVz(m, s, 0, 0, 0));
    EXPECT_EQ(s.Texts(), (std::vector<std::string>{"ULS - My/Vz/Rz ", "(kN/kNm)"}));
    EXPECT_TRUE(s.OfKind(K::Line).empty());

    // Results of an earlier girder of one span: not enough for two spans.
    Model two = SpansModel({6000, 6000});
    two.Project.NumSpans = 1;
    DimensionUls(two);
    two.Project.NumSpans = 2;
    EXPECT_FALSE(UlsMyVzResultsPresent(two));
    RecordingSurface t(1000, 200);
    EXPECT_FALSE(DrawULSMyVz(two, t, 0, 0, 0));
    EXPECT_TRUE(t.Items().empty());
    EXPECT_FALSE(UlsMyVzResultsPresent(SpansModel({6000})));  // never calculated
}

// --- fatigue, bottom flange ------------------------------------------------------

// Sets dimensioned as the fatigue assessment dimensions them, all zero.
void DimensionFls(Model& m, int set) {
    FatigueStressSet& f = m.Results.FlsSet(set);
    const int rows = 20 * m.Project.NumSpans + 1;
    for (auto* a : {&f.FlsSigBotMaxEnv, &f.FlsSigBotMinEnv, &f.FlsSigBotRangeEnv}) a->redim(1, rows, 1, 21, 1, 3);
    for (auto* a : {&f.FlsSigBotMaxSpan, &f.FlsSigBotMinSpan, &f.FlsSigBotRangeSpan}) a->redim(1, rows, 1, 6);
}

// Two spans of 6000 mm. Set 1: span maxima 45 MPa at 2400 and 30 at 3000;
// minima -60 at 6000 (over the middle support) and +6 at 1500 (scale 60).
// Set 2: ranges 48 at 3000 and 24 at 0 (scale 48).
class FlsBottomFlange : public ::testing::Test {
protected:
    void SetUp() override {
        m = SpansModel({6000, 6000});
        DimensionFls(m, 1);
        DimensionFls(m, 2);
        FatigueStressSet& f1 = m.Results.Fls1;
        f1.FlsSigBotMaxSpan(1, 1) = 45;
        f1.FlsSigBotMaxSpan(1, 2) = 2400;
        f1.FlsSigBotMaxSpan(2, 1) = 30;
        f1.FlsSigBotMaxSpan(2, 2) = 3000;
        f1.FlsSigBotMinSpan(1, 1) = -60;
        f1.FlsSigBotMinSpan(1, 2) = 6000;
        f1.FlsSigBotMinSpan(2, 1) = 6;
        f1.FlsSigBotMinSpan(2, 2) = 1500;
        f1.FlsSigBotMaxEnv(2, 1, 1) = 15;
        FatigueStressSet& f2 = m.Results.Fls2;
        f2.FlsSigBotRangeSpan(1, 1) = 48;
        f2.FlsSigBotRangeSpan(1, 2) = 3000;
        f2.FlsSigBotRangeSpan(2, 1) = 24;
        f2.FlsSigBotRangeSpan(2, 2) = 0;
        f2.FlsSigBotRangeEnv(1, 1, 1) = 6;
        f2.FlsSigBotRangeEnv(1, 21, 1) = 12;
        f2.FlsSigBotRangeEnv(2, 1, 1) = 24;
    }
    Model m;
};

TEST_F(FlsBottomFlange, StressMaximaRaisedMinimaWithTheirOwnSign) {
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSStressBottomFlangeCrane1(m, s, 0, 0, 0));
    EXPECT_EQ(s.Items().front().kind, K::Clear);
    const DrawItem& title = TextItem(s, "FLS - Crane 1 - Stress in bottom flange (MPa)");
    EXPECT_EQ(title.points[0], (DrawPoint{2, 2}));
    EXPECT_EQ(title.font.family, "Liberation Sans Narrow");
    EXPECT_TRUE(title.font.underline);
    EXPECT_EQ(title.colour, kBlack);
    const DrawItem& legend = TextItem(s, "Max/Min");
    EXPECT_EQ(legend.points[0], (DrawPoint{5, 70 - kLine}));
    EXPECT_TRUE(legend.font.underline);
    EXPECT_NE(FindLine(s, {50, 70}, {950, 70}), nullptr);
    EXPECT_NE(FindLine(s, {500, 70}, {500, 50}), nullptr);  // the one interior tick

    // Maxima above the axis, labels 17 units above their circles.
    EXPECT_TRUE(HasCircle(s, 230, 40, 2));
    EXPECT_AT(s, "Sig= 45.0, x=2400", 230 - W("Sig= 45.0, x=2400") / 2, 23);
    EXPECT_TRUE(HasCircle(s, 725, 50, 2));
    EXPECT_AT(s, "Sig= 30.0, x=3000", 725 - W("Sig= 30.0, x=3000") / 2, 33);
    // Minima: -60 over the support 40 below the axis; a positive minimum
    // lies above the axis like its curve. The value keeps its own sign.
    EXPECT_TRUE(HasCircle(s, 500, 110, 2));
    EXPECT_AT(s, "Sig=-60.0", 500 - W("Sig=-60.0") / 2, 110);
    EXPECT_TRUE(HasCircle(s, 612.5, 66, 2));
    EXPECT_AT(s, "Sig=6.0", 612.5 - W("Sig=6.0") / 2, 66);
    EXPECT_EQ(s.FindText("Sig=--60.0"), nullptr);

    // Each span's maximum curve rises from the axis at its first station.
    const DrawItem* rise = FindLine(s, {500, 70}, {500, 60});  // 15 MPa
    ASSERT_NE(rise, nullptr);
    EXPECT_EQ(rise->colour, kRed);
    const auto colours = LinesByColour(s);
    EXPECT_EQ(colours.at(kRed), 83);
    EXPECT_EQ(colours.at(kBlue), 83);
}

TEST_F(FlsBottomFlange, RangeBelowTheStressesWithoutClearing) {
    m.Project.NumCranes = 2;
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSStressRangeBottomFlangeCrane2(m, s, 0, 0, 0));
    EXPECT_TRUE(s.OfKind(K::Clear).empty());
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 200);
    // Axis at 140, title 1.2 lines above it, the tick through the axis.
    EXPECT_NE(FindLine(s, {50, 140}, {950, 140}), nullptr);
    EXPECT_NE(FindLine(s, {500, 142}, {500, 122}), nullptr);
    EXPECT_AT(s, "FLS - Crane 2 stress range bottom flange (MPa)", 5, 140 - 1.2 * kLine);
    EXPECT_TRUE(HasCircle(s, 275, 180, 2));
    EXPECT_AT(s, "dSig=48.0, x=3000", 275 - W("dSig=48.0, x=3000") / 2, 180);
    EXPECT_TRUE(HasCircle(s, 500, 160, 2));
    EXPECT_AT(s, "dSig=24.0, x=0", 500 - W("dSig=24.0, x=0") / 2, 160);
    // A span's first station joins the point before it, not the axis.
    EXPECT_NE(FindLine(s, {50, 140}, {50, 145}), nullptr);   // 6 MPa: 5 units
    EXPECT_NE(FindLine(s, {500, 150}, {500, 160}), nullptr);  // from 12 to 24 MPa
    EXPECT_EQ(FindLine(s, {500, 140}, {500, 160}), nullptr);
}

TEST_F(FlsBottomFlange, CraneOneRangeTitleFollowsTheNumberOfCranes) {
    for (int cranes : {1, 2}) {
        m.Project.NumCranes = static_cast<Integer>(cranes);
        DimensionFls(m, 1);
        RecordingSurface s(1000, 200);
        ASSERT_TRUE(DrawFLSStressRangeBottomFlangeCrane1(m, s, 0, 0, 0));
        EXPECT_EQ(s.Texts().front(), cranes == 2 ? "FLS - Crane 1 stress range bottom flange (MPa)"
                                                 : "FLS - stress range bottom flange (MPa)");
        EXPECT_NE(s.FindText("dSig=0.0, x=0"), nullptr);
    }
    // Crane 2's stresses: its own title.
    RecordingSurface s(1000, 200);
    DimensionFls(m, 2);
    ASSERT_TRUE(DrawFLSStressBottomFlangeCrane2(m, s, 0, 0, 0));
    EXPECT_EQ(s.Texts().front(), "FLS - Crane 2 - Stress in bottom flange (MPa)");
}

// A stored stress of 12.95 MPa (as a 32-bit value 12.9499998...) is shown
// as the stress tables show it: 12.95 rounded half away from zero, 13.0.
TEST_F(FlsBottomFlange, LabelsRoundTheStoredStressesAsTheTablesDo) {
    FatigueStressSet& f1 = m.Results.Fls1;
    f1.FlsSigBotMaxSpan(1, 1) = 12.95f;
    f1.FlsSigBotMinSpan(1, 1) = -0.05f;
    f1.FlsSigBotRangeSpan(2, 1) = 24.65f;
    f1.FlsSigBotRangeSpan(2, 2) = 4500;
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSStressBottomFlangeCrane1(m, s, 0, 0, 0));
    ASSERT_TRUE(DrawFLSStressRangeBottomFlangeCrane1(m, s, 0, 0, 0));
    EXPECT_NE(s.FindText("Sig= 13.0, x=2400"), nullptr);
    EXPECT_NE(s.FindText("Sig=-0.1"), nullptr);
    EXPECT_NE(s.FindText("dSig=24.7, x=4500"), nullptr);
}

// An extreme at the girder's end: its label, centred on the circle, would
// cross the picture's edge; it ends 2 units inside it instead, on the page
// inside the picture's 1000 units from X0 = 120.
TEST_F(FlsBottomFlange, ExtremeLabelsAtTheGirdersEndsStayInsideThePicture) {
    FatigueStressSet& f1 = m.Results.Fls1;
    f1.FlsSigBotMaxSpan(2, 2) = 6000;
    f1.FlsSigBotRangeSpan(1, 2) = 0;
    const std::string max2 = "Sig= 30.0, x=6000";  // centred on 950: to 950 + 51
    const std::string range1 = "dSig=0.0, x=0";     // centred on 50: from 50 - 39
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSStressBottomFlangeCrane1(m, s, 0, 0, 0));
    ASSERT_TRUE(DrawFLSStressRangeBottomFlangeCrane1(m, s, 0, 0, 0));
    EXPECT_TRUE(HasCircle(s, 950, 50, 2));
    EXPECT_AT(s, max2, 998 - W(max2), 33);
    EXPECT_AT(s, range1, 50 - W(range1) / 2, 140);  // fits: unmoved

    RecordingSurface page(1200, 1400);
    page.SetScale(0, 0, 1200, 1400);
    ASSERT_TRUE(DrawFLSStressBottomFlangeCrane1(m, page, 120, 400, 1));
    EXPECT_AT(page, max2, 120 + 998 - W(max2), 433);
}

TEST_F(FlsBottomFlange, RangeOnThePrintedPageIsHalfAsHigh) {
    RecordingSurface page(1200, 1400);
    page.SetScale(0, 0, 1200, 1400);
    ASSERT_TRUE(DrawFLSStressRangeBottomFlangeCrane2(m, page, 120, 600, 1));
    EXPECT_EQ(page.OfKind(K::Rectangle).at(0)->points, (std::vector<DrawPoint>{{115, 600}, {1130, 698}}));
    EXPECT_NE(FindLine(page, {170, 635}, {1070, 635}), nullptr);
    EXPECT_TRUE(HasCircle(page, 395, 675, 2));
}

TEST_F(FlsBottomFlange, MissingSetsDrawNothing) {
    m.Results.Fls2 = FatigueStressSet{};
    EXPECT_FALSE(FlsBottomFlangeStressPresent(m, 2));
    EXPECT_FALSE(FlsBottomFlangeRangePresent(m, 2));
    EXPECT_TRUE(FlsBottomFlangeStressPresent(m, 1));
    RecordingSurface s(1000, 200);
    EXPECT_FALSE(DrawFLSStressBottomFlangeCrane2(m, s, 0, 0, 0));
    EXPECT_FALSE(DrawFLSStressRangeBottomFlangeCrane2(m, s, 0, 0, 0));
    EXPECT_TRUE(s.Items().empty());

    // No length: the title alone.
    m.Project.SpanLength[1] = m.Project.SpanLength[2] = 0;
    EXPECT_TRUE(DrawFLSStressBottomFlangeCrane2(m, s, 0, 0, 0));
    EXPECT_EQ(s.Texts(), std::vector<std::string>{"FLS - Crane 2 - Stress in bottom flange (MPa)"});
    EXPECT_TRUE(s.OfKind(K::Line).empty());
}

}  // namespace
