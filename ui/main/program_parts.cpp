/*
 * Builds the Subsystems table through which the main window starts its work: each field is bound
 * to a dialog, the calculation, the summary, the report or the diagrams. The three registrations
 * into DefaultRunOptions come before anything else, so a run that later takes its options from
 * there sees the design checks and fatigue parts. Calculate adapts the analysis run to the main
 * window: it hooks the progress sink in at the start of the analysis, turns the outcome into
 * messages and returns whether results may be shown.
 */
#include "main/program_parts.h"

#include <QString>
#include <memory>

#include "analysis/calculation.h"
#include "analysis/span_check.h"
#include "checks/design_checks.h"
#include "checks/frm_setup.h"
#include "checks/frm_vipping.h"
#include "diagrams/diagram_parts.h"
#include "fatigue/fatigue_input.h"
#include "fatigue/fatigue_run.h"
#include "fatigue/show_fatigue_dialog.h"
#include "files/codepage.h"
#include "loads/crane_use.h"
#include "loads/frm_load.h"
#include "loads/frm_load_runway.h"
#include "main/frm_velko.h"
#include "report/print_report.h"
#include "sections/frm_beam.h"
#include "sections/frm_profile.h"
#include "sections/frm_rail.h"
#include "shared/ui_services.h"
#include "tables/frm_detailed_result.h"
#include "tables/frm_temp.h"
#include "tables/result_list.h"

namespace tavrik::ui {
namespace {

// Strings from the analysis are in code page 1252 and are converted to UTF-8 before they become a
// QString.
QString Shown(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// Calculate: the run with its own messages, the progress window of a
// two-crane run, and the log of the window carried on from run to run.
bool Calculate(FrmVelko& w, ProgressSink& progress) {
    RunOptions options = DefaultRunOptions();
    // Runs as the analysis begins. A log already on the progress window is copied into the model's
    // progress text, so the run continues it. An empty log leaves the model's text as it was.
    options.analysisStarting = [&progress](Model& m) {
        progress.RunStarting(RunsCrane2(m.Project));
        std::string shown = progress.Text();
        if (!shown.empty()) m.Analysis.ProgressText = shown;
    };
    const RunOutcome r = RunCalculation(w.model(), &progress, options);
    // Each input message gets its own warning box, whatever the status turns out to be.
    for (const std::string& text : r.inputMessages) Services().Message(&w, Shown(text), MsgIcon::Exclamation);
    // Completed and InputRefused add no message of their own, so a refusal reaches the user only
    // through the input messages above.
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
    // The caller gets r.ok, not the status, and the main window uses it to decide whether to show
    // results.
    return r.ok;
}

}  // namespace

Subsystems ProgramParts() {
    RegisterDesignChecks(DefaultRunOptions());
    RegisterFatigue(DefaultRunOptions());
    RegisterFatigueInputCheck(DefaultRunOptions());
    Subsystems parts;
    parts.runCalculation = Calculate;
    parts.loadOverhead = FrmLoad::Run;
    parts.loadMonorail = FrmLoadRunway::Run;
    // The buckling dialog opens over the main window or over the profile
    // dialog (also when the span dialog has opened that one).
    auto buckling = [](FrmVelko& w) { return [&w](QWidget* owner) { ShowBucklingDialog(w, owner); }; };
    parts.setup = ShowSetupDialog;
    parts.buckling = [](FrmVelko& w) { ShowBucklingDialog(w, &w); };
    // The profile and beam dialogs receive a callback that opens the buckling dialog over whatever
    // owner they pass. The callback holds a reference to the main window and must not outlive it.
    parts.profile = [buckling](FrmVelko& w) { ShowProfileDialog(w, buckling(w)); };
    parts.beam = [buckling](FrmVelko& w) { ShowBeamDialog(w, CountSpansAndCheck, buckling(w)); };
    parts.profileOver = [](FrmVelko& w, QWidget* owner, std::function<void()> closed,
                           DialogHost::OwnedDialog overProfile) {
        // The dialog is modal: exec blocks until it closes, and closed and overProfile are moved
        // into it.
        FrmProfile dlg(w, owner, std::move(closed), std::move(overProfile));
        dlg.exec();
    };
    parts.rail = ShowRailDialog;
    parts.fatigueOverhead = [](FrmVelko& w) { ShowFatigueDialog(w, FatigueKind::Overhead); };
    parts.fatigueMonorail = [](FrmVelko& w) { ShowFatigueDialog(w, FatigueKind::Monorail); };
    parts.writeSummary = WriteSummaryList;
    parts.detailedResults = [](FrmVelko& w) { ShowDetailedResults(w.model()); };
    parts.tempResults = [](FrmVelko& w) { ShowLoadStepTable(w.model()); };
    // The printer dialog starts from its last choice for the rest of the
    // session.
    parts.printReport = [lastChoice = std::make_shared<PrintChoice>()](FrmVelko& w) {
        // The shared PrintChoice lives as long as the copies of this lambda, so each report
        // started from the same table begins at the choice the previous one left.
        PrintSettings settings;
        settings.lastChoice = lastChoice.get();
        PrintReport(&w, w.model(), settings);
    };
    // The diagram entries are filled in last.
    AddDiagramParts(parts);
    return parts;
}

}  // namespace tavrik::ui
