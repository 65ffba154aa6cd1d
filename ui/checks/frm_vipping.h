#pragma once
// The lateral-torsional buckling dialog: the buckling-curve rule, the
// default C factors switch, and the C factors of span moments and support
// moments for end and inner spans, with their reference pictures.
#include "checks/factor_dialog.h"

class QCheckBox;
class QRadioButton;

namespace tavrik::ui {

class FrmVipping : public FactorDialog {
    Q_OBJECT
public:
    // `owner`: the main window or the profile dialog that opens it.
    FrmVipping(DialogHost& host, QWidget* owner);

protected:
    const FactorRule* FirstRefused() const override;

private:
    void Load();
    void ShowCFactors();
    void DefaultsClicked(bool ticked);
    // Enter moves on along the ring to the next box that is enabled.
    void FocusNextEnabled(std::size_t from);

    QRadioButton* optCurve2_ = nullptr;
    QRadioButton* optCurve3_ = nullptr;
    QCheckBox* chkDefaultCfactor_ = nullptr;
};

// Opens the dialog modally over `owner`.
void ShowBucklingDialog(DialogHost& host, QWidget* owner);

}  // namespace tavrik::ui
