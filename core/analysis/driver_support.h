#pragma once
// Pieces the reference and the fast moving-load walk share.
#include <chrono>
#include <string>

#include "analysis/moving_load.h"

namespace tavrik {

enum class LimitState { ULS, SLS, FLS };

// Progress text and value as the progress window shows them.
class ProgressLog {
public:
    ProgressLog(Model& m, ProgressSink* sink, LimitState ls);
    // The value and text of a position of train step i.
    void Position(int i);
    // Shows `percent` without touching the stored value or text; for a walk
    // that does not visit the positions in order.
    void Intermediate(double percent);
    void Yield();
    // For work between positions: yields and shows `percent` as
    // Intermediate does once kBusyInterval has passed since the sink last
    // heard from the run, so that the windows stay painted and the text
    // moves however long a stretch of work takes.
    void Busy(double percent);
    void Finish();

    static constexpr std::chrono::milliseconds kBusyInterval{20};

private:
    using Clock = std::chrono::steady_clock;
    void Publish();
    Model& m_;
    ProgressSink* sink_;
    LimitState ls_;
    std::string head_;
    int D_ = 0;
    Clock::time_point heard_{};
};

void WriteTraceEntry(Model& m, int i, const WheelSetRec& crane1, const WheelSetRec& crane2);

// The per-position walks; the driver has re-dimensioned the result arrays
// and the trace.
void WalkReference(Model& m, AnalysisContext& ctx, LimitState ls, const StepPlan& plan, ProgressLog& log);
void WalkFast(Model& m, AnalysisContext& ctx, LimitState ls, const StepPlan& plan, ProgressLog& log);

}  // namespace tavrik
