// The span dialog: the span grid, the length box, the fill buttons, the
// Delete key and column headers, and the check that keeps it open.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>

#include "../dialog_fixture.h"
#include "analysis/span_check.h"
#include "loads/frm_info_load_comb.h"
#include "loads/frm_load.h"
#include "loads/frm_load_runway.h"
#include "sections/frm_beam.h"
#include "sections/frm_prof_reinf.h"
#include "sections/frm_profile.h"
#include "sections/frm_rail.h"

using namespace tavrik;
using namespace tavrik::ui;
using namespace tavrik::ui::test;

namespace {

// Each test opens its own FrmBeam over the fixture's main window *w and model m. The helpers
// number rows from 1, like the span arrays, and settle the event loop after each action so the
// dialog's slots have run before the test reads the model or the grid.
class BeamDialog : public DialogTest {
protected:
    // The dialog is destroyed before the base fixture's own teardown runs, because it was built on
    // the main window *w.
    void TearDown() override {
        d.reset();
        DialogTest::TearDown();
    }
    // The closing check is moved into the dialog. A test that wants to count or steer the check
    // passes its own lambda instead of CountSpansAndCheck.
    void OpenDialog(FrmBeam::InputCheck check = CountSpansAndCheck) {
        d = std::make_unique<FrmBeam>(*w, std::move(check));
        Show(*d);
    }
    QTreeWidget* Grid() { return In<QTreeWidget>(*d, "lstViewTill"); }
    // Row(i) is top-level item i - 1, so Row(1) shows span 1, which is m.Project.SpanLength[1].
    QTreeWidgetItem* Row(int i) { return Grid()->topLevelItem(i - 1); }
    // Clearing first keeps an earlier row from staying selected along with the new current row,
    // because the fill buttons and the Delete key act on the selection.
    void SelectOnly(int i) {
        Grid()->clearSelection();
        Grid()->setCurrentItem(Row(i));
        Settle();
    }
    void Click(const char* name) {
        In<QAbstractButton>(*d, name)->click();
        Settle();
    }
    // Types a length and leaves the box for the profile list.
    void Length(const QString& text) {
        // Leaving the box is what makes it check the text: a refusal message is already there when
        // Length returns, before any button is clicked.
        TypeInto(In<NumericBox>(*d, "txtBeamLength"), text, In<QComboBox>(*d, "cboProf"));
    }
    void ChooseLibraryLine(int k) {
        In<QComboBox>(*d, "cboProf")->setCurrentIndex(k);
        Settle();
    }
    // Column 1 holds the lengths as text. The default of 30 takes every row of the grid.
    QStringList Lengths(int rows = 30) { return Column(*Grid(), 1).mid(0, rows); }
    // Spans 1 to n get the length and library entry 0, and the rest get 0 and the empty profile. A
    // test can then start from a known number of spans before it opens the dialog.
    void SetSpans(int n, Long length) {
        for (int i = 1; i <= 30; ++i) {
            m.Project.SpanLength[i] = i <= n ? length : 0;
            m.Project.SpanProfile[i] = i <= n ? m.Project.ProfileLibrary[0] : m.Work.EmptyProfile;
        }
    }
    Long& SpanLength(int i) { return m.Project.SpanLength[i]; }

    std::unique_ptr<FrmBeam> d;
};

TEST_F(BeamDialog, ShowsTheSpansOfTheProject) {
    OpenDialog();
    QTreeWidget* grid = Grid();
    ASSERT_EQ(grid->topLevelItemCount(), 30);
    EXPECT_EQ(Column(*grid, 0).first(), QStringLiteral("1"));
    EXPECT_EQ(Column(*grid, 0).last(), QStringLiteral("30"));
    EXPECT_TRUE(Row(7)->font(0).bold());
    EXPECT_EQ(Lengths(4), (QStringList{"4000", "5000", "6000", "0"}));
    EXPECT_EQ(Column(*grid, 2).mid(0, 4), (QStringList{"HEA 300", "HEA 300", "HEA 300", ""}));
    EXPECT_EQ(In<NumericBox>(*d, "txtBeamLength")->text(), QStringLiteral("4000"));
    EXPECT_TRUE(In<QCheckBox>(*d, "chkDead")->isChecked());
    auto* cbo = In<QComboBox>(*d, "cboProf");
    EXPECT_EQ(cbo->count(), 3);
    EXPECT_EQ(cbo->currentIndex(), 0);
    // The check box writes into the project at once, without OK.
    In<QCheckBox>(*d, "chkDead")->click();
    EXPECT_FALSE(IsTrue(m.Project.IncludeBeamDeadLoad));
}

TEST_F(BeamDialog, LengthBoxAcceptsTwoHundredToFourMillion) {
    OpenDialog();
    struct Case {
        const char* typed;
        bool accepted;
    };
    // 200 and 4000000 are the inclusive bounds. 199.9 and 4000000.5 each lie just outside one
    // bound, and "abc" is no number at all.
    const Case cases[] = {{"200", true}, {"4000000", true}, {"199.9", false}, {"4000000.5", false}, {"abc", false}};
    for (const Case& c : cases) {
        // Cleared on each round, so MessageTexts holds only this case's messages.
        services.messages.clear();
        SelectOnly(2);
        const Long before = SpanLength(2);
        Length(QString::fromLatin1(c.typed));
        // Letters are refused as no number, with the rule.
        const QString rule = std::string(c.typed) == "abc"
                                 ? QStringLiteral("\"abc\" is not a number.\n 200 <= Beam length L <= 4000000 ")
                                 : QStringLiteral(" 200 <= Beam length L <= 4000000 ");
        EXPECT_EQ(MessageTexts(), c.accepted ? QStringList{} : QStringList{rule}) << c.typed;
        // A refused length stays in the box's text but is never given to a span.
        services.messages.clear();
        // Command4 gives the box's length to the selected row alone. A refused text brings the
        // same rule again and leaves span 2 as it was.
        Click("Command4");
        if (c.accepted) {
            EXPECT_EQ(SpanLength(2), QString::fromLatin1(c.typed).toLong()) << c.typed;
            EXPECT_EQ(Row(2)->text(1), QString::fromLatin1(c.typed)) << c.typed;
            EXPECT_TRUE(services.messages.empty()) << c.typed;
        } else {
            EXPECT_EQ(SpanLength(2), before) << c.typed;
            EXPECT_EQ(MessageTexts(), QStringList{rule}) << c.typed;
            // A valid length typed after a refusal keeps the refused text from being checked again
            // when the next case leaves the box.
            Length(QStringLiteral("5000"));
        }
    }
}

TEST_F(BeamDialog, LengthsAreWholeMillimetresHalvesToEven) {
    OpenDialog();
    SelectOnly(1);
    // 6000.5 is shown as typed in the row but stored as 6000, because a half goes to the even
    // neighbour.
    Length(QStringLiteral("6000.5"));
    Click("Command4");
    EXPECT_EQ(Row(1)->text(1), QStringLiteral("6000.5"));
    EXPECT_EQ(SpanLength(1), 6000);
    // The comma is read as a decimal point. 6001.5 lies halfway, so it goes to the even 6002, and
    // the box's text comes back with a point.
    Length(QStringLiteral("6001,5"));
    Click("Command4");
    EXPECT_EQ(SpanLength(1), 6002);
    EXPECT_EQ(d->BeamLengthText(), QStringLiteral("6001.5"));
}

TEST_F(BeamDialog, FillButtonsReachTheLastSpanOrTheSelectedRow) {
    struct Case {
        const char* what;
        int spans;
        int selected;
        int filledTo;
    };
    // The fill reaches the larger of the last span and the selected row. With 3 spans and row 5
    // selected it fills rows 1 to 5. With 6 spans and row 2 selected it fills rows 1 to 6. With no
    // spans and row 1 selected it fills row 1 only.
    const Case cases[] = {
        {"three spans, row 5 selected", 3, 5, 5},
        {"six spans, row 2 selected", 6, 2, 6},
        {"no spans, row 1 selected", 0, 1, 1},
    };
    for (const Case& c : cases) {
        // A fresh dialog for each case, because SetSpans changes the model that the dialog reads
        // when it opens.
        d.reset();
        SetSpans(c.spans, 5000);
        OpenDialog();
        SelectOnly(c.selected);
        Length(QStringLiteral("7000"));
        Click("Command5");
        for (int i = 1; i <= 30; ++i) {
            const bool filled = i <= c.filledTo;
            EXPECT_EQ(SpanLength(i), filled ? 7000 : 0) << c.what << " span " << i;
            EXPECT_EQ(Row(i)->text(1), filled ? QStringLiteral("7000") : QStringLiteral("0")) << c.what;
        }
    }
}

TEST_F(BeamDialog, ProfileButtonsCopyTheLibraryEntryAndMarkIt) {
    // Entry 1 starts unmarked, so the test can see the "<" button mark it.
    m.Project.ProfileLibrary[1].UsedInProject = kFalse;
    OpenDialog();
    SelectOnly(4);
    ChooseLibraryLine(1);
    Click("Command6");
    // A whole copy of the entry as it was before the span marked it.
    ProfileRec entry = m.Project.ProfileLibrary[1];
    EXPECT_TRUE(IsTrue(entry.UsedInProject));
    entry.UsedInProject = kFalse;
    EXPECT_EQ(m.Project.SpanProfile[4], entry);
    EXPECT_EQ(Row(4)->text(2), QStringLiteral("Is 700x300x15x25"));
    EXPECT_EQ(SpanLength(4), 0);  // "<" of the profile leaves the length

    // "<<" of both: length and profile on rows 1 to the selected row 5.
    SelectOnly(5);
    ChooseLibraryLine(2);
    Length(QStringLiteral("5500"));
    // Command1 sets both the length and the chosen profile on rows 1 to the selected row 5. Row 6
    // keeps its zero length.
    Click("Command1");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(SpanLength(i), 5500) << i;
        EXPECT_EQ(m.Project.SpanProfile[i].DisplayName, "Iu 700x300x200x15x25x25") << i;
    }
    EXPECT_EQ(SpanLength(6), 0);
    // "<<" of the profile alone: rows 1 to the last span.
    ChooseLibraryLine(0);
    // Command7 sets the profile alone. The last span is now 5, so rows 1 to 5 take HEA 300 and row
    // 6 stays empty.
    Click("Command7");
    EXPECT_EQ(Column(*Grid(), 2).mid(0, 6), (QStringList{"HEA 300", "HEA 300", "HEA 300", "HEA 300", "HEA 300", ""}));
}

// A library section that cannot be computed is not given to a span.
TEST_F(BeamDialog, ImpossibleOrRefusedLibrarySectionsAreNotUsed) {
    // A 700 mm section with two 400 mm flanges leaves no room for a web. H = 49 lies below the 50
    // mm minimum that the refusal names.
    m.Project.ProfileLibrary[1].Tf1 = 400;  // Is 700 high with two 400 mm flanges
    m.Project.ProfileLibrary[2].H = 49;
    OpenDialog();
    SelectOnly(2);
    const ProfileRec before = m.Project.SpanProfile[2];
    ChooseLibraryLine(1);
    Click("Command6");
    // Command6 refuses entry 1 with exactly one message.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("leave no web")));
    ChooseLibraryLine(2);
    Click("Command7");
    EXPECT_EQ(MessageTexts().last(), QStringLiteral(" h >= 50 "));
    // After both refusals, span 2 and its row still hold the section they had before.
    EXPECT_EQ(m.Project.SpanProfile[2], before);
    EXPECT_EQ(Row(2)->text(2), QStringLiteral("HEA 300"));
}

// Checking a library section before a span takes it changes nothing else:
// the profile dialog's working section (whose table row the profile dialog
// opens at) stays the one it was.
TEST_F(BeamDialog, CheckingASectionLeavesTheWorkingSectionAlone) {
    const auto& table = m.Tables.ProfileTable;
    // Runs from lbound to ubound inclusive. If a name appeared twice, the last match would win.
    for (int i = table.lbound(); i <= table.ubound(); ++i)
        if (table[i].Name == "HEB 300") m.Work.CurrentProfile = table[i];
    const ProfileRec before = m.Work.CurrentProfile;
    OpenDialog();
    SelectOnly(4);
    ChooseLibraryLine(1);
    Click("Command6");
    ASSERT_EQ(m.Project.SpanProfile[4].DisplayName, "Is 700x300x15x25");
    // Checking entry 1 before span 4 took it left the profile dialog's working section as HEB 300.
    EXPECT_EQ(m.Work.CurrentProfile, before);
    EXPECT_TRUE(services.messages.empty());
}

// Delete clears the length and profile of the selected row and of every row after it. Rows before
// it stay as they were.
TEST_F(BeamDialog, DeleteClearsFromTheSelectedRowOn) {
    OpenDialog();
    SelectOnly(3);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    Settle();
    EXPECT_EQ(Lengths(4), (QStringList{"4000", "5000", "0", "0"}));
    EXPECT_EQ(Row(3)->text(2), QString());
    EXPECT_EQ(m.Project.SpanProfile[3], m.Work.EmptyProfile);
    EXPECT_EQ(SpanLength(2), 5000);
    SelectOnly(1);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    Settle();
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(SpanLength(i), 0) << i;
    EXPECT_EQ(Lengths().count(QStringLiteral("0")), 30);
}

TEST_F(BeamDialog, HeaderClicksSelectByColumn) {
    OpenDialog();
    auto selected = [this] {
        QList<int> rows;
        for (int i = 1; i <= 30; ++i)
            if (Row(i)->isSelected()) rows << i;
        return rows;
    };
    QHeaderView* header = Grid()->header();
    // A click on the number column selects all 30 rows. A click on the length or profile column
    // selects only rows that still hold a span: row 1 once spans 2 to 30 are cleared, and none
    // once row 1 is cleared too.
    emit header->sectionClicked(0);
    EXPECT_EQ(selected().size(), 30);
    SelectOnly(2);
    QTest::keyClick(Grid(), Qt::Key_Delete);  // spans 2 to 30 cleared
    emit header->sectionClicked(1);
    EXPECT_EQ(selected(), QList<int>{1});
    SelectOnly(1);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    emit header->sectionClicked(2);
    EXPECT_TRUE(selected().isEmpty());
}

TEST_F(BeamDialog, IncompleteSpansKeepTheDialogOpenButInvalidateTheResults) {
    OpenDialog();
    SelectOnly(1);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    // These results are set valid and the calculate button is disabled, with an old row in the
    // detailed list, so the test can see the refused OK undo all three.
    m.Status.ResultsValid = kTrue;
    w->EnableCalculate(false);
    w->lstViewDetailed().addTopLevelItem(new QTreeWidgetItem(QStringList{"old"}));
    Click("cmdOK");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" First Beam must have a length "));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(IsTrue(m.Status.InputOK));
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(w->CalculateEnabled());
    EXPECT_EQ(w->lstViewDetailed().topLevelItemCount(), 0);

    // One complete span: the dialog closes.
    services.messages.clear();
    Length(QStringLiteral("5000"));
    // Row 1 is still the only selected row, so the fill reaches row 1 alone.
    Click("Command1");  // row 1 only: no other span
    Click("cmdOK");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(IsTrue(m.Status.InputOK));
    EXPECT_EQ(m.Project.NumSpans, 1);
    // Close marks the library entries that the spans use.
    EXPECT_TRUE(IsTrue(m.Project.ProfileLibrary[0].UsedInProject));
    EXPECT_FALSE(IsTrue(m.Project.ProfileLibrary[1].UsedInProject));
}

// The marks are made over the spans as they now stand: a span added in this
// dialog keeps its section marked as used.
TEST_F(BeamDialog, CloseMarksTheSectionOfASpanAddedHere) {
    // Span 4 will take entry 1, which starts unmarked. Entry 2, which no span uses, must stay
    // unmarked after the dialog closes.
    m.Project.ProfileLibrary[1].UsedInProject = kFalse;
    ASSERT_EQ(m.Project.NumSpans, 3);
    OpenDialog();
    SelectOnly(4);
    Length(QStringLiteral("4500"));
    Click("Command1");  // rows 1 to 4, length and profile (entry 0)
    ChooseLibraryLine(1);
    Click("Command6");  // span 4 alone takes entry 1
    Click("cmdOK");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(m.Project.NumSpans, 4);
    EXPECT_TRUE(IsTrue(m.Project.ProfileLibrary[0].UsedInProject));
    EXPECT_TRUE(IsTrue(m.Project.ProfileLibrary[1].UsedInProject));
    EXPECT_FALSE(IsTrue(m.Project.ProfileLibrary[2].UsedInProject));
}

TEST_F(BeamDialog, TheClosingCheckIsTheOneGiven) {
    int calls = 0;
    bool pass = false;
    // Counts the calls. The lambda refuses with two messages until pass is set, and then lets the
    // dialog close.
    OpenDialog([&](Model&, std::vector<std::string>& messages) {
        ++calls;
        if (pass) return true;
        messages = {" first ", " second "};
        return false;
    });
    // Both close() and the Escape key run the check once each, and a refusal keeps the dialog
    // visible.
    d->close();
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(MessageTexts(), (QStringList{" first ", " second "}));
    EXPECT_TRUE(d->isVisible());
    pass = true;
    QTest::keyClick(d.get(), Qt::Key_Escape);
    Settle();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(BeamDialog, AddNewProfileRefillsTheListAndSelectsLineZero) {
    OpenDialog();
    ChooseLibraryLine(2);
    // WhileModal runs the lambda while the profile dialog is open modally. The lambda picks HEB
    // 300, adds it to the library and closes the dialog; found tells whether it ever opened.
    auto found = WhileModal<FrmProfile>([](FrmProfile& p) {
        auto* cbo = p.findChild<QComboBox*>(QStringLiteral("cboEuprofile"));
        cbo->setCurrentIndex(cbo->findText(QStringLiteral("HEB 300")));
        p.findChild<QPushButton*>(QStringLiteral("addtoDBIu"))->click();
        p.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    Click("cmdEgetTvsnitt");
    ASSERT_TRUE(*found);
    auto* cbo = In<QComboBox>(*d, "cboProf");
    ASSERT_EQ(cbo->count(), 4);
    EXPECT_EQ(cbo->itemText(3), QStringLiteral("HEB 300"));
    EXPECT_EQ(cbo->currentIndex(), 0);
    EXPECT_TRUE(d->isVisible());
}

// The main window's menu items, buttons and tree nodes open the dialogs.
TEST_F(DialogTest, MainWindowOpensTheDialogs) {
    // The three tree nodes must exist and be enabled before the commands are tried.
    for (const char* node : {"Beam", "Profile", "Rail"}) {
        QTreeWidgetItem* item = Find(QString::fromLatin1(node));
        ASSERT_NE(item, nullptr) << node;
        EXPECT_TRUE(item->flags() & Qt::ItemIsEnabled) << node;
    }
    // Each WhileModal lambda closes its dialog, so the command that opens the dialog returns and
    // the flag can be read.
    auto beam = WhileModal<FrmBeam>([](FrmBeam& b) { b.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); });
    w->Execute(FrmVelko::Command::InputBeam);
    EXPECT_TRUE(*beam);
    auto profile = WhileModal<FrmProfile>([](FrmProfile& p) { p.close(); });
    w->TreeNodeClicked(QStringLiteral("Profile"));
    EXPECT_TRUE(*profile);
    auto rail = WhileModal<FrmRail>([](FrmRail& r) { r.close(); });
    w->Execute(FrmVelko::Command::InputRail);
    EXPECT_TRUE(*rail);
    EXPECT_TRUE(services.messages.empty());
}

// Every input dialog fits the smallest screen the program is made for,
// 1024 x 768, with room for its window frame and title bar: the height the
// main window takes there, 741 pixels, is the most a window may have.
TEST_F(DialogTest, EveryInputDialogFitsTheSmallestScreen) {
    // Added to each dialog's size to stand for the window border and the title bar.
    const QSize frame(8, 34);
    const QSize usable(1024, 741);
    // Built once and kept for the whole loop, because the reinforcement dialog is made on a
    // profile dialog.
    auto profile = std::make_unique<FrmProfile>(*w, w.get());
    const struct {
        const char* what;
        std::function<std::unique_ptr<QDialog>()> make;
    } cases[] = {
        {"profile", [&] { return std::make_unique<FrmProfile>(*w, w.get()); }},
        {"reinforcement", [&] { return std::make_unique<FrmProfReinf>(m, *profile); }},
        {"span", [&] { return std::make_unique<FrmBeam>(*w, CountSpansAndCheck); }},
        {"rail", [&] { return std::make_unique<FrmRail>(*w); }},
        {"overhead crane loads", [&] { return std::make_unique<FrmLoad>(*w); }},
        {"monorail loads", [&] { return std::make_unique<FrmLoadRunway>(*w); }},
        {"load combinations", [&] { return std::make_unique<FrmInfoLoadComb>(m.Work, w.get()); }},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QDialog> d = c.make();
        d->show();
        // Settling lets the shown dialog lay itself out before its size is read.
        Settle();
        const QSize outer = d->size() + frame;
        EXPECT_LE(outer.width(), usable.width()) << c.what;
        EXPECT_LE(outer.height(), usable.height()) << c.what;
        d->hide();
    }
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
