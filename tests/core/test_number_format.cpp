/*
 * Checks FormatNumber against a table of value-and-pattern cases. A "0" place always prints a
 * digit, a "#" place prints one only when the value needs it, and "E+0" selects scientific form.
 * Halves round away from zero, and the expected texts treat 1.005 and 2.675 as exact halves, so
 * they round up. Two further tests pass floats, which must round as their decimal reading shows,
 * an integer argument, and NaN and infinity.
 */
#include <gtest/gtest.h>

#include <limits>

#include "case_names.h"
#include "files/number_format.h"

using tavrik::FormatNumber;
using tavrik::testing::CaseName;

// One row of the table: name labels the test instance through CaseName, value and pattern go to
// FormatNumber, and expected is the exact text it must return.
struct FormatCase {
    const char* name;
    double value;
    const char* pattern;
    const char* expected;
};

// Lets gtest print a parameter as its value and quoted pattern in failure output, instead of the
// raw bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " \"" << c.pattern << '"'; }

class NumberFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormat, FormatsByPattern) {
    const FormatCase& c = GetParam();
    // The streamed value and pattern make a failing row identifiable without looking up its name.
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " \"" << c.pattern << '"';
}

// Edge rows: -0.04 rounds to zero and must print no minus sign; "#" alone prints nothing for zero;
// "#.0" drops the leading zero; and 99999 as "0.000E+0" rounds 9.9999 up to 10.000, so the
// exponent carries from 4 to 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormat,
    ::testing::Values(
        FormatCase{"OneDecimal_Down", 12.34, "0.0", "12.3"},
        FormatCase{"OneDecimal_HalfUp", 12.35, "0.0", "12.4"},
        FormatCase{"OneDecimal_NegativeHalfAwayFromZero", -12.35, "0.0", "-12.4"},
        FormatCase{"OneDecimal_Zero", 0.0, "0.0", "0.0"},
        FormatCase{"OneDecimal_NoMinusOnZero", -0.04, "0.0", "0.0"},
        FormatCase{"TwoDecimals_1_005HalfUp", 1.005, "0.00", "1.01"},
        FormatCase{"TwoDecimals_2_675HalfUp", 2.675, "0.00", "2.68"},
        FormatCase{"TwoDecimals_TrailingZero", 0.1, "0.00", "0.10"},
        FormatCase{"ThreeDecimals_CarryToOne", 0.9995, "0.000", "1.000"},
        FormatCase{"ThreeDecimals_HalfUp", 0.8765, "0.000", "0.877"},
        FormatCase{"ThreeDecimals_NegativeHalfAwayFromZero", -0.0005, "0.000", "-0.001"},
        FormatCase{"Whole_HalfUp", 2.5, "0", "3"},
        FormatCase{"Whole_NegativeHalfAwayFromZero", -2.5, "0", "-3"},
        FormatCase{"Whole_Down", 1234.4, "0", "1234"},
        FormatCase{"Hash0_Zero", 0.0, "#0", "0"},
        FormatCase{"Hash0_OneDigit", 7.0, "#0", "7"},
        FormatCase{"Hash0_FourDigits", 1900.0, "#0", "1900"},
        FormatCase{"HashHash0_Zero", 0.0, "##0", "0"},
        FormatCase{"HashHash0_ThreeDigits", 700.0, "##0", "700"},
        FormatCase{"HashHash0_RoundsToZero", 0.4, "##0", "0"},
        FormatCase{"HashDot0_Whole", 25.0, "#.0", "25.0"},
        FormatCase{"HashDot0_NoLeadingZero", 0.5, "#.0", ".5"},
        FormatCase{"HashDot0_Zero", 0.0, "#.0", ".0"},
        FormatCase{"Hash000_ThreeDigits", 355.0, "#000", "355"},
        FormatCase{"Hash000_Padded", 50.0, "#000", "050"},
        FormatCase{"Hash00_Padded", 5.0, "#00", "05"},
        FormatCase{"Hash00_Wider", 355.0, "#00", "355"},
        FormatCase{"Hash_ZeroIsEmpty", 0.0, "#", ""},
        FormatCase{"Hash_OneDigit", 3.0, "#", "3"},
        FormatCase{"HashHashHash_ThreeDigits", 355.0, "###", "355"},
        FormatCase{"HashHashDot0_Wider", 210000.0, "##.0", "210000.0"},
        FormatCase{"HashDot00_Whole", 1.0, "#.00", "1.00"},
        FormatCase{"HashDot00_TwoDecimals", 1.35, "#.00", "1.35"},
        FormatCase{"HashDot00_NoLeadingZero", 0.9, "#.00", ".90"},
        FormatCase{"Scientific_Exact", 11250.0, "0.000E+0", "1.125E+4"},
        FormatCase{"Scientific_Large", 182600000.0, "0.000E+0", "1.826E+8"},
        FormatCase{"Scientific_Zero", 0.0, "0.000E+0", "0.000E+0"},
        FormatCase{"Scientific_NegativeExponent", 0.0012345, "0.000E+0", "1.235E-3"},
        FormatCase{"Scientific_CarryToNextPower", 99999.0, "0.000E+0", "1.000E+5"},
        FormatCase{"Scientific_NegativeTwoDigitExponent", -4.5e12, "0.000E+0", "-4.500E+12"}),
    CaseName{});

// 1.005f is stored just below 1.005 yet must give 1.01, so the float is rounded by its decimal
// reading and not by its binary value; 0.125f is exact and rounds half away from zero with either
// sign.
TEST(NumberFormatSingles, RoundFromTheStoredSingle) {
    EXPECT_EQ(FormatNumber(1.1f, "0.00"), "1.10");
    EXPECT_EQ(FormatNumber(1.005f, "0.00"), "1.01");
    EXPECT_EQ(FormatNumber(0.125f, "0.00"), "0.13");
    EXPECT_EQ(FormatNumber(-0.125f, "0.00"), "-0.13");
    EXPECT_EQ(FormatNumber(1.35f, "0.00"), "1.35");
}

// NaN and infinity print as fixed words instead of following the pattern.
TEST(NumberFormatSingles, IntegersAndNonFinite) {
    EXPECT_EQ(FormatNumber(4000, "#0"), "4000");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "0.000"), "NaN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0.000"), "Inf");
}
