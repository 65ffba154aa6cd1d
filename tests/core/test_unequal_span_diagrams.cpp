// The result diagrams of a girder of two unequal spans, 4990 mm and
// 7010 mm (12000 mm: 0.075 units per mm), worked by hand. The inner support
// lies at 50 + 4990 * 0.075 = 424.25: its ticks and marks stand at the whole
// unit 424, the labels placed from the support's exact x at 424.25.
//
// Screen: 1000 by 200 units on 1000 by 200 pixels (a character 6 units wide,
// a line 12 high). Page: the report's diagram scale of 1200 by 2000 units on
// 2400 by 4000 pixels (a character 3 units, a line 6), X0 = 120 and a
// fractional Y0, as the report places its diagrams.
#include <gtest/gtest.h>

#include "diagram_fixtures.h"
#include "diagrams/diagram_frame.h"
#include "diagrams/fls_bottom_flange.h"
#include "diagrams/fls_reactions.h"
#include "diagrams/fls_stress_ranges.h"
#include "diagrams/fls_stresses.h"
#include "diagrams/sls_diagrams.h"
#include "diagrams/uls_horizontal.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using K = DrawItem::Kind;

constexpr double kInner = 50 + 4990 * 0.075;  // 424.25
constexpr double kTick = 424;                 // the nearest whole unit

// Mid-span positions: 2495 mm, then 4990 + 3505 = 8495 mm.
constexpr double kMid1 = 50 + 2495 * 0.075;  // 237.125
constexpr double kMid2 = 50 + 8495 * 0.075;  // 687.125

// The report's page: 1200 by 2000 units on 2400 by 4000 pixels.
constexpr double kPageChar = 3;
constexpr double kPageLine = 6;
RecordingSurface ReportPage() {
    RecordingSurface page(2400, 4000, 300);
    page.SetScale(0, 0, 1200, 2000);
    return page;
}
double PageW(const std::string& t) { return kPageChar * static_cast<double>(t.size()); }

class UnequalSpans : public ::testing::Test {
protected:
    void SetUp() override {
        m = SpansModel({4990, 7010});
        m.Project.LoadsInY = kTrue;
        ResultsRec& r = m.Results;

        // Deflections: 8 mm in span 1, -16 mm in span 2 (scale 16).
        for (auto* a : {&r.SlsUzMaxEnv, &r.SlsUyMaxEnv}) a->redim(1, 2, 1, 21, 1, 3);
        for (auto* a : {&r.SlsUzMaxSpan, &r.SlsUyMaxSpan}) a->redim(1, 2, 1, 3);
        r.SlsUzMaxSpan(1, 1) = 8;
        r.SlsUzMaxSpan(2, 1) = -16;
        r.SlsUzMaxEnv(2, 11, 1) = -16;
        r.SlsUyMaxSpan(1, 1) = 2.5f;
        r.SlsUyMaxSpan(2, 1) = -1.25f;

        // Horizontal bending: largest Mz of span 2 30 kNm at 3505 mm, the
        // smallest -60 kNm over the inner support (scale 60); Vy +5 kN just
        // right of the inner support, -5 kN just left of it (scale 5).
        for (auto* a : {&r.UlsMzMaxEnv, &r.UlsMzMinEnv, &r.UlsVyMaxEnv, &r.UlsVyMinEnv}) a->redim(1, 2, 1, 21, 1, 6);
        for (auto* a : {&r.UlsMzMaxSpan, &r.UlsMzMinSpan, &r.UlsVyMaxSpan, &r.UlsVyMinSpan}) a->redim(1, 2, 1, 7);
        r.UlsRyMax.redim(1, 3);
        r.UlsRyMin.redim(1, 3);
        r.UlsMzMaxSpan(1, 3) = 12e6f;
        r.UlsMzMaxSpan(1, 7) = 1996;  // station 9 of 4990 mm
        r.UlsMzMaxSpan(2, 3) = 30e6f;
        r.UlsMzMaxSpan(2, 7) = 3505;
        r.UlsMzMinSpan(1, 3) = -60e6f;
        r.UlsMzMinSpan(2, 3) = -60e6f;
        r.UlsMzMinEnv(1, 21, 3) = -60e6f;
        r.UlsVyMaxSpan(2, 4) = 5e3f;
        r.UlsVyMinSpan(1, 4) = -5e3f;
        r.UlsVyMaxEnv(2, 1, 4) = 5e3f;
        r.UlsVyMinEnv(1, 21, 4) = -5e3f;
        r.UlsRyMax[2] = 7500;
        r.UlsRyMin[2] = -2000;

        // Fatigue, set 1.
        FatigueStressSet& f = r.Fls1;
        for (auto* a : {&f.FlsSigTopMaxEnv, &f.FlsSigTopMinEnv, &f.FlsSigTopRangeEnv, &f.FlsSigBotRangeEnv,
                        &f.FlsTauWebMaxEnv, &f.FlsTauWebMinEnv, &f.FlsTauWebRangeEnv})
            a->redim(1, 41, 1, 21, 1, 3);
        for (auto* a : {&f.FlsSigTopMaxSpan, &f.FlsSigTopMinSpan, &f.FlsSigTopRangeSpan, &f.FlsSigBotRangeSpan,
                        &f.FlsTauWebMaxSpan, &f.FlsTauWebMinSpan, &f.FlsTauWebRangeSpan})
            a->redim(1, 41, 1, 6);
        // Top flange: maximum 40 MPa at 2495 mm of span 1, minimum -20 MPa
        // at 3505 mm of span 2 (scale 40).
        f.FlsSigTopMaxSpan(1, 1) = 40;
        f.FlsSigTopMaxSpan(1, 2) = 2495;
        f.FlsSigTopMinSpan(2, 1) = -20;
        f.FlsSigTopMinSpan(2, 2) = 3505;
        // Web: +6 MPa just right of the inner support, span 1's minimum -12
        // MPa (scale 12).
        f.FlsTauWebMaxEnv(2, 1, 1) = 6;
        f.FlsTauWebMaxSpan(2, 1) = 6;
        f.FlsTauWebMinSpan(1, 1) = -12;
        f.FlsTauWebMinSpan(1, 2) = 4990;
        // Ranges: top flange 36 MPa at 3505 mm of span 2 and 24 MPa at
        // 2495 mm of span 1 (scale 36); bottom flange 50 MPa at 0 of span 2
        // (scale 50); web 18 MPa at 4990 mm of span 1 and 9 MPa at 0 of span 2.
        f.FlsSigTopRangeSpan(1, 1) = 24;
        f.FlsSigTopRangeSpan(1, 2) = 2495;
        f.FlsSigTopRangeSpan(2, 1) = 36;
        f.FlsSigTopRangeSpan(2, 2) = 3505;
        f.FlsSigBotRangeSpan(2, 1) = 50;
        f.FlsSigBotRangeSpan(2, 2) = 0;
        f.FlsSigBotRangeEnv(2, 1, 1) = 50;
        f.FlsTauWebRangeSpan(1, 1) = 18;
        f.FlsTauWebRangeSpan(1, 2) = 4990;
        f.FlsTauWebRangeSpan(2, 1) = 9;
        f.FlsTauWebRangeSpan(2, 2) = 0;

        // Fatigue reactions of pass 1: 105 kN / -2.5 kN at the inner support.
        for (auto* a : {&r.FlsRzMax1, &r.FlsRzMin1, &r.FlsRzMax2, &r.FlsRzMin2, &r.FlsRzMax12, &r.FlsRzMin12})
            a->redim(1, 3);
        r.FlsRzMax1[2] = 105000;
        r.FlsRzMin1[2] = -2500;
        r.FlsRzMax1[3] = 42250;
    }
    Model m;
};

// --- screen ----------------------------------------------------------------

TEST_F(UnequalSpans, DeflectionLabelsStandAtTheMiddleOfEachSpan) {
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawSLSUz(m, s, 0, 0, 0));
    ASSERT_TRUE(DrawSLSUy(m, s, 0, 0, 0));
    // Uz band 40 to 80, Uy band 120 to 160; labels from the band's bottom.
    EXPECT_AT(s, "8.0", kMid1, 80);
    EXPECT_AT(s, "-16.0", kMid2, 80);
    EXPECT_AT(s, "2.5", kMid1, 160);
    EXPECT_AT(s, "-1.3", kMid2, 160);  // -1.25 rounds away from zero
    // Station 11 of span 2 (its middle, 8495 mm): 16 of 16 mm hangs 40 down.
    EXPECT_NE(FindLine(s, {kMid2, 40}, {kMid2, 80}, 1e-3), nullptr);
}

TEST_F(UnequalSpans, HorizontalBendingLabelsAtTheInnerSupport) {
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawULSMzVy(m, s, 0, 0, 0));
    // The support mark at the whole unit, the reaction centred on it.
    EXPECT_NE(FindLine(s, {kTick, 75}, {kTick, 45}), nullptr);
    const std::string ry = "Ry=+7.5/-2.0";
    EXPECT_AT(s, ry, kTick - W(ry) / 2, 95);
    // Span 2's largest moment, 30 of 60 kNm (20 below the axis at 45), at
    // 4990 + 3505 mm; span 1's 12 kNm (8 below) at 1996 mm (x 199.7).
    const std::string mz2 = "Mz=30.0  L=3505 mm", mz1 = "Mz=12.0  L=1996 mm";
    EXPECT_TRUE(HasCircle(s, kMid2, 65, 2));
    EXPECT_AT(s, mz2, kMid2 - W(mz2) / 2, 65);
    EXPECT_TRUE(HasCircle(s, 50 + 1996 * 0.075, 53, 2));
    EXPECT_AT(s, mz1, 50 + 1996 * 0.075 - W(mz1) / 2, 53);
    // The smallest moment over the inner support (40 above the axis), at
    // the support's exact x; its label ends 10 left of it, at the top.
    EXPECT_TRUE(HasCircle(s, kInner, 5, 2));
    EXPECT_AT(s, "Mz=-60.0", kInner - W("Mz=-60.0") - 10, 2);
    // Shear labels 2 units either side of the inner support.
    EXPECT_AT(s, "Vy=+5.0", kInner - W("Vy=+5.0") - 2, 115);
    EXPECT_AT(s, "Vy=-5.0", kInner + 2, 175);
    // Span 2's largest shear rises from the axis at 150 to 40 above it.
    EXPECT_NE(FindLine(s, {kInner, 150}, {kInner, 110}, 1e-3), nullptr);
}

TEST_F(UnequalSpans, FatigueStressLabelsFromTheSpanStarts) {
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSStressTopFlangeCrane1(m, s, 0, 0, 0));
    EXPECT_NE(FindLine(s, {kTick, 70}, {kTick, 105}), nullptr);  // the tick, whole unit
    // Maximum 40 of 40 (40 above the axis at 70) at 2495 mm of span 1; its
    // label's top 17 above the circle (at 13) would reach into the title's
    // line (2 to 14), so the girder's largest maximum stands just below it.
    const std::string mx = "Sig= 40.0, x=2495", mn = "Sig= -20.0, x=3505";
    EXPECT_TRUE(HasCircle(s, kMid1, 30, 2));
    EXPECT_AT(s, mx, kMid1 - W(mx) / 2, 2 + kLine);
    // Minimum -20 (20 below) at 4990 + 3505 mm.
    EXPECT_TRUE(HasCircle(s, kMid2, 90, 2));
    EXPECT_AT(s, mn, kMid2 - W(mn) / 2, 90);

    RecordingSurface w(1000, 200);
    ASSERT_TRUE(DrawFLSShearStressWebCrane1(m, w, 0, 0, 0));
    // Span 2's maximum just right of the inner support, 6 of 12 (20 up),
    // its label ending 2 left of the support's exact x.
    EXPECT_AT(w, "Tau=+6.0", kInner - W("Tau=+6.0") - 2, 25);
    EXPECT_TRUE(HasCircle(w, kInner, 50, 2));
    // Span 1's minimum at its right support, 12 of 12 (40 down).
    EXPECT_TRUE(HasCircle(w, kInner, 110, 2));
    EXPECT_AT(w, "Tau=-12.0", kInner - W("Tau=-12.0") / 2, 110);
    EXPECT_TRUE(HasCircle(w, 950, 70, 2));  // span 2's minimum of 0
}

TEST_F(UnequalSpans, RangeLabelsAtExtremesAndMidSpan) {
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSStressRangeTopFlangeCrane1(m, s, 0, 0, 0));
    EXPECT_NE(FindLine(s, {kTick, 142}, {kTick, 122}), nullptr);
    // 36 of 36 hangs 40 below the axis at 140, at 4990 + 3505 mm; 24 of 36
    // hangs 26.67 at 2495 mm.
    const std::string r2 = "dSig=36.0, x=3505", r1 = "dSig=24.0, x=2495";
    EXPECT_TRUE(HasCircle(s, kMid2, 180, 2));
    EXPECT_AT(s, r2, kMid2 - W(r2) / 2, 180);
    EXPECT_TRUE(HasCircle(s, kMid1, 140 + 24.0 / 36 * 40, 2, 1e-4));

    RecordingSurface w(1000, 200);
    ASSERT_TRUE(DrawFLSShearRangeWebCrane1(m, w, 0, 0, 0));
    // At mid-span whatever the position, which is the one in its span.
    EXPECT_AT(w, "dTau=18.0, x=4990", kMid1, 180);
    EXPECT_AT(w, "dTau=9.0, x=0", kMid2, 180);

    RecordingSurface b(1000, 200);
    ASSERT_TRUE(DrawFLSStressRangeBottomFlangeCrane1(m, b, 0, 0, 0));
    // Station 1 of span 2 is drawn: the curve drops on the support from the
    // axis (station 21 of span 1 is 0) to 50 of 50, 40 down.
    const DrawItem* drop = FindLine(b, {kInner, 140}, {kInner, 180}, 1e-3);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->colour, kBlue);
    EXPECT_TRUE(HasCircle(b, kInner, 180, 2));
    EXPECT_AT(b, "dSig=50.0, x=0", kInner - W("dSig=50.0, x=0") / 2, 180);
}

TEST_F(UnequalSpans, ReactionLabelsCentredOnTheWholeUnitSupport) {
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSReactions(m, s, 0, 0, 0));
    EXPECT_NE(FindLine(s, {kTick, 70}, {kTick, 40}), nullptr);
    EXPECT_NE(FindLine(s, {kTick - 5, 47}, {kTick, 40}), nullptr);
    const std::string inner = "Rz=+105.0/-2.5", last = "Rz=+42.3/0.0";  // 42.25 kN away from zero
    EXPECT_AT(s, inner, kTick - W(inner) / 2, 72);
    EXPECT_AT(s, last, 930 - W(last) / 2, 72);
    EXPECT_AT(s, "Rz=+0.0/0.0", 5, 72);
}

// --- the report's page --------------------------------------------------------

// The report draws the deflections, the three crane-1 ranges and the
// fatigue reactions at X0 = 120 in its 2000-unit scale: each in its frame,
// nothing cleared or rescaled, the sizes of the page.
TEST_F(UnequalSpans, ReportPageDeflections) {
    const double Y0 = 612.5;
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal);
        RecordingSurface page = ReportPage();
        ASSERT_TRUE(horizontal ? DrawSLSUy(m, page, 120, Y0, 1) : DrawSLSUz(m, page, 120, Y0, 1));
        EXPECT_EQ(page.ScaleCalls(), 1);
        EXPECT_TRUE(page.OfKind(K::Clear).empty());
        // Frame from 10 above Y0 to 88 below; axis 0.2 * 100 = 20 below.
        EXPECT_EQ(page.OfKind(K::Rectangle).at(0)->points, (std::vector<DrawPoint>{{115, Y0 - 10}, {1130, Y0 + 88}}));
        EXPECT_NE(FindLine(page, {170, Y0 + 20}, {1070, Y0 + 20}), nullptr);
        const std::string name = horizontal ? "SLS - Uy (mm)" : "SLS - Uz (mm)";
        EXPECT_AT(page, name, 122, Y0 + 20 - 1.5 * kPageLine);
        const DrawItem& title = TextItem(page, name);
        EXPECT_DOUBLE_EQ(title.font.size, 7);
        EXPECT_EQ(title.colour, kBlack);
        EXPECT_AT(page, horizontal ? "2.5" : "8.0", 120 + kMid1, Y0 + 60);
        EXPECT_AT(page, horizontal ? "-1.3" : "-16.0", 120 + kMid2, Y0 + 60);
        // 0.2 mm at 300 dpi for the curve's pen.
        EXPECT_FLOAT_EQ(static_cast<float>(page.LineWidth()), static_cast<float>(0.2 / 25.4 * 300));
    }
}

TEST_F(UnequalSpans, ReportPageRanges) {
    const double Y0 = 1012.5;
    // The range diagrams set no fore colour: the page's own (black after
    // the page header) marks their frame, ticks, title, circles and labels.
    const Colour pageColour = 0x404040;
    RecordingSurface page = ReportPage();
    page.SetForeColour(pageColour);
    ASSERT_TRUE(DrawFLSStressRangeTopFlangeCrane1(m, page, 120, Y0, 1));
    ASSERT_TRUE(DrawFLSStressRangeBottomFlangeCrane1(m, page, 120, Y0 + 100, 1));
    ASSERT_TRUE(DrawFLSShearRangeWebCrane1(m, page, 120, Y0 + 200, 1));
    EXPECT_EQ(page.ScaleCalls(), 1);
    EXPECT_TRUE(page.OfKind(K::Clear).empty());

    const auto boxes = page.OfKind(K::Rectangle);
    ASSERT_EQ(boxes.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const double y = Y0 + 100 * k;
        EXPECT_EQ(boxes[static_cast<std::size_t>(k)]->points, (std::vector<DrawPoint>{{115, y}, {1130, y + 98}}));
        EXPECT_EQ(boxes[static_cast<std::size_t>(k)]->colour, pageColour);
        // Axis 0.35 * 100 = 35 below the origin, the tick from 2 below it to
        // 18 above it at the whole unit.
        EXPECT_NE(FindLine(page, {170, y + 35}, {1070, y + 35}), nullptr) << k;
        const DrawItem* tick = FindLine(page, {120 + kTick, y + 37}, {120 + kTick, y + 17});
        ASSERT_NE(tick, nullptr) << k;
        EXPECT_EQ(tick->colour, pageColour);
    }
    // Titles 1.2 lines above their axes, at X0 + 5.
    const char* titles[] = {"FLS - stress range top flange (MPa)", "FLS - stress range bottom flange (MPa)",
                            "FLS - shear stress range in web (MPa)"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_AT(page, titles[k], 125, Y0 + 100 * k + 35 - 1.2 * kPageLine);
        const DrawItem& t = TextItem(page, titles[k]);
        EXPECT_EQ(t.colour, pageColour);
        EXPECT_DOUBLE_EQ(t.font.size, 7);
        EXPECT_EQ(t.font.family, "Liberation Sans Narrow");
    }
    // The labels: circle members at their extremes, 40 below the axis for
    // the largest; the web's at mid-span at the band's bottom.
    const std::string top = "dSig=36.0, x=3505", bottom = "dSig=50.0, x=0";
    EXPECT_TRUE(HasCircle(page, 120 + kMid2, Y0 + 75, 2));
    EXPECT_AT(page, top, 120 + kMid2 - PageW(top) / 2, Y0 + 75);
    EXPECT_TRUE(HasCircle(page, 120 + kInner, Y0 + 175, 2));
    EXPECT_AT(page, bottom, 120 + kInner - PageW(bottom) / 2, Y0 + 175);
    EXPECT_AT(page, "dTau=18.0, x=4990", 120 + kMid1, Y0 + 275);
    EXPECT_AT(page, "dTau=9.0, x=0", 120 + kMid2, Y0 + 275);
    EXPECT_EQ(TextItem(page, top).colour, pageColour);
    for (const DrawItem* c : page.OfKind(K::Circle)) EXPECT_EQ(c->colour, pageColour);
}

TEST_F(UnequalSpans, ReportPageReactions) {
    const double Y0 = 1412.5;
    RecordingSurface page = ReportPage();
    ASSERT_TRUE(DrawFLSReactions(m, page, 120, Y0, 1));
    EXPECT_EQ(page.ScaleCalls(), 1);
    EXPECT_TRUE(page.OfKind(K::Clear).empty());
    EXPECT_EQ(page.OfKind(K::Rectangle).at(0)->points, (std::vector<DrawPoint>{{115, Y0}, {1130, Y0 + 138}}));
    const DrawItem* axis = FindLine(page, {170, Y0 + 40}, {1070, Y0 + 40});
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->colour, kBlue);
    EXPECT_FLOAT_EQ(static_cast<float>(axis->lineWidth), static_cast<float>(0.5 / 25.4 * 300));
    const DrawItem* stem = FindLine(page, {120 + kTick, Y0 + 70}, {120 + kTick, Y0 + 40});
    ASSERT_NE(stem, nullptr);
    EXPECT_FLOAT_EQ(static_cast<float>(stem->lineWidth), static_cast<float>(0.35 / 25.4 * 300));
    EXPECT_AT(page, "FLS - Reactions (kN) excluding lamda factor", 122, Y0 + 2);
    const std::string inner = "Rz=+105.0/-2.5", last = "Rz=+42.3/0.0";
    EXPECT_AT(page, "Rz=+0.0/0.0", 125, Y0 + 72);
    EXPECT_AT(page, inner, 120 + kTick - PageW(inner) / 2, Y0 + 72);
    EXPECT_AT(page, last, 120 + 930 - PageW(last) / 2, Y0 + 72);
    // With one crane rows 2 and 3 are empty: the title and one row a support.
    EXPECT_EQ(page.OfKind(K::Label).size(), 1u + 3u);
    EXPECT_DOUBLE_EQ(TextItem(page, inner).font.size, 7);
}

}  // namespace
