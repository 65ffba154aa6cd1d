#pragma once
// The main window: the project's tree, the input boxes of the project, the
// beam sketch and the result diagrams, the result list, and the menus and
// buttons that start every command of the program.
#include <QMainWindow>
#include <QPointer>
#include <QSettings>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "main/recent_files.h"
#include "model/model.h"
#include "shared/dialog_host.h"
#include "shared/subsystems.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavrik::ui {

class FrmAbout;
class FrmProgress;
class HelpWindow;
class InputBox;
class NumericBox;
class PictureBox;

// The dialogs it opens see it as their DialogHost.
class FrmVelko : public QMainWindow, public DialogHost {
    Q_OBJECT
public:
    // Every command of the window, menu items and buttons alike.
    enum class Command {
        FileNew,
        FileOpen,
        FileSave,
        FileSaveAs,
        PrintULS,
        PrintULSSLS,
        PrintULSSLSFLS,
        PrintCompressed,
        FileExit,
        Setup,
        InputProfile,
        InputBeam,
        InputRail,
        InputLateralTorsional,
        InputLoad,
        InputFatigue,
        CalculateMenu,
        HelpContents,
        HelpSearch,
        HelpTheory,
        HelpAbout,
        ButtonProfile,
        ButtonBeam,
        ButtonLoad,
        ButtonTempResults,
        ButtonCalculate,
    };

    // `model` must hold the tables and the default project. `settings` is the
    // store of the recent files and the window placement.
    FrmVelko(Model& model, QSettings& settings, Subsystems subsystems = {},
             QWidget* parent = nullptr);
    ~FrmVelko() override;

    Model& model() override { return m_; }
    QWidget& Owner() override { return *this; }

    // Shows the project on the window.
    void WritefrmInput();
    // The tree with its input nodes only; the result nodes.
    void ShowTreeView() override;
    void ShowTreeViewResults();

    // The Calculate button's state (the Calculate menu does not follow it).
    void EnableCalculate(bool on = true) override;
    bool CalculateEnabled() const { return calcEnabled_; }
    // The results no longer match the input: they are marked invalid,
    // nothing of them stays on the window (ClearResults) and Calculate is
    // enabled. Every change that invalidates the results goes through here.
    void Invalidate() override;
    // Clears what shows the results: the diagram picture, the result list
    // and the tree's result nodes.
    void ClearResults() override;
    // Draws the beam sketch of the project's crane type on picBalk.
    void DrawBeamSketch() override;
    void ClearBeamSketch() override;

    PictureBox& picBalk() { return *picBalk_; }
    PictureBox& picRes() { return *picRes_; }
    QTreeWidget& lstViewDetailed() { return *lstViewDetailed_; }
    QTreeWidget& TreeView1() { return *tree_; }

    // Runs a command as its menu item or button does; a command that is not
    // available (disabled) does nothing.
    void Execute(Command c);
    bool Available(Command c) const;
    QAction* ActionOf(Command c) const;
    // A click on the tree node with this text.
    void TreeNodeClicked(const QString& text);
    // Opens the recent-file item k (1..4).
    void OpenRecent(int k);
    // The paths of the visible recent-file items.
    QStringList RecentItems() const;

    // True while a calculation runs: commands that change the project or
    // start a run are disabled then.
    bool Running() const override { return running_; }

    // Whether the project differs from what was last opened, saved or
    // created: the bytes a save would write are compared.
    bool ProjectChanged() const;

    // The window size at start-up for a screen of this pixel density.
    static QSize StartSize(double dpiX, double dpiY);
    // A project file name without a folder refers to the user's documents
    // folder; other names are used as they are.
    static QString ResolveProjectPath(const QString& name);

    void WhenProjectReplaced(QObject* receiver, std::function<void()> call) override;
    // Through the program's parts; without that part nothing opens.
    void OpenProfileDialog(QWidget* owner, std::function<void()> closed, OwnedDialog buckling) override;

signals:
    // The window was closed: the program ends.
    void Closed();
    // New or Open replaced the project; windows that show it fill again.
    void ProjectReplaced();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildControls();
    void BuildMenus();
    void UpdateCommandStates();
    // A command's item in a menu or on the menu bar.
    void AddAction(QWidget* menu, Command c, const QString& caption, const char* name);

    // Before a command: the box with the focus stores what it shows. False
    // when it refused its value.
    bool CommitEdits();

    // Handlers of the input controls.
    void SteelGradeClicked();
    void CraneTypeClicked(int craneType);
    void StartStopClicked();

    // File commands.
    std::string SavedBytes() const;
    void MarkUnchanged();
    // The question whether to save the project first: Yes saves it to its
    // file name, No goes on, Cancel and a failed save keep everything.
    // True when the command goes on.
    bool AskToSave();
    // The question, asked only when the project changed.
    bool SaveChangesFirst();
    void FileNew();
    void FileOpen();
    void FileSave();
    void FileSaveAs();
    bool SaveTo(const QString& shownName, const QString& path);
    void OpenPath(const QString& path);
    void LoadRecentFileMenu();
    void ShowHelp(const QString& page);
    void ShowAbout();
    void OpenTheoryManual();
    void Print(Integer scope);

    // Input dialogs as the menus, buttons and tree open them. After a dialog
    // run by RunInputDialog the results no longer hold: Calculate is enabled,
    // the tree loses its result nodes and the results are invalid.
    void RunInputDialog(const Subsystems::Window& dialog);
    // A monorail has no rail: it is told so with `monorailNotice`.
    void OpenRailDialog(const QString& monorailNotice);
    void OpenLoadDialog();
    void OpenFatigueDialog();
    // The load and fatigue-detail dialogs of the project's crane type.
    const Subsystems::Window& LoadDialog() const;
    const Subsystems::Window& FatigueDialog() const;
    bool LoadDialogAvailable() const;
    bool FatigueDialogAvailable() const;
    // Diagram nodes: refused before a run, and when a diagram's results are
    // not there.
    bool RequireResults(std::initializer_list<Diagram> diagrams = {});
    bool DiagramAvailable(Diagram d) const;
    bool DiagramReady(Diagram d) const;
    void DrawDiagram(Diagram d);
    void WriteSummary(Summary s);

    void RunCalculation();
    void SetRunning(bool on);
    void FocusProjectName();
    QString Caption() const;

    bool NodeAvailable(const QString& text) const;
    void RemoveResultNodes();
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text);

    Model& m_;
    QSettings& settings_;
    RecentFiles recent_;
    Subsystems sub_;

    QTreeWidget* tree_ = nullptr;
    QTreeWidget* lstViewDetailed_ = nullptr;
    PictureBox* picBalk_ = nullptr;
    PictureBox* picRes_ = nullptr;
    QPushButton* cmdProfile_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* cmdCalc_ = nullptr;
    QCheckBox* chkStartStop_ = nullptr;
    QRadioButton* optOverH_ = nullptr;
    QRadioButton* optRunW_ = nullptr;
    QComboBox* cbofyk_ = nullptr;
    NumericBox* ifyk_ = nullptr;
    InputBox* iproj_ = nullptr;
    InputBox* iident_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;

    std::vector<std::pair<Command, QAction*>> actions_;
    QAction* mruSeparator_ = nullptr;
    std::array<QAction*, kRecentFileCount> mru_{};
    std::vector<QMenu*> projectMenus_;

    QPointer<FrmProgress> progress_;
    QPointer<HelpWindow> help_;
    QPointer<FrmAbout> about_;
    std::vector<QPointer<QWidget>> disabledDuringRun_;

    std::string unchangedBytes_;  // the project as last opened, saved or created
    bool calcEnabled_ = true;
    bool running_ = false;
    int shownCraneType_ = 0;  // option shown: 1 overhead crane, 2 monorail, 0 none
};

}  // namespace tavrik::ui
