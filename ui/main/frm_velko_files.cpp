// The main window's file commands: New, Open, Save, Save as and the recent
// files, and the question whether to save a changed project first.
#include "main/frm_velko.h"

#include <QAction>
#include <QFileInfo>
#include <exception>

#include "files/project_file.h"
#include "files/project_paths.h"
#include "files/rail_lookup.h"
#include "model/default_project.h"
#include "shared/dialog_support.h"
#include "shared/picture_box.h"
#include "shared/ui_services.h"

namespace tavrik::ui {
namespace {

// Runs the main window's file commands, which share two pieces of state. The first is
// unchangedBytes_, the serialized project as last opened, saved or created; ProjectChanged
// compares a fresh serialization against it. The second is the recent-file list, whose menu items
// LoadRecentFileMenu refills after each successful save or open. Open and the recent items first
// go through SaveChangesFirst, which asks only when those bytes differ, while New asks whenever
// the project has a file name. Each successful replacement of the project ends in the same order:
// WritefrmInput, Invalidate, ShowTreeView, the ProjectReplaced signal, and MarkUnchanged last, so
// anything the earlier steps write into the project does not count as a change.
const QString kProjectFilter = QStringLiteral("Tavrik EC project (*.tvrx)");
const QString kSaveQuestion = QStringLiteral("Vill du spara ändringarna i det aktuella projektet?");

// Paths cross between Qt and the model's std::string fields as UTF-8, the encoding
// QString::fromStdString and toStdString use.
QString FromPath(const std::string& p) { return QString::fromStdString(p); }
std::string ToPath(const QString& p) { return p.toStdString(); }

}  // namespace

// ---------------------------------------------------------------------------
// File commands
QString FrmVelko::ResolveProjectPath(const QString& name) { return ResolveProjectFileName(name); }

// The title uses the file name as Status stores it, which may be a bare name; ResolveProjectPath
// is not applied.
QString FrmVelko::Caption() const {
    return QStringLiteral("Tavrik EC ") + QStringLiteral(": ") + FromPath(m_.Status.ProjectFileName);
}

// An empty list returns at once, leaving the separator and every item as they were. Otherwise item
// i shows "i+1. path" and carries the full path in data(), which OpenRecent and RecentItems read
// back. For example, with two shown paths items 1 and 2 become visible and every later item is
// hidden.
void FrmVelko::LoadRecentFileMenu() {
    const QStringList shown = recent_.Shown();
    if (shown.isEmpty()) return;
    mruSeparator_->setVisible(true);
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* a = mru_[static_cast<std::size_t>(i)];
        // An item below the list's end would open a file listed above it.
        if (i >= shown.size()) {
            a->setVisible(false);
            continue;
        }
        QString caption = QString::number(i + 1) + QStringLiteral(". ") + shown[i];
        // Each & is doubled so Qt shows a literal ampersand instead of taking it as a mnemonic.
        a->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        a->setData(shown[i]);
        a->setVisible(true);
    }
}

// Reads data() of the visible items in menu order, so the result matches what LoadRecentFileMenu
// last showed; OpenPath hands it to recent_.Promote.
QStringList FrmVelko::RecentItems() const {
    QStringList out;
    for (QAction* a : mru_)
        if (a->isVisible()) out << a->data().toString();
    return out;
}

// A failed FileResult and an exception thrown by SaveProjectFile both end in the same single
// message. shownName gets its own line only when it differs from path, e.g. a bare stored name
// resolved into the documents folder. The caller decides whether to MarkUnchanged.
bool FrmVelko::SaveTo(const QString& shownName, const QString& path) {
    FileResult r;
    try {
        r = SaveProjectFile(ToPath(path), m_.Project);
    } catch (const std::exception& e) {
        r = {false, e.what()};
    }
    if (r.ok) return true;
    QString text = QStringLiteral("The project was not saved to\n%1").arg(path);
    if (shownName != path) text += QStringLiteral("\n(%1)").arg(shownName);
    if (!r.message.empty()) text += QStringLiteral("\n\n") + QString::fromStdString(r.message);
    Services().Message(this, text, MsgIcon::Exclamation);
    return false;
}

// These are the bytes a save would write, so a change shows only if the file content would differ;
// each call serializes the whole project.
std::string FrmVelko::SavedBytes() const { return SerializeProject(m_.Project); }

void FrmVelko::MarkUnchanged() { unchangedBytes_ = SavedBytes(); }

bool FrmVelko::ProjectChanged() const { return SavedBytes() != unchangedBytes_; }

bool FrmVelko::AskToSave() {
    const Answer a = Services().AskYesNoCancel(this, kSaveQuestion, MsgIcon::Question);
    if (a == Answer::Cancel) return false;
    if (a == Answer::No) return true;
    // Yes saves to the stored name, resolved as FileSave does, with no save-as dialog and without
    // adding the file to the recent list.
    const QString name = FromPath(m_.Status.ProjectFileName);
    // A project that could not be saved is kept.
    if (!SaveTo(name, ResolveProjectPath(name))) return false;
    MarkUnchanged();
    return true;
}

// Short-circuits: an unchanged project goes on with no question asked.
bool FrmVelko::SaveChangesFirst() { return !ProjectChanged() || AskToSave(); }

void FrmVelko::FileNew() {
    ProjectRecord& p = m_.Project;
    // New asks whether or not the project changed, as it always has: an
    // answer users have learnt to give keeps its meaning.
    if (!m_.Status.ProjectFileName.empty() && !AskToSave()) return;
    // These resets run before SetDefaultProject, so any field it sets itself takes its value
    // instead.
    picBalk_->Clear();
    p.SpansChecked = kFalse;
    p.NumSpans = 0;
    p.SpanLength.fill(0);
    p.SpanProfile.redim(1, 30);
    p.WheelVk.fill(0);
    p.WheelHk.fill(0);
    p.WheelSpacing.fill(0);
    p.GangwayLoad = 0;
    p.MinCraneDistance = 0;
    p.BeamSupport = 1;
    p.Fyk = 355;
    p.GammaM0 = 1.0f;
    p.GammaM1 = 1.0f;
    p.ProjectName = " ";
    p.ProjectIdent = " ";
    SetDefaultProject(m_);
    WritefrmInput();
    Invalidate();
    ShowTreeView();
    emit ProjectReplaced();
    MarkUnchanged();
}

// Status keeps the name as stored, while the recent list gets the resolved path. A failed save
// marks nothing and lists nothing.
void FrmVelko::FileSave() {
    const QString name = FromPath(m_.Status.ProjectFileName);
    const QString path = ResolveProjectPath(name);
    if (!SaveTo(name, path)) return;
    MarkUnchanged();
    recent_.Add(path);
    LoadRecentFileMenu();
}

// An empty choice means the dialog was cancelled. The new name is stored only after the save
// succeeds, so a failed save leaves ProjectFileName, CurrentFilePath and the recent list
// unchanged. Unlike FileSave, this also retitles the window.
void FrmVelko::FileSaveAs() {
    const QString chosen = Services().SaveFileName(
        this, ResolveProjectPath(FromPath(m_.Status.ProjectFileName)), kProjectFilter,
        QStringLiteral("tvrx"));
    if (chosen.isEmpty()) return;
    if (!SaveTo(chosen, chosen)) return;
    MarkUnchanged();
    m_.Status.ProjectFileName = ToPath(chosen);
    m_.Status.CurrentFilePath = m_.Status.ProjectFileName;
    recent_.Add(chosen);
    LoadRecentFileMenu();
    setWindowTitle(Caption());
}

void FrmVelko::FileOpen() {
    if (!SaveChangesFirst()) return;
    const QString current = ResolveProjectPath(FromPath(m_.Status.ProjectFileName));
    // The dialog opens in the folder of the current project's resolved path; an empty path passes
    // an empty folder to the dialog.
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString chosen = Services().OpenFileName(this, folder, kProjectFilter);
    if (chosen.isEmpty()) return;
    OpenPath(chosen);
}

void FrmVelko::OpenRecent(int k) {
    // k is checked before it indexes mru_ (k = 1 reads mru_[0]), and a hidden item is ignored.
    if (running_ || k < 1 || k > kRecentFileCount) return;
    QAction* a = mru_[static_cast<std::size_t>(k - 1)];
    if (!a->isVisible()) return;
    // Edits are committed before the change check, so a value typed but not yet stored counts as a
    // change.
    if (!CommitEdits() || !SaveChangesFirst()) return;
    OpenPath(a->data().toString());
}

void FrmVelko::OpenPath(const QString& path) {
    FileResult r;
    try {
        // OpenProjectFile writes into m_ itself; on success the model already holds the new
        // project when its file name is stored below.
        r = OpenProjectFile(ToPath(ResolveProjectPath(path)), m_);
    } catch (const std::exception& e) {
        r = {false, e.what()};
    }
    if (!r.ok) {
        // Nothing changes: the project, its file name and the recent list stay.
        QString text = QString::fromStdString(r.message);
        // An empty message falls back to a generic one that names the path as it was passed.
        if (text.isEmpty()) text = QStringLiteral("The project file could not be read:\n%1").arg(path);
        Services().Message(this, text, MsgIcon::Exclamation);
        return;
    }
    // The path is stored as passed, not resolved. Promote moves it to the top using the items
    // visible now.
    m_.Status.ProjectFileName = ToPath(path);
    m_.Status.CurrentFilePath = m_.Status.ProjectFileName;
    recent_.Promote(path, RecentItems());
    LoadRecentFileMenu();

    ProjectRecord& p = m_.Project;
    // If the table lacks the project's rail, RailName is set to the designation of
    // m_.Work.CurrentRail. Because this happens before MarkUnchanged, the replacement does not
    // count as a change.
    if (!SelectRailByName(m_, p.RailName)) {
        // The project goes on with a rail the table holds, and says so.
        const RailRec& kept = m_.Work.CurrentRail;
        Services().Message(
            this,
            QStringLiteral("The crane rail \"%1\" of this project is not in the rail table.\n"
                           "The rail \"%2\" is used instead.")
                .arg(FromText(p.RailName), FromText(kept.Designation)),
            MsgIcon::None);
        p.RailName = kept.Designation;
    }
    WritefrmInput();
    Invalidate();
    ShowTreeView();
    emit ProjectReplaced();
    MarkUnchanged();
}

void FrmVelko::WhenProjectReplaced(QObject* receiver, std::function<void()> call) {
    // Each call adds one more connection. Qt's context-object overload drops it when receiver is
    // destroyed.
    connect(this, &FrmVelko::ProjectReplaced, receiver, std::move(call));
}

}  // namespace tavrik::ui
