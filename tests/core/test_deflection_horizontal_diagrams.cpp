// The SLS deflection diagrams and the ULS horizontal-bending diagram on the
// recording surface, from result arrays filled by hand (screen: 1000 by 200
// units on 1000 by 200 pixels, so a character is 6 units wide and a line 12
// high). Two spans of 6000 mm: 0.075 units per mm, supports at 50, 500 and
// 950, stations 22.5 units apart.
#include <gtest/gtest.h>

#include <map>

#include "diagram_fixtures.h"
#include "diagrams/diagram_frame.h"
#include "diagrams/sls_diagrams.h"
#include "diagrams/uls_horizontal.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using K = DrawItem::Kind;

// --- SLS deflections ----------------------------------------------------------

void DimensionSls(Model& m) {
    ResultsRec& r = m.Results;
    const int n = m.Project.NumSpans;
    for (auto* a : {&r.SlsUzMaxEnv, &r.SlsUyMaxEnv}) a->redim(1, n, 1, 21, 1, 3);
    for (auto* a : {&r.SlsUzMaxSpan, &r.SlsUyMaxSpan}) a->redim(1, n, 1, 3);
}

// Uz: 12.3 mm at the middle of span 1, -24.6 mm (an upward deflection of
// largest magnitude) at the middle of span 2: scale 24.6. Uy: 3 mm and 6 mm.
class SlsDiagram : public ::testing::Test {
protected:
    void SetUp() override {
        m = SpansModel({6000, 6000});
        m.Project.LoadsInY = kTrue;
        DimensionSls(m);
        ResultsRec& r = m.Results;
        r.SlsUzMaxSpan(1, 1) = 12.3f;
        r.SlsUzMaxSpan(2, 1) = -24.6f;
        r.SlsUzMaxEnv(1, 11, 1) = 12.3f;
        r.SlsUzMaxEnv(2, 11, 1) = -24.6f;
        r.SlsUyMaxSpan(1, 1) = 3;
        r.SlsUyMaxSpan(2, 1) = 6;
        r.SlsUyMaxEnv(2, 11, 1) = -6;
    }
    Model m;
};

TEST_F(SlsDiagram, BothDeflectionsShareTheScreenPicture) {
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawSLSUz(m, s, 0, 0, 0));
    ASSERT_TRUE(DrawSLSUy(m, s, 0, 0, 0));
    EXPECT_TRUE(s.OfKind(K::Clear).empty());  // the node clears, not the diagrams
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 200);

    // Titles in the title face, one and a half lines above their axes at 40
    // and 120; labels in the narrow face.
    const DrawItem& uz = TextItem(s, "SLS - Uz (mm)");
    EXPECT_EQ(uz.points[0], (DrawPoint{2, 40 - 1.5 * kLine}));
    EXPECT_EQ(uz.font.family, "Liberation Sans");
    EXPECT_TRUE(uz.font.underline);
    EXPECT_AT(s, "SLS - Uy (mm)", 2, 120 - 1.5 * kLine);
    EXPECT_NE(FindLine(s, {50, 40}, {950, 40}), nullptr);
    EXPECT_NE(FindLine(s, {50, 120}, {950, 120}), nullptr);

    // Magnitudes hang below the axis: 12.3 of 24.6 is 20 units, -24.6 is 40.
    const DrawItem* down1 = FindLine(s, {275, 40}, {275, 60});
    ASSERT_NE(down1, nullptr);
    EXPECT_EQ(down1->colour, kBlue);
    EXPECT_NE(FindLine(s, {725, 40}, {725, 80}), nullptr);
    EXPECT_NE(FindLine(s, {725, 120}, {725, 160}), nullptr);  // Uy -6 of 6

    // Labels at mid-span, their tops at the bottom of the curve band; the
    // value keeps its sign.
    const DrawItem& l1 = TextItem(s, "12.3");
    EXPECT_EQ(l1.points[0], (DrawPoint{275, 80}));
    EXPECT_EQ(l1.font.family, "Liberation Sans Narrow");
    EXPECT_AT(s, "-24.6", 725, 80);
    EXPECT_AT(s, "3.0", 275, 160);
    EXPECT_AT(s, "6.0", 725, 160);

    // Each curve: 40 stations with their ordinates and the closing segment.
    const auto colours = LinesByColour(s);
    EXPECT_EQ(colours.at(kBlue), 2 * 81);
    EXPECT_EQ(colours.at(kBlack), 2);
    EXPECT_TRUE(s.OfKind(K::Circle).empty());
}

TEST_F(SlsDiagram, WithoutHorizontalLoadsUyIsTitleAndAxisOnly) {
    m.Project.LoadsInY = kFalse;
    m.Results.SlsUyMaxEnv = DynArray3D<Single>{};  // not read then
    m.Results.SlsUyMaxSpan = DynArray2D<Single>{};
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawSLSUy(m, s, 0, 0, 0));
    EXPECT_EQ(s.Texts(), std::vector<std::string>{"SLS - Uy (mm)"});
    ASSERT_EQ(s.OfKind(K::Line).size(), 1u);
    EXPECT_NE(FindLine(s, {50, 120}, {950, 120}), nullptr);
}

// A half span of an odd number of millimetres goes to the even whole
// millimetre, and the running position carries it on: 6003 mm gives 3002
// (3001.5 up), the running 6004 (6003.5 up); 5997 mm then 9002 (9002.5 down),
// not the middle of the span at 9001.5.
TEST_F(SlsDiagram, OddHalfSpansRoundToEvenAndCarryOn) {
    m.Project.SpanLength[1] = 6003;
    m.Project.SpanLength[2] = 5997;
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawSLSUz(m, s, 0, 0, 0));
    EXPECT_AT(s, "12.3", 50 + 3002 * 0.075, 80);
    EXPECT_AT(s, "-24.6", 50 + 9002 * 0.075, 80);

    // One span of even length: the label starts at 500.
    Model one = SpansModel({8000});
    DimensionSls(one);
    RecordingSurface t(1000, 200);
    ASSERT_TRUE(DrawSLSUz(one, t, 0, 0, 0));
    EXPECT_AT(t, "0.0", 500, 80);
}

TEST_F(SlsDiagram, AllZeroDeflectionsLieOnTheAxis) {
    DimensionSls(m);
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawSLSUz(m, s, 0, 0, 0));
    EXPECT_EQ(s.Texts(), (std::vector<std::string>{"SLS - Uz (mm)", "0.0", "0.0"}));
    for (const DrawItem* l : s.OfKind(K::Line)) {
        EXPECT_DOUBLE_EQ(l->points[0].y, 40);
        EXPECT_DOUBLE_EQ(l->points[1].y, 40);
    }
}

// On the page each diagram has its frame from 10 above its origin to 88
// below it and its axis 20 below the origin, Uy as Uz.
TEST_F(SlsDiagram, PrintedPageFramesEachDiagram) {
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal);
        RecordingSurface page(1200, 1400);
        page.SetScale(0, 0, 1200, 1400);
        ASSERT_TRUE(horizontal ? DrawSLSUy(m, page, 120, 400, 1) : DrawSLSUz(m, page, 120, 400, 1));
        EXPECT_EQ(page.ScaleCalls(), 1);
        EXPECT_EQ(page.OfKind(K::Rectangle).at(0)->points, (std::vector<DrawPoint>{{115, 390}, {1130, 488}}));
        EXPECT_NE(FindLine(page, {170, 420}, {1070, 420}), nullptr);
        EXPECT_AT(page, horizontal ? "6.0" : "-24.6", 120 + 725, 460);
        EXPECT_DOUBLE_EQ(TextItem(page, horizontal ? "SLS - Uy (mm)" : "SLS - Uz (mm)").font.size, 7);
    }
}

// The screen picture always gets the diagram's units: also while the main
// window is minimised (it kept 1000 by 100 from another picture) and on a
// picture that never had a scale (its pixels).
TEST_F(SlsDiagram, ScreenScaleIsSetAlsoWhileMinimised) {
    RecordingSurface s(300, 60);
    s.SetScale(0, 0, 1000, 100);
    s.SetHostMinimised(true);
    ASSERT_TRUE(DrawSLSUz(m, s, 0, 0, 0));
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 1000);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 200);

    RecordingSurface fresh(300, 60);
    fresh.SetHostMinimised(true);
    ASSERT_TRUE(DrawSLSUy(m, fresh, 0, 0, 0));
    EXPECT_DOUBLE_EQ(fresh.ScaleWidth(), 1000);
    EXPECT_DOUBLE_EQ(fresh.ScaleHeight(), 200);
}

TEST_F(SlsDiagram, MissingResultsDrawNothingAndNoLengthTheTitleOnly) {
    Model earlier = SpansModel({6000, 6000});
    earlier.Project.NumSpans = 1;
    DimensionSls(earlier);  // a girder of one span
    earlier.Project.NumSpans = 2;
    earlier.Project.LoadsInY = kTrue;
    EXPECT_FALSE(SlsUzResultsPresent(earlier));
    EXPECT_FALSE(SlsUyResultsPresent(earlier));
    RecordingSurface s(1000, 200);
    EXPECT_FALSE(DrawSLSUz(earlier, s, 0, 0, 0));
    EXPECT_FALSE(DrawSLSUy(earlier, s, 0, 0, 0));
    EXPECT_TRUE(s.Items().empty());

    m.Project.SpanLength[1] = m.Project.SpanLength[2] = 0;
    EXPECT_TRUE(DrawSLSUz(m, s, 0, 0, 0));
    EXPECT_EQ(s.Texts(), std::vector<std::string>{"SLS - Uz (mm)"});
    EXPECT_TRUE(s.OfKind(K::Line).empty());
}

// --- ULS horizontal bending ---------------------------------------------------

void DimensionUlsHorizontal(Model& m) {
    ResultsRec& r = m.Results;
    const int n = m.Project.NumSpans;
    for (auto* a : {&r.UlsMzMaxEnv, &r.UlsMzMinEnv, &r.UlsVyMaxEnv, &r.UlsVyMinEnv}) a->redim(1, n, 1, 21, 1, 6);
    for (auto* a : {&r.UlsMzMaxSpan, &r.UlsMzMinSpan, &r.UlsVyMaxSpan, &r.UlsVyMinSpan}) a->redim(1, n, 1, 7);
    r.UlsRyMax.redim(1, n + 1);
    r.UlsRyMin.redim(1, n + 1);
}

// Moments: span maxima 20 kNm at 2400 mm and 16 kNm at 3600 mm, the
// smallest -40 kNm over the middle support (scale 40; axis at 45). Shears:
// 10 kN at the start of span 1, -2.5 kN (a negative largest) at the start of
// span 2, -8 and -10 kN at the span ends (scale 10; axis at 150).
// Reactions: 12.5/-3.0, -1.0/-4.0 and 3.0/-2.5 kN.
class UlsHorizontal : public ::testing::Test {
protected:
    void SetUp() override {
        m = SpansModel({6000, 6000});
        DimensionUlsHorizontal(m);
        ResultsRec& r = m.Results;
        r.UlsMzMaxSpan(1, 3) = 20e6f;
        r.UlsMzMaxSpan(1, 7) = 2400;
        r.UlsMzMaxSpan(2, 3) = 16e6f;
        r.UlsMzMaxSpan(2, 7) = 3600;
        r.UlsMzMinSpan(1, 3) = -40e6f;
        r.UlsMzMinSpan(2, 3) = -40e6f;
        r.UlsMzMaxEnv(1, 9, 3) = 20e6f;
        r.UlsMzMinEnv(1, 21, 3) = -40e6f;
        r.UlsVyMaxSpan(1, 4) = 10e3f;
        r.UlsVyMaxSpan(2, 4) = 8e3f;
        r.UlsVyMinSpan(1, 4) = -8e3f;
        r.UlsVyMinSpan(2, 4) = -10e3f;
        r.UlsVyMaxEnv(1, 1, 4) = 10e3f;
        r.UlsVyMaxEnv(2, 1, 4) = -2.5e3f;
        r.UlsVyMinEnv(1, 21, 4) = -8e3f;
        r.UlsVyMinEnv(2, 21, 4) = -10e3f;
        const Single ryMax[] = {12500, -1000, 3000}, ryMin[] = {-3000, -4000, -2500};
        for (int k = 1; k <= 3; ++k) {
            r.UlsRyMax[k] = ryMax[k - 1];
            r.UlsRyMin[k] = ryMin[k - 1];
        }
    }
    Model m;
};

TEST_F(UlsHorizontal, TwoSpansWorkedByHand) {
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawULSMzVy(m, s, 0, 0, 0));
    EXPECT_EQ(s.Items().front().kind, K::Clear);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 200);

    const DrawItem& title = TextItem(s, "ULS - Mz/Vy/Ry ");
    EXPECT_EQ(title.points[0], (DrawPoint{2, 2}));
    EXPECT_EQ(title.font.family, "Liberation Sans");
    EXPECT_TRUE(title.font.underline);
    EXPECT_AT(s, "(kN/kNm)", 2 + W("ULS - Mz/Vy/Ry "), 2);

    // Supports: stem from 75 up to the moment axis, arrowhead, reactions
    // centred below with the label's own plus sign.
    for (double x : {50.0, 500.0, 950.0}) {
        const DrawItem* stem = FindLine(s, {x, 75}, {x, 45});
        ASSERT_NE(stem, nullptr) << x;
        EXPECT_DOUBLE_EQ(stem->lineWidth, 2);
        EXPECT_NE(FindLine(s, {x - 5, 50}, {x, 45}), nullptr) << x;
        EXPECT_NE(FindLine(s, {x, 45}, {x + 5, 50}), nullptr) << x;
    }
    const std::string ry1 = "Ry=+12.5/-3.0", ry2 = "Ry=+-1.0/-4.0", ry3 = "Ry=+3.0/-2.5";
    EXPECT_AT(s, ry1, 50 - W(ry1) / 2, 95);
    const DrawItem& r2 = TextItem(s, ry2);
    EXPECT_EQ(r2.points[0], (DrawPoint{500 - W(ry2) / 2, 95}));
    EXPECT_EQ(r2.font.family, "Liberation Sans Narrow");
    EXPECT_AT(s, ry3, 950 - W(ry3) / 2, 95);

    // Span maxima: 20 of 40 kNm is 20 units below the axis, at 2400 mm
    // (x 230); 16 kNm 16 units, at 6000 + 3600 mm (x 770).
    const std::string mz1 = "Mz=20.0  L=2400 mm", mz2 = "Mz=16.0  L=3600 mm";
    EXPECT_TRUE(HasCircle(s, 230, 65, 2));
    EXPECT_AT(s, mz1, 230 - W(mz1) / 2, 65);
    EXPECT_TRUE(HasCircle(s, 770, 61, 2));
    EXPECT_AT(s, mz2, 770 - W(mz2) / 2, 61);

    // The smallest moment over the middle support, 40 units above the axis:
    // its label ends 10 left of the support, and as a line above the circle
    // would start above the picture (45 - 40 - 12 < 0), it stands at 2.
    EXPECT_TRUE(HasCircle(s, 500, 5, 2));
    EXPECT_AT(s, "Mz=-40.0", 500 - W("Mz=-40.0") - 10, 2);

    // Largest shear: span 1's start in two lines left of the girder, span
    // 2's ending 2 left of its support, with the fixed plus sign.
    EXPECT_AT(s, "Vy=", 10, 115);
    EXPECT_AT(s, "+10.0", 10, 130);
    EXPECT_AT(s, "Vy=+-2.5", 500 - W("Vy=+-2.5") - 2, 115);
    // Smallest shear: span 1's end 2 right of the support, the last span's in
    // two lines right of the girder.
    EXPECT_AT(s, "Vy=-8.0", 502, 175);
    EXPECT_TRUE(HasTextAt(s, "Vy=", 960, 160));
    EXPECT_AT(s, "-10.0", 960, 175);

    // Each shear curve rises afresh from the axis at every span start: the
    // largest (red) to +10 kN at 50 (40 up) and to -2.5 kN at 500 (10 down).
    const DrawItem* rise = FindLine(s, {50, 150}, {50, 110});
    ASSERT_NE(rise, nullptr);
    EXPECT_EQ(rise->colour, kRed);
    const DrawItem* drop = FindLine(s, {500, 150}, {500, 160});
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->colour, kRed);

    // Moments blue (max) and red (min), 81 lines each; shears red (max) and
    // blue (min), 83 each; black: two axes and three supports of 3 lines.
    const auto colours = LinesByColour(s);
    EXPECT_EQ(colours.at(kBlue), 81 + 83);
    EXPECT_EQ(colours.at(kRed), 81 + 83);
    EXPECT_EQ(colours.at(kBlack), 2 + 3 * 3);
}

TEST_F(UlsHorizontal, OneSpanMarksTheSmallestMomentAtItsRightSupport) {
    Model one = SpansModel({8000});
    DimensionUlsHorizontal(one);
    ResultsRec& r = one.Results;
    r.UlsMzMinSpan(1, 3) = -8e6f;
    r.UlsMzMinEnv(1, 21, 3) = -2e6f;  // 10 units above the axis: label a line above
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawULSMzVy(one, s, 0, 0, 0));
    EXPECT_TRUE(HasCircle(s, 950, 35, 2));
    EXPECT_AT(s, "Mz=-2.0", 950 - W("Mz=-2.0") - 10, 35 - kLine);
    // Both shear labels in two lines at the girder's ends.
    EXPECT_TRUE(HasTextAt(s, "Vy=", 10, 115));
    EXPECT_TRUE(HasTextAt(s, "Vy=", 960, 160));
    EXPECT_EQ(s.OfKind(K::Circle).size(), 2u);
}

TEST_F(UlsHorizontal, AllZeroResultsLieOnTheAxes) {
    DimensionUlsHorizontal(m);
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawULSMzVy(m, s, 0, 0, 0));
    for (const char* t : {"Mz=0.0  L=0 mm", "Mz=0.0", "Ry=+0.0/0.0", "+0.0", "Vy=+0.0", "Vy=0.0", "0.0"})
        EXPECT_NE(s.FindText(t), nullptr) << t;
    for (const CircleAt& c : Circles(s)) EXPECT_DOUBLE_EQ(c.y, 45);
    for (const DrawItem* l : s.OfKind(K::Line))
        if (l->colour != kBlack) EXPECT_DOUBLE_EQ(l->points[0].y, l->points[1].y);
}

TEST_F(UlsHorizontal, ScreenScaleIsSetAlsoWhileMinimisedAndStillCleared) {
    RecordingSurface s(300, 60);
    s.SetScale(0, 0, 1000, 100);
    s.SetHostMinimised(true);
    ASSERT_TRUE(DrawULSMzVy(m, s, 0, 0, 0));
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 200);
    EXPECT_EQ(s.Items().front().kind, K::Clear);
}

TEST_F(UlsHorizontal, MissingResultsDrawNothingAndNoLengthTheTitleOnly) {
    m.Results.UlsRyMin.redim(1, 2);  // one reaction short
    EXPECT_FALSE(UlsMzVyResultsPresent(m));
    RecordingSurface s(1000, 200);
    EXPECT_FALSE(DrawULSMzVy(m, s, 0, 0, 0));
    EXPECT_TRUE(s.Items().empty());
    EXPECT_FALSE(UlsMzVyResultsPresent(SpansModel({6000})));  // never calculated

    m.Project.SpanLength[1] = m.Project.SpanLength[2] = 0;
    EXPECT_TRUE(DrawULSMzVy(m, s, 0, 0, 0));
    EXPECT_EQ(s.Texts(), (std::vector<std::string>{"ULS - Mz/Vy/Ry ", "(kN/kNm)"}));
    EXPECT_TRUE(s.OfKind(K::Line).empty());
}

}  // namespace
