/*
 * Formats numbers by display patterns in three steps. ToDecimal turns the value's shortest
 * round-trip text into a digit string with a point position. Parse reduces the pattern to counts
 * of required and optional digits. Compose rounds those decimal digits and lays them out. Rounding
 * the written digits rather than the binary value is what makes halves go away from zero as they
 * appear. FormatGeneral takes a separate path through to_chars' general format.
 */
#include "files/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tavrik {
namespace {

// |value| = 0.d1 d2 d3 ... x 10^point
struct Decimal {
    std::string digits;  // no leading zeros; empty for zero
    int point = 0;
    bool negative = false;
};

template <class F>
Decimal ToDecimal(F value) {
    Decimal d;
    // signbit keeps the sign of -0.0; Compose drops it again when no digit is left.
    d.negative = std::signbit(value);
    char buf[64];
    // Shortest scientific form. For example, 123.45 gives "1.2345e+02", which becomes digits 12345
    // with point 2 + 1 = 3.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    std::size_t e = s.find('e');
    std::string mant(s.substr(0, e));
    int exp = std::atoi(std::string(s.substr(e + 1)).c_str());
    for (char c : mant)
        if (c != '.') d.digits += c;
    d.point = exp + 1;
    std::size_t nz = d.digits.find_first_not_of('0');
    // Only zero has no nonzero digit, and it becomes the empty digit string with point 0.
    if (nz == std::string::npos) { d.digits.clear(); d.point = 0; return d; }
    d.digits.erase(0, nz);
    d.point -= static_cast<int>(nz);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Keeps `frac` decimals, rounding half away from zero.
void RoundTo(Decimal& d, int frac) {
    if (d.digits.empty()) return;
    int keep = d.point + frac;
    if (keep >= static_cast<int>(d.digits.size())) return;
    // A negative keep means the first digit lies at least two places past the last decimal, so the
    // value rounds to zero. Keep 0 still rounds: 0.006 to two decimals has point -2 and becomes
    // 0.01.
    if (keep < 0) { d.digits.clear(); d.point = 0; return; }
    // keep counts the digits left of the cut. 123.45 has point 3, so one decimal keeps 4 digits,
    // and the fifth digit, '5', rounds up to 123.5.
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        // Carries through nines. 9.96 to one decimal keeps "99", which turns to "00" and then
        // "100" with the point moved to 2, that is 10.
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) { d.digits.insert(d.digits.begin(), '1'); d.point += 1; }
        else d.digits[static_cast<std::size_t>(i)] += 1;
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// Positions outside the stored digits, before or after them, read as '0', which supplies the
// leading and trailing zeros.
char DigitAt(const Decimal& d, int k) {  // k-th digit after the leading "0."
    if (k < 0 || k >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(k)];
}

struct Pattern {
    int intZeros = 0;    // integer digits always shown
    int fracZeros = 0;   // decimals always shown
    int fracTotal = 0;   // decimals shown at most
    bool hasPoint = false;
    bool exponent = false;
    bool expPlus = false;  // "E+": sign always written
    int expDigits = 0;
};

// Only '0' and '#' count, and any other character such as ',' is skipped. "0.000E+0" gives one
// integer zero, three fixed decimals and a one-digit exponent with a forced sign. "E-" writes a
// sign only for negative exponents.
Pattern Parse(std::string_view p) {
    Pattern r;
    std::size_t i = 0;
    for (; i < p.size() && p[i] != '.' && p[i] != 'E' && p[i] != 'e'; ++i)
        if (p[i] == '0') ++r.intZeros;
    if (i < p.size() && p[i] == '.') {
        r.hasPoint = true;
        for (++i; i < p.size() && p[i] != 'E' && p[i] != 'e'; ++i) {
            if (p[i] == '0') { ++r.fracZeros; ++r.fracTotal; }
            else if (p[i] == '#') ++r.fracTotal;
        }
    }
    if (i < p.size() && (p[i] == 'E' || p[i] == 'e')) {
        r.exponent = true;
        ++i;
        if (i < p.size() && (p[i] == '+' || p[i] == '-')) { r.expPlus = p[i] == '+'; ++i; }
        for (; i < p.size(); ++i)
            if (p[i] == '0' || p[i] == '#') ++r.expDigits;
        // An exponent with no digit markers still writes one digit.
        if (r.expDigits == 0) r.expDigits = 1;
    }
    return r;
}

std::string Compose(Decimal d, const Pattern& p) {
    int exp10 = 0;
    if (p.exponent) {
        int lead = p.intZeros > 0 ? p.intZeros : 1;
        if (!d.digits.empty()) {
            // The point is moved so that `lead` digits stand before it. For example, 12345 with
            // "0.00E+0" gets exp10 = 5 - 1 = 4 and shows 1.23E+4.
            exp10 = d.point - lead;
            d.point = lead;
            RoundTo(d, p.fracTotal);
            // Rounding can add a leading digit; 9.999 with "0.00E+0" rounds to 10.00. The extra
            // digit moves into the exponent, giving 1.00E+1.
            if (d.point > lead) { exp10 += d.point - lead; d.point = lead; }
        }
    } else {
        RoundTo(d, p.fracTotal);
    }

    std::string out;
    // The sign is tested after rounding, so -0.004 with "0.00" is written 0.00.
    if (d.negative && !d.digits.empty()) out += '-';
    std::string intPart;
    // A point of zero or less leaves intPart empty, so only the pattern's required zeros fill it.
    for (int k = 0; k < d.point; ++k) intPart += DigitAt(d, k);
    if (static_cast<int>(intPart.size()) < p.intZeros)
        intPart.insert(0, static_cast<std::size_t>(p.intZeros) - intPart.size(), '0');
    out += intPart;

    std::string frac;
    for (int k = 0; k < p.fracTotal; ++k) frac += DigitAt(d, d.point + k);
    while (static_cast<int>(frac.size()) > p.fracZeros && frac.back() == '0') frac.pop_back();
    if (p.hasPoint) out += '.' + frac;

    if (p.exponent) {
        out += 'E';
        if (exp10 < 0) out += '-';
        else if (p.expPlus) out += '+';
        std::string e = std::to_string(std::abs(exp10));
        if (static_cast<int>(e.size()) < p.expDigits)
            e.insert(0, static_cast<std::size_t>(p.expDigits) - e.size(), '0');
        out += e;
    }
    return out;
}

template <class F>
std::string FormatAny(F value, std::string_view pattern) {
    // Non-finite values skip the pattern entirely.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    return Compose(ToDecimal(value), Parse(pattern));
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) { return FormatAny(value, pattern); }
std::string FormatNumber(float value, std::string_view pattern) { return FormatAny(value, pattern); }

std::string FormatGeneral(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    char buf[32];
    // Seven significant digits in the %g style. For example, 12345678 gives "1.234568e+07".
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    std::string s(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = s.find('e');
    if (e != std::string::npos) {
        const std::string exp = s.substr(e + 1);
        const char sign = exp[0] == '-' ? '-' : '+';
        std::string digits = exp.substr(exp[0] == '-' || exp[0] == '+' ? 1 : 0);
        // The exponent is rewritten with an upper-case E, a sign that is always written, and at
        // least two digits.
        if (digits.size() < 2) digits.insert(0, "0");
        s = s.substr(0, e) + "E" + sign + digits;
    }
    return s;
}

}  // namespace tavrik
