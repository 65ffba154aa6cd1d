// Calculate from the main window with the program's own parts.
#include "program_parts.h"
#include "window_fixture.h"

namespace tavrik::ui::test {

class CalculateCommand : public WindowTest {};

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

}  // namespace tavrik::ui::test
