#pragma once
#include <string>

namespace tavrik {

// Progress of a calculation run, for the window layer to repaint.
struct ProgressSink {
    virtual ~ProgressSink() = default;
    virtual void Report(const std::string& text, int percent) = 0;
    virtual void Yield() {}
};

}  // namespace tavrik
