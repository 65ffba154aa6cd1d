// The beam data sketches on the recording surface (screen: 1000 by 100
// units on 1000 by 100 pixels, so a character is 6 units wide and a line 12
// high). Every expected position is worked out by hand in the comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "case_names.h"
#include "diagram_fixtures.h"
#include "diagrams/beam_sketch.h"
#include "diagrams/diagram_frame.h"
#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

using K = DrawItem::Kind;

Model DefaultProject() {
    Model m;
    EXPECT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
    SetDefaultProject(m);
    return m;
}

bool AnyNonFinite(const RecordingSurface& s) {
    for (const DrawItem& item : s.Items())
        for (const DrawPoint& p : item.points)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return true;
    return false;
}

// Default project: spans 4000, 5000, 6000 of HEA 300 (L = 15000, so d mm
// lie 0.06 d units apart); one crane moving, wheels 30 and 40 kN (Hk 3 and
// 0) 1900 mm apart; splices 1 and 2 in spans 2 and 3 at 1000 mm.
TEST(BeamSketchOverhead, DefaultProject) {
    Model m = DefaultProject();
    ASSERT_EQ(m.Project.SpanProfile[1].DisplayName, "HEA 300");
    RecordingSurface s(1000, 100);
    DrawBeamDataOverheadCrane(m, s, 0, 0, 0);

    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 100);
    ASSERT_EQ(s.Items().front().kind, K::Clear);
    // Title: the train (p1 = 50, e = 50 + 114) is not shorter than 100
    // units, so it is to scale; the splice legend follows on the line.
    const DrawItem& title = TextItem(s, "Beam Data (mm/kN)");
    EXPECT_EQ(title.points[0], (DrawPoint{2, 2}));
    EXPECT_EQ(title.font.family, "Liberation Sans");
    EXPECT_TRUE(title.font.underline);
    EXPECT_DOUBLE_EQ(title.font.size, 9);
    const DrawItem& legend = TextItem(s, "          X = Beam splice");
    EXPECT_EQ(legend.points[0], (DrawPoint{2 + W("Beam Data (mm/kN)"), 2}));
    EXPECT_FALSE(legend.font.underline);

    // Girder: blue, thick.
    const DrawItem* girder = FindLine(s, {50, 70}, {950, 70});
    ASSERT_NE(girder, nullptr);
    EXPECT_EQ(girder->colour, kBlue);
    EXPECT_DOUBLE_EQ(girder->lineWidth, 3);

    // Supports at 50, 290, 590, 950: support 1 a triangle with "1", the
    // others a circle with their number printed after the last hatch stroke.
    EXPECT_NE(FindLine(s, {45, 76}, {50, 71}), nullptr);
    EXPECT_NE(FindLine(s, {50, 71}, {55, 76}), nullptr);
    EXPECT_AT(s, "1", 55, 76);
    for (double x : {290.0, 590.0, 950.0}) EXPECT_TRUE(HasCircle(s, x, 74, 3)) << x;
    EXPECT_AT(s, " 2 ", 296, 76);
    EXPECT_AT(s, " 3 ", 596, 76);
    EXPECT_AT(s, " 4 ", 956, 76);

    // Three spans: the profile's name one fifth into each span. On this
    // surface (lines 12 high) the splice mark of span 2 (at 346 to 352, 64
    // to 76) stands on the name's first letters: the name slides right to
    // half a character clear of it.
    const DrawItem& span1 = TextItem(s, "1 - HEA 300");
    EXPECT_EQ(span1.points[0], (DrawPoint{290 - 192, 72}));
    EXPECT_EQ(span1.font.family, "Liberation Sans Narrow");
    EXPECT_AT(s, "2 - HEA 300", 352 + W(" ") / 2, 72);
    EXPECT_AT(s, "3 - HEA 300", 950 - 288, 72);

    // Span lengths: the digits centred on the middles 170, 440, 770, but
    // span 1's, which would end on the line of "1 - HEA 300" (98 to 164),
    // slides right to half a character clear of it.
    EXPECT_AT(s, " 4000 ", 164 + W(" ") / 2 - W(" "), 82);
    EXPECT_AT(s, " 5000 ", 440 - W("5000") / 2 - W(" "), 82);
    EXPECT_AT(s, " 6000 ", 770 - W("6000") / 2 - W(" "), 82);
    EXPECT_NE(FindLine(s, {50, 93}, {950, 93}), nullptr);
    EXPECT_NE(FindLine(s, {590, 89}, {590, 97}), nullptr);
    EXPECT_NE(FindLine(s, {586, 97}, {594, 89}), nullptr);

    // Splices at 4000 + 1000 and 9000 + 1000 mm: 300 and 600 units in.
    EXPECT_AT(s, "X", 346, 64);
    std::vector<DrawPoint> xs;
    for (const DrawItem* t : s.OfKind(K::Label))
        if (t->text == "X") xs.push_back(t->points[0]);
    EXPECT_EQ(xs, (std::vector<DrawPoint>{{346, 64}, {646, 64}}));

    // Wheels at 100 and 100 + 114 = 214: filled black circles, load lines
    // up to 35, labels ending 2 units left of the line.
    for (double x : {100.0, 214.0}) {
        ASSERT_TRUE(HasCircle(s, x, 66, 4)) << x;
        EXPECT_NE(FindLine(s, {x, 70}, {x, 35}), nullptr) << x;
    }
    for (const DrawItem* c : s.OfKind(K::Circle)) {
        if (c->radius != 4) continue;
        EXPECT_TRUE(c->filled);
        EXPECT_EQ(c->fillColour, kBlack);
    }
    // The horizontal loads a text line (12) below the vertical ones, not the
    // sketch's 10: from 47 to 59, what their digits mark from 47 + 1.88 to
    // 59 - 2.28, across the crane body's top edge at 55 (from 95 to 219).
    // Wheel 1's slides left to end at the body's edge (95 - 48); wheel 2's,
    // which stands over the body, slides right past its load line and the
    // body's end at 219.
    EXPECT_AT(s, "Hk = 3.0", 95 - W("Hk = 3.0"), 35 + kLine);
    EXPECT_AT(s, "Vk = 30.0", 100 - W("Vk = 30.0") - 2, 35);
    EXPECT_AT(s, "0.0", 219, 35 + kLine);
    EXPECT_AT(s, "40.0", 214 - W("40.0") - 2, 35);

    // Crane body from 95 to 219, 55 to 65, light green; its label centred on 157.
    const auto boxes = s.OfKind(K::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->points, (std::vector<DrawPoint>{{95, 65}, {219, 55}}));
    EXPECT_TRUE(boxes[0]->filled);
    EXPECT_EQ(boxes[0]->fillColour, kLightGreen);
    EXPECT_EQ(boxes[0]->colour, kBlack);
    EXPECT_AT(s, " Crane 1 ", 157 - W(" Crane 1 ") / 2, 55);

    // The wheel spacing, centred (there is no second spacing).
    EXPECT_AT(s, "1900", 157 - W("1900") / 2, 20);
    EXPECT_NE(FindLine(s, {100, 33}, {100, 27}), nullptr);
    EXPECT_NE(FindLine(s, {100, 30}, {214, 30}), nullptr);

    // Nothing of a second crane, a load position or a profile legend.
    EXPECT_EQ(s.FindText(" Crane 2 "), nullptr);
    EXPECT_FALSE(s.Filled());
    EXPECT_EQ(m.Work.LineWidth[1], 1);
}

// Four spans: numbered profiles ringed at the span middles and a legend of
// the profiles at x = 800 of the target, on the printed page at X0 = 120.
TEST(BeamSketchOverhead, FourSpansNumberTheirProfilesOnThePrintedPage) {
    Model m = SpansModel({4000, 5000, 6000, 5000}, {"A", "B", "A", "C"});
    m.Project.WheelVk[1] = 30;
    RecordingSurface page(1200, 1400);
    page.SetScale(0, 0, 1200, 1400);
    DrawBeamDataOverheadCrane(m, page, 120, 300, 1);

    EXPECT_TRUE(page.OfKind(K::Clear).empty());
    const auto boxes = page.OfKind(K::Rectangle);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0]->points, (std::vector<DrawPoint>{{115, 300}, {1130, 398}}));
    EXPECT_DOUBLE_EQ(TextItem(page, "Beam Data (mm/kN)").font.size, 7);

    // L = 20000: span 1 ends at 120 + 50 + 180 = 350, its middle at 260.
    EXPECT_AT(page, "1 -  1", 260 - W("1 -  1") / 2, 372);
    EXPECT_TRUE(HasCircle(page, 260 + W("1 -  1") / 2 - 3, 372 + kLine / 2, 7));
    EXPECT_NE(page.FindText("2 -  2"), nullptr);
    EXPECT_NE(page.FindText("3 -  1"), nullptr);
    EXPECT_NE(page.FindText("4 -  3"), nullptr);
    EXPECT_EQ(page.FindText("1 - A"), nullptr);
    EXPECT_EQ(m.Project.SpanProfile[4].DistinctProfileNo, 3);

    // Legend entry j: its number at (800, 300 - 8 + 12 j), ringed, and the
    // name 5 units above the ring's centre.
    for (int j = 1; j <= 3; ++j) {
        const double y = 300 - 8 + kLine * j;
        EXPECT_TRUE(HasTextAt(page, std::to_string(j), 800, y)) << j;
        EXPECT_TRUE(HasCircle(page, 803, y + kLine / 2, 7)) << j;
        EXPECT_AT(page, std::string("    ") + "ABC"[j - 1], 803, y + kLine / 2 - 5);
    }
}

// On a picture whose text line is 6 units high (a tall screen picture) the
// legend at -8 + 6 j would put the first name 5 units above the middle of
// its line, at -8 + 6 + 3 - 5 = -4, above the picture: the legend moves
// down by 6 to start at -2 + 6 j, the first name at 2 like the title.
TEST(BeamSketchOverhead, ProfileLegendStaysInsideATallPicture) {
    Model m = SpansModel({4000, 5000, 6000, 5000}, {"A", "B", "A", "C"});
    m.Project.WheelVk[1] = 30;
    RecordingSurface s(1000, 100, 96, 6, 6);
    DrawBeamDataOverheadCrane(m, s, 0, 0, 0);
    for (int j = 1; j <= 3; ++j) {
        const double y = -2 + 6.0 * j;
        EXPECT_TRUE(HasTextAt(s, std::to_string(j), 800, y)) << j;
        EXPECT_TRUE(HasCircle(s, 803, y + 3, 7)) << j;
        EXPECT_AT(s, std::string("    ") + "ABC"[j - 1], 803, y + 3 - 5);
    }
}

TEST(BeamSketchMonorail, HoistBelowTheGirderAndTheMonorailsSplices) {
    Model m = SpansModel({4000, 5000, 6000});
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.WheelVk[1] = 20;
    p.WheelVk[2] = 25;
    p.WheelHk[1] = 2;
    p.WheelSpacing[1] = 3000;
    // Only the monorail's splices count.
    p.FatigueBlockOverhead.Detail5Check = kTrue;
    p.FatigueBlockOverhead.SpliceOn[2] = kTrue;
    p.FatigueBlockOverhead.SpliceSpan[2] = 1;
    p.FatigueBlockMonorail.Detail5Check = kTrue;
    p.FatigueBlockMonorail.SpliceOn[1] = kTrue;
    p.FatigueBlockMonorail.SpliceSpan[1] = 2;
    p.FatigueBlockMonorail.SpliceDist[1] = 1000;
    RecordingSurface s(1000, 100);
    s.SetForeColour(kRed);  // the title keeps the colour the picture had
    DrawBeamDataMonorail(m, s, 0, 0, 0);

    // e - p1 = 180 is not below 125: to scale.
    EXPECT_EQ(TextItem(s, "Beam Data (mm/kN)").colour, kRed);
    EXPECT_EQ(TextItem(s, "          X = Beam splice").colour, kRed);
    EXPECT_EQ(TextItem(s, "1 - HEA 300").colour, kBlack);
    EXPECT_EQ(FindLine(s, {50, 40}, {950, 40})->colour, kBlue);
    // Supports hang above the girder.
    EXPECT_NE(FindLine(s, {45, 34}, {50, 39}), nullptr);
    EXPECT_AT(s, " 1 ", 55, 29);
    for (double x : {290.0, 590.0, 950.0}) EXPECT_TRUE(HasCircle(s, x, 36, 3)) << x;
    EXPECT_AT(s, " 2 ", 296, 30);
    EXPECT_AT(s, "1 - HEA 300", 290 - 192, 40 - kLine - 2);
    // Span 1's length would reach into the splice legend beside the title,
    // whose "X" starts at 2 + W("Beam Data (mm/kN)") + ten blanks = 164: it
    // slides left to end half a character before it.
    EXPECT_AT(s, " 4000 ", 164 - W(" ") / 2 - W("4000") - W(" "), 25 - kLine);
    EXPECT_NE(FindLine(s, {50, 25}, {950, 25}), nullptr);
    EXPECT_NE(FindLine(s, {290, 29}, {290, 21}), nullptr);
    // One splice, of the monorail block: 4000 + 1000 mm.
    const auto texts = s.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "X"), 1);
    EXPECT_AT(s, "X", 346, 36);

    // Hoist wheels at 100 and 280, loads below, body from 95 to 285.
    for (double x : {100.0, 280.0}) {
        EXPECT_TRUE(HasCircle(s, x, 44, 4)) << x;
        EXPECT_NE(FindLine(s, {x, 40}, {x, 75}), nullptr) << x;
    }
    EXPECT_AT(s, "Vk = 20.0", 100 - W("Vk = 20.0") - 2, 57);
    EXPECT_AT(s, "Hk = 2.0", 100 - W("Hk = 2.0") - 2, 57 + kLine);
    EXPECT_AT(s, "25.0", 280 - W("25.0") - 2, 57);
    const auto boxes = s.OfKind(K::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->points, (std::vector<DrawPoint>{{95, 45}, {285, 53}}));
    // The hoist's name, from 44 to 56, marks 45.88 to 53.72 (a line less
    // 0.157 of it at its top and 0.190 at its foot) across the body's lower
    // edge at 53: it moves up 0.72 to stand inside the body.
    EXPECT_AT(s, " Hoist ", 190 - W(" Hoist ") / 2, 53 - kLine + kLine * 0.212 / 1.1171875);
    // The spacing below the hoist.
    EXPECT_NE(FindLine(s, {100, 80}, {100, 86}), nullptr);
    EXPECT_NE(FindLine(s, {100, 83}, {280, 83}), nullptr);
    EXPECT_AT(s, "3000", 190 - W("3000") / 2, 83);
    EXPECT_EQ(s.FindText(" Crane 1 "), nullptr);
}

// --- the train's scale, the load position, the spacings --------------------------

struct TrainCase {
    const char* name;
    std::vector<Long> spans;
    int cranes;
    std::vector<Single> vk;       // wheels 1..
    std::vector<Single> spacing;  // spacings 1..
    Single gap;
    bool fixed;
    Single position;
    bool monorail;
    std::string title;
    std::vector<double> wheelX;  // wheel circles, in drawing order
    std::vector<std::pair<std::string, DrawPoint>> texts;
    int bodies;
};

class BeamSketchTrain : public ::testing::TestWithParam<TrainCase> {};

TEST_P(BeamSketchTrain, ScaleTitleAndPositions) {
    const TrainCase& c = GetParam();
    Model m = SpansModel(c.spans);
    ProjectRecord& p = m.Project;
    p.NumCranes = static_cast<Integer>(c.cranes);
    for (std::size_t k = 0; k < c.vk.size(); ++k) p.WheelVk[static_cast<int>(k) + 1] = c.vk[k];
    for (std::size_t k = 0; k < c.spacing.size(); ++k) p.WheelSpacing[static_cast<int>(k) + 1] = c.spacing[k];
    p.MinCraneDistance = c.gap;
    p.LoadFixed = ToBoolean(c.fixed);
    p.LoadPosition = c.position;
    RecordingSurface s(1000, 100);
    if (c.monorail) DrawBeamDataMonorail(m, s, 0, 0, 0);
    else DrawBeamDataOverheadCrane(m, s, 0, 0, 0);

    EXPECT_EQ(s.Texts().front(), c.title);
    std::vector<double> wheels;
    for (const CircleAt& k : Circles(s))
        if (k.r == 4) wheels.push_back(k.x);
    ASSERT_EQ(wheels.size(), c.wheelX.size());
    for (std::size_t k = 0; k < wheels.size(); ++k) EXPECT_NEAR(wheels[k], c.wheelX[k], 1e-4) << k;
    for (const auto& [text, at] : c.texts) EXPECT_AT(s, text, at.x, at.y);
    EXPECT_EQ(static_cast<int>(s.OfKind(K::Rectangle).size()), c.bodies);
}

// Two cranes, two wheels each 1000 apart with a gap of 1200, on 15000 mm:
// e = 50 + 60 + 132 = 242 and e - p1 < 350, so s = 350 / 242; a drawn
// spacing is 0.06 * (s * 1000) units, the gap 0.06 * (s * 1200).
const float kS2 = static_cast<float>(350.0 / 242.0);
const double kStep2 = 0.06 * static_cast<double>(static_cast<float>(kS2 * 1000.0f));
const double kGap2 = 0.06 * static_cast<double>(static_cast<float>(kS2 * 1200.0f));

INSTANTIATE_TEST_SUITE_P(
    Cases, BeamSketchTrain,
    ::testing::Values(
        // u(3000) = 180 is not below 100: to scale; wheel 2 at 50 + 50 + 180.
        TrainCase{"TwoWheelsToScale", {4000, 5000, 6000}, 1, {30, 40}, {3000}, 0, false, 0, false,
                  "Beam Data (mm/kN)", {100, 280}, {{"3000", {190 - W("3000") / 2, 20}}}, 1},
        // u(1000) = 30 on 30000 mm: s = 100 / 80 = 1.25, wheel 2 at 100 + 37.5.
        TrainCase{"ShortTrainEnlarged", {30000}, 1, {30, 40}, {1000}, 0, false, 0, false,
                  "Beam Data (mm/kN, Not to scale)", {100, 137.5}, {{"1000", {118.75 - W("1000") / 2, 20}}}, 1},
        // One wheel: to scale however short; no body, no spacing. The loads a
        // text line (12) apart.
        TrainCase{"SingleWheel", {4000, 5000, 6000}, 1, {30}, {}, 0, false, 0, false, "Beam Data (mm/kN)",
                  {100}, {{"Vk = 30.0", {100 - W("Vk = 30.0") - 2, 35}}, {"Hk = 0.0", {100 - W("Hk = 0.0") - 2, 35 + kLine}}}, 0},
        TrainCase{"TwoCranesEnlarged", {4000, 5000, 6000}, 2, {30, 30, 0, 0, 20, 20}, {1000, 0, 0, 1000}, 1200,
                  false, 0, false, "Beam Data (mm/kN, Not to scale)",
                  {100, 100 + kStep2, 100 + kStep2 + kGap2, 100 + 2 * kStep2 + kGap2},
                  // Crane 2's name centred on its body (from wheel 5 to wheel
                  // 6): wheel 6's horizontal load, a line below its vertical
                  // one (47 to 59) and so across the body's top edge at 55,
                  // stands right of the body's end instead.
                  {{" Crane 2 ", {100 + 1.5 * kStep2 + kGap2 - W(" Crane 2 ") / 2, 55}},
                   {"Hk = 0.0", {95 - W("Hk = 0.0"), 47}},
                   // the gap, from wheel 4 (where wheel 2 stands) to wheel 5
                   {"1200", {100 + kStep2 + 0.5 * kGap2 - W("1200") / 2, 20}},
                   // the first spacing, centred: there is no second one
                   {"1000", {100 + 0.5 * kStep2 - W("1000") / 2, 20}}},
                  2},
        // Fixed at 300 mm: u(300) = 18; wheel 1 one unit further; the
        // position's text ends 2 units left of the girder.
        TrainCase{"FixedBelow500", {4000, 5000, 6000}, 1, {30}, {}, 0, true, 300, false,
                  "Beam Data (mm/kN) - fixed position of crane", {69}, {{"300", {50 - W("300") - 2, 20}}}, 0},
        TrainCase{"FixedFrom500Centred", {4000, 5000, 6000}, 1, {30}, {}, 0, true, 600, false,
                  "Beam Data (mm/kN) - fixed position of crane", {87}, {{"600", {68 - W("600") / 2, 20}}}, 0},
        // Monorail, one wheel, nothing else: e = p1 = 50, s = 125 / 50.
        TrainCase{"MonorailSingleWheel", {4000, 5000, 6000}, 1, {30}, {}, 0, false, 0, true,
                  "Beam Data (mm/kN, Not to scale)", {100}, {}, 0},
        // Monorail, 1500 mm: u = 90 < 125, s = 125 / 140.
        TrainCase{"MonorailShortHoist", {4000, 5000, 6000}, 1, {30, 30}, {1500}, 0, false, 0, true,
                  "Beam Data (mm/kN, Not to scale)",
                  {100, 100 + 0.06 * static_cast<double>(static_cast<float>(static_cast<float>(125.0 / 140.0) * 1500.0f))},
                  {},
                  1}),
    CaseName{});

TEST(BeamSketchTrainGap, TwoCranesWithoutGapStillShowTheGap) {
    Model m = SpansModel({4000, 5000, 6000});
    m.Project.NumCranes = 2;
    m.Project.WheelVk[1] = m.Project.WheelVk[2] = m.Project.WheelVk[5] = m.Project.WheelVk[6] = 30;
    m.Project.WheelSpacing[1] = m.Project.WheelSpacing[4] = 3000;
    RecordingSurface s(1000, 100);
    DrawBeamDataOverheadCrane(m, s, 0, 0, 0);
    EXPECT_NE(s.FindText("0"), nullptr);
    // Wheel 2 is not the train's last: its loads stand left of its line.
    EXPECT_AT(s, "30.0", 280 - W("30.0") - 2, 35);
}

// --- girders that cannot be drawn, splices out of place ------------------------

TEST(BeamSketchMends, GirderWithoutLengthDrawsTitleOnly) {
    for (const std::vector<Long>& spans : {std::vector<Long>{}, std::vector<Long>{0, 0}}) {
        for (bool monorail : {false, true}) {
            Model m = SpansModel(spans);
            m.Project.WheelVk[1] = 30;
            m.Project.WheelSpacing[1] = 1000;
            m.Project.FatigueBlockOverhead.Detail5Check = kTrue;
            m.Project.FatigueBlockMonorail.Detail5Check = kTrue;
            RecordingSurface s(1000, 100);
            if (monorail) DrawBeamDataMonorail(m, s, 0, 0, 0);
            else DrawBeamDataOverheadCrane(m, s, 0, 0, 0);
            EXPECT_EQ(s.Texts(), std::vector<std::string>{"Beam Data (mm/kN)"});
            EXPECT_TRUE(s.OfKind(K::Line).empty());
            EXPECT_TRUE(s.OfKind(K::Circle).empty());
            EXPECT_FALSE(AnyNonFinite(s));
        }
    }
}

TEST(BeamSketchMends, SpliceInASpanTheGirderHasNotIsNotDrawn) {
    Model m = SpansModel({4000, 5000, 6000});
    FatigueBlockRec& b = m.Project.FatigueBlockOverhead;
    b.Detail5Check = kTrue;
    const Single spans[] = {0, 4, 31, -1};
    for (int k = 1; k <= 4; ++k) {
        b.SpliceOn[k] = kTrue;
        b.SpliceSpan[k] = spans[k - 1];
        b.SpliceDist[k] = 500;
    }
    b.SpliceOn[5] = kTrue;  // places 5 to 10 are never drawn
    b.SpliceSpan[5] = 1;
    RecordingSurface s(1000, 100);
    EXPECT_NO_THROW(DrawBeamDataOverheadCrane(m, s, 0, 0, 0));
    EXPECT_EQ(s.FindText("X"), nullptr);
    // Span 3 is the last one: a splice there is drawn.
    b.SpliceSpan[4] = 3;
    RecordingSurface t(1000, 100);
    DrawBeamDataOverheadCrane(m, t, 0, 0, 0);
    EXPECT_AT(t, "X", 50 + 0.06 * 9500 - 4, 64);
}

}  // namespace
