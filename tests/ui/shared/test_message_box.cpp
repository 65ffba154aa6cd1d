// The program's message boxes show their text as it stands.
#include <gtest/gtest.h>

#include <QMessageBox>

#include "shared/ui_services.h"

namespace tavrik::ui::test {
namespace {

TEST(MessageBoxes, TextThatLooksLikeMarkupIsShownAsTyped) {
    QMessageBox box;
    const QString typed = QStringLiteral("\"<b>1</b>\" is not a number.");
    SetUpMessageBox(box, typed, MsgIcon::Exclamation);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.text(), typed);
    EXPECT_EQ(box.windowTitle(), kAppTitle);
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
}

}  // namespace
}  // namespace tavrik::ui::test
