#include "analysis/calculation.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <exception>
#include <new>

#include "analysis/analysis_error.h"
#include "analysis/envelopes.h"
#include "analysis/input_check.h"
#include "analysis/span_properties.h"
#include "loads/design_loads.h"

namespace tavrik {
namespace {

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

std::string DefaultTimeOfDay(int seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

Single Sum(Single a, Single b) { return static_cast<Single>(static_cast<double>(a) + static_cast<double>(b)); }

// Train and girder lengths, in 32-bit steps; returns the needed length.
Single FormLengths(ProjectRecord& p) {
    p.BeamLength = 0;
    p.Wheelbase1 = Sum(Sum(p.WheelSpacing[1], p.WheelSpacing[2]), p.WheelSpacing[3]);
    p.Wheelbase2 = Sum(Sum(p.WheelSpacing[4], p.WheelSpacing[5]), p.WheelSpacing[6]);
    p.TrainLength = Sum(Sum(p.MinCraneDistance, p.Wheelbase1), p.Wheelbase2);
    const Single needed = Sum(p.LoadPosition, p.TrainLength);
    Single beam = 0;
    for (int i = 1; i <= p.NumSpans; ++i) beam = Sum(beam, static_cast<Single>(p.SpanLength[i]));
    p.BeamLength = beam;
    return needed;
}

struct RunningFlag {
    explicit RunningFlag(bool& f) : flag(f) { flag = true; }
    ~RunningFlag() { flag = false; }
    bool& flag;
};

}  // namespace

std::string FormatGeneralSingle(Single value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    std::string s(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = s.find('e');
    if (e != std::string::npos) {  // 1.234568E+07
        std::string exp = s.substr(e + 1);
        const char sign = exp[0] == '-' ? '-' : '+';
        std::string digits = exp.substr(exp[0] == '-' || exp[0] == '+' ? 1 : 0);
        if (digits.size() < 2) digits.insert(0, "0");
        s = s.substr(0, e) + "E" + sign + digits;
    }
    return s;
}

RunOptions& DefaultRunOptions() {
    static RunOptions options;
    return options;
}

void AnalyseULSAndSLS(Model& m, AnalysisContext& ctx) {
    m.Analysis.RunNumCranes = m.Project.NumCranes;
    CalcDeadLoadULS(m);
    SetDesignWheelLoadsULS(m);
    SetDesignWheelSpacing(m);
    AnalyseMovingLoadsULS(m, ctx);
    ConvertLastSupportReactionsULS(m);
    CalcDeadLoadSLS(m);
    SetDesignWheelLoadsSLS(m);
    SetDesignWheelSpacing(m);
    AnalyseMovingLoadsSLS(m, ctx);
}

void RunULSAndSLS(Model& m, AnalysisContext& ctx, const RunOptions& options) {
    SectionCheck c = CalcSpanSectionProperties(m);
    if (c.ok) c = CheckSpanStiffness(m);
    if (!c.ok) throw AnalysisError(c.message);
    AnalyseULSAndSLS(m, ctx);
    if (options.designChecks) options.designChecks(m);
}

RunOutcome RunCalculation(Model& m, ProgressSink* progress) {
    return RunCalculation(m, progress, DefaultRunOptions());
}

RunOutcome RunCalculation(Model& m, ProgressSink* progress, const RunOptions& options) {
    RunOutcome out;
    if (m.Analysis.Running) {
        out.status = RunStatus::AlreadyRunning;
        out.message = "A calculation is already running.";
        return out;
    }
    RunningFlag running(m.Analysis.Running);
    ProjectRecord& p = m.Project;

    m.Work.Epsilon = static_cast<Single>(std::sqrt(235.0 / p.Fyk));

    InputCheckResult input = CheckInput(m);
    m.Status.InputOK = ToBoolean(input.ok);
    out.inputMessages = std::move(input.messages);
    if (!input.ok) {
        out.status = RunStatus::InputRefused;
        return out;
    }

    const Single needed = FormLengths(p);
    if (!(needed < p.BeamLength)) {
        out.status = RunStatus::TrainDoesNotFit;
        out.message = FormatGeneralSingle(needed) + " > " + FormatGeneralSingle(p.BeamLength) +
                      " ; Traversen ryms ej p\xe5 traversbalken!!";
        return out;
    }

    out.twoCranes = p.NumCranes == 2;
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
