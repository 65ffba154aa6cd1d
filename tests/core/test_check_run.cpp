// The check run inside a calculation, the deflection rows, the governing-row
// rules and the stored values a run refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_error.h"
#include "analysis/calculation.h"
#include "analysis/input_check.h"
#include "check_fixtures.h"
#include "checks/check_rows.h"
#include "checks/design_checks.h"
#include "checks/ltb_factors.h"
#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

TEST(Deflection, RowsWorkedByHand) {
    Model m = CheckGirder(3);
    ProjectRecord& P = m.Project;
    ResultsRec& R = m.Results;
    P.SpanLength[2] = 5000;
    P.DeflLimitZ = 600;
    // Span 1: 7.5 / (6000 / 600) = 0.750 (a downward deflection, with its sign)
    // Span 2: limit n = 600: 3.0 / (5000 / 600) = 0.360
    // Span 3: upward 7.5: compared by its magnitude, 0.750 as span 1
    R.SlsUzMaxSpan(1, 1) = -7.5f;
    R.SlsUzMaxSpan(2, 1) = 3.0f;
    R.SlsUzMaxSpan(3, 1) = 7.5f;
    CheckDeflection(m);
    EXPECT_EQ(Row(R.DefZRows, 1),
              (std::vector<std::string>{"IR = dz/(L/600)=", "7.5/(6000/600)=", "0.750", " <  1.00 ", ""}));
    EXPECT_EQ(Row(R.DefZRows, 2)[2], "0.360");
    EXPECT_EQ(Row(R.DefZRows, 3)[2], "0.750");
    // Equal ratios in spans 1 and 3: the earlier span governs.
    EXPECT_EQ(Row(R.DefZGov), Row(R.DefZRows, 1));
    // No horizontal loads: every horizontal row 0.000, the governing one span 1's.
    EXPECT_EQ(Row(R.DefYRows, 2),
              (std::vector<std::string>{"IR = dy/(L/600)=", "0.0/(5000/600)=", "0.000", " <  1.00 ", ""}));
    EXPECT_EQ(Row(R.DefYGov), Row(R.DefYRows, 1));

    // n = 2000 on the 5000 mm span: 3.0 / (5000 / 2000) = 1.200; spans 1
    // and 3: 1.0 / (6000 / 2000) = 0.333.
    R.SlsUzMaxSpan(1, 1) = R.SlsUzMaxSpan(3, 1) = 1.0f;
    P.DeflLimitZ = 2000;
    P.DeflLimitY = 250;
    R.SlsUyMaxSpan(3, 1) = 12.0f;  // 12 / (6000 / 250) = 0.500
    CheckDeflection(m);
    EXPECT_EQ(Head(Row(R.DefZRows, 2), 3),
              (std::vector<std::string>{"IR = dz/(L/2000)=", "3.0/(5000/2000)=", "1.200"}));
    EXPECT_EQ(Row(R.DefZGov), Row(R.DefZRows, 2));
    EXPECT_EQ(Head(Row(R.DefYGov), 3), (std::vector<std::string>{"IR = dy/(L/250)=", "12.0/(6000/250)=", "0.500"}));

    // The stored deflection is shown as the number it holds: -7.45 mm to one
    // decimal, halves away from zero, is 7.5 (as every other stored value is
    // rounded), not 7.4 from the float's binary tail;
    // 7.45 / (6000 / 600) = 0.745.
    R.SlsUzMaxSpan(1, 1) = -7.45f;
    P.DeflLimitZ = 600;
    P.DeflLimitY = 600;
    CheckDeflection(m);
    EXPECT_EQ(Head(Row(R.DefZRows, 1), 3),
              (std::vector<std::string>{"IR = dz/(L/600)=", "7.5/(6000/600)=", "0.745"}));

    // A zero limit cannot form a ratio.
    P.DeflLimitY = 0;
    const std::string e = RunEndMessage(m, CheckDeflection);
    EXPECT_EQ(e.rfind("Horizontal deflection check, span 1: the deflection limit n of L/n = 0", 0), 0u) << e;
}

DynArray2D<Text> RatioRows(const std::vector<const char*>& ratios) {
    DynArray2D<Text> rows;
    rows.redim(1, static_cast<int>(ratios.size()), 1, 4);
    for (int i = 1; i <= rows.ubound(1); ++i) {
        rows(i, 1) = "row " + std::to_string(i);
        rows(i, 3) = ratios[static_cast<std::size_t>(i - 1)];
    }
    return rows;
}

std::string Governing(const DynArray2D<Text>& rows) {
    DynArray<Text> gov;
    gov.redim(1, 6);
    GoverningByShownRatio(rows, 4, gov);
    return gov[1];
}

TEST(GoverningRow, ByTheShownRatioEarlierRowKeepsATie) {
    EXPECT_EQ(Governing(RatioRows({"0.950", "0.100", "12.300"})), "row 3");
    // Equal to three decimals in rows 2 and 4.
    EXPECT_EQ(Governing(RatioRows({"0.400", "0.500", "0.300", "0.500"})), "row 2");
    EXPECT_EQ(Governing(RatioRows({"0.000", "0.000"})), "row 1");
    EXPECT_EQ(Governing(RatioRows({"1.200", "0.500", "0.900"})), "row 1");
    // Rows with no ratio offer nothing; when none has one the row stays empty.
    EXPECT_EQ(Governing(RatioRows({"", "0.200", "", "0.100"})), "row 2");
    EXPECT_EQ(Governing(RatioRows({"", ""})), "");
    // A decimal comma reads like a point; a text that is no number offers nothing.
    EXPECT_EQ(Governing(RatioRows({"0.900", "1,250", "n/a"})), "row 2");
    // Compared as numbers, not as texts: "10.000" > "9.000".
    EXPECT_EQ(Governing(RatioRows({"9.000", "10.000"})), "row 2");
}

TEST(GoverningRow, ByUnroundedRatioLaterRowKeepsATie) {
    DynArray<Text> gov;
    gov.redim(1, 6);
    GoverningByRatio(RatioRows({"0.500", "0.500", "0.100"}), {0.5f, 0.5f, 0.1f}, 4, gov);
    EXPECT_EQ(gov[1], "row 2");
    GoverningByRatio(RatioRows({"0.900", "0.300", "0.200"}), {0.9f, 0.3f, 0.2f}, 4, gov);
    EXPECT_EQ(gov[1], "row 1");
    // Equal to three decimals but not unrounded: the greater one.
    GoverningByRatio(RatioRows({"0.500", "0.500"}), {0.50004f, 0.50001f}, 4, gov);
    EXPECT_EQ(gov[1], "row 1");
    EXPECT_EQ(gov[5], "");
    GoverningByRatio(RatioRows({"0.250"}), {0.25f}, 4, gov);
    EXPECT_EQ(gov[1], "row 1");
}

class CheckRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
        RegisterDesignChecks(options);
    }
    void OneSpan() {
        m.Project.SpanLength[2] = m.Project.SpanLength[3] = 0;
        m.Project.SpanProfile[2] = m.Project.SpanProfile[3] = ProfileRec{};
    }
    // Every table of the run has a row per span with a ratio, and every
    // governing row is filled.
    void ExpectCompleteTables() {
        const ResultsRec& R = m.Results;
        const int n = m.Project.NumSpans;
        const struct {
            const char* name;
            const DynArray2D<Text>* rows;
            const DynArray<Text>* gov;
        } tables[] = {{"Sec1", &R.Sec1Rows, &R.Sec1Gov},    {"Sec2", &R.Sec2Rows, &R.Sec2Gov},
                      {"Ltb", &R.LtbRows, &R.LtbGov},       {"Wheel", &R.WheelRows, &R.WheelGov},
                      {"DefZ", &R.DefZRows, &R.DefZGov},   {"DefY", &R.DefYRows, &R.DefYGov}};
        for (const auto& t : tables) {
            SCOPED_TRACE(t.name);
            ASSERT_EQ(t.rows->ubound(1), n);
            for (int i = 1; i <= n; ++i) {
                const double r = ShownRatio((*t.rows)(i, 3));
                EXPECT_TRUE(std::isfinite(r) && r >= 0) << (*t.rows)(i, 3);
                EXPECT_FALSE((*t.rows)(i, 1).empty());
            }
            EXPECT_FALSE((*t.gov)[3].empty());
        }
        for (int i = 1; i <= n; ++i) EXPECT_FALSE(R.Ltb1Rows(i, 5).empty());
    }
    Model m;
    RunOptions options;
};

TEST_F(CheckRun, DefaultProjectOverheadCraneAndMonorail) {
    RunOutcome r = RunCalculation(m, nullptr, options);
    ASSERT_TRUE(r.ok) << r.message;
    ExpectCompleteTables();
    EXPECT_EQ(m.Results.WheelRows(1, 4), " <  1.00 (Ch 5.7.1/EN 1993-6)");
    EXPECT_EQ(m.Results.MisesGov.ubound(), 6);
    EXPECT_EQ(m.Results.MisesGov[1], "");
    // The defaults of three spans were applied for the buckling check.
    EXPECT_EQ(m.Project.C1MidPos, 1.85f);

    m.Project.CraneType = 2;
    m.Project.LoadLevel = 4;
    r = RunCalculation(m, nullptr, options);
    ASSERT_TRUE(r.ok) << r.message;
    ExpectCompleteTables();
    EXPECT_EQ(m.Results.WheelRows(1, 4), " <  1.00 (Ch 6.7/EN 1993-6)");
    ASSERT_FALSE(m.Results.MisesGov[3].empty());
    const DynArray2D<Text> mises = m.Results.MisesRows;

    // Back to the overhead crane: the monorail's governing von Mises row is
    // emptied, its detail rows stay.
    m.Project.CraneType = 1;
    m.Project.LoadLevel = 1;
    r = RunCalculation(m, nullptr, options);
    ASSERT_TRUE(r.ok) << r.message;
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(m.Results.MisesGov[c], "");
    EXPECT_EQ(m.Results.MisesRows, mises);
    EXPECT_EQ(m.Results.WheelRows(1, 4), " <  1.00 (Ch 5.7.1/EN 1993-6)");
}

TEST_F(CheckRun, RatiosAboveOneStillCompleteTheRun) {
    OneSpan();
    m.Project.WheelVk[1] = 300;
    m.Project.WheelVk[2] = 400;
    const RunOutcome r = RunCalculation(m, nullptr, options);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_GT(ShownRatio(m.Results.Sec2Gov[3]), 1.0);
    EXPECT_EQ(m.Status.ResultsValid, kTrue);
}

TEST_F(CheckRun, TheProgramsRunEndsWithTheChecks) {
    const RunOptions saved = DefaultRunOptions();
    RegisterDesignChecks(DefaultRunOptions());
    const RunOutcome r = RunCalculation(m, nullptr);
    DefaultRunOptions() = saved;
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(m.Results.Sec1Rows.ubound(1), 3);
    EXPECT_FALSE(m.Results.DefZGov[3].empty());
}

TEST_F(CheckRun, ARatioThatCannotBeFormedEndsTheRunWithItsMessage) {
    // A monorail wheel 200 mm from the tip of a 300 mm flange: no lever arm.
    m.Project.CraneType = 2;
    m.Project.LoadLevel = 4;
    m.Project.MonorailWheelN = 200;
    m.Status.ResultsValid = kTrue;
    const RunOutcome r = RunCalculation(m, nullptr, options);
    EXPECT_EQ(r.status, RunStatus::Failed);
    EXPECT_EQ(r.message.rfind("Bottom flange resistance check, span 1: the lever arm m", 0), 0u) << r.message;
    EXPECT_EQ(m.Status.ResultsValid, kFalse);
}

// Values the design-factor and buckling dialogs refuse stay stored; a run
// refuses them, naming the field.
TEST_F(CheckRun, StoredFactorsOutOfTheirRangesAreRefused) {
    struct Case {
        const char* name;
        void (*edit)(Model&);
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {"gammaM0 below", [](Model& mm) { mm.Project.GammaM0 = 0.4f; },
         "The partial factor gammaM0 must be from 0.5 to 1.5 (stored value 0.4)"},
        {"gammaM0 at its bound", [](Model& mm) { mm.Project.GammaM0 = 1.5f; }, ""},
        {"gammaM1 zero", [](Model& mm) { mm.Project.GammaM1 = 0; },
         "The partial factor gammaM1 must be from 0.5 to 1.5 (stored value 0)"},
        {"gammaMf above", [](Model& mm) { mm.Project.GammaMf = 1.6f; },
         "The partial factor gammaMf must be from 0.5 to 1.5 (stored value 1.6)"},
        {"eta above", [](Model& mm) { mm.Project.EtaShear = 1.21f; },
         "The shear factor eta must be from 1 to 1.2 (stored value 1.21)"},
        {"eta typed 1.2", [](Model& mm) { mm.Project.EtaShear = 1.2f; }, ""},
        {"lambda rolled", [](Model& mm) { mm.Project.LambdaLT0Rolled = 0.9f; },
         "lamdaLT,0 of rolled I-sections must be from 0.1 to 0.8 (stored value 0.9)"},
        {"lambda welded typed 0.1", [](Model& mm) { mm.Project.LambdaLT0Welded = 0.1f; }, ""},
        {"beta rolled", [](Model& mm) { mm.Project.BetaRolled = 0; },
         "beta of rolled I-sections must be from 0.1 to 1 (stored value 0)"},
        {"beta welded", [](Model& mm) { mm.Project.BetaWelded = 1.01f; },
         "beta of welded I-sections must be from 0.1 to 1 (stored value 1.01)"},
        {"ULS load factor 0", [](Model& mm) { mm.Project.GammaULS = 0; },
         "The ULS load factor must be greater than 0 and less than 4.0 (stored value 0)"},
        {"ULS load factor 4", [](Model& mm) { mm.Project.GammaULS = 4; },
         "The ULS load factor must be greater than 0 and less than 4.0 (stored value 4)"},
        {"ULS load factor not a number", [](Model& mm) { mm.Project.GammaULS = std::nanf(""); },
         "The ULS load factor must be greater than 0 and less than 4.0 (stored value NaN)"},
        {"SLS load factor 3.99", [](Model& mm) { mm.Project.GammaSLS = 3.99f; }, ""},
        {"FLS load factor", [](Model& mm) { mm.Project.GammaFf = 0.49f; },
         "The FLS load factor gammaFf must be from 0.5 to 1.5 (stored value 0.49)"},
        {"vertical limit", [](Model& mm) { mm.Project.DeflLimitZ = 150; },
         "n of the vertical deflection limit dz <= L/n must be from 200 to 2000 (stored value 150)"},
        {"horizontal limit", [](Model& mm) { mm.Project.DeflLimitY = 0; },
         "n of the horizontal deflection limit dy <= L/n must be from 200 to 2000 (stored value 0)"},
        {"horizontal limit 2000", [](Model& mm) { mm.Project.DeflLimitY = 2000; }, ""},
        // Typed C factors (defaults off), three spans: all ten boxes.
        {"C1 end span, lateral load",
         [](Model& mm) {
             mm.Project.DefaultCFactors = kFalse;
             SetDefaultCFactors(mm);
             mm.Project.C1EndPos = 0.9f;
         },
         "C1 of an end span under lateral load must be >= 1.0 (stored value 0.9)"},
        {"C3 inner span, end moment",
         [](Model& mm) {
             mm.Project.DefaultCFactors = kFalse;
             SetDefaultCFactors(mm);
             mm.Project.C3MidNeg = 0.29f;
         },
         "C3 of an inner span under end moment must be >= 0.3 (stored value 0.29)"},
        {"C2 at its bound",
         [](Model& mm) {
             mm.Project.DefaultCFactors = kFalse;
             SetDefaultCFactors(mm);
             mm.Project.C2MidPos = 0.3f;
         },
         ""},
        // The defaults replace whatever is stored.
        {"defaults on", [](Model& mm) { mm.Project.C1EndPos = 0; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDefaultProject(m);
        m.Project.NumSpans = 3;
        c.edit(m);
        const RunOutcome r = RunCalculation(m, nullptr, options);
        if (c.message[0] == '\0') {
            EXPECT_TRUE(r.ok) << r.message << (r.inputMessages.empty() ? "" : r.inputMessages[0]);
            continue;
        }
        EXPECT_EQ(r.status, RunStatus::InputRefused);
        EXPECT_EQ(r.inputMessages, std::vector<std::string>{c.message});
        EXPECT_EQ(m.Status.ResultsValid, kFalse);
    }
}

TEST_F(CheckRun, OneSpanChecksOnlyTheCFactorsItsDialogOffers) {
    OneSpan();
    m.Project.DefaultCFactors = kFalse;
    m.Project.C1EndPos = 1.12f;
    m.Project.C2EndPos = 0.45f;
    m.Project.C3EndPos = 0.525f;
    m.Project.C1MidNeg = 0;  // not offered for one span
    m.Project.C1EndNeg = 0;
    RunOutcome r = RunCalculation(m, nullptr, options);
    ASSERT_TRUE(r.ok) << r.message << (r.inputMessages.empty() ? "" : r.inputMessages[0]);
    m.Project.C2EndPos = 0.2f;
    r = RunCalculation(m, nullptr, options);
    EXPECT_EQ(r.inputMessages, std::vector<std::string>{"C2 of an end span under lateral load must be >= 0.3 (stored value 0.2)"});
}

}  // namespace
