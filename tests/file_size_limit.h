// Writes past a size limit fail for the life of the guard, as they do on a
// disk that is full there: the process's file size limit (RLIMIT_FSIZE),
// which binds root as well, with the signal that the limit sends ignored.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tavrik::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        if (set_) ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool set() const { return set_; }

private:
    rlimit old_{};
    bool set_ = false;
    void (*oldSignal_)(int) = SIG_DFL;
};

}  // namespace tavrik::testing
