#include "files/number_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace tavrik {
namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// "&H" and "&O" numbers: the value is a 16-bit Integer when it fits in four
// hex (six octal) digits, otherwise a 32-bit Long, both two's complement.
float ReadRadix(const std::string& s, std::size_t& pos, int radix) {
    std::uint64_t value = 0;
    int digits = 0;
    for (; pos < s.size(); ++pos) {
        char c = s[pos];
        if (IsSkipped(c)) continue;
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        if (d >= radix) break;
        value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
        if (value > 0xFFFFFFFFull) {
            pos = 0;  // overflow: not a number we can read
            return 0.0f;
        }
        ++digits;
    }
    if (digits == 0) {
        pos = 0;
        return 0.0f;
    }
    if (value <= 0xFFFF && ((radix == 16 && digits <= 4) || (radix == 8 && value <= 0177777)))
        return static_cast<float>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    return static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Reads the leading number of a cleaned text. `end` becomes the place where
// reading stopped, 0 when the text does not begin with a number.
float ReadNumber(const std::string& s, std::size_t& end) {
    end = 0;
    std::size_t i = 0;
    auto skip = [&] { while (i < s.size() && IsSkipped(s[i])) ++i; };

    skip();
    if (i + 1 < s.size() && s[i] == '&') {
        char k = s[i + 1];
        end = i + 2;
        if (k == 'H' || k == 'h') return ReadRadix(s, end, 16);
        if (k == 'O' || k == 'o') return ReadRadix(s, end, 8);
        end = 0;
        return 0.0f;
    }

    // Gather the number's characters without the skipped ones, then convert
    // with from_chars, which never looks at the locale.
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') num += '-';
        ++i;
    }
    bool mantissaDigits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (IsSkipped(c)) continue;
        if (c >= '0' && c <= '9') { num += c; mantissaDigits = true; }
        else if (c == '.' && !point) { num += c; point = true; }
        else break;
    }
    if (!mantissaDigits) return 0.0f;
    end = i;
    skip();
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        while (j < s.size() && IsSkipped(s[j])) ++j;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) { exp += s[j]; ++j; }
        bool expDigits = false;
        for (; j < s.size(); ++j) {
            char c = s[j];
            if (IsSkipped(c)) continue;
            if (c >= '0' && c <= '9') { exp += c; expDigits = true; }
            else break;
        }
        if (expDigits) {
            num += exp;
            end = j;
        }
    }

    double value = 0.0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond double range: an overflow reads as infinity (so no range
        // check accepts it), an underflow as 0.
        bool expNegative = num.find("e-") != std::string::npos;
        if (expNegative) return 0.0f;
        return num[0] == '-' ? -std::numeric_limits<float>::infinity()
                             : std::numeric_limits<float>::infinity();
    }
    if (res.ec != std::errc()) {
        end = 0;
        return 0.0f;
    }
    return static_cast<float>(value);
}

void Clean(std::string& text) {
    std::size_t start = text.find_first_not_of(' ');
    text.erase(0, start == std::string::npos ? text.size() : start);
    for (char& c : text)
        if (c == ',') c = '.';
}

}  // namespace

float TextToNumber(std::string& text) {
    Clean(text);
    std::size_t end = 0;
    return ReadNumber(text, end);
}

bool IsNumberText(std::string text) {
    Clean(text);
    std::size_t end = 0;
    ReadNumber(text, end);
    if (end == 0) return false;
    for (std::size_t i = end; i < text.size(); ++i)
        if (!IsSkipped(text[i])) return false;
    return true;
}

float TextToNumberValue(std::string text) { return TextToNumber(text); }

int TextToInteger(const std::string& text) {
    std::string_view s = text;
    const std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return 0;
    const std::size_t e = s.find_last_not_of(" \t\r\n");
    // A field of blanks, tabs and line ends only holds no number.
    if (e == std::string_view::npos || e < b) return 0;
    s = s.substr(b, e + 1 - b);
    if (s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return 0;
    }
    int value = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), value);
    if (res.ec != std::errc()) return 0;
    return value;
}

}  // namespace tavrik
