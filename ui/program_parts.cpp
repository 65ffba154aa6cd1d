/*
 * Builds the table of subsystems that the main window calls. Each entry takes the FrmVelko window,
 * and dialogs that need more arguments are wrapped in small lambdas. Before the table is filled,
 * the design checks and the fatigue input check are registered with DefaultRunOptions(), the same
 * options Calculate starts from. Calculate runs the model with a progress sink and shows the run's
 * messages according to its status. It returns only the outcome's ok flag to the caller.
 */
#include "program_parts.h"

#include <QString>

#include "analysis/calculation.h"
#include "analysis/span_check.h"
#include "checks/design_checks.h"
#include "fatigue/fatigue_dialog.h"
#include "fatigue/fatigue_input.h"
#include "files/codepage.h"
#include "frm_beam.h"
#include "frm_load.h"
#include "frm_load_runway.h"
#include "frm_profile.h"
#include "frm_rail.h"
#include "frm_velko.h"
#include "ui_services.h"

namespace tavrik::ui {
namespace {

// Core strings are held in code page 1252. They are converted to UTF-8 first because
// QString::fromStdString reads UTF-8, so characters outside ASCII would otherwise show wrongly.
QString Shown(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// Calculate: the run with its own messages, the progress window of a
// two-crane run, and the log of the window carried on from run to run.
bool Calculate(FrmVelko& w, ProgressSink& progress) {
    RunOptions options = DefaultRunOptions();
    // The hook runs when the analysis starts. It tells the progress window whether the project has
    // two cranes, then copies the window's text into the model so the log continues across runs.
    // An empty text leaves the model's text as it was.
    options.analysisStarting = [&progress](Model& m) {
        progress.RunStarting(m.Project.NumCranes == 2);
        std::string shown = progress.Text();
        if (!shown.empty()) m.Analysis.ProgressText = shown;
    };
    const RunOutcome r = RunCalculation(w.model(), &progress, options);
    // Input messages are shown one box each before the status is examined, so they appear even
    // when the status is InputRefused.
    for (const std::string& text : r.inputMessages) Services().Message(&w, Shown(text), MsgIcon::Exclamation);
    // Completed and InputRefused add no further box. The other statuses show r.message, and a
    // failure gets a critical icon and a lead-in line.
    switch (r.status) {
        case RunStatus::Completed:
        case RunStatus::InputRefused:
            break;
        case RunStatus::TrainDoesNotFit:
        case RunStatus::AlreadyRunning:
            Services().Message(&w, Shown(r.message), MsgIcon::Exclamation);
            break;
        case RunStatus::Failed:
            Services().Message(&w, QStringLiteral("The calculation stopped before its end:\n") + Shown(r.message),
                               MsgIcon::Critical);
            break;
    }
    return r.ok;
}

}  // namespace

Subsystems ProgramParts() {
    RegisterDesignChecks(DefaultRunOptions());
    RegisterFatigueInputCheck(DefaultRunOptions());
    Subsystems parts;
    parts.runCalculation = Calculate;
    parts.loadOverhead = FrmLoad::Run;
    parts.loadMonorail = FrmLoadRunway::Run;
    parts.profile = [](FrmVelko& w) { ShowProfileDialog(w); };
    // The beam dialog is given CountSpansAndCheck as its span check. The fatigue entries differ
    // only in the FatigueKind they pass.
    parts.beam = [](FrmVelko& w) { ShowBeamDialog(w, CountSpansAndCheck); };
    parts.rail = ShowRailDialog;
    parts.fatigueOverhead = [](FrmVelko& w) { ShowFatigueDialog(w, FatigueKind::Overhead); };
    parts.fatigueMonorail = [](FrmVelko& w) { ShowFatigueDialog(w, FatigueKind::Monorail); };
    return parts;
}

}  // namespace tavrik::ui
