// The design-factor dialog and the buckling-parameter dialog: their boxes,
// options and pictures, how they close, and every place that opens them.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <limits>

#include "../dialog_fixture.h"
#include "checks/check_pictures.h"
#include "checks/frm_setup.h"
#include "checks/frm_vipping.h"
#include "checks/ltb_factors.h"
#include "files/number_format.h"
#include "files/number_reader.h"
#include "sections/frm_beam.h"
#include "sections/frm_profile.h"
#include "shared/picture_box.h"

using namespace tavrik;
using namespace tavrik::ui;
using namespace tavrik::ui::test;
using Cmd = FrmVelko::Command;

namespace {

// Gives the object name of the widget that holds application focus, or an empty string when none
// does, so any expectation naming a box fails if focus has gone nowhere.
QString Focused() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

// Collects each item's text in row order, so comparing with a QStringList checks both the texts
// and their order.
QStringList ListTexts(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

// The three ways a user can leave a dialog; each closing test loops over all of them so the same
// rules are checked however it is closed.
enum class Way { CloseButton, CloseBox, Escape };
// Labels each way for SCOPED_TRACE, so a failure names the way that failed; any value that is
// neither of the first two is reported as "Escape".
const char* WayName(Way w) {
    return w == Way::CloseButton ? "Close button" : w == Way::CloseBox ? "close box" : "Escape";
}

// A value typed into a box, and what the box makes of it.
struct BoxCase {
    // Object name of the NumericBox; on a refusal, focus is also expected to stay on this name.
    const char* box;
    // The raw text as typed, leading blanks and comma decimals included.
    const char* typed;
    const char* message;  // "" when accepted
    // What the box shows afterwards: reformatted when accepted ("1,2" shows "1.20"), left exactly
    // as typed when refused.
    const char* shown;
    // Read back through the box's rule and compared with EXPECT_EQ, not a tolerance, so it must be
    // the same float that the typed text parses to.
    float stored;
};

// Keeps at most one dialog of each kind in the unique_ptr fields, so opening again destroys the
// previous one.
class FactorDialogTest : public DialogTest {
protected:
    // Both dialogs are destroyed before the base class's teardown runs, not after it.
    void TearDown() override {
        setup.reset();
        vipping.reset();
        DialogTest::TearDown();
    }
    // Replaces any earlier FrmSetup; the returned reference is valid only until the next
    // OpenSetup, setup.reset() or TearDown.
    FrmSetup& OpenSetup() {
        setup = std::make_unique<FrmSetup>(*w);
        Show(*setup);
        return *setup;
    }
    // Like OpenSetup, but for FrmVipping; the returned reference is valid until vipping is
    // replaced or reset.
    FrmVipping& OpenVipping() {
        vipping = std::make_unique<FrmVipping>(*w, w.get());
        Show(*vipping);
        return *vipping;
    }
    NumericBox* Box(QWidget& d, const char* name) { return In<NumericBox>(d, name); }
    // Focus is given with a mouse reason and the events are settled before the key is sent, then
    // settled again, so the focus move the key causes has happened before the caller reads
    // Focused().
    void Key(QWidget& d, const char* box, Qt::Key key) {
        Box(d, box)->setFocus(Qt::MouseFocusReason);
        Settle();
        QTest::keyClick(Box(d, box), key);
        Settle();
    }
    // What closing either dialog does to the main window.
    void ExpectResultsGone() {
        EXPECT_FALSE(IsTrue(m.Status.ResultsValid));
        EXPECT_TRUE(w->CalculateEnabled());
        EXPECT_EQ(w->lstViewDetailed().topLevelItemCount(), 0);
        EXPECT_TRUE(Blank(w->picRes().Image()));
    }
    // A button click, QWidget::close (which sends the close event a title-bar close box would) and
    // an Escape key press each reach the dialog's close handling by a different path.
    void CloseBy(QDialog& d, Way way, const char* closeButton) {
        switch (way) {
            case Way::CloseButton: In<QPushButton>(d, closeButton)->click(); break;
            case Way::CloseBox: d.close(); break;
            case Way::Escape: {
                // Escape goes to the focused child so that a box sees the key first, as with a
                // real key press; with no focused child, it goes to the dialog itself.
                QWidget* target = d.focusWidget() ? d.focusWidget() : &d;
                QTest::keyClick(target, Qt::Key_Escape);
                break;
            }
        }
        Settle();
    }
    // Types into the box and leaves it for the Close button: the value is
    // stored whatever the check says, and a refusal keeps the focus.
    void TypeAndCheck(FactorDialog& d, const BoxCase& c, const char* close, std::span<const FactorRule> rules) {
        NumericBox* box = Box(d, c.box);
        // The close button is where focus goes after typing, so leaving the box is what makes it
        // check and store the value.
        TypeInto(box, QString::fromLatin1(c.typed), In<QPushButton>(d, close));
        // Tests the first character: an empty message means the value is expected to be accepted.
        if (*c.message) {
            // ASSERT rather than EXPECT, so messages[0] is never read when no message came.
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(services.messages[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(Focused(), QString::fromLatin1(c.box));
        } else {
            EXPECT_TRUE(services.messages.empty());
            EXPECT_EQ(Focused(), QString::fromLatin1(close));
        }
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        // Walks every rule and keeps the last one whose field maps to the typed-into box in this
        // dialog; the ASSERT stops the case before a null rule is dereferenced.
        const FactorRule* rule = nullptr;
        for (const FactorRule& r : rules)
            if (d.BoxOf(r.field) == box) rule = &r;
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->Stored(m.Project), c.stored);
    }
    // Turns the defaults off and writes typed factors: C1 1.5, C2 0.5 and C3 0.6. Each is at or
    // above the bounds the buckling boxes check (C1 >= 1.0, C2 >= 0.3, C3 >= 0.3), so a dialog
    // opened on them refuses nothing until a test changes one. The 1.5 is also what the refused
    // "abc" case expects to find still stored.
    void UseTypedCFactors() {
        m.Project.DefaultCFactors = kFalse;
        m.Project.C1EndPos = m.Project.C1MidPos = m.Project.C1EndNeg = m.Project.C1MidNeg = 1.5f;
        m.Project.C2EndPos = m.Project.C2MidPos = 0.5f;
        m.Project.C3EndPos = m.Project.C3MidPos = m.Project.C3EndNeg = m.Project.C3MidNeg = 0.6f;
    }

    // Holds the open dialog between helper calls; reset() closes it before a loop's next case.
    std::unique_ptr<FrmSetup> setup;
    std::unique_ptr<FrmVipping> vipping;
};

// ---------------------------------------------------------------------------
// Design factors

TEST_F(FactorDialogTest, SetupShowsTheFactorsAndTheCombinationTexts) {
    FrmSetup& d = OpenSetup();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Setup"));
    EXPECT_EQ(d.parentWidget(), w.get());
    EXPECT_EQ(Focused(), QStringLiteral("igammam0"));
    // Factors are shown with two decimals, and the deformation limits are right-aligned with a
    // leading blank, as " 600".
    const std::pair<const char*, const char*> shown[] = {
        {"igammam0", "1.00"}, {"igammam1", "1.00"},   {"igammaMf", "1.15"},   {"ineta", "1.20"},
        {"ilamdaLT0", "0.40"}, {"ibeta", "0.75"},     {"ilamdaLT0w", "0.40"}, {"ibetaw", "0.75"},
        {"iLfULS", "1.35"},   {"iLfSLS", "1.00"},     {"igammaFf", "1.00"},   {"txtDefZ", " 600"},
        {"txtDefY", " 600"},
    };
    for (const auto& [box, text] : shown) EXPECT_EQ(Box(d, box)->text(), QString::fromLatin1(text)) << box;
    // "&&" is Qt's escape for one literal ampersand in the shown title.
    EXPECT_EQ(In<QGroupBox>(d, "framelamdabeta")->title(), QStringLiteral("Parameters lamdaLT0 && beta"));
    EXPECT_EQ(Box(d, "ilamdaLT0w")->toolTip(), QStringLiteral(" Recommended maximum value 0.4 "));
    EXPECT_EQ(Box(d, "ibeta")->toolTip(), QStringLiteral(" Recommended minimum value 0.75 "));
    EXPECT_EQ(Box(d, "ibetaw")->toolTip(), QStringLiteral(" Recommended minimum value 0.75"));
    EXPECT_EQ(In<QPushButton>(d, "CmdOK")->text(), QStringLiteral("Close"));
    // The Command2 button has no text and Command3 has an icon; the picture test below clicks both
    // to open their windows.
    EXPECT_TRUE(In<QPushButton>(d, "Command2")->text().isEmpty());
    EXPECT_FALSE(In<QPushButton>(d, "Command3")->icon().isNull());
    // Default project: one crane, both dynamic factors 1.1, so (1 + 1.1) / 2 = 1.05.
    EXPECT_EQ(ListTexts(In<QListWidget>(d, "lstCombination")),
              (QStringList{"ULS: 1.35*(qk + 1.10*Vk + 1.10*Hk)", "SLS: 1.00*(qk + Vk + Hk)",
                           "FLS: 1.00*1.05*Vk"}));
    // The ULS row is also kept in the work record, word for word as the list shows it.
    EXPECT_EQ(m.Work.CombTextULS, "ULS: 1.35*(qk + 1.10*Vk + 1.10*Hk)");
}

TEST_F(FactorDialogTest, SetupListsTheTwoCraneTexts) {
    ProjectRecord& p = m.Project;
    // Each crane factor gets a different value, so the ULS text shows which factor lands in which
    // place: 1.20 Vk1, 1.00 Hk1, 1.30 Vk2, 1.05 Hk2, with GammaFf 1.1 leading the FLS row.
    p.NumCranes = 2;
    p.Psi1V = 1.2f;
    p.Psi1H = 1.0f;
    p.Psi2V = 1.3f;
    p.Psi2H = 1.05f;
    p.GammaFf = 1.1f;
    FrmSetup& d = OpenSetup();
    // (1 + 1.2) / 2 = 1.10 and (1 + 1.3) / 2 = 1.15; the FLS text ends in two blanks.
    EXPECT_EQ(ListTexts(In<QListWidget>(d, "lstCombination")),
              (QStringList{"ULS: 1.35*(qk + 1.20*Vk1 + 1.00*Hk1 + 1.30*Vk2 + 1.05*Hk2)",
                           "SLS: 1.00*(qk + Vk + Hk)", "FLS: 1.10*(1.10*Vk1 + 1.15*Vk2)  "}));
}

TEST_F(FactorDialogTest, SetupBoxesStoreThenCheckTheirRanges) {
    // Texts beyond float range, such as 1e40, parse to plus or minus infinity, which is what gets
    // stored; the range check still refuses them.
    const float inf = std::numeric_limits<float>::infinity();
    // The bounds traced here: iLfULS refuses both 0 and 4 and accepts 3.99, so both ends are open.
    // txtDefY accepts 2000 and refuses 150 and 199.
    const BoxCase cases[] = {
        {"igammam0", "0.5", "", "0.50", 0.5f},
        {"igammam0", "1.51", " 0.5 <= gammam0 <=1.5 ", "1.51", 1.51f},
        // A refused value stays as typed, for the engineer to correct.
        {"igammam1", "0,49", " 0.5 <= gammam1 <=1.5 ", "0,49", 0.49f},
        {"igammaMf", "1.5", "", "1.50", 1.5f},
        {"igammaMf", "  1.35", "", "1.35", 1.35f},
        {"ineta", "1,2", "", "1.20", 1.2f},
        {"ineta", "1.21", " 1 <= neta <=1.2 ", "1.21", 1.21f},
        {"ilamdaLT0", "0.1", "", "0.10", 0.1f},
        {"ilamdaLT0", "0.81", " 0.1 <= lamdaLT0 <= 0.8 ", "0.81", 0.81f},
        // Letters are no number: refused, kept as typed, nothing stored.
        {"ilamdaLT0w", "abc", "\"abc\" is not a number.\n 0.1 <= lamdaLT0 <= 0.8 ", "abc", 0.4f},
        {"ibeta", "0.9", "", "0.90", 0.9f},
        {"ibeta", "1.01", " 0.1 <= beta <= 1 ", "1.01", 1.01f},
        {"ibetaw", "", " 0.1 <= beta <= 1 ", "", 0.0f},
        {"iLfULS", "0", " 0 < Loadfactor < 4.0 ", "0", 0.0f},
        {"iLfULS", "4", " 0 < Loadfactor < 4.0 ", "4", 4.0f},
        {"iLfULS", "3.99", "", "3.99", 3.99f},
        {"iLfSLS", "1e40", " 0 < Loadfactor < 4.0 ", "1e40", inf},
        {"igammaFf", "0.49", " 0.5 <= gammaFf <=1.5 ", "0.49", 0.49f},
        {"txtDefZ", "199", " L/200  <= Deformation <= L/2000  ", "199", 199.0f},
        {"txtDefY", "150", " L/200  <= Deformation <= L/2000  ", "150", 150.0f},
        {"txtDefY", "2000", "", "2000", 2000.0f},
        {"txtDefZ", "-1e40", " L/200  <= Deformation <= L/2000  ", "-1e40", -inf},
    };
    // Each case starts from the default project, no messages and a fresh dialog, so a refused
    // value left by one case cannot affect the next.
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
        SetDefaultProject(m);
        services.messages.clear();
        FrmSetup& d = OpenSetup();
        TypeAndCheck(d, c, "CmdOK", DesignFactorRules());
        setup.reset();
    }
}

TEST_F(FactorDialogTest, SetupLoadFactorsRebuildTheListAndOtherBoxesDoNot) {
    FrmSetup& d = OpenSetup();
    auto* list = In<QListWidget>(d, "lstCombination");
    auto* close = In<QPushButton>(d, "CmdOK");
    // The list is rebuilt from the project only when a load factor changes, so this 1.3 stays
    // unseen until then.
    m.Project.Psi1V = 1.3f;  // changed behind the dialog's back
    TypeInto(Box(d, "igammam0"), QStringLiteral("1.1"), close);
    // igammam0 is not a load factor: the ULS row still reads 1.10 even though Psi1V is now 1.3.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("ULS: 1.35*(qk + 1.10*Vk + 1.10*Hk)"));
    // A refused load factor stays stored but rebuilds nothing.
    TypeInto(Box(d, "iLfULS"), QStringLiteral("5"), close);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("ULS: 1.35*(qk + 1.10*Vk + 1.10*Hk)"));
    TypeInto(Box(d, "iLfULS"), QStringLiteral("1.5"), close);
    // An accepted load factor rebuilds the list, and the rebuild picks up Psi1V = 1.3 as well as
    // the new 1.50.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("ULS: 1.50*(qk + 1.30*Vk + 1.10*Hk)"));
    TypeInto(Box(d, "igammaFf"), QStringLiteral("1.2"), close);
    // The FLS row is GammaFf 1.20 times (1 + 1.3) / 2 = 1.15.
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("FLS: 1.20*1.15*Vk"));
    // A rebuild shows every box again, the limits with their leading blank.
    TypeInto(Box(d, "txtDefZ"), QStringLiteral("700"), close);
    // Accepting 700 reformats only the edited box, so it still reads "700" without the leading
    // blank.
    EXPECT_EQ(Box(d, "txtDefZ")->text(), QStringLiteral("700"));
    TypeInto(Box(d, "iLfSLS"), QStringLiteral("1.1"), close);
    EXPECT_EQ(Box(d, "txtDefZ")->text(), QStringLiteral(" 700"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("SLS: 1.10*(qk + Vk + Hk)"));
}

TEST_F(FactorDialogTest, SetupEnterRunsThroughTheBoxesInARing) {
    FrmSetup& d = OpenSetup();
    QStringList visited;
    // Thirteen Return presses from igammam0 should visit each of the thirteen boxes once and end
    // back on igammam0. No box is changed, so no check speaks.
    for (int k = 0; k < 13; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Settle();
        visited << Focused();
    }
    EXPECT_EQ(visited, (QStringList{"igammam1", "igammaMf", "ineta", "ilamdaLT0", "ibeta", "ilamdaLT0w", "ibetaw",
                                    "iLfULS", "iLfSLS", "igammaFf", "txtDefZ", "txtDefY", "igammam0"}));
    EXPECT_TRUE(services.messages.empty());
    // Enter only moves focus; it never closes the dialog.
    EXPECT_TRUE(d.isVisible());
}

TEST_F(FactorDialogTest, SetupPictureWindowsOpenWithoutOwnerAndTheDialogShowsTheProjectAgain) {
    struct PictureCase {
        const char* button;
        const char* caption;
        QSize picture;
    };
    const PictureCase cases[] = {{"Command2", "Fatigue resistance - gammaMf", kGammaMfTableSize},
                                 {"Command3", "Deformation limits", kDeflectionLimitsSize}};
    FrmSetup& d = OpenSetup();
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.button);
        // Stored behind the dialog's back, one out of its range.
        m.Project.GammaM1 = 2.0f;
        m.Project.DeflLimitY = 500;
        QWidget* parent = &d;
        QString caption;
        bool drawn = false;
        // The callback records the picture window's owner, caption and drawing, then closes the
        // window so the click below can return; the test reads *found as whether that window was
        // seen at all.
        auto found = WhileModal<FrmInfoSetup>([&](FrmInfoSetup& info) {
            parent = info.parentWidget();
            caption = info.windowTitle();
            drawn = !Blank(info.Picture().Render()) && info.Picture().objectName() == QStringLiteral("Pic1");
            EXPECT_EQ(info.Picture().Render().size(), c.picture);
            info.close();
        });
        In<QPushButton>(d, c.button)->click();
        Settle();
        ASSERT_TRUE(*found);
        // The picture window has no owner, even though it is opened from inside the dialog.
        EXPECT_EQ(parent, nullptr);
        EXPECT_EQ(caption, QString::fromLatin1(c.caption));
        EXPECT_TRUE(drawn);
        // After the picture closes, the boxes show the project again, including the out-of-range
        // 2.00 and the limit as " 500".
        EXPECT_EQ(Box(d, "igammam1")->text(), QStringLiteral("2.00"));
        EXPECT_EQ(Box(d, "txtDefY")->text(), QStringLiteral(" 500"));
        EXPECT_TRUE(d.isVisible());
    }
    // A typed value is stored before the picture opens; a refused one keeps
    // the picture shut.
    Box(d, "igammam1")->setFocus(Qt::MouseFocusReason);
    Settle();
    // setText plus setModified marks the box as edited while focus stays in it, as if the user had
    // typed without leaving the box.
    Box(d, "igammam1")->setText(QStringLiteral("1.6"));
    Box(d, "igammam1")->setModified(true);
    bool opened = false;
    // A zero-delay timer checks whether a picture window has become the active modal widget; if
    // none has, it finds nothing and opened stays false.
    QTimer::singleShot(0, [&opened] {
        if (auto* info = qobject_cast<FrmInfoSetup*>(QApplication::activeModalWidget())) {
            opened = true;
            info->close();
        }
    });
    In<QPushButton>(d, "Command2")->click();
    Settle();
    EXPECT_FALSE(opened);
    // The refused 1.6 is still stored, yet the single message stops the picture from opening.
    EXPECT_FLOAT_EQ(m.Project.GammaM1, 1.6f);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" 0.5 <= gammam1 <=1.5 "));
}

TEST_F(FactorDialogTest, SetupClosingClearsTheResultsAndTheirNodes) {
    for (Way way : {Way::CloseButton, Way::CloseBox, Way::Escape}) {
        SCOPED_TRACE(WayName(way));
        FrmSetup& d = OpenSetup();
        // Results are put on show first, so closing has something to clear.
        ResultsShown();
        CloseBy(d, way, "CmdOK");
        EXPECT_FALSE(d.isVisible());
        ExpectResultsGone();
        // No node is left to answer " Calculate before results can be presented ".
        EXPECT_FALSE(HasResultNodes());
        EXPECT_TRUE(services.messages.empty());
        setup.reset();
    }
}

TEST_F(FactorDialogTest, SetupKeepsARefusedValueFromLeavingTheDialog) {
    for (Way way : {Way::CloseButton, Way::CloseBox, Way::Escape}) {
        SCOPED_TRACE(WayName(way));
        SetDefaultProject(m);
        services.messages.clear();
        // 100 is below the deformation range, so the very first close must refuse it even though
        // nothing was typed.
        m.Project.DeflLimitY = 100;  // as an older project file may hold it
        FrmSetup& d = OpenSetup();
        ResultsShown();
        CloseBy(d, way, "CmdOK");
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, QStringLiteral(" L/200  <= Deformation <= L/2000  "));
        EXPECT_EQ(Focused(), QStringLiteral("txtDefY"));
        // The refusal comes before any clearing, so the results stay valid.
        EXPECT_TRUE(IsTrue(m.Status.ResultsValid));  // nothing happened yet

        // Typed but not yet stored: closing stores it first and then passes.
        Box(d, "txtDefY")->setText(QStringLiteral("400"));
        Box(d, "txtDefY")->setModified(true);
        // Closing first stores the edited 400, then checks every value and passes; the message
        // count stays at the one from before.
        CloseBy(d, way, "CmdOK");
        EXPECT_FALSE(d.isVisible());
        EXPECT_FLOAT_EQ(m.Project.DeflLimitY, 400.0f);
        EXPECT_EQ(services.messages.size(), 1u);
        ExpectResultsGone();
        setup.reset();
    }
    // A refused entry in the box being edited is reported once, by the box.
    SetDefaultProject(m);
    services.messages.clear();
    FrmSetup& d = OpenSetup();
    Box(d, "ineta")->setFocus(Qt::MouseFocusReason);
    Settle();
    Box(d, "ineta")->setText(QStringLiteral("0.9"));
    Box(d, "ineta")->setModified(true);
    d.close();
    Settle();
    // The box's own check refuses 0.9 and keeps the dialog open; the closing check adds no second
    // message.
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" 1 <= neta <=1.2 "));
    EXPECT_EQ(Focused(), QStringLiteral("ineta"));
}

// ---------------------------------------------------------------------------
// Buckling parameters

TEST_F(FactorDialogTest, BucklingOpensWithTheDefaultsOfTheGirder) {
    // Three spans, overhead crane, defaults on (the default project).
    FrmVipping& d = OpenVipping();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Lateral Torsional Buckling parameters"));
    EXPECT_TRUE(In<QCheckBox>(d, "chkDefaultCfactor")->isChecked());
    EXPECT_TRUE(In<QRadioButton>(d, "optCurve3")->isChecked());
    EXPECT_EQ(In<QRadioButton>(d, "optCurve2")->toolTip(), QStringLiteral(" Deeper slender beams "));
    // The defaults for three spans and an overhead crane, shown with three decimals.
    const std::pair<const char*, const char*> shown[] = {
        {"txtC1EndPos", "1.850"}, {"txtC2EndPos", "1.010"}, {"txtC3EndPos", "0.640"}, {"txtC1MidPos", "1.850"},
        {"txtC2MidPos", "1.010"}, {"txtC3MidPos", "0.640"}, {"txtC1EndNeg", "1.770"}, {"txtC3EndNeg", "1.000"},
        {"txtC1MidNeg", "1.310"}, {"txtC3MidNeg", "1.000"},
    };
    for (const auto& [box, text] : shown) {
        EXPECT_EQ(Box(d, box)->text(), QString::fromLatin1(text)) << box;
        // With the defaults on, every factor box is disabled.
        EXPECT_FALSE(Box(d, box)->isEnabled()) << box;
    }
    EXPECT_FLOAT_EQ(m.Project.C1MidNeg, 1.31f);
    // Both labels read "C1 =", one beside the end-span boxes and one beside the inner-span boxes.
    for (const char* label : {"Label10", "Label1"}) EXPECT_EQ(In<QLabel>(d, label)->text(), QStringLiteral("C1 ="));
    for (const char* picture : {"Picture1", "Picture2", "Picture3", "Picture4", "EndSpanPod", "MidSpanPos"})
        EXPECT_FALSE(Blank(In<DrawingBox>(d, picture)->Render())) << picture;
}

TEST_F(FactorDialogTest, BucklingOpeningAppliesTheCurveRuleAndTheDefaultsSwitch) {
    struct OpenCase {
        const char* name;
        Integer curveCase;
        bool defaults;
        Integer spans, craneType;
        // In these cases, 0, 3 and 7 all end as 3 and only 2 stays as it is; the option buttons
        // follow the stored case.
        Integer storedCase;      // LTBCurveCase afterwards
        bool curve2;             // optCurve2 selected
        float c1End, c2End, c3End;
        // One-span defaults write only the end-span factors, so these keep the 2.0 set below,
        // while the four-span case overwrites them (1.46 and 1.77).
        float c1Mid, c1EndNeg;   // fields a one-span default leaves alone
        int enabledBoxes;
    };
    const OpenCase cases[] = {
        {"unknown rule, one-span monorail defaults", 0, true, 1, 2, 3, false, 1.35f, 0.59f, 0.411f, 2.0f, 2.0f, 0},
        {"general rule, several-span monorail defaults", 2, true, 4, 2, 2, true, 1.46f, 0.93f, 1.53f, 1.46f, 1.77f, 0},
        {"one-span overhead defaults", 3, true, 1, 1, 3, false, 1.12f, 0.45f, 0.525f, 2.0f, 2.0f, 0},
        // Typed factors: every box open, whatever the number of spans.
        {"typed factors, one span", 7, false, 1, 1, 3, false, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 10},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetDefaultProject(m);
        ProjectRecord& p = m.Project;
        p.LTBCurveCase = c.curveCase;
        p.DefaultCFactors = ToBoolean(c.defaults);
        p.NumSpans = c.spans;
        p.CraneType = c.craneType;
        // All ten factors are set to 2.0, a value no default produces, so any factor still at 2.0
        // after opening was not written by the dialog.
        for (Single ProjectRecord::*f : {&ProjectRecord::C1EndPos, &ProjectRecord::C2EndPos, &ProjectRecord::C3EndPos,
                                         &ProjectRecord::C1MidPos, &ProjectRecord::C2MidPos, &ProjectRecord::C3MidPos,
                                         &ProjectRecord::C1EndNeg, &ProjectRecord::C3EndNeg, &ProjectRecord::C1MidNeg,
                                         &ProjectRecord::C3MidNeg})
            p.*f = 2.0f;
        FrmVipping& d = OpenVipping();
        EXPECT_EQ(p.LTBCurveCase, c.storedCase);
        EXPECT_EQ(In<QRadioButton>(d, "optCurve2")->isChecked(), c.curve2);
        EXPECT_EQ(In<QRadioButton>(d, "optCurve3")->isChecked(), !c.curve2);
        EXPECT_EQ(In<QCheckBox>(d, "chkDefaultCfactor")->isChecked(), c.defaults);
        EXPECT_FLOAT_EQ(p.C1EndPos, c.c1End);
        EXPECT_FLOAT_EQ(p.C2EndPos, c.c2End);
        EXPECT_FLOAT_EQ(p.C3EndPos, c.c3End);
        EXPECT_FLOAT_EQ(p.C1MidPos, c.c1Mid);
        EXPECT_FLOAT_EQ(p.C1EndNeg, c.c1EndNeg);
        // The box shows the stored value in "0.000" format, for example 0.411 as "0.411".
        EXPECT_EQ(Box(d, "txtC3EndPos")->text(), QString::fromStdString(FormatNumber(c.c3End, "0.000")));
        int enabled = 0;
        // Counts the enabled factor boxes: 0 with the defaults on, 10 with typed factors and any
        // number of spans.
        for (NumericBox* b : d.findChildren<NumericBox*>()) enabled += b->isEnabled() ? 1 : 0;
        EXPECT_EQ(enabled, c.enabledBoxes);
        vipping.reset();
    }
}

TEST_F(FactorDialogTest, BucklingOptionsAndTheDefaultsBoxSwitchTheFactors) {
    ProjectRecord& p = m.Project;
    UseTypedCFactors();
    FrmVipping& d = OpenVipping();
    auto* chk = In<QCheckBox>(d, "chkDefaultCfactor");

    // The option buttons write the curve case at once, without waiting for the dialog to close.
    In<QRadioButton>(d, "optCurve2")->click();
    EXPECT_EQ(p.LTBCurveCase, 2);
    In<QRadioButton>(d, "optCurve3")->click();
    EXPECT_EQ(p.LTBCurveCase, 3);

    // Ticked: the defaults of three spans and an overhead crane replace the
    // typed factors and every box is closed.
    chk->click();
    EXPECT_TRUE(IsTrue(p.DefaultCFactors));
    EXPECT_FLOAT_EQ(p.C1EndPos, 1.85f);
    EXPECT_FLOAT_EQ(p.C3MidNeg, 1.0f);
    EXPECT_EQ(Box(d, "txtC1EndNeg")->text(), QStringLiteral("1.770"));
    for (NumericBox* b : d.findChildren<NumericBox*>()) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

    // Cleared: the defaults stay as the values to start from; all ten open.
    chk->click();
    EXPECT_FALSE(IsTrue(p.DefaultCFactors));
    // Clearing the box keeps the default values, so 1.85 is still stored.
    EXPECT_FLOAT_EQ(p.C1EndPos, 1.85f);
    for (NumericBox* b : d.findChildren<NumericBox*>()) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    // One span: only the end span's lateral-load boxes open.
    p.NumSpans = 1;
    chk->click();
    EXPECT_FLOAT_EQ(p.C1EndPos, 1.12f);
    chk->click();
    QStringList open;
    for (NumericBox* b : d.findChildren<NumericBox*>())
        if (b->isEnabled()) open << b->objectName();
    // Sorted so that the order in which findChildren returns the boxes does not matter.
    open.sort();
    EXPECT_EQ(open, (QStringList{"txtC1EndPos", "txtC2EndPos", "txtC3EndPos"}));
}

TEST_F(FactorDialogTest, BucklingBoxesRefuseFactorsBelowTheirBounds) {
    // Bounds are inclusive: 1 and 0.3 pass, while 0.999, 0.29 and 0.2999 are refused. 25 passes,
    // so in these cases the factors are bounded only from below.
    const BoxCase cases[] = {
        {"txtC1EndPos", "1", "", "1.000", 1.0f},
        {"txtC1EndPos", "0.999", " C1 >= 1.0", "0.999", 0.999f},
        {"txtC2EndPos", "0.3", "", "0.300", 0.3f},
        {"txtC2MidPos", "0.29", " C2 >= 0.3", "0.29", 0.29f},
        {"txtC3MidPos", "0,3", "", "0.300", 0.3f},
        // Refused, it stays as typed rather than shown rounded up to its bound.
        {"txtC3EndNeg", "0.2999", " C3 >= 0.3", "0.2999", 0.2999f},
        {"txtC1MidNeg", "abc", "\"abc\" is not a number.\n C1 >= 1.0", "abc", 1.5f},
        {"txtC1EndNeg", "1e40", " C1 >= 1.0", "1e40", std::numeric_limits<float>::infinity()},
        {"txtC3MidNeg", "25", "", "25.000", 25.0f},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
        SetDefaultProject(m);
        UseTypedCFactors();
        services.messages.clear();
        FrmVipping& d = OpenVipping();
        // "ok" is this dialog's close button, where "CmdOK" is the setup dialog's.
        TypeAndCheck(d, c, "ok", CFactorRules());
        vipping.reset();
    }
}

TEST_F(FactorDialogTest, BucklingEnterAndArrowMoves) {
    struct KeyCase {
        const char* box;
        Qt::Key key;
        const char* to;
    };
    // Typed factors keep all ten boxes enabled, so every move below has an open target.
    UseTypedCFactors();
    FrmVipping& d = OpenVipping();
    // Return steps through the C3 boxes to the next column's C1 box in the ring EndPos, MidPos,
    // EndNeg, MidNeg and back. Up and Down wrap within the positive pair of columns, and within
    // the negative pair. Left and Right move between the end column and the mid column.
    const KeyCase cases[] = {
        {"txtC3EndPos", Qt::Key_Return, "txtC1MidPos"}, {"txtC3MidPos", Qt::Key_Return, "txtC1EndNeg"},
        {"txtC3EndNeg", Qt::Key_Enter, "txtC1MidNeg"},  {"txtC3MidNeg", Qt::Key_Return, "txtC1EndPos"},
        {"txtC3EndPos", Qt::Key_Down, "txtC1MidPos"},   {"txtC3MidPos", Qt::Key_Down, "txtC1EndPos"},
        {"txtC1EndPos", Qt::Key_Up, "txtC3MidPos"},     {"txtC1MidPos", Qt::Key_Up, "txtC3EndPos"},
        {"txtC1EndNeg", Qt::Key_Up, "txtC3MidNeg"},     {"txtC3MidNeg", Qt::Key_Down, "txtC1EndNeg"},
        {"txtC2EndPos", Qt::Key_Right, "txtC2MidPos"},  {"txtC2MidPos", Qt::Key_Left, "txtC2EndPos"},
        {"txtC3EndNeg", Qt::Key_Right, "txtC3MidNeg"},  {"txtC1MidNeg", Qt::Key_Left, "txtC1EndNeg"},
        // An end-span box has no move to the left, an inner-span box none to
        // the right: the key moves the cursor in the text.
        {"txtC1EndPos", Qt::Key_Left, "txtC1EndPos"},   {"txtC3MidNeg", Qt::Key_Right, "txtC3MidNeg"},
    };
    // The cases run in order on one dialog; each gives its start box focus first, so none depends
    // on where the previous one left focus.
    for (const KeyCase& k : cases) {
        Key(d, k.box, k.key);
        EXPECT_EQ(Focused(), QString::fromLatin1(k.to)) << k.box << " key " << k.key;
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(FactorDialogTest, BucklingMovesOfOneSpanSkipOrStayAtClosedBoxes) {
    struct KeyCase {
        const char* box;
        Qt::Key key;
        const char* to;
    };
    UseTypedCFactors();
    m.Project.NumSpans = 1;
    FrmVipping& d = OpenVipping();
    // Ticking and then clearing the defaults opens only the three end-span boxes for one span, as
    // the options test shows.
    In<QCheckBox>(d, "chkDefaultCfactor")->click();
    In<QCheckBox>(d, "chkDefaultCfactor")->click();
    const KeyCase cases[] = {
        {"txtC3EndPos", Qt::Key_Return, "txtC1EndPos"},  // on along the ring to an open box
        {"txtC3EndPos", Qt::Key_Down, "txtC3EndPos"},
        {"txtC1EndPos", Qt::Key_Up, "txtC1EndPos"},
        {"txtC2EndPos", Qt::Key_Right, "txtC2EndPos"},
        {"txtC2EndPos", Qt::Key_Up, "txtC1EndPos"},
    };
    for (const KeyCase& k : cases) {
        Key(d, k.box, k.key);
        EXPECT_EQ(Focused(), QString::fromLatin1(k.to)) << k.box << " key " << k.key;
    }
}

TEST_F(FactorDialogTest, BucklingClosingClearsTheResultsAndRebuildsTheTree) {
    for (Way way : {Way::CloseButton, Way::CloseBox, Way::Escape}) {
        SCOPED_TRACE(WayName(way));
        FrmVipping& d = OpenVipping();
        ResultsShown();
        CloseBy(d, way, "ok");
        EXPECT_FALSE(d.isVisible());
        ExpectResultsGone();
        EXPECT_FALSE(HasResultNodes());
        vipping.reset();
    }
    // A refused factor keeps the dialog open; the defaults switch decides
    // which factors count, as in a calculation.
    UseTypedCFactors();
    // 0.1 is below the C3 bound of 0.3.
    m.Project.C3MidNeg = 0.1f;
    FrmVipping& d = OpenVipping();
    ResultsShown();
    In<QPushButton>(d, "ok")->click();
    Settle();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" C3 >= 0.3"));
    EXPECT_EQ(Focused(), QStringLiteral("txtC3MidNeg"));
    // The refusal leaves the result nodes in place.
    EXPECT_TRUE(HasResultNodes());
    // Ticking the defaults replaces the typed factors, the refused 0.1 among them, so the next
    // close passes.
    In<QCheckBox>(d, "chkDefaultCfactor")->click();
    In<QPushButton>(d, "ok")->click();
    Settle();
    EXPECT_FALSE(d.isVisible());
    ExpectResultsGone();
}

// The defaults are the reference pictures' rows at k = 1.0: an end span of
// a continuous girder is taken as simply supported at one end and fixed at
// the other, a single span as simply supported at both; an overhead crane's
// wheels as a distributed load, a hoist as a point load at mid-span.
TEST_F(FactorDialogTest, BucklingDefaultsAreRowsOfTheReferencePictures) {
    using Load = LateralLoadRow::Load;
    using Ends = LateralLoadRow::Ends;
    struct DefaultCase {
        Integer spans, craneType;
        Load load;
        Ends ends;
    };
    const DefaultCase cases[] = {
        {1, 1, Load::Uniform, Ends::PinnedPinned},
        {3, 1, Load::Uniform, Ends::PinnedFixed},
        {1, 2, Load::CentralPoint, Ends::PinnedPinned},
        {2, 2, Load::CentralPoint, Ends::PinnedFixed},
    };
    // Turns a reference table's cell text into the number that is compared exactly with the stored
    // factor.
    auto value = [](const char* text) { return TextToNumberValue(text); };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.spans) + " spans, crane type " + std::to_string(c.craneType));
        m.Project.NumSpans = c.spans;
        m.Project.CraneType = c.craneType;
        // The defaults are computed directly here, with no dialog open.
        SetDefaultCFactors(m);
        const LateralLoadRow* row = nullptr;
        // Keeps the last row that matches both load and ends; the ASSERT stops the case if no row
        // does. Only entry 0 of each row is compared.
        for (const LateralLoadRow& r : LateralLoadRows())
            if (r.load == c.load && r.ends == c.ends) row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(m.Project.C1EndPos, value(row->c1[0]));
        EXPECT_EQ(m.Project.C2EndPos, value(row->c2[0]));
        EXPECT_EQ(m.Project.C3EndPos, value(row->c3[0]));
    }
    // The end-moment C1: psi = 0 for an end span, psi = 0.5 for an inner one.
    for (const EndMomentRow& r : EndMomentRows()) {
        if (std::string(r.psi) == "0") EXPECT_EQ(m.Project.C1EndNeg, value(r.c1[0]));
        if (std::string(r.psi) == "0.5") EXPECT_EQ(m.Project.C1MidNeg, value(r.c1[0]));
    }
}

// ---------------------------------------------------------------------------
// Every place that opens them

TEST_F(FactorDialogTest, MainWindowOpensTheSetupDialog) {
    struct OpenCase {
        const char* name;
        std::function<void()> open;
    };
    const OpenCase cases[] = {
        {"Setup menu", [this] { w->Execute(Cmd::Setup); }},
        {"Setup node", [this] { w->TreeNodeClicked(QStringLiteral("Setup")); }},
    };
    // Both the menu action and the tree node must be enabled, or the opening paths below could not
    // be reached.
    EXPECT_TRUE(w->ActionOf(Cmd::Setup)->isEnabled());
    EXPECT_TRUE(Find(QStringLiteral("Setup"))->flags() & Qt::ItemIsEnabled);
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsShown();
        QWidget* owner = nullptr;
        // The dialog is closed from inside its modal loop, so c.open() returns to the test.
        auto found = WhileModal<FrmSetup>([&owner](FrmSetup& d) {
            owner = d.parentWidget();
            d.findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
        });
        c.open();
        Settle();
        ASSERT_TRUE(*found);
        // Both ways of opening give the same owner.
        EXPECT_EQ(owner, w.get());
        ExpectResultsGone();
    }
}

TEST_F(FactorDialogTest, EveryPlaceOpensTheBucklingDialogWithItsOwner) {
    EXPECT_TRUE(w->ActionOf(Cmd::InputLateralTorsional)->isEnabled());
    EXPECT_TRUE(Find(QStringLiteral("Lateral Tors Buckl"))->flags() & Qt::ItemIsEnabled);

    // Closes the buckling dialog over `owner` and checks the main window
    // right after it has closed.
    auto closeBuckling = [this](std::function<bool(QWidget*)> ownerOk) {
        return WhileModal<FrmVipping>([this, ownerOk](FrmVipping& d) {
            EXPECT_TRUE(ownerOk(d.parentWidget()));
            d.findChild<QPushButton*>(QStringLiteral("ok"))->click();
            Settle();
            ExpectResultsGone();
            EXPECT_FALSE(HasResultNodes());
        });
    };
    ResultsShown();
    auto fromMenu = closeBuckling([this](QWidget* o) { return o == w.get(); });
    w->Execute(Cmd::InputLateralTorsional);
    Settle();
    EXPECT_TRUE(*fromMenu);
    ResultsShown();
    auto fromNode = closeBuckling([this](QWidget* o) { return o == w.get(); });
    w->TreeNodeClicked(QStringLiteral("Lateral Tors Buckl"));
    Settle();
    EXPECT_TRUE(*fromNode);

    // The profile dialog's button, the profile dialog opened from the main
    // window and from the span dialog.
    auto overProfile = [](QWidget* o) { return qobject_cast<FrmProfile*>(o) != nullptr; };
    // Declared outside the profile callback, so the nested result can still be read after that
    // callback has ended.
    std::shared_ptr<bool> inner;
    auto profile = WhileModal<FrmProfile>([&](FrmProfile& p) {
        ResultsShown();
        inner = closeBuckling(overProfile);
        // Command5 in the profile dialog opens the buckling dialog, which must be owned by the
        // profile dialog.
        auto* button = p.findChild<QPushButton*>(QStringLiteral("Command5"));
        EXPECT_TRUE(button->isEnabled());
        button->click();
        Settle();
        // Closing the profile dialog ends its modal loop, so the Execute call above it returns.
        p.close();
    });
    w->Execute(Cmd::ButtonProfile);
    Settle();
    ASSERT_TRUE(*profile);
    EXPECT_TRUE(*inner);

    // Three levels deep: the beam dialog's cmdEgetTvsnitt opens the profile dialog, whose Command5
    // opens the buckling dialog. Each level is closed before the one around it continues.
    std::shared_ptr<bool> innermost;
    auto beam = WhileModal<FrmBeam>([&](FrmBeam& b) {
        auto profileOverSpans = WhileModal<FrmProfile>([&](FrmProfile& p) {
            ResultsShown();
            innermost = closeBuckling(overProfile);
            p.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
            Settle();
            p.close();
        });
        b.findChild<QPushButton*>(QStringLiteral("cmdEgetTvsnitt"))->click();
        Settle();
        EXPECT_TRUE(*profileOverSpans);
        // Closing the beam dialog ends the outermost modal loop, so Execute(Cmd::InputBeam)
        // returns.
        b.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    w->Execute(Cmd::InputBeam);
    Settle();
    ASSERT_TRUE(*beam);
    EXPECT_TRUE(*innermost);
    // None of the four opening paths raised a message.
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
