#pragma once
// What a calculation run reports while it works. The window side shows it in
// the progress window (log text and bar); tests and batch runs may keep it.
// No Qt here: the analysis only talks to this interface.
#include <string>

namespace tavrik {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;

    // `text` is the whole log as the run has made it now (it replaces what is
    // shown), `percent` the bar's value, 0 to 100.
    virtual void Report(const std::string& text, int percent) = 0;

    // The log as it is shown now; the drivers append their lines to it. A run
    // whose window was closed starts again from the window's initial text.
    virtual std::string Text() const { return {}; }

    // Called once per wheel-train position, and between positions at least
    // every few tens of milliseconds of other work (with a Report that moves
    // the bar), so that the windows stay painted.
    virtual void Yield() {}

    // Called once the input check and the fit test have passed, right before
    // the analyses start: the busy pointer, and with two cranes the progress
    // window is shown.
    virtual void RunStarting(bool twoCranes) { (void)twoCranes; }
};

}  // namespace tavrik
