#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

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

// Every short text over the characters numbers are written with (and a few
// that end one) against an independent reading: with its blanks and tabs
// removed and the comma made a point, the whole text must be one decimal
// number (an optional sign, then what std::from_chars takes) or one "&H" or
// "&O" number written as one word. A box takes exactly those texts, and
// then TextToNumber reads the whole of them: nothing typed is dropped.
namespace {

std::optional<double> WholeNumber(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first != std::string::npos && text[first] == '&') {
        if (first + 1 >= text.size()) return std::nullopt;
        const char k = text[first + 1];
        const int radix = k == 'H' || k == 'h' ? 16 : k == 'O' || k == 'o' ? 8 : 0;
        if (radix == 0) return std::nullopt;
        std::string digits;
        for (std::size_t i = first + 2; i < text.size(); ++i)
            if (text[i] != ' ' && text[i] != '\t') digits += text[i];
        if (digits.empty()) return std::nullopt;
        long value = 0;
        for (char c : digits) {
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : 99;
            if (d >= radix) return std::nullopt;
            value = value * radix + d;
        }
        return static_cast<double>(value);
    }
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t') s += c == ',' ? '.' : c;
    double sign = 1;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        sign = s[0] == '-' ? -1 : 1;
        s.erase(0, 1);
    }
    if (s.empty() || s[0] == '+' || s[0] == '-') return std::nullopt;
    double value = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), value);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    return sign * value;
}

}  // namespace

TEST(NumberText, TakenExactlyWhenTheWholeTextIsOneNumber) {
    const std::string alphabet = "179,.-+e &HO\ta";
    std::vector<std::string> texts{""};
    int taken = 0;
    for (std::size_t length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& t : texts)
            for (char c : alphabet) longer.push_back(t + c);
        texts = std::move(longer);
        for (const std::string& t : texts) {
            const std::optional<double> whole = WholeNumber(t);
            ASSERT_EQ(IsNumberText(t), whole.has_value()) << '"' << t << '"';
            if (!whole) continue;
            ++taken;
            std::string typed = t;
            // 16-bit "&H"/"&O" values above 7FFF read as negative Integers.
            if (*whole <= 0x7FFF) ASSERT_EQ(TextToNumber(typed), static_cast<float>(*whole)) << '"' << t << '"';
        }
    }
    EXPECT_GT(taken, 1000);  // the texts do hold numbers in many forms
}
