#include <gtest/gtest.h>

#include <cmath>

#include "case_names.h"
#include "files/number_reader.h"

using tavrik::TextToInteger;
using tavrik::IsNumberText;
using tavrik::TextToNumber;
using tavrik::testing::CaseName;

// A text and the value read from it, as a float or a whole number.
template <class T>
struct TextCase {
    const char* name;
    const char* text;
    T expected;
};

template <class T>
void PrintTo(const TextCase<T>& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

using ReadCase = TextCase<float>;
class NumberReader : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NumberReader, ReadsLeadingNumber) {
    std::string s = GetParam().text;
    EXPECT_FLOAT_EQ(TextToNumber(s), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberReader,
    ::testing::Values(
        ReadCase{"DecimalPoint", "12.5", 12.5f},
        ReadCase{"DecimalComma", "12,5", 12.5f},
        ReadCase{"LeadingBlanks", "   12.5", 12.5f},
        ReadCase{"CommaNotThousands", "1,000", 1.0f},
        ReadCase{"SecondSeparatorEnds", "1.2,5", 1.2f},
        ReadCase{"CommaAndExponent", "1,20E+12", 1.2e12f},
        ReadCase{"LowerCaseNegativeExponent", "1.5e-3", 1.5e-3f},
        ReadCase{"ExponentWithoutDigits", "2E", 2.0f},
        ReadCase{"TrailingLetters", "355abc", 355.0f},
        ReadCase{"LettersOnly", "abc", 0.0f},
        ReadCase{"Empty", "", 0.0f},
        ReadCase{"SignOnly", "-", 0.0f},
        ReadCase{"BlankInsideIgnored", "1 2", 12.0f},
        ReadCase{"Negative", "-7.25", -7.25f},
        ReadCase{"PlusSign", "+4", 4.0f},
        ReadCase{"NoLeadingZero", ".5", 0.5f},
        ReadCase{"TabAndNewline", "\t3\n", 3.0f},
        ReadCase{"Hexadecimal", "&H10", 16.0f},
        ReadCase{"HexadecimalWrapsToMinusOne", "&HFFFF", -1.0f},
        ReadCase{"Octal", "&O17", 15.0f},
        ReadCase{"LetterFirst", "x12", 0.0f}),
    CaseName{});

TEST(NumberReaderSideEffects, CleanedTextIsWrittenBack) {
    std::string s = "  12,5";
    TextToNumber(s);
    EXPECT_EQ(s, "12.5");
}

TEST(NumberReaderSideEffects, ValuesBeyondFloatRangeNeverReadAsFinite) {
    std::string big = "1E39";
    EXPECT_TRUE(std::isinf(TextToNumber(big)));
    std::string huge = "1E400";
    EXPECT_TRUE(std::isinf(TextToNumber(huge)));
    std::string tiny = "1E-400";
    EXPECT_EQ(TextToNumber(tiny), 0.0f);
}

TEST(NumberReaderSideEffects, IndependentOfTheMachineLocale) {
    // A locale with a decimal comma must not change what is read or written.
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_ALL, "C");
    std::string s = "12.5";
    EXPECT_FLOAT_EQ(TextToNumber(s), 12.5f);
    std::setlocale(LC_ALL, saved.c_str());
}

// The whole-number conversion of a table field. A field of nothing but
// blanks and line ends (a stray CR inside a row) holds no number.
using IntegerCase = TextCase<int>;
class IntegerReader : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerReader, ReadsWholeNumber) { EXPECT_EQ(TextToInteger(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerReader,
    ::testing::Values(
        IntegerCase{"Digits", "1", 1},
        IntegerCase{"BlanksAndLineEndsAround", " \t17 \r\n", 17},
        IntegerCase{"Negative", "-3", -3},
        IntegerCase{"PlusSign", "+5", 5},
        IntegerCase{"PlusThenMinus", "+-5", 0},
        IntegerCase{"SignOnly", "+", 0},
        IntegerCase{"Empty", "", 0},
        IntegerCase{"BlanksOnly", " \t ", 0},
        IntegerCase{"CarriageReturnOnly", "\r", 0},
        IntegerCase{"BlankThenLineEnds", " \r\n", 0},
        IntegerCase{"TabThenCarriageReturn", "\t\r", 0},
        IntegerCase{"Letters", "R", 0},
        IntegerCase{"BeyondInteger", "99999999999", 0}),
    CaseName{});

// What a numeric box takes as a number: the whole text read, nothing left.
TEST(NumberText, WholeTextMustBeOneNumber) {
    for (const char* yes : {"12.5", "12,5", "  12.5 ", "1 2", "-7.25", "+4", ".5", "1.", "\t3\n", "1,20E+12",
                            "1.5e-3", "&H10", "&O17", "0", "1E39", "250 "})
        EXPECT_TRUE(IsNumberText(yes)) << '"' << yes << '"';
    for (const char* no : {"", "   ", "abc", "1a", "355abc", "x12", "-", "+", ".", "2E", "1.2,5", "1.2.5",
                           "12 mm", "&", "&H", "&Hxyz", "&Q12", "1e5x", "--1"})
        EXPECT_FALSE(IsNumberText(no)) << '"' << no << '"';
}
