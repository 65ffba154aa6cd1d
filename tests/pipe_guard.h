// A named pipe with no writer, for tests of readers that must refuse it
// without blocking. Should a reader block on it all the same, the guard opens
// the writing end after a few seconds: the blocked reader wakes, sees the end
// of the data at once and the test fails on its result instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace tavrik::testing {

class PipeGuard {
public:
    explicit PipeGuard(std::string path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        if (!made_) return;
        watchdog_ = std::thread([this] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!done_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (done_) return;
            fired_ = true;
            // Opening the writing end succeeds only once a reader waits on it.
            while (!done_) {
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~PipeGuard() {
        done_ = true;
        if (watchdog_.joinable()) watchdog_.join();
        if (made_) ::unlink(path_.c_str());
    }
    PipeGuard(const PipeGuard&) = delete;
    PipeGuard& operator=(const PipeGuard&) = delete;

    bool made() const { return made_; }
    // True when the guard had to wake a reader (or ran out of time).
    bool fired() const { return fired_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> fired_{false};
    std::thread watchdog_;
};

}  // namespace tavrik::testing
