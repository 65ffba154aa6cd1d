#pragma once
#include <cstddef>
#include <string>

namespace tavrik {

// Texts are kept as Windows-1252 bytes (the project file's and the tables'
// single-byte code page). These convert them for display and back.
std::string Cp1252ToUtf8(const std::string& bytes);
// Characters with no Windows-1252 byte become "?".
std::string Utf8ToCp1252(const std::string& utf8);
// For texts that are UTF-8 (file paths): the count of characters.
std::size_t Utf8Length(const std::string& utf8);

}  // namespace tavrik
