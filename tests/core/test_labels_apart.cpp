// Texts kept apart in the diagrams and the beam sketch, from results and
// projects made by hand, on the recording surface (screen: 1000 by 200
// units on as many pixels, a character 6 wide, a line 12 high; half a blank
// 3). Two spans of 6000 mm: 0.075 units per mm, supports at 50, 500, 950.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "diagram_fixtures.h"
#include "diagrams/beam_sketch.h"
#include "diagrams/fls_bottom_flange.h"
#include "diagrams/fls_stress_ranges.h"
#include "diagrams/fls_stresses.h"
#include "layout_check.h"
#include "layout_fixtures.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

// Set 1 of every stress point, all zero, for the spans of the model.
void DimensionSet(Model& m) {
    FatigueStressSet& f = m.Results.FlsSet(1);
    const int n = m.Project.NumSpans;
    for (auto* a : {&f.FlsSigTopMaxEnv, &f.FlsSigTopMinEnv, &f.FlsSigTopRangeEnv, &f.FlsSigBotMaxEnv,
                    &f.FlsSigBotMinEnv, &f.FlsSigBotRangeEnv, &f.FlsTauWebMaxEnv, &f.FlsTauWebMinEnv,
                    &f.FlsTauWebRangeEnv})
        a->redim(1, n, 1, 21, 1, 3);
    for (auto* a : {&f.FlsSigTopMaxSpan, &f.FlsSigTopMinSpan, &f.FlsSigTopRangeSpan, &f.FlsSigBotMaxSpan,
                    &f.FlsSigBotMinSpan, &f.FlsSigBotRangeSpan, &f.FlsTauWebMaxSpan, &f.FlsTauWebMinSpan,
                    &f.FlsTauWebRangeSpan})
        a->redim(1, n, 1, 6);
}

// Each span's extreme and its position in the span: {value, position} for
// span 1, span 2, ...
void Extremes(DynArray2D<Single>& a, std::initializer_list<std::pair<Single, Single>> spans) {
    int i = 1;
    for (const auto& [value, position] : spans) {
        a(i, 1) = value;
        a(i, 2) = position;
        ++i;
    }
}

// A drawn offset as the diagrams keep it: v of the scale's 40 units, a
// 32-bit value.
double Offset(Single v, Single scale) { return static_cast<float>(static_cast<double>(v) / scale * 40); }

class LabelsApart : public ::testing::Test {
protected:
    void SetUp() override {
        m = SpansModel({6000, 6000});
        DimensionSet(m);
    }
    FatigueStressSet& Set() { return m.Results.Fls1; }
    Model m;
};

// The top flange's largest stresses of two spans meeting at support 2: span
// 1's 34.3 MPa at its end (6000), span 2's 33.3 at its start (0). Both
// circles stand on the support (x 500); span 1's label, the girder's largest,
// keeps its place 17 above its circle (70 - 40 - 17 = 13); span 2's, 17
// above its own (70 - 38.83 - 17 = 14.17), would lie on it and goes to the
// row above it, 13 - 12 = 1, clear of the title (which ends at 194).
TEST_F(LabelsApart, TopFlangeMaximaMeetingAtASupportStandOneAboveTheOther) {
    Extremes(Set().FlsSigTopMaxSpan, {{34.3f, 6000}, {33.3f, 0}});
    Extremes(Set().FlsSigTopMinSpan, {{-10, 3000}, {-5, 3000}});
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSStressTopFlangeCrane1(m, s, 0, 0, 0));
    const std::string first = "Sig= 34.3, x=6000", second = "Sig= 33.3, x=0";
    EXPECT_AT(s, first, 500 - W(first) / 2, 13);
    EXPECT_AT(s, second, 500 - W(second) / 2, 13 - kLine);
    EXPECT_TRUE(HasCircle(s, 500, 70 - Offset(33.3f, 34.3f), 2));
    EXPECT_TRUE(CheckLayout(s).empty()) << Describe(CheckLayout(s));
}

// Equal maxima at the support print once: span 1's, the first of the two.
TEST_F(LabelsApart, EqualMaximaAtASupportPrintOnce) {
    Extremes(Set().FlsSigTopMaxSpan, {{30, 6000}, {30, 0}});
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSStressTopFlangeCrane1(m, s, 0, 0, 0));
    EXPECT_AT(s, "Sig= 30.0, x=6000", 500 - W("Sig= 30.0, x=6000") / 2, 70 - 40 - 17);
    EXPECT_EQ(s.FindText("Sig= 30.0, x=0"), nullptr);
}

// The bottom flange's smallest stresses meeting at support 2 (largest 24 at
// mid-span, so the scale is 24): -12 and -12 print once, hanging from the
// circle 20 below the axis; -12 and -11.5 one below the other, span 2's on
// the row below span 1's (90 + 12), above the range title at 140 - 14.4.
TEST_F(LabelsApart, BottomFlangeMinimaAtASupport) {
    Extremes(Set().FlsSigBotMaxSpan, {{24, 3000}, {20, 3000}});
    Extremes(Set().FlsSigBotMinSpan, {{-12, 6000}, {-12, 0}});
    RecordingSurface once(1000, 200);
    ASSERT_TRUE(DrawFLSStressBottomFlangeCrane1(m, once, 0, 0, 0));
    const auto texts = once.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Sig=-12.0"), 1);
    EXPECT_AT(once, "Sig=-12.0", 500 - W("Sig=-12.0") / 2, 90);

    Set().FlsSigBotMinSpan(2, 1) = -11.5f;
    RecordingSurface apart(1000, 200);
    ASSERT_TRUE(DrawFLSStressBottomFlangeCrane1(m, apart, 0, 0, 0));
    EXPECT_AT(apart, "Sig=-12.0", 500 - W("Sig=-12.0") / 2, 90);
    EXPECT_AT(apart, "Sig=-11.5", 500 - W("Sig=-11.5") / 2, 90 + kLine);
    EXPECT_TRUE(CheckLayout(apart).empty()) << Describe(CheckLayout(apart));
}

// Spans of 2000 and 16000 mm put support 2 at 50 + 2000 / 18000 * 900 =
// 150, under the range title (5 to 215 across, 140 - 14.4 = 125.6 to 137.6
// down): its tick, from 142 up to 122, stops at the title and goes on above
// it.
TEST(LabelsApartRange, SupportTicksStopAtTheTitle) {
    Model m = SpansModel({2000, 16000});
    DimensionSet(m);
    RecordingSurface s(1000, 200);
    ASSERT_TRUE(DrawFLSStressRangeTopFlangeCrane1(m, s, 0, 0, 0));
    EXPECT_AT(s, "FLS - stress range top flange (MPa)", 5, 140 - 1.2 * kLine);
    EXPECT_NE(FindLine(s, {150, 142}, {150, 137.6}, 1e-9), nullptr);
    EXPECT_NE(FindLine(s, {150, 125.6}, {150, 122}, 1e-9), nullptr);
    EXPECT_EQ(FindLine(s, {150, 142}, {150, 122}), nullptr);
    EXPECT_TRUE(CheckLayout(s).empty()) << Describe(CheckLayout(s));
}

// --- the beam sketch ------------------------------------------------------------

// k spans of 1000 mm, each of its own profile "P1", "P2", ...
Model DistinctSpans(int k) {
    std::vector<Long> lengths(static_cast<std::size_t>(k), 1000);
    std::vector<std::string> names;
    for (int i = 1; i <= k; ++i) names.push_back("P" + std::to_string(i));
    return SpansModel(lengths, names);
}

const DrawItem* CircleOf(const RecordingSurface& s, double x, double y, double tol = 1e-6) {
    for (const DrawItem* c : s.OfKind(DrawItem::Kind::Circle))
        if (std::abs(c->points[0].x - x) < tol && std::abs(c->points[0].y - y) < tol) return c;
    return nullptr;
}

// Ten spans of 90 units, characters 8 units wide: span 1's label "1 -  1"
// (48 across) keeps its ring of radius 7, 3 units left of the label's end
// (95 - 24 + 48 - 3 = 116); span 10's "10 -  10" (64 across, from 905 - 32
// = 873) rings its two digits at their middle (937 - 8 = 929) with a radius
// a unit more than half their 16: 9.
// On paper 150 mm high the default project's shear labels cannot all stand
// where the diagram puts them (their line is taller than the rows between
// the reactions and the shear axis): one that moves keeps off the supports'
// arrows, the axes and the rings, as "Vz=+86.1" of support 2 did not (it
// stood on the arrow and the moment axis). Where the diagram puts them,
// the shear labels clear those marks; so no shear label crosses one.
TEST(LabelsOnShortPaper, MovedShearLabelsKeepOffTheDiagramsMarks) {
    Model& m = CalculatedProject(LayoutProjects()[0]);
    Drawing uls;
    for (const Drawing& d : PageDrawings(m))
        if (d.name == "UlsMyVz") uls = d;
    RecordingSurface s = SurfaceFor(kShortPaper, uls);
    ASSERT_TRUE(Draw(m, kShortPaper, uls, s));
    LayoutRules rules;
    rules.keepsOff = [](const DrawItem& text, const DrawItem& figure) {
        return text.text.rfind("Vz=", 0) == 0 &&
               ((figure.kind == DrawItem::Kind::Line && figure.colour == kBlack) || figure.kind == DrawItem::Kind::Circle);
    };
    rules.lineMatters = [](const DrawItem&) { return false; };
    int shears = 0;
    for (const DrawItem* t : s.OfKind(DrawItem::Kind::Label)) shears += t->text.rfind("Vz=", 0) == 0 ? 1 : 0;
    EXPECT_GE(shears, 2);  // the largest and the smallest shears' extremes at least
    std::vector<LayoutIssue> issues = CheckLayout(s, rules);
    issues.erase(std::remove_if(issues.begin(), issues.end(),
                                [](const LayoutIssue& i) { return i.kind != LayoutIssue::Kind::FigureOverText; }),
                 issues.end());
    EXPECT_TRUE(issues.empty()) << Describe(issues);
}

// On the printed page, where a line of text is taller than the room above
// a hogging moment's circle, the moments over the supports of all three
// girders stand beside their circles and clear of every other ring (the
// thirty-span girder's spans hog too): no ring stands in their digits.
TEST(LabelsOnShortPaper, SupportMomentsClearOfEveryRing) {
    for (const ProjectCase& p : LayoutProjects())
        for (const Medium* medium : {&kA4, &kLetter, &kShortPaper}) {
            SCOPED_TRACE(std::string(p.name) + " " + medium->name);
            Model& m = CalculatedProject(p);
            Drawing uls;
            for (const Drawing& d : PageDrawings(m))
                if (d.name == "UlsMyVz") uls = d;
            RecordingSurface s = SurfaceFor(*medium, uls);
            ASSERT_TRUE(Draw(m, *medium, uls, s));
            auto supportMoment = [](const DrawItem& t) {
                return t.text.rfind("My=-", 0) == 0 && t.text.find("L=") == std::string::npos;
            };
            LayoutRules rules;
            rules.keepsOff = [&](const DrawItem& text, const DrawItem& figure) {
                return supportMoment(text) && figure.kind == DrawItem::Kind::Circle;
            };
            rules.lineMatters = [](const DrawItem&) { return false; };
            int labels = 0;
            for (const DrawItem* t : s.OfKind(DrawItem::Kind::Label)) labels += supportMoment(*t) ? 1 : 0;
            EXPECT_GE(labels, 2);
            std::vector<LayoutIssue> issues = CheckLayout(s, rules);
            issues.erase(std::remove_if(issues.begin(), issues.end(),
                                        [](const LayoutIssue& i) { return i.kind != LayoutIssue::Kind::FigureOverText; }),
                         issues.end());
            EXPECT_TRUE(issues.empty()) << Describe(issues);
        }
}

TEST(SketchTexts, RingsHoldTwoDigitNumbers) {
    Model m = DistinctSpans(10);
    RecordingSurface s(1000, 100, 96, 8, 12);
    DrawBeamDataOverheadCrane(m, s, 0, 0, 0);
    EXPECT_AT(s, "1 -  1", 95 - 24, 72);
    const DrawItem* one = CircleOf(s, 116, 78);
    ASSERT_NE(one, nullptr);
    EXPECT_DOUBLE_EQ(one->radius, 7);
    EXPECT_AT(s, "10 -  10", 873, 72);
    const DrawItem* ten = CircleOf(s, 929, 78);
    ASSERT_NE(ten, nullptr);
    EXPECT_DOUBLE_EQ(ten->radius, 9);
}

// The vertical and horizontal wheel loads stand the sketch's 10 units
// apart where a text line is no higher (8), a text line apart where it is
// (12). The horizontal load then lies from 47 to 59; what its digits mark,
// the line less 0.157 of it at the top and 0.190 at the foot (48.88 to
// 56.72), would be crossed by the crane body's top edge at 55 from x = 95:
// it slides left to end at the body's edge instead of 2 before its load line
// at 100. Standing beside the body, it is drawn before it.
TEST(SketchTexts, WheelLoadRowsGetTheirTextsHeight) {
    for (const double line : {8.0, 12.0}) {
        SCOPED_TRACE(line);
        Model m = SpansModel({4000, 5000, 6000});
        m.Project.WheelVk[1] = 30;
        m.Project.WheelVk[2] = 40;
        m.Project.WheelSpacing[1] = 1900;
        RecordingSurface s(1000, 100, 96, 6, line);
        DrawBeamDataOverheadCrane(m, s, 0, 0, 0);
        EXPECT_AT(s, "Vk = 30.0", 100 - W("Vk = 30.0") - 2, 35);
        const double right = line > 10 ? 95 : 98;
        EXPECT_AT(s, "Hk = 0.0", right - W("Hk = 0.0"), 35 + std::max(10.0, line));
        std::size_t body = 0, load = 0;
        for (std::size_t k = 0; k < s.Items().size(); ++k) {
            if (s.Items()[k].kind == DrawItem::Kind::Rectangle) body = k;
            if (s.Items()[k].text == "Hk = 0.0") load = k;
        }
        EXPECT_LT(load, body);
    }
}

// Two cranes of two wheels 1000 mm apart without a gap between them, on
// 15000 mm: s = 350 / 170, so wheel 2 and wheel 5 stand at one place,
// 100 + 0.06 * (s * 1000) = 223.53. Wheel 2's horizontal load, a text line
// (12) below its vertical one, from 47 to 59, is crossed by crane 1's top
// edge at 55; beside its load line, left and right, lie crane 1's wheel and
// crane 2's body. It goes to the nearest free place: down until what its
// digits mark starts at the edge, 55 - 0.157 * 12 = 53.12, inside crane 1's
// body, ending at crane 2's body (from 223.53 - 5). Printed after crane 1's
// body, which would otherwise hide it.
TEST(SketchTexts, ALoadWithoutRoomBesideItsWheelStandsInsideTheBody) {
    Model m = SpansModel({4000, 5000, 6000});
    ProjectRecord& p = m.Project;
    p.NumCranes = 2;
    p.WheelVk[1] = p.WheelVk[2] = 30;
    p.WheelVk[5] = p.WheelVk[6] = 20;
    p.WheelSpacing[1] = p.WheelSpacing[4] = 1000;
    p.MinCraneDistance = 0;
    RecordingSurface s(1000, 100);
    DrawBeamDataOverheadCrane(m, s, 0, 0, 0);
    const float scale = static_cast<float>(350.0 / 170.0);
    const double wheel2 = 100 + 0.06 * static_cast<double>(static_cast<float>(scale * 1000.0f));
    std::vector<const DrawItem*> loads, bodies;
    for (const DrawItem& item : s.Items()) {
        if (item.kind == DrawItem::Kind::Label && item.text == "0.0") loads.push_back(&item);
        if (item.kind == DrawItem::Kind::Rectangle) bodies.push_back(&item);
    }
    ASSERT_EQ(bodies.size(), 2U);
    const DrawItem* inside = nullptr;
    for (const DrawItem* l : loads)
        if (std::abs(l->points[0].x - (wheel2 - 5 - W("0.0"))) < 1e-4) inside = l;
    ASSERT_NE(inside, nullptr);
    EXPECT_NEAR(inside->points[0].y, 55 - 12 * 0.175 / 1.1171875, 1e-9);
    EXPECT_GT(inside, bodies[0]);
    EXPECT_LT(inside, bodies[1]);
}

// Two cranes of two wheels 1000 mm apart, 1000 mm between them, on thirty
// spans of 12000 mm (0.0025 units per mm): the sketch's enlargement to 350
// units (s = 350 / 57.5) draws the wheels 15.2 units apart, where the next
// wheel's loads ("30.0", 24 across) need 24 and half a blank and a unit: 28.
// The train is drawn larger, s = 28 / 2.5 = 11.2, its wheels 28 apart, and
// no text runs into another.
TEST(SketchTexts, CloseWheelsAreDrawnApart) {
    Model m = SpansModel(std::vector<Long>(30, 12000));
    ProjectRecord& p = m.Project;
    p.NumCranes = 2;
    p.WheelVk[1] = p.WheelVk[2] = p.WheelVk[5] = p.WheelVk[6] = 30;
    p.WheelSpacing[1] = p.WheelSpacing[4] = 1000;
    p.MinCraneDistance = 1000;
    RecordingSurface s(1000, 100);
    DrawBeamDataOverheadCrane(m, s, 0, 0, 0);
    EXPECT_EQ(s.Texts().front(), "Beam Data (mm/kN, Not to scale)");
    std::vector<double> wheels;
    for (const CircleAt& c : Circles(s))
        if (c.r == 4) wheels.push_back(c.x);
    ASSERT_EQ(wheels.size(), 4U);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(wheels[k], 100 + 28.0 * static_cast<double>(k), 1e-3) << k;
    LayoutRules rules;
    rules.clearance = 3;
    EXPECT_TRUE(CheckLayout(s, rules).empty()) << Describe(CheckLayout(s, rules));
}

// Six spans of six profiles on a page whose units are its pixels (1200 by
// 1400, characters 6, lines 12): the list at its place would run from
// -8 + 12 to -8 + 72 + 13 = 77 below the sketch's top, across the girder at
// 70. It stands below the frame instead, in one row from the girder's start:
// an entry (its number, the ring 3 units left of the number's end, "   P1"
// from the ring's centre) is 33 across, 39 with a blank after it; its ring
// reaches a unit above the number, so the row's numbers stand at 300 + 98 +
// 2 + 1.
TEST(SketchTexts, ProfileListBelowTheFrameOnThePage) {
    Model m = DistinctSpans(6);
    RecordingSurface page(1200, 1400);
    page.SetScale(0, 0, 1200, 1400);
    DrawBeamDataOverheadCrane(m, page, 120, 300, 1);
    for (int j = 1; j <= 6; ++j) {
        SCOPED_TRACE(j);
        const double x = 170 + 39.0 * (j - 1);
        EXPECT_TRUE(HasTextAt(page, std::to_string(j), x, 401));
        EXPECT_TRUE(HasCircle(page, x + 3, 407, 7));
        EXPECT_AT(page, "   P" + std::to_string(j), x + 3, 402);
    }
}

// Eight spans of eight profiles on the screen picture (1000 by 100): the
// list at its place would cross the girder. It stands in the band its first
// entry starts (at -8 + 12 = 4) down to the girder, four entries of 14 a
// column, in two columns against the picture's right edge (998 - 2 * 39 +
// 6 = 926, and 965).
TEST(SketchTexts, ProfileListInColumnsOnTheScreen) {
    Model m = DistinctSpans(8);
    RecordingSurface s(1000, 100);
    DrawBeamDataOverheadCrane(m, s, 0, 0, 0);
    for (int j = 1; j <= 8; ++j) {
        SCOPED_TRACE(j);
        const double x = j <= 4 ? 926 : 965, y = 4 + 14.0 * ((j - 1) % 4);
        EXPECT_TRUE(HasTextAt(s, std::to_string(j), x, y));
        EXPECT_AT(s, "   P" + std::to_string(j), x + 3, y + 1);
    }
    LayoutRules rules;
    rules.clearance = 3;
    EXPECT_TRUE(CheckLayout(s, rules).empty()) << Describe(CheckLayout(s, rules));
}

}  // namespace
