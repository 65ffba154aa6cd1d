// The detailed result tables: layouts, labels, units and formats worked by
// hand, row counts, colours, and tables asked for when the results do not
// cover the input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "case_names.h"
#include "table_fixtures.h"
#include "tables/check_tables.h"
#include "tables/station_tables.h"
#include "tables/summaries.h"
#include "tables/table_reads.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

using Builder = std::function<ResultTable(const Model&)>;

// ---------------------------------------------------------------------------
// Column layouts.

struct LayoutCase {
    // One row of the layout table: the builder to run, the captions expected in column order, the
    // width handed to each column's Width, and the widths expected back, one per column.
    const char* name;
    Builder build;
    std::vector<std::string> captions;
    // The total the column widths are derived from; every case below works its expected widths
    // from this number by hand.
    double listWidth;
    std::vector<Single> widths;
};

// Runs once for each LayoutCase in the instantiation below, each time on a fresh one-span run.
class ColumnLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ColumnLayout, CaptionsAndWidthsFromTheListWidth) {
    const LayoutCase& c = GetParam();
    // One span is enough here: the cases check only captions and widths, never cell text.
    const ResultTable t = c.build(RunResults(1));
    EXPECT_EQ(Captions(t), c.captions);
    // ASSERT, not EXPECT: the loop indexes c.widths by column, so a count that differs would read
    // past the vector.
    ASSERT_EQ(t.ColumnCount(), static_cast<int>(c.widths.size()));
    // Widths are Single, so each is compared as a float; the stream names the column that failed.
    for (int k = 0; k < t.ColumnCount(); ++k)
        EXPECT_FLOAT_EQ(t.Column(k).Width(c.listWidth), c.widths[static_cast<std::size_t>(k)]) << "column " << k;
}

// Both fatigue stress lists share these ten captions: a station column, then three groups of max,
// min and range, so "Range" appears three times.
const std::vector<std::string> kFatigueStressCaptions = {"Beam/Pos(mm)", "Sig1-max", "Sig1-min", "Range",
                                                         "Sig2-max",     "Sig2-min", "Range",    "Tau-max",
                                                         "Tau-min",      "Range"};

// The MyVz and UzUy lists divide by five, MzVy by six though it has five columns, and their value
// columns take 95% of that share. Reactions split evenly, rounding half to even. The fatigue
// stress lists give 10% to the first column and 9% to the others. The check and summary lists take
// fixed shares: for example 700, 100 and 200 of 1000. Trailing blanks in captions are part of the
// expected text.
INSTANTIATE_TEST_SUITE_P(
    Tables, ColumnLayout,
    ::testing::Values(
        // 9000 / 5 = 1800, 0.95 x 1800 = 1710.
        LayoutCase{"MyVz", WriteMyVzList,
                   {"Beam/Pos(mm) ", "My-max", "My-min", "Vz-max", "Vz-min "}, 9000,
                   {1800, 1710, 1710, 1710, 1710}},
        // 9000 / 6 = 1500, 0.95 x 1500 = 1425.
        LayoutCase{"MzVy", WriteMzVyList,
                   {"Beam/Pos(mm)", "Mz-max", "Mz-min", "Vy-max", "Vy-min "}, 9000,
                   {1500, 1425, 1425, 1425, 1425}},
        LayoutCase{"UzUy", WriteUzUyList, {"Beam/Pos(mm) ", "Uz-max ", "Uy-max "}, 9000, {1800, 1710, 1710}},
        LayoutCase{"Reactions", WriteReactionList,
                   {"Support", "Rz - max", "Rz - min", "Ry - max", "Ry - min"}, 9000,
                   {1800, 1800, 1800, 1800, 1800}},
        // 9002.5 / 5 = 1800.5: the half goes to the even 1800; 9007.5 / 5 =
        // 1801.5 to 1802; 9001 / 5 = 1800.2 to 1800.
        LayoutCase{"ReactionsHalfToEven", WriteReactionList,
                   {"Support", "Rz - max", "Rz - min", "Ry - max", "Ry - min"}, 9002.5,
                   {1800, 1800, 1800, 1800, 1800}},
        LayoutCase{"ReactionsHalfUpToEven", WriteReactionList,
                   {"Support", "Rz - max", "Rz - min", "Ry - max", "Ry - min"}, 9007.5,
                   {1802, 1802, 1802, 1802, 1802}},
        LayoutCase{"FatigueStressCrane1", WriteFatigueStressListCrane1, kFatigueStressCaptions, 10000,
                   {1000, 900, 900, 900, 900, 900, 900, 900, 900, 900}},
        LayoutCase{"FatigueStressCrane2", WriteFatigueStressListCrane2, kFatigueStressCaptions, 10000,
                   {1000, 900, 900, 900, 900, 900, 900, 900, 900, 900}},
        // One crane: the seventh column is there, without a caption.
        LayoutCase{"StaticOneCrane", WriteStaticCheckList,
                   {"Bar/Point", "Interaction Ratio", "Equation", "Ratio ", "Reference ", "Crane 1", ""}, 10000,
                   {600, 3000, 2500, 500, 2000, 600, 600}},
        LayoutCase{"FatigueCheckOverhead", WriteFatigueCheckListOverheadCrane,
                   {"Bar/Point", "Interaction Ratio", "Equation", "Ratio ", "Reference "}, 10000,
                   {1000, 3000, 2500, 600, 2500}},
        LayoutCase{"FatigueCheckMonorail", WriteFatigueCheckListMonorail,
                   {"Bar/Point", "Interaction Ratio", "Equation", "Ratio ", "Reference "}, 10000,
                   {1000, 3000, 2500, 600, 2500}},
        LayoutCase{"GoverningSummary", WriteSummaryGoverning, {"Control", "Interaction Ratio", "Reference "}, 1000,
                   {700, 100, 200}}),
    CaseName{});

// ---------------------------------------------------------------------------
// Station rows.

struct LabelCase {
    const char* name;
    // Span length in mm, written into SpanLength at the span under test.
    Long length;
    // Station k of a span lies at (k - 1) / 20 of its length: 7000 mm at station 6 gives 5 / 20 x
    // 7000 = 1750.
    int span, station;
    // Expected text: a blank, the span number, " / ", and the distance in whole millimetres.
    const char* label;
};

// One test per LabelCase below.
class StationLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(StationLabels, BlankSpanSlashDistanceInWholeMillimetres) {
    const LabelCase& c = GetParam();
    // A bare ProjectRecord with only the tested span's length set.
    ProjectRecord p;
    p.SpanLength[c.span] = c.length;
    EXPECT_EQ(StationLabel(p, c.span, c.station), c.label);
}

// Stations are rounded half away from zero (3500.5 to 3501), unlike the reaction column widths,
// which round half to even; station 21 gives the whole length unrounded.
INSTANTIATE_TEST_SUITE_P(
    Cases, StationLabels,
    ::testing::Values(LabelCase{"FirstStation", 6000, 1, 1, " 1 / 0"},
                      LabelCase{"Span2Station6", 7000, 2, 6, " 2 / 1750"},
                      LabelCase{"Span12LastStation", 6000, 12, 21, " 12 / 6000"},
                      // 7001 x 1 / 20 = 350.05; 7001 x 10 / 20 = 3500.5, a half away from zero.
                      LabelCase{"NotAMultipleOf20Rounded", 7001, 3, 2, " 3 / 350"},
                      LabelCase{"NotAMultipleOf20Half", 7001, 3, 11, " 3 / 3501"},
                      LabelCase{"NotAMultipleOf20Last", 7001, 3, 21, " 3 / 7001"}),
    CaseName{});

// Thirty spans, the most the span lengths hold, as the 40-span case further on shows.
TEST(StationTables, TwentyOneRowsPerSpanInOrder) {
    Model m = RunResults(30);
    // The last span's length differs from the rest, so its final label proves that each span uses
    // its own length. Span 1's second station reads 6000 / 20 = 300.
    m.Project.SpanLength[30] = 4500;
    for (const Builder& b : std::vector<Builder>{WriteMyVzList, WriteMzVyList, WriteUzUyList,
                                                 WriteFatigueStressListCrane1, WriteFatigueStressListCrane2}) {
        const ResultTable t = b(m);
        // 21 stations x 30 spans = 630 rows.
        ASSERT_EQ(t.RowCount(), 630);
        EXPECT_EQ(t.TextAt(0, 0), " 1 / 0");
        EXPECT_EQ(t.TextAt(1, 0), " 1 / 300");
        // Index 21 is span 2's first station: rows run span by span, and station by station within
        // a span.
        EXPECT_EQ(t.TextAt(21, 0), " 2 / 0");
        EXPECT_EQ(t.TextAt(629, 0), " 30 / 4500");
        // The last row carries a cell in every column, not just its label.
        EXPECT_EQ(t.CellCount(629), t.ColumnCount());
    }
    // The reaction list has one row per support: 30 + 1 = 31.
    EXPECT_EQ(WriteReactionList(m).RowCount(), 31);
}

TEST(StationTables, ValuesInTheirUnitsWorkedByHand) {
    // Two spans of 7000 mm, so station 6 lies at 1750.
    Model m = RunResults(2, 7000);
    ResultsRec& R = m.Results;
    // Span 2, station 6 (x = 1750) is list row 21 + 6 = 27, index 26.
    R.UlsMyMaxEnv(2, 6, 1) = 12345678;  // Nmm -> 12.345678 kNm
    R.UlsMyMinEnv(2, 6, 1) = -987654;   // -0.987654 kNm
    // The shear columns read component 2 only, so this huge value must not reach the expected
    // 45.7.
    R.UlsVzMaxEnv(2, 6, 1) = 5e9f;      // My of the Vz record: not shown
    R.UlsVzMaxEnv(2, 6, 2) = 45678;     // N -> 45.678 kN
    R.UlsVzMinEnv(2, 6, 2) = -45678;
    R.UlsMzMaxEnv(2, 6, 3) = 2050000;   // 2.05 kNm
    R.UlsMzMinEnv(2, 6, 3) = -49000;    // -0.049 kNm
    R.UlsVyMaxEnv(2, 6, 4) = 1234;      // 1.234 kN
    R.UlsVyMinEnv(2, 6, 4) = -60;       // -0.06 kN
    R.SlsUzMaxEnv(2, 6, 1) = -1.26f;
    // kNm and kN to one decimal: 12.345678 to 12.3, -0.987654 to -1.0, 45.678 to 45.7.
    EXPECT_EQ(RowTexts(WriteMyVzList(m), 26, 5),
              (std::vector<std::string>{" 2 / 1750", "12.3", "-1.0", "45.7", "-45.7"}));
    // 2.05 shows as 2.1, -0.049 as 0.0 without a minus sign, and -0.06 as -0.1.
    EXPECT_EQ(RowTexts(WriteMzVyList(m), 26, 5),
              (std::vector<std::string>{" 2 / 1750", "2.1", "0.0", "1.2", "-0.1"}));
    // Without horizontal loads the Uy column reads 0.0.
    EXPECT_EQ(RowTexts(WriteUzUyList(m), 26, 3), (std::vector<std::string>{" 2 / 1750", "-1.3", "0.0"}));

    R.UlsRzMax[2] = 250000;
    R.UlsRzMin[2] = -12340;
    R.UlsRyMax[2] = 15050;
    R.UlsRyMin[2] = -49;
    const ResultTable reactions = WriteReactionList(m);
    // Two spans have three supports.
    ASSERT_EQ(reactions.RowCount(), 3);
    // Index 1 is support 2. N to kN: 250000 to 250.0, -12340 to -12.3, 15050 to 15.1, and -49 to
    // an unsigned 0.0.
    EXPECT_EQ(RowTexts(reactions, 1, 5), (std::vector<std::string>{"2", "250.0", "-12.3", "15.1", "0.0"}));
}

TEST(StationTables, FatigueStressesOfEachSet) {
    // One span of 8000 mm, so station 3 lies at 2 / 20 x 8000 = 800.
    Model m = RunResults(1, 8000, 2);
    FatigueStressSet& s1 = m.Results.Fls1;
    // The Crane 1 table's value columns in order: top flange, bottom flange, web shear, each as
    // max, min and range.
    const std::vector<DynArray3D<Single>*> order = {
        &s1.FlsSigTopMaxEnv, &s1.FlsSigTopMinEnv, &s1.FlsSigTopRangeEnv, &s1.FlsSigBotMaxEnv, &s1.FlsSigBotMinEnv,
        &s1.FlsSigBotRangeEnv, &s1.FlsTauWebMaxEnv, &s1.FlsTauWebMinEnv, &s1.FlsTauWebRangeEnv};
    // Shown to one decimal: 30.05 to 30.1, 5.55 to 5.6, and both -0.04 and 0.04 to an unsigned
    // 0.0.
    const Single values[] = {12.34f, -8.76f, 21.1f, 30.05f, -0.04f, 0.04f, 5.55f, -5.55f, 11.1f};
    // Station 3, component 1 of every envelope in set 1.
    for (std::size_t k = 0; k < order.size(); ++k) (*order[k])(1, 3, 1) = values[k];
    m.Results.Fls2.FlsSigBotMaxEnv(1, 3, 1) = 7.0f;
    m.Results.Fls2.FlsSigBotMaxEnv(1, 3, 2) = 99.0f;  // not component 1

    const ResultTable t1 = WriteFatigueStressListCrane1(m);
    ASSERT_EQ(t1.RowCount(), 21);
    EXPECT_EQ(RowTexts(t1, 2, 10), (std::vector<std::string>{" 1 / 800", "12.3", "-8.8", "21.1", "30.1", "0.0",
                                                              "0.0", "5.6", "-5.6", "11.1"}));
    const ResultTable t2 = WriteFatigueStressListCrane2(m);
    // Crane 2's table reads only set 2: its top-flange columns stay 0.0, and its bottom maximum
    // shows component 1's 7.0, not 99.
    EXPECT_EQ(RowTexts(t2, 2, 5), (std::vector<std::string>{" 1 / 800", "0.0", "0.0", "0.0", "7.0"}));
    // The last row of the single span is station 21, at the full 8000.
    EXPECT_EQ(t2.TextAt(20, 0), " 1 / 8000");
}

// ---------------------------------------------------------------------------
// Static check table.

TEST(StaticCheckTable, RowCountSevenPerSpanAndTheNote) {
    // Seven rows per span (six checks and a blank) plus one note row at the end, checked up to the
    // 30-span limit.
    for (int n : {1, 2, 30}) {
        const ResultTable t = WriteStaticCheckList(RunResults(n));
        EXPECT_EQ(t.RowCount(), 7 * n + 1) << n;
        EXPECT_EQ(t.TextAt(7 * n, 0), "Note:");
        EXPECT_EQ(t.TextAt(7 * n, 1), "Crane Position: Span/Distance from left wheel to left support");
        EXPECT_FALSE(t.Cell(7 * n, 0).bold);
        // Row 7(n - 1) is the last span's first row; only that row carries the span number, in
        // bold.
        EXPECT_EQ(t.TextAt(7 * (n - 1), 0), std::to_string(n));
        EXPECT_TRUE(t.Cell(7 * (n - 1), 0).bold);
    }
}

TEST(StaticCheckTable, OneSpanOneCraneRowsWorkedByHand) {
    Model m = RunResults(1);
    ResultsRec& R = m.Results;
    // Fields run: equation, figures, ratio, reference, then crane 1's span and distance and, on
    // Sec2, crane 2's. The table joins each pair as " span/distance".
    Fill(R.Sec1Rows, 1, {"IR = Vz,Ed/Vz,Rd = ", "45.3/61.2", "0.740", " <  1.00 ( 1/0 mm; Ch 6.2.6)", "1", "0"});
    Fill(R.Sec2Rows, 1, {"IR = My,Ed/My,Rd = ", "100.1/100.0", "1.001", " <  1.00 ( 1/3000 mm; Ch 6.2.5)", "2",
                          "4500", "1", "750"});
    Fill(R.Ltb1Rows, 1, {"IR = My,Ed/(xLT*My,Rd) = ", "90.0/90.0", "1.000", "ltb", "1", "1234.6"});
    Fill(R.Ltb2Rows, 1, {"IR = My,Ed/(xLT*My,Rd) + Mz,Ed/Mz,Rd = ", "x", "0.5", "ltb2", "1", "12.5"});
    Fill(R.WheelRows, 1, {"IR = Fz,Ed/Fz,Rd = ", "100.0/200.0", "0.500", "wheel"});
    Fill(R.DefZRows, 1, {"IR = dz/(L/600)=", "7.5/(6000/600)=", "0.750", " <  1.00 ", "-7.5"});

    const ResultTable t = WriteStaticCheckList(m);
    // 7 x 1 + 1: six check rows, the blank and the note.
    ASSERT_EQ(t.RowCount(), 8);
    // The reference cell keeps its own text, crane 1 becomes " 1/0", and the seventh column is
    // empty with one crane.
    EXPECT_EQ(RowTexts(t, 0, 7), (std::vector<std::string>{"1", "IR = Vz,Ed/Vz,Rd = ", "45.3/61.2", "0.740",
                                                             " <  1.00 ( 1/0 mm; Ch 6.2.6)", " 1/0", ""}));
    EXPECT_TRUE(t.Cell(0, 0).bold);
    // Crane 2's position is not shown with one crane.
    EXPECT_EQ(RowTexts(t, 1, 7), (std::vector<std::string>{"", "IR = My,Ed/My,Rd = ", "100.1/100.0", "1.001",
                                                             " <  1.00 ( 1/3000 mm; Ch 6.2.5)", " 2/4500", ""}));
    // Distances formatted "0": 1234.6 -> 1235, 12.5 -> 13.
    EXPECT_EQ(t.TextAt(2, 5), " 1/1235");
    EXPECT_EQ(t.TextAt(3, 5), " 1/13");
    EXPECT_EQ(t.TextAt(4, 1), "IR = Fz,Ed/Fz,Rd = ");
    EXPECT_EQ(t.TextAt(4, 5), "") << "no crane texts on the wheel-load row";
    // The deflection row's fifth field, -7.5, never reaches the crane column, which stays empty.
    EXPECT_EQ(RowTexts(t, 5, 6), (std::vector<std::string>{"", "IR = dz/(L/600)=", "7.5/(6000/600)=", "0.750",
                                                             " <  1.00 ", ""}));
    EXPECT_EQ(t.CellCount(6), 1) << "the blank separator";
    for (int r = 1; r < 6; ++r) EXPECT_FALSE(t.Cell(r, 0).bold);
    // 1.001 red, 1.000 and below black.
    EXPECT_EQ(t.Cell(1, 3).colour, kRedColour);
    for (int r : {0, 2, 3, 4, 5}) EXPECT_EQ(t.Cell(r, 3).colour, kNormalColour) << r;
}

TEST(StaticCheckTable, TwoCranesShowCraneTwoOnTheResistanceRows) {
    Model m = RunResults(2, 6000, 2);
    // Span 2's four resistance rows get both crane positions; the wheel row below has only the
    // four text fields.
    for (auto* rows : {&m.Results.Sec1Rows, &m.Results.Sec2Rows, &m.Results.Ltb1Rows, &m.Results.Ltb2Rows})
        Fill(*rows, 2, {"IR = ", "", "0.1", "", "1", "200", "2", "3400"});
    Fill(m.Results.WheelRows, 2, {"IR = ", "", "0.1", ""});
    const ResultTable t = WriteStaticCheckList(m);
    // With two cranes the seventh column, uncaptioned for one crane, is captioned.
    EXPECT_EQ(t.Column(6).caption, "Crane 2");
    // 7 x 2 + 1 rows; span 2 starts at row 7.
    ASSERT_EQ(t.RowCount(), 15);
    EXPECT_EQ(t.TextAt(7, 0), "2");
    for (int r = 7; r < 11; ++r) {
        EXPECT_EQ(t.TextAt(r, 5), " 1/200");
        EXPECT_EQ(t.TextAt(r, 6), " 2/3400");
    }
    // Rows 11 and 12 are span 2's wheel and deflection rows, which never carry crane text.
    EXPECT_EQ(t.TextAt(11, 6), "");
    EXPECT_EQ(t.TextAt(12, 6), "");
}

// ---------------------------------------------------------------------------
// Fatigue check tables.

struct FatigueCountCase {
    const char* name;
    // 1 selects the overhead crane's block and builder; any other value selects the monorail's.
    int craneType;
    int spans;
    // Detail numbers switched on through DetailFlag.
    std::vector<int> details;
    // Splice indexes set in SpliceOn; they add rows only when detail 5 is selected too.
    std::vector<int> splices;
    int rows;
};

class FatigueCheckRowCount : public ::testing::TestWithParam<FatigueCountCase> {};

// n (1 + s) + (n + 1)(1 + t) + 2 p rows.
TEST_P(FatigueCheckRowCount, SpansSupportsAndListedSplices) {
    const FatigueCountCase& c = GetParam();
    Model m = RunResults(c.spans);
    m.Project.CraneType = static_cast<Integer>(c.craneType);
    // Flags go only into the block of the crane type under test.
    FatigueBlockRec& b = c.craneType == 1 ? m.Project.FatigueBlockOverhead : m.Project.FatigueBlockMonorail;
    for (int d : c.details) DetailFlag(b, d) = kTrue;
    for (int s : c.splices) b.SpliceOn[s] = kTrue;
    const ResultTable t =
        c.craneType == 1 ? WriteFatigueCheckListOverheadCrane(m) : WriteFatigueCheckListMonorail(m);
    EXPECT_EQ(t.RowCount(), c.rows);
}

// Overhead: details 1, 3 and 4 count per span, 2 and 6 per support. Monorail: 4 and 6 per span, 1,
// 2 and 3 per support. In both, detail 5 adds two rows per listed splice and nothing per span or
// support.
INSTANTIATE_TEST_SUITE_P(
    Cases, FatigueCheckRowCount,
    ::testing::Values(
        // 3 (1 + 0) + 4 (1 + 0) = 7
        FatigueCountCase{"NoDetailThreeSpans", 1, 3, {}, {}, 7},
        // 1 (1 + 1) + 2 (1 + 1) = 6
        FatigueCountCase{"OverheadDetails1And6OneSpan", 1, 1, {1, 6}, {}, 6},
        // 2 (1 + 3) + 3 (1 + 2) + 2 x 2 = 21
        FatigueCountCase{"OverheadAllSixSplices1And3", 1, 2, {1, 2, 3, 4, 5, 6}, {1, 3}, 21},
        // Detail 5 without a splice, and a splice without detail 5: no splice rows.
        FatigueCountCase{"Detail5WithoutSplice", 1, 2, {5}, {}, 5},
        FatigueCountCase{"SpliceWithoutDetail5", 1, 2, {1}, {2, 4}, 7},
        // Monorail span details 4, 6; support details 1, 2, 3: 30 (1 + 2) + 31 (1 + 3) + 2 x 4 = 222
        FatigueCountCase{"MonorailThirtySpansEverything", 2, 30, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}, 222},
        // 1 (1 + 2) + 2 (1 + 0) = 5
        FatigueCountCase{"MonorailDetails4And6", 2, 1, {4, 6}, {}, 5}),
    CaseName{});

TEST(FatigueCheckTable, OverheadPlacesAndRows) {
    Model m = RunResults(1);
    // Detail 1 gives a span row and detail 6 a support row.
    Select(m.Project.FatigueBlockOverhead, {1, 6});
    Fill(m.Results.Fat1Rows, 1,
         {"1: IR =[dSigE2/dSigc]^3 = ", "[1.00*45.3/(71/1.15)]^3 = ", "0.395", " <  1.00 ( 1/180 mm)"});
    Fill(m.Results.Fat6Rows, 1, {"6: IR = [dSigE2/dSigc]^3 = ", "a", "1.000", " <  1.00 ( Support: 1)"});
    Fill(m.Results.Fat6Rows, 2, {"6: IR = [dSigE2/dSigc]^3 = ", "b", "1.001", " <  1.00 ( Support: 2)"});
    const ResultTable t = WriteFatigueCheckListOverheadCrane(m);
    // Each place's detail rows are followed by a blank row.
    EXPECT_EQ(Column0(t), (std::vector<std::string>{"Span: 1", "", "Support:1", "", "Support:2", ""}));
    EXPECT_EQ(RowTexts(t, 0, 5), (std::vector<std::string>{"Span: 1", "1: IR =[dSigE2/dSigc]^3 = ",
                                                            "[1.00*45.3/(71/1.15)]^3 = ", "0.395",
                                                            " <  1.00 ( 1/180 mm)"}));
    EXPECT_EQ(t.TextAt(4, 4), " <  1.00 ( Support: 2)");
    // Place names are bold.
    for (int r : {0, 2, 4}) EXPECT_TRUE(t.Cell(r, 0).bold);
    // Ratios turn red only above 1.000: 1.000 stays normal and 1.001 is red.
    EXPECT_EQ(t.Cell(2, 3).colour, kNormalColour);
    EXPECT_EQ(t.Cell(4, 3).colour, kRedColour);
    // The closing blank row holds a single cell.
    EXPECT_EQ(t.CellCount(5), 1);
}

TEST(FatigueCheckTable, DetailsInAscendingOrderPerPlaceAndSplices) {
    Model m = RunResults(2);
    Select(m.Project.FatigueBlockOverhead, {1, 2, 3, 4, 5, 6});
    m.Project.FatigueBlockOverhead.SpliceOn[1] = m.Project.FatigueBlockOverhead.SpliceOn[3] = kTrue;
    // Every row of every detail's array gets the marker "detail@index", so column 1 shows which
    // array and row fed each line.
    for (int d = 1; d <= 6; ++d)
        for (int i = m.Results.FatRows(d).lbound(1); i <= m.Results.FatRows(d).ubound(1); ++i)
            Fill(m.Results.FatRows(d), i, {std::to_string(d) + "@" + std::to_string(i), "", "0.1", ""});
    const ResultTable t = WriteFatigueCheckListOverheadCrane(m);
    std::vector<std::string> shown;
    for (int r = 0; r < t.RowCount(); ++r) shown.push_back(t.TextAt(r, 0) + "|" + t.TextAt(r, 1));
    // Spans come first, then supports, then splices; details ascend within each place, and a blank
    // row closes each block. Splices read Fat5Rows at the splice number, and only splices 1 and 3
    // are listed.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Span: 1|1@1", "|3@1", "|4@1", "|", "Span: 2|1@2", "|3@2", "|4@2", "|",
                         "Support:1|2@1", "|6@1", "|", "Support:2|2@2", "|6@2", "|", "Support:3|2@3", "|6@3", "|",
                         "Splice:1|5@1", "|", "Splice:3|5@3", "|"}));
}

TEST(FatigueCheckTable, MonorailShowsItsOwnDetailsAndFlags) {
    Model m = RunResults(1);
    m.Project.CraneType = 2;
    Select(m.Project.FatigueBlockMonorail, {4, 6});
    Select(m.Project.FatigueBlockOverhead, {1, 2, 3});  // not the monorail's
    Fill(m.Results.Fat4Rows, 1, {"4: IR = [dTauE2/dTauc]^5 = ", "", "0.2", ""});
    // Resized so that the single span's detail 6 sits at index 1.
    m.Results.Fat6Rows.redim(1, 1, 1, 4);  // per span for the monorail
    Fill(m.Results.Fat6Rows, 1, {"6: IR = [dSigE2/dSigc]^3+[dTauE2/dTauc]^5 = ", "", "0.3", ""});
    const ResultTable t = WriteFatigueCheckListMonorail(m);
    // Details 4 and 6 and a blank fill the span; with no support detail selected, each support
    // takes one row.
    EXPECT_EQ(Column0(t), (std::vector<std::string>{"Span: 1", "", "", "Support:1", "Support:2"}));
    EXPECT_EQ(t.TextAt(0, 1), "4: IR = [dTauE2/dTauc]^5 = ");
    EXPECT_EQ(t.TextAt(1, 1), "6: IR = [dSigE2/dSigc]^3+[dTauE2/dTauc]^5 = ");
    // That support row holds only its name.
    EXPECT_EQ(t.CellCount(3), 1);
}

// ---------------------------------------------------------------------------
// Tables the results do not cover: empty cells, never a read outside.

TEST(TablesWithoutCoveringResults, BeforeAnyRunEveryTableBuildsWithEmptyCells) {
    // A default Model: labels in column 0 may still show, but every value cell must be empty.
    Model m;  // no array dimensioned
    m.Project.NumSpans = 2;
    m.Project.SpanLength[1] = m.Project.SpanLength[2] = 5000;
    m.Project.NumCranes = 2;
    Select(m.Project.FatigueBlockOverhead, {1, 2, 3, 4, 5, 6});
    m.Project.FatigueBlockOverhead.SpliceOn[2] = kTrue;
    for (const Builder& b : std::vector<Builder>{
             WriteMyVzList, WriteMzVyList, WriteUzUyList, WriteReactionList, WriteFatigueStressListCrane1,
             WriteFatigueStressListCrane2, WriteStaticCheckList, WriteFatigueCheckListOverheadCrane,
             WriteFatigueCheckListMonorail, WriteSummaryULSSLSFLS}) {
        const ResultTable t = b(m);
        // Rows follow the project's spans, supports and selected details, even with no results.
        ASSERT_GT(t.RowCount(), 0);
        for (int r = 0; r < t.RowCount(); ++r)
            for (int c = 1; c < t.ColumnCount(); ++c) {
                EXPECT_EQ(t.Cell(r, c).colour, kNormalColour);
                // The note row's text is part of the layout, not a result, so it is exempt.
                if (t.TextAt(r, 0) != "Note:") EXPECT_EQ(t.TextAt(r, c), "") << r << "," << c;
            }
    }
    // NumSpans = 2 gives 7 x 2 + 1 rows without any result.
    EXPECT_EQ(WriteStaticCheckList(m).RowCount(), 15);
}

TEST(TablesWithoutCoveringResults, SpansAddedSinceTheRunShowEmptyCells) {
    // The run covers two spans; a third is then added to the project only.
    Model m = RunResults(2);
    m.Results.UlsMyMaxEnv(2, 21, 1) = 1e6f;
    m.Results.Fls1.FlsSigTopMaxEnv(2, 21, 1) = 3.0f;
    Fill(m.Results.Sec1Rows, 2, {"IR = ", "", "0.5", "", "2", "10"});
    m.Project.NumSpans = 3;
    m.Project.SpanLength[3] = 6000;

    const ResultTable myvz = WriteMyVzList(m);
    // 3 spans x 21 stations.
    ASSERT_EQ(myvz.RowCount(), 63);
    // Row 41 is span 2's last station: 1e6 Nmm to 1.0 kNm.
    EXPECT_EQ(myvz.TextAt(41, 1), "1.0");
    EXPECT_EQ(RowTexts(myvz, 42, 5), (std::vector<std::string>{" 3 / 0", "", "", "", ""}));
    // The set keeps zero rows beyond the run's spans: span 3 is still not shown as 0.0.
    const ResultTable fls = WriteFatigueStressListCrane1(m);
    EXPECT_EQ(fls.TextAt(41, 1), "3.0");
    EXPECT_EQ(fls.TextAt(42, 1), "");
    // Row 3 is support 4, beyond the run's three reactions.
    EXPECT_EQ(WriteReactionList(m).TextAt(3, 1), "");
    const ResultTable stat = WriteStaticCheckList(m);
    // Span 2's first static row is row 7; span 3 starts at row 14 with its number but empty cells.
    EXPECT_EQ(stat.TextAt(7, 5), " 2/10");
    EXPECT_EQ(stat.TextAt(14, 0), "3");
    EXPECT_EQ(stat.TextAt(14, 3), "");
    EXPECT_EQ(stat.TextAt(14, 5), "");

    // A span count beyond the 30 span lengths (a damaged file) stops at 30.
    m.Project.NumSpans = 40;
    // The row count is capped at 30 x 21.
    EXPECT_EQ(WriteUzUyList(m).RowCount(), 630);
    // 30 spans and 31 supports with no detail selected: 30 + 31 = 61.
    EXPECT_EQ(WriteFatigueCheckListOverheadCrane(m).RowCount(), 61);
}

TEST(TablesWithoutCoveringResults, DetailSelectedSinceTheRunAndSetTwoOfAOneCraneRun) {
    Model m = RunResults(2);
    m.Results.Fat3Rows.erase();  // never assessed
    m.Results.Fat2Rows.redim(1, 2, 1, 4);  // a run with one span less
    // Detail 3 gives one row per span and detail 2 one per support: 2 spans x 2 rows + 3 supports
    // x 2 rows.
    Select(m.Project.FatigueBlockOverhead, {2, 3});
    const ResultTable t = WriteFatigueCheckListOverheadCrane(m);
    EXPECT_EQ(t.RowCount(), 2 * 2 + 3 * 2);
    // Span 1's detail 3 row: Fat3Rows was erased, so the ratio is empty.
    EXPECT_EQ(t.TextAt(0, 3), "");
    EXPECT_EQ(t.TextAt(8, 0), "Support:3");
    // Support 3 lies beyond the two rows left in Fat2Rows, so its cells are empty.
    EXPECT_EQ(t.TextAt(8, 3), "");

    // Crane 2's stresses belong to a two-crane runway only.
    m.Results.Fls2.FlsSigTopMaxEnv(1, 1, 1) = 5.0f;
    // The same stored value shows only once the project has two cranes.
    m.Project.NumCranes = 1;
    EXPECT_EQ(WriteFatigueStressListCrane2(m).TextAt(0, 1), "");
    m.Project.NumCranes = 2;
    EXPECT_EQ(WriteFatigueStressListCrane2(m).TextAt(0, 1), "5.0");
}

}  // namespace
