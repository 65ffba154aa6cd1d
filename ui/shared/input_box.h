#pragma once
// The input boxes of every window: green while they have the focus, white
// otherwise; Enter moves on to the next box. NumericBox adds the reading of
// the number, the display pattern and the range rule.
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <string>

namespace tavrik::ui {

class InputBox : public QLineEdit {
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent = nullptr);

    // Whole text selected on gaining the focus (the default) or only green.
    void SetSelectAllOnFocus(bool on) { selectAll_ = on; }
    // Where Enter sends the focus; none: the next control of the tab order.
    void SetNextBox(QWidget* next) { next_ = next; }
    // Where the arrow keys send the focus in grid-like dialogs; an arrow
    // without a target keeps its ordinary meaning in the text.
    void SetArrowMoves(QWidget* up, QWidget* down, QWidget* left = nullptr, QWidget* right = nullptr);
    // Where the focus goes after a refused value; none: back into this box.
    void SetRefusalFocus(QWidget* target) { refusalFocus_ = target; }
    // The text a refused value leaves in the box; none (the default): the
    // text as typed, so that the user corrects what they typed.
    void SetRefusedText(QString text) { refusedText_ = std::move(text); }
    // Runs on Enter before the focus moves; returning false keeps the focus.
    void SetEnterHandler(std::function<bool()> f) { onEnter_ = std::move(f); }
    // Runs when the box loses the focus to another control of the program.
    void SetLeaveHandler(std::function<void()> f) { onLeave_ = std::move(f); }

    // The leave handling without moving the focus, so that a command started
    // from a menu works on what the box shows. False: the value was refused
    // (the rule is shown and the box keeps the focus).
    virtual bool Commit();

    // A box has refused a value and its message is not shown yet: a command
    // that the same click or key started must not run.
    static bool RefusalPending();

    static const QColor& FocusColour();
    static const QColor& NormalColour();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void SetBackground(const QColor& c);
    // Shows `text` and puts the focus back into this box (or, for a refused
    // value, into the box SetRefusalFocus named) once the current event has ended.
    void RefuseLater(const QString& text, bool valueRefused = false);
    // Refuses a text that is not a number (not empty, for an empty box reads
    // as 0, and not one number as the number reader reads it): the message
    // names the text and then the box's rule, and the text stays, modified,
    // for the user to correct. True when refused: nothing may be stored.
    bool RefuseIfNotANumber(const QString& rule);
    // After a refused value: the box shows the typed text (or the one
    // SetRefusedText gave), still to be judged.
    void KeepRefused(const QString& typed);

private:
    bool selectAll_ = true;
    QPointer<QWidget> next_;
    QPointer<QWidget> up_, down_, left_, right_;
    QPointer<QWidget> refusalFocus_;
    QString refusedText_;
    std::function<bool()> onEnter_;
    std::function<void()> onLeave_;
};

class NumericBox : public InputBox {
    Q_OBJECT
public:
    explicit NumericBox(QWidget* parent = nullptr);

    // Display pattern of FormatNumber, e.g. "0.00" or "#00".
    void SetPattern(std::string pattern) { pattern_ = std::move(pattern); }
    // Allowed range lo <= value <= hi and the rule shown outside it.
    void SetRange(float lo, float hi, QString rule);
    // The same with the test of an allowed value given as a function.
    void SetRule(std::function<bool(float)> accepts, QString rule);
    // Stores the value read from the text into the box's field.
    void SetStore(std::function<void(float)> f) { store_ = std::move(f); }
    // Extra effects of an accepted value.
    void SetAccepted(std::function<void(float)> f) { accepted_ = std::move(f); }
    // Effects that follow the range test whatever its outcome.
    void SetAfterCheck(std::function<void(float, bool)> f) { afterCheck_ = std::move(f); }

    // Shows a value in the box's pattern.
    void ShowValue(float value);

    // A text that is not a number is refused whatever the range: nothing is
    // stored and the focus returns to the box.
    bool Commit() override;

private:
    std::string pattern_ = "0.00";
    bool hasRange_ = false;
    float lo_ = 0, hi_ = 0;
    QString rule_;
    std::function<bool(float)> accepts_;
    std::function<void(float)> store_;
    std::function<void(float)> accepted_;
    std::function<void(float, bool)> afterCheck_;
};

}  // namespace tavrik::ui
