/*
 * Runs one Calculate without any window. It refuses a second run while one is under way, derives
 * Epsilon from fyk, runs the input checks one after another, forms the run lengths and tests that
 * the train fits the girder. It then runs the ULS and SLS part and the fatigue part through the
 * callbacks in RunOptions. Every refusal or failure comes back as a RunOutcome with a status and a
 * message rather than as an exception, and any exception from a part marks the results invalid.
 * The Running flag is held for the whole call and cleared on every exit.
 */
#include "analysis/calculation.h"

#include "files/number_format.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>
#include <new>

#include "analysis/analysis_error.h"
#include "analysis/input_check.h"
#include "analysis/span_properties.h"
#include "loads/crane_use.h"

namespace tavrik {
namespace {

// Local seconds since midnight, keeping the part below a second. The whole seconds come from the
// broken-down local time, and the difference between now and its time_t second is added on.
double SystemSecondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    const auto sub = std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + sub;
}

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Formats as HH:MM:SS; e.g. 3725 gives 01:02:05.
std::string DefaultTimeOfDay(int seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

// Sets the flag on construction and clears it in the destructor. Any return or exception therefore
// leaves Running false, so the next Calculate is not refused as already running.
struct RunningFlag {
    explicit RunningFlag(bool& f) : flag(f) { flag = true; }
    ~RunningFlag() { flag = false; }
    bool& flag;
};

}  // namespace

RunOptions& DefaultRunOptions() {
    static RunOptions options;
    return options;
}

void RunULSAndSLS(Model& m, AnalysisContext& ctx, const RunOptions& options) {
    SectionCheck c = CalcSpanSectionProperties(m);
    if (c.ok) c = CheckSpanStiffness(m);
    if (!c.ok) throw AnalysisError(c.message);
    const std::unique_ptr<InteractionRatios> ratios =
        options.interactionRatios ? options.interactionRatios(m) : nullptr;
    // The ratios serve this ULS analysis alone, not the fatigue passes after it.
    struct Lend {
        AnalysisContext& ctx;
        ~Lend() { ctx.interaction = nullptr; }
    } lend{ctx};
    // Lend clears the pointer in its destructor, so an exception from AnalyseULSAndSLS or the
    // design checks also drops it. Lend is declared after ratios, so it is destroyed first and ctx
    // never points at freed ratios.
    ctx.interaction = ratios.get();
    AnalyseULSAndSLS(m, ctx);
    if (options.designChecks) options.designChecks(m);
}

RunOutcome RunCalculation(Model& m, ProgressSink* progress) {
    return RunCalculation(m, progress, DefaultRunOptions());
}

RunOutcome RunCalculation(Model& m, ProgressSink* progress, const RunOptions& options) {
    RunOutcome out;
    // Checked before RunningFlag is made, so this refusal leaves the running run's flag set.
    if (m.Analysis.Running) {
        out.status = RunStatus::AlreadyRunning;
        out.message = "A calculation is already running.";
        return out;
    }
    RunningFlag running(m.Analysis.Running);
    ProjectRecord& p = m.Project;

    // E.g. fyk 355 gives about 0.814. A fyk of 0 or below gives an infinite or NaN value, which is
    // only refused by the test inside the try.
    m.Work.Epsilon = static_cast<Single>(std::sqrt(235.0 / p.Fyk));

    InputCheckResult input = CheckInput(m);
    if (input.ok) input = CheckStoredRanges(m);
    if (input.ok && options.fatigueInputCheck) {
        if (std::string why = options.fatigueInputCheck(m); !why.empty()) {
            input.ok = false;
            input.messages.push_back(std::move(why));
        }
    }
    m.Status.InputOK = ToBoolean(input.ok);
    out.inputMessages = std::move(input.messages);
    if (!input.ok) {
        out.status = RunStatus::InputRefused;
        return out;
    }

    const Single needed = FormRunLengths(p);
    // The negated form also refuses a NaN length; a needed length equal to BeamLength is refused
    // too.
    if (!(needed < p.BeamLength)) {
        out.status = RunStatus::TrainDoesNotFit;
        out.message = FormatGeneral(needed) + " > " + FormatGeneral(p.BeamLength) +
                      " ; Traversen ryms ej p\xe5 traversbalken!!";
        return out;
    }

    out.twoCranes = RunsCrane2(p);
    AnalysisContext ctx;
    ctx.progress = progress;
    ctx.path = options.path;
    try {
        if (options.analysisStarting) options.analysisStarting(m);
        if (!(std::isfinite(m.Work.Epsilon) && m.Work.Epsilon > 0))
            throw AnalysisError("The yield strength fyk must be a number greater than 0.");
        if (out.twoCranes) {
            auto clock = options.secondsSinceMidnight ? options.secondsSinceMidnight : SystemSecondsSinceMidnight;
            const long t0 = std::lrint(clock());  // half to even
            RunULSAndSLS(m, ctx, options);
            // Both readings are rounded the same way. E.g. t0 = 86390 and t1 = 10 give elapsed
            // (−86380 % 86400 + 86400) % 86400 = 20.
            const long t1 = std::lrint(clock());
            if (options.fatigueOverheadCrane) options.fatigueOverheadCrane(m, ctx);
            // A run across midnight still shows the time it took.
            const int elapsed = static_cast<int>(((t1 - t0) % 86400 + 86400) % 86400);
            const std::string time =
                options.formatTimeOfDay ? options.formatTimeOfDay(elapsed) : DefaultTimeOfDay(elapsed);
            m.Analysis.ProgressText += "\r\nCalculation FLS finnished  - " + time + "\r";
            if (progress)
                progress->Report(m.Analysis.ProgressText, static_cast<int>(std::nearbyint(m.Analysis.ProgressValue)));
        } else {
            RunULSAndSLS(m, ctx, options);
            if (p.CraneType == 1) {
                if (options.fatigueOverheadCrane) options.fatigueOverheadCrane(m, ctx);
            } else if (options.fatigueMonorail) {
                options.fatigueMonorail(m, ctx);
            }
        }
    } catch (const AnalysisError& e) {
        // AnalysisError is caught first because it derives from std::runtime_error and would
        // otherwise get the generic "stopped" prefix.
        m.Status.ResultsValid = kFalse;
        out.status = RunStatus::Failed;
        out.message = e.what();
        return out;
    } catch (const std::bad_alloc&) {
        m.Status.ResultsValid = kFalse;
        out.status = RunStatus::Failed;
        out.message = "The calculation was stopped: not enough memory.";
        return out;
    } catch (const std::exception& e) {
        m.Status.ResultsValid = kFalse;
        out.status = RunStatus::Failed;
        out.message = std::string("The calculation was stopped: ") + e.what();
        return out;
    }
    m.Status.ResultsValid = kTrue;
    out.ok = true;
    out.status = RunStatus::Completed;
    return out;
}

}  // namespace tavrik
