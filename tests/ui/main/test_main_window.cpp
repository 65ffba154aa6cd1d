/*
 * Drives the main window FrmVelko through the WindowTest fixture. The window is opened with a
 * Subsystems set whose callbacks record which dialog, drawing, summary, print or calculation the
 * window asks for. Each test then checks the model m, widgets found by object name, and the
 * messages, questions and URLs collected by services. Control enters through Execute with a
 * command, through TreeNodeClicked with a node's text, or through real Qt events. Most tests
 * follow how ResultsValid, the Calculate state and the tree's result nodes change together. Many
 * first mark results valid with EnableCalculate(false) and ShowTreeViewResults, so that a later
 * invalidation shows up in all three.
 */
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cctype>
#include <cmath>
#include <map>

#include "../window_fixture.h"
#include "shared/picture_box.h"

using namespace tavrik;
using namespace tavrik::ui;
using namespace tavrik::ui::test;
using Cmd = FrmVelko::Command;

namespace {

class MainWindow : public WindowTest {};

TEST_F(MainWindow, StartUpShowsTheDefaultProject) {
    Open();
    // The title joins the program name and the file name of the default project.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavrik EC : test.tvrx"));

    QTreeWidget& tree = w->TreeView1();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    // A new tree has one root holding only the expanded Input branch. Result nodes appear only
    // after ShowTreeViewResults.
    QTreeWidgetItem* root = Root();
    EXPECT_EQ(root->text(0), QStringLiteral("Tavrik"));
    ASSERT_EQ(root->childCount(), 1);
    QTreeWidgetItem* input = root->child(0);
    EXPECT_EQ(input->text(0), QStringLiteral("Input"));
    EXPECT_TRUE(input->isExpanded());
    EXPECT_EQ(ChildTexts(input), (QStringList{"Setup", "Beam", "Profile", "Rail",
                                              "Lateral Tors Buckl", "Loads", "Fatigue"}));

    auto* cbo = Child<QComboBox>("cbofyk");
    // The grade list has sixteen entries ending with General. The preselected S355 puts its table
    // value 355 in the fyk box and leaves the box disabled.
    ASSERT_EQ(cbo->count(), 16);
    EXPECT_EQ(cbo->itemText(0), QStringLiteral("S235"));
    EXPECT_EQ(cbo->itemText(15), QStringLiteral("General"));
    EXPECT_EQ(cbo->currentText(), QStringLiteral("S355"));
    auto* ifyk = Child<NumericBox>("ifyk");
    EXPECT_EQ(ifyk->text(), QStringLiteral("355"));
    EXPECT_FALSE(ifyk->isEnabled());
    EXPECT_TRUE(Child<QRadioButton>("OptOverH")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>("OptRunW")->isChecked());
    auto* chk = Child<QCheckBox>("chkStartStop");
    EXPECT_FALSE(chk->isChecked());
    EXPECT_TRUE(chk->isEnabled());
    EXPECT_EQ(Child<InputBox>("iproj")->text(), QStringLiteral("TestProjekt"));
    EXPECT_EQ(Child<InputBox>("iident")->text(), QStringLiteral("TestTravers"));

    // A fresh project has no valid results, so Calculate starts enabled.
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(w->CalculateEnabled());
    EXPECT_TRUE(IsTrue(m.Project.SpansChecked));
    EXPECT_TRUE(w->RecentItems().isEmpty());  // first run: no file items
    // With no recent files, the first recent-file action stays hidden.
    EXPECT_FALSE(Child<QAction>("mnuMRU0")->isVisible());
}

TEST_F(MainWindow, CommandsOfMissingPartsAreDisabledAndDoNothing) {
    Open();
    // With the plain Open() every input dialog, calculation and print command is disabled, while
    // the file and help commands stay enabled.
    for (Cmd c : {Cmd::Setup, Cmd::InputProfile, Cmd::InputBeam, Cmd::InputRail,
                  Cmd::InputLateralTorsional, Cmd::InputLoad, Cmd::InputFatigue,
                  Cmd::CalculateMenu, Cmd::PrintULS, Cmd::PrintCompressed}) {
        ASSERT_NE(w->ActionOf(c), nullptr);
        EXPECT_FALSE(w->ActionOf(c)->isEnabled()) << static_cast<int>(c);
    }
    for (Cmd c : {Cmd::FileNew, Cmd::FileOpen, Cmd::FileSave, Cmd::FileSaveAs, Cmd::FileExit,
                  Cmd::HelpContents, Cmd::HelpSearch, Cmd::HelpAbout})
        EXPECT_TRUE(w->ActionOf(c)->isEnabled()) << static_cast<int>(c);
    for (const char* b : {"cmdProfile", "Command1", "Command2", "Command3", "cmdCalc"})
        EXPECT_FALSE(Child<QPushButton>(b)->isEnabled()) << b;
    // Each child of the Input branch is disabled as well.
    for (int i = 0; i < Root()->child(0)->childCount(); ++i)
        EXPECT_FALSE(Root()->child(0)->child(i)->flags() & Qt::ItemIsEnabled);

    // Nothing pretends to work: no message, no change.
    w->TreeNodeClicked(QStringLiteral("Beam"));
    // A disabled command or node reached directly, bypassing the disabled widgets, must do
    // nothing: no message is shown and PrintScope stays 0.
    w->Execute(Cmd::InputRail);
    w->Execute(Cmd::PrintULS);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(m.Status.PrintScope, 0);
}

TEST_F(MainWindow, StartSizeFollowsThePixelDensity) {
    // StartSize scales 1024x741 by dpi/96 on each axis. At 120 dpi that is 1024*1.25 = 1280 and
    // 741*1.25 = 926.25, shown as 926. At 144 by 96 dpi only the width grows, to 1536.
    EXPECT_EQ(FrmVelko::StartSize(96, 96), QSize(1024, 741));
    EXPECT_EQ(FrmVelko::StartSize(120, 120), QSize(1280, 926));
    EXPECT_EQ(FrmVelko::StartSize(144, 96), QSize(1536, 741));
}

TEST_F(MainWindow, ChoosingAGradeSetsFykFromTheTable) {
    Open();
    // Results are marked valid with Calculate off, so the grade change has to undo both.
    m.Status.ResultsValid = kTrue;
    w->EnableCalculate(false);
    ChooseGrade(QStringLiteral("S420 N/NL"));
    EXPECT_EQ(m.Project.MaterialName, "S420 N/NL");
    // S420 N/NL is entry 6 of the list. Its fyk of 420 gives epsilon = sqrt(235/420), about 0.748.
    EXPECT_EQ(m.Work.SteelGradeIndex, 6);
    EXPECT_FLOAT_EQ(m.Project.Fyk, 420.0f);
    EXPECT_FLOAT_EQ(m.Work.Epsilon, std::sqrt(235.0f / 420.0f));
    auto* ifyk = Child<NumericBox>("ifyk");
    EXPECT_FALSE(ifyk->isEnabled());
    EXPECT_EQ(ifyk->text(), QStringLiteral("420"));
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(w->CalculateEnabled());

    // Choosing General keeps the last fyk of 420 and only enables the box for typing.
    ChooseGrade(QStringLiteral("General"));
    EXPECT_TRUE(ifyk->isEnabled());
    EXPECT_EQ(ifyk->text(), QStringLiteral("420"));
    EXPECT_FLOAT_EQ(m.Project.Fyk, 420.0f);
    EXPECT_EQ(m.Project.MaterialName, "General");
}

TEST_F(MainWindow, TypedFykIsCheckedAgainstItsRange) {
    Open();
    ChooseGrade(QStringLiteral("General"));
    auto* ifyk = Child<NumericBox>("ifyk");
    auto* iproj = Child<InputBox>("iproj");

    // 45: refused with the rule, kept, the focus back in the box, results invalid.
    m.Status.ResultsValid = kTrue;
    // The value is stored when focus leaves the box for iproj. 45 is below the range, so it is
    // refused with the rule as the message.
    Type(ifyk, QStringLiteral("45"), iproj);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" 50 <= fyk <= 2000 "));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    // The refused value is still stored and used: epsilon becomes sqrt(235/45), about 2.285, and
    // focus returns to the fyk box.
    EXPECT_FLOAT_EQ(m.Project.Fyk, 45.0f);
    EXPECT_FLOAT_EQ(m.Work.Epsilon, std::sqrt(235.0f / 45.0f));
    EXPECT_TRUE(ifyk->hasFocus());
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));

    // Each case gives the typed text, the Fyk expected in the model, the text expected in the box,
    // and whether a message appears.
    struct Case {
        const char* typed;
        float fyk;
        const char* shown;
        bool refused;
    };
    // Both limits, 50 and 2000, are accepted. A comma is read as the decimal separator, so 2000,4
    // is 2000.4 and refused, while the accepted 235,0 is shown again as 235.
    const Case cases[] = {
        {"2000", 2000.0f, "2000", false}, {"50", 50.0f, "50", false},
        // Refused values stay as typed, not shown as a value in the range.
        {"2000,4", 2000.4f, "2000,4", true}, {"49.9", 49.9f, "49.9", true},
        {"235,0", 235.0f, "235", false},
    };
    for (const Case& k : cases) {
        // Messages are cleared for each case, so the count compared below belongs to that case
        // alone.
        services.messages.clear();
        Type(ifyk, QString::fromLatin1(k.typed), iproj);
        EXPECT_FLOAT_EQ(m.Project.Fyk, k.fyk) << k.typed;
        EXPECT_EQ(ifyk->text(), QString::fromLatin1(k.shown)) << k.typed;
        EXPECT_EQ(services.messages.size(), k.refused ? 1u : 0u) << k.typed;
    }
    EXPECT_FLOAT_EQ(m.Work.Epsilon, 1.0f);  // sqrt(235 / 235)

    // Letters are no number: refused, nothing stored, the letters kept.
    services.messages.clear();
    // Text that is not a number leaves Fyk at the last stored 235. The message puts the quoted
    // text in front of the range rule.
    Type(ifyk, QStringLiteral("abc"), iproj);
    EXPECT_EQ(m.Project.Fyk, 235.0f);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("\"abc\" is not a number.\n 50 <= fyk <= 2000 "));
    EXPECT_EQ(ifyk->text(), QStringLiteral("abc"));
    EXPECT_TRUE(ifyk->hasFocus());
    EXPECT_FLOAT_EQ(m.Work.Epsilon, 1.0f);
}

TEST_F(MainWindow, EnterInTheIdentificationStoresItAndMovesOn) {
    Open();
    auto* iproj = Child<InputBox>("iproj");
    auto* iident = Child<InputBox>("iident");
    auto* ifyk = Child<NumericBox>("ifyk");

    // Focus is set and settled first, so the Return key goes to a box that really has focus.
    iproj->setFocus(Qt::TabFocusReason);
    Settle();
    iproj->setText(QStringLiteral("Hall 7"));
    // Return in iproj stores the name and moves focus to iident.
    QTest::keyClick(iproj, Qt::Key_Return);
    Settle();
    EXPECT_EQ(m.Project.ProjectName, "Hall 7");
    EXPECT_TRUE(iident->hasFocus());

    // S355: the fyk box is disabled; the focus goes on without failing.
    iident->setText(QStringLiteral("Runway A"));
    // Under S355 the next box, ifyk, is disabled. Return in iident still stores the text, and
    // focus moves away from iident without error.
    QTest::keyClick(iident, Qt::Key_Return);
    Settle();
    EXPECT_EQ(m.Project.ProjectIdent, "Runway A");
    EXPECT_EQ(m.Project.ProjectName, "Hall 7");
    EXPECT_FALSE(iident->hasFocus());

    // Under General the fyk box is enabled, and Return in iident moves focus into it with its
    // whole text selected.
    ChooseGrade(QStringLiteral("General"));
    iident->setFocus(Qt::TabFocusReason);
    Settle();
    iident->setText(QStringLiteral("Runway B"));
    QTest::keyClick(iident, Qt::Key_Return);
    Settle();
    EXPECT_EQ(m.Project.ProjectIdent, "Runway B");
    EXPECT_TRUE(ifyk->hasFocus());
    EXPECT_EQ(ifyk->selectedText(), ifyk->text());
}

// The fyk box has no Enter handling of its own: Enter neither leaves the box
// nor stores the typed value; leaving it does.
TEST_F(MainWindow, EnterInTheFykBoxStaysThere) {
    Open();
    ChooseGrade(QStringLiteral("General"));
    auto* ifyk = Child<NumericBox>("ifyk");
    // Valid results and shown result nodes make the later invalidation visible.
    m.Status.ResultsValid = kTrue;
    w->EnableCalculate(false);
    w->ShowTreeViewResults();

    ifyk->setFocus(Qt::MouseFocusReason);
    Settle();
    ifyk->setText(QStringLiteral("460"));
    // setText clears QLineEdit's modified flag, so the flag is set again to make the text look
    // typed.
    ifyk->setModified(true);
    QTest::keyClick(ifyk, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(ifyk->hasFocus());
    // Return leaves everything as it was: fyk is still the S355 value, results stay valid and no
    // message appears.
    EXPECT_FLOAT_EQ(m.Project.Fyk, 355.0f);
    EXPECT_TRUE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(HasResultNodes());
    EXPECT_TRUE(services.messages.empty());

    // Moving focus to iproj is what stores 460 and invalidates the results.
    Child<InputBox>("iproj")->setFocus(Qt::MouseFocusReason);
    Settle();
    EXPECT_FLOAT_EQ(m.Project.Fyk, 460.0f);
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
}

TEST_F(MainWindow, TextsKeepCharactersOfTheProjectFilesCodePage) {
    Open();
    auto* iproj = Child<InputBox>("iproj");
    // Type enters the text and then moves focus to iident, which stores the name.
    Type(iproj, QStringLiteral("Kranbana Hall Ö"), Child<InputBox>("iident"));
    // The non-ASCII letter must be stored as the single byte shown, not as a multi-byte UTF-8
    // sequence.
    EXPECT_EQ(m.Project.ProjectName, std::string("Kranbana Hall \xD6"));
}

TEST_F(MainWindow, MonorailDropsTheSecondCraneAndSwitchesTheLoadDialog) {
    int overheadLoads = 0, monorailLoads = 0, overheadSketches = 0, monorailSketches = 0;
    Subsystems sub;
    sub.loadOverhead = [&](FrmVelko&) { ++overheadLoads; };
    sub.loadMonorail = [&](FrmVelko&) { ++monorailLoads; };
    sub.drawBeamOverhead = [&](Model&, DrawSurface&) { ++overheadSketches; };
    sub.drawBeamMonorail = [&](Model&, DrawSurface&) { ++monorailSketches; };
    // Opening draws the overhead sketch at least once and never the monorail one.
    Open(sub);
    EXPECT_GE(overheadSketches, 1);
    EXPECT_EQ(monorailSketches, 0);

    ProjectRecord& p = m.Project;
    // A second crane is set up: wheels 5 to 8 carry loads, spacings 4 to 6 are set, and a crane
    // distance is given. Valid results, result nodes and a row in the detailed list are added, so
    // their clearing can be seen.
    p.NumCranes = 2;
    p.ConstantCraneDistance = 1.0f;
    for (int k = 5; k <= 8; ++k) {
        p.WheelVk[k] = 50;
        p.WheelHk[k] = 5;
    }
    for (int k = 4; k <= 6; ++k) p.WheelSpacing[k] = 2000;
    m.Status.ResultsValid = kTrue;
    w->EnableCalculate(false);
    w->ShowTreeViewResults();
    w->lstViewDetailed().addTopLevelItem(new QTreeWidgetItem(QStringList{"row"}));

    // The monorail option sets CraneType 2 and LoadLevel 4 and forces a single crane. It clears
    // the second crane's wheels, spacings and crane distance, while crane 1 keeps WheelVk[1] = 30.
    Child<QRadioButton>("OptRunW")->click();
    Settle();
    EXPECT_EQ(p.CraneType, 2);
    EXPECT_EQ(p.LoadLevel, 4);
    EXPECT_EQ(p.NumCranes, 1);
    EXPECT_EQ(p.ConstantCraneDistance, 0.0f);
    for (int k = 5; k <= 8; ++k) {
        EXPECT_EQ(p.WheelVk[k], 0.0f);
        EXPECT_EQ(p.WheelHk[k], 0.0f);
    }
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(p.WheelSpacing[k], 0.0f);
    EXPECT_FLOAT_EQ(p.WheelVk[1], 30.0f);  // crane 1 stays
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(w->CalculateEnabled());
    // Switching also empties the detailed list, removes the result nodes and redraws the sketch as
    // a monorail.
    EXPECT_EQ(w->lstViewDetailed().topLevelItemCount(), 0);
    EXPECT_FALSE(HasResultNodes());
    EXPECT_GE(monorailSketches, 1);

    // Both the Load button and the Loads node open the monorail load dialog, so that counter
    // reaches 2.
    w->Execute(Cmd::ButtonLoad);
    w->TreeNodeClicked(QStringLiteral("Loads"));
    EXPECT_EQ(monorailLoads, 2);
    EXPECT_EQ(overheadLoads, 0);

    // Switching back to overhead restores CraneType 1 and LoadLevel 1, but not the cleared second
    // crane.
    Child<QRadioButton>("OptOverH")->click();
    Settle();
    EXPECT_EQ(p.CraneType, 1);
    EXPECT_EQ(p.LoadLevel, 1);
    EXPECT_EQ(p.NumCranes, 1);  // the second crane does not come back
    EXPECT_EQ(p.WheelVk[5], 0.0f);
    w->Execute(Cmd::InputLoad);
    EXPECT_EQ(overheadLoads, 1);
}

TEST_F(MainWindow, StartStopBoxFollowsTheFixedLoad) {
    Open();
    auto* chk = Child<QCheckBox>("chkStartStop");
    m.Status.ResultsValid = kTrue;
    // Checking the box sets LoadStartStopOutside to 1 and invalidates the results.
    chk->click();
    EXPECT_EQ(m.Project.LoadStartStopOutside, 1);
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));

    // With a fixed load, writing the input back to the form clears the flag and disables and
    // unchecks the box.
    m.Project.LoadFixed = kTrue;
    w->WritefrmInput();
    EXPECT_EQ(m.Project.LoadStartStopOutside, 0);
    EXPECT_FALSE(chk->isEnabled());
    EXPECT_FALSE(chk->isChecked());
}

TEST_F(MainWindow, ShowingTheSameProjectAgainKeepsValidResults) {
    Open();
    m.Status.ResultsValid = kTrue;
    w->EnableCalculate(false);
    w->ShowTreeViewResults();
    // Writing the same project into the form, even twice, must not count as an edit: results stay
    // valid, Calculate stays off and the nodes stay.
    w->WritefrmInput();
    w->WritefrmInput();
    EXPECT_TRUE(IsTrue(m.Status.ResultsValid));
    EXPECT_FALSE(w->CalculateEnabled());
    EXPECT_TRUE(HasResultNodes());
}

TEST_F(MainWindow, ResultNodesDependOnTheNumberOfCranesAndAreAddedOnce) {
    Open();
    // The result branches are appended after Input. A second call adds no duplicates, so the root
    // keeps 4 children.
    w->ShowTreeViewResults();
    EXPECT_EQ(ChildTexts(Root()),
              (QStringList{"Input", "Results", "Diagram", "Detailed Results"}));
    EXPECT_EQ(ChildTexts(Find("Results")),
              (QStringList{"ULS", "ULS + SLS", "ULS + SLS + FLS", "Summary"}));
    EXPECT_EQ(ChildTexts(Find("ULS/SLS")), (QStringList{"My + Vz", "Mz + Vy", "Uz + Uy"}));
    EXPECT_EQ(ChildTexts(Find("FLS")),
              (QStringList{"Cr1-Point 1", "Cr1-Point 2", "Cr1-Point 3", "Reactions"}));
    EXPECT_TRUE(Find("FLS")->isExpanded());
    EXPECT_TRUE(Find("Results")->isExpanded());
    w->ShowTreeViewResults();
    EXPECT_EQ(Root()->childCount(), 4);

    // With two cranes, ShowTreeView rebuilds the tree, then the result nodes are added again. FLS
    // then holds three points per crane plus Reactions, 2*3+1 = 7, with crane 2's first point at
    // index 3.
    m.Project.NumCranes = 2;
    w->ShowTreeView();
    w->ShowTreeViewResults();
    EXPECT_EQ(Find("FLS")->childCount(), 7);
    EXPECT_EQ(Find("FLS")->child(3)->text(0), QStringLiteral("Cr2-Point 1"));
    EXPECT_EQ(Find("FLS")->child(6)->text(0), QStringLiteral("Reactions"));
}

// Every input node with stand-ins for the dialogs: which dialog opens and
// what the window does after it returns.
struct NodeCase {
    // Text of the node passed to TreeNodeClicked.
    const char* node;
    // Crane type set in the model before opening; 2 is the monorail case.
    int craneType;
    const char* opens;  // the dialog, or "" for none
    // Expected effects, each measured against the valid starting state: results invalidated,
    // Calculate enabled, result nodes removed.
    bool invalidates, enablesCalculate, rebuildsTree;
    // Expected message text, shown with no icon, or an empty string for none.
    const char* message;
};

// Gives gtest a readable label for each case, adding monorail for crane type 2.
void PrintTo(const NodeCase& k, std::ostream* os) { *os << k.node << (k.craneType == 2 ? " (monorail)" : ""); }

// Parameterized over NodeCase; it inherits the window fixture through MainWindow.
class TreeDispatch : public MainWindow, public ::testing::WithParamInterface<NodeCase> {};

TEST_P(TreeDispatch, OpensTheDialogAndUpdatesTheWindow) {
    const NodeCase& k = GetParam();
    std::vector<std::string> opened;
    // record(name) returns a callback that appends name to opened, so the vector lists which
    // dialogs ran and in what order.
    auto record = [&opened](const char* name) {
        return [&opened, name](FrmVelko&) { opened.emplace_back(name); };
    };
    Subsystems sub;
    sub.setup = record("setup");
    sub.profile = record("profile");
    sub.beam = record("beam");
    sub.rail = record("rail");
    sub.buckling = record("buckling");
    sub.loadOverhead = record("loadOverhead");
    sub.loadMonorail = record("loadMonorail");
    sub.fatigueOverhead = record("fatigueOverhead");
    sub.fatigueMonorail = record("fatigueMonorail");
    // The crane type is set before Open, so the window starts in that mode.
    m.Project.CraneType = static_cast<Integer>(k.craneType);
    Open(sub);

    // The test starts from valid results with result nodes shown, so each expected effect appears
    // as a change.
    m.Status.ResultsValid = kTrue;
    w->EnableCalculate(false);
    w->ShowTreeViewResults();
    w->TreeNodeClicked(QString::fromLatin1(k.node));
    Settle();

    // An empty opens string means no dialog callback may run at all.
    if (*k.opens) EXPECT_EQ(opened, std::vector<std::string>{k.opens});
    else EXPECT_TRUE(opened.empty());
    EXPECT_EQ(!IsTrue(m.Status.ResultsValid), k.invalidates);
    EXPECT_EQ(w->CalculateEnabled(), k.enablesCalculate);
    EXPECT_EQ(!HasResultNodes(), k.rebuildsTree);
    if (*k.message) {
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, QString::fromLatin1(k.message));
        EXPECT_EQ(services.messages[0].icon, MsgIcon::None);
    } else {
        EXPECT_TRUE(services.messages.empty());
    }
}

// Profile opens its dialog without invalidating. Rail under a monorail shows only a message but
// still invalidates. Clicking the root, a branch or a result header does nothing.
INSTANTIATE_TEST_SUITE_P(
    InputNodes, TreeDispatch,
    ::testing::Values(
        NodeCase{"Setup", 1, "setup", true, true, true, ""},
        NodeCase{"Profile", 1, "profile", false, false, false, ""},
        NodeCase{"Beam", 1, "beam", true, true, true, ""},
        NodeCase{"Rail", 1, "rail", true, true, true, ""},
        NodeCase{"Rail", 2, "", true, true, true, "Rail not available for Monorails"},
        NodeCase{"Lateral Tors Buckl", 1, "buckling", true, true, true, ""},
        NodeCase{"Loads", 1, "loadOverhead", true, true, true, ""},
        NodeCase{"Loads", 2, "loadMonorail", true, true, true, ""},
        NodeCase{"Fatigue", 1, "fatigueOverhead", true, true, true, ""},
        NodeCase{"Fatigue", 2, "fatigueMonorail", true, true, true, ""},
        NodeCase{"Tavrik", 1, "", false, false, false, ""},
        NodeCase{"Input", 1, "", false, false, false, ""},
        NodeCase{"Results", 1, "", false, false, false, ""},
        NodeCase{"Diagram", 1, "", false, false, false, ""},
        NodeCase{"ULS/SLS", 1, "", false, false, false, ""},
        NodeCase{"FLS", 1, "", false, false, false, ""}),
    [](const auto& info) {
        // Test names keep only the alphanumeric characters of the node, so Lateral Tors Buckl
        // becomes LateralTorsBuckl, and Monorail is appended for crane type 2.
        std::string name;
        for (const char* c = info.param.node; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return info.param.craneType == 2 ? name + "Monorail" : name;
    });

class ResultNodes : public MainWindow {
protected:
    // Installs recording callbacks for diagrams and summaries into sub, which each test then
    // passes to Open.
    void SetUp() override {
        MainWindow::SetUp();
        sub.drawDiagram = [this](Model&, Diagram d, DrawSurface&) { drawn.push_back(d); };
        sub.writeSummary = [this](Model&, Summary s, QTreeWidget&) { summaries.push_back(s); };
    }
    Subsystems sub;
    std::vector<Diagram> drawn;
    std::vector<Summary> summaries;
};

TEST_F(ResultNodes, NeedValidResultsSummariesIncluded) {
    Open(sub);
    w->ShowTreeViewResults();
    // Every result node, summaries included, shows the same calculate-first message while results
    // are invalid, and nothing is drawn or written.
    for (const char* node : {"ULS", "ULS + SLS", "ULS + SLS + FLS", "Summary", "My + Vz",
                             "Uz + Uy", "Cr1-Point 1", "Cr2-Point 3", "Reactions"}) {
        services.messages.clear();
        w->TreeNodeClicked(QString::fromLatin1(node));
        ASSERT_EQ(services.messages.size(), 1u) << node;
        EXPECT_EQ(services.messages[0].text,
                  QStringLiteral(" Calculate before results can be presented "));
    }
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(summaries.empty());

    // Without loads in y the Mz + Vy node says so first.
    services.messages.clear();
    // With LoadsInY off, Mz + Vy shows its own message instead of the calculate-first one.
    m.Project.LoadsInY = kFalse;
    w->TreeNodeClicked(QStringLiteral("Mz + Vy"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" No loads in y-direction"));
}

TEST_F(ResultNodes, DrawTheirDiagramsAndFillTheList) {
    Open(sub);
    // Results are marked valid directly, without a run, so only the node dispatch is exercised.
    m.Status.ResultsValid = kTrue;
    w->TreeNodeClicked(QStringLiteral("Summary"));
    w->TreeNodeClicked(QStringLiteral("ULS + SLS"));
    // The Summary node writes the Governing summary and ULS + SLS writes the ULSSLS one, in click
    // order.
    EXPECT_EQ(summaries, (std::vector<Summary>{Summary::Governing, Summary::ULSSLS}));

    // Node-to-diagram map: Uz + Uy draws two diagrams, and each FLS point draws a stress diagram
    // and a range diagram for its crane.
    const std::map<std::string, std::vector<Diagram>> expected = {
        {"My + Vz", {Diagram::ULSMyVz}},
        {"Mz + Vy", {Diagram::ULSMzVy}},
        {"Uz + Uy", {Diagram::SLSUz, Diagram::SLSUy}},
        {"Cr1-Point 2", {Diagram::FLSStressBottomFlangeCrane1, Diagram::FLSStressRangeBottomFlangeCrane1}},
        {"Cr2-Point 3", {Diagram::FLSShearStressWebCrane2, Diagram::FLSShearRangeWebCrane2}},
        {"Reactions", {Diagram::FLSReactions}},
    };
    for (const auto& [node, diagrams] : expected) {
        drawn.clear();
        w->TreeNodeClicked(QString::fromStdString(node));
        EXPECT_EQ(drawn, diagrams) << node;
    }
    drawn.clear();
    // Without loads in y, Uz + Uy draws only the Uz diagram and shows no message.
    m.Project.LoadsInY = kFalse;
    w->TreeNodeClicked(QStringLiteral("Uz + Uy"));
    EXPECT_EQ(drawn, std::vector<Diagram>{Diagram::SLSUz});
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(MainWindow, MenuCommandsOfTheInputDialogs) {
    std::vector<std::string> opened;
    Subsystems sub;
    sub.rail = [&](FrmVelko&) { opened.emplace_back("rail"); };
    sub.profile = [&](FrmVelko&) { opened.emplace_back("profile"); };
    sub.setup = [&](FrmVelko&) { opened.emplace_back("setup"); };
    sub.printReport = [&](FrmVelko& v) {
        opened.emplace_back("print" + std::to_string(v.model().Status.PrintScope));
    };
    Open(sub);

    // Setup menu: nothing after the dialog.
    m.Status.ResultsValid = kTrue;
    w->EnableCalculate(false);
    w->Execute(Cmd::Setup);
    EXPECT_TRUE(IsTrue(m.Status.ResultsValid));
    EXPECT_FALSE(w->CalculateEnabled());

    // Input > Profile remembers the library's first section by its series.
    m.Project.ProfileLibrary[0] = m.Work.LastSymProfile;
    m.Work.LastSymProfile.H = 1;
    w->Execute(Cmd::InputProfile);
    EXPECT_EQ(m.Work.FirstLibrarySeries, "Is");
    EXPECT_FLOAT_EQ(m.Work.LastSymProfile.H, 700.0f);
    EXPECT_TRUE(IsTrue(m.Status.ResultsValid));
    // The Profile button does the same dialog and then invalidates.
    w->Execute(Cmd::ButtonProfile);
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(w->CalculateEnabled());

    // Input > Rail with a monorail.
    Child<QRadioButton>("OptRunW")->click();
    Settle();
    w->Execute(Cmd::InputRail);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("Rail not available for  beams"));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::None);

    // Each print command sets PrintScope 1 to 4 before calling printReport, which records the
    // scope.
    for (Cmd c : {Cmd::PrintULS, Cmd::PrintULSSLS, Cmd::PrintULSSLSFLS, Cmd::PrintCompressed})
        w->Execute(c);
    EXPECT_EQ(opened, (std::vector<std::string>{"setup", "profile", "profile", "print1", "print2",
                                                "print3", "print4"}));
}

// The menu bar in its order; its two commands of their own (Setup and
// Calculate) act when chosen.
TEST_F(MainWindow, MenuBarHoldsTheMenusAndItsOwnCommands) {
    std::vector<std::string> done;
    Subsystems sub;
    sub.setup = [&](FrmVelko&) { done.emplace_back("setup"); };
    sub.runCalculation = [&](FrmVelko&, ProgressSink&) {
        done.emplace_back("calculate");
        return false;
    };
    Open(sub);
    QStringList titles;
    // The top-level menu titles are compared in order, mnemonics included.
    for (QAction* a : w->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Setup", "&Input", "&Calculate", "&Print", "&Help"}));
    EXPECT_EQ(w->ActionOf(Cmd::Setup), Child<QAction>("mnuSetup"));
    EXPECT_EQ(w->ActionOf(Cmd::CalculateMenu), Child<QAction>("mnuCalc"));
    // Triggering the two menu-bar actions runs the setup dialog and then the calculation, in that
    // order.
    Child<QAction>("mnuSetup")->trigger();
    Child<QAction>("mnuCalc")->trigger();
    Settle();
    EXPECT_EQ(done, (std::vector<std::string>{"setup", "calculate"}));
}

// A run as the analysis will drive it, checking the window while it works.
TEST_F(MainWindow, WhileACalculationRunsTheProjectCannotBeChanged) {
    int beamOpened = 0;
    bool checked = false;
    // A separate top-level widget that must be disabled during the run and enabled again
    // afterwards.
    QWidget modeless;  // a modeless dialog of the program, open during the run
    Subsystems sub;
    sub.beam = [&](FrmVelko&) { ++beamOpened; };
    sub.runCalculation = [&](FrmVelko& v, ProgressSink& progress) {
        // The checks below run after RunStarting, a first Report and Yield, while the callback is
        // still inside the run.
        progress.RunStarting(true);
        progress.Report(progress.Text() + "\r\nCalculating ULS 0%", 0);
        progress.Yield();
        EXPECT_TRUE(v.Running());
        // Every command that could change or replace the project is off during the run, while
        // About stays available.
        for (Cmd c : {Cmd::FileNew, Cmd::FileOpen, Cmd::FileSave, Cmd::FileSaveAs, Cmd::FileExit,
                      Cmd::InputBeam, Cmd::CalculateMenu})
            EXPECT_FALSE(v.ActionOf(c)->isEnabled()) << static_cast<int>(c);
        EXPECT_TRUE(v.ActionOf(Cmd::HelpAbout)->isEnabled());
        EXPECT_FALSE(v.TreeView1().isEnabled());
        for (const char* name : {"iproj", "iident", "ifyk", "cbofyk", "OptOverH", "OptRunW",
                                 "chkStartStop", "Command1", "cmdCalc"})
            EXPECT_FALSE(v.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
        EXPECT_FALSE(modeless.isEnabled());
        // Commands that get through anyway do nothing.
        v.Execute(Cmd::FileNew);
        v.Execute(Cmd::ButtonBeam);
        v.TreeNodeClicked(QStringLiteral("Beam"));
        emit v.picBalk().MousePressed();
        EXPECT_TRUE(services.questions.empty());
        EXPECT_EQ(beamOpened, 0);
        // The progress window is shown, its Close held back.
        QWidget* prog = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("frmProgress")) prog = t;
        EXPECT_NE(prog, nullptr);
        if (prog) {
            EXPECT_TRUE(prog->isVisible());
            EXPECT_FALSE(prog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
            prog->close();  // refused while the run works
            EXPECT_TRUE(prog->isVisible());
        }
        // A final Report at 100%. Returning true makes the window treat the run as finished and
        // publish the results.
        progress.Report(progress.Text() + "\r\nCalculating ULS finnished", 100);
        checked = true;
        return true;
    };
    Open(sub);
    modeless.setWindowFlag(Qt::Window);
    modeless.show();
    w->activateWindow();
    Settle();

    // Execute returns only after the callback has finished, so checked is already set.
    w->Execute(Cmd::ButtonCalculate);
    ASSERT_TRUE(checked);
    EXPECT_FALSE(w->Running());
    EXPECT_TRUE(modeless.isEnabled());
    EXPECT_TRUE(Child<InputBox>("iproj")->isEnabled());
    EXPECT_TRUE(w->ActionOf(Cmd::FileNew)->isEnabled());
    EXPECT_TRUE(w->TreeView1().isEnabled());
    EXPECT_TRUE(Child<QCheckBox>("chkStartStop")->isEnabled());
    EXPECT_FALSE(Child<NumericBox>("ifyk")->isEnabled());  // still S355

    // Published: results valid, Calculate button off, result nodes there.
    EXPECT_TRUE(IsTrue(m.Status.ResultsValid));
    EXPECT_FALSE(w->CalculateEnabled());
    EXPECT_FALSE(Child<QPushButton>("cmdCalc")->isEnabled());
    EXPECT_TRUE(HasResultNodes());
    // The override cursor set for the run is removed again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    QWidget* prog = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("frmProgress")) prog = t;
    ASSERT_NE(prog, nullptr);
    auto* txt = prog->findChild<QPlainTextEdit*>(QStringLiteral("txt"));
    ASSERT_NE(txt, nullptr);
    // The progress text is the initial Text1 plus both reported lines, with each \r\n shown as a
    // line break.
    EXPECT_EQ(txt->toPlainText(), QStringLiteral("Text1\nCalculating ULS 0%\nCalculating ULS finnished"));
    auto* ok = prog->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    // Once the run ends, the Close button is enabled again.
    EXPECT_TRUE(ok->isEnabled());

    // The menu's Calculate works while the button is off; the result nodes
    // are not added twice.
    checked = false;
    // The menu's Calculate still runs the callback even though the button is off.
    w->Execute(Cmd::CalculateMenu);
    EXPECT_TRUE(checked);
    EXPECT_EQ(Root()->childCount(), 4);

    // Close unloads the window; the next run starts from "Text1" again.
    ok->click();
    Settle();
    bool stillThere = false;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("frmProgress") && t->isVisible()) stillThere = true;
    EXPECT_FALSE(stillThere);
}

TEST_F(MainWindow, ARefusedOrFailedRunPublishesNothing) {
    int calls = 0;
    Subsystems sub;
    sub.runCalculation = [&](FrmVelko&, ProgressSink& progress) {
        ++calls;
        if (calls == 1) return false;  // the input check refused
        progress.RunStarting(false);
        // The second run starts and then throws. The window must catch it, show its text in one
        // message and unlock everything.
        throw std::out_of_range("Subscript out of range");
    };
    Open(sub);
    // A run refused by the input check leaves results invalid, Calculate enabled and no result
    // nodes.
    w->Execute(Cmd::ButtonCalculate);
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(w->CalculateEnabled());
    EXPECT_FALSE(HasResultNodes());

    w->Execute(Cmd::ButtonCalculate);
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("Subscript out of range")));
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_FALSE(HasResultNodes());
    EXPECT_FALSE(w->Running());
    EXPECT_TRUE(w->ActionOf(Cmd::FileNew)->isEnabled());
    // The cursor is restored even after the exception.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindow, ClosingWritesThePlacementInTwips) {
    Open();
    w->move(40, 30);
    Settle();
    const QRect g = w->frameGeometry();
    // A twip is 1/1440 inch, so one pixel is 1440/dpi twips. At 96 dpi that is 15, and a
    // 1024-pixel frame width is stored as 15360.
    const double twipsX = 1440.0 / w->logicalDpiX();
    // Closing writes the frame geometry to the Settings group, converted to twips and rounded.
    w->close();
    EXPECT_EQ(settings->value("Settings/MainWidth").toString(),
              QString::number(std::lround(g.width() * twipsX)));
    EXPECT_EQ(settings->value("Settings/MainLeft").toString(),
              QString::number(std::lround(g.x() * twipsX)));
    EXPECT_TRUE(settings->contains("Settings/MainTop"));
    EXPECT_TRUE(settings->contains("Settings/MainHeight"));
}

TEST_F(MainWindow, ClosingWhileMinimisedWritesNoPlacement) {
    Open();
    w->setWindowState(Qt::WindowMinimized);
    Settle();
    // The test is skipped, not failed, where the window manager ignores minimising.
    if (!w->isMinimized()) GTEST_SKIP() << "the platform keeps no minimised state";
    w->close();
    // A minimised window writes no placement at all.
    EXPECT_FALSE(settings->contains("Settings/MainWidth"));
}

}  // namespace

namespace {

// A modeless window of the program changes the project; coming back to the
// main window shows it, and what was typed in a box before leaving is kept.
TEST_F(MainWindow, ComingBackFromAnotherWindowShowsTheProjectAgain) {
    Open();
    auto* iident = Child<InputBox>("iident");
    iident->setFocus(Qt::MouseFocusReason);
    Settle();
    iident->setText(QStringLiteral("Typed before leaving"));
    // The text is marked modified so it counts as pending input when the window loses activation.
    iident->setModified(true);

    // A separate top-level window whose focused edit takes activation away from w.
    QWidget other;
    other.setWindowFlag(Qt::Window);
    auto* edit = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    edit->setFocus();
    Settle();
    // The model changes while w is inactive, as a modeless dialog of the program would change it.
    m.Project.ProjectName = "Changed elsewhere";

    // On reactivation iproj shows the changed name, while the pending iident text ends up stored
    // in the model and still shown in the box.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    Settle();
    EXPECT_EQ(Child<InputBox>("iproj")->text(), QStringLiteral("Changed elsewhere"));
    EXPECT_EQ(m.Project.ProjectIdent, "Typed before leaving");
    EXPECT_EQ(iident->text(), QStringLiteral("Typed before leaving"));
}

}  // namespace

namespace {

TEST_F(MainWindow, AMouseClickOnANodeAndOnTheSketchReachTheirCommands) {
    int beams = 0, loads = 0;
    Subsystems sub;
    sub.beam = [&](FrmVelko&) { ++beams; };
    sub.loadOverhead = [&](FrmVelko&) { ++loads; };
    Open(sub);
    QTreeWidget& tree = w->TreeView1();
    QTreeWidgetItem* beam = Find(QStringLiteral("Beam"));
    ASSERT_NE(beam, nullptr);
    // The click goes to the viewport at the centre of the item's rectangle, because visualItemRect
    // is given in viewport coordinates.
    const QRect r = tree.visualItemRect(beam);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, r.center());
    Settle();
    EXPECT_EQ(beams, 1);

    // A click on the beam sketch opens the overhead load dialog.
    QTest::mouseClick(&w->picBalk(), Qt::LeftButton, {}, QPoint(20, 20));
    Settle();
    EXPECT_EQ(loads, 1);
}

}  // namespace
