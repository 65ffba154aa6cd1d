// Feeds arbitrary bytes to the project-file reader. Besides the sanitizers'
// findings, it stops on any accepted record that breaks what the rest of the
// program relies on or that does not write back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/project_file.h"

using namespace tavrik;

namespace {

std::size_t ProfileBytes(const ProfileRec& p) {
    return 736 + p.Series.size() + p.Fab.size() + p.Name.size() + p.ReinfType.size() +
           p.ReinfText.size() + p.DisplayName.size();
}

std::size_t BlockTextBytes(const FatigueBlockRec& b) {
    return b.Param1.Text.size() + b.Param2.Text.size() + b.Param3.Text.size() +
           b.Param4.Text.size() + b.Param5.Text.size() + b.Param6.Text.size() +
           b.Param7.Text.size();
}

// The file size the layout gives for a record.
std::size_t LayoutSize(const ProjectRecord& p) {
    std::size_t n = 1008 + p.ProjectName.size() + p.ProjectIdent.size() + p.RailName.size() +
                    p.MaterialName.size() + BlockTextBytes(p.FatigueBlockOverhead) +
                    BlockTextBytes(p.FatigueBlockMonorail);
    for (const ProfileRec& e : p.ProfileLibrary.raw()) n += ProfileBytes(e);
    for (const ProfileRec& e : p.SpanProfile.raw()) n += ProfileBytes(e);
    return n;
}

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ProjectRecord p;
    const FileResult r = ParseProject(bytes, p);
    if (!r.ok) {
        Require(!r.message.empty());
        Require(p == ProjectRecord{});  // a refused file leaves the record alone
        return 0;
    }

    Require(p.ProfileLibrary.lbound() == 0 && p.ProfileLibrary.count() >= 1);
    Require(p.SpanProfile.lbound() == 1 && p.SpanProfile.ubound() == 30);
    Require(FindInvalidProjectValue(p).empty());
    Require(p.ProfileLibrary.count() <= static_cast<int>(size / 736));

    const std::string written = SerializeProject(p);
    Require(written.size() == LayoutSize(p));
    ProjectRecord again;
    Require(ParseProject(written, again).ok);
    Require(SerializeProject(again) == written);
    return 0;
}
