// TEMPORARY stand-in for core/files/project_file.cpp so that the window tests
// link before the real project file lands. Delete this file when merging it.
// It keeps only the fields the window tests look at, in a text form.
#include <cmath>
#include <fstream>
#include <sstream>

#include "files/project_file.h"

namespace tavrik {
namespace {
// First line of every serialized record; ParseProject rejects input that does not begin with it.
const char* kMagic = "TEMP-TVRX";
}

// Writes the magic line, the four names one per line, then the numeric fields space-separated on
// one line; of the arrays, only SpanLength[1] and WheelVk[5] are written.
std::string SerializeProject(const ProjectRecord& p) {
    std::ostringstream o;
    o << kMagic << '\n'
      << p.ProjectName << '\n'
      << p.ProjectIdent << '\n'
      << p.RailName << '\n'
      << p.MaterialName << '\n'
      << p.CraneType << ' ' << p.NumCranes << ' ' << p.LoadFixed << ' ' << p.LoadStartStopOutside
      << ' ' << p.Fyk << ' ' << p.SpanLength[1] << ' ' << p.WheelVk[5] << '\n';
    return o.str();
}

FileResult ParseProject(const std::string& bytes, ProjectRecord& out) {
    std::istringstream in(bytes);
    std::string magic;
    // Parses into a copy of out, so fields not held in the text keep their current values and out
    // is left untouched on any failure.
    ProjectRecord p = out;
    if (!std::getline(in, magic) || magic != kMagic) return {false, " End of file passed "};
    std::getline(in, p.ProjectName);
    std::getline(in, p.ProjectIdent);
    std::getline(in, p.RailName);
    std::getline(in, p.MaterialName);
    // A missing or non-numeric value on the last line fails the whole parse.
    if (!(in >> p.CraneType >> p.NumCranes >> p.LoadFixed >> p.LoadStartStopOutside >> p.Fyk >>
          p.SpanLength[1] >> p.WheelVk[5]))
        return {false, " End of file passed "};
    out = p;
    return {};
}

FileResult SaveProjectFile(const std::string& path, const ProjectRecord& project) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return {false, "Cannot write " + path};
    f << SerializeProject(project);
    f.close();
    // Checked again after close, so that a write error that only shows up when the file is flushed
    // is still reported.
    if (!f) return {false, "Cannot write " + path};
    return {};
}

FileResult OpenProjectFile(const std::string& path, Model& m) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return {false, " Can't find file "};
    std::stringstream ss;
    ss << f.rdbuf();
    // The model changes only when the parse succeeds.
    ProjectRecord p = m.Project;
    FileResult r = ParseProject(ss.str(), p);
    if (!r.ok) return r;
    m.Project = p;
    // Epsilon follows the parsed Fyk: a Fyk of 355 gives sqrt(235/355) ≈ 0.814, and a Fyk of zero
    // or below leaves Epsilon as it was.
    if (p.Fyk > 0) m.Work.Epsilon = static_cast<Single>(std::sqrt(235.0 / p.Fyk));
    return {};
}

}  // namespace tavrik
