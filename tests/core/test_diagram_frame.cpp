// The drawing surface's picture-box rules and the frame every sketch and
// diagram shares: set-up per mode, axis mapping, station walk, value scale.
#include <gtest/gtest.h>

#include <cmath>

#include "case_names.h"
#include "diagram_fixtures.h"
#include "diagrams/diagram_frame.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

TEST(DrawSurfaceRules, CurrentPointFollowsLinesCirclesAndPrintedTexts) {
    RecordingSurface s(1000, 200);
    s.SetScale(0, 0, 500, 100);  // 2 pixels per unit: a character is 3 units, a line 6
    s.Line(10, 20, 30, 40);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 30);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 40);
    s.LineToBy(5, -5);
    EXPECT_EQ(s.Items().back().points, (std::vector<DrawPoint>{{30, 40}, {35, 35}}));
    s.Circle(100, 50, 2, kRed);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 100);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 50);
    EXPECT_EQ(s.Items().back().colour, kRed);

    s.MoveTo(40, 10);
    s.Print("Vz=", false);  // continues the line behind the text
    EXPECT_DOUBLE_EQ(s.CurrentX(), 49);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 10);
    s.Print("+1.0");  // ends the line: left edge, one line lower
    EXPECT_AT(s, "+1.0", 49, 10);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 16);

    // Numbers carry the place of the sign before and a blank after.
    EXPECT_EQ(DrawSurface::NumberText(4000), " 4000 ");
    EXPECT_EQ(DrawSurface::NumberText(-5), "-5 ");
    s.PrintNumber(2);
    EXPECT_EQ(s.Texts().back(), " 2 ");

    s.Clear();
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 0);
}

TEST(DrawSurfaceRules, FontsAreThePlatformTwinsOfArialAndNeverEmpty) {
    RecordingSurface s;
    s.SetFontName("Arial");
    EXPECT_EQ(s.Font().family, "Liberation Sans");
    s.SetFontName("Arial Narrow");
    EXPECT_EQ(s.Font().family, "Liberation Sans Narrow");
    s.SetFont("", 9);
    EXPECT_EQ(s.Font().family, "Liberation Sans");
    EXPECT_DOUBLE_EQ(s.Font().size, 9);
}

// --- set-up ------------------------------------------------------------------

struct SetUpCase {
    const char* name;
    PictureKind kind;
    double screenA, pageA;
    bool clears;
    bool frame;
    double frameTop, frameBottom;
};

class PictureSetUp : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(PictureSetUp, ScreenScalesAndClearsPageDrawsItsFrame) {
    const SetUpCase& c = GetParam();
    Model m = SpansModel({6000});
    {
        RecordingSurface s(1000, 200);
        EXPECT_DOUBLE_EQ(SetUpPicture(m, s, 0, 0, 0, c.kind), c.screenA);
        EXPECT_DOUBLE_EQ(s.ScaleWidth(), 1000);
        EXPECT_DOUBLE_EQ(s.ScaleHeight(), c.screenA);
        EXPECT_EQ(!s.OfKind(DrawItem::Kind::Clear).empty(), c.clears);
        EXPECT_TRUE(s.OfKind(DrawItem::Kind::Rectangle).empty());
        EXPECT_DOUBLE_EQ(s.Font().size, 9);
        EXPECT_EQ(m.Work.LineWidth.raw(), (std::vector<Single>{1, 2, 3, 0}));
    }
    {
        // The report's page: 1200 units across 4800 pixels at 600 dpi.
        RecordingSurface page(4800, 5600, 600);
        page.SetScale(0, 0, 1200, 1400);
        page.SetFilled(true);  // left so by whatever was drawn before
        EXPECT_DOUBLE_EQ(SetUpPicture(m, page, 120, 400, 2, c.kind), c.pageA);
        EXPECT_EQ(page.ScaleCalls(), 1);
        EXPECT_TRUE(page.OfKind(DrawItem::Kind::Clear).empty());
        const auto boxes = page.OfKind(DrawItem::Kind::Rectangle);
        ASSERT_EQ(boxes.size(), c.frame ? 1u : 0u);
        if (c.frame) {
            EXPECT_EQ(boxes[0]->points, (std::vector<DrawPoint>{{115, 400 + c.frameTop}, {1130, 400 + c.frameBottom}}));
            EXPECT_FALSE(boxes[0]->filled);
        }
        EXPECT_FALSE(page.Filled());
        EXPECT_DOUBLE_EQ(page.Font().size, 7);
        // 0.2, 0.35 and 0.5 mm at 600 dpi.
        EXPECT_FLOAT_EQ(m.Work.LineWidth[1], static_cast<float>(0.2 / 25.4 * 600));
        EXPECT_FLOAT_EQ(m.Work.LineWidth[2], static_cast<float>(0.35 / 25.4 * 600));
        EXPECT_FLOAT_EQ(m.Work.LineWidth[3], static_cast<float>(0.5 / 25.4 * 600));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PictureSetUp,
    ::testing::Values(SetUpCase{"BeamSketch", PictureKind::BeamSketch, 100, 100, true, true, 0, 98},
                      SetUpCase{"UlsForces", PictureKind::UlsForces, 200, 200, true, true, 0, 198},
                      SetUpCase{"UlsHorizontal", PictureKind::UlsForcesHorizontal, 200, 200, true, false, 0, 0},
                      SetUpCase{"FlsStress", PictureKind::FlsStress, 200, 200, true, true, 0, 198},
                      SetUpCase{"FlsRange", PictureKind::FlsStressRange, 200, 100, false, true, 0, 98},
                      SetUpCase{"FlsReactions", PictureKind::FlsReactions, 200, 200, true, true, 0, 138},
                      SetUpCase{"SlsDeflection", PictureKind::SlsDeflection, 200, 100, false, true, -10, 88}),
    CaseName{});

// While the main window is minimised the screen picture still gets the
// kind's units: over the 1000 by 100 of another picture, and on a picture
// that never had a scale (its pixels).
TEST_P(PictureSetUp, ScreenScaleIsSetAlsoWhileMinimised) {
    const SetUpCase& c = GetParam();
    Model m = SpansModel({6000});
    RecordingSurface other(300, 60);
    other.SetScale(0, 0, 1000, 100);
    other.SetHostMinimised(true);
    SetUpPicture(m, other, 0, 0, 0, c.kind);
    EXPECT_DOUBLE_EQ(other.ScaleWidth(), 1000);
    EXPECT_DOUBLE_EQ(other.ScaleHeight(), c.screenA);
    EXPECT_EQ(other.OfKind(DrawItem::Kind::Clear).size(), c.clears ? 1u : 0u);

    RecordingSurface fresh(1, 1);
    fresh.SetHostMinimised(true);
    SetUpPicture(m, fresh, 0, 0, 0, c.kind);
    EXPECT_DOUBLE_EQ(fresh.ScaleWidth(), 1000);
    EXPECT_DOUBLE_EQ(fresh.ScaleHeight(), c.screenA);
}

TEST(PictureSetUpMinimised, SetsTheScaleAndStillClears) {
    Model m = SpansModel({6000});
    RecordingSurface s(300, 60);
    s.SetScale(0, 0, 1000, 100);
    s.SetHostMinimised(true);
    SetUpPicture(m, s, 0, 0, 0, PictureKind::UlsForces);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 200);
    EXPECT_EQ(s.OfKind(DrawItem::Kind::Clear).size(), 1u);
}

// --- axis ----------------------------------------------------------------------

TEST(GirderAxisMapping, SupportsLieAtTheRunningSumsOfTheSpans) {
    // 6000 + 12000: 900 units for 18000 mm.
    const Model m = SpansModel({6000, 12000});
    const GirderAxis axis(m.Project, 120);
    EXPECT_DOUBLE_EQ(axis.Length(), 18000);
    EXPECT_DOUBLE_EQ(axis.SupportX(1), 170);
    EXPECT_DOUBLE_EQ(axis.SupportX(2), 470);
    EXPECT_DOUBLE_EQ(axis.SupportX(3), 1070);
    EXPECT_DOUBLE_EQ(axis.X(3000), 120 + 50 + 150);
    EXPECT_FLOAT_EQ(axis.StationStep(1), 15.0f);
    EXPECT_FLOAT_EQ(axis.StationStep(2), 30.0f);
}

TEST(GirderAxisMapping, WholeUnitSupportsRoundHalvesToEven) {
    // 1 mm of 1800 is half a unit: 50.5 goes to 50; 3 mm is 1.5 units: 51.5 to 52.
    EXPECT_DOUBLE_EQ(GirderAxis(SpansModel({1, 1799}).Project, 0).SupportX(2), 50);
    EXPECT_DOUBLE_EQ(GirderAxis(SpansModel({3, 1797}).Project, 0).SupportX(2), 52);
    EXPECT_DOUBLE_EQ(GirderAxis(SpansModel({5, 1795}).Project, 0).SupportX(2), 52);
}

TEST(GirderAxisMapping, NoSpanOrNoLengthIsNotDrawable) {
    EXPECT_FALSE(GirderAxis(SpansModel({}).Project, 0).Drawable());
    EXPECT_FALSE(GirderAxis(SpansModel({0, 0}).Project, 0).Drawable());
    Model m = SpansModel({6000});
    m.Project.NumSpans = 99;  // a damaged file: only the 30 spans a project has count
    EXPECT_EQ(GirderAxis(m.Project, 0).Spans(), 30);
}

// --- value scale and station walk ------------------------------------------------

TEST(ValueScaleRule, LargestMagnitudeIsFortyUnitsAndZeroBecomesOne) {
    ValueScale scale;
    for (double v : {12.0, -30.0, 30.0, 5.0}) scale.Add(v);
    EXPECT_DOUBLE_EQ(scale.Max(), 30);
    EXPECT_DOUBLE_EQ(scale.Offset(-30), -40);
    EXPECT_DOUBLE_EQ(scale.Offset(12), 16);
    ValueScale zero;
    zero.Add(0);
    EXPECT_DOUBLE_EQ(zero.Max(), 1);
    EXPECT_DOUBLE_EQ(zero.Offset(0), 0);
}

TEST(StationCurve, WalksTheStationsOfEverySpanWithTheirHatchLines) {
    // Spans 6000 + 12000: steps of 15 and 30 units; station j of span i drawn
    // at 10 * i + j units below the axis at 100.
    const Model m = SpansModel({6000, 12000});
    const GirderAxis axis(m.Project, 0);
    RecordingSurface s;
    DrawStationCurve(s, axis, 100, kRed, SpanStart::FromAxis, [](int i, int j) { return 100.0 + 10 * i + j; });
    const auto lines = s.OfKind(DrawItem::Kind::Line);
    // Per span: the rise from the axis, then 20 stations with two lines each;
    // then the closing line.
    ASSERT_EQ(lines.size(), 2u * (1 + 40) + 1);
    for (const DrawItem* l : lines) EXPECT_EQ(l->colour, kRed);
    EXPECT_EQ(lines[0]->points, (std::vector<DrawPoint>{{50, 100}, {50, 111}}));
    // Station 2 of span 1: from station 1 to (65, 112), then the hatch line.
    EXPECT_EQ(lines[1]->points, (std::vector<DrawPoint>{{50, 111}, {65, 112}}));
    EXPECT_EQ(lines[2]->points, (std::vector<DrawPoint>{{65, 100}, {65, 112}}));
    // Station 21 of span 1 and station 1 of span 2 share x = 350.
    EXPECT_EQ(lines[40]->points, (std::vector<DrawPoint>{{350, 100}, {350, 131}}));
    EXPECT_EQ(lines[41]->points, (std::vector<DrawPoint>{{350, 100}, {350, 121}}));
    EXPECT_EQ(lines[80]->points[1].x, 950);
    EXPECT_EQ(lines.back()->points, (std::vector<DrawPoint>{{950, 141}, {950, 100}}));
}

// Through a placer the same curve is drawn line for line where it meets no
// title; where the title over the first span's start stands in its way, the
// lines stop at the title's box and go on beyond it, and the current point
// is left at the girder's end as before.
TEST(StationCurve, ThroughAPlacerStopsAtItsTitles) {
    const Model m = SpansModel({6000, 12000});
    const GirderAxis axis(m.Project, 0);
    auto curve = [](int i, int j) { return 100.0 + 10 * i + j; };
    RecordingSurface plain, placed, titled;
    DrawStationCurve(plain, axis, 100, kRed, SpanStart::FromAxis, curve);
    LabelPlacer free(placed, {0, 0, 1000, 200});
    DrawStationCurve(free, axis, 100, kRed, SpanStart::FromAxis, curve);
    ASSERT_EQ(placed.Items().size(), plain.Items().size());
    for (std::size_t k = 0; k < plain.Items().size(); ++k)
        EXPECT_EQ(placed.Items()[k].points, plain.Items()[k].points) << k;

    // A title from x 40 to 72 and y 95 to 107: the rise at x = 50 (100 to
    // 111) keeps 107..111, station 2's line from (50, 111) to (65, 112)
    // stays whole, its hatch line at 65 keeps 107..112; station 3 at
    // x = 80 lies beyond the title.
    LabelPlacer placer(titled, {0, 0, 1000, 200});
    placer.Keep({40, 95, 72, 107}, true);
    DrawStationCurve(placer, axis, 100, kRed, SpanStart::FromAxis, curve);
    EXPECT_NE(FindLine(titled, {50, 107}, {50, 111}), nullptr);
    EXPECT_NE(FindLine(titled, {50, 111}, {65, 112}), nullptr);
    EXPECT_NE(FindLine(titled, {65, 107}, {65, 112}), nullptr);
    EXPECT_NE(FindLine(titled, {80, 100}, {80, 113}), nullptr);
    for (const DrawItem* l : titled.OfKind(DrawItem::Kind::Line)) {
        EXPECT_EQ(l->colour, kRed);
        for (const DrawPoint& p : l->points)
            EXPECT_FALSE(p.x > 40 + 1e-9 && p.x < 72 - 1e-9 && p.y > 95 + 1e-9 && p.y < 107 - 1e-9)
                << p.x << ", " << p.y;
    }
    EXPECT_EQ(titled.CurrentX(), 950);
    EXPECT_EQ(titled.CurrentY(), 100);
}

TEST(StationCurve, ThirtyUnequalSpansEndAtTheLastSupport) {
    std::vector<Long> lengths;
    for (int i = 1; i <= 30; ++i) lengths.push_back(3000 + 137 * i);
    const Model m = SpansModel(lengths);
    const GirderAxis axis(m.Project, 120);
    RecordingSurface s;
    DrawStationCurve(s, axis, 50, kBlue, SpanStart::Continue, [](int, int) { return 50.0; });
    const auto lines = s.OfKind(DrawItem::Kind::Line);
    ASSERT_EQ(lines.size(), 30u * 40 + 1);
    // The last station before the closing line, within the 32-bit steps.
    EXPECT_NEAR(lines[lines.size() - 2]->points[1].x, 1070, 1e-3);
    EXPECT_DOUBLE_EQ(lines.back()->points[1].x, 1070);
}

}  // namespace
