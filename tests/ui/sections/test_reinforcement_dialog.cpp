// The reinforcement dialog over the profile dialog: the plate boxes, the
// plate types and the name suffix set on closing.
#include <QComboBox>
#include <QGroupBox>

#include "../dialog_fixture.h"
#include "sections/frm_prof_reinf.h"
#include "sections/frm_profile.h"
#include "sections/section_pictures.h"

using namespace tavrik;
using namespace tavrik::ui;
using namespace tavrik::ui::test;

namespace {

// Each test has a profile dialog shown over the main window w. The reinforcement dialog opens only
// through OpenReinf, over that profile dialog. Both dialogs read and write the same model m,
// mostly its CurrentProfile.
class Reinforcement : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // If the base fixture failed fatally, no profile dialog is built over a main window that
        // may not exist.
        if (HasFatalFailure()) return;
        profile = std::make_unique<FrmProfile>(*w, w.get());
        Show(*profile);
    }
    void TearDown() override {
        // The reinforcement dialog refers to the profile dialog, so it is destroyed first, and the
        // main window is torn down last by the base fixture.
        r.reset();
        profile.reset();
        DialogTest::TearDown();
    }
    void ChooseRolled(const char* name) {
        auto* cbo = In<QComboBox>(*profile, "cboEuprofile");
        // The section is chosen by its shown text. Settle lets the dialog update the model before
        // the test reads it.
        cbo->setCurrentIndex(cbo->findText(QString::fromLatin1(name)));
        Settle();
    }
    void OpenReinf() {
        // A fresh dialog is built on each call, and assigning to r destroys any dialog opened
        // earlier.
        r = std::make_unique<FrmProfReinf>(m, *profile);
        Show(*r);
    }
    NumericBox* Box(const char* name) { return In<NumericBox>(*r, name); }
    QAbstractButton* Option(const char* name) { return In<QAbstractButton>(*r, name); }
    QString ShownName() {
        auto* list = In<QTreeWidget>(*profile, "lstResult");
        // Returns the text of the first row's first column, or an empty string when the list has
        // no rows.
        return list->topLevelItemCount() ? list->topLevelItem(0)->text(0) : QString();
    }
    ProfileRec& cur() { return m.Work.CurrentProfile; }

    std::unique_ptr<FrmProfile> profile;
    std::unique_ptr<FrmProfReinf> r;
};

TEST_F(Reinforcement, PlateHeightBelowHalfTheSectionAndThicknessFromHalfAMillimetre) {
    // HEA 300 is 290 mm high: 10 <= hr < 145.
    ASSERT_FLOAT_EQ(cur().H, 290.0f);
    OpenReinf();
    // PL2 enables the plate boxes; under the None option they stay disabled.
    Option("optRePL2")->click();
    Settle();
    NumericBox* hr = Box("ihr");
    NumericBox* tr = Box("itr");
    struct Case {
        NumericBox* box;
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {{hr, "10", true},   {hr, "144", true}, {hr, "9", false},
                          {hr, "145", false}, {tr, "0.5", true}, {tr, "0.4", false}};
    // Each case types into one box and leaves it for the other, since the box judges its value
    // only when it is left.
    for (const Case& c : cases) {
        services.messages.clear();
        NumericBox* other = c.box == hr ? tr : hr;
        TypeInto(c.box, QString::fromLatin1(c.typed), other);
        const QString rule = c.box == hr ? QStringLiteral(" 10 < hr < H/2 ") : QStringLiteral(" 0.5 < tr   ");
        EXPECT_EQ(MessageTexts(), c.accepted ? QStringList{} : QStringList{rule}) << c.typed;
        // A refused value is still stored as typed: "9" leaves PlateH at 9 and "0.4" leaves PlateT
        // at 0.4.
        EXPECT_FLOAT_EQ(c.box == hr ? cur().PlateH : cur().PlateT, QString::fromLatin1(c.typed).toFloat())
            << c.typed;
        // A refused box takes the focus back. An accepted one lets it go to the other box.
        EXPECT_EQ(c.box->hasFocus(), !c.accepted) << c.typed;
        // Put a good value back before the next case.
        if (!c.accepted) TypeInto(c.box, c.box == hr ? QStringLiteral("100") : QStringLiteral("10"), other);
    }
    // 12.4 is stored as typed and shown whole.
    TypeInto(tr, QStringLiteral("12.4"), hr);
    EXPECT_FLOAT_EQ(cur().PlateT, 12.4f);
    EXPECT_EQ(tr->text(), QStringLiteral("12"));
}

TEST_F(Reinforcement, AcceptedPlatesRecomputeTheSectionAtOnce) {
    OpenReinf();
    Option("optRePL2")->click();
    Settle();
    auto* list = In<QTreeWidget>(*profile, "lstResult");
    // Row 2, column 1 holds the area of the plain HEA 300, read before any plate is accepted.
    const QString plainArea = list->topLevelItem(2)->text(1);
    TypeInto(Box("ihr"), QStringLiteral("100"), Box("itr"));
    const QStringList first = Column(*list, 1);
    // HEA 300 with two plates 100 x 10: A = 11250 + 2 x 100 x 10 = 13250 mm2.
    EXPECT_EQ(plainArea, QStringLiteral("1.125E+4"));
    EXPECT_EQ(first[2], QStringLiteral("1.325E+4"));
    // Committing the same 100 again must recompute from the plain section rather than add to the
    // last result.
    TypeInto(Box("ihr"), QStringLiteral("100"), Box("itr"));
    EXPECT_EQ(Column(*list, 1), first);  // the plates are not added twice
}

TEST_F(Reinforcement, OptionsKeepTheDimensionsAndEnableTheBoxes) {
    // The dimensions are set before opening, so the dialog starts with them in its boxes.
    cur().PlateH = 120;
    cur().PlateT = 12;
    OpenReinf();
    auto* fr1 = In<QGroupBox>(*r, "Fr1");
    EXPECT_TRUE(Option("optReNone")->isChecked());
    EXPECT_FALSE(fr1->isEnabled());
    Option("optRePL2")->click();
    Settle();
    EXPECT_TRUE(fr1->isEnabled());
    EXPECT_TRUE(IsTrue(cur().Reinforced));
    EXPECT_EQ(cur().ReinfType, "PL2");
    // On opening, the boxes show the stored values with a trailing space.
    EXPECT_EQ(Box("ihr")->text(), QStringLiteral("120 "));
    EXPECT_EQ(Box("itr")->text(), QStringLiteral("12 "));
    Option("optReNone")->click();
    Settle();
    EXPECT_FALSE(fr1->isEnabled());
    EXPECT_FALSE(IsTrue(cur().Reinforced));
    // The None option clears the type and the flag but keeps PlateH and PlateT.
    EXPECT_EQ(cur().ReinfType, "");
    EXPECT_FLOAT_EQ(cur().PlateH, 120.0f);
    EXPECT_FLOAT_EQ(cur().PlateT, 12.0f);

    // Opening on plates of type PL1 selects that option.
    r.reset();
    cur().Reinforced = kTrue;
    cur().ReinfType = "PL1";
    OpenReinf();
    EXPECT_TRUE(Option("optRePL1")->isChecked());
    EXPECT_TRUE(In<QGroupBox>(*r, "Fr1")->isEnabled());
}

TEST_F(Reinforcement, EnterAndTheArrowKeysMoveBetweenTheTwoBoxes) {
    OpenReinf();
    Option("optRePL2")->click();
    Settle();
    const struct {
        const char* from;
        Qt::Key key;
        const char* to;
    } moves[] = {{"ihr", Qt::Key_Return, "itr"}, {"itr", Qt::Key_Enter, "ihr"}, {"ihr", Qt::Key_Up, "itr"},
                 {"itr", Qt::Key_Up, "ihr"},     {"ihr", Qt::Key_Down, "itr"}, {"itr", Qt::Key_Down, "ihr"}};
    for (const auto& mv : moves) {
        // The focus is placed in the starting box before each key, so a case does not depend on
        // where the previous one left it.
        Box(mv.from)->setFocus(Qt::MouseFocusReason);
        Settle();
        QTest::keyClick(Box(mv.from), mv.key);
        Settle();
        EXPECT_TRUE(Box(mv.to)->hasFocus()) << mv.from << " " << mv.key;
    }
    EXPECT_TRUE(services.messages.empty());
}

// Through the profile dialog's button: Close sets the suffix, the profile
// dialog recomputes the name, and the plated section joins the plain one.
TEST_F(Reinforcement, CloseNamesThePlatesAndTheSectionCanBeAdded) {
    ChooseRolled("HEB 300");
    In<QPushButton>(*profile, "addtoDBIu")->click();
    Settle();
    // The plain HEB 300 is added first and becomes the entry at index 3.
    ASSERT_EQ(m.Project.ProfileLibrary.count(), 4);

    // The lambda runs while the reinforcement dialog is modal, and found reports whether it ran.
    // Commit judges each box without leaving it, and Command1 closes the dialog.
    auto found = WhileModal<FrmProfReinf>([this](FrmProfReinf& dlg) {
        dlg.findChild<QAbstractButton*>(QStringLiteral("optRePL2"))->click();
        auto* hr = dlg.findChild<NumericBox*>(QStringLiteral("ihr"));
        auto* tr = dlg.findChild<NumericBox*>(QStringLiteral("itr"));
        hr->setText(QStringLiteral("100"));
        hr->Commit();
        tr->setText(QStringLiteral("10"));
        tr->Commit();
        dlg.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    // This button opens the reinforcement dialog modally, so the click returns only after the
    // lambda above has closed it.
    In<QToolButton>(*profile, "cmdReinfEu")->click();
    Settle();
    ASSERT_TRUE(*found);
    // Plates of 100 by 10 give the suffix "+PL100x10", which is appended to the section's name.
    EXPECT_EQ(cur().ReinfText, "+PL100x10");
    EXPECT_EQ(cur().DisplayName, "HEB 300+PL100x10");
    EXPECT_EQ(ShownName(), QStringLiteral("HEB 300+PL100x10"));
    EXPECT_EQ(ShownPicture(In<QLabel>(*profile, "picEu")), QStringLiteral("picHEBr2"));
    In<QPushButton>(*profile, "addtoDBIu")->click();
    Settle();
    EXPECT_TRUE(services.messages.empty());
    ASSERT_EQ(m.Project.ProfileLibrary.count(), 5);
    EXPECT_EQ(m.Project.ProfileLibrary[3].DisplayName, "HEB 300");
    EXPECT_EQ(m.Project.ProfileLibrary[4].DisplayName, "HEB 300+PL100x10");
}

// Every way of closing sets the suffix of the plates as they stand.
TEST_F(Reinforcement, EveryClosingSetsTheSuffix) {
    struct Case {
        const char* option;
        std::function<void(FrmProfReinf&)> close;
        Text suffix;
    };
    const Case cases[] = {
        {"optRePL2", [](FrmProfReinf& d) { d.close(); }, "+PL100x10"},
        {"optRePL1", [](FrmProfReinf& d) { QTest::keyClick(&d, Qt::Key_Escape); }, "+PL100x10"},
        {"optReNone", [](FrmProfReinf& d) { d.close(); }, ""},
    };
    for (const Case& c : cases) {
        // A stale suffix is set first, so each closing visibly replaces it. Escape on PL1 still
        // gives "+PL100x10" because the plates stay 100 by 10.
        cur().ReinfText = "+PL1x1";
        cur().PlateH = 100;
        cur().PlateT = 10;
        OpenReinf();
        Option(c.option)->click();
        Settle();
        c.close(*r);
        Settle();
        EXPECT_FALSE(r->isVisible()) << c.option;
        EXPECT_EQ(cur().ReinfText, c.suffix) << c.option;
        // The dialog is destroyed before the next case opens a new one.
        r.reset();
    }
    // The profile dialog, active again, names the section by it.
    profile->Activate();
    // The last case, None, cleared the suffix, so the shown name is the plain section.
    EXPECT_EQ(ShownName(), QStringLiteral("HEA 300"));
}

}  // namespace
