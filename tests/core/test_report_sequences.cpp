// The four report sequences on the recording surface: which diagrams each
// scope places, where (their frames tell their origins), the new pages, and
// the page breaks of the input part and of output that would run off the
// page. A grid of 100 columns and L lines: 12 pixels a line.
//
// The default project's input part on 80 lines (full report): header to
// 8.9, general data + 4, crane block + 4, half a line, profile block + 1.5,
// + 8.5 to the rule, buckling + 6.2, fatigue details + 11.5, + 1.5 = 46.6.
// Without fatigue details and its factor line (scopes 1 and 2): 34.1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "diagrams/beam_sketch.h"
#include "report/diagram_extent.h"
#include "report/report_sequences.h"
#include "report_fixtures.h"

namespace tavrik::testing {
namespace {

// A diagram frame on the page: every diagram and the beam sketch draw a box
// from X0 - 5 = 115 to X0 + 1010 = 1130 across.
struct Frame {
    int page;
    double top, bottom;
};

std::vector<Frame> Frames(const RecordingSurface& s) {
    std::vector<Frame> out;
    int page = 1;
    for (const DrawItem& item : s.Items()) {
        if (item.kind == DrawItem::Kind::NewPage) ++page;
        if (item.kind != DrawItem::Kind::Rectangle) continue;
        const double x1 = std::min(item.points[0].x, item.points[1].x), x2 = std::max(item.points[0].x, item.points[1].x);
        if (std::abs(x1 - 115) < 1e-6 && std::abs(x2 - 1130) < 1e-6)
            out.push_back({page, std::min(item.points[0].y, item.points[1].y), std::max(item.points[0].y, item.points[1].y)});
    }
    return out;
}

int Pages(const RecordingSurface& s) { return 1 + static_cast<int>(s.OfKind(DrawItem::Kind::NewPage).size()); }

// A diagram expected at grid line `line` of page `page` in a scale of `h`
// units, its frame from `top` to `bottom` units below its origin.
struct Expect {
    int page;
    double line, h, top, bottom;
};

void CheckFrames(const RecordingSurface& s, int lines, const std::vector<Expect>& expected) {
    const std::vector<Frame> frames = Frames(s);
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t k = 0; k < frames.size(); ++k) {
        SCOPED_TRACE("diagram " + std::to_string(k + 1));
        const Expect& e = expected[k];
        const double y0 = e.line / lines * e.h;
        EXPECT_EQ(frames[k].page, e.page);
        EXPECT_NEAR(frames[k].top, y0 + e.top, 1e-3);
        EXPECT_NEAR(frames[k].bottom, y0 + e.bottom, 1e-3);
    }
}

// The frames of the beam sketch (0..98 in 1400), ULS My/Vz (0..198 in
// 1400), SLS deflection (-10..88 in 2000), FLS stress range (0..98 in 2000)
// and FLS reactions (0..138 in 2000).
Expect Sketch(int page, double line) { return {page, line, 1400, 0, 98}; }
Expect Uls(int page, double line) { return {page, line, 1400, 0, 198}; }
Expect Sls(int page, double line) { return {page, line, 2000, -10, 88}; }
Expect Range(int page, double line) { return {page, line, 2000, 0, 98}; }
Expect Reactions(int page, double line) { return {page, line, 2000, 0, 138}; }

struct RunReport : ReportPage {
    explicit RunReport(bool monorail = false, int lines = 80) : ReportPage(monorail, 12 * lines) {}
    void Print(Integer scope) {
        RunOrFail(m);
        m.Status.PrintScope = scope;
        if (scope == 3) PrintReportAll(r);
        else PrintReportSelected(r);
    }
    // The line of the first text equal to `text`.
    double LineOf(const std::string& text) const { return Item(text).points[0].y; }
};

TEST(ReportSequences, FullReportTwoPages) {
    RunReport g;
    g.Print(3);
    EXPECT_EQ(Pages(g.page), 2);
    // Page 1 from 46.6: sketch, + 0.075 * 80 = 6, ULS, + 12, Uz, + 0.051 * 80
    // = 4.08, Uy; page 2 from 8.9 + 0.5: three ranges 4.16 apart, reactions.
    CheckFrames(g.page, 80,
                {Sketch(1, 46.6), Uls(1, 52.6), Sls(1, 64.6), Sls(1, 68.68), Range(2, 9.4), Range(2, 13.56),
                 Range(2, 17.72), Reactions(2, 21.88)});
    // Reactions + 0.072 * 80 = 5.76 and half a line: the results at 28.14.
    EXPECT_NEAR(g.LineOf("Results: "), 28.14, 1e-3);
    EXPECT_EQ(g.r.pageNumber, 2);
}

TEST(ReportSequences, FullReportWithoutHorizontalLoadsMovesUp) {
    RunReport g;
    g.m.Project.WheelHk.fill(0);
    g.m.Project.LoadsInY = kFalse;
    g.Print(3);
    CheckFrames(g.page, 80,
                {Sketch(1, 46.6), Uls(1, 52.6), Sls(1, 64.6), Range(2, 9.4), Range(2, 13.56), Range(2, 17.72),
                 Reactions(2, 21.88)});
}

// 54 lines: 0.85 * 54 = 45.9 < 46.6, so the diagrams start on page 2 right
// under the header (8.9) and the fatigue diagrams on page 3.
TEST(ReportSequences, FullReportThreePagesAfterTheBreak) {
    RunReport g(false, 54);
    g.Print(3);
    EXPECT_EQ(Pages(g.page), 3);
    const double l = 54;
    CheckFrames(g.page, 54,
                {Sketch(2, 8.9), Uls(2, 8.9 + 0.075 * l), Sls(2, 8.9 + 0.225 * l), Sls(2, 8.9 + 0.276 * l),
                 Range(3, 9.4), Range(3, 9.4 + 0.052 * l), Range(3, 9.4 + 0.104 * l), Reactions(3, 9.4 + 0.156 * l)});
}

// An input part that ends at 0.8 of the page (46.6 of 58 lines) makes no
// break; the beam sketch (from 46.6 / 58 * 1400 = 1124.8 to 1222.8) fits
// below it, but the ULS diagram 0.075 * 58 = 4.35 lines lower would end at
// 1229.8 + 198 = 1427.8, beyond the page's 1400: it starts page 2 half a line
// under the header, and the deflections follow it there.
TEST(ReportSequences, DiagramThatWouldRunOffStartsANewPage) {
    RunReport g(false, 58);
    g.Print(3);
    EXPECT_EQ(Pages(g.page), 3);
    const double l = 58;
    CheckFrames(g.page, 58,
                {Sketch(1, 46.6), Uls(2, 9.4), Sls(2, 9.4 + 0.15 * l), Sls(2, 9.4 + 0.201 * l), Range(3, 9.4),
                 Range(3, 9.4 + 0.052 * l), Range(3, 9.4 + 0.104 * l), Reactions(3, 9.4 + 0.156 * l)});
    // Every page starts with its header, numbered on.
    EXPECT_EQ(g.Count("Tavrik EC "), 3);
    EXPECT_NE(g.page.FindText(" 3 "), nullptr);
    for (const Frame& f : Frames(g.page)) EXPECT_LE(f.bottom, 2000);
}

// The equality of the page-break test: 46.6 is not greater than 0.85 * L
// for L = 55 (46.75), so no break; L = 54 breaks (see above).
TEST(ReportSequences, InputPartAtTheLimitMakesNoBreak) {
    RunReport g(false, 55);
    g.Print(1);
    EXPECT_EQ(Frames(g.page).front().page, 1);
}

// Scope 1 on 80 lines: the input part ends at 34.1; sketch, ULS and the
// results half a line under the ULS diagram's room (34.1 + 6 + 12 + 0.5).
TEST(ReportSequences, UlsReportOnePage) {
    RunReport g;
    g.Print(1);
    EXPECT_EQ(Pages(g.page), 1);
    CheckFrames(g.page, 80, {Sketch(1, 34.1), Uls(1, 40.1)});
    EXPECT_NEAR(g.LineOf("Results: "), 52.6, 1e-3);
    EXPECT_EQ(g.page.FindText("Fatigue Details:"), nullptr);
    EXPECT_EQ(g.page.FindText("SLS - Deflection Control"), nullptr);
}

TEST(ReportSequences, UlsSlsReportPlacesBothDeflections) {
    RunReport g;
    g.Print(2);
    EXPECT_EQ(Pages(g.page), 1);
    CheckFrames(g.page, 80, {Sketch(1, 34.1), Uls(1, 40.1), Sls(1, 52.1), Sls(1, 56.1)});
    EXPECT_NEAR(g.LineOf("Results: "), 60.6, 1e-3);
    EXPECT_EQ(g.page.FindText("Fatigue Details:"), nullptr);
}

// Scope 4: fatigue details (and factors) in the input part, one deflection
// diagram, the top-flange and web ranges, then the compressed results, whose
// seven lines from 64.6 + 4.16 + 4.16 + 4 + 0.5 = 77.42 would end below the
// 80 lines: they start page 2, half a line under its header.
TEST(ReportSequences, CompressedReport) {
    RunReport g;
    g.Print(4);
    EXPECT_EQ(Pages(g.page), 2);
    CheckFrames(g.page, 80,
                {Sketch(1, 46.6), Uls(1, 52.6), Sls(1, 64.6), Range(1, 64.6 + 4.16), Range(1, 64.6 + 8.32)});
    EXPECT_NEAR(g.LineOf("Results: "), 9.4, 1e-3);
    EXPECT_NE(g.page.FindText("Fatigue Details:"), nullptr);
    // One crane: the titles without the crane's number.
    EXPECT_NE(g.page.FindText("FLS - stress range top flange (MPa)"), nullptr);
    EXPECT_NE(g.page.FindText("FLS - shear stress range in web (MPa)"), nullptr);
    EXPECT_EQ(g.page.FindText("FLS - stress range bottom flange (MPa)"), nullptr);
    EXPECT_EQ(g.page.FindText("FLS - Reactions (kN) excluding lamda factor"), nullptr);
}

// On a taller page (100 lines) the compressed report keeps to one page.
TEST(ReportSequences, CompressedReportOnOnePage) {
    RunReport g(false, 100);
    g.Print(4);
    EXPECT_EQ(Pages(g.page), 1);
}

// The compressed report's deflection diagram: the greater ratio's, the
// horizontal one on equal ratios, and the vertical one whenever there are no
// horizontal loads.
TEST(ReportSequences, CompressedReportChoosesItsDeflection) {
    struct Case {
        const char* z;
        const char* y;
        bool loadsInY;
        const char* title;
    };
    const Case cases[] = {{"12.500", "9.800", true, "SLS - Uz (mm)"},
                          {"0.400", "0.400", true, "SLS - Uy (mm)"},
                          {"0.300", "0.400", true, "SLS - Uy (mm)"},
                          {"0.300", "0.400", false, "SLS - Uz (mm)"},
                          {"", "", false, "SLS - Uz (mm)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.z) + " / " + c.y + (c.loadsInY ? "" : " without horizontal loads"));
        RunReport g;
        RunOrFail(g.m);
        g.m.Results.DefZGov[3] = c.z;
        g.m.Results.DefYGov[3] = c.y;
        g.m.Project.LoadsInY = c.loadsInY ? kTrue : kFalse;
        g.m.Status.PrintScope = 4;
        PrintReportSelected(g.r);
        EXPECT_NE(g.page.FindText(c.title), nullptr);
        EXPECT_EQ(g.page.FindText(std::string(c.title) == "SLS - Uz (mm)" ? "SLS - Uy (mm)" : "SLS - Uz (mm)"), nullptr);
    }
}

TEST(ReportSequences, MonorailFullReport) {
    RunReport g(true);
    g.Print(3);
    EXPECT_EQ(Pages(g.page), 2);
    EXPECT_NE(g.page.FindText("1 Edge of Support"), nullptr);
    EXPECT_EQ(g.page.FindText("1 Rail to topflange"), nullptr);
    // Monorail: no rail line, so the input part is as long as the overhead
    // crane's (the block's room is fixed): the same places.
    CheckFrames(g.page, 80,
                {Sketch(1, 46.6), Uls(1, 52.6), Sls(1, 64.6), Sls(1, 68.68), Range(2, 9.4), Range(2, 13.56),
                 Range(2, 17.72), Reactions(2, 21.88)});
    EXPECT_NE(g.page.FindText("FLS - Reactions (kN) excluding lamda factor"), nullptr);
}

// The header of the page after the first diagram group keeps the diagrams'
// typeface; the headers of the other pages are in the report face.
TEST(ReportSequences, HeaderFaceAfterTheFirstDiagramGroup) {
    RunReport g(false, 54);
    g.Print(3);
    std::vector<std::string> faces;
    for (const DrawItem* t : g.page.OfKind(DrawItem::Kind::Label))
        if (t->text == "Tavrik EC ") faces.push_back(t->font.family);
    EXPECT_EQ(faces, (std::vector<std::string>{"Liberation Sans", "Liberation Sans", "Liberation Sans Narrow"}));
}

// 30 spans of 30 different profiles: the profile rows (to 17.4 + 30 + 3 =
// 50.4) push the rule and the buckling block below them (rule 51.4, heading
// 51.9); the input part then ends at 70.6 > 68 and the diagrams go to page 2.
TEST(ReportSequences, ThirtyProfilesOverprintNothing) {
    RunReport g;
    SpansOfDifferentProfiles(g.m, 30);
    g.Print(3);
    EXPECT_EQ(g.m.Work.DistinctProfiles.ubound(), 30);
    EXPECT_NEAR(g.LineOf("Rail: Pl 50x30, deadload (qk) not included, not fixed mounted"), 50.4, 1e-3);
    EXPECT_NEAR(g.LineOf("Lateral Torsional Buckling:"), 51.9, 1e-3);
    EXPECT_TRUE(g.RuleAt(10, 95, 51.4));
    EXPECT_EQ(Pages(g.page), 3);
    for (const Frame& f : Frames(g.page)) {
        EXPECT_GE(f.page, 2);
        EXPECT_LE(f.bottom, 2000);
    }
}

// Two cranes: only crane 1's stress ranges are printed, under the titles
// that name the crane; no report prints the max/min stresses or the ULS
// horizontal bending.
TEST(ReportSequences, TwoCranesPrintCraneOnesRangesOnly) {
    RunReport g;
    ProjectRecord& p = g.m.Project;
    p.NumCranes = 2;
    p.WheelVk[5] = 30;
    p.WheelVk[6] = 40;
    p.WheelSpacing[3] = 2000;
    p.WheelSpacing[4] = 1900;
    p.MinCraneDistance = 1000;
    g.Print(3);
    for (const char* t : {"FLS - Crane 1 - stress range top flange (MPa)", "FLS - Crane 1 stress range bottom flange (MPa)",
                          "FLS - Crane 1 shear stress range in web (MPa)"})
        EXPECT_NE(g.page.FindText(t), nullptr) << t;
    for (const std::string& t : g.page.Texts()) {
        EXPECT_EQ(t.find("Crane 2 -"), std::string::npos) << t;
        EXPECT_EQ(t.find("Stress in"), std::string::npos) << t;
        EXPECT_EQ(t.find("ULS - Mz"), std::string::npos) << t;
    }
}

// "Print ULS" on 40 lines: its input part (34.1) passes 0.85 * 40 = 34, so
// the sketch and the ULS diagram start page 2 under its header, and the
// results follow them there.
TEST(ReportSequences, SelectedReportWithTheBreakTakesTwoPages) {
    RunReport g(false, 40);
    g.Print(1);
    EXPECT_EQ(Pages(g.page), 2);
    CheckFrames(g.page, 40, {Sketch(2, 8.9), Uls(2, 8.9 + 3)});
    EXPECT_NEAR(g.LineOf("Results: "), 8.9 + 3 + 6 + 0.5, 1e-3);
}

// The room a diagram takes on the page: its frame, or further down what it
// draws below the frame. The beam sketch of three spans ends at its frame
// (98 units under its origin; the span lengths' texts reach a little
// lower); with four spans and more it lists the
// profiles, one text line each (12 pixels of 960 = 17.5 units of 1400),
// from 8 units above its origin on.
TEST(ReportSequences, DiagramBottomFollowsWhatTheDiagramDraws) {
    RunReport g;
    RunOrFail(g.m);
    SetUpReportPage(g.r);
    UseDiagramScale(g.r, 1400);
    g.page.Forget();
    const double three = DiagramBottom(g.r, 300, DrawBeamDataOverheadCrane);
    EXPECT_GE(three, 398);
    EXPECT_LT(three, 398 + 5);
    EXPECT_TRUE(g.page.Items().empty());  // measured, not drawn
    EXPECT_EQ(g.page.Font().family, "Liberation Sans");

    // Twelve profiles stand in two rows below the frame (see below): down
    // to 300 + 98 + 2 + 2 * 21.25.
    SpansOfDifferentProfiles(g.m, 12);
    EXPECT_NEAR(DiagramBottom(g.r, 300, DrawBeamDataOverheadCrane), 300 + 100 + 2 * 21.25, 1e-3);
}

// The lowest point the beam sketch draws: every item between its frame and
// the ULS diagram's frame, a text one line (12 of 960 pixels = 17.5 units of
// 1400) high, a circle its radius below its centre.
double SketchLowest(const RecordingSurface& s) {
    bool inSketch = false;
    double lowest = 0;
    for (const DrawItem& item : s.Items()) {
        const bool frame = item.kind == DrawItem::Kind::Rectangle && std::abs(item.points[0].x - 115) < 1e-6 &&
                           std::abs(item.points[1].x - 1130) < 1e-6;
        if (frame && inSketch) break;
        if (frame) inSketch = true;
        if (!inSketch) continue;
        for (const DrawPoint& p : item.points) {
            double y = p.y;
            if (item.kind == DrawItem::Kind::Label) y += 17.5;
            if (item.kind == DrawItem::Kind::Circle) y += item.radius;
            lowest = std::max(lowest, y);
        }
    }
    return lowest;
}

// The beam sketch lists the distinct profiles at its right side, one line
// of 17.5 units each: the overhead crane's row j from 8 units above the
// sketch's origin + 17.5 j, the monorail's from 35 units below it + 17.5 j;
// the number's circle has its centre half a line (8.75) down the row and the
// name follows 5 units above that centre, so the last name ends 8.75 - 5 +
// 17.5 = 21.25 units below its row's line. The list stays there when it
// keeps clear of the girder line and inside the sketch: the overhead crane's
// three rows end at -8 + 3 * 17.5 + 21.25 = 65.75, above the girder at 70;
// the monorail's two at 35 + 2 * 17.5 + 21.25 = 91.25, inside the frame at
// 98. The ULS diagram then follows 105 units below the sketch, exactly. A
// longer list stands in rows of six entries below the frame, from 2 units
// below it: an entry (number, ring and the name "IPN 140" after three
// blanks, from the ring's centre 9 units in, or 12 for two digits) is 132
// units across at most, 144 with a blank after it, and 900 / 144 holds six;
// a row is 21.25 high. A two-digit number's ring stays within its line:
// the diagrams' 7-point numbers are 7/8 of the 8-point width on this page,
// 2 * 12 * 7 / 8 = 21 units across, so the ring's radius is 21 / 2 + 1 =
// 11.5, drawn 11.5 * 0.729 = 8.39 up and down from the line's middle, 8.75
// below its top. The ULS diagram follows 5 units below the last row:
// 98 + 2 + rows * row + 5.
TEST(ReportSequences, BeamSketchListKeepsTheUlsDiagramBelowIt) {
    struct Case {
        bool monorail;
        int profiles;
        double room;
    };
    const double twoDigitRow = 21.25;
    const Case cases[] = {{false, 3, 105},
                          {false, 5, 100 + 21.25 + 5},
                          {false, 6, 100 + 21.25 + 5},
                          {false, 12, 100 + 2 * twoDigitRow + 5},
                          {true, 2, 105},
                          {true, 3, 100 + 21.25 + 5},
                          {true, 4, 100 + 21.25 + 5},
                          {true, 12, 100 + 2 * twoDigitRow + 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.monorail ? "monorail, " : "overhead crane, ") + std::to_string(c.profiles) + " profiles");
        RunReport g(c.monorail);
        // Six spans at least, for the sketch lists the profiles only from
        // four spans on.
        const int spans = std::max(6, c.profiles);
        SpansOfDifferentProfiles(g.m, spans);
        for (int i = 1; i <= spans; ++i) g.m.Project.SpanProfile[i] = g.m.Project.SpanProfile[(i - 1) % c.profiles + 1];
        g.Print(1);
        ASSERT_EQ(g.m.Work.DistinctProfiles.ubound(), c.profiles);
        const std::vector<Frame> frames = Frames(g.page);
        ASSERT_EQ(frames.size(), 2U);
        EXPECT_NEAR(frames[1].top - frames[0].top, c.room, 1e-3);
        EXPECT_GT(frames[1].top, SketchLowest(g.page));
        EXPECT_EQ(frames[1].page, 1);
    }
}

// The larger advance keeps the page-fit rule: the full report of a girder
// of twelve profiles, its input part to 46.6 + (12 - 6) = 52.6 lines, puts
// the sketch at 52.6 / 80 * 1400 = 920.5 units and the ULS diagram 100 + 2 *
// 21.25 + 5 = 147.5 below it (to 1266 of 1400); the vertical deflection
// then starts at 1068 / 1400 * 80 + 12 = 73.03 lines, 1826 of 2000 units,
// and fits (its frame to 1914); the horizontal one would start 4.08 lines
// lower, at 1928, and run off the page (to 2016): it starts page 2.
TEST(ReportSequences, LongProfileListStillBreaksBeforeADiagramThatWouldRunOff) {
    RunReport g;
    SpansOfDifferentProfiles(g.m, 12);
    g.Print(3);
    EXPECT_EQ(Pages(g.page), 3);
    const double uls = (920.5 + 100 + 2 * 21.25 + 5) / 1400 * 80;
    CheckFrames(g.page, 80,
                {Sketch(1, 52.6), Uls(1, uls), Sls(1, uls + 12), Sls(2, 9.4), Range(3, 9.4), Range(3, 13.56),
                 Range(3, 17.72), Reactions(3, 21.88)});
}

}  // namespace
}  // namespace tavrik::testing
