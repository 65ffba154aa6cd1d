// The main window's summaries: the governing summary's choices and the
// limit-state summaries' fixed rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "table_fixtures.h"
#include "tables/summaries.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

// ---------------------------------------------------------------------------
// Governing ULS row: the five candidates' ratio texts and which one governs.

struct UlsCase {
    // Passed through CaseName{}, the suite's name generator, to label each instance.
    const char* name;
    // Written into Project.CraneType: 1 in the overhead cases, 2 in the monorail ones.
    int craneType;
    // Each ratio text goes third in its governing row. An empty text or one that is not a number
    // carries no value.
    const char* sec1;
    const char* sec2;
    const char* ltb;
    const char* wheel;
    const char* mises;
    const char* governs;  // label of the row shown
};

class GoverningUls : public ::testing::TestWithParam<UlsCase> {};

TEST_P(GoverningUls, ChoosesByValueWithItsTieRules) {
    const UlsCase& c = GetParam();
    // RunResults(2) supplies the model, and its five governing ULS rows are then overwritten, so
    // only the ratio texts differ between cases.
    Model m = RunResults(2);
    m.Project.CraneType = static_cast<Integer>(c.craneType);
    ResultsRec& R = m.Results;
    // Fill takes the label, the equation values, the ratio text and the reference. The summary
    // joins the first two in column 0 and shows the ratio and the reference in columns 1 and 2.
    Fill(R.Sec1Gov, {"IR = Vz,Ed/Vz,Rd = ", "45.3/61.2", c.sec1, " <  1.00 ( 1/0 mm; Ch 6.2.6)"});
    Fill(R.Sec2Gov, {"IR = My,Ed/My,Rd = ", "80.0/100.0", c.sec2, " <  1.00 ( 2/4500 mm; Ch 6.2.5)"});
    Fill(R.LtbGov, {"IR = My,Ed/(xLT*My,Rd) = ", "70.0/90.0", c.ltb, " <  1.00 (LTB)"});
    Fill(R.WheelGov, {"IR = Fz,Ed/Fz,Rd = ", "100.0/200.0", c.wheel, " <  1.00 (wheel)"});
    Fill(R.MisesGov, {"IR = SigvM/fyk = ", "200.0/355.0", c.mises, " <  1.00 (von Mises)"});

    const ResultTable t = WriteSummaryGoverning(m);
    // Six rows in every case: a caption and one governing row for each of ULS, SLS and FLS.
    ASSERT_EQ(t.RowCount(), 6);
    const std::string row = t.TextAt(1, 0);
    // Only the leading part of the row's label is compared, up to the length of the expected
    // label.
    EXPECT_EQ(row.substr(0, std::string(c.governs).size()), c.governs) << row;
}

// Tie order in these cases: shear wins over bending and over buckling, bending over buckling, the
// wheel over shear, and on a monorail von Mises over the wheel.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoverningUls,
    ::testing::Values(
        // Compared by value: the text "10.5" sorts before "9.8".
        UlsCase{"BendingTenPointFiveOverShearNinePointEight", 1, "9.8", "10.5", "0.5", "0.5", "", "IR = My,Ed/My,Rd"},
        UlsCase{"ShearAboveTheRestOverheadCrane", 1, "0.812", "0.5", "0.5", "0.5", "", "IR = Vz,Ed/Vz,Rd"},
        UlsCase{"BucklingAlone", 1, "0.2", "0.5", "0.9", "0.5", "", "IR = My,Ed/(xLT"},
        UlsCase{"ShearTiesBendingShearGoverns", 1, "0.800", "0.800", "0.5", "0.5", "", "IR = Vz,Ed/Vz,Rd"},
        UlsCase{"BendingTiesBucklingBendingGoverns", 1, "0.1", "0.800", "0.800", "0.5", "", "IR = My,Ed/My,Rd"},
        UlsCase{"ShearTiesBucklingShearGoverns", 1, "0.800", "0.1", "0.800", "0.5", "", "IR = Vz,Ed/Vz,Rd"},
        UlsCase{"AllThreeTieShearGoverns", 1, "0.7", "0.7", "0.7", "0.5", "", "IR = Vz,Ed/Vz,Rd"},
        UlsCase{"ShearTiesWheelWheelGoverns", 1, "0.800", "0.5", "0.5", "0.800", "", "IR = Fz,Ed/Fz,Rd"},
        UlsCase{"WheelAlone", 1, "0.5", "0.5", "0.5", "0.9", "", "IR = Fz,Ed/Fz,Rd"},
        UlsCase{"MonorailWheelTiesMisesMisesGoverns", 2, "0.5", "0.5", "0.5", "0.900", "0.900", "IR = SigvM/fyk"},
        UlsCase{"MonorailAllFiveTieMisesGoverns", 2, "0.9", "0.9", "0.9", "0.9", "0.9", "IR = SigvM/fyk"},
        UlsCase{"MonorailMisesAbove", 2, "0.5", "0.5", "0.5", "0.9", "0.95", "IR = SigvM/fyk"},
        UlsCase{"MonorailWheelAboveMises", 2, "0.5", "0.5", "0.5", "0.95", "0.9", "IR = Fz,Ed/Fz,Rd"},
        // A cell that is not a number has no value and never governs.
        UlsCase{"TextThatIsNoNumberCountsAsNoValue", 1, "n/a", "0.3", "0.2", "0.1", "", "IR = My,Ed/My,Rd"},
        UlsCase{"NothingHasAValueTheEmptyMisesRow", 1, "", "", "", "", "", ""}),
    CaseName{});

// The three column shares add up to 1. Caption rows 0, 2 and 4 hold a single bold cell each, and
// governing rows 1, 3 and 5 have a bold ratio.
TEST(GoverningSummary, SixRowsCaptionsBoldRatiosReformattedAndRedAboveOne) {
    Model m = RunResults(2);
    ResultsRec& R = m.Results;
    Fill(R.Sec1Gov, {"IR = Vz,Ed/Vz,Rd = ", "45.3/61.2", "0.74", " <  1.00 ( 1/0 mm; Ch 6.2.6)"});
    Fill(R.Sec2Gov, {"IR = My,Ed/My,Rd = ", "80.0/100.0", "1.001", " <  1.00 ( 2/4500 mm; Ch 6.2.5)"});
    Fill(R.DefZGov, {"IR = dz/(L/600", ")=8.0/(6000/600)=", "0.80", " <  1.00 "});
    m.Project.FatigueBlockOverhead.Detail3.Check = kTrue;
    // Selecting detail 3 of the overhead block lets its fatigue row appear as the FLS row.
    Fill(R.Fat3Gov, {"3: IR = [dSigE2/dSigc]^3+[dTauE2/dTauc]^5 = ", "[1.00*30.0/(71/1.15)]^3 + 0.0 = ", "1.000",
                     " <  1.00 ( 2/3000 mm)"});

    const ResultTable t = WriteSummaryGoverning(m);
    EXPECT_EQ(Captions(t), (std::vector<std::string>{"Control", "Interaction Ratio", "Reference "}));
    EXPECT_DOUBLE_EQ(t.Column(0).share, 0.7);
    EXPECT_DOUBLE_EQ(t.Column(1).share, 0.1);
    EXPECT_DOUBLE_EQ(t.Column(2).share, 0.2);
    ASSERT_EQ(t.RowCount(), 6);
    EXPECT_EQ(Column0(t), (std::vector<std::string>{
                              kUlsCaption, "IR = My,Ed/My,Rd = 80.0/100.0", kSlsCaption,
                              "IR = dz/(L/600)=8.0/(6000/600)=", "FLS - Fatigue Control",
                              "3: IR = [dSigE2/dSigc]^3+[dTauE2/dTauc]^5 = [1.00*30.0/(71/1.15)]^3 + 0.0 = "}));
    for (int r : {0, 2, 4}) {
        EXPECT_TRUE(t.Cell(r, 0).bold) << r;
        EXPECT_EQ(t.CellCount(r), 1) << "a caption row has no sub-items";
    }
    // ULS: 1.001 shows as its number with three decimals, bold and red.
    EXPECT_EQ(RowTexts(t, 1, 3)[1], "1.001");
    EXPECT_EQ(t.TextAt(1, 2), " <  1.00 ( 2/4500 mm; Ch 6.2.5)");
    EXPECT_EQ(t.Cell(1, 1).colour, kRedColour);
    // SLS: the text as stored; FLS: 1.000 is not above 1, bold in the normal colour.
    EXPECT_EQ(t.TextAt(3, 1), "0.80");
    EXPECT_EQ(t.TextAt(5, 1), "1.000");
    for (int r : {1, 3, 5}) {
        EXPECT_FALSE(t.Cell(r, 0).bold);
        EXPECT_TRUE(t.Cell(r, 1).bold) << r;
    }
    EXPECT_EQ(t.Cell(3, 1).colour, kNormalColour);
    EXPECT_EQ(t.Cell(5, 1).colour, kNormalColour);

    // Reformatting: "0.74" shows 0.740; the bending ratio red only above 1.
    Fill(R.Sec2Gov, {"IR = My,Ed/My,Rd = ", "80.0/100.0", "0.5", ""});
    const ResultTable u = WriteSummaryGoverning(m);
    EXPECT_EQ(u.TextAt(1, 1), "0.740");
    EXPECT_EQ(u.Cell(1, 1).colour, kNormalColour);
}

struct SlsCase {
    const char* name;
    bool loadsInY;
    const char* defZ;
    const char* defY;
    const char* shows;  // the ratio text shown
};

class GoverningSls : public ::testing::TestWithParam<SlsCase> {};

// The horizontal row is chosen only when LoadsInY is set and its ratio is not below the vertical
// one. 0.50 and 0.500 are equal in value, so the horizontal 0.500 is shown, and an empty
// horizontal ratio counts as lower.
TEST_P(GoverningSls, VerticalUnlessHorizontalLoadsAndNotLower) {
    const SlsCase& c = GetParam();
    Model m = RunResults(1);
    m.Project.LoadsInY = ToBoolean(c.loadsInY);
    Fill(m.Results.DefZGov, {"IR = dz/(L/600", ")=", c.defZ, ""});
    Fill(m.Results.DefYGov, {"IR = dy/(L/600", ")=", c.defY, ""});
    const ResultTable t = WriteSummaryGoverning(m);
    EXPECT_EQ(t.TextAt(3, 1), c.shows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoverningSls,
    ::testing::Values(SlsCase{"NoHorizontalLoadsVerticalEvenWhenLower", false, "0.300", "0.900", "0.300"},
                      SlsCase{"EqualRatiosGoToTheHorizontalAsStored", true, "0.50", "0.500", "0.500"},
                      SlsCase{"HorizontalGreater", true, "0.300", "0.900", "0.900"},
                      SlsCase{"VerticalGreater", true, "0.9", "0.300", "0.9"},
                      SlsCase{"HorizontalEmptyIsLower", true, "0.3", "", "0.3"}),
    CaseName{});

struct FlsCase {
    const char* name;
    int craneType;
    std::vector<int> overheadSelected;
    std::vector<int> monorailSelected;
    std::vector<const char*> ratios;  // details 1 to 6
    int governs;                      // 0: the empty row
};

class GoverningFls : public ::testing::TestWithParam<FlsCase> {};

// Only the block of the current crane type counts. For CraneType 2 the monorail flags 2 and 6 pick
// detail 2 (0.2 over 0.1), although every overhead flag is set. With details 1, 2, 5 and 6 at 0.1,
// 0.2, 1.7 and 0.3, detail 5 governs.
TEST_P(GoverningFls, FirstSelectedDetailUnlessALaterOneIsStrictlyGreater) {
    const FlsCase& c = GetParam();
    Model m = RunResults(1);
    m.Project.CraneType = static_cast<Integer>(c.craneType);
    for (int d : c.overheadSelected) DetailFlag(m.Project.FatigueBlockOverhead, d) = kTrue;
    for (int d : c.monorailSelected) DetailFlag(m.Project.FatigueBlockMonorail, d) = kTrue;
    // Each detail's label and reference carry its own number, so the row shown tells which detail
    // governed.
    for (int d = 1; d <= 6; ++d)
        Fill(m.Results.FatGov(d), {std::to_string(d) + ": IR = ", "eq", c.ratios[static_cast<std::size_t>(d - 1)],
                                   " <  1.00 ( Support: " + std::to_string(d) + ")"});
    const ResultTable t = WriteSummaryGoverning(m);
    ASSERT_EQ(t.RowCount(), 6);
    // The governing FLS row shows label plus values, here "d: IR = eq". With no detail selected,
    // both label and reference are empty.
    EXPECT_EQ(t.TextAt(5, 0), c.governs ? std::to_string(c.governs) + ": IR = eq" : std::string());
    if (c.governs == 0) EXPECT_EQ(t.TextAt(5, 2), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoverningFls,
    ::testing::Values(
        FlsCase{"EqualRatiosLowerDetailGoverns", 1, {1, 3}, {}, {"0.5", "0.9", "0.500", "0.9", "0.9", "0.9"}, 1},
        FlsCase{"LaterDetailStrictlyGreater", 1, {3, 4}, {}, {"0.9", "0.9", "0.4", "0.41", "0.9", "0.9"}, 4},
        FlsCase{"GreatestOfSeveral", 1, {1, 2, 5, 6}, {}, {"0.1", "0.2", "0.9", "0.9", "1.7", "0.3"}, 5},
        FlsCase{"NoDetailSelectedEmptyRow", 1, {}, {1, 2, 3}, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}, 0},
        FlsCase{"MonorailFlagsDecide", 2, {1, 2, 3, 4, 5, 6}, {2, 6}, {"9", "0.2", "9", "9", "9", "0.1"}, 2},
        FlsCase{"MonorailWithoutDetailsEmptyRow", 2, {1, 2}, {}, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}, 0}),
    CaseName{});

// ---------------------------------------------------------------------------
// Limit-state summaries.

TEST(LimitStateSummaries, OverheadCraneWithoutHorizontalLoadsOrDetails) {
    // ULS shows the caption and four rows with no von Mises row. The bending ratio 1.2 is
    // rewritten as 1.200 and coloured red.
    Model m = RunResults(3);
    ResultsRec& R = m.Results;
    Fill(R.Sec1Gov, {"IR = Vz,Ed/Vz,Rd = ", "45.3/61.2", "0.74", "ref 1"});
    Fill(R.Sec2Gov, {"IR = My,Ed/My,Rd = ", "120.0/100.0", "1.2", "ref 2"});
    Fill(R.LtbGov, {"IR = LTB = ", "1", "0.3", "ref 3"});
    Fill(R.WheelGov, {"IR = Fz,Ed/Fz,Rd = ", "2", "0.25", "ref 4"});
    Fill(R.MisesGov, {"IR = SigvM/fyk = ", "old", "0.99", "ref 5"});
    Fill(R.DefZGov, {"IR = dz/(L/600", ")=", "0.8", "ref 6"});
    Fill(R.DefYGov, {"IR = dy/(L/600", ")=", "0.9", "ref 7"});

    const ResultTable uls = WriteSummaryULS(m);
    EXPECT_EQ(Captions(uls), (std::vector<std::string>{"Control", "Interaction Ratio", "Reference "}));
    // The fixed order, the bending row red in its place; no von Mises row.
    EXPECT_EQ(Column0(uls), (std::vector<std::string>{kUlsCaption, "IR = Vz,Ed/Vz,Rd = 45.3/61.2",
                                                      "IR = My,Ed/My,Rd = 120.0/100.0", "IR = LTB = 1",
                                                      "IR = Fz,Ed/Fz,Rd = 2"}));
    EXPECT_EQ(uls.TextAt(2, 1), "1.200");
    EXPECT_EQ(uls.Cell(2, 1).colour, kRedColour);
    EXPECT_EQ(uls.TextAt(4, 2), "ref 4");

    const ResultTable all = WriteSummaryULSSLSFLS(m);
    // Eight rows: the five ULS rows, the SLS caption with only the vertical deflection row, and
    // the FLS caption with no detail below it.
    ASSERT_EQ(all.RowCount(), 8);
    EXPECT_EQ(all.TextAt(5, 0), kSlsCaption);
    EXPECT_EQ(all.TextAt(6, 0), "IR = dz/(L/600)=");
    EXPECT_EQ(all.TextAt(6, 1), "0.8") << "SLS ratios as stored";
    EXPECT_EQ(all.TextAt(7, 0), "FLS - Fatigue  Control");
    EXPECT_TRUE(all.Cell(7, 0).bold);
}

TEST(LimitStateSummaries, MonorailWithEverythingHasSixteenRows) {
    Model m = RunResults(2);
    m.Project.CraneType = 2;
    m.Project.LoadsInY = kTrue;
    Select(m.Project.FatigueBlockMonorail, {1, 2, 3, 4, 5, 6});
    Fill(m.Results.MisesGov, {"IR = SigvM/fyk = ", "200.0/355.0", "0.563", "ref"});
    for (int d = 1; d <= 6; ++d) Fill(m.Results.FatGov(d), {std::to_string(d) + ": IR = ", "", "0.1", ""});
    Fill(m.Results.DefYGov, {"IR = dy/(L/600", ")=", "0.9", ""});

    const ResultTable t = WriteSummaryULSSLSFLS(m);
    // The rows add up as 6 for ULS with von Mises, 3 for SLS with both deflections, and 7 for FLS
    // with its caption and six details. The FLS caption therefore sits at row 9 and detail d at
    // row 9 + d.
    ASSERT_EQ(t.RowCount(), 16);
    EXPECT_EQ(t.TextAt(5, 0), "IR = SigvM/fyk = 200.0/355.0");
    EXPECT_EQ(t.TextAt(8, 0), "IR = dy/(L/600)=");
    EXPECT_EQ(t.TextAt(9, 0), "FLS - Fatigue  Control");
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(t.TextAt(9 + d, 0), std::to_string(d) + ": IR = ");
    // FLS ratios are rewritten with three decimals, so 0.1 shows as 0.100.
    EXPECT_EQ(t.TextAt(15, 1), "0.100");

    // The nested tables; ULS after the longest leaves the ULS block alone.
    EXPECT_EQ(WriteSummaryULSSLS(m).RowCount(), 9);
    // 6 rows is the ULS block alone; ULSSLS adds the 3 SLS rows to make 9.
    EXPECT_EQ(WriteSummaryULS(m).RowCount(), 6);
}

TEST(LimitStateSummaries, OnlyTheSelectedDetailsFollowTheCaption) {
    Model m = RunResults(2);
    Select(m.Project.FatigueBlockOverhead, {2, 5});
    m.Project.FatigueBlockMonorail.Detail1.Check = kTrue;  // not the crane type's
    for (int d = 1; d <= 6; ++d) Fill(m.Results.FatGov(d), {std::to_string(d) + ": IR = ", "", "0.1", ""});
    const ResultTable t = WriteSummaryULSSLSFLS(m);
    // Five ULS rows, two SLS rows and the FLS caption with details 2 and 5 make ten. The detail
    // set only in the monorail block is left out.
    ASSERT_EQ(t.RowCount(), 10);
    EXPECT_EQ(t.TextAt(7, 0), "FLS - Fatigue  Control");
    EXPECT_EQ(t.TextAt(8, 0), "2: IR = ");
    EXPECT_EQ(t.TextAt(9, 0), "5: IR = ");
}

TEST(Summaries, BuildBeforeAnyRunWithEmptyRows) {
    Model m;  // nothing dimensioned
    m.Project.CraneType = 2;
    m.Project.LoadsInY = kTrue;
    m.Project.FatigueBlockMonorail.Detail4.Check = kTrue;
    const ResultTable g = WriteSummaryGoverning(m);
    ASSERT_EQ(g.RowCount(), 6);
    // Before any results exist, the governing ULS row is empty in label and ratio and keeps the
    // normal colour.
    EXPECT_EQ(g.TextAt(1, 0), "");
    EXPECT_EQ(g.TextAt(1, 1), "");
    EXPECT_EQ(g.Cell(1, 1).colour, kNormalColour);
    // 6 ULS rows with von Mises, 3 SLS rows, the FLS caption and detail 4.
    EXPECT_EQ(WriteSummaryULSSLSFLS(m).RowCount(), 11);
}

}  // namespace
