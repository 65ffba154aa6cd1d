#pragma once
// What the two crane-load dialogs share: boxes bound to project fields, the
// combination list, option selection from code, and the closing check that
// keeps the dialog open while the load set is inconsistent.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "loads/load_validation.h"
#include "model/model.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tavrik::ui {

class DialogHost;
class InputBox;
class NumericBox;

class LoadDialog : public QDialog {
    Q_OBJECT
public:
    // Runs the closing check; a failure is shown and keeps the dialog open.
    // The Close button's handler.
    void CloseClicked();

    // Where Enter and the arrow keys send the focus from a box (nullptr: none).
    struct Move {
        const char* box;
        const char* enter;
        const char* up;
        const char* down;
        const char* left;
        const char* right;
    };

protected:
    LoadDialog(DialogHost& host, const char* objectName, const QString& title);

    // The dialog's own closing check on the project (a failure that sets
    // mayClose is shown and lets the dialog close).
    virtual LoadCheck Check(ProjectRecord& p) = 0;
    // Fills every control from the project again.
    virtual void Refill() = 0;
    // The box that has the focus when the dialog opens.
    virtual QWidget* FirstBox() = 0;

    // What follows an accepted entry of a box.
    enum class Effect { Sketch, Refill, None };
    // A box bound to `field`, shown in `pattern`.
    NumericBox* Box(QWidget* parent, const char* name, const char* pattern, Single* field, Effect effect);
    // The accepted range: value >= lo, or value > lo when `strict`.
    static void Rule(NumericBox* box, float lo, bool strict, const char* rule, QWidget* refusalFocus = nullptr);

    // Enter and arrow moves by object name.
    void ApplyMoves(const Move* moves, std::size_t count);

    // Selecting an option from code runs its click only when it was not
    // selected before.
    static void Select(QRadioButton* option, const std::function<void()>& click);
    // A class list S0..S9 showing `index`, storing the user's choice into `field`.
    QComboBox* ClassList(QWidget* parent, const char* name, Integer* field);
    void FillClassList(QComboBox* list, Integer index);

    // The combination texts of the load dialogs, rebuilt and listed.
    void FillCombination();

    // The wheels of one crane: the vertical and horizontal load of each
    // wheel and the three distances between them.
    struct Wheels {
        std::array<NumericBox*, 4> v{}, h{};
        std::array<NumericBox*, 3> avst{};
    };
    // The wheel boxes of crane 0 (txtV1.., txtH1.., txtAvst1..) or crane 1
    // (txtv5.., txth5.., txtavst4..) with their rules, laid out in `grid`:
    // the column headers in row `headerRow` (`wheelHeader` over the wheel
    // numbers, if any), a wheel in every second row below, and each
    // distance between the rows of its two wheels.
    Wheels WheelGrid(QWidget* parent, QGridLayout* grid, int crane, int headerRow, const char* wheelHeader);
    // Shows the crane's loads and distances from the project.
    void ShowWheels(const Wheels& w, int crane);

    // The load-position frame: the options "Moveable" and "Fixed" (created in
    // this order, or "Fixed" first) and the position box, in their initial
    // state ("Moveable" selected, the box disabled).
    QGroupBox* PositionFrame(QWidget* parent, const char* name, const char* caption, bool fixedFirst);
    // The positioning step of filling the dialog from the project.
    void FillPosition();
    NumericBox* txtPosition_ = nullptr;
    QRadioButton* optRorlig_ = nullptr;
    QRadioButton* optFixerad_ = nullptr;
    QLabel* Label(QWidget* parent, const char* text);
    QGroupBox* Frame(QWidget* parent, const char* name, const char* caption);
    QPushButton* CloseButton(const char* name);

    // Shown as a value with a sign position: " 2500", "-12.5".
    static QString SignedPlain(float value);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

    DialogHost& host_;
    Model& m_;
    QListWidget* lstCombination_ = nullptr;
    bool filling_ = false;

private:
    void OptFixeradClicked();
    void OptRorligClicked();
    // The box with the focus stores what it shows; false when it refused it.
    bool CommitFocusedBox();
    void ValidateLoadInput();

    bool keepOpen_ = false;
    bool checked_ = false;  // the Close button has just run the check
    bool shown_ = false;
};

}  // namespace tavrik::ui
