#pragma once
// Reading a whole file that the program takes as data (a project, a table).
// Only a regular file is read: a named pipe without a writer would block the
// caller for good and a device such as /dev/zero never ends, so anything else
// is refused by its kind before it is opened for reading. A file larger than
// the caller allows is refused without being read.
#include <cstddef>
#include <string>

namespace tavrik {

enum class FileReadStatus {
    Read,        // content holds the whole file
    NotFound,    // nothing of that name (or a part of the path is no folder)
    NoAccess,    // the file or a folder on the way may not be read or entered
    Folder,      // a folder of that name
    NotRegular,  // a device, named pipe or socket
    TooLarge,    // more than the allowed bytes
    Failed,      // opening or reading failed otherwise (see error)
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Failed;
    int error = 0;          // errno of the failing call, 0 when none
    std::string kind;       // NotRegular: "a device", "a named pipe", "a socket"
};

// Reads the file at `path` into `content` when it is a regular file of at
// most `maxBytes` bytes; otherwise `content` is unchanged. Never blocks on a
// pipe or device and never throws.
FileReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& content);

// What a file of this st_mode is when it is neither a regular file nor a
// folder: "a named pipe", "a socket", "a device" or "a special file".
std::string SpecialFileKind(unsigned mode);

}  // namespace tavrik
