// The crane-load dialogs: their boxes, options and closing, and the
// load-combination picture window.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "../window_fixture.h"
#include "loads/frm_info_load_comb.h"
#include "loads/frm_load.h"
#include "loads/frm_load_runway.h"
#include "loads/load_pictures.h"
#include "main/program_parts.h"

namespace tavrik::ui::test {
namespace {

QString Focused() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

QStringList ListTexts(QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

// The default project: girder 4000 + 5000 + 6000 mm; one crane, wheels of
// 30 and 40 kN at 1900 mm, Hk1 = 3 kN; every dynamic factor 1.1.
class LoadDialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Subsystems sub;
        sub.drawBeamOverhead = [this](Model&, DrawSurface&) { ++overheadSketches; };
        sub.drawBeamMonorail = [this](Model&, DrawSurface&) { ++monorailSketches; };
        Open(sub);
    }

    template <class D>
    std::unique_ptr<D> Show() {
        auto d = std::make_unique<D>(*w);
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        Settle();
        return d;
    }

    NumericBox* BoxOf(QWidget* d, const char* name) {
        auto* b = d->findChild<NumericBox*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    template <class T>
    T* In(QWidget* d, const char* name) {
        auto* c = d->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void Key(QWidget* d, const char* box, Qt::Key key) {
        NumericBox* b = BoxOf(d, box);
        b->setFocus(Qt::MouseFocusReason);
        Settle();
        QTest::keyClick(b, key);
        Settle();
    }
    // The results of a run stand; Calculate is off.
    void ResultsShown() {
        m.Status.ResultsValid = kTrue;
        w->EnableCalculate(false);
        w->ShowTreeViewResults();
        w->lstViewDetailed().addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("row")}));
    }
    bool MainWindowUpdated() {
        return w->CalculateEnabled() && w->lstViewDetailed().topLevelItemCount() == 0 && !HasResultNodes();
    }

    int overheadSketches = 0;
    int monorailSketches = 0;
};

// ---------------------------------------------------------------------------
// Overhead crane

TEST_F(LoadDialogTest, OverheadDialogShowsTheProject) {
    ProjectRecord& p = m.Project;
    p.GangwayLoad = 1.25f;
    p.LoadFixed = kTrue;
    p.LoadPosition = 2500;
    p.CraneClass1 = 5;
    auto d = Show<FrmLoad>();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Overhead crane - Loads"));
    EXPECT_EQ(Focused(), QStringLiteral("txtPsiV1"));
    EXPECT_EQ(BoxOf(d.get(), "txtPsiV1")->text(), QStringLiteral("1.10"));
    EXPECT_EQ(BoxOf(d.get(), "txtV2")->text(), QStringLiteral("40.0"));
    EXPECT_EQ(BoxOf(d.get(), "txtH1")->text(), QStringLiteral("3.0"));
    EXPECT_EQ(BoxOf(d.get(), "txtAvst1")->text(), QStringLiteral("1900"));
    EXPECT_EQ(BoxOf(d.get(), "txtGangway")->text(), QStringLiteral("1.3"));
    // A fixed position shows with a sign position.
    EXPECT_EQ(BoxOf(d.get(), "txtPosition")->text(), QStringLiteral(" 2500"));
    EXPECT_TRUE(BoxOf(d.get(), "txtPosition")->isEnabled());
    EXPECT_TRUE(In<QRadioButton>(d.get(), "optFixerad")->isChecked());
    auto* cls = In<QComboBox>(d.get(), "cboCraneClass1");
    EXPECT_EQ(cls->count(), 10);
    EXPECT_EQ(cls->currentText(), QStringLiteral("S5"));
    // One crane: everything of crane 2 and the two-crane options is off.
    EXPECT_TRUE(In<QRadioButton>(d.get(), "optEn")->isChecked());
    EXPECT_FALSE(In<QGroupBox>(d.get(), "Frame5")->isEnabled());
    EXPECT_FALSE(In<QGroupBox>(d.get(), "frIndepend")->isEnabled());
    EXPECT_FALSE(In<QCheckBox>(d.get(), "chkMinDistConst")->isEnabled());
    EXPECT_FALSE(BoxOf(d.get(), "txtMinAvst")->isEnabled());
    EXPECT_EQ(In<QLabel>(d.get(), "LblUF")->text(), QStringLiteral("UF = D(Cr1)^3+D(Cr2)^3 "));
    EXPECT_EQ(ListTexts(In<QListWidget>(d.get(), "lstCombination")),
              (QStringList{"ULS: 1.35*(1.10*Vk + 1.10*Hk)", "SLS: 1.00*(Vk + Hk)", "FLS: 1.00*1.05*Vk"}));

    // The class list stores the user's choice.
    cls->setCurrentIndex(7);
    EXPECT_EQ(p.CraneClass1, 7);
}

struct BoxCase {
    const char* box;
    bool twoCranes;
    const char* typed;
    const char* message;  // "" when accepted
    const char* focus;    // where the focus is after leaving for txtV3
    const char* shown;    // the box's text afterwards
};

TEST_F(LoadDialogTest, OverheadBoxesRefuseOutsideTheirRangeAndSendTheFocusOn) {
    const BoxCase cases[] = {
        {"txtPsiV1", false, "0,8", "", "txtV3", "0.80"},
        {"txtPsiV1", false, "0.79", " Psi factor >= 0.8 ! ", "txtV1", "0.79"},
        {"txtPsiH1", false, "0.99", " Psi factor >= 0.8 ! ", "txtH1", "0.99"},
        {"txtPsiH1", false, "1", "", "txtV3", "1.00"},
        // Refused values stay as typed.
        {"txtPsiV2", true, "0.8", " Psi factor >= 0.8 ! ", "txtV2", "0.8"},
        {"txtPsiH2", true, "0.8", " Psi factor >= 0.8 ! ", "txtH2", "0.8"},
        {"txtV1", false, "0", "First wheel for Crane  1 must have a vertical force!", "txtV1", "0"},
        {"txtV2", false, "0", "", "txtV3", "0.0"},
        {"txtV4", false, "-1", "Only positiv value", "txtV4", "-1"},
        {"txtv5", true, "0", "First wheel for Crane  2 must have a vertical force!", "txtv5", "0"},
        {"txtv8", true, "-2", "Only positiv value!", "txtv8", "-2"},
        {"txtH2", false, "-5", "", "txtV3", "-5.0"},
        {"txtAvst1", false, "-1", " Distance must be postitiv !", "txtAvst1", "-1"},
        {"txtavst6", true, "1250.4", "", "txtV3", "1250"},
        {"txtGangway", false, "-0.1", " Load must be >= 0 ", "txtGangway", "-0.1"},
        {"txtMinAvst", true, "100", " Min distance 100 ", "txtMinAvst", "101"},
        {"txtMinAvst", true, "100.5", "", "txtV3", "101"},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
        SetDefaultProject(m);
        m.Project.NumCranes = c.twoCranes ? 2 : 1;
        auto d = Show<FrmLoad>();
        services.messages.clear();
        const int sketches = overheadSketches;
        NumericBox* box = BoxOf(d.get(), c.box);
        Type(box, QString::fromLatin1(c.typed), BoxOf(d.get(), "txtV3"));
        Settle();
        const bool refused = *c.message != 0;
        if (refused) {
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(services.messages[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
        } else {
            EXPECT_TRUE(services.messages.empty());
        }
        EXPECT_EQ(Focused(), QString::fromLatin1(c.focus));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        // Loads, distances, gap and position redraw the sketch when accepted.
        const bool isFactor = QByteArray(c.box).startsWith("txtPsi");
        EXPECT_EQ(overheadSketches - sketches, !refused && !isFactor ? 1 : 0);
    }
}

TEST_F(LoadDialogTest, OverheadRefusedValuesStayStoredAndFactorsRefillTheTexts) {
    m.Project.NumCranes = 2;
    auto d = Show<FrmLoad>();
    auto* list = In<QListWidget>(d.get(), "lstCombination");
    // A refused factor stays stored and the texts show it all the same.
    Type(BoxOf(d.get(), "txtPsiH2"), QStringLiteral("0.9"), BoxOf(d.get(), "txtV3"));
    EXPECT_FLOAT_EQ(m.Project.Psi2H, 0.9f);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("ULS: 1.35*(1.10*Vk1 + 1.10*Hk1 + 1.10*Vk2 + 0.90*Hk2)"));
    Type(BoxOf(d.get(), "txtPsiV2"), QStringLiteral("1.3"), BoxOf(d.get(), "txtV3"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("FLS: 1.00*(1.05*Vk1 + 1.15*Vk2)  "));
    // The gap box shows 101 after a refusal while the field keeps the entry.
    Type(BoxOf(d.get(), "txtMinAvst"), QStringLiteral("50"), BoxOf(d.get(), "txtV3"));
    EXPECT_FLOAT_EQ(m.Project.MinCraneDistance, 50.0f);
    EXPECT_EQ(BoxOf(d.get(), "txtMinAvst")->text(), QStringLiteral("101"));
    // Leaving it again stores what it shows.
    BoxOf(d.get(), "txtV3")->setFocus(Qt::MouseFocusReason);
    Settle();
    EXPECT_FLOAT_EQ(m.Project.MinCraneDistance, 101.0f);
}

TEST_F(LoadDialogTest, OverheadOptionsFollowTheNumberOfCranesAndThePositioning) {
    ProjectRecord& p = m.Project;
    p.CraneOperation = 2;
    auto d = Show<FrmLoad>();
    auto* list = In<QListWidget>(d.get(), "lstCombination");
    auto* chk = In<QCheckBox>(d.get(), "chkMinDistConst");

    In<QRadioButton>(d.get(), "optTwo")->click();
    EXPECT_EQ(p.NumCranes, 2);
    EXPECT_TRUE(In<QGroupBox>(d.get(), "Frame5")->isEnabled());
    EXPECT_TRUE(In<QGroupBox>(d.get(), "frIndepend")->isEnabled());
    EXPECT_TRUE(BoxOf(d.get(), "txtMinAvst")->isEnabled());
    EXPECT_TRUE(chk->isEnabled());
    EXPECT_TRUE(In<QRadioButton>(d.get(), "optSimultan")->isChecked());
    EXPECT_EQ(In<QLabel>(d.get(), "LblUF")->text(), QStringLiteral("IR = D(Cr1)^3 + D(Cr2)^3 + D(Cr1+Cr2)^3"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("FLS: 1.00*(1.05*Vk1 + 1.05*Vk2)  "));

    In<QRadioButton>(d.get(), "optIndepend")->click();
    EXPECT_EQ(p.CraneOperation, 1);
    EXPECT_EQ(In<QLabel>(d.get(), "LblUF")->text(), QStringLiteral("IR = D(Cr1)^3 + D(Cr2)^3 "));

    chk->click();
    EXPECT_EQ(p.ConstantCraneDistance, 1.0f);
    // One crane clears the constant gap; back to two the box shows that.
    In<QRadioButton>(d.get(), "optEn")->click();
    EXPECT_EQ(p.NumCranes, 1);
    EXPECT_EQ(p.ConstantCraneDistance, 0.0f);
    EXPECT_FALSE(In<QGroupBox>(d.get(), "Frame5")->isEnabled());
    EXPECT_FALSE(In<QGroupBox>(d.get(), "frIndepend")->isEnabled());
    EXPECT_FALSE(BoxOf(d.get(), "txtMinAvst")->isEnabled());
    EXPECT_FALSE(chk->isEnabled());
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("ULS: 1.35*(1.10*Vk + 1.10*Hk)"));
    In<QRadioButton>(d.get(), "optTwo")->click();
    EXPECT_FALSE(chk->isChecked());

    In<QRadioButton>(d.get(), "optFixerad")->click();
    EXPECT_TRUE(IsTrue(p.LoadFixed));
    EXPECT_TRUE(BoxOf(d.get(), "txtPosition")->isEnabled());
    Type(BoxOf(d.get(), "txtPosition"), QStringLiteral("3000"), BoxOf(d.get(), "txtV3"));
    EXPECT_FLOAT_EQ(p.LoadPosition, 3000.0f);
    In<QRadioButton>(d.get(), "optRorlig")->click();
    EXPECT_FALSE(IsTrue(p.LoadFixed));
    EXPECT_EQ(p.LoadPosition, 0.0f);
    EXPECT_FALSE(BoxOf(d.get(), "txtPosition")->isEnabled());
    EXPECT_EQ(BoxOf(d.get(), "txtPosition")->text(), QStringLiteral("0"));
}

TEST_F(LoadDialogTest, OverheadCloseBoxRefusesAnInconsistentLoadSet) {
    ProjectRecord& p = m.Project;
    auto d = Show<FrmLoad>();
    ResultsShown();
    // Typed but not yet stored: the close stores it first.
    BoxOf(d.get(), "txtV2")->setFocus(Qt::MouseFocusReason);
    Settle();
    BoxOf(d.get(), "txtV2")->setText(QStringLiteral("0"));
    BoxOf(d.get(), "txtV2")->setModified(true);
    d->close();
    Settle();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("Vertical force for wheel 2 is missing!"));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(IsTrue(m.Status.ResultsValid));  // a refused close leaves it
    EXPECT_TRUE(MainWindowUpdated());

    // Escape is no way out.
    QTest::keyClick(BoxOf(d.get(), "txtV2"), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(d->isVisible());

    // Corrected: the close passes and normalises the load block.
    p.WheelHk[3] = 4;  // wheel 3 has no distance 2/3
    Type(BoxOf(d.get(), "txtV2"), QStringLiteral("40"), BoxOf(d.get(), "txtV3"));
    d->close();
    Settle();
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_EQ(p.WheelHk[3], 0.0f);
    EXPECT_TRUE(IsTrue(p.LoadsInY));
}

TEST_F(LoadDialogTest, OverheadCloseButtonRedrawsTheSketchEitherWay) {
    ProjectRecord& p = m.Project;
    p.NumCranes = 2;
    p.WheelVk[5] = 20;
    p.MinCraneDistance = 100;  // the gap must exceed 100 mm
    auto d = Show<FrmLoad>();
    ResultsShown();
    auto* close = In<QPushButton>(d.get(), "cmdOK");
    EXPECT_EQ(close->text(), QStringLiteral("&Close"));
    int sketches = overheadSketches;
    close->click();
    Settle();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" Min distance 100 "));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(overheadSketches - sketches, 1);
    // A refused Close touches nothing on the main window but the sketch.
    EXPECT_FALSE(w->CalculateEnabled());
    EXPECT_TRUE(HasResultNodes());

    // Stored values that a box refused are caught too.
    p.MinCraneDistance = 2000;
    p.Psi2V = 0.5f;
    close->click();
    Settle();
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, QStringLiteral("Psi2V must be >= 1.00 (stored value 0.5)"));

    // Switching to one crane clears crane 2 on a passed close, without a message.
    p.Psi2V = 0.5f;
    In<QRadioButton>(d.get(), "optEn")->click();
    sketches = overheadSketches;
    close->click();
    Settle();
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(overheadSketches - sketches, 1);
    EXPECT_EQ(p.WheelVk[5], 0.0f);
    EXPECT_EQ(p.MinCraneDistance, 0.0f);
    EXPECT_FLOAT_EQ(p.Psi2V, 0.5f);  // the crane-2 factors stay
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(MainWindowUpdated());
}

// A train longer than the girder is mended on the spans: when that is all
// that fails, the close shows the message once and lets the dialog go.
TEST_F(LoadDialogTest, OverheadDialogClosesWhenOnlyTheTrainDoesNotFit) {
    ProjectRecord& p = m.Project;
    p.WheelSpacing[1] = 15000;  // as long as the girder
    p.WheelVk[2] = 0;           // and wheel 2 without its load
    auto d = Show<FrmLoad>();
    ResultsShown();
    d->close();
    Settle();
    ASSERT_EQ(services.messages.size(), 1u);
    // Another rule fails as well: its message, as it keeps the dialog open.
    EXPECT_EQ(services.messages[0].text, QStringLiteral("Vertical force for wheel 2 is missing!"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(IsTrue(m.Status.ResultsValid));

    // Only the fit fails: the close box and the Close button both let it go.
    Type(BoxOf(d.get(), "txtV2"), QStringLiteral("40"), BoxOf(d.get(), "txtV3"));
    p.WheelHk[3] = 4;  // wheel 3 has no distance 2/3: dropped as on a passed close
    services.messages.clear();
    d->close();
    Settle();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("15000 > 15000 ; The crane is outside the beam !!"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(MainWindowUpdated());
    EXPECT_EQ(p.WheelHk[3], 0.0f);
    EXPECT_FLOAT_EQ(p.WheelSpacing[1], 15000.0f);

    services.messages.clear();
    d = Show<FrmLoad>();
    const int sketches = overheadSketches;
    In<QPushButton>(d.get(), "cmdOK")->click();
    Settle();
    EXPECT_EQ(services.messages.size(), 1u);  // not a second time by the close
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(overheadSketches - sketches, 1);
}

TEST_F(LoadDialogTest, OverheadKeyboardMoves) {
    auto d = Show<FrmLoad>();
    struct KeyCase {
        const char* box;
        Qt::Key key;
        const char* to;
    };
    const KeyCase cases[] = {
        {"txtAvst3", Qt::Key_Return, "txtPsiV1"},  // one crane: crane 2 is skipped
        {"txtV4", Qt::Key_Down, "txtPsiV1"},      {"txtV1", Qt::Key_Up, "txtPsiH1"},
        {"txtH4", Qt::Key_Right, "txtAvst3"},     {"txtAvst2", Qt::Key_Left, "txtH2"},
        {"txtGangway", Qt::Key_Enter, "txtV1"},   {"txtPsiH1", Qt::Key_Return, "txtV1"},
        {"txtV1", Qt::Key_Left, "txtV1"},  // no move: the cursor moves in the text
    };
    for (const KeyCase& k : cases) {
        Key(d.get(), k.box, k.key);
        EXPECT_EQ(Focused(), QString::fromLatin1(k.to)) << k.box;
    }
    In<QRadioButton>(d.get(), "optTwo")->click();
    Key(d.get(), "txtAvst3", Qt::Key_Return);
    EXPECT_EQ(Focused(), QStringLiteral("txtPsiV2"));
    Key(d.get(), "txtavst6", Qt::Key_Return);
    EXPECT_EQ(Focused(), QStringLiteral("txtPsiV1"));
    Key(d.get(), "txth8", Qt::Key_Right);
    EXPECT_EQ(Focused(), QStringLiteral("txtavst6"));
    EXPECT_TRUE(services.messages.empty());
}

// ---------------------------------------------------------------------------
// Monorail

TEST_F(LoadDialogTest, MonorailDialogShowsTheProjectAndItsBoxes) {
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.MonorailClass = 4;
    auto d = Show<FrmLoadRunway>();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Monorail beam - Loads"));
    EXPECT_EQ(Focused(), QStringLiteral("txtV1"));
    EXPECT_EQ(BoxOf(d.get(), "inn")->text(), QStringLiteral("15"));
    EXPECT_EQ(BoxOf(d.get(), "inn")->toolTip(), QStringLiteral(" Recommended 15 mm "));
    EXPECT_EQ(In<QComboBox>(d.get(), "cboCraneClass1")->currentText(), QStringLiteral("S4"));
    EXPECT_TRUE(In<QRadioButton>(d.get(), "optRorlig")->isChecked());
    EXPECT_FALSE(BoxOf(d.get(), "txtPosition")->isEnabled());
    EXPECT_EQ(ListTexts(In<QListWidget>(d.get(), "lstCombination")),
              (QStringList{"ULS: 1.35*(1.10*Vk + 1.10*Hk)", "SLS: 1.00*(Vk + Hk)", "FLS: 1.00*1.05*Vk"}));

    In<QComboBox>(d.get(), "cboCraneClass1")->setCurrentIndex(9);
    EXPECT_EQ(p.MonorailClass, 9);
    EXPECT_EQ(p.CraneClass1, 3);  // the overhead crane's class is another field

    // n: accepted from 5 mm, redraws nothing. (The class list takes the
    // focus from the boxes, so that no other box is left meanwhile.)
    auto* cls = In<QComboBox>(d.get(), "cboCraneClass1");
    cls->setFocus(Qt::MouseFocusReason);
    Settle();
    const int sketches = monorailSketches;
    Type(BoxOf(d.get(), "inn"), QStringLiteral("4.9"), cls);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" n >= 5 "));
    EXPECT_EQ(Focused(), QStringLiteral("inn"));
    Type(BoxOf(d.get(), "inn"), QStringLiteral("5"), cls);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_FLOAT_EQ(p.MonorailWheelN, 5.0f);
    EXPECT_EQ(monorailSketches, sketches);

    // A refused factor sends the focus to the horizontal loads and still
    // shows in the texts.
    Type(BoxOf(d.get(), "txtPsiH1"), QStringLiteral("0.8"), cls);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, QStringLiteral(" Psi factor >= 0.8 ! "));
    EXPECT_EQ(Focused(), QStringLiteral("txtH1"));
    EXPECT_EQ(In<QListWidget>(d.get(), "lstCombination")->item(0)->text(),
              QStringLiteral("ULS: 1.35*(1.10*Vk + 0.80*Hk)"));

    // A load redraws the monorail sketch, a negative horizontal one too.
    cls->setFocus(Qt::MouseFocusReason);
    Settle();
    const int before = monorailSketches, overhead = overheadSketches;
    Type(BoxOf(d.get(), "txtH2"), QStringLiteral("-2"), cls);
    EXPECT_EQ(monorailSketches, before + 1);
    EXPECT_EQ(overheadSketches, overhead);
    EXPECT_FLOAT_EQ(p.WheelHk[2], -2.0f);

    struct KeyCase {
        const char* box;
        Qt::Key key;
        const char* to;
    };
    const KeyCase keys[] = {
        {"inn", Qt::Key_Return, "inn"},        {"txtAvst3", Qt::Key_Return, "txtV1"},
        {"txtV1", Qt::Key_Up, "txtV4"},        {"txtV4", Qt::Key_Down, "txtV1"},
        {"txtPsiV1", Qt::Key_Up, "txtV4"},     {"txtH4", Qt::Key_Return, "txtAvst1"},
    };
    for (const KeyCase& k : keys) {
        Key(d.get(), k.box, k.key);
        EXPECT_EQ(Focused(), QString::fromLatin1(k.to)) << k.box;
    }
}

TEST_F(LoadDialogTest, MonorailChecksOnEveryCloseTheCloseBoxIncluded) {
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.WheelSpacing[1] = 15000;  // as long as the girder
    p.LoadFixed = kTrue;        // at position 0, which keeps the dialog open
    auto d = Show<FrmLoadRunway>();
    ResultsShown();
    d->close();
    Settle();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" Fixed position > 0 "));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(IsTrue(m.Status.ResultsValid));

    Type(BoxOf(d.get(), "txtAvst1"), QStringLiteral("1900"), BoxOf(d.get(), "txtV3"));
    const int sketches = monorailSketches;
    In<QRadioButton>(d.get(), "optFixerad")->click();
    In<QPushButton>(d.get(), "cmdOK")->click();
    Settle();
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, QStringLiteral(" Fixed position > 0 "));
    EXPECT_EQ(monorailSketches, sketches + 1);  // a refused Close redraws as well
    EXPECT_TRUE(d->isVisible());

    // A passed close through the close box keeps LoadsInY current.
    In<QRadioButton>(d.get(), "optRorlig")->click();
    p.WheelHk[1] = 0;
    p.LoadsInY = kTrue;
    d->close();
    Settle();
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(IsTrue(p.LoadsInY));
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(MainWindowUpdated());
}

// Spans shortened under the hoist: when that is all that fails, both ways
// of closing show the fit message once and let the dialog go, normalised.
TEST_F(LoadDialogTest, MonorailDialogClosesWhenOnlyTheHoistDoesNotFit) {
    ProjectRecord& p = m.Project;
    p.CraneType = 2;
    p.WheelSpacing[1] = 15000;  // as long as the girder
    p.WheelHk[3] = 4;           // wheel 3 has no distance 2/3
    const QString fit = QStringLiteral("15000 > 15000 ; Traversen ryms ej p\u00e5 traversbalken!!");

    auto d = Show<FrmLoadRunway>();
    ResultsShown();
    const int sketches = monorailSketches;
    In<QPushButton>(d.get(), "cmdOK")->click();
    Settle();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, fit);
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(MainWindowUpdated());
    EXPECT_EQ(monorailSketches - sketches, 1);
    EXPECT_EQ(p.WheelHk[3], 0.0f);
    EXPECT_FLOAT_EQ(p.WheelSpacing[1], 15000.0f);

    services.messages.clear();
    d = Show<FrmLoadRunway>();
    ResultsShown();
    d->close();
    Settle();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, fit);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
    EXPECT_TRUE(MainWindowUpdated());
}

// ---------------------------------------------------------------------------
// The main window's load entries and the picture window

TEST_F(LoadDialogTest, MainWindowOpensTheDialogOfItsCraneType) {
    w.reset();
    Subsystems parts = ProgramParts();
    ASSERT_TRUE(parts.loadOverhead);
    ASSERT_TRUE(parts.loadMonorail);
    Open(parts);
    QStringList opened;
    auto closeWhenOpen = [&opened] {
        QTimer::singleShot(0, [&opened] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            opened << d->objectName();
            d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
    };
    closeWhenOpen();
    w->Execute(FrmVelko::Command::ButtonLoad);
    Child<QRadioButton>("OptRunW")->click();
    Settle();
    closeWhenOpen();
    w->Execute(FrmVelko::Command::InputLoad);
    EXPECT_EQ(opened, (QStringList{"frmLoad", "frmLoadRunway"}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(LoadDialogTest, CombinationListOpensThePictureWindow) {
    auto d = Show<FrmLoad>();
    QString opened;
    QTimer::singleShot(0, [&opened] {
        QWidget* info = QApplication::activeModalWidget();
        ASSERT_NE(info, nullptr);
        opened = info->objectName();
        info->close();
    });
    auto* list = In<QListWidget>(d.get(), "lstCombination");
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_EQ(opened, QStringLiteral("frmInfoLoadComb"));
    EXPECT_TRUE(d->isVisible());
}

TEST_F(LoadDialogTest, CombinationWindowClosesOnItsOwnClickOnly) {
    FrmInfoLoadComb info(m.Work);
    info.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Loadcombinations"));
    EXPECT_EQ(info.size(), QSize(536, 621));
    const QImage img = info.Picture().Render();
    EXPECT_EQ(img.size(), QSize(533, 619));
    // Something is drawn in each quarter of the page.
    for (int q = 0; q < 4; ++q) {
        bool ink = false;
        for (int y = q * img.height() / 4; y < (q + 1) * img.height() / 4 && !ink; y += 2)
            for (int x = 0; x < img.width() && !ink; x += 2) ink = qGray(img.pixel(x, y)) < 128;
        EXPECT_TRUE(ink) << "quarter " << q;
    }
    QTest::mouseClick(&info.Picture(), Qt::LeftButton, {}, QPoint(200, 200));
    Settle();
    EXPECT_TRUE(info.isVisible());
    QTest::mouseClick(&info, Qt::LeftButton, {}, QPoint(535, 620));
    Settle();
    EXPECT_FALSE(info.isVisible());
}

}  // namespace
}  // namespace tavrik::ui::test
