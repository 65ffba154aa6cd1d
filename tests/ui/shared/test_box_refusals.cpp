// What a refused entry leaves behind in the input dialogs: only the box with
// the focus in the focus colour, and letters that are never a silent 0.
#include <QPushButton>
#include <QToolButton>

#include "../dialog_fixture.h"
#include "loads/frm_load.h"
#include "sections/frm_prof_reinf.h"
#include "sections/frm_profile.h"

using namespace tavrik;
using namespace tavrik::ui;
using namespace tavrik::ui::test;

namespace {

class BoxRefusals : public DialogTest {
protected:
    static QColor Colour(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Base); }

    // Types `bad` into `box` and leaves it by Tab, as a user does. The
    // message is a window of its own: while it is open the dialog is not
    // active, and it becomes active again only after the message has gone.
    // Returns the box the Tab had gone on to.
    QWidget* TypeAndTab(QWidget& dialog, NumericBox* box, const QString& bad) {
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        box->setText(bad);
        box->setModified(true);
        QWidget* passed = nullptr;
        services.whileShown = [&passed] {
            passed = QApplication::focusWidget();
            QDialog message;
            message.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&message));
        };
        QTest::keyClick(box, Qt::Key_Tab);
        Settle();
        services.whileShown = nullptr;
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Settle();
        return passed;
    }

    // Refuses `bad` in the dialog's box `name` by Tab: the rule is shown
    // once, and only the refused box, which has the focus, is green.
    void ExpectOnlyTheRefusedBoxGreen(QWidget& dialog, const char* name, const char* bad, const char* rule) {
        services.messages.clear();
        NumericBox* refused = In<NumericBox>(dialog, name);
        QWidget* passed = TypeAndTab(dialog, refused, QString::fromLatin1(bad));
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, QString::fromLatin1(rule));
        ASSERT_NE(passed, nullptr);
        ASSERT_NE(passed, refused);
        EXPECT_TRUE(refused->hasFocus());
        EXPECT_EQ(Colour(refused), InputBox::FocusColour());
        EXPECT_EQ(Colour(passed), InputBox::NormalColour()) << passed->objectName().toStdString();
        for (InputBox* b : dialog.findChildren<InputBox*>())
            if (b != refused && b->window() == &dialog)
                EXPECT_EQ(Colour(b), InputBox::NormalColour()) << b->objectName().toStdString();
    }
};

TEST_F(BoxRefusals, OnlyTheFocusedBoxIsGreenInTheIuTab) {
    FrmProfile d(*w, w.get());
    Show(d);
    In<QTabWidget>(d, "SSTab1")->setCurrentIndex(2);
    Settle();
    ExpectOnlyTheRefusedBoxGreen(d, "iusth", "10", " h >= 50 ");
}

TEST_F(BoxRefusals, OnlyTheFocusedBoxIsGreenInTheReinforcementDialog) {
    FrmProfile profile(*w, w.get());
    Show(profile);
    FrmProfReinf d(m, profile);
    Show(d);
    In<QToolButton>(d, "optRePL2")->click();
    Settle();
    ExpectOnlyTheRefusedBoxGreen(d, "ihr", "5", " 10 < hr < H/2 ");
}

TEST_F(BoxRefusals, OnlyTheFocusedBoxIsGreenInTheOverheadCraneLoads) {
    FrmLoad d(*w);
    Show(d);
    ExpectOnlyTheRefusedBoxGreen(d, "txtV1", "0", "First wheel for Crane  1 must have a vertical force!");
}

// A horizontal wheel load may be 0, so letters read as 0 would remove it
// without a word. They are refused; nothing is stored; an empty box is 0.
TEST_F(BoxRefusals, LettersInALoadBoxAreRefusedNotReadAsZero) {
    FrmLoad d(*w);
    Show(d);
    ProjectRecord& p = m.Project;
    ASSERT_FLOAT_EQ(p.WheelHk[1], 3.0f);
    NumericBox* hk1 = In<NumericBox>(d, "txtH1");
    NumericBox* vk2 = In<NumericBox>(d, "txtV2");
    struct Case {
        NumericBox* box;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {hk1, "abc", "\"abc\" is not a number."},
        {hk1, "1a", "\"1a\" is not a number."},
        {vk2, "abc", "\"abc\" is not a number.\nOnly positiv value!"},
        {vk2, "4O", "\"4O\" is not a number.\nOnly positiv value!"},
    };
    for (const Case& c : cases) {
        services.messages.clear();
        TypeInto(c.box, QString::fromLatin1(c.typed), In<NumericBox>(d, "txtAvst1"));
        ASSERT_EQ(services.messages.size(), 1u) << c.typed;
        EXPECT_EQ(services.messages[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(c.box->hasFocus()) << c.typed;
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.typed));
        EXPECT_FLOAT_EQ(p.WheelHk[1], 3.0f) << c.typed;
        EXPECT_FLOAT_EQ(p.WheelVk[2], 40.0f) << c.typed;
        // Corrected with a number (comma or point) it is taken.
        services.messages.clear();
        TypeInto(c.box, QStringLiteral("2,5"), In<NumericBox>(d, "txtAvst1"));
        EXPECT_TRUE(services.messages.empty()) << c.typed;
        EXPECT_FLOAT_EQ(c.box == hk1 ? p.WheelHk[1] : p.WheelVk[2], 2.5f);
        p.WheelHk[1] = 3;
        p.WheelVk[2] = 40;
    }
    // The close cannot take letters either.
    services.messages.clear();
    hk1->setFocus(Qt::MouseFocusReason);
    Settle();
    hk1->setText(QStringLiteral("x"));
    hk1->setModified(true);
    d.close();
    Settle();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("\"x\" is not a number."));
    EXPECT_FLOAT_EQ(p.WheelHk[1], 3.0f);

    // An empty box keeps its meaning: 0.
    services.messages.clear();
    TypeInto(hk1, QString(), In<NumericBox>(d, "txtAvst1"));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(p.WheelHk[1], 0.0f);
    EXPECT_EQ(hk1->text(), QStringLiteral("0.0"));
}

}  // namespace
