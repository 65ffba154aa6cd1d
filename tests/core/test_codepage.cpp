/*
 * Converts Windows-1252 bytes to UTF-8 and back to the same bytes; a character with no
 * Windows-1252 byte becomes "?".
 */
#include <gtest/gtest.h>

#include "files/codepage.h"

TEST(CodePage, Windows1252RoundTrip) {
    std::string bytes = "Bet\xe4" "ckning \x80 \x96 A";
    std::string utf8 = tavrik::Cp1252ToUtf8(bytes);
    EXPECT_EQ(utf8, "Bet\xc3\xa4" "ckning \xe2\x82\xac \xe2\x80\x93 A");
    EXPECT_EQ(tavrik::Utf8ToCp1252(utf8), bytes);
    EXPECT_EQ(tavrik::Utf8ToCp1252("\xe6\x97\xa5"), "?");  // no Windows-1252 byte
}
