// The progress window while a run reports at every crane position: it keeps
// every report, is refreshed only now and then and at the end of each
// phase, keeps the other windows answering, and opens over the main window,
// coming to the front at each run.
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <chrono>
#include <string>
#include <thread>

#include "../window_fixture.h"
#include "main/frm_progress.h"

namespace tavrik::ui::test {
namespace {

using Clock = std::chrono::steady_clock;
using Cmd = FrmVelko::Command;

FrmProgress* ProgressWindow() {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<FrmProgress*>(t); p && p->isVisible()) return p;
    return nullptr;
}

class ProgressDuringARun : public WindowTest {
protected:
    // Calculate with a stand-in run of two cranes that does `work`.
    void Run(std::function<void(ProgressSink&, FrmProgress&)> work) {
        Subsystems sub;
        sub.runCalculation = [work](FrmVelko&, ProgressSink& progress) {
            progress.RunStarting(true);
            FrmProgress* p = ProgressWindow();
            EXPECT_NE(p, nullptr);
            if (p) work(progress, *p);
            return true;
        };
        Open(sub);
        w->Execute(Cmd::CalculateMenu);
    }
    static QString Shown(FrmProgress& p) { return p.findChild<QPlainTextEdit*>(QStringLiteral("txt"))->toPlainText(); }
    static int Bar(FrmProgress& p) { return p.findChild<QProgressBar*>(QStringLiteral("ProgressBar"))->value(); }
};

// Twenty thousand positions reported as fast as the run goes: the window is
// refreshed about every 50 ms and at each phase's end, yet keeps every
// report, and shows the last one when the run ends.
TEST_F(ProgressDuringARun, ManyReportsRefreshTheWindowOnlyNowAndThen) {
    int refreshes = 0;
    double elapsedMs = 0;
    int phaseEnds = 0;
    Run([&](ProgressSink& progress, FrmProgress& p) {
        QObject::connect(p.findChild<QPlainTextEdit*>(QStringLiteral("txt")), &QPlainTextEdit::textChanged,
                         [&refreshes] { ++refreshes; });
        const Clock::time_point start = Clock::now();
        std::string log = progress.Text();
        for (const char* phase : {"ULS", "SLS"}) {
            const std::string head = log;
            const int steps = 10000;
            for (int i = 0; i <= steps; ++i) {
                const int percent = i * 100 / steps;
                log = head + "\r\nCalculating " + phase + " ..." + std::to_string(percent) + "%";
                progress.Report(log, percent);
                progress.Yield();
                // Every report is kept for the run to go on from.
                if (i % 2500 == 0) EXPECT_EQ(progress.Text(), log);
            }
            // The end of a phase is shown at once.
            log += std::string("\r\nCalculating ") + phase + " finnished";
            progress.Report(log, 100);
            ++phaseEnds;
            EXPECT_TRUE(Shown(p).endsWith(QStringLiteral("Calculating %1 finnished").arg(QLatin1String(phase))));
            EXPECT_EQ(Bar(p), 100);
        }
        // A last report that is not a phase's end waits for the end of the run.
        progress.Report(log + "\r\nCalculating FLS ...3%", 3);
        elapsedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    });
    FrmProgress* p = ProgressWindow();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Shown(*p), QStringLiteral("Text1\nCalculating ULS ...100%\nCalculating ULS finnished\n"
                                        "Calculating SLS ...100%\nCalculating SLS finnished\nCalculating FLS ...3%"));
    EXPECT_EQ(Bar(*p), 3);
    EXPECT_EQ(p->Log(), "Text1\r\nCalculating ULS ...100%\r\nCalculating ULS finnished\r\nCalculating SLS ...100%"
                        "\r\nCalculating SLS finnished\r\nCalculating FLS ...3%");
    // At most one refresh per 50 ms, one per phase's end, the first report
    // and the end of the run.
    EXPECT_LE(refreshes, static_cast<int>(elapsedMs / 50) + phaseEnds + 2) << elapsedMs << " ms";
}

// A run that reports only now and then (a long phase) still hands control to
// the windows at each report, so that they are painted and answer.
TEST_F(ProgressDuringARun, AReportAfterAPauseLetsTheWindowsWork) {
    bool handled = false;
    Run([&handled](ProgressSink& progress, FrmProgress&) {
        for (int k = 0; k < 3; ++k) {
            handled = false;
            QTimer::singleShot(0, [&handled] { handled = true; });
            std::this_thread::sleep_for(std::chrono::milliseconds(110));
            progress.Report(progress.Text() + "\r\nInteraction search " + std::to_string(k), 10 * k);
            EXPECT_TRUE(handled) << k;
        }
    });
}

// The window opens over the main window, and a later run brings the window
// left open from an earlier one to the front.
TEST_F(ProgressDuringARun, OpensOverTheMainWindowAndComesToTheFrontAtEachRun) {
    QRect opened;
    std::vector<bool> active;
    Subsystems sub;
    sub.runCalculation = [&](FrmVelko&, ProgressSink& progress) {
        progress.RunStarting(true);
        FrmProgress* p = ProgressWindow();
        EXPECT_NE(p, nullptr);
        if (!p) return true;
        if (opened.isNull()) opened = p->frameGeometry();
        active.push_back(QTest::qWaitForWindowActive(p, 2000));
        progress.Report(progress.Text() + "\r\nCalculating ULS finnished", 100);
        return true;
    };
    Open(sub);
    w->move(60, 40);
    Settle();
    for (int run = 0; run < 2; ++run) {
        // The main window is in front when Calculate is chosen.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->Execute(Cmd::CalculateMenu);
        Settle();
    }
    ASSERT_EQ(active.size(), 2u);
    EXPECT_TRUE(active[0]);
    EXPECT_TRUE(active[1]) << "the window left open stays behind the main window";
    const QPoint centre = w->frameGeometry().center();
    EXPECT_LE(std::abs(opened.center().x() - centre.x()), 2) << opened.x() << " " << centre.x();
    EXPECT_LE(std::abs(opened.center().y() - centre.y()), 2) << opened.y() << " " << centre.y();
}

}  // namespace
}  // namespace tavrik::ui::test
