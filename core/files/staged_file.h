#pragma once
// Writing a file so that its name never shows a half-written file: the
// content goes into a new temporary file beside the target, which takes the
// target's name only once it is complete and on disk. A write that fails or
// is dropped leaves the target as it was and removes only the temporary file.
#include <string>

namespace tavrik {

// Where a name chosen for a new or replaced file leads.
struct OutputTarget {
    bool ok = false;
    // The file that is written: the chosen name with its symbolic links
    // followed, so that the link stays and the file it names is replaced.
    std::string path;
    // Why it cannot be written (without the name), when !ok: "is a folder",
    // "is a named pipe", "is read-only", ...
    std::string why;
};

// Follows the chosen name's links to the file they name (also when that
// file does not exist yet) and judges it: an existing entry that is not a
// regular file, or that may not be written, is refused. Opens nothing.
OutputTarget ResolveOutputFile(const std::string& chosen);

// Whether no directory entry of any kind holds the name; a symbolic link
// that names nothing holds it all the same.
bool NameIsFree(const std::string& path);

// The reason of a failed write in words: a full disk, a used-up quota and a
// file past the size the system allows are said plainly, other failures as
// the system names them.
std::string WriteErrorText(int err);

// Why the file open on `fd` cannot grow by another block now, in the words
// of WriteErrorText ("the disk is full"); empty when it can. For a write
// that failed through a descriptor whose error is not known. The file keeps
// its size and content.
std::string WhyFileCannotGrow(int fd);

class StagedFile {
public:
    enum class Commit { Done, NameTaken, Failed };

    StagedFile() = default;
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Creates the temporary file beside `target`, open for writing, with the
    // permissions of the file it will replace or those of a new file.
    bool Create(const std::string& target);
    // The temporary file and its open descriptor (-1 once closed).
    const std::string& path() const { return temp_; }
    int fd() const { return fd_; }
    // Closes the descriptor; what others wrote by name is flushed to disk.
    bool Finish();
    // Gives the finished file the name `target`: replacing what is there, or
    // only while no entry holds the name (NameTaken: the temporary file stays
    // for another name).
    Commit Place(const std::string& target, bool replace);
    // Removes the temporary file unless it was placed.
    void Discard();

    // errno of the last failure, and its text in the words of WriteErrorText.
    int error() const { return error_; }
    std::string ErrorText() const;

private:
    std::string temp_;
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace tavrik
