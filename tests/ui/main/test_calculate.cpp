// Calculate from the main window with the program's own parts.
#include <QMenuBar>
#include <QPushButton>

#include "../window_fixture.h"
#include "loads/frm_load.h"
#include "loads/frm_load_runway.h"
#include "main/program_parts.h"

namespace tavrik::ui::test {

class CalculateCommand : public WindowTest {
protected:
    // Opens the load dialog D over the main window and presses its Close button.
    template <class D>
    void CloseLoadDialogByItsButton() {
        D d(*w);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        Settle();
        d.template findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        Settle();
        EXPECT_FALSE(d.isVisible());
    }
    // Calculate shows `message` alone and leaves no results.
    void ExpectTheRunRefusedWith(const QString& message) {
        services.messages.clear();
        w->Execute(FrmVelko::Command::ButtonCalculate);
        Settle();
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, message);
        EXPECT_EQ(m.Status.ResultsValid, kFalse);
        EXPECT_FALSE(HasResultNodes());
    }
};

TEST_F(CalculateCommand, DefaultProjectPublishesTheResults) {
    Open(ProgramParts());
    ASSERT_TRUE(w->CalculateEnabled());
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    EXPECT_TRUE(services.messages.empty()) << services.messages.front().text.toStdString();
    EXPECT_EQ(m.Status.ResultsValid, kTrue);
    EXPECT_FALSE(w->CalculateEnabled());
    EXPECT_TRUE(HasResultNodes());
    // Single crane: the ULS envelopes exist for the three spans.
    EXPECT_EQ(m.Results.UlsMyMaxSpan.ubound(1), 3);
}

TEST_F(CalculateCommand, RefusedInputAndTrainThatDoesNotFitShowTheirMessages) {
    m.Project.Psi1H = 0.9f;  // refused by its box, still stored
    Open(ProgramParts());
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("Psi1H must be >= 1.00 (stored value 0.9)"));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.Status.ResultsValid, kFalse);
    EXPECT_FALSE(HasResultNodes());

    services.messages.clear();
    m.Project.Psi1H = 1.1f;
    m.Project.WheelSpacing[1] = 15000;  // the train is as long as the girder
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QString::fromUtf8("15000 > 15000 ; Traversen ryms ej p\xc3\xa5 traversbalken!!"));
    EXPECT_EQ(m.Status.ResultsValid, kFalse);
}

// Wheels of 1e30 kN: the fatigue ratio (D^3 with D of the order of 1e28)
// cannot be held as a 32-bit value already in span 1. The run ends with
// the message that names the detail and the span, and shows no results.
TEST_F(CalculateCommand, ARunThatWouldShowAnOverflowEndsWithItsMessage) {
    for (int w = 1; w <= 8; ++w)
        if (m.Project.WheelVk[w] != 0) m.Project.WheelVk[w] = 1e30f;
    Open(ProgramParts());
    ExpectTheRunRefusedWith(QStringLiteral(
        "The calculation stopped before its end:\nFatigue detail \"1 Rail to topflange\" of the overhead crane, span 1: "
        "the fatigue ratio is not a finite number. Check the stress ranges, the categories and the partial "
        "factors."));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(w->CalculateEnabled());
}

// Calculate started while the focused box holds a value it refuses: the box's
// message alone, the focus back in the box, no run. The button takes the
// focus from the box with its press; the menu bar may take it by keyboard
// before its command runs, or leave it in the box.
TEST_F(CalculateCommand, ARefusedBoxShowsItsMessageOnceAndStopsTheRun) {
    Open(ProgramParts());
    ChooseGrade(QStringLiteral("General"));
    auto* ifyk = Child<NumericBox>("ifyk");
    ASSERT_TRUE(ifyk->isEnabled());
    auto typeRefused = [&] {
        ifyk->setFocus(Qt::MouseFocusReason);
        Settle();
        ifyk->setText(QStringLiteral("30"));
        ifyk->setModified(true);
        services.messages.clear();
    };
    auto expectOneMessageAndNoRun = [&](const char* how) {
        Settle();
        ASSERT_EQ(services.messages.size(), 1u) << how;
        EXPECT_EQ(services.messages[0].text, QStringLiteral(" 50 <= fyk <= 2000 ")) << how;
        EXPECT_TRUE(ifyk->hasFocus()) << how;
        EXPECT_EQ(m.Status.ResultsValid, kFalse) << how;
        EXPECT_FALSE(HasResultNodes()) << how;
        EXPECT_FLOAT_EQ(m.Project.Fyk, 30.0f) << how;  // stored, to be corrected in the box
    };

    typeRefused();
    QTest::mouseClick(Child<QPushButton>("cmdCalc"), Qt::LeftButton);
    expectOneMessageAndNoRun("button");

    typeRefused();
    w->menuBar()->setFocus(Qt::MenuBarFocusReason);
    w->ActionOf(FrmVelko::Command::CalculateMenu)->trigger();
    expectOneMessageAndNoRun("menu by keyboard");

    typeRefused();
    w->ActionOf(FrmVelko::Command::CalculateMenu)->trigger();
    expectOneMessageAndNoRun("menu by mouse");

    // Corrected, the same click calculates.
    services.messages.clear();
    ifyk->setText(QStringLiteral("355"));
    ifyk->setModified(true);
    QTest::mouseClick(Child<QPushButton>("cmdCalc"), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(m.Status.ResultsValid, kTrue);
}

// The load dialog can be left while the train is longer than the girder, so
// that the spans can be mended; Calculate still refuses the run.
TEST_F(CalculateCommand, LoadDialogClosesOnATrainLongerThanTheGirderAndTheRunIsRefused) {
    m.Project.WheelSpacing[1] = 15000;  // girder 4000 + 5000 + 6000 mm
    Open(ProgramParts());
    CloseLoadDialogByItsButton<FrmLoad>();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("15000 > 15000 ; The crane is outside the beam !!"));

    ExpectTheRunRefusedWith(QString::fromUtf8("15000 > 15000 ; Traversen ryms ej p\xc3\xa5 traversbalken!!"));
}

// The monorail load dialog the same way.
TEST_F(CalculateCommand, MonorailDialogClosesOnAHoistLongerThanTheGirderAndTheRunIsRefused) {
    m.Project.CraneType = 2;
    m.Project.WheelSpacing[1] = 15000;  // girder 4000 + 5000 + 6000 mm
    Open(ProgramParts());
    CloseLoadDialogByItsButton<FrmLoadRunway>();
    const QString fit = QString::fromUtf8("15000 > 15000 ; Traversen ryms ej p\xc3\xa5 traversbalken!!");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, fit);

    ExpectTheRunRefusedWith(fit);
}

// "Monorail" chosen after two cranes 1000 mm apart keeps the gap stored;
// Calculate straight away gives what the hoist entered cleanly gives.
TEST_F(CalculateCommand, MonorailAfterTwoCranesWithAGapCalculatesTheHoistAlone) {
    ProjectRecord& p = m.Project;
    p.NumCranes = 2;
    p.MinCraneDistance = 1000;
    p.WheelVk[5] = 50;
    p.WheelSpacing[4] = 2000;
    Open(ProgramParts());
    Child<QRadioButton>("OptRunW")->click();
    Settle();
    ASSERT_EQ(p.MinCraneDistance, 1000.0f);
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    ASSERT_EQ(m.Status.ResultsValid, kTrue);
    const ResultsRec withGap = m.Results;

    // The same hoist entered cleanly.
    Child<QRadioButton>("OptOverH")->click();
    p.MinCraneDistance = 0;
    Child<QRadioButton>("OptRunW")->click();
    Settle();
    w->Execute(FrmVelko::Command::ButtonCalculate);
    Settle();
    ASSERT_EQ(m.Status.ResultsValid, kTrue);
    EXPECT_TRUE(withGap.UlsRzMax == m.Results.UlsRzMax);
    EXPECT_TRUE(withGap.UlsVzMinEnv == m.Results.UlsVzMinEnv);
    EXPECT_TRUE(withGap.FlsRzMax1 == m.Results.FlsRzMax1);
    EXPECT_TRUE(withGap.WheelRows == m.Results.WheelRows);
    EXPECT_TRUE(withGap.Fat2Rows == m.Results.Fat2Rows);
    EXPECT_TRUE(withGap.Fls1.FlsSupportSigRange == m.Results.Fls1.FlsSupportSigRange);
}

}  // namespace tavrik::ui::test
