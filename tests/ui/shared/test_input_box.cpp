#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "../fake_services.h"
#include "shared/input_box.h"

using namespace tavrik::ui;
using tavrik::ui::test::FakeServices;

namespace {

void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QColor Background(const QLineEdit& e) { return e.palette().color(QPalette::Active, QPalette::Base); }

// Three boxes of a dialog: a length (1 to 30000 mm, "0"), a factor
// (0.5 to 1.5, "0.00") and a count without range, Enter running a -> b -> c -> a.
class NumericBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        auto* lay = new QVBoxLayout(&dialog);
        a = new NumericBox(&dialog);
        b = new NumericBox(&dialog);
        c = new NumericBox(&dialog);
        lay->addWidget(a);
        lay->addWidget(b);
        lay->addWidget(c);
        a->SetPattern("0");
        a->SetRange(1, 30000, QStringLiteral(" 1 <= L <= 30000 "));
        a->SetStore([this](float v) { length = v; });
        a->SetAccepted([this](float) { ++lengthAccepted; });
        b->SetPattern("0.00");
        b->SetRange(0.5f, 1.5f, QStringLiteral(" 0.5 <= gamma <= 1.5 "));
        b->SetStore([this](float v) { factor = v; });
        c->SetPattern("#0");
        c->SetStore([this](float v) { count = v; });
        a->SetNextBox(b);
        b->SetNextBox(c);
        c->SetNextBox(a);
        a->setText(QStringLiteral("6000"));
        b->setText(QStringLiteral("1.00"));
        c->setText(QStringLiteral("2"));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Types `text` into `box` and leaves it for `to`.
    void Enter(NumericBox* box, const QString& text, QWidget* to) {
        box->setFocus(Qt::TabFocusReason);
        Settle();
        box->setText(text);
        box->setModified(true);
        to->setFocus(Qt::TabFocusReason);
        Settle();
    }

    FakeServices services;
    QWidget dialog;
    NumericBox* a = nullptr;
    NumericBox* b = nullptr;
    NumericBox* c = nullptr;
    float length = -1, factor = -1, count = -1;
    int lengthAccepted = 0;
};

TEST_F(NumericBoxes, PointAndCommaReadAlikeAndShowInThePattern) {
    struct Case {
        const char* typed;
        float value;
        const char* shown;
    };
    const Case cases[] = {
        {"1,25", 1.25f, "1.25"},  {"1.25", 1.25f, "1.25"},  {"  0,8", 0.8f, "0.80"},
        // 12 is refused: the text stays as typed.
        {"1,000", 1.0f, "1.00"},  {"1.2E0", 1.2f, "1.20"},  {"1 2", 12.0f, "1 2"},
    };
    for (const Case& k : cases) {
        services.messages.clear();
        Enter(b, QString::fromLatin1(k.typed), c);
        EXPECT_FLOAT_EQ(factor, k.value) << k.typed;
        EXPECT_EQ(b->text(), QString::fromLatin1(k.shown)) << k.typed;
    }
    // 12 is outside 0.5 .. 1.5: the last case was refused once.
    ASSERT_EQ(services.messages.size(), 1u);
}

TEST_F(NumericBoxes, GreenWhileFocusedWithTheTextSelectedWhiteAfter) {
    a->setText(QStringLiteral("6000"));
    a->setFocus(Qt::MouseFocusReason);
    Settle();
    EXPECT_EQ(Background(*a), QColor(0, 255, 0));
    EXPECT_EQ(a->selectedText(), QStringLiteral("6000"));
    EXPECT_EQ(Background(*b), QColor(255, 255, 255));
    b->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(Background(*a), QColor(255, 255, 255));
    EXPECT_EQ(Background(*b), QColor(0, 255, 0));
    EXPECT_FLOAT_EQ(length, 6000.0f);
    EXPECT_EQ(lengthAccepted, 1);
}

// Another window of the program taking over (a dialog opened over this
// one): the box keeps its window's focus but is not the box the user types
// into, so it shows no focus colour meanwhile; it is not left either, so
// nothing is read or checked. Its window active again, it is green again.
TEST_F(NumericBoxes, NoFocusColourWhileAnotherWindowIsActive) {
    a->setText(QStringLiteral("45000"));  // outside its range, not yet read
    a->setFocus(Qt::MouseFocusReason);
    Settle();
    ASSERT_EQ(Background(*a), QColor(0, 255, 0));

    QWidget other;
    auto* box = new NumericBox(&other);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    box->setFocus(Qt::MouseFocusReason);
    Settle();
    EXPECT_EQ(Background(*box), QColor(0, 255, 0));
    EXPECT_EQ(Background(*a), QColor(255, 255, 255));
    EXPECT_EQ(dialog.focusWidget(), a);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FLOAT_EQ(length, -1.0f);

    other.hide();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Settle();
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(Background(*a), QColor(0, 255, 0));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(NumericBoxes, OutOfRangeShowsTheRuleOnceKeepsTheValueAndRefocuses) {
    Enter(a, QStringLiteral("45000"), b);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" 1 <= L <= 30000 "));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_FLOAT_EQ(length, 45000.0f);  // kept; the user corrects it in the box
    EXPECT_EQ(lengthAccepted, 0);       // no extra effect of a refused value
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(Background(*a), QColor(0, 255, 0));

    // Corrected: accepted, no further message.
    Enter(a, QStringLiteral("12000"), b);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_FLOAT_EQ(length, 12000.0f);
    EXPECT_EQ(lengthAccepted, 1);
    EXPECT_TRUE(b->hasFocus());
}

// Letters must never become a silent 0, also where 0 is in range: the text
// is refused with the rule, nothing is stored, the focus goes back.
TEST_F(NumericBoxes, TextThatIsNoNumberIsRefusedAndNothingStored) {
    c->SetRange(0, 100, QStringLiteral(" 0 <= n <= 100 "));
    count = 7;
    for (const char* typed : {"abc", "1a", "-", "1,2,5", "12 mm"}) {
        services.messages.clear();
        Enter(c, QString::fromLatin1(typed), a);
        EXPECT_EQ(count, 7.0f) << typed;
        EXPECT_EQ(c->text(), QString::fromLatin1(typed)) << typed;
        ASSERT_EQ(services.messages.size(), 1u) << typed;
        EXPECT_EQ(services.messages[0].text,
                  QStringLiteral("\"%1\" is not a number.\n 0 <= n <= 100 ").arg(QString::fromLatin1(typed)));
        EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(c->hasFocus()) << typed;
    }
    // The box cannot be left with letters; corrected, it stores.
    services.messages.clear();
    a->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(c->hasFocus());
    Enter(c, QStringLiteral("5"), a);
    EXPECT_EQ(count, 5.0f);
    EXPECT_TRUE(a->hasFocus());

    // A box without a rule says only that.
    services.messages.clear();
    Enter(b, QStringLiteral("x"), a);
    b->SetRange(0.5f, 1.5f, QString());
    Enter(b, QStringLiteral("y"), a);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, QStringLiteral("\"y\" is not a number."));
    Enter(b, QStringLiteral("1"), a);

    // An empty box reads as 0 and meets the range.
    services.messages.clear();
    Enter(c, QString(), a);
    EXPECT_EQ(count, 0.0f);
    EXPECT_EQ(c->text(), QStringLiteral("0"));
    EXPECT_TRUE(services.messages.empty());
    Enter(a, QStringLiteral("  "), b);
    EXPECT_EQ(length, 0.0f);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" 1 <= L <= 30000 "));
}

TEST_F(NumericBoxes, ValuesBeyondTheFloatRangeNeverPass) {
    Enter(a, QStringLiteral("1E+39"), b);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(lengthAccepted, 0);
    Enter(a, QStringLiteral("-1E+39"), b);
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(lengthAccepted, 0);
}

TEST_F(NumericBoxes, EnterMovesThroughTheFixedOrderAndWraps) {
    a->setText(QStringLiteral("5000"));
    b->setText(QStringLiteral("1.1"));
    c->setText(QStringLiteral("3"));
    a->setFocus(Qt::TabFocusReason);
    Settle();
    QTest::keyClick(a, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Enter);  // the keypad's Enter too
    Settle();
    EXPECT_TRUE(c->hasFocus());
    QTest::keyClick(c, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(a->hasFocus());
    EXPECT_FLOAT_EQ(length, 5000.0f);
    EXPECT_FLOAT_EQ(factor, 1.1f);
    EXPECT_FLOAT_EQ(count, 3.0f);
    EXPECT_EQ(b->text(), QStringLiteral("1.10"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(NumericBoxes, AStoreThatFailsShowsTheMismatchMessageAndRefocuses) {
    c->SetStore([](float) { throw std::out_of_range("Subscript out of range"); });
    Enter(c, QStringLiteral("4"), a);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("Input string mismatch "));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(c->hasFocus());
}

TEST(InputBox, TextBoxTurnsGreenWithoutSelectingAndStoresOnLeaving) {
    FakeServices services;
    QWidget w;
    auto* lay = new QVBoxLayout(&w);
    auto* name = new InputBox(&w);
    auto* other = new InputBox(&w);
    lay->addWidget(name);
    lay->addWidget(other);
    name->SetSelectAllOnFocus(false);
    QString stored;
    name->SetLeaveHandler([&] { stored = name->text(); });
    name->setText(QStringLiteral("Hall 4"));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    name->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(Background(*name), QColor(0, 255, 0));
    EXPECT_TRUE(name->selectedText().isEmpty());
    name->setText(QStringLiteral("Hall 5"));
    other->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(stored, QStringLiteral("Hall 5"));
    EXPECT_EQ(Background(*name), QColor(255, 255, 255));
}

}  // namespace

namespace {

// Two boxes out of range: taking the focus back for the first must not make
// the second refuse in turn, or the two would send the focus to and fro.
TEST_F(NumericBoxes, TwoRefusedBoxesDoNotSendTheFocusToAndFro) {
    b->setText(QStringLiteral("7"));  // outside 0.5 .. 1.5, not yet left
    b->setModified(true);
    Enter(a, QStringLiteral("0"), b);
    Settle();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral(" 1 <= L <= 30000 "));
    EXPECT_TRUE(a->hasFocus());
    // The second box is refused when the user leaves it himself.
    Enter(a, QStringLiteral("100"), b);
    b->setText(QStringLiteral("7"));
    c->setFocus(Qt::TabFocusReason);
    Settle();
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, QStringLiteral(" 0.5 <= gamma <= 1.5 "));
    EXPECT_TRUE(b->hasFocus());
}

}  // namespace

namespace {

// A refused value can send the focus to another box (a grid's next field);
// a conversion problem still returns it to the box itself. Arrow keys move
// only where a target is set, and never into a disabled box.
TEST_F(NumericBoxes, RefusalFocusAndArrowMoves) {
    a->SetRefusalFocus(c);
    Enter(a, QStringLiteral("0"), b);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(c->hasFocus());
    EXPECT_EQ(length, 0.0f);

    a->SetArrowMoves(c, b);
    a->setText(QStringLiteral("5000"));
    a->setFocus(Qt::TabFocusReason);
    Settle();
    QTest::keyClick(a, Qt::Key_Down);
    Settle();
    EXPECT_TRUE(b->hasFocus());
    b->SetArrowMoves(nullptr, nullptr, nullptr, c);
    c->setEnabled(false);
    QTest::keyClick(b, Qt::Key_Right);
    Settle();
    EXPECT_TRUE(b->hasFocus());
    b->setCursorPosition(1);
    QTest::keyClick(b, Qt::Key_Left);  // no target: the cursor moves
    EXPECT_EQ(b->cursorPosition(), 0);
    EXPECT_TRUE(b->hasFocus());
}

}  // namespace
