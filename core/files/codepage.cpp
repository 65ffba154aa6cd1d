/*
 * Converts text between single-byte Windows-1252 and UTF-8, and counts the characters of UTF-8
 * text. Bytes below 0x80 and from 0xA0 up equal their own code points. Only 0x80..0x9F go through
 * the 32-entry table, in both directions. Decoding UTF-8 writes '?' for each malformed or
 * unmappable sequence and carries on, so neither conversion ever fails.
 */
#include "files/codepage.h"

#include <cstdint>

namespace tavrik {
namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes,
// which are kept as the C1 control of the same value.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A zero table entry hands back the byte value itself as the code point, so an unassigned byte
// survives the round trip.
char32_t ToCodePoint(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        char32_t c = kHigh[b - 0x80];
        return c ? c : b;
    }
    return b;
}

// Encodes one code point as one to four UTF-8 bytes. For example, 0xE9 is below 0x800, so it gives
// the two bytes 0xC0|(0xE9>>6) = 0xC3 and 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reverses ToCodePoint. Values that equal their byte are returned directly; anything else is found
// by searching the 32 high bytes. An unassigned byte finds itself, because its table entry falls
// back to the byte.
char FromCodePoint(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (ToCodePoint(static_cast<unsigned char>(0x80 + i)) == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) AppendUtf8(out, ToCodePoint(static_cast<unsigned char>(ch)));
    return out;
}

std::string Utf8ToCp1252(const std::string& utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c;
        std::size_t len;
        if (b < 0x80) { c = b; len = 1; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; len = 2; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; len = 3; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; len = 4; }
        else { out += '?'; ++i; continue; }
        // A lead byte whose sequence would run past the end gives one '?' and ends the conversion.
        if (i + len > utf8.size()) { out += '?'; break; }
        bool ok = true;
        for (std::size_t k = 1; k < len; ++k) {
            auto cb = static_cast<unsigned char>(utf8[i + k]);
            if ((cb & 0xC0) != 0x80) { ok = false; break; }
            // Each continuation byte adds six bits: C3 A9 gives (0x03<<6)|0x29 = 0xE9.
            c = (c << 6) | (cb & 0x3F);
        }
        // A bad continuation byte costs only the lead byte. The scan resumes at the next byte, and
        // if that byte is a stray continuation it gets its own '?'.
        if (!ok) { out += '?'; ++i; continue; }
        out += FromCodePoint(c);
        i += len;
    }
    return out;
}

// Counts every byte that is not a continuation byte (10xxxxxx), so the two bytes C3 A9 count as
// one character.
std::size_t Utf8Length(const std::string& utf8) {
    std::size_t n = 0;
    for (const char ch : utf8)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace tavrik
