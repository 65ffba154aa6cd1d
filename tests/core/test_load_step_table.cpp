// The load-step table: its plain number form and its rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "table_fixtures.h"
#include "tables/load_steps.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

struct PlainCase {
    const char* name;
    Single value;
    const char* text;
};

class PlainNumbers : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainNumbers, ShortestFormAtMostSevenDigits) { EXPECT_EQ(PlainNumber(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainNumbers,
    ::testing::Values(PlainCase{"Whole", 1200.0f, "1200"}, PlainCase{"OneDecimal", 52.5f, "52.5"},
                      PlainCase{"Zero", 0.0f, "0"}, PlainCase{"NegativeZero", -0.0f, "0"},
                      PlainCase{"OneThirdSevenDigits", 1.0f / 3.0f, "0.3333333"},
                      PlainCase{"Small", 1e-7f, "1E-07"},
                      // 123456789 has more digits than a 32-bit value keeps.
                      PlainCase{"Large", 123456789.0f, "1.234568E+08"},
                      PlainCase{"Negative", -45.25f, "-45.25"}),
    CaseName{});

TEST(LoadStepTable, OneRowPerStepInOrder) {
    Model m;
    AnalysisState& a = m.Analysis;
    a.TraceStep.redim(0, 2);
    for (auto* v : {&a.TraceSpan1, &a.TraceV1, &a.TraceA1, &a.TraceB1, &a.TraceSpan2, &a.TraceV5, &a.TraceA5,
                    &a.TraceB5})
        v->redim(0, 2);
    for (int k = 0; k <= 2; ++k) a.TraceStep[k] = static_cast<Integer>(k);
    // Step 0: crane 1's first wheel off the girder (span 1, no load, no
    // distances); step 2: on span 2, 1200 mm in, 4800 mm from its right support.
    a.TraceSpan1[0] = 1;
    a.TraceSpan1[2] = 2;
    a.TraceV1[2] = 162.0f;
    a.TraceA1[2] = 1200;
    a.TraceB1[2] = 4800;
    a.TraceSpan2[2] = 1;
    a.TraceV5[2] = 52.5f;
    a.TraceA5[2] = 333.3f;
    a.TraceB5[2] = 3666.7f;

    const ResultTable t = WriteLoadStepList(m);
    EXPECT_EQ(Captions(t),
              (std::vector<std::string>{"Steg ", "Fack H1 ", "V", "a", "b", "Fack H2 ", "V ", "a ", "b "}));
    EXPECT_FLOAT_EQ(t.Column(0).Width(9000), 1000);
    EXPECT_FLOAT_EQ(t.Column(1).Width(9000), 950);
    ASSERT_EQ(t.RowCount(), 3);
    EXPECT_EQ(Column0(t), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(RowTexts(t, 0, 9), (std::vector<std::string>{"0", "1", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(RowTexts(t, 2, 9),
              (std::vector<std::string>{"2", "2", "162", "1200", "4800", "1", "52.5", "333.3", "3666.7"}));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c) {
            EXPECT_FALSE(t.Cell(r, c).bold);
            EXPECT_EQ(t.Cell(r, c).colour, kNormalColour);
        }
}

TEST(LoadStepTable, FixedPositionOneRowBeforeAnyRunNone) {
    Model m;
    EXPECT_EQ(WriteLoadStepList(m).RowCount(), 0);
    EXPECT_EQ(WriteLoadStepList(m).ColumnCount(), 9);
    // A fixed load position: step 0 alone. A trace array shorter than the
    // steps (never so after a run) leaves its cells empty.
    m.Analysis.TraceStep.redim(0, 0);
    m.Analysis.TraceV1.redim(0, 0);
    m.Analysis.TraceV1[0] = 80;
    const ResultTable t = WriteLoadStepList(m);
    ASSERT_EQ(t.RowCount(), 1);
    EXPECT_EQ(RowTexts(t, 0, 4), (std::vector<std::string>{"0", "", "80", ""}));
}

}  // namespace
