#include "analysis/shown_values.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>
#include <vector>

namespace tavrik {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Names such as "W2", "D12" or "dSigE2" carry digits that are no values;
// every byte beyond ASCII counts as a letter (the texts are Windows-1252).
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// The length of the number that starts at text[i]: digits, an optional
// decimal part and an optional exponent ("1.234568E+07").
std::size_t NumberLength(std::string_view text, std::size_t i) {
    std::size_t j = i;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j < text.size() && text[j] == '.') {
        ++j;
        while (j < text.size() && IsDigit(text[j])) ++j;
    }
    if (j < text.size() && (text[j] == 'E' || text[j] == 'e')) {
        std::size_t k = j + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (k < text.size() && IsDigit(text[k])) {
            while (k < text.size() && IsDigit(text[k])) ++k;
            j = k;
        }
    }
    return j - i;
}

// A number written beyond the range of a double: too large unless its
// exponent is negative (a value too small to tell from 0 is finite).
bool TooLargeForDouble(std::string_view number) {
    const std::size_t e = number.find_first_of("Ee");
    return !(e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-');
}

// Whether `word` (in lower case) stands at text[i] as a word of its own, in
// any case.
bool IsWordAt(std::string_view text, std::size_t i, std::string_view word) {
    if (text.size() - i < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        char c = text[i + k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[k]) return false;
    }
    const bool before = i > 0 && (IsLetter(text[i - 1]) || IsDigit(text[i - 1]));
    const std::size_t after = i + word.size();
    return !before && !(after < text.size() && (IsLetter(text[after]) || IsDigit(text[after])));
}

// A number as a message names it: a long row of digits in the general
// form of seven significant digits ("1.646989E+65").
std::string ShortForm(const std::string& number) {
    if (number.size() <= 16) return number;
    double v = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), v);
    if (r.ec != std::errc()) return number.substr(0, 16) + "...";
    char buf[32];
    const auto w = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    std::string s(buf, w.ptr);
    const std::size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
    std::string exponent = s.substr(e + 1);
    const char sign = exponent[0] == '-' ? '-' : '+';
    if (exponent[0] == '-' || exponent[0] == '+') exponent.erase(0, 1);
    if (exponent.size() < 2) exponent.insert(0, "0");
    return mantissa + "E" + sign + exponent;
}

std::string WhatTheCellShows(int column, const std::string& number) {
    const std::string shown = ShortForm(number);
    const char* where = "the row";
    switch (column) {
        case 2: where = "the equation"; break;
        case 3: return "the ratio " + shown + " is not a finite number.";
        case 4: where = "the reference"; break;
        case 5:
        case 6:
        case 7:
        case 8: where = "the crane position"; break;
        default: break;
    }
    return std::string(where) + " shows " + shown + ", which is not a finite number.";
}

}  // namespace

bool FiniteAsShown(double v) {
    // Halfway between the largest 32-bit value and the next power of two,
    // 2^128 - 2^103: from there on a value rounds to infinity. Below it lies
    // the largest value's own shortest text, 3.4028235E+38.
    constexpr double kRoundsToInfinity = 340282356779733661637539395458142568448.0;
    static_assert(kRoundsToInfinity > static_cast<double>(std::numeric_limits<Single>::max()));
    return std::isfinite(v) && std::fabs(v) < kRoundsToInfinity;
}

std::optional<std::string> NonFiniteNumberIn(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // The program writes "Inf", "-Inf" and "NaN"; the standard library
        // writes "inf" and "nan".
        for (std::string_view word : {"infinity", "inf", "nan"}) {
            if (IsWordAt(text, i, word)) {
                const bool negative = i > 0 && text[i - 1] == '-';
                return std::string(negative ? "-" : "") + std::string(text.substr(i, word.size()));
            }
        }
        const char c = text[i];
        if (IsLetter(c)) {
            // Skip the whole name, digits included.
            while (i < text.size() && (IsLetter(text[i]) || IsDigit(text[i]))) ++i;
            continue;
        }
        if (!IsDigit(c)) {
            ++i;
            continue;
        }
        const std::size_t length = NumberLength(text, i);
        const std::string_view number = text.substr(i, length);
        double v = 0;
        const auto r = std::from_chars(number.data(), number.data() + number.size(), v);
        const bool shown = r.ec == std::errc::result_out_of_range ? !TooLargeForDouble(number) : FiniteAsShown(v);
        if (!shown) return std::string(number);
        i += length;
    }
    return std::nullopt;
}

std::optional<NonFiniteCell> FirstNonFiniteCell(const DynArray2D<Text>& rows) {
    if (rows.empty()) return std::nullopt;
    for (int i = rows.lbound(1); i <= rows.ubound(1); ++i)
        for (int j = rows.lbound(2); j <= rows.ubound(2); ++j)
            if (const auto number = NonFiniteNumberIn(rows(i, j)))
                return NonFiniteCell{i, WhatTheCellShows(j, *number)};
    return std::nullopt;
}

std::optional<int> FirstNonFinite(const DynArray<Single>& a) {
    for (int i = a.lbound(); i <= a.ubound(); ++i)
        if (!std::isfinite(a[i])) return i;
    return std::nullopt;
}

// The arrays keep their elements in index order, the last index running
// fastest.
std::optional<std::array<int, 2>> FirstNonFinite(const DynArray2D<Single>& a) {
    const std::vector<Single>& v = a.raw();
    for (std::size_t f = 0; f < v.size(); ++f) {
        if (std::isfinite(v[f])) continue;
        const auto n2 = static_cast<std::size_t>(a.count(2));
        return std::array<int, 2>{a.lbound(1) + static_cast<int>(f / n2), a.lbound(2) + static_cast<int>(f % n2)};
    }
    return std::nullopt;
}

std::optional<std::array<int, 3>> FirstNonFinite(const DynArray3D<Single>& a) {
    const std::vector<Single>& v = a.raw();
    for (std::size_t f = 0; f < v.size(); ++f) {
        if (std::isfinite(v[f])) continue;
        const auto n2 = static_cast<std::size_t>(a.count(2)), n3 = static_cast<std::size_t>(a.count(3));
        return std::array<int, 3>{a.lbound(1) + static_cast<int>(f / (n2 * n3)),
                                  a.lbound(2) + static_cast<int>(f / n3 % n2), a.lbound(3) + static_cast<int>(f % n3)};
    }
    return std::nullopt;
}

}  // namespace tavrik
