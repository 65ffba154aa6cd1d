// The profile dialog: the library commands, table profiles, tabs, the
// welded dimension boxes, the result list and the pictures.
#include <QComboBox>
#include <QRadioButton>
#include <cmath>

#include "../dialog_fixture.h"
#include "sections/frm_profile.h"
#include "sections/section_pictures.h"

using namespace tavrik;
using namespace tavrik::ui;
using namespace tavrik::ui::test;

namespace {

class ProfileDialog : public DialogTest {
protected:
    void TearDown() override {
        d.reset();
        DialogTest::TearDown();
    }

    void OpenDialog() {
        d = std::make_unique<FrmProfile>(*w, w.get());
        Show(*d);
    }

    QListWidget* Library() { return In<QListWidget>(*d, "lstDatabase"); }
    QStringList LibraryNames() {
        QStringList out;
        for (int i = 0; i < Library()->count(); ++i) out << Library()->item(i)->text();
        return out;
    }
    int SelectedLine() {
        QListWidget* l = Library();
        QListWidgetItem* item = l->currentItem();
        return item && item->isSelected() ? l->currentRow() : -1;
    }
    void SelectLine(int row) {
        Library()->setCurrentRow(row);
        Settle();
    }
    void Click(const char* name) {
        In<QAbstractButton>(*d, name)->click();
        Settle();
    }
    void ChooseRolled(const char* name) {
        auto* cbo = In<QComboBox>(*d, "cboEuprofile");
        const int i = cbo->findText(QString::fromLatin1(name));
        ASSERT_GE(i, 0) << name;
        cbo->setCurrentIndex(i);
        Settle();
    }
    void ChooseTab(int tab) {
        In<QTabWidget>(*d, "SSTab1")->setCurrentIndex(tab);
        Settle();
    }
    NumericBox* Box(const char* name) { return In<NumericBox>(*d, name); }
    QTreeWidget* Results() { return In<QTreeWidget>(*d, "lstResult"); }
    QString ResultOf(const QString& label) {
        QTreeWidget* r = Results();
        for (int i = 0; i < r->topLevelItemCount(); ++i)
            if (r->topLevelItem(i)->text(0) == label) return r->topLevelItem(i)->text(1);
        return QStringLiteral("<no row>");
    }
    QString ShownName() {
        return Results()->topLevelItemCount() ? Results()->topLevelItem(0)->text(0) : QString();
    }
    ProfileRec& cur() { return m.Work.CurrentProfile; }
    DynArray<ProfileRec>& lib() { return m.Project.ProfileLibrary; }

    std::unique_ptr<FrmProfile> d;
};

TEST_F(ProfileDialog, OpensOnEntryZeroWithTheTableListAtTheFormerSection) {
    // The section worked on before is another table row: the list shows it,
    // the working section is library entry 0.
    const auto& table = m.Tables.ProfileTable;
    for (int i = table.lbound(); i <= table.ubound(); ++i)
        if (table[i].Name == "HEB 300") cur() = table[i];
    OpenDialog();
    EXPECT_EQ(In<QComboBox>(*d, "cboEuprofile")->currentText(), QStringLiteral("HEB 300"));
    EXPECT_EQ(In<QTabWidget>(*d, "SSTab1")->currentIndex(), 0);
    EXPECT_EQ(cur().DisplayName, "HEA 300");
    EXPECT_EQ(LibraryNames(), (QStringList{"HEA 300", "Is 700x300x15x25", "Iu 700x300x200x15x25x25"}));
    QStringList lines;
    auto* lstdb = In<QListWidget>(*d, "lstdb");
    for (int i = 0; i < lstdb->count(); ++i) lines << lstdb->item(i)->text();
    EXPECT_EQ(lines, (QStringList{"H = 290 mm", "B = 300 mm", "tw = 8.5 mm", "tf = 14.0 mm"}));
    EXPECT_EQ(ShownName(), QStringLiteral("HEA 300"));
    EXPECT_EQ(ResultOf(QStringLiteral("  A =")), QStringLiteral("1.125E+4"));  // 11250 mm2
    EXPECT_TRUE(services.messages.empty());
}

// "Is" 700 x 300 x 15 x 25 in S355 (eta 1.2, gamma_M0 1.0), worked by hand:
// A = 2 x 300 x 25 + 650 x 15 = 24750 mm2;
// Iy = 2 (300 x 25^3 / 12 + 300 x 25 x 337.5^2) + 15 x 650^3 / 12 = 2.0527e9 mm4;
// Wpl = 300 x 25 x 675 + 15 x 650^2 / 4 = 6646875 mm3, MyRd = 355 Wpl / 1e6 = 2359.6 kNm;
// hw / tw = 43.3 < 72 eps / eta = 48.8: Vz,Rd = 355 / sqrt(3) x 1.2 x 650 x 15 / 1000 = 2398.0 kN.
TEST_F(ProfileDialog, WeldedLibraryEntryShowsItsDimensionsAndHandWorkedValues) {
    ASSERT_FLOAT_EQ(m.Project.Fyk, 355.0f);
    ASSERT_FLOAT_EQ(m.Project.EtaShear, 1.2f);
    ASSERT_FLOAT_EQ(m.Project.GammaM0, 1.0f);
    OpenDialog();
    SelectLine(1);
    EXPECT_EQ(In<QTabWidget>(*d, "SSTab1")->currentIndex(), 1);
    EXPECT_EQ(Box("isth")->text(), QStringLiteral("700 "));
    EXPECT_EQ(Box("istb1")->text(), QStringLiteral("300 "));
    EXPECT_EQ(Box("isttw")->text(), QStringLiteral("15.0 "));
    EXPECT_EQ(Box("isttf1")->text(), QStringLiteral("25.0 "));
    EXPECT_EQ(ShownName(), QStringLiteral("Is 700x300x15x25"));
    EXPECT_EQ(ResultOf(QStringLiteral("  A =")), QStringLiteral("2.475E+4"));
    EXPECT_EQ(ResultOf(QStringLiteral("  Iy =")), QStringLiteral("2.053E+9"));
    EXPECT_EQ(ResultOf(QStringLiteral("  Wpl,y =")), QStringLiteral("6.647E+6"));
    EXPECT_EQ(ResultOf(QStringLiteral("  MyRd = (pos mom)")), QStringLiteral("2359.6 "));
    EXPECT_EQ(ResultOf(QStringLiteral("  Vz,Rd =  ")), QStringLiteral("2398.0 "));
    EXPECT_EQ(ResultOf(QStringLiteral("  Section Class Pos/Neg Mom   ")), QStringLiteral("1/1"));
    EXPECT_EQ(ResultOf(QStringLiteral("  zs (shear center) =")), QStringLiteral("<no row>"));
}

TEST_F(ProfileDialog, ResultListRowsFollowTheSection) {
    OpenDialog();
    ProfileRec base = cur();
    struct Case {
        const char* what;
        Text series;
        Integer classPos, classNeg, flangeTop, flangeBottom, webFatigue;
        Integer craneType;
        Single gammaM0;
        int rows;
    };
    const Case cases[] = {
        {"rolled class 1", "HEB", 1, 1, 1, 1, 1, 1, 1.0f, 22},
        {"Iu class 4 both ways", "Iu", 4, 4, 2, 1, 1, 1, 1.0f, 25},
        {"flanges 3 and 1, web NOK", "HEB", 3, 1, 3, 1, 4, 1, 1.0f, 22},
        {"monorail, gamma_M0 1.1", "HEB", 1, 1, 1, 1, 1, 2, 1.1f, 22},
    };
    for (const Case& c : cases) {
        ProfileRec p = base;
        p.Series = c.series;
        p.ClassPos = c.classPos;
        p.ClassNeg = c.classNeg;
        p.FlangeClassTop = c.flangeTop;
        p.FlangeClassBottom = c.flangeBottom;
        p.WebFatigueClass = c.webFatigue;
        p.A = 11250;
        p.MyRdPos = 550;
        p.MzRd = 110;
        p.Zs = 186;
        cur() = p;
        m.Project.CraneType = c.craneType;
        m.Project.GammaM0 = c.gammaM0;
        d->WriteSectionResult();
        const QStringList labels = Column(*Results(), 0);
        EXPECT_EQ(labels.size(), c.rows) << c.what;
        EXPECT_EQ(ResultOf(QStringLiteral("  A =")), QStringLiteral("1.125E+4")) << c.what;
        const QString flanges = QString::number(c.flangeTop) + "/" + QString::number(c.flangeBottom);
        EXPECT_EQ(ResultOf(QStringLiteral("  SectionClass Flange b1/b2")), flanges) << c.what;
        EXPECT_EQ(ResultOf(QStringLiteral("  SectionClass Web - fatigue ")),
                  c.webFatigue == 1 ? QStringLiteral("OK") : QStringLiteral("NOK"))
            << c.what;
        // 550 / 1.1 = 500; 110 / 1.1 = 100.
        EXPECT_EQ(ResultOf(QStringLiteral("  MyRd = (pos mom)")),
                  c.gammaM0 == 1.0f ? QStringLiteral("550.0 ") : QStringLiteral("500.0 "))
            << c.what;
        const QString mz = c.craneType == 1 ? QStringLiteral("  MzRd = (Top flange)")
                                            : QStringLiteral("  MzRd = (Bottom flange)");
        EXPECT_EQ(ResultOf(mz), c.gammaM0 == 1.0f ? QStringLiteral("110.0 ") : QStringLiteral("100.0 "))
            << c.what;
        if (c.series == "Iu") {
            EXPECT_EQ(labels.indexOf(QStringLiteral("  zs (shear center) =")),
                      labels.indexOf(QStringLiteral("  CoG ez(pl) =")) + 1);
            EXPECT_TRUE(labels.contains(QStringLiteral("  CoG  ez,eff pos mom =")));
            EXPECT_TRUE(labels.contains(QStringLiteral("  CoG  ez,eff neg mom =")));
        }
        // The yield strength heads the capacities.
        EXPECT_EQ(labels.indexOf(QStringLiteral("  fy =")), labels.indexOf(QStringLiteral("Capacity")) + 1);
    }
}

TEST_F(ProfileDialog, ResultListShowsTheYieldStrengthOfTheSection) {
    OpenDialog();
    // S355: 355 MPa up to 40 mm, 335 MPa over 40 up to 80 mm (the grade table);
    // a typed fyk of the grade "General" stays whatever the thickness.
    const struct {
        const char* what;
        Single tf;
        const char* grade;
        Single fyk;
        const char* shown;
    } cases[] = {{"40 mm flanges", 40, "S355", 355, "355"},
                 {"50 mm flanges", 50, "S355", 355, "335"},
                 {"50 mm flanges, S235", 50, "S235", 235, "215"},
                 {"General, 50 mm", 50, "General", 355, "355"}};
    for (const auto& c : cases) {
        ProfileRec p = cur();
        p.Series = "Is";
        p.Tf1 = p.Tf2 = c.tf;
        p.Tw = 15;
        cur() = p;
        m.Project.MaterialName = c.grade;
        m.Project.Fyk = c.fyk;
        d->WriteSectionResult();
        EXPECT_EQ(ResultOf(QStringLiteral("  fy =")), QString::fromLatin1(c.shown)) << c.what;
    }
}

TEST_F(ProfileDialog, WeldedBoxesRefuseBelowTheirLimits) {
    OpenDialog();
    SelectLine(1);  // Is 700x300x15x25
    NumericBox* tf = Box("isttf1");
    NumericBox* h = Box("isth");
    NumericBox* b = Box("istb1");

    // A refused thickness: the rule once, 0.1 stored, "0" kept as typed,
    // focus kept.
    TypeInto(tf, QStringLiteral("0"), h);
    EXPECT_EQ(MessageTexts(), QStringList{" tf1 >= 0.1 "});
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_FLOAT_EQ(cur().Tf1, 0.1f);
    EXPECT_EQ(tf->text(), QStringLiteral("0"));
    EXPECT_TRUE(tf->hasFocus());
    TypeInto(tf, QStringLiteral("25"), h);
    EXPECT_EQ(services.messages.size(), 1u);

    // A refused height stays stored; the list keeps the last accepted state.
    services.messages.clear();
    TypeInto(h, QStringLiteral("49"), b);
    EXPECT_EQ(MessageTexts(), QStringList{" H >= 50 "});
    EXPECT_FLOAT_EQ(cur().H, 49.0f);
    EXPECT_EQ(ShownName(), QStringLiteral("Is 700x300x15x25"));
    EXPECT_TRUE(h->hasFocus());
    services.messages.clear();
    TypeInto(h, QStringLiteral("100"), b);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(ShownName(), QStringLiteral("Is 100x300x15x25"));

    // 0.1 typed is accepted.
    TypeInto(Box("isttw"), QStringLiteral("0.1"), h);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FLOAT_EQ(cur().Tw, 0.1f);
}

// A dimension is shown the same way when the box is left and when the dialog
// shows the section again: 12.45 with one decimal, halves away from zero, is
// 12.5 both times (the stored 32-bit value lies a little below 12.45).
TEST_F(ProfileDialog, ADimensionShowsAlikeInTheBoxAndWhenShownAgain) {
    OpenDialog();
    SelectLine(1);  // Is 700x300x15x25
    TypeInto(Box("isttw"), QStringLiteral("12.45"), Box("isth"));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FLOAT_EQ(cur().Tw, 12.45f);
    EXPECT_EQ(Box("isttw")->text(), QStringLiteral("12.5"));
    EXPECT_EQ(ShownName(), QStringLiteral("Is 700x300x12.45x25"));
    d->Activate();
    EXPECT_EQ(Box("isttw")->text(), QStringLiteral("12.5 "));
    // The rolled tab's lines of a section with such a thickness.
    ProfileRec rolled = cur();
    rolled.Series = "HEB";
    rolled.Tf1 = 14.65f;
    cur() = rolled;
    d->WriteProfInput();
    auto* lstdb = In<QListWidget>(*d, "lstdb");
    ASSERT_EQ(lstdb->count(), 4);
    EXPECT_EQ(lstdb->item(2)->text(), QStringLiteral("tw = 12.5 mm"));
    EXPECT_EQ(lstdb->item(3)->text(), QStringLiteral("tf = 14.7 mm"));
}

TEST_F(ProfileDialog, MonoSymmetricBoxesRenameTheSectionAndMoveOnKeys) {
    OpenDialog();
    SelectLine(2);  // Iu 700x300x200x15x25x25
    ASSERT_EQ(In<QTabWidget>(*d, "SSTab1")->currentIndex(), 2);
    // A comma reads as a decimal point.
    TypeInto(Box("iusttf2"), QStringLiteral("12,5"), Box("iusth"));
    EXPECT_FLOAT_EQ(cur().Tf2, 12.5f);
    EXPECT_EQ(ShownName(), QStringLiteral("Iu 700x300x200x15x25x12.5"));
    // A new b1 makes a new name, which the library then takes.
    TypeInto(Box("iustb1"), QStringLiteral("320"), Box("iusth"));
    EXPECT_EQ(ShownName(), QStringLiteral("Iu 700x320x200x15x25x12.5"));
    Click("addtoDBIu");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(LibraryNames().last(), QStringLiteral("Iu 700x320x200x15x25x12.5"));

    struct Move {
        const char* from;
        int key;
        const char* to;
    };
    const Move moves[] = {{"iusth", Qt::Key_Up, "iusttf1"},   {"iusttf2", Qt::Key_Return, "iusth"},
                          {"iusth", Qt::Key_Down, "iustb1"},  {"iustb2", Qt::Key_Up, "iustb1"},
                          {"iusttf1", Qt::Key_Enter, "iusttf2"}};
    for (const Move& mv : moves) {
        Box(mv.from)->setFocus(Qt::MouseFocusReason);
        Settle();
        QTest::keyClick(Box(mv.from), static_cast<Qt::Key>(mv.key));
        Settle();
        EXPECT_TRUE(Box(mv.to)->hasFocus()) << mv.from << " -> " << mv.to;
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ProfileDialog, AddRefusesANameAlreadyInTheLibrary) {
    OpenDialog();
    SelectLine(1);
    Click("addtoDBIu");  // entry 0 is this very section
    EXPECT_EQ(MessageTexts(), QStringList{"The Section exists already"});
    EXPECT_EQ(lib().count(), 3);

    services.messages.clear();
    ChooseTab(0);
    ChooseRolled("HEB 300");
    EXPECT_EQ(cur().DisplayName, "HEB 300");
    Click("addtoDBIu");
    EXPECT_TRUE(services.messages.empty());
    ASSERT_EQ(lib().count(), 4);
    EXPECT_EQ(lib()[3].DisplayName, "HEB 300");
    EXPECT_FALSE(IsTrue(lib()[3].UsedInProject));
    EXPECT_EQ(LibraryNames().last(), QStringLiteral("HEB 300"));
    EXPECT_EQ(SelectedLine(), 1);  // the selection does not move
    Click("addtoDBIu");
    EXPECT_EQ(MessageTexts(), QStringList{"The Section exists already"});
    EXPECT_EQ(lib().count(), 4);
}

TEST_F(ProfileDialog, RemoveKeepsOneEntryAndSelectsAsTheListShrinks) {
    struct Case {
        const char* what;
        int entries;
        int selected;
        bool used;
        QStringList after;
        int selectedAfter;
        bool beep;
        bool refused;
    };
    const Case cases[] = {
        {"only entry", 1, 0, false, {"HEA 300"}, -1, true, false},
        {"last of three", 3, 2, false, {"HEA 300", "Is 700x300x15x25"}, 1, false, false},
        {"middle of three", 3, 1, false, {"HEA 300", "Iu 700x300x200x15x25x25"}, 0, false, false},
        {"used last of three", 3, 2, true, {"HEA 300", "Is 700x300x15x25", "Iu 700x300x200x15x25x25"}, 1,
         false, true},
        {"first of two", 2, 0, false, {"Is 700x300x15x25"}, -1, false, false},
    };
    for (const Case& c : cases) {
        d.reset();
        SetDefaultProject(m);
        lib().redimPreserve(c.entries - 1);
        for (int k = 0; k < c.entries; ++k) lib()[k].UsedInProject = kFalse;
        lib()[c.selected].UsedInProject = ToBoolean(c.used);
        services.messages.clear();
        services.beeps = 0;
        OpenDialog();
        SelectLine(c.selected);
        const ProfileRec before = cur();
        Click("cmdX");
        EXPECT_EQ(LibraryNames(), c.after) << c.what;
        EXPECT_EQ(lib().count(), c.after.size()) << c.what;
        EXPECT_EQ(SelectedLine(), c.selectedAfter) << c.what;
        EXPECT_EQ(services.beeps, c.beep ? 1 : 0) << c.what;
        if (c.refused) {
            ASSERT_EQ(services.messages.size(), 1u) << c.what;
            EXPECT_EQ(services.messages[0].text, QStringLiteral(" Profile used in the Project, not able to remove"));
            EXPECT_EQ(services.messages[0].icon, MsgIcon::None);
        } else {
            EXPECT_TRUE(services.messages.empty()) << c.what;
        }
        if (c.selectedAfter < 0) EXPECT_EQ(cur(), before) << c.what;
    }
}

TEST_F(ProfileDialog, MovesBeepAtTheEndsAndTheMovedEntryBecomesTheWorkingSection) {
    OpenDialog();
    SelectLine(2);
    Click("Cmd_pilner");
    EXPECT_EQ(services.beeps, 1);
    SelectLine(0);
    Click("Cmd_pilupp");
    EXPECT_EQ(services.beeps, 2);
    EXPECT_EQ(lib()[0].DisplayName, "HEA 300");

    SelectLine(1);
    Click("Cmd_pilupp");
    EXPECT_EQ(LibraryNames(), (QStringList{"Is 700x300x15x25", "HEA 300", "Iu 700x300x200x15x25x25"}));
    EXPECT_EQ(SelectedLine(), 0);
    EXPECT_EQ(cur().DisplayName, "Is 700x300x15x25");
    SelectLine(1);
    Click("Cmd_pilner");
    EXPECT_EQ(LibraryNames(), (QStringList{"Is 700x300x15x25", "Iu 700x300x200x15x25x25", "HEA 300"}));
    EXPECT_EQ(SelectedLine(), 2);
    EXPECT_EQ(services.beeps, 2);

    // Close makes entry 0 the working section.
    m.Status.ResultsValid = kTrue;
    w->EnableCalculate(false);
    Click("Command1");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(cur().DisplayName, "Is 700x300x15x25");
    EXPECT_EQ(m.Work.LastSymProfile.DisplayName, "Is 700x300x15x25");
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(w->CalculateEnabled());
}

TEST_F(ProfileDialog, BucklingButtonOpensTheGivenDialogOverThisOne) {
    OpenDialog();
    EXPECT_FALSE(In<QPushButton>(*d, "Command5")->isEnabled());  // none given
    d.reset();
    QWidget* owner = nullptr;
    d = std::make_unique<FrmProfile>(*w, w.get(), nullptr, [&](QWidget* o) {
        owner = o;
        m.Project.LoadLevel = 2;  // as the buckling dialog may leave it
    });
    Show(*d);
    Click("Command5");
    EXPECT_EQ(owner, d.get());
    // Active again, the dialog shows the project as the other dialog left it.
    EXPECT_TRUE(In<QRadioButton>(*d, "OptLoadL2")->isChecked());
}

// An entry made with an older table keeps its designation; the row number
// stored with it may point elsewhere now.
TEST_F(ProfileDialog, ALibraryEntryIsFoundInTheTableByItsDesignation) {
    const auto& table = m.Tables.ProfileTable;
    for (int i = table.lbound(); i <= table.ubound(); ++i)
        if (table[i].Name == "HEB 300") lib()[2] = table[i];
    lib()[2].TableIndex = 3;
    OpenDialog();
    SelectLine(2);
    EXPECT_EQ(In<QComboBox>(*d, "cboEuprofile")->currentText(), QStringLiteral("HEB 300"));
    EXPECT_EQ(cur().DisplayName, "HEB 300");
    EXPECT_FLOAT_EQ(cur().H, 300.0f);
    EXPECT_EQ(ShownName(), QStringLiteral("HEB 300"));
}

TEST_F(ProfileDialog, TabsBringBackTheLastSectionOfTheirKind) {
    OpenDialog();
    ChooseTab(1);
    EXPECT_EQ(cur().DisplayName, "Is 700x300x15x25");
    TypeInto(Box("isth"), QStringLiteral("800"), Box("istb1"));
    EXPECT_EQ(ShownName(), QStringLiteral("Is 800x300x15x25"));
    ChooseTab(0);
    EXPECT_EQ(cur().DisplayName, "HEA 300");
    ChooseTab(1);
    EXPECT_EQ(cur().DisplayName, "Is 800x300x15x25");
    // The close box keeps the edited section (Close would drop it).
    d->close();
    Settle();
    EXPECT_EQ(cur().DisplayName, "Is 800x300x15x25");
    EXPECT_EQ(m.Work.LastSymProfile.DisplayName, "Is 800x300x15x25");
    EXPECT_EQ(lib()[1].DisplayName, "Is 700x300x15x25");  // the library is not edited
}

TEST_F(ProfileDialog, AnotherRolledProfileKeepsThePlates) {
    OpenDialog();
    ChooseRolled("HEB 300");
    cur().Reinforced = kTrue;
    cur().ReinfType = "PL2";
    cur().PlateH = 100;
    cur().PlateT = 10;
    cur().ReinfText = "+PL100x10";
    ChooseRolled("HEB 320");
    EXPECT_EQ(cur().DisplayName, "HEB 320+PL100x10");
    EXPECT_EQ(ShownName(), QStringLiteral("HEB 320+PL100x10"));
    EXPECT_FLOAT_EQ(cur().H, 320.0f);
    EXPECT_EQ(ShownPicture(In<QLabel>(*d, "picEu")), QStringLiteral("picHEBr2"));
    EXPECT_EQ(ShownPicture(In<QLabel>(*d, "picIs")), QStringLiteral("picIsr2"));
    // There are no pictures of the other plate type: the pictures stay.
    cur().ReinfType = "PL1";
    d->GrafikProfile("HEB");
    EXPECT_EQ(ShownPicture(In<QLabel>(*d, "picEu")), QStringLiteral("picHEBr2"));
    cur().Reinforced = kFalse;
    d->GrafikProfile("IPE");
    EXPECT_EQ(ShownPicture(In<QLabel>(*d, "picEu")), QStringLiteral("picIPE"));
    EXPECT_EQ(ShownPicture(In<QLabel>(*d, "picIu")), QStringLiteral("picIu"));
    EXPECT_FALSE(PictureByName(QStringLiteral("picIPE")).isNull());
}

// Stepping a plated rolled section down until its plates no longer fit:
// the message names the section and the plate rule, the section before
// stays chosen, shown and computed, and the keys go on working.
TEST_F(ProfileDialog, PlatesThatNoLongerFitKeepTheSectionBefore) {
    OpenDialog();
    ChooseRolled("HEA 320");  // h = 310: hr below 155
    cur().Reinforced = kTrue;
    cur().ReinfType = "PL2";
    cur().PlateH = 150;
    cur().PlateT = 10;
    cur().ReinfText = "+PL150x10";
    d->Activate();
    ASSERT_EQ(ShownName(), QStringLiteral("HEA 320+PL150x10"));
    const QString iy = ResultOf(QStringLiteral("  Iy ="));
    auto* cbo = In<QComboBox>(*d, "cboEuprofile");
    cbo->setFocus(Qt::TabFocusReason);
    Settle();
    services.messages.clear();

    QTest::keyClick(cbo, Qt::Key_Up);  // HEA 300, h = 290: H/2 = 145
    Settle();
    const QString refusal = QStringLiteral(
        "Section HEA 300: the reinforcement plates hr = 150 mm do not fit: 10 <= hr < H/2 = 145 mm.");
    EXPECT_EQ(MessageTexts(), QStringList{refusal});
    EXPECT_EQ(cbo->currentText(), QStringLiteral("HEA 320"));
    EXPECT_EQ(cur().Name, "HEA 320");
    EXPECT_FLOAT_EQ(cur().H, 310.0f);
    EXPECT_EQ(ShownName(), QStringLiteral("HEA 320+PL150x10"));
    EXPECT_EQ(ResultOf(QStringLiteral("  Iy =")), iy);
    EXPECT_TRUE(d->SectionAccepted());

    // The keys still work: up is refused again, down is taken.
    QTest::keyClick(cbo, Qt::Key_Up);
    Settle();
    EXPECT_EQ(MessageTexts(), (QStringList{refusal, refusal}));
    QTest::keyClick(cbo, Qt::Key_Down);
    Settle();
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(cbo->currentText(), QStringLiteral("HEA 340"));
    EXPECT_EQ(ShownName(), QStringLiteral("HEA 340+PL150x10"));

    // A welded section whose height is lowered under its plates is named too.
    services.messages.clear();
    ChooseTab(1);
    cur().Reinforced = kTrue;
    cur().PlateH = 150;
    cur().PlateT = 10;
    TypeInto(Box("isth"), QStringLiteral("290"), Box("istb1"));
    EXPECT_EQ(MessageTexts(),
              QStringList{QStringLiteral("Section Is 290x300x15x25: the reinforcement plates hr = 150 mm do not "
                                         "fit: 10 <= hr < H/2 = 145 mm.")});
}

// Shear buckling of "Iu" 1500 x 400 x 300 x 8 x 25 x 20, S355, eta 1.2,
// gamma_M1 1.0: hw = 1455, lambda_w = hw / (86.4 tw eps) = 2.587;
// chi_w = 0.83 / lambda_w (non-rigid end post) or 1.37 / (0.7 + lambda_w)
// (rigid); Vz,Rd = chi_w hw tw fy / sqrt(3) / 1000.
TEST_F(ProfileDialog, EndPostCountsAtTheNextRecomputation) {
    const double eps = std::sqrt(235.0 / 355.0);
    const double lambda = 1455.0 / (86.4 * 8 * eps);
    const double v = 1455.0 * 8 * 355 / std::sqrt(3.0) / 1000;
    const double nonRigid = 0.83 / lambda * v, rigid = 1.37 / (0.7 + lambda) * v;
    ASSERT_EQ(m.Project.BeamSupport, 1);
    ProfileRec& iu = m.Work.LastUnsymProfile;
    iu.H = 1500;
    iu.B1 = 400;
    iu.B2 = 300;
    iu.Tw = 8;
    iu.Tf1 = 25;
    iu.Tf2 = 20;
    OpenDialog();
    ChooseTab(2);
    EXPECT_EQ(ResultOf(QStringLiteral("  Vz,Rd =  ")), QString::number(nonRigid, 'f', 1) + " ");
    EXPECT_EQ(Column(*Results(), 0).size(), 25);  // class 4 both ways, shear centre row, fy
    In<QRadioButton>(*d, "optStyv")->click();
    Settle();
    EXPECT_EQ(m.Project.BeamSupport, 2);
    EXPECT_EQ(ResultOf(QStringLiteral("  Vz,Rd =  ")), QString::number(nonRigid, 'f', 1) + " ");
    d->Activate();
    EXPECT_EQ(ResultOf(QStringLiteral("  Vz,Rd =  ")), QString::number(rigid, 'f', 1) + " ");
    In<QRadioButton>(*d, "OptLoadL3")->click();
    EXPECT_EQ(m.Project.LoadLevel, 3);
}

// An impossible section is refused before it is shown or added, also when a
// lower rolled section is chosen after the plates were typed.
TEST_F(ProfileDialog, ImpossibleSectionsAreRefusedBeforeTheyAreAdded) {
    OpenDialog();
    SelectLine(1);
    TypeInto(Box("isttf1"), QStringLiteral("400"), Box("isth"));  // 2 x 400 > 700
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("leave no web"))) << services.messages[0].text.toStdString();
    EXPECT_EQ(Results()->topLevelItemCount(), 0);
    EXPECT_FALSE(d->SectionAccepted());
    services.messages.clear();
    Click("addtoDBIu");
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(lib().count(), 3);

    // Away from the boxes (leaving one recomputes, and refuses, again).
    Library()->setFocus(Qt::MouseFocusReason);
    Settle();
    services.messages.clear();
    ChooseTab(0);
    ChooseRolled("HEB 300");
    cur().Reinforced = kTrue;
    cur().ReinfType = "PL2";
    cur().PlateH = 140;  // below 300 / 2
    cur().PlateT = 10;
    ASSERT_TRUE(d->UpdateResult());
    ChooseRolled("HEB 200");  // 140 is not below 200 / 2
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Section HEB 200: the reinforcement plates hr = 140 mm "
                                                         "do not fit: 10 <= hr < H/2 = 100 mm.")});
    // The plated HEB 200 never becomes the section: HEB 300 stays, and it is
    // what Add takes.
    EXPECT_EQ(cur().Name, "HEB 300");
    EXPECT_GT(Results()->topLevelItemCount(), 0);
    services.messages.clear();
    Click("addtoDBIu");
    EXPECT_TRUE(services.messages.empty());
    ASSERT_EQ(lib().count(), 4);
    EXPECT_EQ(lib()[3].Name, "HEB 300");
    EXPECT_FLOAT_EQ(lib()[3].H, 300.0f);
}

// A value refused by its box is not computed with, nor added, when the
// section comes back later (the close box keeps the refused height).
TEST_F(ProfileDialog, ARefusedValueIsNeverComputedWithOrAdded) {
    OpenDialog();
    SelectLine(1);
    TypeInto(Box("isth"), QStringLiteral("49"), Box("istb1"));
    EXPECT_EQ(MessageTexts(), QStringList{" H >= 50 "});
    d->close();
    Settle();
    EXPECT_FLOAT_EQ(m.Work.LastSymProfile.H, 49.0f);

    d.reset();
    OpenDialog();
    services.messages.clear();
    ChooseTab(1);
    EXPECT_EQ(MessageTexts(), QStringList{" H >= 50 "});
    EXPECT_EQ(Results()->topLevelItemCount(), 0);
    services.messages.clear();
    Click("addtoDBIu");
    EXPECT_EQ(MessageTexts(), QStringList{" H >= 50 "});
    EXPECT_EQ(lib().count(), 3);
    // Corrected, it is computed and can be added.
    services.messages.clear();
    TypeInto(Box("isth"), QStringLiteral("650"), Box("istb1"));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(ShownName(), QStringLiteral("Is 650x300x15x25"));
    Click("addtoDBIu");
    EXPECT_EQ(lib().count(), 4);
}

}  // namespace
