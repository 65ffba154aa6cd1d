#pragma once
#include <string>
#include <string_view>
#include <type_traits>

namespace tavrik {

// Formats a number by a display pattern: "0" a digit always shown, "#" a digit
// shown only when significant, "." the decimal point (always a point, whatever
// the locale), and an optional exponent part "E+0" / "E-0" as in "0.000E+0".
// The value is rounded to the shown decimals of its shortest decimal form,
// halves away from zero; a value that rounds to zero carries no minus sign.
// Non-finite values are written "NaN", "Inf" or "-Inf".
std::string FormatNumber(double value, std::string_view pattern);
// A 32-bit value is rounded from its own shortest form (1.005f shows as 1.01
// with "0.00"), which is the number the user typed or the program stored.
std::string FormatNumber(float value, std::string_view pattern);

// A 32-bit value as the general number format writes it: at most seven
// significant digits, no leading blank, "." as the decimal point, and an
// exponent ("1.234568E+07") only where the digits do not suffice.
std::string FormatGeneral(float value);

template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
std::string FormatNumber(T value, std::string_view pattern) {
    return FormatNumber(static_cast<double>(value), pattern);
}

}  // namespace tavrik
