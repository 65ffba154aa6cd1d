// Calculate as the engineer starts it: the main window's Calculate on the
// long runway (two cranes, so the progress window is shown and fed), with the
// program's own parts, offscreen; measured beside the calculation alone on
// the same project, so that the two medians of one run can be compared.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "analysis/calculation.h"
#include "bench_runway.h"
#include "files/table_files.h"
#include "main/frm_velko.h"
#include "main/program_parts.h"
#include "model/default_project.h"

using namespace tavrik;

namespace {

// One application for the whole benchmark run, on the offscreen platform
// unless another was asked for.
QApplication& App() {
    static int argc = 1;
    static char name[] = "tavrik_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // The offscreen platform's notes (no raise, no size hints) are no
        // part of the figures.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return new QApplication(argc, argv);
    }();
    return *app;
}

void Settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// The calculation alone: the run with the checks and the fatigue assessment
// the program registers, without a window.
void Runway_CalculationAlone(benchmark::State& state) {
    App();
    Model m;
    if (!bench::PrepareRunway(m)) {
        state.SkipWithError("tables not found");
        return;
    }
    ui::ProgramParts();  // registers the checks and the fatigue assessment
    for (auto _ : state) {
        const RunOutcome out = RunCalculation(m, nullptr, DefaultRunOptions());
        if (!out.ok) {
            state.SkipWithError(out.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(m.Results.Fat6Gov.raw().data());
    }
}

// The runway, or the default project (three spans, one crane: no progress
// window is shown).
bool Prepare(Model& m, bool runway) {
    if (runway) return bench::PrepareRunway(m);
    if (!LoadTables(TAVRIK_DATA_DIR, m.Tables).ok) return false;
    SetDefaultProject(m);
    return true;
}

// The shown main window on its own copy of the project.
struct ProjectWindow {
    explicit ProjectWindow(bool runway)
        : settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat) {
        App();
        if (!Prepare(m, runway)) return;
        window = std::make_unique<ui::FrmVelko>(m, settings, ui::ProgramParts());
        window->show();
        Settle();
    }
    ~ProjectWindow() {
        window.reset();
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
    }
    // The menu's Calculate, which runs also while the button is off.
    bool Calculate() {
        window->Execute(ui::FrmVelko::Command::CalculateMenu);
        return IsTrue(m.Status.ResultsValid);
    }
    Model m;
    QTemporaryDir dir;
    QSettings settings;
    std::unique_ptr<ui::FrmVelko> window;
};

// The same run from the shown main window's Calculate: the progress window,
// the busy pointer, and the results published on the window at the end.
void Runway_CalculateFromTheWindow(benchmark::State& state) {
    ProjectWindow w(true);
    if (!w.window) {
        state.SkipWithError("tables not found");
        return;
    }
    for (auto _ : state) {
        if (!w.Calculate()) {
            state.SkipWithError("the run did not complete");
            break;
        }
        benchmark::DoNotOptimize(w.m.Results.Fat6Gov.raw().data());
    }
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Thread CPU time, which other programs' load on the machine disturbs less
// than the wall clock.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Both in turn, so that a machine whose load changes meanwhile weighs on
// both alike: the time is the window's; the counters are the two medians
// and their ratio, the figure that stays within 1.2, by the wall clock and
// by the processor time of the program's thread.
void WindowOverAlone(benchmark::State& state, bool runway) {
    ProjectWindow w(runway);
    Model alone;
    if (!w.window || !Prepare(alone, runway)) {
        state.SkipWithError("tables not found");
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> aloneMs, windowMs, aloneCpu, windowCpu;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const double c0 = CpuMs();
        const bool ranAlone = RunCalculation(alone, nullptr, DefaultRunOptions()).ok;
        const Clock::time_point t1 = Clock::now();
        const double c1 = CpuMs();
        const bool ranInWindow = w.Calculate();
        const Clock::time_point t2 = Clock::now();
        const double c2 = CpuMs();
        if (!ranAlone || !ranInWindow) {
            state.SkipWithError("a run did not complete");
            return;
        }
        aloneMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        windowMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        aloneCpu.push_back(c1 - c0);
        windowCpu.push_back(c2 - c1);
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double a = Median(aloneMs), b = Median(windowMs);
    state.counters["alone_ms"] = a;
    state.counters["window_ms"] = b;
    state.counters["ratio"] = b / a;
    state.counters["cpu_ratio"] = Median(windowCpu) / Median(aloneCpu);
}

}  // namespace

// Compare the medians: the window's figure stays within 1.2 times the other.
BENCHMARK(Runway_CalculationAlone)
    ->Name("CalculateWindow/Runway30x12m_TwoCranes/calculation_alone")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Runway_CalculateFromTheWindow)
    ->Name("CalculateWindow/Runway30x12m_TwoCranes/main_window_Calculate")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowOverAlone, Runway, true)
    ->Name("CalculateWindow/Runway30x12m_TwoCranes/main_window_over_alone")
    ->UseManualTime()
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowOverAlone, DefaultProject, false)
    ->Name("CalculateWindow/DefaultProject/main_window_over_alone")
    ->UseManualTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);
