#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <utility>

namespace tavrik {
namespace {

FileReadResult Result(FileReadStatus status, int error = 0) { return {status, error, {}}; }

FileReadResult FromErrno(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return Result(FileReadStatus::NotFound, err);
        case EACCES:
        case EPERM:
            return Result(FileReadStatus::NoAccess, err);
        case ENXIO:  // a socket opened as a file
            return {FileReadStatus::NotRegular, err, "a socket"};
        default:
            return Result(FileReadStatus::Failed, err);
    }
}

// Judges a file by its status; Read when it may be read.
FileReadResult ByKind(const struct stat& st, std::size_t maxBytes) {
    if (S_ISDIR(st.st_mode)) return Result(FileReadStatus::Folder);
    if (!S_ISREG(st.st_mode)) return {FileReadStatus::NotRegular, 0, SpecialFileKind(st.st_mode)};
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes)
        return Result(FileReadStatus::TooLarge);
    return Result(FileReadStatus::Read);
}

}  // namespace

std::string SpecialFileKind(unsigned mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "a special file";
}

FileReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& content) {
    // The name is judged before it is opened, so that opening a device has
    // no effect either.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return FromErrno(errno);
    if (FileReadResult kind = ByKind(st, maxBytes); kind.status != FileReadStatus::Read) return kind;

    // Not blocking, in case the name was replaced by a pipe in the meantime;
    // the opened file is judged again for the same reason.
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return FromErrno(errno);
    auto closing = [fd](FileReadResult r) {
        ::close(fd);
        return r;
    };
    if (::fstat(fd, &st) != 0) return closing(FromErrno(errno));
    if (FileReadResult kind = ByKind(st, maxBytes); kind.status != FileReadStatus::Read) return closing(kind);

    // At most maxBytes + 1 bytes are read: a file that grew past the limit
    // after it was judged is refused all the same.
    std::string bytes;
    try {
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                return closing(Result(FileReadStatus::Failed, errno));
            }
            if (n == 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
            if (bytes.size() > maxBytes) return closing(Result(FileReadStatus::TooLarge));
        }
    } catch (const std::bad_alloc&) {
        return closing(Result(FileReadStatus::Failed, ENOMEM));
    }
    ::close(fd);
    content = std::move(bytes);
    return Result(FileReadStatus::Read);
}

}  // namespace tavrik
