/*
 * Turns the text of the semicolon-separated table files into the profile, rail and steel-grade
 * tables of a TableSet. LoadTables reads each file whole through ReadWholeFile, gives its content
 * to the matching reader and checks the row count. Each reader drops the header lines with
 * DataLines, splits the rest with SplitLines and SplitFields, and copies fields by column position
 * into row n. Field lets a short row give empty text instead of failing.
 */
#include "files/table_files.h"

#include <filesystem>

#include "files/number_reader.h"
#include "files/regular_file.h"

namespace tavrik {
namespace {

// For a column past the row's end this returns a function-local static empty string, so callers
// may ask for any index and the reference outlives the row vector.
const std::string& Field(const std::vector<std::string>& f, std::size_t i) {
    static const std::string empty;
    return i < f.size() ? f[i] : empty;
}

float Num(const std::vector<std::string>& f, std::size_t i) {
    std::string s = Field(f, i);
    return TextToNumber(s);
}

// Data rows after the header lines; each becomes element n (from 0).
std::vector<std::string> DataLines(const std::string& content, std::size_t headerLines) {
    std::vector<std::string> lines = SplitLines(content);
    if (lines.size() <= headerLines) return {};
    return {lines.begin() + static_cast<std::ptrdiff_t>(headerLines), lines.end()};
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Looping only while text remains keeps a final line end from adding a line: for "a\nb\n",
    // start reaches the size after "b" and the loop stops with two lines, while "a\n\nb" keeps its
    // empty middle line.
    while (start < content.size()) {
        std::size_t nl = content.find('\n', start);
        std::size_t end = nl == std::string::npos ? content.size() : nl;
        std::size_t stop = end;
        if (stop > start && content[stop - 1] == '\r') --stop;
        lines.emplace_back(content.substr(start, stop - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Every ';' closes a field and the remainder is always added, so "x;;y" gives three fields and
    // an empty line gives one empty field.
    for (;;) {
        std::size_t p = line.find(';', start);
        if (p == std::string::npos) {
            fields.emplace_back(line.substr(start));
            break;
        }
        fields.emplace_back(line.substr(start, p - start));
        start = p + 1;
    }
    return fields;
}

void ReadProfileTable(const std::string& content, DynArray<ProfileRec>& table) {
    std::vector<std::string> lines = DataLines(content, 4);
    table.erase();
    table.redim(0, static_cast<int>(lines.size()) - 1);
    for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
        std::vector<std::string> f = SplitFields(lines[static_cast<std::size_t>(n)]);
        ProfileRec& p = table[n];
        p.Series = Field(f, 0);
        p.CType = static_cast<Integer>(TextToInteger(Field(f, 1)));
        p.Fab = Field(f, 2);
        p.Name = Field(f, 3);
        p.H = Num(f, 4);
        p.B1 = Num(f, 5);
        // The table gives one flange width and thickness, which the second flange copies; columns
        // 9, 11, 14 and 18 feed no field.
        p.B2 = p.B1;
        p.Tf1 = Num(f, 6);
        p.Tf2 = p.Tf1;
        p.Tw = Num(f, 7);
        p.R = Num(f, 8);
        p.A = Num(f, 10);
        p.Mass = Num(f, 12);
        p.Iy = Num(f, 13);
        p.WplY = Num(f, 15);
        p.Iz = Num(f, 16);
        p.WelZ = Num(f, 17);
        p.It = Num(f, 19);
        p.Iw = Num(f, 20);
        p.TableIndex = static_cast<Integer>(n);
        p.DisplayName = p.Name;
    }
}

void ReadRailTable(const std::string& content, DynArray<RailRec>& table) {
    std::vector<std::string> lines = DataLines(content, 1);
    // The table is sized to 0..0 first and resized only when rows exist, so a file with no data
    // rows leaves bounds 0..0 rather than 0..-1.
    table.redim(0, 0);
    if (!lines.empty()) table.redim(0, static_cast<int>(lines.size()) - 1);
    for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
        std::vector<std::string> f = SplitFields(lines[static_cast<std::size_t>(n)]);
        RailRec& r = table[n];
        r.Id = Field(f, 0);
        r.Designation = Field(f, 1);
        // Fields 2 to 13 fill these twelve members in this order: field 2 is Ax and field 13 is
        // F3.
        Single* numbers[] = {&r.Ax, &r.Mass, &r.Hr, &r.Br, &r.Kr, &r.R1,
                             &r.E1, &r.Iy,   &r.H2, &r.H3, &r.F2, &r.F3};
        for (std::size_t k = 0; k < 12; ++k) *numbers[k] = Num(f, k + 2);
    }
}

void ReadSteelGradeTable(const std::string& content, DynArray<SteelGradeRec>& table) {
    std::vector<std::string> lines = DataLines(content, 1);
    table.redim(0, 0);
    if (!lines.empty()) table.redim(0, static_cast<int>(lines.size()) - 1);
    for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
        std::vector<std::string> f = SplitFields(lines[static_cast<std::size_t>(n)]);
        SteelGradeRec& s = table[n];
        s.MatName = Field(f, 0);
        s.Fyk1 = Num(f, 1);
        s.Fyk2 = Num(f, 2);
    }
}

bool ReadWholeFile(const std::string& path, std::string& content) {
    return ReadRegularFile(path, kMaxTableFileBytes, content).status == FileReadStatus::Read;
}

TableLoadResult LoadTables(const std::string& folder, TableSet& tables) {
    struct Step {
        const char* file;
        int needed;
        int (*read)(const std::string&, TableSet&);
    };
    const Step steps[] = {
        {kProfileTableFile, kProfileRowsNeeded,
         [](const std::string& c, TableSet& t) { ReadProfileTable(c, t.ProfileTable); return t.ProfileTable.count(); }},
        {kRailTableFile, kRailRowsNeeded,
         [](const std::string& c, TableSet& t) { ReadRailTable(c, t.RailTable); return t.RailTable.count(); }},
        {kSteelGradeTableFile, kSteelGradeRowsNeeded,
         [](const std::string& c, TableSet& t) { ReadSteelGradeTable(c, t.SteelGrades); return t.SteelGrades.count(); }},
    };
    // Files are handled in the order of steps, and the first failure returns at once: tables
    // already read stay filled in `tables`, and later ones are not touched.
    for (const Step& s : steps) {
        std::string path = (std::filesystem::path(folder) / s.file).string();
        std::string content;
        if (!ReadWholeFile(path, content))
            return {false, "The table file " + path + " is missing or cannot be read."};
        int rows = s.read(content, tables);
        if (rows < s.needed)
            return {false, "The table file " + path + " holds " + std::to_string(rows) +
                               " rows; at least " + std::to_string(s.needed) + " are needed."};
    }
    return {};
}

}  // namespace tavrik
