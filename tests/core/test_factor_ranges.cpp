// The ranges of the design factors, deflection limits and C factors: the
// dialog boxes and the calculation run judge every stored value alike.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "analysis/factor_ranges.h"
#include "analysis/input_check.h"
#include "case_names.h"
#include "checks/ltb_factors.h"
#include "files/number_reader.h"
#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

using P = ProjectRecord;

struct RangeCase {
    const char* name;
    Single P::*field;
    Single value;
    bool accepted;
};

constexpr float kInf = std::numeric_limits<float>::infinity();

// Bounds are typed numbers read as 32-bit values, so a typed 0.1 or 1.2 is
// exactly the bound; the next 32-bit value beyond is refused.
const RangeCase kCases[] = {
    {"gammaM0 0.5", &P::GammaM0, TextToNumberValue("0.5"), true},
    {"gammaM0 just below 0.5", &P::GammaM0, std::nextafter(0.5f, 0.0f), false},
    {"gammaM1 1.5", &P::GammaM1, 1.5f, true},
    {"gammaMf 1.51", &P::GammaMf, 1.51f, false},
    {"eta typed 1,2", &P::EtaShear, TextToNumberValue("1,2"), true},
    {"eta just above 1.2", &P::EtaShear, std::nextafter(1.2f, 2.0f), false},
    {"eta 0.99", &P::EtaShear, 0.99f, false},
    {"lambda rolled typed 0.1", &P::LambdaLT0Rolled, TextToNumberValue("0.1"), true},
    {"lambda welded 0.81", &P::LambdaLT0Welded, 0.81f, false},
    {"beta rolled 1", &P::BetaRolled, 1.0f, true},
    {"beta welded 0.09", &P::BetaWelded, 0.09f, false},
    {"ULS 0 (open range)", &P::GammaULS, 0.0f, false},
    {"ULS smallest positive", &P::GammaULS, std::numeric_limits<float>::denorm_min(), true},
    {"ULS 3.99", &P::GammaULS, 3.99f, true},
    {"SLS 4 (open range)", &P::GammaSLS, 4.0f, false},
    {"SLS NaN", &P::GammaSLS, std::nanf(""), false},
    {"FLS 0.49", &P::GammaFf, 0.49f, false},
    {"vertical limit 200", &P::DeflLimitZ, 200.0f, true},
    {"vertical limit 2000.4", &P::DeflLimitZ, 2000.4f, false},
    {"horizontal limit typed 1e40", &P::DeflLimitY, TextToNumberValue("1e40"), false},
    {"C1 end span 1.0", &P::C1EndPos, 1.0f, true},
    {"C1 end span 0.999", &P::C1EndPos, 0.999f, false},
    {"C2 inner span typed 0.3", &P::C2MidPos, TextToNumberValue("0.3"), true},
    {"C3 end span, end moment 0.29", &P::C3EndNeg, 0.29f, false},
    {"C1 inner span, end moment 1e30", &P::C1MidNeg, 1e30f, true},
    {"C3 inner span, end moment infinite", &P::C3MidNeg, kInf, false},
    {"C1 end span, end moment NaN", &P::C1EndNeg, std::nanf(""), false},
};

class FactorRanges : public ::testing::TestWithParam<RangeCase> {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, tables_.Tables).ok); }
    static Model tables_;
};
Model FactorRanges::tables_;

TEST_P(FactorRanges, TheBoxAndTheRunAgree) {
    const RangeCase& c = GetParam();
    Model m;
    m.Tables = tables_.Tables;
    SetDefaultProject(m);
    // Typed C factors on a girder of three spans, every one in range.
    m.Project.DefaultCFactors = kFalse;
    SetDefaultCFactors(m);
    ASSERT_TRUE(CheckStoredRanges(m).ok);

    const FactorRule* rule = RuleOf(c.field);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->Accepts(c.value), c.accepted);
    m.Project.*c.field = c.value;
    const InputCheckResult r = CheckStoredRanges(m);
    EXPECT_EQ(r.ok, c.accepted);
    if (!c.accepted) {
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0].rfind(rule->name, 0), 0u) << r.messages[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Values, FactorRanges, ::testing::ValuesIn(kCases), CaseName{});

TEST(FactorRules, TheRunChecksOnlyTheCFactorsItComputesWith) {
    ProjectRecord p;
    p.NumSpans = 3;
    p.DefaultCFactors = kTrue;  // all twelve are 0, as in a new project
    EXPECT_EQ(FirstCFactorOutOfRange(p), nullptr);

    p.DefaultCFactors = kFalse;
    ASSERT_NE(FirstCFactorOutOfRange(p), nullptr);
    EXPECT_EQ(FirstCFactorOutOfRange(p)->field, &P::C1EndPos);

    // One span: the end span's lateral-load factors alone.
    p.NumSpans = 1;
    p.C1EndPos = 1.12f;
    p.C2EndPos = 0.45f;
    p.C3EndPos = 0.525f;
    EXPECT_EQ(FirstCFactorOutOfRange(p), nullptr);
    p.C3EndPos = 0.2f;
    ASSERT_NE(FirstCFactorOutOfRange(p), nullptr);
    EXPECT_EQ(std::string(FirstCFactorOutOfRange(p)->boxRule), " C3 >= 0.3");
}

TEST(FactorRules, EveryFieldHasOneRuleInTheOrderOfItsDialog) {
    // The boxes' Enter order: the dialogs rely on it for which refused value
    // a closing check reports first.
    Single P::*const designOrder[] = {&P::GammaM0,   &P::GammaM1,         &P::GammaMf,    &P::EtaShear,
                                      &P::LambdaLT0Rolled, &P::BetaRolled, &P::LambdaLT0Welded, &P::BetaWelded,
                                      &P::GammaULS,  &P::GammaSLS,        &P::GammaFf,    &P::DeflLimitZ,
                                      &P::DeflLimitY};
    ASSERT_EQ(DesignFactorRules().size(), std::size(designOrder));
    for (std::size_t i = 0; i < std::size(designOrder); ++i) EXPECT_EQ(DesignFactorRules()[i].field, designOrder[i]);
    Single P::*const cOrder[] = {&P::C1EndPos, &P::C2EndPos, &P::C3EndPos, &P::C1MidPos, &P::C2MidPos,
                                 &P::C3MidPos, &P::C1EndNeg, &P::C3EndNeg, &P::C1MidNeg, &P::C3MidNeg};
    ASSERT_EQ(CFactorRules().size(), std::size(cOrder));
    for (std::size_t i = 0; i < std::size(cOrder); ++i) EXPECT_EQ(CFactorRules()[i].field, cOrder[i]);
    // The C2 factors of the end moment are saved but never used: no rule.
    EXPECT_EQ(RuleOf(&P::C2EndNeg), nullptr);
    EXPECT_EQ(RuleOf(&P::C2MidNeg), nullptr);
}

}  // namespace
