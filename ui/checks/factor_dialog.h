#pragma once
// What the design-factor and the buckling dialogs share: numeric boxes bound
// to project fields through the rules the run applies to them, and one way of
// closing for the Close button, the close box and Escape. Closing stores the
// box being edited, keeps the dialog open while a stored value lies outside
// its range (so a refused value never leaves the dialog), and then tells the
// main window that its results are gone.
#include <QDialog>
#include <vector>

#include "analysis/factor_ranges.h"
#include "model/model.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tavrik::ui {

class DialogHost;
class NumericBox;

class FactorDialog : public QDialog {
    Q_OBJECT
public:
    // The box that edits `field`; nullptr for none.
    NumericBox* BoxOf(Single ProjectRecord::*field) const;

protected:
    // `rebuildTree`: closing also shows the main tree without result nodes.
    FactorDialog(DialogHost& host, QWidget* owner, const char* objectName, const QString& title, bool rebuildTree);

    // A box editing `field` by its rule, shown in `pattern` after it is left.
    NumericBox* FactorBox(QWidget* parent, const char* name, Single ProjectRecord::*field, const char* pattern);
    QPushButton* CloseButton(const char* name, const QString& caption);
    // A label shown exactly as written (blanks and "<" included).
    static QLabel* Label(QWidget* parent, const char* text, const char* name = nullptr);
    static QGroupBox* Frame(QWidget* parent, const char* name, const char* caption);

    // The first stored value the dialog refuses to close with; nullptr: none.
    virtual const FactorRule* FirstRefused() const = 0;

    // The box with the focus stores what it shows; false when it refused it.
    bool CommitFocusedBox();

    void closeEvent(QCloseEvent* e) override;
    void reject() override;

    DialogHost& host_;
    Model& m_;

private:

    bool rebuildTree_;
    std::vector<std::pair<Single ProjectRecord::*, NumericBox*>> boxes_;
};

}  // namespace tavrik::ui
