#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "model/model.h"

namespace tavrik {

inline constexpr const char* kProfileTableFile = "Euprof.csv";
inline constexpr const char* kRailTableFile = "Rail.csv";
inline constexpr const char* kSteelGradeTableFile = "ECmat.csv";

// Rows the default project copies out of each table (index + 1).
inline constexpr int kProfileRowsNeeded = 50;
inline constexpr int kRailRowsNeeded = 8;
inline constexpr int kSteelGradeRowsNeeded = 3;

struct TableLoadResult {
    bool ok = true;
    std::string message;  // why start-up cannot go on, naming the file
};

// Splits a table file's content into its lines (CR LF or LF ends a line; a
// final line end adds no line).
std::vector<std::string> SplitLines(const std::string& content);
// Splits a line at ";" (no quoting); a missing trailing field is empty.
std::vector<std::string> SplitFields(const std::string& line);

// Each reader fills its table from the file's content; errors inside a row
// are passed over (missing or unreadable fields stay 0 or empty).
void ReadProfileTable(const std::string& content, DynArray<ProfileRec>& table);
void ReadRailTable(const std::string& content, DynArray<RailRec>& table);
void ReadSteelGradeTable(const std::string& content, DynArray<SteelGradeRec>& table);

// Reads Euprof.csv, Rail.csv and ECmat.csv, in this order, from `folder`.
// A missing or unreadable file, or one shorter than the default project
// needs, gives ok = false with a message naming the file.
TableLoadResult LoadTables(const std::string& folder, TableSet& tables);

// The delivered tables take a few kilobytes; a table file beyond this is
// no table and is not read.
inline constexpr std::size_t kMaxTableFileBytes = std::size_t{16} << 20;

// Reads a whole regular file of at most kMaxTableFileBytes (the rule of
// ReadRegularFile: a pipe, device or socket is refused without blocking);
// false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content);

}  // namespace tavrik
