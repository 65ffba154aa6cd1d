// Results that no longer match the input never stay on the main window:
// every change that marks them invalid also clears the diagram, the result
// list and the tree's result nodes, whichever window or control makes it.
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "../dialog_fixture.h"

namespace tavrik::ui::test {
namespace {

using Cmd = FrmVelko::Command;

class StaleResults : public DialogTest {
public:
    using DialogTest::ResultsShown;
    // The overhead crane's fatigue dialog opened, the results then shown again.
    QDialog* FatigueDialogOverResults() {
        w->Execute(Cmd::InputFatigue);
        Settle();
        ResultsShown();
        auto* d = w->findChild<QDialog*>(QStringLiteral("frmFatigue1"));
        EXPECT_NE(d, nullptr);
        return d;
    }
    // Nothing of them is left.
    void ExpectNoResultsShown(const char* what) {
        EXPECT_FALSE(IsTrue(m.Status.ResultsValid)) << what;
        EXPECT_TRUE(w->CalculateEnabled()) << what;
        EXPECT_TRUE(Blank(w->picRes().Image())) << what;
        EXPECT_EQ(w->lstViewDetailed().topLevelItemCount(), 0) << what;
        EXPECT_FALSE(HasResultNodes()) << what;
        for (const char* node : {"Diagram", "Detailed Results", "Summary"})
            EXPECT_EQ(Find(QString::fromLatin1(node)), nullptr) << what << ": " << node;
    }
    // Runs `command`, which opens a modal dialog, and closes that dialog
    // unchanged by its close box.
    void CloseModalOpenedBy(const std::function<void()>& command) {
        auto found = WhileModal<QDialog>([](QDialog& d) { d.close(); });
        command();
        Settle();
        EXPECT_TRUE(*found);
    }
    void Grade(const char* name) { ChooseGrade(QString::fromLatin1(name)); }
    static void TypeIn(QLineEdit* box, const QString& text, QWidget* to) { Type(box, text, to); }
};

struct Change {
    const char* name;
    std::function<void(StaleResults&, FrmVelko&)> make;
};

class EveryChange : public StaleResults, public ::testing::WithParamInterface<Change> {};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

TEST_P(EveryChange, LeavesNoResultsOnTheMainWindow) {
    ResultsShown();
    if (HasFatalFailure()) return;
    GetParam().make(*this, *w);
    Settle();
    ExpectNoResultsShown(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, EveryChange,
    ::testing::Values(
        Change{"FatigueDialogOpened", [](StaleResults&, FrmVelko& w) { w.Execute(Cmd::InputFatigue); }},
        Change{"FatigueValueChanged",
               [](StaleResults& t, FrmVelko&) {
                   if (QDialog* d = t.FatigueDialogOverResults())
                       d->findChild<QCheckBox*>(QStringLiteral("chkFat4"))->click();
               }},
        Change{"FatigueDialogClosed",
               [](StaleResults& t, FrmVelko&) {
                   if (QDialog* d = t.FatigueDialogOverResults())
                       d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
               }},
        Change{"DesignFactorsClosedUnchanged",
               [](StaleResults& t, FrmVelko& w) { t.CloseModalOpenedBy([&w] { w.Execute(Cmd::Setup); }); }},
        Change{"BucklingClosedUnchanged",
               [](StaleResults& t, FrmVelko& w) { t.CloseModalOpenedBy([&w] { w.Execute(Cmd::InputLateralTorsional); }); }},
        Change{"RailClosed", [](StaleResults& t, FrmVelko& w) { t.CloseModalOpenedBy([&w] { w.Execute(Cmd::InputRail); }); }},
        Change{"RailOfAMonorail",
               [](StaleResults& t, FrmVelko& w) {
                   w.model().Project.CraneType = 2;
                   w.WritefrmInput();
                   t.ResultsShown();
                   w.TreeNodeClicked(QStringLiteral("Rail"));
               }},
        Change{"SpansClosed", [](StaleResults& t, FrmVelko& w) { t.CloseModalOpenedBy([&w] { w.Execute(Cmd::InputBeam); }); }},
        Change{"ProfileClosed",
               [](StaleResults& t, FrmVelko& w) { t.CloseModalOpenedBy([&w] { w.Execute(Cmd::ButtonProfile); }); }},
        Change{"LoadsClosed", [](StaleResults& t, FrmVelko& w) { t.CloseModalOpenedBy([&w] { w.Execute(Cmd::InputLoad); }); }},
        Change{"SteelGradeChosen",
               [](StaleResults& t, FrmVelko&) { t.Grade("S275"); }},
        Change{"FykTyped",
               [](StaleResults& t, FrmVelko& w) {
                   t.Grade("General");
                   t.ResultsShown();
                   t.TypeIn(w.findChild<NumericBox*>(QStringLiteral("ifyk")), QStringLiteral("300"),
                               w.findChild<InputBox*>(QStringLiteral("iproj")));
               }},
        Change{"CraneTypeChosen",
               [](StaleResults&, FrmVelko& w) { w.findChild<QRadioButton*>(QStringLiteral("OptRunW"))->click(); }},
        Change{"StartAndStopOutsideTicked",
               [](StaleResults&, FrmVelko& w) { w.findChild<QCheckBox*>(QStringLiteral("chkStartStop"))->click(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A run that stops within its analyses has replaced part of the results:
// none of the earlier ones stays shown. A run refused before it starts
// changes nothing.
TEST_F(StaleResults, ARunStoppedWithinTheAnalysesLeavesNoResultsShown) {
    int calls = 0;
    Subsystems sub;
    sub.runCalculation = [&calls](FrmVelko& v, ProgressSink& progress) {
        ++calls;
        if (calls == 1) return false;  // refused by the input check
        progress.RunStarting(false);
        if (calls == 2) {
            v.model().Status.ResultsValid = kFalse;  // as the run marks a failure
            return false;
        }
        throw std::runtime_error("stopped");
    };
    w.reset();
    Open(sub);
    for (const char* way : {"refused", "failed", "thrown"}) {
        ResultsShown();
        services.messages.clear();
        w->Execute(Cmd::CalculateMenu);
        Settle();
        if (std::string(way) == "refused") {
            EXPECT_TRUE(IsTrue(m.Status.ResultsValid));
            EXPECT_TRUE(HasResultNodes());
            EXPECT_FALSE(Blank(w->picRes().Image()));
        } else {
            ExpectNoResultsShown(way);
        }
    }
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace tavrik::ui::test
