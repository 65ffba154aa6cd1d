// The main window's Calculate: the run with its progress window, and the
// results it shows when the run has completed.
#include "main/frm_velko.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QTreeWidget>
#include <chrono>
#include <exception>
#include <functional>
#include <string_view>

#include "main/frm_about.h"
#include "main/frm_progress.h"
#include "main/help_window.h"
#include "shared/input_box.h"
#include "shared/picture_box.h"
#include "shared/ui_services.h"

namespace tavrik::ui {
namespace {

// A log whose last line tells that a phase of the run is finished
// ("Calculating ULS finnished", "Calculation FLS finnished  - 00:00:03").
bool EndsAPhase(const std::string& log) {
    const std::size_t end = log.find_last_not_of("\r\n");
    if (end == std::string::npos) return false;
    const std::size_t lineBreak = log.find_last_of("\r\n", end);
    const std::size_t start = lineBreak == std::string::npos ? 0 : lineBreak + 1;
    return std::string_view(log).substr(start, end + 1 - start).find("finnished") != std::string_view::npos;
}

// Reports the run's progress to the progress window, which is made on first
// use and written to whether or not it is shown. The run reports at every
// crane position; the window keeps every report but is refreshed at most
// every kInterval, and at once when a phase of the run is finished, so that
// the showing costs the run next to nothing. The windows are painted and
// the user's clicks handled as often: at each refresh, and at a report or a
// yield that comes kInterval after the last time.
class CalcProgress : public ProgressSink {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kInterval = std::chrono::milliseconds(50);

    CalcProgress(std::function<FrmProgress*()> window, QWidget* over)
        : window_(std::move(window)), over_(over) {}

    void Report(const std::string& text, int percent) override {
        FrmProgress* w = window_();
        written_ = w;
        w->KeepLog(text, percent);
        const Clock::time_point now = Clock::now();
        if (w->isVisible() && (now - shownAt_ >= kInterval || EndsAPhase(text))) {
            w->ShowLog();
            shownAt_ = now;
            pending_ = false;
            PassControl();
        } else {
            pending_ = true;
            if (now - yieldedAt_ >= kInterval) PassControl();
        }
    }
    std::string Text() const override { return window_()->Log(); }
    void Yield() override {
        if (Clock::now() - yieldedAt_ >= kInterval) PassControl();
    }
    void RunStarting(bool twoCranes) override {
        if (!busyCursor_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            busyCursor_ = true;
        }
        if (twoCranes) {
            // A new window opens over the main window; one left open from
            // an earlier run stays where it is, and comes to the front.
            FrmProgress* w = window_();
            w->OpenOver(over_);
            w->SetBusy(true);
            shown_ = w;
        }
    }
    ~CalcProgress() override { Finish(); }
    void Finish() {
        if (busyCursor_) {
            QApplication::restoreOverrideCursor();
            busyCursor_ = false;
        }
        // The run's last report is what stays on the window.
        if (written_ && pending_) written_->ShowLog();
        pending_ = false;
        if (shown_) shown_->SetBusy(false);
        shown_ = nullptr;
    }

private:
    void PassControl() {
        QCoreApplication::processEvents();
        yieldedAt_ = Clock::now();
    }

    std::function<FrmProgress*()> window_;
    QPointer<QWidget> over_;
    bool busyCursor_ = false;
    QPointer<FrmProgress> shown_;
    QPointer<FrmProgress> written_;
    bool pending_ = false;
    Clock::time_point shownAt_{};
    Clock::time_point yieldedAt_{};
};

}  // namespace

// ---------------------------------------------------------------------------
// Calculation

void FrmVelko::SetRunning(bool on) {
    running_ = on;
    tree_->setEnabled(!on);
    for (QWidget* w : std::initializer_list<QWidget*>{iproj_, iident_, cbofyk_, optOverH_, optRunW_})
        w->setEnabled(!on);
    if (on) {
        ifyk_->setEnabled(false);
        chkStartStop_->setEnabled(false);
        // Open dialogs of the program may not change the project meanwhile.
        disabledDuringRun_.clear();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == this || w == progress_ || w == help_ || w == about_ || !w->isVisible() ||
                !w->isEnabled())
                continue;
            w->setEnabled(false);
            disabledDuringRun_.emplace_back(w);
        }
    } else {
        ifyk_->setEnabled(m_.Work.SteelGradeName == "General" ||
                          !m_.Tables.SteelGrades.inRange(cbofyk_->currentIndex()));
        chkStartStop_->setEnabled(!IsTrue(m_.Project.LoadFixed));
        for (auto& w : disabledDuringRun_)
            if (w) w->setEnabled(true);
        disabledDuringRun_.clear();
    }
    UpdateCommandStates();
}

void FrmVelko::FocusProjectName() {
    activateWindow();
    if (iproj_->isEnabled()) iproj_->setFocus(Qt::OtherFocusReason);
}

void FrmVelko::RunCalculation() {
    if (!sub_.runCalculation || running_) return;
    auto window = [this]() -> FrmProgress* {
        if (!progress_) {
            progress_ = new FrmProgress(nullptr);
            progress_->SetClosedHandler([this] { FocusProjectName(); });
        }
        return progress_;
    };
    bool completed = false;
    SetRunning(true);
    {
        CalcProgress sink(window, this);
        try {
            completed = sub_.runCalculation(*this, sink);
        } catch (const std::exception& e) {
            sink.Finish();
            completed = false;
            Invalidate();
            Services().Message(this,
                               QStringLiteral("The calculation stopped before its end:\n%1")
                                   .arg(QString::fromStdString(e.what())),
                               MsgIcon::Critical);
        }
    }
    SetRunning(false);
    if (!completed) {
        // A run stopped within the analyses has replaced some of the results.
        if (!IsTrue(m_.Status.ResultsValid)) Invalidate();
        return;
    }

    ShowTreeViewResults();
    EnableCalculate(false);
    m_.Status.ResultsValid = kTrue;
    DrawBeamSketch();
    if (DiagramAvailable(Diagram::ULSMyVz) && DiagramReady(Diagram::ULSMyVz)) DrawDiagram(Diagram::ULSMyVz);
    else picRes_->Clear();
    if (sub_.writeSummary) WriteSummary(Summary::Governing);
}

}  // namespace tavrik::ui
