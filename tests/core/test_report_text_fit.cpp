// Keeping the report on its page, on the grid of 100 columns and 80 lines
// where a character of 8-point text is one column wide (smaller text
// narrower in proportion): a text that would end past column 100, or within
// a blank of the next text on its line, is set smaller, or wrapped when even
// 5 points is too large, and every later line moves down by the lines the
// wrap took; a ratio keeps a blank before its criterion, a formula before
// its ratio; the input blocks' pictures end before the texts beside them; a
// line that would end below line 80 goes to a new page with the lines after
// it, and a block's picture goes there together with its heading.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_names.h"
#include "report/diagram_extent.h"
#include "report/fatigue_details_block.h"
#include "report/profile_block.h"
#include "report/report_pictures.h"
#include "report/report_sequences.h"
#include "report/result_row.h"
#include "report_fixtures.h"

namespace tavrik::testing {
namespace {

struct Drawn {
    std::string text;
    double x, y, size;
};

std::vector<Drawn> DrawnTexts(const ReportPage& g) {
    std::vector<Drawn> out;
    for (const DrawItem* t : g.page.OfKind(DrawItem::Kind::Label))
        out.push_back({t->text, t->points[0].x, t->points[0].y, t->font.size});
    return out;
}

void ExpectDrawn(const ReportPage& g, const std::vector<Drawn>& expected) {
    const std::vector<Drawn> drawn = DrawnTexts(g);
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        SCOPED_TRACE("text " + std::to_string(k + 1) + " \"" + drawn[k].text + "\"");
        EXPECT_EQ(drawn[k].text, expected[k].text);
        EXPECT_NEAR(drawn[k].x, expected[k].x, 1e-9);
        EXPECT_NEAR(drawn[k].y, expected[k].y, 1e-9);
        EXPECT_NEAR(drawn[k].size, expected[k].size, 1e-6);
    }
}

// --- one text at a column of line 30 -------------------------------------------------

struct FitCase {
    const char* name;
    double column;
    std::string text;
    std::vector<Drawn> drawn;           // what the page shows
    double added;                       // lines the text adds below line 30
    double next = kNoNeighbour;         // where the next text of the line begins
};

std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

const FitCase kFitCases[] = {
    // 20 characters from column 80 end on the edge: as placed.
    {"EndingOnTheEdge", 80, "aaaa bbbb cccc dddd.", {{"aaaa bbbb cccc dddd.", 80, 30, 8}}, 0},
    // Blanks at the end may pass the edge: they show nothing.
    {"TrailingBlanksMayPassTheEdge", 80, "aaaa bbbb cccc dddd.  ", {{"aaaa bbbb cccc dddd.  ", 80, 30, 8}}, 0},
    // 25 characters in 20 columns: 8 * 20 / 25 = 6.4 points.
    {"PastTheEdgeIsSetSmaller", 80, "aaaa bbbb cccc dddd eeee.", {{"aaaa bbbb cccc dddd eeee.", 80, 30, 6.4}}, 0},
    // 32 characters in 20 columns: exactly the smallest size, 5 points.
    {"DownToFivePoints", 80, Repeat('a', 32), {{Repeat('a', 32), 80, 30, 5}}, 0},
    // 39 characters would need 4.1 points: wrapped at the blanks, at 8
    // points, the continuation from the text's own column.
    {"WrapsAtBlanksBelowFivePoints", 80, "aaaa bbbb cccc dddd eeee ffff gggg hhhh",
     {{"aaaa bbbb cccc dddd", 80, 30, 8}, {"eeee ffff gggg hhhh", 80, 31, 8}}, 1},
    // The 30-character word of the second line alone is set smaller:
    // 8 * 20 / 30 points.
    {"LongWordOnItsOwnLineIsSetSmaller", 80, "aa " + Repeat('b', 30),
     {{"aa", 80, 30, 8}, {Repeat('b', 30), 80, 31, 8.0 * 20 / 30}}, 1},
    // 45 characters without a blank fit nowhere, not even at 5 points: cut
    // into lines of 20.
    {"WordWiderThanALineAtFivePointsIsCut", 80, Repeat('c', 45),
     {{Repeat('c', 20), 80, 30, 8}, {Repeat('c', 20), 80, 31, 8}, {Repeat('c', 5), 80, 32, 8}}, 2},
    // A text placed left of the printable area starts at its edge.
    {"LeftOfThePageStartsAtItsEdge", -6, "File: a.tvrx", {{"File: a.tvrx", 0, 30, 8}}, 0},
    // Before a text at column 30: up to a blank (one column) before it. 19
    // characters from 10 end at 29, a blank before it: as placed.
    {"EndingABlankBeforeTheNextText", 10, "aaaa bbbb cccc dddd", {{"aaaa bbbb cccc dddd", 10, 30, 8}}, 0, 30},
    // 20 characters would touch it: 8 * 19 / 20 points.
    {"TouchingTheNextTextIsSetSmaller", 10, "aaaa bbbb cccc dddd.", {{"aaaa bbbb cccc dddd.", 10, 30, 7.6}}, 0, 30},
    // 24 characters over it: 8 * 19 / 24 points.
    {"OverTheNextTextIsSetSmaller", 10, "aaaa bbbb cccc dddd eeee",
     {{"aaaa bbbb cccc dddd eeee", 10, 30, 8.0 * 19 / 24}}, 0, 30},
    // 34 characters would need 4.5 points: wrapped at its blanks within the
    // 19 columns before the next text.
    {"WrapsBeforeTheNextText", 10, "aaaa bbbb cccc dddd eeee ffff gggg",
     {{"aaaa bbbb cccc dddd", 10, 30, 8}, {"eeee ffff gggg", 10, 31, 8}}, 1, 30},
    // A neighbour beyond the page's edge leaves the edge as the limit.
    {"NeighbourPastTheEdge", 80, "aaaa bbbb cccc dddd.", {{"aaaa bbbb cccc dddd.", 80, 30, 8}}, 0, 120},
};

class TextFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFit, StaysOnThePage) {
    const FitCase& c = GetParam();
    ReportPage g;
    g.SetUp();
    PlaceText(g.r, c.column, 30, c.text, c.next);
    ExpectDrawn(g, c.drawn);
    EXPECT_DOUBLE_EQ(g.page.Font().size, 8);  // the report's size again afterwards
    EXPECT_DOUBLE_EQ(PageLine(g.r, 30), 30);  // later texts of the same line stay on it
    EXPECT_DOUBLE_EQ(PageLine(g.r, 31), 31 + c.added);
    EXPECT_DOUBLE_EQ(LinesAdded(g.r), c.added);
}

INSTANTIATE_TEST_SUITE_P(Report, TextFit, ::testing::ValuesIn(kFitCases), CaseName{});

// A text that follows another continues behind it; when it wraps, its next
// line starts at the column of the line's first text.
TEST(TextFit, FollowingTextWrapsToTheLinesFirstColumn) {
    ReportPage g;
    g.SetUp();
    PlaceText(g.r, 10, 30, Repeat('x', 70));  // to column 80
    FollowText(g.r, Repeat('y', 25) + " " + Repeat('z', 10));
    ExpectDrawn(g, {{Repeat('x', 70), 10, 30, 8}, {Repeat('y', 25) + " " + Repeat('z', 10), 10, 31, 8}});
    EXPECT_DOUBLE_EQ(LinesAdded(g.r), 1);
}

// Everything below a wrapped text moves down by the line it took: texts,
// rules, pictures and diagrams, and the page-break test counts it; the texts
// still to come on the wrapped text's own line stay there. A new page starts
// without it.
TEST(TextFit, LinesBelowAWrappedTextMoveDown) {
    ReportPage g;
    g.SetUp();
    const std::string wrapping = "aaaa bbbb cccc dddd eeee ffff gggg hhhh";  // two lines from column 80
    PlaceText(g.r, 10, 30, "left");
    PlaceText(g.r, 80, 30, wrapping);
    PlaceText(g.r, 40, 30, "same line");
    PlaceText(g.r, 10, 31, "next line");
    Rule(g.r, 31.5);
    EXPECT_TRUE(g.At("left", 10, 30));
    EXPECT_TRUE(g.At("same line", 40, 30));
    EXPECT_TRUE(g.At("next line", 10, 32));
    EXPECT_TRUE(g.RuleAt(10, 95, 32.5));
    EXPECT_DOUBLE_EQ(PictureFrameY(g.r, 40), 41.0 / 80 * 1400);

    g.m.Work.PrintPosY = 40;
    EXPECT_DOUBLE_EQ(DiagramOrigin(g.r, 2000), 41.0 / 80 * 2000);
    // 67.5 lies above the break at 0.85 * 80 = 68, but the page has it on 68.5.
    g.m.Work.PrintPosY = 67.5F;
    EXPECT_TRUE(PageBreakTest(g.r));
    EXPECT_EQ(g.r.pageNumber, 2);
    EXPECT_DOUBLE_EQ(LinesAdded(g.r), 0);
    EXPECT_DOUBLE_EQ(PageLine(g.r, 31), 31);
}

// Two wrapping texts side by side on one line take the lines of the longer.
TEST(TextFit, WrapsOnOneLineTakeTheLongerOnesLines) {
    ReportPage g;
    g.SetUp();
    PlaceText(g.r, 10, 30, Repeat('a', 150));  // 90 columns a line: cut into two
    PlaceText(g.r, 80, 30, "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll");  // three lines
    EXPECT_DOUBLE_EQ(LinesAdded(g.r), 2);
    EXPECT_DOUBLE_EQ(PageLine(g.r, 31), 33);
}

// --- the ratio and its criterion -------------------------------------------------------

struct RatioCase {
    const char* name;
    std::string ratio;
    std::string criterion;
    std::string printed;  // the criterion as printed
    double column;        // where it starts
    double size;
};

// The ratio stands at 74, the criterion at 80 on the grid of 100 columns.
const RatioCase kRatioCases[] = {
    // 20 characters from 80 end on the edge.
    {"ShortRatioKeepsTheStops", "0.707", " <  1.00 ( 2/480 mm)", " <  1.00 ( 2/480 mm)", 80, 8},
    // Six characters end on the criterion's stop: its own blank parts them.
    {"SixCharactersEndOnTheStop", "14.281", " <  1.00 ( 2/480 mm)", " <  1.00 ( 2/480 mm)", 80, 8},
    // Ending at 82, the ratio puts the criterion's mark at 83; its 19
    // characters then fit the 17 columns left at 8 * 17 / 19 points.
    {"WideRatioPushesTheCriterion", "2515.661", " <  1.00 ( 2/480 mm)", "<  1.00 ( 2/480 mm)", 83, 8.0 * 17 / 19},
    {"WiderRatioPushesItFurther", "292226.283", " >  1.00 ( 2/480 mm)", ">  1.00 ( 2/480 mm)", 85, 8.0 * 15 / 19},
    // A criterion that runs past the edge alone keeps its mark where it
    // stands at full size, behind its blank: 21 characters in 19 columns.
    {"LongCriterionKeepsItsMarkInPlace", "0.707", " <  1.00 ( 1/12000 mm)", "<  1.00 ( 1/12000 mm)", 81,
     8.0 * 19 / 21},
};

class RatioColumn : public ::testing::TestWithParam<RatioCase> {};

// A governing row with a short formula.
DynArray<Text> Row(const std::string& ratio, const std::string& criterion) {
    DynArray<Text> row(1, 4);
    row[1] = "IR = ";
    row[2] = "1/2 = ";
    row[3] = ratio;
    row[4] = criterion;
    return row;
}

TEST_P(RatioColumn, LeavesABlankBeforeTheCriterion) {
    const RatioCase& c = GetParam();
    ReportPage g;
    g.SetUp();
    g.m.Work.PrintPosY = 40;
    PrintResultRow(g.r, Row(c.ratio, c.criterion));
    ASSERT_TRUE(g.At(c.ratio, 74, 41));
    ASSERT_TRUE(g.At(c.printed, c.column, 41)) << g.page.Texts().back();
    EXPECT_NEAR(g.Item(c.printed).font.size, c.size, 1e-6);
    // The mark stands a column (a blank) or more behind the ratio's end.
    const double mark = c.column + static_cast<double>(c.printed.find_first_not_of(' '));
    EXPECT_GE(mark, 74 + static_cast<double>(c.ratio.size()) + 1);
}

INSTANTIATE_TEST_SUITE_P(Report, RatioColumn, ::testing::ValuesIn(kRatioCases), CaseName{});

// --- the formula and its ratio --------------------------------------------------------

struct FormulaCase {
    const char* name;
    std::string formula;
    double formulaSize;        // 0: the report's size
    std::vector<Drawn> drawn;  // the formula as printed, from column 10 on line 41
    double added;              // lines it adds below its row
};

std::string Words(int n) {  // n words of four letters and a blank: 5n - 1 columns
    std::string t;
    for (int k = 0; k < n; ++k) t += (k > 0 ? " " : "") + std::string(4, static_cast<char>('a' + k % 26));
    return t;
}

// The ratio stands at 74: the formula from 10 may take 63 columns at 8
// points, a blank of its own size before the ratio.
const FormulaCase kFormulaCases[] = {
    // 63 characters and the blank at a formula's end: they end at 73, a
    // blank before the ratio, as placed.
    {"EndingABlankBeforeTheRatio", Words(12) + " ab= ", 0, {{Words(12) + " ab= ", 10, 41, 8}}, 0},
    // 14 words, 69 columns: 8 * 63 / 69 points.
    {"IntoTheRatioIsSetSmaller", Words(14), 0, {{Words(14), 10, 41, 8.0 * 63 / 69}}, 0},
    // At 6 points a character takes 0.75 columns and a blank 0.75: 63.25
    // columns for the 89 characters of 18 words (66.75 columns) at
    // 6 * 63.25 / 66.75 points.
    {"SmallerFormulaKeepsItsOwnBlank", Words(18), 6, {{Words(18), 10, 41, 6.0 * 63.25 / 66.75}}, 0},
    // 22 words, 109 columns, would need 4.6 points: twelve words and the
    // blank before the ratio on the row's line, the rest on the next.
    {"WrapsBelowFivePoints", Words(22), 0, {{Words(12), 10, 41, 8}, {Words(22).substr(60), 10, 42, 8}}, 1},
};

class FormulaBeforeRatio : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaBeforeRatio, LeavesABlankBeforeTheRatio) {
    const FormulaCase& c = GetParam();
    ReportPage g;
    g.SetUp();
    g.m.Work.PrintPosY = 40;
    DynArray<Text> row(1, 4);
    row[1] = "";
    row[2] = c.formula;
    row[3] = "0.500";
    row[4] = " <  1.00";
    PrintResultRow(g.r, row, c.formulaSize);
    std::vector<Drawn> expected = c.drawn;
    expected.push_back({"0.500", 74, 41, 8});
    expected.push_back({" <  1.00", 80, 41, 8});
    ExpectDrawn(g, expected);
    EXPECT_DOUBLE_EQ(PageLine(g.r, 42), 42 + c.added);
}

INSTANTIATE_TEST_SUITE_P(Report, FormulaBeforeRatio, ::testing::ValuesIn(kFormulaCases), CaseName{});

// A criterion too long for the rest of the line even at 5 points wraps, and
// the next rows move down by its line.
TEST(RatioColumn, WrappedCriterionMovesTheNextRowsDown) {
    ReportPage g;
    g.SetUp();
    g.m.Work.PrintPosY = 40;
    // 38 characters from 81 would need 4 points.
    const DynArray<Text> row = Row("0.500", " <  1.00 ( 1/12000 mm; Ch 6.2.5/6.2.9)");
    PrintResultRow(g.r, row);
    PrintResultRow(g.r, row);
    EXPECT_TRUE(g.At("<  1.00 ( 1/12000", 81, 41));
    EXPECT_TRUE(g.At("mm; Ch 6.2.5/6.2.9)", 81, 42));
    EXPECT_TRUE(g.At("IR = 1/2 = ", 10, 43));
    EXPECT_TRUE(g.At("0.500", 74, 43));
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 42);
    EXPECT_DOUBLE_EQ(PageLine(g.r, g.m.Work.PrintPosY), 43);
}

// --- the results find their page with their wrapped lines ----------------------------

struct CalculatedPage : ReportPage {
    CalculatedPage() {
        RunOrFail(m);
        m.Status.PrintScope = 1;
    }
    // The page on which "Results: " stands.
    int ResultsPage() const {
        int sheet = 1;
        for (const DrawItem& item : page.Items()) {
            if (item.kind == DrawItem::Kind::NewPage) ++sheet;
            if (item.kind == DrawItem::Kind::Label && item.text == "Results: ") return sheet;
        }
        return 0;
    }
};

// "Print ULS" of the default project puts its six result lines on page 1.
// A bending criterion that wraps into 30 lines would run them past the
// page's last line: the results then start page 2.
TEST(ResultsPageFit, WrappedLinesCountWhenTheResultsFindTheirPage) {
    CalculatedPage plain;
    PrintReportSelected(plain.r);
    EXPECT_EQ(plain.ResultsPage(), 1);

    CalculatedPage long_;
    std::string criterion = " <  1.00 (";
    for (int k = 0; k < 30; ++k) criterion += " Span: 1 x = 100 mm;";  // 19 columns each: a line of its own
    long_.m.Results.Sec2Gov[4] = criterion;
    PrintReportSelected(long_.r);
    EXPECT_EQ(long_.ResultsPage(), 2);
}

// Finding the lines a block would wrap leaves the page and PrintPosY as they
// were.
TEST(ResultsPageFit, CountingWrappedLinesDrawsNothing) {
    ReportPage g;
    g.SetUp();
    g.m.Work.PrintPosY = 40;
    const double lines = LinesWrappedBy(g.r, [](Report& r) {
        PlaceText(r, 80, r.m.Work.PrintPosY, "aaaa bbbb cccc dddd eeee ffff gggg hhhh");
        r.m.Work.PrintPosY += 1;
        PlaceText(r, 10, r.m.Work.PrintPosY, "short");
    });
    EXPECT_DOUBLE_EQ(lines, 1);
    EXPECT_TRUE(g.page.Items().empty());
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 40);
    EXPECT_DOUBLE_EQ(LinesAdded(g.r), 0);
}

// --- pictures beside texts -------------------------------------------------------------

struct PictureCase {
    const char* name;
    int pixelHeight;  // 12 pixels a line
    double width;     // frame units the block gives the picture
    double column;    // where the text beside it begins
    double factor;
};

// Frame units across: 989 for 100 columns. The section picture of 8 lines
// is 8 / L * 1400 units square, from 99.
const PictureCase kPictureCases[] = {
    // 80 lines: 140 units, to 239, past the rows at 21 (207.69 units): it
    // ends a blank earlier, at column 20 (197.8 units).
    {"SectionOnEightyLines", 960, 140, 21, (197.8 - 99) / 140},
    // 120 lines: 93.33 units, to 192.33: at its own size.
    {"SectionOnHundredTwentyLines", 1440, 8.0 / 120 * 1400, 21, 1},
    // The fatigue sketch on 80 lines: 1.95 * 157.5 units, to the captions at 41.
    {"FatigueSketchOnEightyLines", 960, 1.95 * 157.5, 41, (395.6 - 99) / (1.95 * 157.5)},
    // No room left of the text: no picture.
    {"NoRoom", 960, 140, 10, 0},
};

class PictureBeforeText : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureBeforeText, ShrinksKeepingItsAspect) {
    const PictureCase& c = GetParam();
    ReportPage g(false, c.pixelHeight);
    g.SetUp();
    EXPECT_NEAR(PictureScaleBefore(g.r, kPictureLeft, c.width, c.column), c.factor, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Report, PictureBeforeText, ::testing::ValuesIn(kPictureCases), CaseName{});

// The profile block's picture on 80 lines stays left of the profile rows,
// a blank before their column 21, and as high as it is wide.
TEST(PictureBeforeText, SectionPictureEndsBeforeTheProfileRows) {
    ReportPage g;
    g.SetUp();
    g.m.Work.PrintPosY = 20;
    PrintProfileData(g.r);
    const auto areas = g.page.OfKind(DrawItem::Kind::Polygon);
    ASSERT_FALSE(areas.empty());
    double right = 0, bottom = 0;
    for (const DrawItem* a : areas)
        for (const DrawPoint& pt : a->points) {
            right = std::max(right, pt.x);
            bottom = std::max(bottom, pt.y);
        }
    EXPECT_LE(right, 197.8 + 1e-6);
    // Scaled alike: its drawing stays within the box of 98.8 units square.
    EXPECT_LE(bottom, 376.25 + 98.8 + 1e-6);
    EXPECT_GT(right, 99 + 0.5 * 98.8);
}

// --- lines below the page ----------------------------------------------------------------

// The sheet (from 1) on which the first item of that kind at or below the
// point was drawn, with its text when it is a text; 0 when none.
int SheetOf(const ReportPage& g, DrawItem::Kind kind, const std::string& text, double x, double y) {
    int sheet = 1;
    for (const DrawItem& item : g.page.Items()) {
        if (item.kind == DrawItem::Kind::NewPage) ++sheet;
        if (item.kind != kind || (kind == DrawItem::Kind::Label && item.text != text)) continue;
        if (std::abs(item.points[0].x - x) < 1e-4 && std::abs(item.points[0].y - y) < 1e-4) return sheet;
    }
    return 0;
}
int TextSheet(const ReportPage& g, const std::string& text, double x, double y) {
    return SheetOf(g, DrawItem::Kind::Label, text, x, y);
}

struct LowLineCase {
    const char* name;
    int lines;        // of the page
    double line;      // where the text is placed, one line high
    int sheet;        // where it is printed
    double pageLine;  // on which line of that sheet
};

const LowLineCase kLowLineCases[] = {
    {"EndingOnTheLastLine", 80, 79, 1, 79},
    // Ending at 80.5: the next page, half a line under its header.
    {"EndingBelowTheLastLine", 80, 79.5, 2, 9.4},
    // A page of nine lines has no room below its header: a new page would
    // give none either.
    {"NoRoomUnderTheHeaderAnywhere", 9, 9.4, 1, 9.4},
};

class LowLine : public ::testing::TestWithParam<LowLineCase> {};

TEST_P(LowLine, GoesToTheNextPageOnlyWhenThatHelps) {
    const LowLineCase& c = GetParam();
    ReportPage g(false, 12 * c.lines);
    g.SetUp();
    PlaceText(g.r, 10, c.line, "text");
    EXPECT_EQ(TextSheet(g, "text", 10, c.pageLine), c.sheet);
    EXPECT_EQ(g.r.pageNumber, c.sheet);
}

INSTANTIATE_TEST_SUITE_P(Report, LowLine, ::testing::ValuesIn(kLowLineCases), CaseName{});

// After the break every later line of the block, and whatever is placed by
// its lines (texts, rules, pictures, diagrams, the page-break test), stands
// on the new page as far below the moved line as it was counted; the page
// break of the report sequences starts from there.
TEST(LowLine, LaterLinesFollowOnTheNewPage) {
    ReportPage g;
    g.SetUp();
    PlaceText(g.r, 10, 79.5, "moved");
    PlaceText(g.r, 40, 79.5, "same line");
    PlaceText(g.r, 10, 80.5, "next line");
    Rule(g.r, 81);
    EXPECT_EQ(TextSheet(g, "moved", 10, 9.4), 2);
    EXPECT_EQ(TextSheet(g, "same line", 40, 9.4), 2);
    EXPECT_EQ(TextSheet(g, "next line", 10, 10.4), 2);
    EXPECT_TRUE(g.RuleAt(10, 95, 10.9));
    EXPECT_EQ(g.Count("Tavrik EC "), 1);  // the header of page 2 (page 1's was forgotten)
    // Block lines from 79.5 on stand 70.1 lines higher.
    EXPECT_NEAR(PictureFrameY(g.r, 82), 11.9 / 80 * 1400, 1e-4);
    g.m.Work.PrintPosY = 90;
    EXPECT_NEAR(DiagramOrigin(g.r, 2000), 19.9 / 80 * 2000, 1e-3);
    EXPECT_NEAR(BlockLine(g.r, 19.9), 90, 1e-5);
    g.m.Work.PrintPosY = 138.0F;  // 67.9 on the page, above 0.85 * 80 = 68
    EXPECT_FALSE(PageBreakTest(g.r));
    g.m.Work.PrintPosY = 138.2F;
    EXPECT_TRUE(PageBreakTest(g.r));
    EXPECT_EQ(g.r.pageNumber, 3);
    EXPECT_DOUBLE_EQ(PageLine(g.r, 30), 30);
}

// Measuring what a block would wrap starts no page: the lines a text wraps
// count even when they push the block's later lines below the page (where
// printing it would break), so that the block can find a page for all of it.
TEST(LowLine, MeasuringStartsNoPage) {
    ReportPage g;
    g.SetUp();
    const double lines = LinesWrappedBy(g.r, [](Report& r) {
        PlaceText(r, 80, 70, "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll");  // three lines
        PlaceText(r, 10, 78, "now on line 80");
    });
    EXPECT_DOUBLE_EQ(lines, 2);
    EXPECT_TRUE(g.page.Items().empty());
    EXPECT_EQ(g.r.pageNumber, 1);
}

// The profile block from line y0 with 30 profiles: its picture, 1.5 lines
// under the heading and 98.8 / 1400 * 80 = 5.646 lines high, ends at
// y0 + 7.146. From 72 it ends at 79.146 and stays with the heading; the rows
// 72 + i run on to row 7 at 79 and row 8 starts page 2 at 9.4. From 73 it
// would end at 80.146: heading and picture start page 2, the heading at 9.4.
struct ProfileBreakCase {
    const char* name;
    double y0;
    int headingSheet;
    double headingLine, row8Line, lastRowLine;  // on their pages
};

const ProfileBreakCase kProfileBreakCases[] = {
    {"PictureFitsRowsRunOn", 72, 1, 72, 9.4, 9.4 + 22},
    {"PictureWouldRunOff", 73, 2, 9.4, 9.4 + 8, 9.4 + 30},
};

class ProfileBlockBreak : public ::testing::TestWithParam<ProfileBreakCase> {};

TEST_P(ProfileBlockBreak, KeepsThePictureWithItsHeading) {
    const ProfileBreakCase& c = GetParam();
    ReportPage g;
    SpansOfDifferentProfiles(g.m, 30);
    g.SetUp();
    g.m.Work.PrintPosY = static_cast<Single>(c.y0);
    PrintProfileData(g.r);
    EXPECT_EQ(TextSheet(g, "Profile:", 10, c.headingLine), c.headingSheet);
    const auto row = [&](int i) {
        return std::to_string(i) + " - " + g.m.Work.DistinctProfiles[i].DisplayName;
    };
    EXPECT_EQ(TextSheet(g, row(8), 21, c.row8Line), 2);
    EXPECT_EQ(TextSheet(g, row(30), 21, c.lastRowLine), 2);
    // The picture on the heading's page, 1.5 lines under it.
    double top = 1e300;
    int sheet = 1, pictureSheet = 0;
    for (const DrawItem& item : g.page.Items()) {
        if (item.kind == DrawItem::Kind::NewPage) ++sheet;
        if (item.kind != DrawItem::Kind::Polygon) continue;
        pictureSheet = sheet;
        for (const DrawPoint& p : item.points) top = std::min(top, p.y);
    }
    EXPECT_EQ(pictureSheet, c.headingSheet);
    EXPECT_GE(top, (c.headingLine + 1.5) / 80 * 1400 - 1e-6);
    // Every line on its page.
    for (const DrawItem* t : g.GridTexts()) EXPECT_LE(t->points[0].y + 1, 80) << t->text;
}

INSTANTIATE_TEST_SUITE_P(Report, ProfileBlockBreak, ::testing::ValuesIn(kProfileBreakCases), CaseName{});

// The fatigue-detail block from line P with every detail: its sketch, 3.5
// lines under P and 9 * (395.6 - 99) / (1.95 * 157.5) = 8.69 lines high,
// ends at P + 12.19. From 67 it ends at 79.19 and the block stays; from 68
// it would end at 80.19: heading, sketch and line groups start page 2 with
// the heading at 9.4; the opening rule stays at 69.5 on page 1.
TEST(FatigueDetailsBreak, KeepsTheSketchWithItsHeading) {
    for (const double p : {67.0, 68.0}) {
        SCOPED_TRACE(p);
        const bool moves = p == 68;
        ReportPage g;
        EveryDetailAndSplice(g.m.Project.FatigueBlockOverhead);
        g.SetUp();
        g.m.Work.PrintPosY = static_cast<Single>(p);
        PrintFatigueDetailsOverheadCrane(g.r);
        const double heading = moves ? 9.4 : p + 2;
        EXPECT_EQ(TextSheet(g, "Fatigue Details:", 10, heading), moves ? 2 : 1);
        EXPECT_EQ(SheetOf(g, DrawItem::Kind::Line, "", 10, p + 1.5), 1);
        EXPECT_EQ(TextSheet(g, "1 Rail to topflange", 41, heading + 1.5), moves ? 2 : 1);
        EXPECT_EQ(TextSheet(g, "6  Support Point", 41, heading + 7.5), moves ? 2 : 1);
        EXPECT_EQ(g.r.pageNumber, moves ? 2 : 1);
        EXPECT_NEAR(PageLine(g.r, g.m.Work.PrintPosY), heading + 9.5, 1e-4);
    }
}

}  // namespace
}  // namespace tavrik::testing
