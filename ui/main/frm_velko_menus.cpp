// The main window's menus and commands: which commands are available, and
// what each of them runs.
#include "main/frm_velko.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>

#include "main/frm_about.h"
#include "main/help_window.h"
#include "shared/input_box.h"
#include "shared/ui_services.h"

namespace tavrik::ui {
namespace {

// Builds the menu bar, ties each QAction and button to a Command, and routes every command through
// Execute. Available decides from the Subsystems callbacks which commands exist at all.
// UpdateCommandStates turns that into enabled states: only help stays enabled during a run, and
// the Calculate button also needs calcEnabled_. Execute repeats these checks, so a command reached
// from code is refused the same way as a disabled click. It then commits the focused InputBox,
// dispatches the command, and refills the input boxes after dialogs.
const QString kTheoryManual = QStringLiteral("Tavrik EC Theory Manual.pdf");

}  // namespace

// menu is a QWidget so the menu bar itself can hold actions, as Setup and Calculate do. Every
// action is recorded in actions_ with its Command. One command can have several actions, e.g.
// PrintULS sits in the File > Print submenu and in the Print menu; UpdateCommandStates sets them
// all, while ActionOf returns the first one added.
void FrmVelko::AddAction(QWidget* menu, Command c, const QString& caption, const char* name) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [this, c] { Execute(c); });
    actions_.emplace_back(c, a);
}

void FrmVelko::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuArkiv"));
    AddAction(file, Command::FileNew, QStringLiteral("&New   "), "mnuArkivNytt");
    AddAction(file, Command::FileOpen, QStringLiteral("&Open"), "mnuArkivOppna");
    file->addSeparator();
    AddAction(file, Command::FileSave, QStringLiteral("&Save"), "mnuArkivSpara");
    AddAction(file, Command::FileSaveAs, QStringLiteral("Save as"), "mnuArkivSparasom");
    file->addSeparator();
    QMenu* lprint = file->addMenu(QStringLiteral("Print"));
    lprint->setObjectName(QStringLiteral("LmnuPrint"));
    AddAction(lprint, Command::PrintULS, QStringLiteral("Print ULS"), "LmnuPrintULS");
    AddAction(lprint, Command::PrintULSSLS, QStringLiteral("Print ULS+SLS"), "LmnuPrintULSSLS");
    AddAction(lprint, Command::PrintULSSLSFLS, QStringLiteral("Print ULS+SLS+FLS "), "LmnuPrintALL");
    AddAction(lprint, Command::PrintCompressed, QStringLiteral("Print Compressed"),
              "LmnuPrintCompressed");
    // The separator and the recent items start hidden until LoadRecentFileMenu shows them. Item k,
    // counted from 1, is stored at mru_[k-1] and calls OpenRecent(k).
    mruSeparator_ = file->addSeparator();
    mruSeparator_->setObjectName(QStringLiteral("mnuMRU0"));
    mruSeparator_->setVisible(false);
    for (int k = 1; k <= kRecentFileCount; ++k) {
        QAction* a = file->addAction(QString());
        a->setObjectName(QStringLiteral("mnuMRU%1").arg(k));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, k] { OpenRecent(k); });
        mru_[static_cast<std::size_t>(k - 1)] = a;
    }
    file->addSeparator()->setObjectName(QStringLiteral("mnuspace"));
    AddAction(file, Command::FileExit, QStringLiteral("&Exit"), "mnuArkivAvsluta");

    AddAction(bar, Command::Setup, QStringLiteral("&Setup"), "mnuSetup");

    QMenu* input = bar->addMenu(QStringLiteral("&Input"));
    input->setObjectName(QStringLiteral("mnuIndata"));
    AddAction(input, Command::InputProfile, QStringLiteral("Profile"), "mnuProfile");
    AddAction(input, Command::InputBeam, QStringLiteral("Beam"), "mnuBeam");
    AddAction(input, Command::InputRail, QStringLiteral("Rail"), "mnuRail");
    AddAction(input, Command::InputLateralTorsional, QStringLiteral("Lateral Torsional Buckling"),
              "mnuLateral");
    AddAction(input, Command::InputLoad, QStringLiteral("Load"), "mnuLoad");
    AddAction(input, Command::InputFatigue, QStringLiteral("Fatigue"), "mnuFatigue");
    input->addSeparator();

    AddAction(bar, Command::CalculateMenu, QStringLiteral("&Calculate"), "mnuCalc");

    QMenu* print = bar->addMenu(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("mnuPrint"));
    AddAction(print, Command::PrintULS, QStringLiteral("Print ULS "), "mnuPrintULS");
    AddAction(print, Command::PrintULSSLS, QStringLiteral("Print ULS+SLS"), "mnuPrintULSSLS");
    AddAction(print, Command::PrintULSSLSFLS, QStringLiteral("Print ULS+SLS+FLS"), "mnuPrintAll");
    AddAction(print, Command::PrintCompressed, QStringLiteral("Print Compressed"),
              "mnuPrintCompressed");

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    AddAction(help, Command::HelpContents, QStringLiteral("&Contents"), "mnuContents");
    AddAction(help, Command::HelpSearch, QStringLiteral("Search for Help On . . ."), "mnuHelpSearch");
    AddAction(help, Command::HelpTheory, QStringLiteral("Theory Manual"), "mnuTheory");
    help->addSeparator();
    AddAction(help, Command::HelpAbout, QStringLiteral("&About Tavrik EC"), "mnuAbout");

    projectMenus_ = {file, input, print};
}

// ---------------------------------------------------------------------------
// Commands

const Subsystems::Window& FrmVelko::LoadDialog() const {
    // CraneType 1 picks the overhead-crane dialog; every other value, including an unset 0, picks
    // the monorail one. FatigueDialog chooses the same way.
    return m_.Project.CraneType == 1 ? sub_.loadOverhead : sub_.loadMonorail;
}

const Subsystems::Window& FrmVelko::FatigueDialog() const {
    return m_.Project.CraneType == 1 ? sub_.fatigueOverhead : sub_.fatigueMonorail;
}

// An empty Window tests false, which makes both the Load command and the Loads tree node
// unavailable.
bool FrmVelko::LoadDialogAvailable() const { return static_cast<bool>(LoadDialog()); }

bool FrmVelko::FatigueDialogAvailable() const { return static_cast<bool>(FatigueDialog()); }

// Tells whether a command exists at all, not whether it may run now. File and help commands always
// do, and the theory manual only while its PDF lies in the executable's folder. Every other
// command needs its subsystem callback to be set. Load and fatigue follow the crane type: if only
// loadOverhead is set, switching a project to a monorail makes Load unavailable.
bool FrmVelko::Available(Command c) const {
    switch (c) {
        case Command::FileNew:
        case Command::FileOpen:
        case Command::FileSave:
        case Command::FileSaveAs:
        case Command::FileExit:
        case Command::HelpContents:
        case Command::HelpSearch:
        case Command::HelpAbout: return true;
        case Command::HelpTheory:
            return QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(kTheoryManual));
        case Command::PrintULS:
        case Command::PrintULSSLS:
        case Command::PrintULSSLSFLS:
        case Command::PrintCompressed: return static_cast<bool>(sub_.printReport);
        case Command::Setup: return static_cast<bool>(sub_.setup);
        case Command::InputProfile:
        case Command::ButtonProfile: return static_cast<bool>(sub_.profile);
        case Command::InputBeam:
        case Command::ButtonBeam: return static_cast<bool>(sub_.beam);
        case Command::InputRail: return static_cast<bool>(sub_.rail);
        case Command::InputLateralTorsional: return static_cast<bool>(sub_.buckling);
        case Command::InputLoad:
        case Command::ButtonLoad: return LoadDialogAvailable();
        case Command::InputFatigue: return FatigueDialogAvailable();
        case Command::ButtonTempResults: return static_cast<bool>(sub_.tempResults);
        case Command::CalculateMenu:
        case Command::ButtonCalculate: return static_cast<bool>(sub_.runCalculation);
    }
    // Reached only for a value outside the enum.
    return false;
}

QAction* FrmVelko::ActionOf(Command c) const {
    for (const auto& [cmd, a] : actions_)
        if (cmd == c) return a;
    return nullptr;
}

void FrmVelko::UpdateCommandStates() {
    // Help stays usable during a run; everything else waits for its end.
    auto allowed = [this](Command c) {
        const bool help = c == Command::HelpContents || c == Command::HelpSearch ||
                          c == Command::HelpTheory || c == Command::HelpAbout;
        return Available(c) && (help || !running_);
    };
    for (const auto& [cmd, a] : actions_) a->setEnabled(allowed(cmd));
    // The recent items depend on no subsystem, so only a run disables them.
    for (QAction* a : mru_) a->setEnabled(!running_);
    cmdProfile_->setEnabled(allowed(Command::ButtonProfile));
    command1_->setEnabled(allowed(Command::ButtonBeam));
    command2_->setEnabled(allowed(Command::ButtonLoad));
    command3_->setEnabled(allowed(Command::ButtonTempResults));
    cmdCalc_->setEnabled(allowed(Command::ButtonCalculate) && calcEnabled_);
}

bool FrmVelko::CommitEdits() {
    // The click or key that started the command has just had a box refuse
    // its value: that box's message is the only one, and nothing runs.
    if (InputBox::RefusalPending()) return false;
    // Only an InputBox of this window with unstored text is committed; focus elsewhere, or in
    // another window, lets the command go on. Commit's result decides, so a box that refuses its
    // value stops the command.
    auto* box = qobject_cast<InputBox*>(QApplication::focusWidget());
    if (!box || box->window() != this || !box->isModified()) return true;
    return box->Commit();
}

void FrmVelko::Execute(Command c) {
    if (!Available(c)) return;
    const bool help = c == Command::HelpContents || c == Command::HelpSearch ||
                      c == Command::HelpTheory || c == Command::HelpAbout;
    if (running_ && !help) return;
    if (c == Command::ButtonCalculate && !calcEnabled_) return;
    // Help and Exit run without committing the focused box, so a refused value cannot block them.
    if (!help && c != Command::FileExit && !CommitEdits()) return;
    // Returning from a dialog shows the project again, as it may have changed.
    const bool opensDialog = c == Command::Setup || c == Command::InputProfile ||
                             c == Command::InputBeam || c == Command::InputRail ||
                             c == Command::InputLateralTorsional || c == Command::InputLoad ||
                             c == Command::InputFatigue || c == Command::ButtonProfile ||
                             c == Command::ButtonBeam || c == Command::ButtonLoad;

    switch (c) {
        case Command::FileNew: FileNew(); break;
        case Command::FileOpen: FileOpen(); break;
        case Command::FileSave: FileSave(); break;
        case Command::FileSaveAs: FileSaveAs(); break;
        case Command::PrintULS: Print(1); break;
        case Command::PrintULSSLS: Print(2); break;
        case Command::PrintULSSLSFLS: Print(3); break;
        case Command::PrintCompressed: Print(4); break;
        case Command::FileExit: close(); break;
        case Command::Setup: sub_.setup(*this); break;
        case Command::InputProfile: {
            ProjectRecord& p = m_.Project;
            // With a non-empty library, its first entry goes to the Work slot of its series: "Iu"
            // to LastUnsymProfile, "Is" to LastSymProfile, any other series to LastRolledProfile.
            // The menu item then calls the dialog directly, without RunInputDialog's invalidation,
            // unlike ButtonProfile.
            if (p.ProfileLibrary.inRange(0)) {
                const ProfileRec& first = p.ProfileLibrary[0];
                m_.Work.FirstLibrarySeries = first.Series;
                if (first.Series == "Iu") m_.Work.LastUnsymProfile = first;
                else if (first.Series == "Is") m_.Work.LastSymProfile = first;
                else m_.Work.LastRolledProfile = first;
            }
            sub_.profile(*this);
            break;
        }
        case Command::InputBeam:
        case Command::ButtonBeam: RunInputDialog(sub_.beam); break;
        case Command::InputRail: OpenRailDialog(QStringLiteral("Rail not available for  beams")); break;
        case Command::InputLateralTorsional: RunInputDialog(sub_.buckling); break;
        case Command::InputLoad:
        case Command::ButtonLoad: OpenLoadDialog(); break;
        case Command::InputFatigue: OpenFatigueDialog(); break;
        case Command::CalculateMenu:
        case Command::ButtonCalculate: {
            // A run writes into the project only what it derives from the
            // input (lengths, section values): it changes nothing to save.
            const bool unchanged = !ProjectChanged();
            RunCalculation();
            // Only a project that was unchanged before the run is re-marked, so edits left unsaved
            // before it still count as changes.
            if (unchanged) MarkUnchanged();
            break;
        }
        case Command::HelpContents: ShowHelp(kHelpContentsPage); break;
        case Command::HelpSearch: ShowHelp(kHelpIndexPage); break;
        case Command::HelpTheory: OpenTheoryManual(); break;
        case Command::HelpAbout: ShowAbout(); break;
        case Command::ButtonProfile: RunInputDialog(sub_.profile); break;
        case Command::ButtonTempResults: sub_.tempResults(*this); break;
    }
    // running_ is read after the command, so a command that leaves a run going does not rewrite
    // the input boxes.
    if (opensDialog && !running_ && isVisible()) WritefrmInput();
}

// The dialog runs to its end first. Calculate is then enabled, the tree rebuilt with input nodes
// only and the results invalidated, whether or not anything was changed.
void FrmVelko::RunInputDialog(const Subsystems::Window& dialog) {
    dialog(*this);
    EnableCalculate();
    ShowTreeView();
    Invalidate();
}

void FrmVelko::OpenRailDialog(const QString& monorailNotice) {
    // Results are invalidated even for a monorail, where only the notice is shown. The caller
    // supplies the notice, so the menu and the tree word it differently.
    Invalidate();
    if (m_.Project.CraneType == 1) RunInputDialog(sub_.rail);
    else Services().Message(this, monorailNotice, MsgIcon::None);
}

void FrmVelko::OpenLoadDialog() {
    // Load goes through RunInputDialog, so the invalidation follows the dialog.
    if (LoadDialogAvailable()) RunInputDialog(LoadDialog());
}

void FrmVelko::OpenFatigueDialog() {
    if (!FatigueDialogAvailable()) return;
    // Unlike Load, fatigue invalidates and enables Calculate before the dialog opens, and rebuilds
    // the tree after it.
    Invalidate();
    EnableCalculate();
    FatigueDialog()(*this);
    ShowTreeView();
}

void FrmVelko::OpenProfileDialog(QWidget* owner, std::function<void()> closed, OwnedDialog buckling) {
    // Without profileOver nothing opens and the closed callback is not called.
    if (sub_.profileOver) sub_.profileOver(*this, owner, std::move(closed), std::move(buckling));
}

void FrmVelko::Print(Integer scope) {
    // printReport reads the scope from Status.PrintScope. Execute maps 1 to ULS, 2 to ULS+SLS, 3
    // to ULS+SLS+FLS and 4 to the compressed print.
    m_.Status.PrintScope = scope;
    sub_.printReport(*this);
}

// ---------------------------------------------------------------------------
// Help

void FrmVelko::ShowHelp(const QString& page) {
    // One parentless help window is reused while it lives. QPointer becomes null once it is
    // destroyed, so the next call creates a new one. ShowAbout keeps its window the same way.
    if (!help_) help_ = new HelpWindow(nullptr);
    help_->ShowPage(page);
}

void FrmVelko::ShowAbout() {
    if (!about_) about_ = new FrmAbout(m_.Work.TitleColor, nullptr);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void FrmVelko::OpenTheoryManual() {
    // This is the same path Available checks. A failed OpenUrl ends in a message.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(kTheoryManual);
    if (!Services().OpenUrl(QUrl::fromLocalFile(path)))
        Services().Message(this,
                           QStringLiteral(" There was an error when trying to open a default browser "),
                           MsgIcon::Exclamation);
}

}  // namespace tavrik::ui
