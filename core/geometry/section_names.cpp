/*
 * Forms the text of the numbers quoted in section names and refusals, all through ShortNumberText,
 * so a dimension reads the same everywhere.
 */
#include "geometry/section_names.h"

#include <charconv>

namespace tavrik {

std::string ShortNumberText(Single value) {
    if (value == 0) return "0";  // no "-0"
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    // Fixed notation can overrun the buffer for very large values, so the shortest general form is
    // tried next, and "?" is returned when that fails too.
    if (res.ec != std::errc()) {
        res = std::to_chars(buf, buf + sizeof buf, value);
        if (res.ec != std::errc()) return "?";
    }
    return std::string(buf, res.ptr);
}

Text WeldedSectionName(const ProfileRec& p) {
    const auto x = [](Single v) { return "x" + ShortNumberText(v); };
    if (p.Series == "Iu")
        return p.Series + " " + ShortNumberText(p.H) + x(p.B1) + x(p.B2) + x(p.Tw) + x(p.Tf1) + x(p.Tf2);
    return p.Series + " " + ShortNumberText(p.H) + x(p.B1) + x(p.Tw) + x(p.Tf1);
}

Text ReinforcementSuffix(Single plateH, Single plateT) {
    return "+PL" + ShortNumberText(plateH) + "x" + ShortNumberText(plateT);
}

}  // namespace tavrik
