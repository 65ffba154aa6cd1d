// The criterion of a check row reads " >  1.00 " where the ratio fails and
// " <  1.00 " otherwise: a failure printed in black and white must not read
// as a pass. The test is the one that marks the ratio red, so every reader
// (lists, detailed tables, the workbook taken from them, the report) shows
// a red ratio beside ">" and a black one beside "<".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/check_rows.h"
#include "fatigue/fatigue_rules.h"
#include "report/fatigue_results.h"
#include "report/results_compressed.h"
#include "report/results_uls_sls.h"
#include "report_fixtures.h"
#include "tables/check_tables.h"
#include "tables/summaries.h"
#include "tables/table_reads.h"

namespace tavrik::testing {
namespace {

bool StartsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

// The ratio as column 3 shows it decides: 1.0004 shows "1.000" and passes,
// 1.0006 shows "1.001" and fails; the rest of column 4 stays as it was.
TEST(FailingCriterion, TurnsWhereTheShownRatioReadsAboveOne) {
    struct Case {
        Single ratio;
        const char* shown;
        const char* criterion;
    };
    const Case cases[] = {{0.5f, "0.500", " <  1.00 "},   {1.0f, "1.000", " <  1.00 "},
                          {1.0004f, "1.000", " <  1.00 "}, {1.0006f, "1.001", " >  1.00 "},
                          {12.5f, "12.500", " >  1.00 "}};
    DynArray2D<Text> rows;
    rows.redim(1, 1, 1, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SetRatioRow(rows, 1, "IR = My,Ed/My,Rd = ", "1.0/1.0", c.ratio, "( 2/4500 mm; Ch 6.2.5)");
        EXPECT_EQ(rows(1, 3), c.shown);
        EXPECT_EQ(rows(1, 4), std::string(c.criterion) + "( 2/4500 mm; Ch 6.2.5)");
        EXPECT_EQ(RatioColour(rows(1, 3)) == kRedColour, c.criterion[1] == '>');
    }

    // Fatigue rows take their ratio as text: a comma reads as the decimal
    // separator; a cell that is no number neither fails nor turns red.
    const struct {
        const char* ratio;
        const char* column4;
    } fatigue[] = {{"0.999", " <  1.00 ( 2/180 mm)"},
                   {"1,002", " >  1.00 ( 2/180 mm)"},
                   {"1.002", " >  1.00 ( 2/180 mm)"},
                   {"", " <  1.00 ( 2/180 mm)"},
                   {"n/a", " <  1.00 ( 2/180 mm)"}};
    for (const auto& f : fatigue) {
        SCOPED_TRACE(f.ratio);
        WriteFatigueRow(rows, 1, "1: IR = ", "[...]^3 = ", f.ratio, SpanPlace(2, 3600, 2));
        EXPECT_EQ(rows(1, 3), f.ratio);
        EXPECT_EQ(rows(1, 4), f.column4);
    }
    WriteFatigueRow(rows, 1, "2: IR = ", "[...]^3 = ", "3.250", SupportPlace(4));
    EXPECT_EQ(rows(1, 4), " >  1.00 ( Support: 4)");
}

// Column 4 of a row against its column 3: the criterion that the red test
// asks for, followed by a place or clause that is not another criterion.
void ExpectCriterionFits(const Text& ratio, const Text& column4, int& failing, int& passing) {
    if (ratio.empty()) return;
    const bool red = RatioColour(ratio) == kRedColour;
    (red ? failing : passing) += 1;
    EXPECT_TRUE(StartsWith(column4, red ? " >  1.00 " : " <  1.00 ")) << ratio << " | " << column4;
    EXPECT_FALSE(StartsWith(column4.substr(9), " ")) << column4;
}

// Every row of a table with a ratio in sub-item `ratio` shows beside it the
// criterion that fits its colour; returns how many are red.
int RedRowsWithFittingSigns(const ResultTable& t, int ratio) {
    int red = 0;
    for (int r = 0; r < t.RowCount(); ++r) {
        if (t.TextAt(r, ratio).empty()) continue;
        const bool isRed = t.Cell(r, ratio).colour == kRedColour;
        red += isRed ? 1 : 0;
        EXPECT_TRUE(StartsWith(t.TextAt(r, ratio + 1), isRed ? " >  1.00 " : " <  1.00 ")) << t.TextAt(r, ratio + 1);
    }
    return red;
}

// A run of heavy wheels on the default girder (spans 4000, 5000 and 6000
// mm): some rows fail, others pass, in the checks and in the fatigue
// details; every reader shows each ratio with the criterion that fits it.
class FailingCriterionAfterARun : public ::testing::TestWithParam<bool> {};

TEST_P(FailingCriterionAfterARun, EveryReaderShowsTheSignThatFitsTheRatio) {
    const bool monorail = GetParam();
    ReportPage g(monorail);
    ProjectRecord& p = g.m.Project;
    p.WheelVk[1] = monorail ? 60 : 160;
    p.WheelVk[2] = monorail ? 80 : 220;
    RunOrFail(g.m);
    const ResultsRec& R = g.m.Results;

    int failing = 0, passing = 0;
    std::vector<const DynArray2D<Text>*> tables = {&R.Sec1Rows, &R.Sec2Rows, &R.Ltb1Rows, &R.Ltb2Rows,
                                                   &R.LtbRows,  &R.WheelRows, &R.DefZRows, &R.DefYRows};
    if (monorail) tables.push_back(&R.MisesRows);
    for (int d = 1; d <= 6; ++d) tables.push_back(&R.FatRows(d));
    for (const DynArray2D<Text>* t : tables)
        for (int i = t->lbound(1); !t->empty() && i <= t->ubound(1); ++i)
            ExpectCriterionFits(CellAt(*t, i, 3), CellAt(*t, i, 4), failing, passing);
    ASSERT_GT(failing, 5);
    ASSERT_GT(passing, 5);

    // The detailed check tables (and so the workbook copied from them): the
    // ratio in sub-item 3, the criterion in 4; the main window's summary
    // list: the ratio in 1, the reference in 2.
    const ResultTable fatigue =
        monorail ? WriteFatigueCheckListMonorail(g.m) : WriteFatigueCheckListOverheadCrane(g.m);
    EXPECT_GT(RedRowsWithFittingSigns(WriteStaticCheckList(g.m), 3) + RedRowsWithFittingSigns(fatigue, 3), 0);
    EXPECT_GT(RedRowsWithFittingSigns(WriteSummaryULSSLSFLS(g.m), 1), 0);

    // The report: the ULS and SLS block, the fatigue block and the
    // compressed block print the ratio at column 74 and the criterion next
    // on the same line (from column 80; a criterion set smaller to fit the
    // page starts a little further right, without its leading blank).
    g.SetUp();
    g.m.Work.PrintPosY = 5;
    PrintResultsULSSLS(g.r);
    if (monorail) PrintFatigueResultsMonorail(g.r);
    else PrintFatigueResultsOverheadCrane(g.r);
    PrintResultsCompressed(g.r);
    int red = 0, printed = 0;
    for (const DrawItem* ratio : g.page.OfKind(DrawItem::Kind::Label)) {
        if (ratio->points[0].x != 74) continue;
        const DrawItem* criterion = nullptr;
        for (const DrawItem* c : g.page.OfKind(DrawItem::Kind::Label))
            if (c->points[0].x >= 80 && c->points[0].y == ratio->points[0].y &&
                (criterion == nullptr || c->points[0].x < criterion->points[0].x))
                criterion = c;
        ASSERT_NE(criterion, nullptr) << ratio->text;
        const std::string shown = criterion->text.substr(criterion->text.find_first_not_of(' '));
        const bool isRed = ratio->colour == 255;
        red += isRed;
        ++printed;
        EXPECT_EQ(isRed, RatioColour(ratio->text) == kRedColour);
        EXPECT_TRUE(StartsWith(shown, isRed ? ">  1.00 " : "<  1.00 ")) << criterion->text;
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(printed, red);
}

INSTANTIATE_TEST_SUITE_P(CraneTypes, FailingCriterionAfterARun, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Monorail" : "OverheadCrane");
                         });

}  // namespace
}  // namespace tavrik::testing
