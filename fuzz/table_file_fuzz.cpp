// Feeds arbitrary bytes to one of the three table readers, chosen when it is
// built: TAVRIK_FUZZ_TABLE 1 reads profiles, 2 rails, 3 steel grades. Besides
// the sanitizers' findings, it stops on a table that does not hold one
// element per line after the header, each filled from that line.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "files/table_files.h"

using namespace tavrik;

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

[[maybe_unused]] bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The data lines after `header` lines, each split into its fields, which
// must join to the line again.
std::vector<std::vector<std::string>> Rows(const std::string& content, std::size_t header) {
    const std::vector<std::string> lines = SplitLines(content);
    std::vector<std::vector<std::string>> rows;
    for (std::size_t n = header; n < lines.size(); ++n) {
        std::vector<std::string> fields = SplitFields(lines[n]);
        std::string joined = fields.front();
        for (std::size_t k = 1; k < fields.size(); ++k) joined += ";" + fields[k];
        Require(joined == lines[n]);
        rows.push_back(std::move(fields));
    }
    return rows;
}

const std::string& Field(const std::vector<std::string>& f, std::size_t k) {
    static const std::string empty;
    return k < f.size() ? f[k] : empty;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
#if TAVRIK_FUZZ_TABLE == 1
    const auto rows = Rows(content, 4);
    DynArray<ProfileRec> table;
    ReadProfileTable(content, table);
    Require(table.count() == static_cast<int>(rows.size()));
    for (int n = 0; n < table.count(); ++n) {
        const ProfileRec& p = table[n];
        const auto& f = rows[static_cast<std::size_t>(n)];
        Require(p.Series == Field(f, 0) && p.Fab == Field(f, 2) && p.Name == Field(f, 3));
        Require(p.DisplayName == p.Name && p.TableIndex == static_cast<Integer>(n));
        Require(SameBits(p.B2, p.B1) && SameBits(p.Tf2, p.Tf1));
    }
#elif TAVRIK_FUZZ_TABLE == 2
    const auto rows = Rows(content, 1);
    DynArray<RailRec> table;
    ReadRailTable(content, table);
    // The table keeps one empty element when the file has no rows.
    Require(table.lbound() == 0 && table.count() == (rows.empty() ? 1 : static_cast<int>(rows.size())));
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const RailRec& r = table[static_cast<int>(n)];
        Require(r.Id == Field(rows[n], 0) && r.Designation == Field(rows[n], 1));
    }
#elif TAVRIK_FUZZ_TABLE == 3
    const auto rows = Rows(content, 1);
    DynArray<SteelGradeRec> table;
    ReadSteelGradeTable(content, table);
    Require(table.lbound() == 0 && table.count() == (rows.empty() ? 1 : static_cast<int>(rows.size())));
    for (std::size_t n = 0; n < rows.size(); ++n)
        Require(table[static_cast<int>(n)].MatName == Field(rows[n], 0));
#else
#error "TAVRIK_FUZZ_TABLE must be 1, 2 or 3"
#endif
    return 0;
}
