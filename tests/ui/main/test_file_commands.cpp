/*
 * Tests the main window's file commands (New, Open, Save, Save As, the recent-file list and Exit)
 * by running them through FrmVelko::Execute, OpenRecent or close. The dialogs and questions are
 * answered in advance through the `services` fields: openChoice, saveChoice and answers are set
 * before a command, and messages, questions and the dialog counters are read after it. The
 * FileCommands fixture adds three helpers. WriteProject makes project files on disk, Take records
 * the state that a failed command must leave alone, and StoredRecent reads the persisted recent
 * list. Each test calls Open first, sometimes with Subsystems or ProgramParts, and only then
 * drives commands.
 */
#include <QFile>
#include <QFileInfo>

#include "../window_fixture.h"
#include "files/project_file.h"
#include "main/program_parts.h"
#include "pipe_guard.h"
#include "shared/picture_box.h"

using namespace tavrik;
using namespace tavrik::ui;
using namespace tavrik::ui::test;
using Cmd = FrmVelko::Command;

namespace {

// The exact question text that New, Open, a recent file and Exit are expected to ask before they
// discard a changed project.
const QString kSaveQuestion = QStringLiteral("Vill du spara ändringarna i det aktuella projektet?");

// Adds helpers for making project files and for comparing window state before and after a command
// to the window fixture.
class FileCommands : public WindowTest {
protected:
    // Writes a project file of the default project changed by `change`.
    QString WriteProject(const QString& name, const std::function<void(ProjectRecord&)>& change) {
        // A separate Model is used so that the window's own project `m` is left as it is. Its
        // tables are copied from `m` before the defaults are applied.
        Model other;
        other.Tables = m.Tables;
        SetDefaultProject(other);
        change(other.Project);
        const QString path = dir.filePath(name);
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void. A failed write is still reported, and the path is returned
        // anyway.
        EXPECT_TRUE(SaveProjectFile(path.toStdString(), other.Project).ok);
        return path;
    }
    // The window state that a failed command must leave alone.
    struct Snapshot {
        ProjectRecord project;
        std::string fileName, filePath;
        QString caption;
        QStringList recent;
        bool operator==(const Snapshot&) const = default;
    };
    // The members follow the declaration order of Snapshot: project, file name, file path, window
    // title, recent items.
    Snapshot Take() {
        return {m.Project, m.Status.ProjectFileName, m.Status.CurrentFilePath, w->windowTitle(),
                w->RecentItems()};
    }
    // Reads RecentFile1 to RecentFile4 straight from the settings, so the tests check what is
    // persisted rather than what the menu shows. A missing key reads as an empty string, which
    // gives {hall, "", "", ""} after a single save.
    QStringList StoredRecent() {
        QStringList out;
        for (int k = 1; k <= 4; ++k)
            out << settings->value(QStringLiteral("Recent Files/RecentFile%1").arg(k)).toString();
        return out;
    }
};

// A bare file name is placed in the documents folder, while an absolute path is kept as given. The
// folder itself must exist as a directory.
TEST_F(FileCommands, ANameWithoutAFolderRefersToTheDocumentsFolder) {
    EXPECT_EQ(FrmVelko::ResolveProjectPath(QStringLiteral("test.tvrx")),
              QDir(docs).filePath(QStringLiteral("test.tvrx")));
    EXPECT_EQ(FrmVelko::ResolveProjectPath(QStringLiteral("/data/p/a.tvrx")),
              QStringLiteral("/data/p/a.tvrx"));
    EXPECT_TRUE(QFileInfo(docs).isDir());
}

// After start-up without a file, Save uses the default name test.tvrx in the documents folder. It
// adds that path as the only recent entry, shows it as menu item 1 and puts the bare name in the
// caption.
TEST_F(FileCommands, SaveAfterStartUpWritesIntoTheDocumentsFolderAndListsIt) {
    Open();
    w->Execute(Cmd::FileSave);
    const QString path = QDir(docs).filePath(QStringLiteral("test.tvrx"));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(w->RecentItems(), QStringList{path});
    EXPECT_TRUE(Child<QAction>("mnuMRU0")->isVisible());
    EXPECT_EQ(Child<QAction>("mnuMRU1")->text(), QStringLiteral("1. ") + path);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavrik EC : test.tvrx"));
    EXPECT_TRUE(services.messages.empty());

    // Saving twice lists the file once.
    w->Execute(Cmd::FileSave);
    // A second save of the same path does not add a duplicate entry.
    EXPECT_EQ(w->RecentItems(), QStringList{path});

    // The file is read back into a fresh model to prove that the default project name was written.
    Model back;
    back.Tables = m.Tables;
    back.Tables = m.Tables;
    ASSERT_TRUE(OpenProjectFile(path.toStdString(), back).ok);
    EXPECT_EQ(back.Project.ProjectName, "TestProjekt");
}

TEST_F(FileCommands, AFailedSaveNamesThePathAndLeavesTheListAlone) {
    Open();
    // The first save gives the stored list one entry, to compare against after the failure.
    w->Execute(Cmd::FileSave);
    const QStringList before = StoredRecent();
    const QString bad = dir.filePath(QStringLiteral("no such folder/x.tvrx"));
    // Setting the file name directly makes the next Save write to a folder that does not exist,
    // without any dialog.
    m.Status.ProjectFileName = bad.toStdString();
    w->Execute(Cmd::FileSave);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(bad));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(StoredRecent(), before);
}

// Save As changes the current name, path, caption and recent list only when the write succeeds. A
// cancelled dialog or a failed write leaves the Snapshot equal.
TEST_F(FileCommands, SaveAsRenamesOnlyAfterASuccessfulSave) {
    Open();
    // Cancelled: nothing changes.
    Snapshot s0 = Take();
    // An empty saveChoice plays the part of a cancelled save dialog.
    services.saveChoice.clear();
    w->Execute(Cmd::FileSaveAs);
    EXPECT_EQ(services.saveDialogs, 1);
    // The dialog starts at the current file's path and offers only the project suffix.
    EXPECT_EQ(services.saveInitial, QDir(docs).filePath(QStringLiteral("test.tvrx")));
    EXPECT_TRUE(services.saveFilter.contains(QStringLiteral("*.tvrx")));
    EXPECT_EQ(services.saveSuffix, QStringLiteral("tvrx"));
    EXPECT_EQ(Take(), s0);

    // A folder that does not exist: the reason is shown, the name stays.
    const QString bad = dir.filePath(QStringLiteral("missing/hall.tvrx"));
    services.saveChoice = bad;
    w->Execute(Cmd::FileSaveAs);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(bad));
    EXPECT_EQ(Take(), s0);

    const QString good = dir.filePath(QStringLiteral("hall.tvrx"));
    services.saveChoice = good;
    w->Execute(Cmd::FileSaveAs);
    EXPECT_TRUE(QFileInfo::exists(good));
    EXPECT_EQ(m.Status.ProjectFileName, good.toStdString());
    EXPECT_EQ(m.Status.CurrentFilePath, good.toStdString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavrik EC : ") + good);
    EXPECT_EQ(w->RecentItems(), QStringList{good});

    // Save now goes to the new file.
    m.Project.ProjectName = "Renamed";
    // Save after a successful Save As writes to the new file, shown by reading the renamed project
    // back.
    w->Execute(Cmd::FileSave);
    Model back;
    back.Tables = m.Tables;
    ASSERT_TRUE(OpenProjectFile(good.toStdString(), back).ok);
    EXPECT_EQ(back.Project.ProjectName, "Renamed");
}

TEST_F(FileCommands, OpenShowsTheProjectAndPromotesTheFile) {
    const QString mono = WriteProject(QStringLiteral("mono.tvrx"), [](ProjectRecord& p) {
        p.ProjectName = "Monorail hall";
        p.CraneType = 2;
        p.MaterialName = "S460 N/NL";
        p.Fyk = 460;
        p.LoadFixed = kTrue;
        p.LoadStartStopOutside = 1;
        p.RailName = "A 65";
    });
    // Records which load dialog the window opens, through the Subsystems hooks, so that no real
    // dialog is shown.
    std::vector<std::string> loadDialogs;
    Subsystems sub;
    sub.loadOverhead = [&](FrmVelko&) { loadDialogs.emplace_back("overhead"); };
    sub.loadMonorail = [&](FrmVelko&) { loadDialogs.emplace_back("monorail"); };
    Open(sub);
    // Gives the recent list one entry before the open, so the test can check that the opened file
    // goes in front and the list grows to two.
    w->Execute(Cmd::FileSave);  // one entry in the list before
    // Fakes a finished calculation so the test can show that Open clears results, the list and the
    // result nodes and enables Calculate again.
    m.Status.ResultsValid = kTrue;
    w->EnableCalculate(false);
    w->ShowTreeViewResults();
    w->lstViewDetailed().addTopLevelItem(new QTreeWidgetItem(QStringList{"row"}));

    services.openChoice = mono;
    w->Execute(Cmd::FileOpen);
    EXPECT_EQ(services.openDialogs, 1);
    EXPECT_TRUE(services.openFilter.contains(QStringLiteral("*.tvrx")));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(m.Project.ProjectName, "Monorail hall");
    EXPECT_EQ(Child<InputBox>("iproj")->text(), QStringLiteral("Monorail hall"));
    EXPECT_EQ(m.Status.ProjectFileName, mono.toStdString());
    EXPECT_EQ(m.Status.CurrentFilePath, mono.toStdString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavrik EC : ") + mono);
    EXPECT_TRUE(Child<QRadioButton>("OptRunW")->isChecked());
    EXPECT_EQ(Child<QComboBox>("cbofyk")->currentText(), QStringLiteral("S460 N/NL"));
    EXPECT_EQ(m.Work.CurrentRail.Designation, "A 65");
    // The file stored LoadStartStopOutside as 1. With LoadFixed set, Open resets it to 0 and
    // disables its check box.
    EXPECT_EQ(m.Project.LoadStartStopOutside, 0);  // the load is fixed
    EXPECT_FALSE(Child<QCheckBox>("chkStartStop")->isEnabled());
    EXPECT_EQ(w->RecentItems().first(), mono);
    EXPECT_EQ(w->RecentItems().size(), 2);
    // Results invalid, Calculate enabled, diagram and list empty, input tree only.
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(w->CalculateEnabled());
    EXPECT_EQ(w->lstViewDetailed().topLevelItemCount(), 0);
    EXPECT_FALSE(HasResultNodes());

    // CraneType 2 from the file makes the load command choose the monorail dialog.
    w->Execute(Cmd::InputLoad);
    EXPECT_EQ(loadDialogs, std::vector<std::string>{"monorail"});
}

TEST_F(FileCommands, AFailedOpenKeepsEverythingAsItWas) {
    Open();
    w->Execute(Cmd::FileSave);
    m.Project.ProjectName = "Unsaved work";
    Child<InputBox>("iproj")->setText(QStringLiteral("Unsaved work"));
    m.Status.ResultsValid = kTrue;
    const Snapshot before = Take();

    // Three ways an open can fail: a file whose content ends too early, a file that does not
    // exist, and a named pipe.
    const QString garbage = dir.filePath(QStringLiteral("garbage.tvrx"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x05\x00" "ab", 4);  // a name promised five bytes long, then the end
    }
    const QString missing = dir.filePath(QStringLiteral("gone.tvrx"));
    // A pipe with no writer must not freeze the window.
    tavrik::testing::PipeGuard pipe(dir.filePath(QStringLiteral("pipe.tvrx")).toStdString());
    ASSERT_TRUE(pipe.made());
    const QString pipePath = QString::fromStdString(pipe.path());
    for (const QString& path : {garbage, missing, pipePath}) {
        services.messages.clear();
        services.openChoice = path;
        // The unsaved name counts as a change, so each Open asks first. No lets it go on to the
        // failing read.
        services.answers = {Answer::No};  // the changed name is not saved
        w->Execute(Cmd::FileOpen);
        ASSERT_EQ(services.messages.size(), 1u) << path.toStdString();
        EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(Take() == before) << path.toStdString();
        // Only the first persisted entry is compared; it must still be the file saved before.
        EXPECT_EQ(StoredRecent().first(), before.recent.first());
    }
    EXPECT_FALSE(pipe.fired()) << "opening the pipe blocked the window";
    // messages are cleared at the start of each pass, so this is the pipe's message, and it must
    // name the pipe.
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("named pipe")));
    // A failed open also keeps the earlier results marked valid.
    EXPECT_TRUE(IsTrue(m.Status.ResultsValid));

    // Cancelled dialog: nothing either.
    services.messages.clear();
    // An empty openChoice plays the part of a cancelled open dialog.
    services.openChoice.clear();
    services.answers = {Answer::No};
    w->Execute(Cmd::FileOpen);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(Take() == before);
}

TEST_F(FileCommands, ARailMissingFromTheTableKeepsAValidRailWithANotice) {
    const QString path = WriteProject(QStringLiteral("oldrail.tvrx"), [](ProjectRecord& p) {
        p.RailName = "A 999";
        p.ProjectName = "Old rail";
    });
    Open();
    const RailRec before = m.Work.CurrentRail;
    // The default project's rail, which is kept when the file names a rail the table does not
    // have.
    ASSERT_EQ(before.Designation, "Pl 50x30");
    m.Status.ResultsValid = kTrue;
    w->EnableCalculate(false);

    services.openChoice = path;
    w->Execute(Cmd::FileOpen);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("A 999")));
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("Pl 50x30")));
    // The notice names both the missing rail and the rail that was kept.
    EXPECT_EQ(services.messages[0].icon, MsgIcon::None);  // rail notices carry no icon
    // The current rail record is unchanged, and the project's rail name is rewritten to match it.
    EXPECT_EQ(m.Work.CurrentRail, before);
    EXPECT_EQ(m.Project.RailName, "Pl 50x30");
    // The command finished: project shown, results invalid, Calculate enabled.
    EXPECT_EQ(Child<InputBox>("iproj")->text(), QStringLiteral("Old rail"));
    EXPECT_EQ(m.Status.ProjectFileName, path.toStdString());
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(w->CalculateEnabled());
}

// An unknown grade selects General, keeps the stored Fyk of 690 and enables the Fyk box so it can
// be edited.
TEST_F(FileCommands, AGradeMissingFromTheTableSelectsGeneralAndKeepsFyk) {
    const QString path = WriteProject(QStringLiteral("grade.tvrx"), [](ProjectRecord& p) {
        p.MaterialName = "S690 QL";
        p.Fyk = 690;
    });
    Open();
    services.openChoice = path;
    w->Execute(Cmd::FileOpen);
    EXPECT_EQ(Child<QComboBox>("cbofyk")->currentText(), QStringLiteral("General"));
    EXPECT_FLOAT_EQ(m.Project.Fyk, 690.0f);
    EXPECT_EQ(m.Project.MaterialName, "General");
    EXPECT_TRUE(Child<NumericBox>("ifyk")->isEnabled());
    EXPECT_EQ(Child<NumericBox>("ifyk")->text(), QStringLiteral("690"));
}

// Five Save As calls in turn. The list keeps the four newest, newest first, so a drops out.
TEST_F(FileCommands, RecentItemsOpenAndMoveUp) {
    Open();
    QStringList files;
    for (const char* n : {"a.tvrx", "b.tvrx", "c.tvrx", "d.tvrx", "e.tvrx"}) {
        files << dir.filePath(QString::fromLatin1(n));
        m.Project.ProjectName = n;
        services.saveChoice = files.back();
        w->Execute(Cmd::FileSaveAs);
    }
    // a..e saved in turn: e, d, c, b.
    EXPECT_EQ(w->RecentItems(), (QStringList{files[4], files[3], files[2], files[1]}));

    // OpenRecent is 1-based. In the list e, d, c, b, position 3 is c, which moves to the front and
    // gives c, e, d, b.
    w->OpenRecent(3);  // c
    EXPECT_EQ(m.Project.ProjectName, "c.tvrx");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavrik EC : ") + files[2]);
    EXPECT_EQ(w->RecentItems(), (QStringList{files[2], files[4], files[3], files[1]}));

    // A recent file that has gone: the message, nothing moves.
    QFile::remove(files[1]);
    // b is now at position 4 and has been deleted. The open fails with one message, the order
    // stays, and c remains the project.
    const QStringList before = w->RecentItems();
    w->OpenRecent(4);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(w->RecentItems(), before);
    EXPECT_EQ(m.Project.ProjectName, "c.tvrx");
}

TEST_F(FileCommands, OnlyFourRecentItemsFromALongerList) {
    for (int k = 1; k <= 6; ++k)
        settings->setValue(QStringLiteral("Recent Files/RecentFile%1").arg(k),
                           QStringLiteral("/p/&f%1.tvrx").arg(k));
    // Six entries are stored in the settings; only the first four are read into the menu.
    Open();
    EXPECT_EQ(w->RecentItems(),
              (QStringList{"/p/&f1.tvrx", "/p/&f2.tvrx", "/p/&f3.tvrx", "/p/&f4.tvrx"}));
    // An ampersand in a path is shown, not taken as an access key.
    EXPECT_EQ(Child<QAction>("mnuMRU2")->text(), QStringLiteral("2. /p/&&f2.tvrx"));
}

TEST_F(FileCommands, NewAsksToSaveFirst) {
    Open();
    auto* iproj = Child<InputBox>("iproj");

    // Cancel keeps everything.
    m.Project.ProjectName = "Edited";
    m.Project.SpanLength[1] = 7000;
    // Cancel stops New; the edited name and span stay.
    services.answers = {Answer::Cancel};
    w->Execute(Cmd::FileNew);
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0].text, kSaveQuestion);
    EXPECT_EQ(services.questions[0].icon, MsgIcon::Question);
    EXPECT_EQ(m.Project.ProjectName, "Edited");
    EXPECT_EQ(m.Project.SpanLength[1], 7000);

    // No: the default project again, nothing saved.
    m.Project.SpanLength[5] = 3000;
    m.Project.WheelVk[6] = 20;
    // Fakes valid results so the test can show that New clears them, enables Calculate and removes
    // the result nodes.
    m.Status.ResultsValid = kTrue;
    w->EnableCalculate(false);
    w->ShowTreeViewResults();
    services.answers = {Answer::No};
    w->Execute(Cmd::FileNew);
    EXPECT_EQ(m.Project.ProjectName, "TestProjekt");
    EXPECT_EQ(iproj->text(), QStringLiteral("TestProjekt"));
    // The default project has a first span of 4000 and nothing in span 5 or wheel 6, so the edits
    // are gone.
    EXPECT_EQ(m.Project.SpanLength[1], 4000);
    EXPECT_EQ(m.Project.SpanLength[5], 0);
    EXPECT_EQ(m.Project.WheelVk[6], 0.0f);
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(w->CalculateEnabled());
    EXPECT_FALSE(HasResultNodes());
    // Answering No writes nothing to the default file.
    EXPECT_FALSE(QFileInfo::exists(QDir(docs).filePath(QStringLiteral("test.tvrx"))));

    // Yes: saved to the current name, without touching the recent list.
    m.Project.ProjectName = "Keep me";
    // Yes saves under the current default name but, unlike File > Save, adds nothing to the recent
    // list. New then loads the default project.
    services.answers = {Answer::Yes};
    w->Execute(Cmd::FileNew);
    const QString saved = QDir(docs).filePath(QStringLiteral("test.tvrx"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    Model back;
    back.Tables = m.Tables;
    ASSERT_TRUE(OpenProjectFile(saved.toStdString(), back).ok);
    EXPECT_EQ(back.Project.ProjectName, "Keep me");
    EXPECT_TRUE(w->RecentItems().isEmpty());
    EXPECT_EQ(m.Project.ProjectName, "TestProjekt");
}

// When the save chosen by Yes fails, New stops: one message naming the path, and the project and
// file name stay.
TEST_F(FileCommands, NewKeepsTheProjectWhenItsSaveFails) {
    Open();
    const std::string bad = dir.filePath(QStringLiteral("missing/p.tvrx")).toStdString();
    m.Status.ProjectFileName = bad;
    m.Project.ProjectName = "Unsaved";
    services.answers = {Answer::Yes};
    w->Execute(Cmd::FileNew);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QString::fromStdString(bad)));
    EXPECT_EQ(m.Project.ProjectName, "Unsaved");
    EXPECT_EQ(m.Status.ProjectFileName, bad);
}

TEST_F(FileCommands, SaveAsThenSaveListsTheFileOnce) {
    Open();
    const QString hall = dir.filePath(QStringLiteral("hall.tvrx"));
    services.saveChoice = hall;
    w->Execute(Cmd::FileSaveAs);
    w->Execute(Cmd::FileSave);
    EXPECT_EQ(w->RecentItems(), QStringList{hall});
    // The file is listed once in memory, and the persisted list holds it followed by three empty
    // keys.
    EXPECT_EQ(StoredRecent(), (QStringList{hall, "", "", ""}));

    // Opened again through a link to its folder: still one entry, the name
    // used last.
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath(QStringLiteral("linked"))));
    // A symbolic link to the test folder gives a second spelling of the same file. The list keeps
    // one entry, under the name used last.
    const QString linked = dir.filePath(QStringLiteral("linked/hall.tvrx"));
    services.openChoice = linked;
    w->Execute(Cmd::FileOpen);
    ASSERT_EQ(m.Status.ProjectFileName, linked.toStdString());
    EXPECT_EQ(w->RecentItems(), QStringList{linked});
    // With a single entry, menu item 2 stays hidden.
    EXPECT_FALSE(Child<QAction>("mnuMRU2")->isVisible());
}

// Open, a recent file and Exit (menu and close box) ask New's question when
// the project changed, here by a name typed and not yet left.
TEST_F(FileCommands, ChangedInputIsNotLostByOpenRecentFileOrExit) {
    const QString other = WriteProject(QStringLiteral("other.tvrx"), [](ProjectRecord& p) { p.ProjectName = "Other"; });
    // One way of leaving the project: its label for the trace, the action, and whether it closes
    // the window.
    struct Way {
        const char* name;
        std::function<void(FrmVelko&)> act;
        bool closes;
    };
    const Way ways[] = {
        {"Open", [](FrmVelko& v) { v.Execute(Cmd::FileOpen); }, false},
        {"recent file", [](FrmVelko& v) { v.OpenRecent(1); }, false},
        {"File > Exit", [](FrmVelko& v) { v.ActionOf(Cmd::FileExit)->trigger(); }, true},
        {"close box", [](FrmVelko& v) { v.close(); }, true},
    };
    const QString saved = QDir(docs).filePath(QStringLiteral("test.tvrx"));
    // For each way, four answers are tried: Cancel, Yes with a save that fails, No, and Yes that
    // saves.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Answers in turn: Cancel, Yes with a save that fails, No, Yes.
        for (int step = 0; step < 4; ++step) {
            // Each step starts again from the default project, a settings store whose only recent
            // entry is `other`, no saved default file, and a freshly opened window.
            SetDefaultProject(m);
            settings->clear();
            settings->setValue(QStringLiteral("Recent Files/RecentFile1"), other);
            QFile::remove(saved);
            Open();
            services.messages.clear();
            services.questions.clear();
            services.openChoice = other;
            // On the failing-Yes step, the current name points into a folder that does not exist.
            if (step == 1) m.Status.ProjectFileName = dir.filePath(QStringLiteral("missing/p.tvrx")).toStdString();
            auto* iproj = Child<InputBox>("iproj");
            // The name is typed into the focused box and not left. The command must take the text
            // from the box to see the change.
            iproj->setFocus(Qt::MouseFocusReason);
            Settle();
            iproj->setText(QStringLiteral("Typed"));
            iproj->setModified(true);

            const Answer answer[] = {Answer::Cancel, Answer::Yes, Answer::No, Answer::Yes};
            services.answers = {answer[step]};
            way.act(*w);
            Settle();
            ASSERT_EQ(services.questions.size(), 1u) << step;
            EXPECT_EQ(services.questions[0].text, kSaveQuestion);
            EXPECT_EQ(services.questions[0].icon, MsgIcon::Question);

            // No and a successful Yes let the command go on; Cancel and a failed save stop it.
            const bool goesOn = step >= 2;
            EXPECT_EQ(services.messages.size(), step == 1 ? 1u : 0u) << step;  // the failed save
            // Only the successful Yes writes the default file, and it holds the typed name.
            EXPECT_EQ(QFileInfo::exists(saved), step == 3) << step;
            if (step == 3) {
                Model back;
                back.Tables = m.Tables;
                ASSERT_TRUE(OpenProjectFile(saved.toStdString(), back).ok);
                EXPECT_EQ(back.Project.ProjectName, "Typed");
            }
            if (way.closes) {
                EXPECT_EQ(w->isVisible(), !goesOn) << step;
                // The placement is written when the window closes.
                EXPECT_EQ(settings->contains(QStringLiteral("Settings/MainWidth")), goesOn) << step;
                // A window that stays open keeps the typed name in the model.
                if (!goesOn) EXPECT_EQ(m.Project.ProjectName, "Typed");
            } else {
                // Open and the recent file replace the project with `other` only when they go on.
                EXPECT_EQ(m.Project.ProjectName, goesOn ? "Other" : "Typed") << step;
                EXPECT_EQ(iproj->text(), goesOn ? QStringLiteral("Other") : QStringLiteral("Typed")) << step;
            }
        }
    }
}

TEST_F(FileCommands, NothingIsAskedWhenNothingChanged) {
    const QString other = WriteProject(QStringLiteral("other.tvrx"), [](ProjectRecord& p) { p.ProjectName = "Other"; });
    settings->setValue(QStringLiteral("Recent Files/RecentFile1"), other);
    Open(ProgramParts());
    // A calculation changes nothing that is saved.
    w->Execute(Cmd::ButtonCalculate);
    Settle();
    ASSERT_TRUE(IsTrue(m.Status.ResultsValid));
    EXPECT_FALSE(w->ProjectChanged());
    // A name changed and changed back again is no change.
    auto* iproj = Child<InputBox>("iproj");
    // ProjectChanged goes by the values: typing the original name back reads as unchanged.
    Type(iproj, QStringLiteral("Hall B"), Child<InputBox>("iident"));
    ASSERT_EQ(m.Project.ProjectName, "Hall B");
    EXPECT_TRUE(w->ProjectChanged());
    Type(iproj, QStringLiteral("TestProjekt"), Child<InputBox>("iident"));
    EXPECT_FALSE(w->ProjectChanged());
    services.openChoice = other;
    w->Execute(Cmd::FileOpen);
    ASSERT_EQ(m.Project.ProjectName, "Other");

    // Opened, then changed and saved: unchanged again.
    Type(iproj, QStringLiteral("Other, saved"), Child<InputBox>("iident"));
    w->Execute(Cmd::FileSave);
    EXPECT_FALSE(w->ProjectChanged());
    // After the opened file is saved, opening the first recent file asks nothing.
    w->OpenRecent(1);
    EXPECT_TRUE(services.questions.empty());

    // New asks all the same, as it always has; after it the default project
    // is unchanged.
    services.answers = {Answer::No};
    // New asks its question even when nothing changed, and leaves an unchanged default project
    // behind.
    w->Execute(Cmd::FileNew);
    EXPECT_EQ(services.questions.size(), 1u);
    EXPECT_FALSE(w->ProjectChanged());
    services.questions.clear();
    // Exit with nothing changed closes without a question or message and writes the window
    // placement.
    w->Execute(Cmd::FileExit);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(services.questions.empty());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(settings->contains(QStringLiteral("Settings/MainWidth")));
}

// Save takes the text still being edited in the focused box, and that text is what the file holds.
TEST_F(FileCommands, ACommandStoresTheTextOfTheBoxBeingEdited) {
    Open();
    auto* iproj = Child<InputBox>("iproj");
    iproj->setFocus(Qt::TabFocusReason);
    Settle();
    iproj->setText(QStringLiteral("Typed, not left"));
    iproj->setModified(true);
    w->Execute(Cmd::FileSave);
    Model back;
    back.Tables = m.Tables;
    ASSERT_TRUE(
        OpenProjectFile(QDir(docs).filePath(QStringLiteral("test.tvrx")).toStdString(), back).ok);
    EXPECT_EQ(back.Project.ProjectName, "Typed, not left");
}

}  // namespace
