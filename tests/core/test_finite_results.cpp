// A run whose results would show a value that is not a finite number (an
// overflow of the 32-bit values the results are held in) ends with a
// message naming the check and the place, and leaves ResultsValid False:
// what the result texts count as such a value, each check table and
// stress-range set with its name and place, and whole runs under wheel
// loads far beyond any crane.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "analysis/analysis_error.h"
#include "analysis/calculation.h"
#include "analysis/shown_values.h"
#include "case_names.h"
#include "checks/design_checks.h"
#include "fatigue/fatigue_rules.h"
#include "fatigue/fatigue_run.h"
#include "fatigue/stress_sets.h"
#include "files/number_format.h"
#include "files/table_files.h"
#include "model/default_project.h"
#include "run_fixtures.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

constexpr float kLargest = std::numeric_limits<float>::max();  // 3.4028235E+38

// ---- The numbers a result text shows ----

struct TextCase {
    const char* name;
    std::string text;
    std::optional<std::string> notFinite;  // the first such number, as written
};

class ShownNumbers : public ::testing::TestWithParam<TextCase> {};

TEST_P(ShownNumbers, FirstNumberThatIsNotAFinite32BitValue) {
    const TextCase& c = GetParam();
    EXPECT_EQ(NonFiniteNumberIn(c.text), c.notFinite) << c.text;
}

// 1E+39 written out as "0.000" writes it: a 1 and 39 zeros, three decimals.
const std::string kTenToThe39 = "1" + std::string(39, '0') + ".000";

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownNumbers,
    ::testing::Values(
        TextCase{"LabelAndEquation", "IR = Vz,Ed/Vz,Rd = 45.3/61.2", std::nullopt},
        TextCase{"Criterion", " <  1.00 ( 2/4500 mm; Ch 6.2.5)", std::nullopt},
        TextCase{"ClauseOfAnotherStandard", " <  1.00 (Ch 6.7/EN 1993-6)", std::nullopt},
        // Digits inside names are no values; "Inf" inside a word is none.
        TextCase{"NamesWithDigits", "IR = D1^3 + D12^5 + [dSigE2/dSigc]^3 W2 gM0 Influence", std::nullopt},
        TextCase{"GeneralFormWithExponent", "1.234568E+07", std::nullopt},
        TextCase{"TinyValue", "1E-50 and 1E-400", std::nullopt},
        TextCase{"LargestValueInGeneralForm", "3.402823E+38", std::nullopt},
        TextCase{"LargestValueWrittenOut", FormatNumber(kLargest, "0.000"), std::nullopt},
        // 3.4028236E+38 lies beyond the halfway point to the next power of
        // two, 2^128 - 2^103 = 3.40282357E+38, and rounds to infinity.
        TextCase{"JustBeyondTheLargest", "3.4028236E+38", "3.4028236E+38"},
        TextCase{"Infinite", "[1.00*Inf/(160/1.15)]^3", "Inf"},
        TextCase{"NegativeInfinite", "-Inf/(6000/600)=", "-Inf"},
        TextCase{"NotANumber", "0.0 NaN", "NaN"},
        TextCase{"BeyondTheLargestInGeneralForm", "2.1/3.5E+38", "3.5E+38"},
        TextCase{"BeyondTheLargestWrittenOut", "45.3/" + kTenToThe39 + " = ", kTenToThe39},
        TextCase{"BeyondEvenADouble", "1E+400", "1E+400"},
        TextCase{"FirstOfTwo", "NaN + Inf", "NaN"},
        TextCase{"AsTheStandardLibraryWritesThem", "45.3/inf -nan", "inf"},
        TextCase{"Spelt", "(Infinity)", "Infinity"}),
    CaseName{});

// ---- Values put into the results of a sound run ----

void ExpectAnalysisError(const std::function<void()>& verify, const std::string& message) {
    try {
        verify();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const AnalysisError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

// ---- Check rows ----

struct CheckRowCase {
    const char* name;
    bool monorail;
    DynArray2D<Text> ResultsRec::*rows;
    int row, column;
    const char* text;
    const char* message;  // empty: the rows pass
};

class CheckRowsShown : public ProgramRun, public ::testing::WithParamInterface<CheckRowCase> {};

TEST_P(CheckRowsShown, NameTheCheckAndTheSpan) {
    const CheckRowCase& c = GetParam();
    if (c.monorail) Use(Cranes::Monorail);
    ASSERT_NO_FATAL_FAILURE(Run());
    // The rows of a sound run pass.
    EXPECT_NO_THROW(RequireFiniteCheckRows(m));

    DynArray2D<Text>& rows = m.Results.*c.rows;
    // The von Mises rows stay behind an overhead-crane run without being
    // shown; give them room for the value either way.
    if (rows.empty()) rows.redim(1, 3, 1, 4);
    rows(c.row, c.column) = c.text;
    if (std::string(c.message).empty()) EXPECT_NO_THROW(RequireFiniteCheckRows(m));
    else ExpectAnalysisError([&] { RequireFiniteCheckRows(m); }, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckRowsShown,
    ::testing::Values(
        CheckRowCase{"ShearEquation", false, &ResultsRec::Sec1Rows, 2, 2, "45.3/Inf",
                     "Section resistance check, span 2: the equation shows Inf, which is not a finite number. "
                     "Check the section and the loads."},
        CheckRowCase{"BendingRatio", false, &ResultsRec::Sec2Rows, 3, 3, "NaN",
                     "Section resistance check, span 3: the ratio NaN is not a finite number. Check the section "
                     "and the loads."},
        CheckRowCase{"CranePosition", false, &ResultsRec::Sec1Rows, 1, 6, "-Inf",
                     "Section resistance check, span 1: the crane position shows -Inf, which is not a finite "
                     "number. Check the section and the loads."},
        CheckRowCase{"BucklingRatioBeyond32Bit", false, &ResultsRec::LtbRows, 1, 3,
                     "1000000000000000000000000000000000000000.000",
                     "Lateral-torsional buckling check, span 1: the ratio 1E+39 is not a finite number. Check the "
                     "section and the loads."},
        CheckRowCase{"SupportMomentBuckling", false, &ResultsRec::Ltb2Rows, 2, 2, "Inf/(0.89*447.1)",
                     "Lateral-torsional buckling check, span 2: the equation shows Inf, which is not a finite "
                     "number. Check the section and the loads."},
        CheckRowCase{"WheelOnTheWeb", false, &ResultsRec::WheelRows, 2, 4, " <  1.00 ( NaN/0 mm)",
                     "Wheel load on the web check, span 2: the reference shows NaN, which is not a finite number. "
                     "Check the section and the loads."},
        CheckRowCase{"MonorailFlangeResistance", true, &ResultsRec::WheelRows, 2, 3, "Inf",
                     "Bottom flange resistance check, span 2: the ratio Inf is not a finite number. Check the "
                     "section and the loads."},
        CheckRowCase{"MonorailFlangeStress", true, &ResultsRec::MisesRows, 1, 2, "Inf + 1.0",
                     "Bottom flange stress check, span 1: the equation shows Inf, which is not a finite number. "
                     "Check the section and the loads."},
        // An overhead-crane run shows no von Mises rows.
        CheckRowCase{"VonMisesRowsOfAnEarlierMonorailRun", false, &ResultsRec::MisesRows, 1, 3, "Inf", ""},
        CheckRowCase{"VerticalDeflection", false, &ResultsRec::DefZRows, 3, 3, "3.5E+38",
                     "Vertical deflection check, span 3: the ratio 3.5E+38 is not a finite number. Check the "
                     "section and the loads."},
        CheckRowCase{"HorizontalDeflection", true, &ResultsRec::DefYRows, 3, 2, "-Inf/(6000/600)=",
                     "Horizontal deflection check, span 3: the equation shows -Inf, which is not a finite number. "
                     "Check the section and the loads."}),
    CaseName{});

// ---- Fatigue rows ----

struct FatigueRowCase {
    const char* name;
    bool monorail;
    int detail, row, column;
    const char* text;
    const char* message;
};

class FatigueRowsShown : public ProgramRun, public ::testing::WithParamInterface<FatigueRowCase> {};

TEST_P(FatigueRowsShown, NameTheDetailAndThePlace) {
    const FatigueRowCase& c = GetParam();
    if (c.monorail) Use(Cranes::Monorail);
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_NO_THROW(RequireFiniteFatigueRows(m.Results, c.monorail));
    m.Results.FatRows(c.detail)(c.row, c.column) = c.text;
    ExpectAnalysisError([&] { RequireFiniteFatigueRows(m.Results, c.monorail); }, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FatigueRowsShown,
    ::testing::Values(
        FatigueRowCase{"OverheadSpan", false, 1, 2, 3, "Inf",
                       "Fatigue detail \"1 Rail to topflange\" of the overhead crane, span 2: the ratio Inf is not "
                       "a finite number. Check the stress ranges, the categories and the partial factors."},
        FatigueRowCase{"OverheadSupport", false, 6, 4, 2, "[1.00*NaN/(80/1.15)]^3 = ",
                       "Fatigue detail \"6 Support Point\" of the overhead crane, support 4: the equation shows NaN, "
                       "which is not a finite number. Check the stress ranges, the categories and the partial "
                       "factors."},
        FatigueRowCase{"OverheadSplice", false, 5, 2, 3, "340814365540717300000000000000000000000.000",
                       "Fatigue detail \"5 Beam Splice\" of the overhead crane, splice 2: the ratio 3.408144E+38 is "
                       "not a finite number. Check the stress ranges, the categories and the partial factors."},
        FatigueRowCase{"MonorailSupport", true, 3, 1, 2, "Inf^3",
                       "Fatigue detail \"3 Top flange/web at support\" of the monorail, support 1: the equation "
                       "shows Inf, which is not a finite number. Check the stress ranges, the categories and the "
                       "partial factors."},
        FatigueRowCase{"MonorailSpan", true, 6, 3, 3, "NaN",
                       "Fatigue detail \"6 Bottom flange/web\" of the monorail, span 3: the ratio NaN is not a "
                       "finite number. Check the stress ranges, the categories and the partial factors."}),
    CaseName{});

// ---- Stress-range sets ----

struct SetCase {
    const char* name;
    std::function<void(ResultsRec&)> spoil;
    int set;
    const char* whose;
    const char* message;
};

class StressSetsShown : public ProgramRun, public ::testing::WithParamInterface<SetCase> {};

TEST_P(StressSetsShown, NameTheStressAndThePlace) {
    const SetCase& c = GetParam();
    Use(Cranes::TwoSimultaneous);
    ASSERT_NO_FATAL_FAILURE(Run());
    const FatigueStressSet& set = m.Results.FlsSet(c.set);
    EXPECT_NO_THROW(RequireFiniteStressSet(m, set, c.whose));
    c.spoil(m.Results);
    ExpectAnalysisError([&] { RequireFiniteStressSet(m, set, c.whose); }, c.message);
}

constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, StressSetsShown,
    ::testing::Values(
        // Station 11 of span 2 (5000 mm) lies 10 x 5000 / 20 = 2500 mm from
        // its left support.
        SetCase{"Station", [](ResultsRec& r) { r.Fls1.FlsSigTopRangeEnv(2, 11, 1) = kInf; }, 1, "crane 1",
                "Fatigue stress ranges, span 2: the top flange stress range of crane 1 at 2500 mm is not a finite "
                "number. Check the sections and the loads."},
        SetCase{"SpanExtreme", [](ResultsRec& r) { r.Fls2.FlsTauWebMinSpan(3, 1) = std::nanf(""); }, 2, "crane 2",
                "Fatigue stress ranges, span 3: the span's minimum web shear stress of crane 2 is not a finite "
                "number. Check the sections and the loads."},
        SetCase{"Support", [](ResultsRec& r) { r.Fls12.FlsSupportSigRange[4] = -kInf; }, 12, "both cranes",
                "Fatigue stress ranges, support 4: the support stress range of both cranes is not a finite number. "
                "Check the sections and the loads."}),
    CaseName{});

// ---- Whole runs under wheel loads far beyond any crane ----

struct HugeLoadCase {
    const char* name;
    Cranes cranes;
    float vk;  // kN, every loaded wheel
    std::vector<std::string> parts;  // of the message, in this order
};

class HugeWheelLoads : public ProgramRun, public ::testing::WithParamInterface<HugeLoadCase> {};

TEST_P(HugeWheelLoads, EndTheRunWithAMessage) {
    const HugeLoadCase& c = GetParam();
    Use(c.cranes);
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_EQ(m.Status.ResultsValid, kTrue);

    for (int w = 1; w <= 8; ++w)
        if (m.Project.WheelVk[w] != 0) m.Project.WheelVk[w] = c.vk;
    const RunOutcome r = Calculate();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, RunStatus::Failed);
    EXPECT_EQ(m.Status.ResultsValid, kFalse);
    EXPECT_TRUE(std::regex_search(r.message, std::regex("(span|support|splice) [0-9]+: "))) << r.message;
    std::size_t at = 0;
    for (const std::string& part : c.parts) {
        const std::size_t found = r.message.find(part, at);
        ASSERT_NE(found, std::string::npos) << "\"" << part << "\" in: " << r.message;
        at = found + part.size();
    }
}

// A wheel of 1e15 kN (1e18 N) on spans of 4 to 6 m gives moments of the
// order of 1e21 N mm and flange stresses of the order of 1e15 MPa, so each
// damage ratio D = 1.15 x range / category is of the order of 1e13: D^3
// reaches the largest 32-bit value 3.4E+38 and D^5 (1e65) passes it by
// far. At 1e30 kN, D is of the order of 1e28 and D^3 of 1e84 already in
// span 1, where detail 1 is assessed first. The monorail's flange check,
// (sigma/fy)^2 with sigma of the order of 1e30 MPa, overflows before that.
const char* const kFatigueRatio = ": the fatigue ratio is not a finite number. Check the stress ranges, the "
                                  "categories and the partial factors.";

INSTANTIATE_TEST_SUITE_P(
    Cases, HugeWheelLoads,
    ::testing::Values(
        HugeLoadCase{"OneCrane1e15", Cranes::One, 1e15f, {"Fatigue detail \"", "\" of the overhead crane, ", kFatigueRatio}},
        HugeLoadCase{"TwoCranes1e15",
                     Cranes::TwoSimultaneous,
                     1e15f,
                     {"Fatigue detail \"", "\" of the overhead crane, ", kFatigueRatio}},
        HugeLoadCase{"Monorail1e15", Cranes::Monorail, 1e15f, {"Fatigue detail \"", "\" of the monorail, ", kFatigueRatio}},
        HugeLoadCase{"OneCrane1e30",
                     Cranes::One,
                     1e30f,
                     {std::string("Fatigue detail \"1 Rail to topflange\" of the overhead crane, span 1") +
                      kFatigueRatio}},
        HugeLoadCase{"TwoCranes1e30",
                     Cranes::TwoSimultaneous,
                     1e30f,
                     {std::string("Fatigue detail \"1 Rail to topflange\" of the overhead crane, span 1") +
                      kFatigueRatio}},
        HugeLoadCase{"Monorail1e30",
                     Cranes::Monorail,
                     1e30f,
                     {"Bottom flange resistance check, span 1: the ratio is not a finite number. Check the section "
                      "and the loads."}}),
    CaseName{});

}  // namespace
