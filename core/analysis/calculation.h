#pragma once
// The Calculate command without its windows: input check, train and girder
// lengths, fit test, the ULS and SLS part, the fatigue assessment.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/interaction.h"
#include "analysis/moving_load.h"
#include "analysis/progress.h"
#include "model/model.h"

namespace tavrik {

// The parts of a run that other subsystems supply. Each may be empty (then
// that part does nothing). A part may throw AnalysisError (or any
// std::exception) to end the run with its message.
struct RunOptions {
    AnalysisPath path = AnalysisPath::Fast;
    // Called once the input check and the fit test have passed, before any
    // analysis: the window layer shows the hourglass and, for two cranes,
    // opens the progress window (a new window: it sets
    // m.Analysis.ProgressText to "Text1" first).
    std::function<void(Model&)> analysisStarting;
    // The ULS and SLS checks, after the SLS analysis.
    std::function<void(Model&)> designChecks;
    // The checks' ratios that the ULS analysis keeps the interaction records
    // with (interaction.h), made once the span sections are computed.
    std::function<std::unique_ptr<InteractionRatios>(const Model&)> interactionRatios;
    // The fatigue assessments: overhead crane when NumCranes = 2 or
    // CraneType = 1, else the monorail. They run AnalyseMovingLoadsFLS with
    // the context they are given.
    std::function<void(Model&, AnalysisContext&)> fatigueOverheadCrane;
    std::function<void(Model&, AnalysisContext&)> fatigueMonorail;
    // Judges the stored fatigue input right after the stored ranges; a
    // message refuses the run as the input check's messages do.
    std::function<std::string(const Model&)> fatigueInputCheck;
    // Seconds since midnight (local time) for the elapsed-time line of a
    // two-crane run; empty: the system clock.
    std::function<double()> secondsSinceMidnight;
    // A time of day in the system's time format; empty: "HH:MM:SS".
    std::function<std::string(int secondsOfDay)> formatTimeOfDay;
};

// The options RunCalculation(m, progress) uses; the program registers the
// checks and the fatigue assessment here at start-up.
RunOptions& DefaultRunOptions();

enum class RunStatus {
    Completed,
    InputRefused,     // inputMessages hold the input check's messages
    TrainDoesNotFit,  // message holds the fit-test text
    Failed,           // message says why; ResultsValid is False
    AlreadyRunning,   // a run is under way (Calculate pressed while it yields)
};

struct RunOutcome {
    bool ok = false;  // a complete run: ResultsValid is True
    RunStatus status = RunStatus::Failed;
    // Fit test: "<needed> > <girder> ; Traversen ryms ej på traversbalken!!",
    // shown with the exclamation icon. Failed: the reason. Windows-1252.
    std::string message;
    // The input check's messages, each in its own box with the exclamation
    // icon, in this order (also when the check passed, none).
    std::vector<std::string> inputMessages;
    bool twoCranes = false;  // the progress window belongs to this run
};

RunOutcome RunCalculation(Model& m, ProgressSink* progress);
RunOutcome RunCalculation(Model& m, ProgressSink* progress, const RunOptions& options);

// Section properties, then AnalyseULSAndSLS, then the design checks.
void RunULSAndSLS(Model& m, AnalysisContext& ctx, const RunOptions& options);
// ULS loads and analysis, the last-support reactions, SLS loads and
// analysis; needs the span section properties in place.
void AnalyseULSAndSLS(Model& m, AnalysisContext& ctx);

// Wheelbase1, Wheelbase2, TrainLength and BeamLength as the run forms them
// (32-bit sums in the specified order); returns the length the train needs
// from the first support, LoadPosition + TrainLength.
Single FormRunLengths(ProjectRecord& p);


}  // namespace tavrik
