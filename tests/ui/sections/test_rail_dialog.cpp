// The rail dialog: choosing the rail, its list of values, the mounting and
// the dead-load choice, and what every closing invalidates.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "../dialog_fixture.h"
#include "sections/frm_rail.h"

using namespace tavrik;
using namespace tavrik::ui;
using namespace tavrik::ui::test;

namespace {

// Fixture that builds the rail dialog over the fixture's main window, with helpers that reach the
// rail combo box and the value list by object name.
class RailDialog : public DialogTest {
protected:
    void TearDown() override {
        d.reset();
        DialogTest::TearDown();
    }
    void OpenDialog() {
        d = std::make_unique<FrmRail>(*w);
        Show(*d);
    }
    QComboBox* Rails() { return In<QComboBox>(*d, "cboRail"); }
    QTreeWidget* List() { return In<QTreeWidget>(*d, "lstResult"); }
    // Selects the rail by its shown text, then settles so the checks that follow see what the
    // dialog made of the new choice.
    void Choose(const char* name) {
        Rails()->setCurrentIndex(Rails()->findText(QString::fromLatin1(name)));
        Settle();
    }
    std::unique_ptr<FrmRail> d;
};

TEST_F(RailDialog, FlatBarShowsFourValuesAnARailEight) {
    OpenDialog();
    EXPECT_EQ(Rails()->currentText(), QStringLiteral("Pl 50x30"));
    // Row 0 carries the rail's name in bold; the value and unit columns are compared from row 1 on
    // by mid(1).
    EXPECT_EQ(Column(*List(), 0), (QStringList{"Pl 50x30", "  h =", "  b =", "  Ax =", "  Weight ="}));
    EXPECT_EQ(Column(*List(), 1).mid(1), (QStringList{"30.0 ", "50.0 ", "1485.0 ", "11.6 "}));
    EXPECT_EQ(Column(*List(), 2).mid(1), (QStringList{"mm", "mm", "mm2", "kg"}));
    EXPECT_TRUE(List()->topLevelItem(0)->font(0).bold());

    // A 45 of the table: h 55, b 125, Ax 2820, 22.1 kg/m, e1 33.3, h3 20, k 45, Iy 900000.
    Choose("A 45");
    EXPECT_EQ(m.Project.RailName, "A 45");
    EXPECT_EQ(m.Work.RailIndex, Rails()->currentIndex());
    EXPECT_EQ(m.Work.CurrentRail.Designation, "A 45");
    EXPECT_EQ(Column(*List(), 0),
              (QStringList{"A 45", "  h =", "  b =", "  Ax =", "  Weight =", "  e1 =", "  h3 =", "  k =", "  Iy ="}));
    EXPECT_EQ(Column(*List(), 1).mid(1),
              (QStringList{"55.0 ", "125.0 ", "2820.0 ", "22.1 ", "33.3", "20.0", "45.0", "9.000E+5"}));
    EXPECT_EQ(Column(*List(), 2).last(), QStringLiteral("mm4"));
}

// A name not in the table is replaced by the rail at RailIndex, and RailName is rewritten to match
// that row.
TEST_F(RailDialog, AnUnknownRailNameTakesTheLineOfTheRailIndex) {
    m.Project.RailName = "A 999";
    m.Work.RailIndex = 2;
    OpenDialog();
    EXPECT_EQ(Rails()->currentIndex(), 2);
    EXPECT_EQ(m.Project.RailName, m.Tables.RailTable[2].Designation);
    EXPECT_EQ(m.Work.CurrentRail, m.Tables.RailTable[2]);
    // An index that the table does not hold falls back to its first rail.
    d.reset();
    m.Project.RailName = "A 999";
    m.Work.RailIndex = 500;
    OpenDialog();
    EXPECT_EQ(Rails()->currentIndex(), 0);
    EXPECT_EQ(m.Project.RailName, m.Tables.RailTable[0].Designation);
}

TEST_F(RailDialog, MountingAndDeadLoadFollowTheOptions) {
    struct Case {
        Integer stored;
        const char* option;
        Integer after;
    };
    // Stored values 1 to 3 check their own option; 0 and 7 both check optRail3 and are written
    // back as 3.
    const Case cases[] = {{1, "optRail1", 1}, {2, "optRail2", 2}, {3, "optRail3", 3},
                          {0, "optRail3", 3}, {7, "optRail3", 3}};
    for (const Case& c : cases) {
        d.reset();
        m.Project.RailMounting = c.stored;
        OpenDialog();
        EXPECT_TRUE(In<QRadioButton>(*d, c.option)->isChecked()) << c.stored;
        EXPECT_EQ(m.Project.RailMounting, c.after) << c.stored;
    }
    // A click writes the option to the project at once, without OK.
    In<QRadioButton>(*d, "optRail1")->click();
    EXPECT_EQ(m.Project.RailMounting, 1);
    auto* chk = In<QCheckBox>(*d, "chkRail");
    // Compared with the box's earlier state, so the test holds whichever way the default lies.
    const bool was = chk->isChecked();
    chk->click();
    EXPECT_EQ(IsTrue(m.Project.IncludeRailDeadLoad), !was);
}

// Results are made valid and Calculate disabled first, so that OK alone must be what invalidates
// them, re-enables Calculate and clears the result nodes.
TEST_F(RailDialog, ClosingWithoutChangeStillInvalidatesTheResults) {
    OpenDialog();
    w->ShowTreeViewResults();
    ASSERT_TRUE(HasResultNodes());
    m.Status.ResultsValid = kTrue;
    w->EnableCalculate(false);
    In<QPushButton>(*d, "cmdOK")->click();
    Settle();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(w->CalculateEnabled());
    EXPECT_FALSE(HasResultNodes());
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
