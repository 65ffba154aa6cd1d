// The result blocks of the printed report on the recording surface: a page
// of 600 by 960 pixels with characters 6 pixels wide and lines 12 pixels
// high gives the grid of 100 columns and 80 lines, so the first column stop
// is 10 and the last quarter starts at 74 (ratio) and 80 (criterion).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_names.h"
#include "diagrams/recording_surface.h"
#include "report/fatigue_results.h"
#include "report/report_sequences.h"
#include "report/results_compressed.h"
#include "report/results_uls_sls.h"
#include "table_fixtures.h"

namespace tavrik::testing {
namespace {

// Colour the tests expect on a ratio above one; every other text carries colour 0.
constexpr Long kRed = 255;

// Builds a model with run results, a 100-by-80 recording page and a report on them. Members are
// initialised in declaration order, so the model, page and clock exist before the report that
// takes them. The constructor gives every governing row known texts, so each test only overwrites
// the ratio it examines.
struct ResultPage {
    Model m = RunResults(2);
    // 600 / 6 = 100 columns and 960 / 12 = 80 lines: the grid that the column stops 10, 74 and 80
    // refer to.
    RecordingSurface page{600, 960, 96, 6, 12};
    // A fixed clock keeps the header's date and time the same on every run.
    FixedClock clock{"13.12.2026", 9, 5};
    Report r{m, page, clock, "Tavrik EC 1.0"};
    float entry = 20;

    ResultPage() {
        // Each governing row holds a label, formula, ratio and criterion. The report prints label
        // and formula as one text, e.g. "Shear: f", with the ratio "0.500" at column 74 and the
        // criterion at column 80.
        const std::vector<std::pair<DynArray<Text>*, std::string>> rows = {
            {&m.Results.Sec1Gov, "Shear"},   {&m.Results.Sec2Gov, "Bending"}, {&m.Results.LtbGov, "Buckling"},
            {&m.Results.WheelGov, "Wheel"},  {&m.Results.MisesGov, "Mises"},  {&m.Results.DefZGov, "DefZ"},
            {&m.Results.DefYGov, "DefY"}};
        for (const auto& [row, name] : rows) Fill(*row, {name + ": ", "f", "0.500", " <  1.00 " + name});
        // Fatigue details 1 to 6 get the same layout, e.g. detail 3 prints "3: IR = fat3", "0.200"
        // and " <  1.00 ( 3)".
        for (int k = 1; k <= 6; ++k) {
            const std::string d = std::to_string(k);
            Fill(m.Results.FatGov(k), {d + ": IR = ", "fat" + d, "0.200", " <  1.00 ( " + d + ")"});
        }
        // Setting up the page draws on it, so the record is cleared afterwards. Only what the
        // block under test draws is then checked, starting from the entry line.
        SetUpReportPage(r);
        page.Forget();
        m.Work.PrintPosY = entry;
    }
    // Ratio text of a governing row.
    static void Ratio(DynArray<Text>& g, const std::string& ratio) { g[3] = ratio; }

    // The text items in printing order, without the empty ones.
    std::vector<const DrawItem*> Labels() const { return page.OfKind(DrawItem::Kind::Label); }
    // Throws rather than returning null, so a missing text fails the test with its name instead of
    // dereferencing null.
    const DrawItem& Item(const std::string& t) const {
        const DrawItem* item = page.FindText(t);
        if (item == nullptr) throw std::runtime_error("no text " + t);
        return *item;
    }
    bool Printed(const std::string& t) const { return page.FindText(t) != nullptr; }
    // The label-and-formula texts of the result rows, top to bottom.
    std::vector<std::string> RowsAt(double column) const {
        std::vector<std::string> out;
        for (const DrawItem* item : Labels())
            if (item->points[0].x == column && item->points[0].y > entry + 1 && !item->font.underline)
                out.push_back(item->text);
        return out;
    }
};

TEST(ReportResults, UlsBlockOfAnOverheadCraneLaysItsRowsOnTheGrid) {
    ResultPage g;
    g.m.Status.PrintScope = 1;
    g.page.SetFontName("Arial Narrow");  // as the diagrams leave the page
    PrintResultsULSSLS(g.r);

    const DrawItem& heading = g.Item("Results: ");
    EXPECT_EQ(heading.points[0], (DrawPoint{10, 20}));
    EXPECT_TRUE(heading.font.bold && heading.font.italic && heading.font.underline);
    const DrawItem& uls = g.Item("ULS");
    EXPECT_EQ(uls.points[0], (DrawPoint{10, 21}));
    EXPECT_TRUE(uls.font.underline);
    EXPECT_FALSE(uls.font.bold);

    EXPECT_EQ(g.RowsAt(10), (std::vector<std::string>{"Shear: f", "Bending: f", "Buckling: f", "Wheel: f"}));
    const DrawItem& wheel = g.Item("Wheel: f");
    EXPECT_EQ(wheel.points[0], (DrawPoint{10, 25}));
    EXPECT_FALSE(wheel.font.underline || wheel.font.bold || wheel.font.italic);
    EXPECT_EQ(g.Item(" <  1.00 Wheel").points[0], (DrawPoint{80, 25}));
    const auto ratios = g.page.Texts();
    // Only the four ULS rows print a ratio; the Mises and SLS rows stay out.
    EXPECT_EQ(std::count(ratios.begin(), ratios.end(), "0.500"), 4);
    // A defined face at the report's size, whatever face was in force.
    for (const DrawItem* item : g.Labels()) {
        EXPECT_EQ(item->font.family, "Liberation Sans") << item->text;
        EXPECT_DOUBLE_EQ(item->font.size, 8) << item->text;
    }
    EXPECT_FALSE(g.Printed("Mises: f"));
    EXPECT_FALSE(g.Printed("SLS - Deflection Control"));
    // The print position is left on the last printed line, not below it.
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 25);
    // The block switches off bold, italic and underline before returning.
    EXPECT_FALSE(g.page.Font().bold || g.page.Font().italic || g.page.Font().underline);
}

TEST(ReportResults, UlsBlockOfAMonorailWithHorizontalLoadsTakesTenLines) {
    ResultPage g;
    g.m.Project.CraneType = 2;
    g.m.Project.LoadsInY = kTrue;
    g.m.Status.PrintScope = 3;
    PrintResultsULSSLS(g.r);
    EXPECT_EQ(g.RowsAt(10), (std::vector<std::string>{"Shear: f", "Bending: f", "Buckling: f", "Wheel: f",
                                                      "Mises: f", "DefZ: f", "DefY: f"}));
    EXPECT_EQ(g.Item("SLS - Deflection Control").points[0], (DrawPoint{10, 27}));
    EXPECT_EQ(g.Item("DefY: f").points[0].y, 29);
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 29);
}

TEST(ReportResults, SlsGroupWithoutHorizontalLoadsHasTheVerticalRowOnly) {
    ResultPage g;
    g.m.Status.PrintScope = 2;
    PrintResultsULSSLS(g.r);
    EXPECT_TRUE(g.Printed("DefZ: f"));
    EXPECT_FALSE(g.Printed("DefY: f"));
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 27);
}

// A ratio turns red only when its number exceeds one: "1.000" stays black, "1.001" does not. Label
// and criterion stay black, and the fore colour is back at 0 afterwards.
TEST(ReportResults, RatioAboveOneIsRedAndOnlyTheRatio) {
    ResultPage g;
    g.m.Status.PrintScope = 1;
    ResultPage::Ratio(g.m.Results.Sec1Gov, "1.000");
    ResultPage::Ratio(g.m.Results.Sec2Gov, "1.001");
    ResultPage::Ratio(g.m.Results.LtbGov, "12.500");
    ResultPage::Ratio(g.m.Results.WheelGov, "1,002");  // a decimal comma reads the same
    PrintResultsULSSLS(g.r);
    EXPECT_EQ(g.Item("1.000").colour, 0);
    EXPECT_EQ(g.Item("1.001").colour, kRed);
    EXPECT_EQ(g.Item("12.500").colour, kRed);
    EXPECT_EQ(g.Item("1,002").colour, kRed);
    EXPECT_EQ(g.Item("1.001").points[0], (DrawPoint{74, 23}));
    EXPECT_EQ(g.Item(" <  1.00 Bending").colour, 0);
    EXPECT_EQ(g.Item("Buckling: f").colour, 0);
    EXPECT_EQ(g.page.ForeColour(), 0);
}

// An empty, non-numeric or missing ratio is printed black without stopping the block.
TEST(ReportResults, RatioThatIsNoNumberPrintsBlackAndTheBlockGoesOn) {
    ResultPage g;
    g.m.Status.PrintScope = 2;
    ResultPage::Ratio(g.m.Results.Sec1Gov, "");
    ResultPage::Ratio(g.m.Results.Sec2Gov, "n/a");
    g.m.Results.LtbGov.erase();  // a row the run never wrote
    PrintResultsULSSLS(g.r);
    EXPECT_EQ(g.Item("n/a").colour, 0);
    EXPECT_EQ(g.Item("DefZ: f").points[0].y, 27);  // every line still taken
}

// --- fatigue results -----------------------------------------------------------

TEST(ReportResults, FatigueRowsOfTheSelectedDetailsFollowTheHeading) {
    ResultPage g;
    Select(g.m.Project.FatigueBlockOverhead, {1, 3, 6});
    Select(g.m.Project.FatigueBlockMonorail, {2, 4});  // the other crane type's flags do nothing
    ResultPage::Ratio(g.m.Results.Fat6Gov, "1.200");
    PrintFatigueResultsOverheadCrane(g.r);

    EXPECT_EQ(g.Item("FLS - Fatigue Control").points[0], (DrawPoint{10, 21}));
    EXPECT_EQ(g.RowsAt(10), (std::vector<std::string>{"1: IR = fat1", "3: IR = fat3", "6: IR = fat6"}));
    EXPECT_EQ(g.Item("6: IR = fat6").points[0].y, 24);
    EXPECT_EQ(g.Item("1.200").colour, kRed);
    // Only the formula of detail 3 is smaller.
    EXPECT_DOUBLE_EQ(g.Item("3: IR = fat3").font.size, 6);
    EXPECT_DOUBLE_EQ(g.Item(" <  1.00 ( 3)").font.size, 8);
    EXPECT_DOUBLE_EQ(g.Item("1: IR = fat1").font.size, 8);
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 24);
}

// For a monorail, detail 3's formula is printed at 7 points and the others at 8. The page font is
// back at 8 afterwards.
TEST(ReportResults, MonorailPrintsTheTopFlangeFormulasAtSevenPoints) {
    ResultPage g;
    g.m.Project.CraneType = 2;
    Select(g.m.Project.FatigueBlockMonorail, {3, 5, 6});
    PrintFatigueResultsMonorail(g.r);
    EXPECT_DOUBLE_EQ(g.Item("3: IR = fat3").font.size, 7);
    EXPECT_DOUBLE_EQ(g.Item("5: IR = fat5").font.size, 8);
    EXPECT_DOUBLE_EQ(g.Item("6: IR = fat6").font.size, 8);
    EXPECT_DOUBLE_EQ(g.page.Font().size, 8);
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 24);
}

// With no detail flagged, only the heading is printed and the position stays on its line, 21.
TEST(ReportResults, NoSelectedDetailPrintsTheHeadingAlone) {
    ResultPage g;
    PrintFatigueResultsOverheadCrane(g.r);
    EXPECT_EQ(g.page.Texts(), (std::vector<std::string>{"FLS - Fatigue Control"}));
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 21);
}

TEST(ReportResults, SelectedDetailWithoutGoverningRowIsLeftOut) {
    ResultPage g;
    Select(g.m.Project.FatigueBlockOverhead, {1, 2, 3, 4, 5, 6});
    g.m.Results.Fat2Gov.erase();          // never written
    g.m.Results.Fat4Gov.redim(1, 2);      // shorter than a row
    g.m.Results.Fat5Gov.redim(1, 6);      // written without a row
    PrintFatigueResultsOverheadCrane(g.r);
    EXPECT_EQ(g.RowsAt(10), (std::vector<std::string>{"1: IR = fat1", "3: IR = fat3", "6: IR = fat6"}));
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 24);
}

// --- compressed results ----------------------------------------------------------

struct CompressedCase {
    const char* name;
    Integer craneType;
    bool loadsInY;
    std::vector<std::string> uls;        // ratios of shear, bending, buckling, wheel, Mises
    std::vector<std::string> sls;        // ratios of DefZ, DefY
    std::vector<int> overheadDetails;    // selected in the overhead crane's block
    std::vector<int> monorailDetails;    // selected in the monorail's block
    std::vector<std::string> fatigue;    // ratios of details 1..6
    std::string ulsRow, slsRow, flsRow;  // label and formula printed (empty: nothing)
    // Size of the fatigue row's text; it is not checked when flsRow is empty.
    double flsSize;
};
using tavrik::testing::PrintTo;

// Ascending ratios, so among the flagged details the highest-numbered one governs unless a case
// gives its own list.
const std::vector<std::string> kFat = {"0.100", "0.200", "0.300", "0.400", "0.500", "0.600"};

class Compressed : public ::testing::TestWithParam<CompressedCase> {};

TEST_P(Compressed, PrintsTheGoverningRowOfEachLimitState) {
    const CompressedCase& c = GetParam();
    ResultPage g;
    ProjectRecord& p = g.m.Project;
    p.CraneType = c.craneType;
    p.LoadsInY = ToBoolean(c.loadsInY);
    // Flags are set in both blocks; OtherCraneTypesFlagsDoNothing shows that only the block of the
    // crane type counts.
    for (int d : c.overheadDetails) DetailFlag(p.FatigueBlockOverhead, d) = kTrue;
    for (int d : c.monorailDetails) DetailFlag(p.FatigueBlockMonorail, d) = kTrue;
    ResultsRec& R = g.m.Results;
    DynArray<Text>* uls[] = {&R.Sec1Gov, &R.Sec2Gov, &R.LtbGov, &R.WheelGov, &R.MisesGov};
    for (int k = 0; k < 5; ++k) ResultPage::Ratio(*uls[k], c.uls[static_cast<std::size_t>(k)]);
    ResultPage::Ratio(R.DefZGov, c.sls[0]);
    ResultPage::Ratio(R.DefYGov, c.sls[1]);
    for (int k = 1; k <= 6; ++k) ResultPage::Ratio(R.FatGov(k), c.fatigue[static_cast<std::size_t>(k - 1)]);

    PrintResultsCompressed(g.r);

    EXPECT_EQ(g.Item("Results: ").points[0], (DrawPoint{10, 20}));
    EXPECT_EQ(g.Item("ULS").points[0].y, 21);
    EXPECT_EQ(g.Item("SLS - Deflection Control").points[0].y, 23);
    EXPECT_EQ(g.Item("FLS - Fatigue Control").points[0].y, 25);
    const DrawItem& ulsRow = g.Item(c.ulsRow);
    EXPECT_EQ(ulsRow.points[0], (DrawPoint{10, 22}));
    EXPECT_EQ(g.Item(c.slsRow).points[0], (DrawPoint{10, 24}));
    if (c.flsRow.empty()) {
        // Nothing under the heading, and nothing red.
        for (const DrawItem* item : g.Labels()) EXPECT_LT(item->points[0].y, 26) << item->text;
    } else {
        const DrawItem& fls = g.Item(c.flsRow);
        EXPECT_EQ(fls.points[0], (DrawPoint{10, 26}));
        EXPECT_DOUBLE_EQ(fls.font.size, c.flsSize);
    }
    // Only governing ratios print, and in these cases each is a number, so every text at column 74
    // parses. It must be red exactly when above 1.0, and at 8 points.
    for (const DrawItem* item : g.Labels())
        if (item->points[0].x == 74) {
            const double v = std::stod(item->text);
            EXPECT_EQ(item->colour, v > 1.0 ? kRed : 0) << item->text;
            EXPECT_DOUBLE_EQ(item->font.size, 8);
        }
    // The block ends on its last row's line, 26, with the font back at 8 points.
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 26);
    EXPECT_DOUBLE_EQ(g.page.Font().size, 8);
}

// Bending, at 0.950, governs. The Mises ratio is empty, since an overhead crane's block ignores it
// (MisesNeverForAnOverheadCrane).
const std::vector<std::string> kUls = {"0.410", "0.950", "0.870", "0.300", ""};
// Vertical 0.500 beats horizontal 0.400, so DefZ governs.
const std::vector<std::string> kSls = {"0.500", "0.400"};

// Ratios compare as numbers, not as text: in BucklingRatioByValue "12.500" beats "9.800" although
// it sorts lower as text. Ties go to the earlier ULS row and the lower fatigue detail, but to the
// horizontal deflection. Empty or non-numeric ratios rank lowest, so buckling's 0.100 wins in
// EmptyUlsRatiosCountLowest. Flagged details without a numeric ratio print no FLS row. Without
// horizontal loads, DefZ governs even against DefY's 0.900. Detail 3 prints at 6 points for an
// overhead crane, and detail 4 at 7 for a monorail.
INSTANTIATE_TEST_SUITE_P(
    Cases, Compressed,
    ::testing::Values(
        CompressedCase{"BendingGoverns", 1, false, kUls, kSls, {1}, {}, kFat, "Bending: f", "DefZ: f", "1: IR = fat1", 8},
        CompressedCase{"BucklingRatioByValue", 1, false, {"0.410", "9.800", "12.500", "0.300", ""}, kSls, {}, {},
                       kFat, "Buckling: f", "DefZ: f", "", 0},
        CompressedCase{"EqualUlsRatiosTakeTheFirst", 1, false, {"0.410", "0.950", "0.950", "0.300", ""}, kSls, {}, {},
                       kFat, "Bending: f", "DefZ: f", "", 0},
        CompressedCase{"MisesOfAMonorail", 2, false, {"0.410", "0.950", "0.870", "0.300", "0.990"}, kSls, {}, {},
                       kFat, "Mises: f", "DefZ: f", "", 0},
        CompressedCase{"MisesNeverForAnOverheadCrane", 1, false, {"0.410", "0.950", "0.870", "0.300", "2.000"}, kSls,
                       {}, {}, kFat, "Bending: f", "DefZ: f", "", 0},
        CompressedCase{"EmptyUlsRatiosCountLowest", 1, false, {"", "abc", "0.100", "", ""}, kSls, {}, {}, kFat,
                       "Buckling: f", "DefZ: f", "", 0},
        CompressedCase{"VerticalDeflectionWithoutHorizontalLoads", 1, false, kUls, {"0.100", "0.900"}, {}, {}, kFat,
                       "Bending: f", "DefZ: f", "", 0},
        CompressedCase{"EqualDeflectionsPrintTheHorizontal", 1, true, kUls, {"0.400", "0.400"}, {}, {}, kFat,
                       "Bending: f", "DefY: f", "", 0},
        CompressedCase{"GreaterVerticalDeflection", 1, true, kUls, {"12.500", "9.800"}, {}, {}, kFat, "Bending: f",
                       "DefZ: f", "", 0},
        CompressedCase{"EqualFatigueRatiosTakeTheLowerDetail", 1, false, kUls, kSls, {2, 5}, {},
                       {"0.1", "0.700", "0.3", "0.4", "0.700", "0.6"}, "Bending: f", "DefZ: f", "2: IR = fat2", 8},
        CompressedCase{"OverheadDetailThreeAtSixPoints", 1, false, kUls, kSls, {1, 3}, {}, kFat, "Bending: f",
                       "DefZ: f", "3: IR = fat3", 6},
        CompressedCase{"OverheadDetailFourAtFullSize", 1, false, kUls, kSls, {3, 4}, {}, kFat, "Bending: f",
                       "DefZ: f", "4: IR = fat4", 8},
        CompressedCase{"MonorailDetailFourAtSevenPoints", 2, false, kUls, kSls, {}, {4}, kFat, "Bending: f",
                       "DefZ: f", "4: IR = fat4", 7},
        CompressedCase{"MonorailDetailThreeAtFullSize", 2, false, kUls, kSls, {}, {1, 3}, kFat, "Bending: f",
                       "DefZ: f", "3: IR = fat3", 8},
        CompressedCase{"OtherCraneTypesFlagsDoNothing", 2, false, kUls, kSls, {6}, {2}, kFat, "Bending: f",
                       "DefZ: f", "2: IR = fat2", 8},
        CompressedCase{"RedFatigueRatio", 1, false, kUls, kSls, {1, 2}, {},
                       {"0.100", "1.001", "0.3", "0.4", "0.5", "0.6"}, "Bending: f", "DefZ: f", "2: IR = fat2", 8},
        CompressedCase{"NoDetailSelected", 1, false, kUls, kSls, {}, {}, kFat, "Bending: f", "DefZ: f", "", 0},
        CompressedCase{"SelectedDetailsWithoutRatio", 1, false, kUls, kSls, {1, 2}, {},
                       {"", "x", "0.3", "0.4", "0.5", "0.6"}, "Bending: f", "DefZ: f", "", 0}),
    CaseName{});

// --- the sequences as they stand ---------------------------------------------------

TEST(ReportResults, SelectedReportPrintsTheResultsBelowTheHeader) {
    ResultPage g;
    g.page.Forget();
    g.m.Status.PrintScope = 4;
    PrintReportSelected(g.r);
    EXPECT_TRUE(g.Printed("Tavrik EC "));
    EXPECT_FLOAT_EQ(static_cast<float>(g.Item("Results: ").points[0].y), 9.4F);
    EXPECT_TRUE(g.Printed("FLS - Fatigue Control"));
    EXPECT_FLOAT_EQ(g.m.Work.PrintPosY, 15.4F);
}

// Scope 3 for a monorail: after the SLS block the report ends with the monorail's fatigue rows.
// The last text is therefore detail 4's criterion, and its formula is at 7 points.
TEST(ReportResults, FullReportEndsWithTheFatigueResultsOfTheCraneType) {
    ResultPage g;
    g.page.Forget();
    g.m.Project.CraneType = 2;
    g.m.Status.PrintScope = 3;
    Select(g.m.Project.FatigueBlockMonorail, {4});
    PrintReportAll(g.r);
    EXPECT_TRUE(g.Printed("SLS - Deflection Control"));
    EXPECT_DOUBLE_EQ(g.Item("4: IR = fat4").font.size, 7);
    EXPECT_EQ(g.page.Texts().back(), " <  1.00 ( 4)");
}

}  // namespace
}  // namespace tavrik::testing
