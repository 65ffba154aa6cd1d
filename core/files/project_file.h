#pragma once
// The project file: the project record written whole, little-endian, with no
// header, as the layout of ProjectRecord gives.
#include <cstddef>
#include <string>

#include "model/model.h"

namespace tavrik {

struct FileResult {
    bool ok = true;
    std::string message;  // for the user; names the file where that helps
};

// Messages of the three file errors users know from the program; the window
// shows them with the exclamation icon. Any other failure to open gives a
// message naming the file and what is wrong with it.
inline constexpr const char* kCantFindFileMessage = " Can't find file ";
inline constexpr const char* kEndOfFilePassedMessage = " End of file passed ";
inline constexpr const char* kPathNotFoundMessage = " Path not found ";

// The largest project file that is read. Its layout bounds it: a fixed part
// of 1008 bytes, 18 texts of at most 65535 bytes (1.2 MB), at most 30 span
// sections and a library numbered by 16-bit integers (at most 32768
// sections), each section 736 bytes plus names the program forms of a few
// dozen characters (under 200 bytes in all): about 32 MB at the very most.
// Twice that leaves a wide margin. Save refuses a larger project, and Open
// refuses a larger file unread instead of filling the memory with it.
inline constexpr std::size_t kMaxProjectFileBytes = std::size_t{64} << 20;

// Writes the project to a temporary file beside `path` and renames it over
// `path` only after a complete, flushed write. A project that could not be
// opened again (a value out of range, a number that is not finite, more
// than kMaxProjectFileBytes in all) is not written. On failure the message
// gives the reason (without the path) and the file at `path` is as it was.
FileResult SaveProjectFile(const std::string& path, const ProjectRecord& project);

// Reads the file into a separate record and validates it; only a complete and
// valid file replaces m.Project (and refreshes m.Work.Epsilon when Fyk > 0).
// On failure m.Project, m.Work and m.Status are left exactly as they were.
FileResult OpenProjectFile(const std::string& path, Model& m);

// The byte form of a project record (texts longer than 65535 bytes are cut,
// which SaveProjectFile refuses beforehand), and its validated reading. A
// successful ParseProject also gives every profile with an empty DisplayName
// its Name, and extends a span-profile array read with fewer than 30 elements
// to 1 To 30. Bytes after the record are ignored. On failure `out` is
// unchanged and the message is kEndOfFilePassedMessage when the data end
// early, else what is wrong (without a file name).
std::string SerializeProject(const ProjectRecord& project);
FileResult ParseProject(const std::string& bytes, ProjectRecord& out);

// Why the record could not be saved and opened again, or empty when it can:
// array bounds, enumerations out of range, numbers the calculation uses that
// are not finite, texts too long for the file.
std::string FindInvalidProjectValue(const ProjectRecord& project);

}  // namespace tavrik
