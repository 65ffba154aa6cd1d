#pragma once
#include <string>

namespace tavrik {

// Reads the leading number of a text whatever the machine's locale: leading
// blanks are removed and every "," becomes "." (both written back into the
// argument), blanks, tabs and line feeds are skipped, "&H"/"&O" introduce
// hexadecimal/octal whole numbers. A text that is not a number reads as 0.
// Never throws.
float TextToNumber(std::string& text);

// True when the whole text is one number as TextToNumber reads it (blanks,
// tabs and line feeds around or inside it aside): "12,5", " 1 2 ", "&HFF",
// "1.2e3". False for an empty text, letters, "1a", "1.2.5" or a lone sign.
bool IsNumberText(std::string text);

// The same for a text the caller does not need back.
float TextToNumberValue(std::string text);

// Whole-number conversion of a table field: digits with an optional sign,
// after leading blanks and tabs and before trailing blanks, tabs and line
// ends; a field without digits reads as 0.
int TextToInteger(const std::string& text);

}  // namespace tavrik
