// The fatigue-detail dialogs of both crane types, opened from the main
// window, and the detail-category picture window.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "../dialog_fixture.h"
#include "case_names.h"
#include "fatigue/fatigue_dialog.h"
#include "fatigue/frm_fatigue1.h"
#include "fatigue/frm_fatigue2.h"
#include "fatigue/frm_info_fatigue.h"
#include "files/project_file.h"
#include "shared/screen_fit.h"

namespace tavrik::ui::test {
namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

const char* DialogName(int craneType) { return craneType == 1 ? "frmFatigue1" : "frmFatigue2"; }

// The default project: spans of 4000, 5000 and 6000 mm, an overhead crane;
// splices 1 and 2 of each block in spans 2 and 3 at 1000 mm, 3 and 4 unused.
class FatigueDialogTest : public DialogTest {
protected:
    void UseCraneType(int type) {
        m.Project.CraneType = static_cast<Integer>(type);
        w->WritefrmInput();
        Settle();
    }
    // Opens the crane type's dialog from the menu and waits for it.
    FatigueDialog* OpenDialog(int craneType) {
        UseCraneType(craneType);
        w->Execute(FrmVelko::Command::InputFatigue);
        Settle();
        return Shown(craneType);
    }
    FatigueDialog* Shown(int craneType) {
        auto* d = w->findChild<FatigueDialog*>(QString::fromLatin1(DialogName(craneType)));
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        Settle();
        return d;
    }
    static FatigueBox* BoxOf(QWidget* d, const char* name) { return In<FatigueBox>(*d, name); }
    static void Enter(QWidget* d, const char* box) {
        FatigueBox* b = BoxOf(d, box);
        b->setFocus(Qt::MouseFocusReason);
        Settle();
        QTest::keyClick(b, Qt::Key_Return);
        Settle();
    }
    static QString Focused(QWidget* d) { return d->focusWidget() ? d->focusWidget()->objectName() : QString(); }
    static QStringList Entries(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    // The results of a run stand; Calculate is off.
    void ResultsShown() {
        m.Status.ResultsValid = kTrue;
        w->EnableCalculate(false);
        w->ShowTreeViewResults();
        w->lstViewDetailed().addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("row")}));
    }
    bool Invalidated() { return m.Status.ResultsValid == kFalse && w->CalculateEnabled(); }
    FatigueBlockRec& Overhead() { return m.Project.FatigueBlockOverhead; }
    FatigueBlockRec& Monorail() { return m.Project.FatigueBlockMonorail; }
};

// --- Opening -------------------------------------------------------------------

struct OpenCase {
    const char* name;
    int craneType;
    bool fromTree;
};

class FatigueOpening : public FatigueDialogTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(FatigueOpening, ModelessOverTheMainWindow) {
    const OpenCase& c = GetParam();
    UseCraneType(c.craneType);
    ASSERT_TRUE(w->Available(FrmVelko::Command::InputFatigue));
    ResultsShown();
    if (c.fromTree) w->TreeNodeClicked(QStringLiteral("Fatigue"));
    else w->Execute(FrmVelko::Command::InputFatigue);
    Settle();
    FatigueDialog* d = Shown(c.craneType);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), c.craneType == 1 ? QStringLiteral("Fatigue - Overhead crane")
                                                 : QStringLiteral("Fatigue - Monorail"));
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->parentWidget(), w.get());
    EXPECT_EQ(m.Status.ResultsValid, kFalse);
    // The main window stays usable, Calculate included.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->CalculateEnabled());
    EXPECT_TRUE(w->ActionOf(FrmVelko::Command::CalculateMenu)->isEnabled());
    // Asking again brings the same dialog forward.
    w->Execute(FrmVelko::Command::InputFatigue);
    Settle();
    EXPECT_EQ(w->findChildren<FatigueDialog*>().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Commands, FatigueOpening,
                         ::testing::Values(OpenCase{"OverheadMenu", 1, false}, OpenCase{"OverheadNode", 1, true},
                                           OpenCase{"MonorailMenu", 2, false}, OpenCase{"MonorailNode", 2, true}),
                         CaseName{});

// Either dialog, with a title bar and a panel of 40 pixels between them,
// fits a screen of 1024 x 768.
TEST_F(FatigueDialogTest, FitsA1024By768Screen) {
    for (int type : {1, 2}) {
        FatigueDialog* d = OpenDialog(type);
        ASSERT_NE(d, nullptr);
        EXPECT_LE(d->width(), 1024) << type;
        EXPECT_LE(d->height(), 768 - 40) << type;
        d->close();
        Settle();
    }
}

TEST_F(FatigueDialogTest, CalculateRunsWhileTheDialogIsOpen) {
    FatigueDialog* d = OpenDialog(1);
    ASSERT_NE(d, nullptr);
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(m.Status.ResultsValid, kTrue);
    EXPECT_TRUE(d->isVisible());
}

// --- Filling -------------------------------------------------------------------

TEST_F(FatigueDialogTest, FillsFromTheBlock) {
    FatigueBlockRec& b = Overhead();
    b.Detail2.Check = kTrue;
    b.Detail3.Check = kFalse;
    b.Detail3.Cat2 = 112;
    b.Param1 = {"fw", 6};  // not exactly "FW": a full-penetration weld
    b.Param6.Text = "12.4";
    b.SpliceDist[3] = 4000;
    b.SpliceSpan[3] = 3;
    FatigueDialog* d = OpenDialog(1);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(In<QCheckBox>(*d, "chkFat2")->isChecked());
    EXPECT_FALSE(In<QCheckBox>(*d, "chkFat3")->isChecked());
    EXPECT_EQ(b.Detail2.Check, kTrue);
    EXPECT_EQ(b.Detail3.Check, kFalse);
    EXPECT_EQ(BoxOf(d, "txtFat3C2")->text(), QStringLiteral("112"));
    EXPECT_EQ(BoxOf(d, "txtWS1t")->text(), QStringLiteral("12"));
    EXPECT_EQ(b.Param6.Text, "12.4");

    EXPECT_TRUE(In<QRadioButton>(*d, "OptW1FP")->isChecked());
    EXPECT_FALSE(BoxOf(d, "txtW1a")->isEnabled());
    EXPECT_EQ(BoxOf(d, "txtW1a")->text(), QStringLiteral("6.0"));
    EXPECT_EQ(b.Param1.Text, "FP");
    EXPECT_TRUE(In<QRadioButton>(*d, "optW3FW")->isChecked());
    EXPECT_TRUE(BoxOf(d, "txtW3a")->isEnabled());

    // Splice 2 in span 3 at 1000 mm; splice 3 unused: 0 shown, span 1 stored.
    const QStringList spans{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Entries(In<QComboBox>(*d, ("cboFat5Sp_" + std::to_string(k)).c_str())), spans);
    EXPECT_TRUE(In<QCheckBox>(*d, "ChkFat5Sp_2")->isChecked());
    EXPECT_EQ(In<QComboBox>(*d, "cboFat5Sp_2")->currentText(), QStringLiteral("3"));
    EXPECT_EQ(BoxOf(d, "txtFat5d1_2")->text(), QStringLiteral("1000"));
    EXPECT_FALSE(In<QCheckBox>(*d, "ChkFat5Sp_3")->isChecked());
    EXPECT_EQ(In<QComboBox>(*d, "cboFat5Sp_3")->currentIndex(), 0);
    EXPECT_EQ(BoxOf(d, "txtFat5d1_3")->text(), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(b.SpliceSpan[3], 1);
    EXPECT_FLOAT_EQ(b.SpliceDist[3], 4000);
    // Taking the splice into use shows the distance it keeps.
    In<QCheckBox>(*d, "ChkFat5Sp_3")->click();
    Settle();
    EXPECT_EQ(b.SpliceOn[3], kTrue);
    EXPECT_EQ(BoxOf(d, "txtFat5d1_3")->text(), QStringLiteral("4000"));
}

// --- Storing -------------------------------------------------------------------

// Each stored change marks the results invalid and enables Calculate at
// once, not only when the dialog closes.
TEST_F(FatigueDialogTest, StoresOnLeavingAndOnClickAndInvalidatesAtOnce) {
    FatigueDialog* d = OpenDialog(2);
    ASSERT_NE(d, nullptr);
    FatigueBlockRec& b = Monorail();
    QWidget* elsewhere = BoxOf(d, "txtFatR5C1");

    ResultsShown();
    TypeInto(BoxOf(d, "txtFatR1C1"), QStringLiteral("70,5"), elsewhere);
    EXPECT_EQ(b.Detail1.Cat1, 70);
    EXPECT_EQ(BoxOf(d, "txtFatR1C1")->text(), QStringLiteral("70"));
    EXPECT_TRUE(Invalidated());
    EXPECT_TRUE(services.messages.empty());

    ResultsShown();
    TypeInto(BoxOf(d, "txtRWS1t"), QStringLiteral("12,5"), elsewhere);
    EXPECT_EQ(b.Param6.Text, "12.5");
    EXPECT_TRUE(Invalidated());

    // Leaving a box without a change keeps the results.
    ResultsShown();
    TypeInto(BoxOf(d, "txtFatR1C1"), QStringLiteral("70"), elsewhere);
    EXPECT_EQ(m.Status.ResultsValid, kTrue);

    ResultsShown();
    In<QCheckBox>(*d, "chkFat4")->click();
    EXPECT_EQ(b.Detail4.Check, kTrue);
    EXPECT_TRUE(Invalidated());

    ResultsShown();
    In<QRadioButton>(*d, "optRW3FW")->click();
    EXPECT_EQ(b.Param3.Text, "FW");
    EXPECT_TRUE(BoxOf(d, "txtRW3a")->isEnabled());
    EXPECT_TRUE(Invalidated());
    In<QRadioButton>(*d, "OptRW3FP")->click();
    EXPECT_EQ(b.Param3.Text, "FP");
    EXPECT_FALSE(BoxOf(d, "txtRW3a")->isEnabled());
    EXPECT_FLOAT_EQ(b.Param3.Value, 5);

    ResultsShown();
    In<QComboBox>(*d, "cboFat5Sp_1")->setCurrentIndex(2);
    EXPECT_FLOAT_EQ(b.SpliceSpan[1], 3);
    EXPECT_TRUE(Invalidated());
}

// A value outside its rule shows the rule and takes the focus back; it stays
// stored until corrected.
TEST_F(FatigueDialogTest, RefusedValuesShowTheRuleAndKeepTheFocus) {
    FatigueDialog* d = OpenDialog(1);
    ASSERT_NE(d, nullptr);
    struct Case {
        const char* box;
        const char* typed;
        const char* rule;
        const char* shown;      // the box's text after the refusal
        const char* corrected;  // typed after leaving it as shown was refused again; "": accepted as shown
    };
    // A refused value stays as typed (not rounded into the range, as 1000.3
    // to "1000" would be); a refused splice distance proposes the span's length.
    const Case cases[] = {
        {"txtFat2C1", "161", " 36 <= C-factor <= 160 ", "161", "56"},
        {"txtFat2C1", "abc", "\"abc\" is not a number.\n 36 <= C-factor <= 160 ", "abc", "56"},
        {"txtFat6d1", "1000.3", " 25 <= e <= 1000 ", "1000.3", "1000"},
        {"txtW2a", "2.95", " a >=3 mm", "2.95", "3"},
        {"txtWS1t", "100.3", " 2 <= t <= 100 ", "100.3", "100"},
        {"txtFat5d1_2", "9.9", " 10 <= d <= L ", "6000", ""},
    };
    for (const Case& c : cases) {
        services.messages.clear();
        TypeInto(BoxOf(d, c.box), QString::fromLatin1(c.typed), BoxOf(d, "txtFat5C1"));
        ASSERT_EQ(services.messages.size(), 1u) << c.box << " " << c.typed << " " << MessageTexts().join("|").toStdString();
        EXPECT_EQ(services.messages[0].text, QString::fromLatin1(c.rule));
        EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(Focused(d), QString::fromLatin1(c.box));
        EXPECT_EQ(BoxOf(d, c.box)->text(), QString::fromLatin1(c.shown));
        if (std::string(c.box) == "txtFat5d1_2") EXPECT_FLOAT_EQ(Overhead().SpliceDist[2], 9.9f);
        // Until it is corrected the box keeps the focus; leaving it with what
        // it shows judges that.
        services.messages.clear();
        TypeInto(BoxOf(d, c.box), BoxOf(d, c.box)->text(), BoxOf(d, "txtFat5C1"));
        if (*c.corrected) {
            EXPECT_EQ(MessageTexts(), QStringList{QString::fromLatin1(c.rule)}) << c.box;
            EXPECT_EQ(Focused(d), QString::fromLatin1(c.box));
            services.messages.clear();
            TypeInto(BoxOf(d, c.box), QString::fromLatin1(c.corrected), BoxOf(d, "txtFat5C1"));
        }
        EXPECT_TRUE(services.messages.empty()) << c.box;
        EXPECT_EQ(Focused(d), QStringLiteral("txtFat5C1"));
    }
    EXPECT_EQ(Overhead().Detail2.Cat1, 56);
    EXPECT_FLOAT_EQ(Overhead().SpliceDist[2], 6000);
    EXPECT_FLOAT_EQ(Overhead().Detail6.Value1, 1000);
}

// Values that their fields cannot hold are refused like values outside the
// rule, and nothing is stored.
TEST_F(FatigueDialogTest, ValuesBeyondTheirFieldAreRefusedNotStored) {
    FatigueDialog* d = OpenDialog(2);
    ASSERT_NE(d, nullptr);
    struct Case {
        const char* box;
        const char* typed;
        const char* rule;
    };
    const Case cases[] = {
        {"txtFatR3C1", "40000", " 36 <= C-factor <= 160 "},
        {"txtFatR3C1", "-40000", " 36 <= C-factor <= 160 "},
        {"txtRWS1d", "1e39", " 25 <= e <= 1000 "},
        {"txtRWS1t", "1e39", " 2 <= t <= 100 "},
        {"txtFatR5d1_1", "9e99", " 10 <= d <= L "},
    };
    const FatigueBlockRec before = Monorail();
    QWidget* elsewhere = BoxOf(d, "txtFatR5C1");
    In<QRadioButton>(*d, "optRW2FW")->click();
    const FatigueBlockRec fillet = Monorail();
    services.messages.clear();
    TypeInto(BoxOf(d, "txtRW2a"), QStringLiteral("1e39"), BoxOf(d, "txtFatR5C1"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" a >=3 mm"));
    EXPECT_EQ(Monorail(), fillet);
    BoxOf(d, "txtRW2a")->setText(QStringLiteral("5"));
    In<QRadioButton>(*d, "OptRW2FP")->click();
    Settle();
    for (const Case& c : cases) {
        services.messages.clear();
        TypeInto(BoxOf(d, c.box), QString::fromLatin1(c.typed), BoxOf(d, "txtFatR5C1"));
        ASSERT_EQ(services.messages.size(), 1u) << c.box << " " << c.typed;
        EXPECT_EQ(services.messages[0].text, QString::fromLatin1(c.rule));
        EXPECT_EQ(Focused(d), QString::fromLatin1(c.box));
        EXPECT_EQ(BoxOf(d, c.box)->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(Monorail(), before) << c.box;
        // Put the stored value back into the box and leave it.
        BoxOf(d, c.box)->setText(QString::fromStdString(
            ShownFatigueValue(m.Project, FatigueKind::Monorail, BoxOf(d, c.box)->Def())));
        services.messages.clear();
        elsewhere->setFocus(Qt::MouseFocusReason);
        Settle();
        EXPECT_TRUE(services.messages.empty()) << c.box;
    }
    EXPECT_EQ(Monorail(), before);
}

// A splice whose span the girder does not have is never judged by a span
// length, and its box lets the focus go.
TEST_F(FatigueDialogTest, SpliceInAMissingSpanIsNotJudged) {
    Overhead().SpliceSpan[2] = 7;
    FatigueDialog* d = OpenDialog(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(In<QComboBox>(*d, "cboFat5Sp_2")->currentIndex(), -1);
    EXPECT_FLOAT_EQ(Overhead().SpliceSpan[2], 7);
    QWidget* elsewhere = BoxOf(d, "txtFat5C1");
    TypeInto(BoxOf(d, "txtFat5d1_2"), QStringLiteral("5"), elsewhere);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FLOAT_EQ(Overhead().SpliceDist[2], 5);
    EXPECT_EQ(Focused(d), QStringLiteral("txtFat5C1"));
}

TEST_F(FatigueDialogTest, EnterOrder) {
    // Splice 4 in use, so that its distance passes when Enter leaves it.
    Overhead().SpliceOn[4] = kTrue;
    Overhead().SpliceSpan[4] = 1;
    Overhead().SpliceDist[4] = 2000;
    FatigueDialog* o = OpenDialog(1);
    ASSERT_NE(o, nullptr);
    Enter(o, "txtFat6C1");
    EXPECT_EQ(Focused(o), QStringLiteral("txtFat1C1"));
    Enter(o, "txtFat6d1");
    EXPECT_EQ(Focused(o), QStringLiteral("txtWS1t"));
    // W1 "FP" (the default project), W2 "FW": from W3 on to W2.
    Enter(o, "txtW3a");
    EXPECT_EQ(Focused(o), QStringLiteral("txtW2a"));
    In<QRadioButton>(*o, "OptW2FP")->click();
    Enter(o, "txtW3a");
    EXPECT_EQ(Focused(o), QStringLiteral("txtFat5d1_1"));
    Enter(o, "txtFat5d1_4");
    EXPECT_EQ(Focused(o), QStringLiteral("txtFat5d1_1"));
    Enter(o, "txtFat5d1_1");
    EXPECT_EQ(Focused(o), QStringLiteral("txtFat5d1_2"));
    o->close();
    Settle();

    Monorail().Param2.Text = "FW";
    FatigueDialog* r = OpenDialog(2);
    ASSERT_NE(r, nullptr);
    In<QRadioButton>(*r, "optRW1FW")->click();
    Enter(r, "txtRW1a");
    EXPECT_EQ(Focused(r), QStringLiteral("txtRW2a"));
    Enter(r, "txtRWS1d");
    EXPECT_EQ(Focused(r), QStringLiteral("txtRWS1t"));
    Enter(r, "txtFatR6C2");
    EXPECT_EQ(Focused(r), QStringLiteral("txtFatR1C1"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(FatigueDialogTest, DefaultButtonsSetTheirValuesAndFillAgain) {
    FatigueDialog* d = OpenDialog(2);
    ASSERT_NE(d, nullptr);
    ResultsShown();
    for (int i = 0; i < 2; ++i) In<QPushButton>(*d, "Command9")->click();
    Settle();
    EXPECT_TRUE(Invalidated());
    EXPECT_EQ(Monorail().Detail6.Cat2, 80);
    EXPECT_EQ(BoxOf(d, "txtFatR6C2")->text(), QStringLiteral("80"));
    EXPECT_TRUE(In<QRadioButton>(*d, "optRW3FW")->isChecked());
    EXPECT_EQ(BoxOf(d, "txtRW3a")->text(), QStringLiteral("4.0"));
    EXPECT_EQ(Entries(In<QComboBox>(*d, "cboFat5Sp_4")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    In<QPushButton>(*d, "Command8")->click();
    Settle();
    EXPECT_FALSE(In<QCheckBox>(*d, "chkFat6")->isChecked());
    EXPECT_FALSE(In<QRadioButton>(*d, "optRW3FW")->isChecked());
}

// --- Closing -------------------------------------------------------------------

TEST_F(FatigueDialogTest, ClosingUpdatesTheMainWindow) {
    for (int type : {1, 2}) {
        FatigueDialog* d = OpenDialog(type);
        ASSERT_NE(d, nullptr);
        ResultsShown();
        In<QPushButton>(*d, "cmdOK")->click();
        Settle();
        EXPECT_FALSE(w->findChild<FatigueDialog*>(QString::fromLatin1(DialogName(type))) &&
                     w->findChild<FatigueDialog*>(QString::fromLatin1(DialogName(type)))->isVisible());
        EXPECT_TRUE(Invalidated());
        EXPECT_EQ(w->lstViewDetailed().topLevelItemCount(), 0);
        EXPECT_FALSE(HasResultNodes());
    }
}

TEST_F(FatigueDialogTest, MonorailCloseButtonDropsTheSpliceDetailWithoutSplices) {
    FatigueBlockRec& b = Monorail();
    b.SpliceOn = {};
    b.Detail5Check = kTrue;
    FatigueDialog* d = OpenDialog(2);
    ASSERT_NE(d, nullptr);
    d->close();  // the title bar: no rule
    Settle();
    EXPECT_EQ(b.Detail5Check, kTrue);

    d = OpenDialog(2);
    ASSERT_NE(d, nullptr);
    In<QPushButton>(*d, "cmdOK")->click();
    Settle();
    EXPECT_EQ(b.Detail5Check, kFalse);

    // The overhead crane's Close leaves both apart.
    Overhead().SpliceOn = {};
    Overhead().Detail5Check = kTrue;
    d = OpenDialog(1);
    ASSERT_NE(d, nullptr);
    In<QPushButton>(*d, "cmdOK")->click();
    Settle();
    EXPECT_EQ(Overhead().Detail5Check, kTrue);
}

// The box being edited stores before the dialog closes; a refused value
// keeps it open.
TEST_F(FatigueDialogTest, CloseStoresTheBoxBeingEdited) {
    FatigueDialog* d = OpenDialog(1);
    ASSERT_NE(d, nullptr);
    FatigueBox* box = BoxOf(d, "txtFat4C1");
    box->setFocus(Qt::MouseFocusReason);
    Settle();
    box->setText(QStringLiteral("20"));
    In<QPushButton>(*d, "cmdOK")->click();
    Settle();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Overhead().Detail4.Cat1, 20);
    ASSERT_EQ(services.messages.size(), 1u);
    box->setText(QStringLiteral("56"));
    In<QPushButton>(*d, "cmdOK")->click();
    Settle();
    EXPECT_EQ(Overhead().Detail4.Cat1, 56);
    EXPECT_EQ(w->findChildren<FatigueDialog*>().size(), 0);
}

// --- New, Open and a calculation while the dialog is open ------------------------

TEST_F(FatigueDialogTest, NewAndOpenFillTheOpenDialogAgain) {
    FatigueDialog* d = OpenDialog(1);
    ASSERT_NE(d, nullptr);
    QWidget* elsewhere = BoxOf(d, "txtFat5C1");
    TypeInto(BoxOf(d, "txtFat1C1"), QStringLiteral("125"), elsewhere);
    ASSERT_EQ(Overhead().Detail1.Cat1, 125);

    services.answers = {Answer::No};
    w->Execute(FrmVelko::Command::FileNew);
    Settle();
    EXPECT_EQ(BoxOf(d, "txtFat1C1")->text(), QStringLiteral("90"));
    TypeInto(BoxOf(d, "txtFat2C1"), QStringLiteral("71"), elsewhere);
    EXPECT_EQ(Overhead().Detail2.Cat1, 71);
    EXPECT_EQ(Overhead().Detail1.Cat1, 90);

    // A saved project of two spans with its own categories.
    ProjectRecord other = m.Project;
    other.FatigueBlockOverhead.Detail1.Cat1 = 45;
    other.FatigueBlockOverhead.SpliceSpan[2] = 2;
    other.SpanLength[3] = 0;
    other.NumSpans = 2;
    other.SpanProfile[3] = ProfileRec{};
    const QString path = dir.filePath(QStringLiteral("other.tvrx"));
    ASSERT_TRUE(SaveProjectFile(path.toStdString(), other).ok);
    services.openChoice = path;
    services.answers = {Answer::No};  // the category typed is not saved
    w->Execute(FrmVelko::Command::FileOpen);
    Settle();
    ASSERT_EQ(m.Project.NumSpans, 2);
    EXPECT_EQ(BoxOf(d, "txtFat1C1")->text(), QStringLiteral("45"));
    EXPECT_EQ(Entries(In<QComboBox>(*d, "cboFat5Sp_1")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    TypeInto(BoxOf(d, "txtFat3C1"), QStringLiteral("63"), elsewhere);
    EXPECT_EQ(Overhead().Detail3.Cat1, 63);
}

TEST_F(FatigueDialogTest, InputIsBlockedWhileACalculationRuns) {
    Subsystems sub = ProgramParts();
    bool ran = false;
    sub.runCalculation = [this, &ran](FrmVelko& main, ProgressSink&) {
        auto* d = main.findChild<FatigueDialog*>();
        EXPECT_NE(d, nullptr);
        if (!d) return false;
        EXPECT_FALSE(d->isEnabled());
        d->close();
        EXPECT_TRUE(d->isVisible());
        // Keys typed meanwhile reach no box.
        FatigueBox* box = BoxOf(d, "txtFat1C1");
        QTest::keyClicks(box, QStringLiteral("77"));
        EXPECT_EQ(box->text(), QStringLiteral("90"));
        ran = true;
        return false;
    };
    w.reset();
    Open(sub);
    FatigueDialog* d = OpenDialog(1);
    ASSERT_NE(d, nullptr);
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(d->isEnabled());
    EXPECT_TRUE(d->isVisible());
}

TEST_F(FatigueDialogTest, CalculateRefusesASpliceThatDoesNotFit) {
    Overhead().SpliceDist[2] = 5;
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("splice 2"))) << services.messages[0].text.toStdString();
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.Status.ResultsValid, kFalse);
}

// --- Picture buttons and the picture window ------------------------------------

struct PictureCase {
    int craneType;
    const char* button;
    CategoryPicture picture;
    double heightFactor;
};

TEST_F(FatigueDialogTest, EveryPictureButtonShowsItsPicture) {
    using P = CategoryPicture;
    const PictureCase cases[] = {
        {1, "picInfoC1attach", P::C1attach, 1.07}, {1, "picInfoC1bolt", P::C1bolt, 1.07},
        {1, "Command6", P::C1Weld, 1.07},          {1, "Command5", P::C1attach, 1.1},
        {1, "Command1", P::C2v, 1.07},             {1, "Command3", P::C2shear, 1.07},
        {1, "Command7", P::C2shear, 1.07},         {1, "Command4", P::C4, 1.07},
        {1, "Command2", P::C5, 1.1},               {1, "Command8", P::C5, 1.1},
        {2, "picInfoC1attach", P::C1attach, 1.07}, {2, "Command5", P::C5, 1.1},
        {2, "Command2", P::C5, 1.1},               {2, "Command3", P::C2shear, 1.07},
        {2, "Command7", P::C2shear, 1.07},         {2, "Command4", P::C4, 1.07},
        {2, "Command1", P::C1attach, 1.1},         {2, "Command6", P::C1Weld, 1.07},
    };
    for (int type : {1, 2}) {
        FatigueDialog* d = OpenDialog(type);
        ASSERT_NE(d, nullptr);
        int buttons = 0;
        for (const PictureCase& c : cases) {
            if (c.craneType != type) continue;
            ++buttons;
            QSize picture, window, holder;
            QPoint at;
            int client = 0;
            auto found = WhileModal<FrmInfoFatigue>([&](FrmInfoFatigue& info) {
                picture = info.pic1().Picture().size();
                window = info.frameGeometry().size();
                holder = info.pic1().size();
                client = info.width();
                at = info.pic1().pos();
                EXPECT_EQ(info.windowTitle(), QStringLiteral("Detail Categories Ref EN 1993-1-9 , ch 8"));
                EXPECT_EQ(info.parentWidget(), nullptr);
                info.close();
            });
            In<QToolButton>(*d, c.button)->click();
            Settle();
            ASSERT_TRUE(*found) << c.button;
            const PictureSize natural = CategoryPictureSize(c.picture);
            const QSize expected(natural.width, natural.height);
            EXPECT_EQ(picture, expected) << c.button;
            // The window's outer size from the holder (picture + 4) and the
            // button's factors; the picture box runs the window's width.
            EXPECT_EQ(window.width(), std::lround((natural.width + 4) * 1.03)) << c.button;
            EXPECT_EQ(window.height(), std::lround((natural.height + 4) * c.heightFactor)) << c.button;
            EXPECT_EQ(at, QPoint(0, 3));
            EXPECT_EQ(holder, QSize(client, natural.height + 4)) << c.button;
        }
        EXPECT_EQ(d->findChildren<QToolButton*>().size(), buttons);
        d->close();
        Settle();
    }
}

TEST(FatigueInfoWindow, ClosesOnItsOwnSurfaceOnly) {
    for (int i = 0; i < 2; ++i) {  // the same picture twice shows the same way
        FrmInfoFatigue info;
        info.SetPicture(CategoryPicture::C2v, 1.07);
        info.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
        EXPECT_EQ(info.pic1().Picture().size(), QSize(540, 450));
        EXPECT_EQ(info.frameGeometry().size(), QSize(std::lround(544 * 1.03), std::lround(454 * 1.07)));
        EXPECT_EQ(info.pic1().geometry(), QRect(0, 3, info.width(), 454));
        QTest::mouseClick(&info.pic1(), Qt::LeftButton, {}, QPoint(200, 200));
        Settle();
        EXPECT_TRUE(info.isVisible());
        QTest::mouseClick(&info, Qt::LeftButton, {}, QPoint(100, 1));
        Settle();
        EXPECT_FALSE(info.isVisible());
    }
}

// The tallest pictures make windows taller than a 768-pixel screen: such a
// window keeps its top on the screen, so that its title bar and its picture
// can be reached; a smaller one stands centred.
TEST(FatigueInfoWindow, StaysOnTheScreen) {
    struct Case {
        const char* name;
        QRect area;
        QSize frame;
        QPoint at;
    };
    const Case cases[] = {
        // Table 8.4 at 1.1: (720 + 4) x 1.1 = 796 high; (1024 - 675) / 2 = 174.5.
        {"taller than the screen", QRect(0, 0, 1024, 768), QSize(675, 796), QPoint(174, 0)},
        {"below a panel of 27", QRect(0, 27, 1024, 741), QSize(675, 796), QPoint(174, 27)},
        {"wider and taller", QRect(100, 0, 640, 480), QSize(781, 605), QPoint(100, 0)},
        // Table 8.1 (bolts) at 1.07: 729 x 498, (768 - 498) / 2 = 135.
        {"centred", QRect(0, 0, 1024, 768), QSize(729, 498), QPoint(147, 135)},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceOnScreen(c.area, c.frame), c.at) << c.name;

    // On the test's own screen the window stands where that places it.
    for (CategoryPicture picture : {CategoryPicture::C1attach, CategoryPicture::C2shear}) {
        FrmInfoFatigue info;
        info.SetPicture(picture, 1.1);
        info.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
        const QRect area = info.screen()->availableGeometry();
        const QRect frame = info.frameGeometry();
        EXPECT_GE(frame.top(), area.top());
        EXPECT_GE(frame.left(), area.left());
        if (frame.height() <= area.height()) EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
        info.close();
    }
}

// On a screen of 1024 x 768 every picture window fits, frame and title bar
// included, as every window of the program does: one that fits stays as its
// factors size it; the tallest ones keep the picture at its natural size and
// scroll it up and down, and a click on their own surface still closes them.
TEST(FatigueInfoWindow, EveryPictureFitsA1024By768Screen) {
    const QRect smallScreen(0, 0, 1024, 768);
    using P = CategoryPicture;
    int scrolled = 0;
    for (P picture : {P::C2v, P::C2shear, P::C4, P::C5, P::C1attach, P::C1Weld, P::C1bolt}) {
        for (double factor : {1.07, 1.1}) {
            const PictureSize natural = CategoryPictureSize(picture);
            const QSize designed(static_cast<int>(std::lround((natural.width + 4) * 1.03)),
                                 static_cast<int>(std::lround((natural.height + 4) * factor)));
            const std::string what = std::to_string(natural.width) + "x" + std::to_string(natural.height) + " at " +
                                     std::to_string(factor);
            FrmInfoFatigue info;
            info.SetPicture(picture, factor);
            FitInArea(info, smallScreen);  // as every window is fitted when it is shown
            info.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
            Settle();
            // Room for a usual frame and title bar (16 x 40) on the screen.
            EXPECT_LE(info.width() + 16, smallScreen.width()) << what;
            EXPECT_LE(info.height() + 40, smallScreen.height()) << what;
            EXPECT_EQ(info.pic1().Picture().size(), QSize(natural.width, natural.height)) << what;
            EXPECT_EQ(info.pic1().size().height(), natural.height + 4) << what;
            auto* scroll = info.findChild<QScrollArea*>(QStringLiteral("screenFit"));
            if (designed.height() + 40 <= smallScreen.height()) {
                EXPECT_EQ(scroll, nullptr) << what;
                EXPECT_EQ(info.frameGeometry().size(), designed) << what;
                continue;
            }
            ++scrolled;
            ASSERT_NE(scroll, nullptr) << what;
            // Up and down only: the picture's whole width is seen.
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << what;
            EXPECT_GE(scroll->viewport()->width(), info.pic1().width()) << what;
            // Scrolled down, the picture's lower edge is seen.
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            Settle();
            const QPoint bottom = info.pic1().mapTo(scroll->viewport(), QPoint(0, info.pic1().height() - 1));
            EXPECT_TRUE(scroll->viewport()->rect().contains(bottom)) << what;
            // The picture takes its clicks; the window's surface above it closes it.
            QWidget* surface = info.pic1().parentWidget();
            QTest::mouseClick(&info.pic1(), Qt::LeftButton, {}, QPoint(200, 200));
            Settle();
            EXPECT_TRUE(info.isVisible()) << what;
            scroll->verticalScrollBar()->setValue(0);
            Settle();
            QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 1));
            Settle();
            EXPECT_FALSE(info.isVisible()) << what;
        }
    }
    // Table 8.4 at both factors and Table 8.3 at 1.07 and 1.1.
    EXPECT_EQ(scrolled, 4);
}

}  // namespace
}  // namespace tavrik::ui::test
