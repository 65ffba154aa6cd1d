// A named pipe with no other end, for tests of readers and writers that must
// refuse it without blocking. Should one block on it all the same, the guard
// opens the other end after a few seconds: a blocked reader wakes and sees the
// end of the data at once, a blocked writer wakes and its data are read and
// dropped, and the test fails on the result instead of hanging.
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
            // The reading end, held until the test ends, wakes a writer; a
            // writing end opened and closed again wakes a reader, which then
            // finds no writer and so the end of the data.
            const int in = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
            char drop[4096];
            while (!done_) {
                const int out = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (out >= 0) ::close(out);
                if (in >= 0)
                    while (::read(in, drop, sizeof drop) > 0) {
                    }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (in >= 0) ::close(in);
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
