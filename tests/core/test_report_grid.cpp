// The report's text grid and page header on the recording surface. A
// surface of 600 by 960 pixels with characters 6 pixels wide and lines 12
// pixels high gives a grid of 100 columns and 80 lines.
#include <gtest/gtest.h>

#include <cmath>

#include "diagrams/recording_surface.h"
#include "files/codepage.h"
#include "files/table_files.h"
#include "model/default_project.h"
#include "report/page_header.h"
#include "report/report_grid.h"

namespace tavrik::testing {
namespace {

// The members are declared in construction order: Report r holds m, page and clock, and members
// are initialised in declaration order.
struct GridPage {
    Model m;
    RecordingSurface page;
    FixedClock clock{"13.12.2026", 9, 5};
    Report r{m, page, clock, "Tavrik EC 1.0"};
    // A page of `width` by `height` pixels: width / 6 columns, height / 12 lines.
    explicit GridPage(int width = 600, int height = 960) : page(width, height, 96, 6, 12) {
        // Throwing here ends the test with an exception when the tables cannot be loaded, before
        // any test reads them.
        if (!LoadTables(TAVRIK_DATA_DIR, m.Tables).ok) throw std::runtime_error("tables");
        SetDefaultProject(m);
        // A known file path gives the header's file line a fixed text whose length sets its
        // column.
        m.Status.CurrentFilePath = "/home/Anna/Girders/Hall B.TVRX";
    }

    // The lookup matches the exact drawn string and throws when it is absent, so a missing text
    // fails the test instead of dereferencing null.
    const DrawItem& Text(const std::string& t) const {
        const DrawItem* item = page.FindText(t);
        if (item == nullptr) throw std::runtime_error("no text " + t);
        return *item;
    }
};

TEST(ReportGrid, HundredByEightyGivesTheWorkedStops) {
    GridPage g;
    SetUpReportPage(g.r);
    const WorkingSet& w = g.m.Work;
    EXPECT_EQ(w.ReportFontSize, 8);
    EXPECT_EQ(w.CharsPerLine, 100);
    EXPECT_EQ(w.LinesPerPage, 80);
    EXPECT_EQ(w.LeftMargin, 10);
    EXPECT_EQ(w.RightMargin, 95);
    // 10 + 85 * k / 4: 10, 31.25, 52.5 (half to even: 52), 73.75.
    const DynArray<Integer>* stops[] = {&w.ColStops1, &w.ColStops2, &w.ColStops3, &w.ColStops4};
    const int first[] = {10, 31, 52, 74};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        // The stops are read from index 1 to 4. Slot 4 holds 0 after the three real stops.
        ASSERT_EQ(stops[k]->ubound(), 4);
        EXPECT_EQ((*stops[k])[1], first[k]);
        // Within each block, the second and third stops sit 6 and 9 columns after the first: for
        // block 2, 31, 37 and 40.
        EXPECT_EQ((*stops[k])[2], first[k] + 6);
        EXPECT_EQ((*stops[k])[3], first[k] + 9);
        EXPECT_EQ((*stops[k])[4], 0);
    }
    // The page set-up leaves the grid scale and the header's closing line.
    EXPECT_DOUBLE_EQ(g.page.ScaleWidth(), 100);
    EXPECT_DOUBLE_EQ(g.page.ScaleHeight(), 80);
    EXPECT_FLOAT_EQ(w.PrintPosY, 8.9F);
    // Page numbering starts at 1 once the first page is set up.
    EXPECT_EQ(g.r.pageNumber, 1);
}

TEST(ReportGrid, MarginsAndStopsTakeHalvesToTheEvenNeighbour) {
    // 630 / 6 = 105 columns and 960 / 12 = 80 lines.
    GridPage g(630, 960);  // 105 columns, 80 lines
    SetUpReportPage(g.r);
    const WorkingSet& w = g.m.Work;
    EXPECT_EQ(w.CharsPerLine, 105);
    EXPECT_EQ(w.LeftMargin, 10);    // 105 * 0.1 = 10.5: half to even
    EXPECT_EQ(w.RightMargin, 100);  // 105 * 0.95 = 99.75
    // 10 + 90 * (k - 1) / 4 = 10, 32.5, 55, 77.5: the halves go to 32 and 78.
    EXPECT_EQ(w.ColStops1[1], 10);
    EXPECT_EQ(w.ColStops2[1], 32);
    EXPECT_EQ(w.ColStops3[1], 55);
    EXPECT_EQ(w.ColStops4[1], 78);
    // The later stops keep their offsets of 6 and 9 from the rounded first stop: 78 + 6 = 84 and
    // 78 + 9 = 87.
    EXPECT_EQ(w.ColStops4[2], 84);
    EXPECT_EQ(w.ColStops4[3], 87);
}

TEST(ReportGrid, PageBreakLimitIsTakenAsA32BitNumber) {
    GridPage g(600, 804);  // 67 lines
    SetUpReportPage(g.r);
    ASSERT_EQ(g.m.Work.LinesPerPage, 67);
    // 0.85 * 67 = 56.95, which a 32-bit number holds as 56.950000763; the
    // same line position is not below it, though it is below the 64-bit
    // product 56.949999999999996.
    g.m.Work.PrintPosY = 56.95F;
    EXPECT_FALSE(PageBreakTest(g.r));
    // The next float above 56.95F is the smallest position that breaks. The break raises the page
    // number to 2.
    g.m.Work.PrintPosY = std::nextafter(56.95F, 100.0F);
    EXPECT_TRUE(PageBreakTest(g.r));
    EXPECT_EQ(g.r.pageNumber, 2);
}

TEST(ReportGrid, PageBreakOnlyBelowEightyFiveHundredths) {
    GridPage g;
    SetUpReportPage(g.r);
    g.m.Work.PrintPosY = 68.0F;  // 0.85 * 80: equality does not break
    EXPECT_FALSE(PageBreakTest(g.r));
    // No new-page item is drawn until a break happens.
    EXPECT_TRUE(g.page.OfKind(DrawItem::Kind::NewPage).empty());
    g.m.Work.PrintPosY = 68.05F;
    EXPECT_TRUE(PageBreakTest(g.r));
    EXPECT_EQ(g.page.OfKind(DrawItem::Kind::NewPage).size(), 1U);
    EXPECT_EQ(g.r.pageNumber, 2);
    // After the break, the position returns to 8.9, the line of the new header's closing rule. The
    // new header prints the page number as " 2 ".
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 8.9F);
    EXPECT_NE(g.page.FindText(" 2 "), nullptr);
}

TEST(ReportGrid, DiagramGetsItsOriginInTheDiagramScale) {
    GridPage g;
    SetUpReportPage(g.r);
    g.m.Work.PrintPosY = 40;
    UseDiagramScale(g.r, 1400);
    double x0 = 0, y0 = 0;
    int mode = -1;
    // The callback gets the model, the surface, the diagram origin in diagram units and a mode.
    // The surface it gets must already carry the 1400-unit scale.
    PlaceDiagram(g.r, 1400, 0.075, [&](Model&, DrawSurface& s, double x, double y, int md) {
        x0 = x;
        y0 = y;
        mode = md;
        EXPECT_DOUBLE_EQ(s.ScaleHeight(), 1400);
    });
    EXPECT_DOUBLE_EQ(x0, 120);
    EXPECT_DOUBLE_EQ(y0, 700);  // 40 / 80 * 1400
    EXPECT_EQ(mode, 1);
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 46);  // + 0.075 * 80 lines
}

TEST(ReportGrid, HeadingIsItalicBoldUnderlinedAndRuleSpansTheMargins) {
    GridPage g;
    SetUpReportPage(g.r);
    g.m.Work.PrintPosY = 12;
    PrintHeading(g.r, "General data");
    const DrawItem& h = g.Text("General data");
    EXPECT_EQ(h.points[0], (DrawPoint{10, 12}));
    EXPECT_TRUE(h.font.italic && h.font.bold && h.font.underline);
    // After the heading, the surface font is plain again, so text drawn after it is not styled.
    EXPECT_FALSE(g.page.Font().italic || g.page.Font().bold || g.page.Font().underline);
    ClosingRule(g.r);
    const DrawItem& rule = *g.page.OfKind(DrawItem::Kind::Line).back();
    EXPECT_EQ(rule.points[0], (DrawPoint{10, 12}));
    EXPECT_EQ(rule.points[1], (DrawPoint{95, 12}));
    // The closing rule runs from the left margin (10) to the right margin (95) at the current line
    // and does not advance PrintPosY.
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 12);
}

TEST(ReportHeader, LinesColumnsAndTexts) {
    GridPage g;
    SetUpReportPage(g.r);
    // Date column: "Date: 13.12.2026" is 16 characters, so D = 95 - 16 = 79.
    const DrawItem& title = g.Text("Tavrik EC ");
    EXPECT_EQ(title.points[0], (DrawPoint{10, 2}));
    EXPECT_EQ(title.colour, Rgb(0, 85, 152));
    EXPECT_DOUBLE_EQ(title.font.size, 15);
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.family, "Liberation Sans");

    const DrawItem& pageLabel = g.Text("Page: ");
    // The page label shares the date column 79 but sits half a line lower than the title.
    EXPECT_EQ(pageLabel.points[0], (DrawPoint{79, 2.5}));
    EXPECT_FALSE(pageLabel.font.bold);
    const DrawItem& pageNumber = g.Text(" 1 ");
    // 79 plus the 6 characters of "Page: " gives 85.
    EXPECT_EQ(pageNumber.points[0], (DrawPoint{85, 2.5}));  // right behind "Page: "

    const DrawItem& subtitle = g.Text("Crane supporting Structures according to Eurocode 1993-6");
    EXPECT_EQ(subtitle.points[0], (DrawPoint{10, 4}));
    EXPECT_DOUBLE_EQ(subtitle.font.size, 9);
    EXPECT_EQ(g.Text("Date: 13.12.2026").points[0], (DrawPoint{79, 4}));
    EXPECT_FALSE(g.Text("Date: 13.12.2026").font.bold);
    EXPECT_EQ(g.Text("Tavrik EC 1.0").points[0], (DrawPoint{10, 5}));
    EXPECT_EQ(g.Text("Time: 9:5").points[0], (DrawPoint{79, 5}));

    const std::string project = "Project: " + g.m.Project.ProjectName;
    // The project line sits half a line below the heavy rule at 6.2.
    EXPECT_EQ(g.Text(project).points[0].y, 6.7F);
    // The name as it is on disk, right-aligned by its 36 characters.
    const DrawItem& file = g.Text("File: /home/Anna/Girders/Hall B.TVRX");
    // "File: " plus the path is 36 characters, so it starts at 95 - 36 = 59 and ends at the right
    // margin.
    EXPECT_DOUBLE_EQ(file.points[0].x, 95 - 36);
    EXPECT_DOUBLE_EQ(file.points[0].y, 6.7F);
    EXPECT_DOUBLE_EQ(g.Text("Identification: " + g.m.Project.ProjectIdent).points[0].y, 7.7F);

    // Heavy rule 0.4 mm = 1.51 pixels at 96 dpi, thin rule 0.2 mm = 0.76 pixels.
    const auto lines = g.page.OfKind(DrawItem::Kind::Line);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_FLOAT_EQ(static_cast<float>(lines[0]->points[0].y), 6.2F);
    // The widths are whole pixels: 1.51 rounds to 2 and 0.76 rounds to 1.
    EXPECT_DOUBLE_EQ(lines[0]->lineWidth, 2);
    EXPECT_FLOAT_EQ(static_cast<float>(lines[1]->points[0].y), 8.9F);
    EXPECT_DOUBLE_EQ(lines[1]->lineWidth, 1);
    EXPECT_EQ(lines[1]->points[1].x, 95);

    // What the header leaves for the blocks.
    EXPECT_DOUBLE_EQ(g.page.Font().size, 8);
    EXPECT_FALSE(g.page.Font().bold);
    // Foreground colour is 0 after the header, not the title's colour.
    EXPECT_EQ(g.page.ForeColour(), 0);
    EXPECT_DOUBLE_EQ(g.page.LineWidth(), 1);
}

TEST(ReportHeader, TimeHasNoLeadingZeros) {
    // Hours and minutes are printed without padding, so zero hours and minutes give "0:0" and 9:15
    // stays "9:15".
    EXPECT_EQ(HeaderTimeText(FixedClock("x", 10, 5)), "Time: 10:5");
    EXPECT_EQ(HeaderTimeText(FixedClock("x", 0, 0)), "Time: 0:0");
    EXPECT_EQ(HeaderTimeText(FixedClock("x", 9, 15)), "Time: 9:15");
}

TEST(ReportHeader, KeepsTheTypefaceInForce) {
    GridPage g;
    SetUpReportPage(g.r);
    g.page.SetFontName("Arial Narrow");
    NewReportPage(g.r);
    EXPECT_EQ(g.page.Texts().back().empty(), false);
    // The new page's header draws its page number in "Liberation Sans Narrow". It follows the
    // narrow face set before the break rather than going back to the plain family.
    EXPECT_EQ(g.page.FindText(" 2 ")->font.family, "Liberation Sans Narrow");
}

TEST(ReportHeader, FileNameOfAccentedCapitalsIsKeptAndCountedByCharacter) {
    GridPage g;
    g.m.Status.CurrentFilePath = "/home/\xC3\x84rger/\xC3\x97.TVRX";
    SetUpReportPage(g.r);
    // 24 characters (the two accented ones take two bytes each).
    const DrawItem& file = g.Text("File: /home/\xC3\x84rger/\xC3\x97.TVRX");
    // The column comes from the character count (24), not the byte count (26). Otherwise the text
    // would start two columns further left.
    EXPECT_DOUBLE_EQ(file.points[0].x, 95 - 24);
    // Six bytes with one two-byte character count as 5 characters.
    EXPECT_EQ(Utf8Length("\xC3\x84rger"), 5U);
}

}  // namespace
}  // namespace tavrik::testing
