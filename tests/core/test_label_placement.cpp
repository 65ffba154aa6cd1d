// The one placement routine of a picture's texts, on the recording surface
// (1000 by 200 units on as many pixels: a character 6 wide, a line 12 high,
// half a blank 3), and the checker that reads pictures and pages back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "case_names.h"
#include "diagram_fixtures.h"
#include "diagrams/label_placement.h"
#include "layout_check.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

// The text "ABCDE" (30 across) wanted at (100, 100): what stands already,
// what the label may do, and where it goes (or that it is left out).
struct PlaceCase {
    const char* name;
    std::vector<TextBox> kept;
    bool keptIsTitle;
    int away;
    bool extreme;
    double slideFrom, slideTo;  // no slide when from > to
    bool shown;
    double x, y;
};

class Placement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Placement, GoesToTheNextFreeRowOrIsLeftOut) {
    const PlaceCase& c = GetParam();
    RecordingSurface s(1000, 200);
    s.SetScale(0, 0, 1000, 200);
    LabelPlacer placer(s, {0, 0, 1000, 200});
    for (const TextBox& b : c.kept) placer.Keep(b, c.keptIsTitle);
    LabelPlacer::Label l;
    l.lines = {"ABCDE"};
    l.x = 100;
    l.y = 100;
    l.away = c.away;
    l.extreme = c.extreme;
    l.slideFrom = c.slideFrom;
    l.slideTo = c.slideTo;
    const LabelPlacer::Placed at = placer.Place(l);
    ASSERT_EQ(at.shown, c.shown);
    if (!c.shown) return;
    EXPECT_DOUBLE_EQ(at.x, c.x);
    EXPECT_DOUBLE_EQ(at.y, c.y);
}

// The label's box is 100..130 across and 100..112 down; a row is 12.
const TextBox kOn{110, 100, 140, 112};        // on it
const TextBox kRowBelow{110, 112, 140, 124};  // on the row below it
const TextBox kRowTwo{110, 124, 140, 136};    // two rows below
const TextBox kRowAbove{110, 88, 140, 100};   // on the row above it

INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(
        PlaceCase{"FreeStaysWhereThePictureWantsIt", {{300, 100, 330, 112}}, false, 1, false, 1, 0, true, 100, 100},
        PlaceCase{"OnAnotherMovesOneRowAway", {kOn}, false, 1, false, 1, 0, true, 100, 112},
        PlaceCase{"AwayUpwards", {kOn}, false, -1, false, 1, 0, true, 100, 88},
        PlaceCase{"TwoRowsAway", {kOn, kRowBelow}, false, 1, false, 1, 0, true, 100, 124},
        PlaceCase{"NoFreeRowLeftOut", {kOn, kRowBelow, kRowTwo}, false, 1, false, 1, 0, false, 0, 0},
        // Never left out: towards the axis instead.
        PlaceCase{"ExtremeTowardsTheAxis", {kOn, kRowBelow, kRowTwo}, false, 1, true, 1, 0, true, 100, 88},
        // ... and where those are taken too, along its row by up to its own
        // width: left of the text at 110, half a blank (3) apart.
        PlaceCase{"ExtremeAlongItsRow", {kOn, kRowBelow, kRowTwo, kRowAbove, {110, 76, 140, 88}}, false, 1, true, 1, 0,
                  true, 110 - 3 - 30, 100},
        // Closer across than half a blank reads as one: 131 is 1 away.
        PlaceCase{"CloserThanHalfABlank", {{131, 100, 160, 112}, {132, 112, 160, 124}}, false, 1, false, 1, 0, true,
                  100, 124},
        PlaceCase{"HalfABlankApartIsFree", {{133, 100, 160, 112}}, false, 1, false, 1, 0, true, 100, 100},
        PlaceCase{"TitlesBlockLabels", {kOn}, true, 1, false, 1, 0, true, 100, 112},
        // Sliding along its row, to the nearest free place: left of the text
        // at 110..140 (110 - 3 - 30 = 77) is nearer than right of it (143).
        PlaceCase{"SlidesToTheNearestFreePlace", {kOn}, false, 1, false, 60, 200, true, 77, 100},
        PlaceCase{"SlidesOnlyWithinItsRange", {kOn}, false, 1, false, 120, 200, true, 143, 100}),
    CaseName{});

// Figures a picture names: "ABCDE" at (100, 100), 100..130 across and 100..112
// down, marks what lies between 100 + 0.157 * 12 = 101.88 and
// 112 - 0.190 * 12 = 109.72. A line through that moves it a row away, just
// until its marks clear the line; a line in the room above the marks, or one
// of a group the label may stand on, leaves it; a label that goes to the
// nearest place takes the nearer side.
struct FigureCase {
    const char* name;
    double lineY;       // a line from x 80 to 150 at this height, group 1
    unsigned over;      // the groups the label may stand on
    bool nearest;
    double y;           // where the label goes
};

class FigurePlacement : public ::testing::TestWithParam<FigureCase> {};

TEST_P(FigurePlacement, KeepsWhatTheLabelMarksOffTheFigure) {
    const FigureCase& c = GetParam();
    RecordingSurface s(1000, 200);
    LabelPlacer placer(s, {0, 0, 1000, 200});
    placer.KeepOffLine(80, c.lineY, 150, c.lineY, 1);
    LabelPlacer::Label l;
    l.lines = {"ABCDE"};
    l.x = 100;
    l.y = 100;
    l.over = c.over;
    l.nearest = c.nearest;
    const LabelPlacer::Placed at = placer.Place(l);
    ASSERT_TRUE(at.shown);
    EXPECT_DOUBLE_EQ(at.x, 100);
    EXPECT_NEAR(at.y, c.y, 1e-9);
}

const double kTop = 12 * 0.175 / 1.1171875, kFoot = 12 * 0.212 / 1.1171875;

INSTANTIATE_TEST_SUITE_P(
    Cases, FigurePlacement,
    ::testing::Values(FigureCase{"ThroughTheDigitsMovesARowDown", 106, 0, false, 106 - kTop},
                      FigureCase{"AboveTheDigitsStays", 101, 0, false, 100},
                      FigureCase{"InTheDescentStays", 110, 0, false, 100},
                      FigureCase{"ItsOwnGroupStays", 106, 1, false, 100},
                      // Up: the foot of the marks at 108, 1.72 up; down: their
                      // top at 108, 6.12 down.
                      FigureCase{"NearestTakesTheNearerSide", 108, 0, true, 108 + kFoot - 12},
                      FigureCase{"NearestDownWhenThatIsNearer", 103, 0, true, 103 - kTop}),
    CaseName{});

// A figure a label may stand across at its own place only (a picture's
// mark, where the picture draws its label across it): there the label
// stays; pushed from it by a text, it goes a row down just clear of that
// text (112) only if the mark is clear of that row too; the mark at 118
// lies in what the row would mark (113.88 to 121.72): the label goes just
// below the mark, 118 - 1.88.
TEST(FigurePlacement, MarksBindALabelOnlyOnceItIsMoved) {
    RecordingSurface s(1000, 200);
    LabelPlacer placer(s, {0, 0, 1000, 200});
    placer.KeepOffLine(80, 106, 150, 106, 1);
    placer.KeepOffLine(80, 118, 150, 118, 1);
    LabelPlacer::Label l;
    l.lines = {"ABCDE"};
    l.x = 100;
    l.y = 100;
    l.overAtOwnPlace = 1;
    EXPECT_DOUBLE_EQ(placer.Place(l).y, 100);
    placer.Forget({0, 0, 0, 2});
    placer.Keep(kOn);
    EXPECT_NEAR(placer.Place(l).y, 118 - kTop, 1e-9);
}

// A solid figure (a wheel) keeps a label off it wholly; a sloping line where
// it runs through the marks: the label slides along its row to the nearest
// place beside each (beside the sloping line's extent).
TEST(FigurePlacement, SolidBoxesAndSlopingLines) {
    RecordingSurface s(1000, 200);
    LabelPlacer placer(s, {0, 0, 1000, 200});
    placer.KeepOffBox({125, 104, 133, 112}, 1);
    LabelPlacer::Label l;
    l.lines = {"ABCDE"};
    l.x = 100;
    l.y = 100;
    l.slideFrom = 50;
    l.slideTo = 150;
    EXPECT_DOUBLE_EQ(placer.Place(l).x, 125 - 30);
    // From (240, 112) up to (250, 100), through the marks from x = 241.9 on:
    // the label at 215 (to 245) slides left to end where the line starts;
    // one at 260 stays, the line ends before it.
    placer.KeepOffLine(240, 112, 250, 100, 2);
    l.x = 215;
    l.slideFrom = 150;
    l.slideTo = 250;
    EXPECT_DOUBLE_EQ(placer.Place(l).x, 240 - 30);
    l.x = 260;
    EXPECT_DOUBLE_EQ(placer.Place(l).x, 260);
}

// At the picture's foot the rows below are no room: 192 + 12 > 200.
TEST(Placement, RowsBelowThePicturesFootAreNotFree) {
    RecordingSurface s(1000, 200);
    LabelPlacer placer(s, {0, 0, 1000, 200});
    LabelPlacer::Label l;
    l.lines = {"ABCDE"};
    l.x = 100;
    l.y = 180;
    placer.Keep({110, 180, 140, 192});
    EXPECT_FALSE(placer.Place(l).shown);  // 192 + 12 lies below the picture
    l.extreme = true;
    const LabelPlacer::Placed at = placer.Place(l);
    EXPECT_TRUE(at.shown);
    EXPECT_DOUBLE_EQ(at.y, 168);  // a row towards the axis
}

// The extremes first: the second label, the girder's extreme, keeps its
// place, and the first, placed after it, moves a row.
TEST(Placement, TheExtremeIsPlacedFirst) {
    RecordingSurface s(1000, 200);
    LabelPlacer placer(s, {0, 0, 1000, 200});
    LabelPlacer::Label a, b;
    a.lines = {"ABCDE"};
    a.x = 100;
    a.y = 100;
    b = a;
    b.lines = {"FGHIJ"};
    b.x = 110;
    b.extreme = true;
    const auto at = placer.Place(std::vector<LabelPlacer::Label>{a, b});
    EXPECT_DOUBLE_EQ(at[1].y, 100);
    EXPECT_DOUBLE_EQ(at[0].y, 112);
}

// Two labels under one key: the second is not printed; a label whose
// first line is free, but whose second line (a text line below, not the 5
// the picture asks for) is not, moves as a whole, just clear of the text in
// its way.
TEST(Placement, OnceAndTwoLineLabels) {
    RecordingSurface s(1000, 200);
    LabelPlacer placer(s, {0, 0, 1000, 200});
    LabelPlacer::Label a;
    a.lines = {"ABCDE"};
    a.x = 100;
    a.y = 50;
    a.once = "max@3:Sig= 30.0";
    EXPECT_TRUE(placer.Place(a).shown);
    a.x = 300;
    EXPECT_FALSE(placer.Place(a).shown);

    placer.Keep({500, 114, 520, 120});
    LabelPlacer::Label two;
    two.lines = {"Vz=", "+12.5"};
    two.x = 500;
    two.y = 100;
    two.lineStep = 5;
    const LabelPlacer::Placed at = placer.Place(two);
    ASSERT_TRUE(at.shown);
    EXPECT_DOUBLE_EQ(at.lineStep, 12);
    EXPECT_DOUBLE_EQ(at.y, 120);  // the two lines, 24 high, just below what stood in their way
}

// A tick through a title is drawn only outside it; one beside it whole.
TEST(Placement, TicksStopAtTitles) {
    RecordingSurface s(1000, 200);
    LabelPlacer placer(s, {0, 0, 1000, 200});
    placer.Keep(MeasureText(s, 5, 125.6, "FLS - stress range"), true);  // 5..113 across, 125.6..137.6 down
    placer.LineClearOfTitles(100, 142, 100, 122);
    placer.LineClearOfTitles(200, 142, 200, 122);
    ASSERT_EQ(s.OfKind(DrawItem::Kind::Line).size(), 3U);
    EXPECT_NE(FindLine(s, {100, 142}, {100, 137.6}, 1e-9), nullptr);
    EXPECT_NE(FindLine(s, {100, 125.6}, {100, 122}, 1e-9), nullptr);
    EXPECT_NE(FindLine(s, {200, 142}, {200, 122}, 1e-9), nullptr);
}

// --- the checker ------------------------------------------------------------------

// A page of 600 by 960 pixels: a text grid of 100 columns and 80 lines, and
// a diagram scale of 1200 by 2000 units on the same page.
TEST(LayoutCheck, TextsOfTwoScalesMeetInPixelsAndSheetsApart) {
    RecordingSurface page(600, 960, 96, 6, 12);
    page.SetScale(0, 0, 100, 80);
    page.MoveTo(10, 40);  // pixels 60..120 across, 480..492 down
    page.Print("Heading!!!", false);
    page.SetUnderline(true);
    page.MoveTo(10, 20);  // a title, pixels 60..108, 240..252
    page.Print("Title:XX", false);
    page.SetUnderline(false);
    page.SetScale(0, 0, 1200, 2000);
    page.MoveTo(200, 1000);  // pixels 100..130, 480..492: on "Heading!!!"
    page.Print("  12.5 ", false);
    page.Line(180, 490, 180, 530);  // pixel 90, 245..265: through the title
    page.Line(180, 1200, 180, 1300, 0xFF0000);  // a curve far from any text
    page.MoveTo(1190, 10);  // pixels 595..613 across: past the page
    page.Print("999", false);
    page.NewPage();
    page.MoveTo(200, 1000);  // the same place on the next sheet: no one there
    page.Print("12.5", false);

    const std::vector<LayoutIssue> issues = CheckLayout(page);
    ASSERT_EQ(issues.size(), 3U) << Describe(issues);
    EXPECT_EQ(issues[0].kind, LayoutIssue::Kind::Outside);
    EXPECT_EQ(issues[0].first->text, "999");
    EXPECT_EQ(issues[1].kind, LayoutIssue::Kind::Overlap);
    EXPECT_EQ(issues[1].second->text, "  12.5 ");
    EXPECT_EQ(issues[2].kind, LayoutIssue::Kind::LineOverTitle);
    EXPECT_EQ(issues[2].second->text, "Title:XX");
}

// Lines of every colour and the edges of boxes keep off titles; a figure the
// caller names keeps off what a text marks (the line less its top 0.157 and
// its foot 0.190): through the marks it is reported, in the room above them
// or in the descent below them not.
TEST(LayoutCheck, EveryLineOffTitlesAndNamedFiguresOffTexts) {
    RecordingSurface s(1000, 200);  // a character 6 wide, a line 12 high
    s.SetUnderline(true);
    s.MoveTo(100, 20);
    s.Print("TITLE", false);  // 100..130 across, 20..32 down
    s.SetUnderline(false);
    s.Line(90, 26, 140, 26, 0xFF0000);   // a red curve across it
    s.Line(90, 40, 140, 40, 0xFF0000);   // a red curve below it
    s.Rectangle(120, 10, 200, 60);       // a frame whose edge at x = 120 crosses it
    s.MoveTo(300, 100);
    s.Print("12.5", false);  // 300..324, 100..112; marks 101.88..109.72
    s.Line(290, 101, 330, 101);          // in the room above the digits
    s.Line(290, 110, 330, 110);          // in the descent below them
    s.Line(290, 105, 330, 105, 0xFF0000);  // through the digits
    s.Circle(312, 106, 2);               // a ring on them

    const std::vector<LayoutIssue> plain = CheckLayout(s);
    ASSERT_EQ(plain.size(), 2U) << Describe(plain);
    EXPECT_EQ(plain[0].kind, LayoutIssue::Kind::LineOverTitle);
    EXPECT_EQ(plain[0].first->points[0].y, 26);
    EXPECT_EQ(plain[1].kind, LayoutIssue::Kind::LineOverTitle);
    EXPECT_EQ(plain[1].first->kind, DrawItem::Kind::Rectangle);

    LayoutRules rules;
    rules.keepsOff = [](const DrawItem& text, const DrawItem&) { return text.text == "12.5"; };
    const std::vector<LayoutIssue> named = CheckLayout(s, rules);
    ASSERT_EQ(named.size(), 4U) << Describe(named);
    EXPECT_EQ(named[2].kind, LayoutIssue::Kind::FigureOverText);
    EXPECT_EQ(named[2].first->points[0].y, 105);
    EXPECT_EQ(named[3].kind, LayoutIssue::Kind::FigureOverText);
    EXPECT_EQ(named[3].first->kind, DrawItem::Kind::Circle);
}

// The ink leaves out the blanks around a text; a clearance reports texts
// that touch.
TEST(LayoutCheck, InkAndClearance) {
    RecordingSurface s(1000, 200);
    s.MoveTo(100, 50);
    s.Print("12 ", false);  // ink 100..112
    s.MoveTo(112, 50);
    s.Print(" 34", false);  // ink 118..130: apart
    s.MoveTo(130, 50);
    s.Print("56", false);  // 130..142: touches "34"
    EXPECT_TRUE(CheckLayout(s).empty());
    LayoutRules rules;
    rules.clearance = 3;
    const std::vector<LayoutIssue> issues = CheckLayout(s, rules);
    ASSERT_EQ(issues.size(), 1U) << Describe(issues);
    EXPECT_EQ(issues[0].first->text, " 34");
    EXPECT_EQ(issues[0].second->text, "56");
}

}  // namespace
