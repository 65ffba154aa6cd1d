#include <gtest/gtest.h>

#include <limits>

#include "files/number_format.h"

using tavrik::FormatNumber;

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " \"" << c.pattern << '"'; }

class NumberFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormat, FormatsByPattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " \"" << c.pattern << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormat,
    ::testing::Values(
        FormatCase{12.34, "0.0", "12.3"}, FormatCase{12.35, "0.0", "12.4"}, FormatCase{-12.35, "0.0", "-12.4"},
        FormatCase{0.0, "0.0", "0.0"}, FormatCase{-0.04, "0.0", "0.0"}, FormatCase{1.005, "0.00", "1.01"},
        FormatCase{2.675, "0.00", "2.68"}, FormatCase{0.1, "0.00", "0.10"}, FormatCase{0.9995, "0.000", "1.000"},
        FormatCase{0.8765, "0.000", "0.877"}, FormatCase{-0.0005, "0.000", "-0.001"},
        FormatCase{2.5, "0", "3"}, FormatCase{-2.5, "0", "-3"}, FormatCase{1234.4, "0", "1234"},
        FormatCase{0.0, "#0", "0"}, FormatCase{7.0, "#0", "7"}, FormatCase{1900.0, "#0", "1900"},
        FormatCase{0.0, "##0", "0"}, FormatCase{700.0, "##0", "700"}, FormatCase{0.4, "##0", "0"},
        FormatCase{25.0, "#.0", "25.0"}, FormatCase{0.5, "#.0", ".5"}, FormatCase{0.0, "#.0", ".0"},
        FormatCase{355.0, "#000", "355"}, FormatCase{50.0, "#000", "050"}, FormatCase{5.0, "#00", "05"},
        FormatCase{355.0, "#00", "355"}, FormatCase{0.0, "#", ""}, FormatCase{3.0, "#", "3"},
        FormatCase{355.0, "###", "355"}, FormatCase{210000.0, "##.0", "210000.0"},
        FormatCase{1.0, "#.00", "1.00"}, FormatCase{1.35, "#.00", "1.35"}, FormatCase{0.9, "#.00", ".90"},
        FormatCase{11250.0, "0.000E+0", "1.125E+4"}, FormatCase{182600000.0, "0.000E+0", "1.826E+8"},
        FormatCase{0.0, "0.000E+0", "0.000E+0"}, FormatCase{0.0012345, "0.000E+0", "1.235E-3"},
        FormatCase{99999.0, "0.000E+0", "1.000E+5"}, FormatCase{-4.5e12, "0.000E+0", "-4.500E+12"}));

TEST(NumberFormatSingles, RoundFromTheStoredSingle) {
    EXPECT_EQ(FormatNumber(1.1f, "0.00"), "1.10");
    EXPECT_EQ(FormatNumber(1.005f, "0.00"), "1.01");
    EXPECT_EQ(FormatNumber(0.125f, "0.00"), "0.13");
    EXPECT_EQ(FormatNumber(-0.125f, "0.00"), "-0.13");
    EXPECT_EQ(FormatNumber(1.35f, "0.00"), "1.35");
}

TEST(NumberFormatSingles, IntegersAndNonFinite) {
    EXPECT_EQ(FormatNumber(4000, "#0"), "4000");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "0.000"), "NaN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0.000"), "Inf");
}
