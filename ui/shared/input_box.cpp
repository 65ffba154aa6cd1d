#include "shared/input_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <exception>

#include "files/codepage.h"
#include "files/number_format.h"
#include "files/number_reader.h"
#include "shared/ui_services.h"

namespace tavrik::ui {
namespace {

// Set while a refused box takes the focus back: the box that loses it then
// was not left by the user and keeps its text for later.
bool g_refocusing = false;

// The box whose refusal waits to be shown: no command may run meanwhile.
QPointer<InputBox> g_pendingRefusal;

// The rule of the input windows for their buttons: a button pressed (by
// the mouse or by its access key) while a box of its window holds a value
// that the box refuses does nothing. The box's message is the only one and
// the focus goes back into the box. A button that does not take the focus
// leaves the box where it is: the box stores what it shows first.
class ButtonGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::Shortcut)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled()) return false;
        QWidget* window = button->window();
        // A press that takes the focus has already made the box refuse.
        if (g_pendingRefusal && g_pendingRefusal->window() == window) return true;
        auto* box = qobject_cast<InputBox*>(window->focusWidget());
        if (!box || !box->isModified() || !box->isEnabled()) return false;
        return !box->Commit();
    }
};

void GuardButtons() {
    static QPointer<ButtonGuard> guard;
    if (guard || !qApp) return;
    guard = new ButtonGuard(qApp);
    qApp->installEventFilter(guard);
}

bool NotANumber(const QString& typed) {
    const std::string t = Utf8ToCp1252(typed.toStdString());
    const bool blank = t.find_first_not_of(" \t\r\n") == std::string::npos;
    return !blank && !IsNumberText(t);
}

}  // namespace

InputBox::InputBox(QWidget* parent) : QLineEdit(parent) {
    SetBackground(NormalColour());
    GuardButtons();
}

const QColor& InputBox::FocusColour() {
    static const QColor c(0x00, 0xFF, 0x00);
    return c;
}

const QColor& InputBox::NormalColour() {
    static const QColor c(0xFF, 0xFF, 0xFF);
    return c;
}

void InputBox::SetBackground(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Base, c);
    p.setColor(QPalette::Inactive, QPalette::Base, c);
    setPalette(p);
}

void InputBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Only the box with the focus is green: a box the focus passed through
    // while its window was not active (a message box was open) has had no
    // leave event to turn it white.
    for (InputBox* other : window()->findChildren<InputBox*>())
        if (other != this && other->window() == window()) other->SetBackground(NormalColour());
    SetBackground(FocusColour());
    if (selectAll_) {
        // A mouse click places the cursor after this event; select afterwards.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) selectAll();
        });
        selectAll();
    } else {
        deselect();
    }
}

void InputBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A menu, a popup or another window taking the focus is no leaving of
    // the box: the focus comes back here. Only the box the user types into
    // is green, though, and while another window is active that is not this one.
    if (e->reason() == Qt::PopupFocusReason) return;
    if (e->reason() == Qt::ActiveWindowFocusReason) {
        SetBackground(NormalColour());
        return;
    }
    if (g_refocusing) {
        SetBackground(NormalColour());
        return;
    }
    Commit();
    SetBackground(NormalColour());
}

bool InputBox::Commit() {
    if (onLeave_) onLeave_();
    setModified(false);
    return true;
}

void InputBox::SetArrowMoves(QWidget* up, QWidget* down, QWidget* left, QWidget* right) {
    up_ = up;
    down_ = down;
    left_ = left;
    right_ = right;
}

void InputBox::keyPressEvent(QKeyEvent* e) {
    QWidget* arrow = nullptr;
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        switch (e->key()) {
            case Qt::Key_Up: arrow = up_; break;
            case Qt::Key_Down: arrow = down_; break;
            case Qt::Key_Left: arrow = left_; break;
            case Qt::Key_Right: arrow = right_; break;
            default: break;
        }
    }
    if (arrow) {
        e->accept();
        if (arrow->isEnabled() && arrow->isVisible()) arrow->setFocus(Qt::TabFocusReason);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        if (onEnter_ && !onEnter_()) return;
        if (next_ && next_->isEnabled() && next_->isVisible()) next_->setFocus(Qt::TabFocusReason);
        else focusNextChild();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

bool InputBox::RefuseIfNotANumber(const QString& rule) {
    if (!NotANumber(text())) return false;
    QString message = QStringLiteral("\"%1\" is not a number.").arg(text().trimmed());
    if (!rule.isEmpty()) message += QLatin1Char('\n') + rule;
    RefuseLater(message);
    setModified(true);
    return true;
}

bool InputBox::RefusalPending() { return !g_pendingRefusal.isNull(); }

void InputBox::RefuseLater(const QString& text, bool valueRefused) {
    QPointer<InputBox> self(this);
    QPointer<QWidget> target = valueRefused && refusalFocus_ ? refusalFocus_ : QPointer<QWidget>(this);
    g_pendingRefusal = this;
    QTimer::singleShot(0, this, [self, target, text] {
        if (!self) return;
        Services().Message(self->window(), text, MsgIcon::Exclamation);
        if (g_pendingRefusal == self) g_pendingRefusal = nullptr;
        if (target && target->isEnabled() && target->isVisible()) {
            // The box the focus had gone on to is left without being used.
            if (auto* passed = qobject_cast<InputBox*>(target->window()->focusWidget()); passed && passed != target)
                passed->SetBackground(NormalColour());
            g_refocusing = true;
            target->setFocus(Qt::OtherFocusReason);
            g_refocusing = false;
        }
    });
}

NumericBox::NumericBox(QWidget* parent) : InputBox(parent) {}

void InputBox::KeepRefused(const QString& typed) {
    // Effects of the refusal (a dialog filled again) may have shown the
    // stored value, which a number beyond the float range shows as "Inf".
    setText(refusedText_.isNull() ? typed : refusedText_);
    // What the box shows is still to be judged: a command started now
    // refuses it again rather than running on it.
    setModified(true);
}

void NumericBox::SetRange(float lo, float hi, QString rule) {
    hasRange_ = true;
    lo_ = lo;
    hi_ = hi;
    rule_ = std::move(rule);
}

void NumericBox::SetRule(std::function<bool(float)> accepts, QString rule) {
    accepts_ = std::move(accepts);
    rule_ = std::move(rule);
}

void NumericBox::ShowValue(float value) {
    setText(QString::fromStdString(FormatNumber(value, pattern_)));
}

bool NumericBox::Commit() {
    try {
        // Letters must not become a silent 0.
        if (RefuseIfNotANumber(rule_)) return false;
        const QString typed = text();
        std::string t = Utf8ToCp1252(typed.toStdString());
        const float v = TextToNumber(t);
        if (store_) store_(v);
        // Written so that a value beyond the float range (or NaN) never passes.
        const bool inRange = accepts_ ? accepts_(v) : !hasRange_ || (v >= lo_ && v <= hi_);
        if (inRange) ShowValue(v);
        else RefuseLater(rule_, true);
        if (afterCheck_) afterCheck_(v, inRange);
        if (!inRange) KeepRefused(typed);
        if (inRange && accepted_) accepted_(v);
        return inRange;
    } catch (const std::exception&) {
        RefuseLater(QStringLiteral("Input string mismatch "));
        return false;
    }
}

}  // namespace tavrik::ui
