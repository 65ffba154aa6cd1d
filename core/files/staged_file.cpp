#include "files/staged_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "files/regular_file.h"

namespace tavrik {
namespace {

namespace fs = std::filesystem;

// Links are followed as far as the system itself would follow them.
constexpr int kMaxLinks = 40;

fs::path FolderOf(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

std::string ErrnoText(int err) { return std::strerror(err); }

// The text a symbolic link holds; empty when it cannot be read.
std::string ReadLink(const std::string& path, std::size_t size) {
    std::string target(size + 1, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return {};
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            return target;
        }
        // The link changed meanwhile and grew: read it again, larger.
        target.assign(target.size() * 2, '\0');
    }
}

// Makes a new name in a folder durable; the file is complete either way.
void SyncFolder(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

}  // namespace

OutputTarget ResolveOutputFile(const std::string& chosen) {
    if (chosen.empty()) return {false, {}, "has no name"};
    std::string path = chosen;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            // Nothing of that name yet: a new file. Whether its folder takes
            // it is found when the file is made.
            if (errno == ENOENT) return {true, path, {}};
            return {false, {}, "cannot be reached: " + ErrnoText(errno)};
        }
        if (S_ISLNK(st.st_mode)) {
            if (links >= kMaxLinks) return {false, {}, "is a chain of links that does not end"};
            const std::string to = ReadLink(path, static_cast<std::size_t>(st.st_size));
            if (to.empty()) return {false, {}, "is a link that cannot be read: " + ErrnoText(errno)};
            path = (FolderOf(path) / to).string();
            continue;
        }
        if (S_ISDIR(st.st_mode)) return {false, {}, "is a folder"};
        if (!S_ISREG(st.st_mode)) return {false, {}, "is " + SpecialFileKind(st.st_mode)};
        if (::access(path.c_str(), W_OK) != 0) return {false, {}, "is read-only"};
        return {true, path, {}};
    }
}

std::string WriteErrorText(int err) {
    switch (err) {
        case ENOSPC: return "the disk is full";
        case EDQUOT: return "the disk quota is used up";
        case EFBIG: return "the file would be larger than the system allows";
        default: return ErrnoText(err);
    }
}

std::string WhyFileCannotGrow(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    // One byte at the start of the next block past the end: the file system
    // has to find a block for it, as it had for the write that failed.
    const off_t block = st.st_blksize > 0 ? st.st_blksize : 4096;
    const off_t size = st.st_size > 0 ? st.st_size : 0;
    const off_t at = (size / block + 1) * block;
    // Past the process's file size limit the write would end the program
    // (SIGXFSZ); the limit answers without it.
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(at) >= limit.rlim_cur)
        return WriteErrorText(EFBIG);
    const char zero = 0;
    ssize_t n = -1;
    do n = ::pwrite(fd, &zero, 1, at);
    while (n < 0 && errno == EINTR);
    if (n != 1) return n < 0 ? WriteErrorText(errno) : std::string();
    if (::ftruncate(fd, size) != 0) return {};
    // A file system that had kept a block for the file beyond its end took
    // the byte there; it is full all the same when no free block is left
    // (root may use the blocks kept back for it).
    struct statvfs fsInfo {};
    if (::fstatvfs(fd, &fsInfo) == 0 && (::geteuid() == 0 ? fsInfo.f_bfree : fsInfo.f_bavail) == 0)
        return WriteErrorText(ENOSPC);
    return {};
}

bool NameIsFree(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

StagedFile::~StagedFile() { Discard(); }

bool StagedFile::Create(const std::string& target) {
    Discard();
    error_ = 0;
    const fs::path t(target);
    const std::string name = t.filename().string();
    // Named after its target, so that one left behind by a crash tells what
    // it was; a very long name leaves no room for that.
    const std::string pattern = name.size() <= 200 ? "." + name + ".XXXXXX" : ".tavrik-XXXXXX";
    std::string temp = (FolderOf(t) / pattern).string();

    // A replaced file keeps its permissions; a new one gets those the user's
    // mask gives every new file.
    mode_t mode = 0;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = static_cast<mode_t>(0666 & ~mask);
    }

    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    temp_ = std::move(temp);
    fd_ = fd;
    if (::fchmod(fd_, mode) != 0) {
        error_ = errno;
        Discard();
        return false;
    }
    return true;
}

bool StagedFile::Finish() {
    if (temp_.empty()) return false;
    int fd = fd_;
    fd_ = -1;
    if (fd < 0) {
        fd = ::open(temp_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error_ = errno;
            return false;
        }
    }
    // fsync reaches the file whichever descriptor wrote to it.
    if (::fsync(fd) != 0) {
        error_ = errno;
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error_ = errno;
        return false;
    }
    return true;
}

StagedFile::Commit StagedFile::Place(const std::string& target, bool replace) {
    if (temp_.empty()) return Commit::Failed;
    if (fd_ >= 0 && !Finish()) return Commit::Failed;
    if (replace) {
        if (::rename(temp_.c_str(), target.c_str()) != 0) {
            error_ = errno;
            return Commit::Failed;
        }
    } else if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        const int err = errno;
        if (err == EEXIST) return Commit::NameTaken;
        if (err != EINVAL && err != ENOSYS) {
            error_ = err;
            return Commit::Failed;
        }
        // A file system that cannot rename without replacing: a second link,
        // which is refused for a taken name just the same, then the first
        // one goes.
        if (::link(temp_.c_str(), target.c_str()) != 0) {
            if (errno == EEXIST) return Commit::NameTaken;
            error_ = errno;
            return Commit::Failed;
        }
        ::unlink(temp_.c_str());
    }
    temp_.clear();
    SyncFolder(FolderOf(fs::path(target)));
    return Commit::Done;
}

void StagedFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

std::string StagedFile::ErrorText() const { return WriteErrorText(error_); }

}  // namespace tavrik
