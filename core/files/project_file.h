#pragma once
// The project file: the project record written whole, little-endian, with no
// header, as the layout of ProjectRecord gives.
#include <string>

#include "model/model.h"

namespace tavrik {

struct FileResult {
    bool ok = true;
    std::string message;  // for the user; names the file where that helps
};

// Writes the project to a temporary file beside `path` and renames it over
// `path` only after a complete, flushed write.
FileResult SaveProjectFile(const std::string& path, const ProjectRecord& project);

// Reads the file into a separate record and validates it; only a complete and
// valid file replaces m.Project (and refreshes m.Work.Epsilon). On failure
// m.Project is left exactly as it was.
FileResult OpenProjectFile(const std::string& path, Model& m);

// The byte form of a project record, and its validated reading.
std::string SerializeProject(const ProjectRecord& project);
FileResult ParseProject(const std::string& bytes, ProjectRecord& out);

}  // namespace tavrik
