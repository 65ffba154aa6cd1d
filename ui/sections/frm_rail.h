#pragma once
// The rail dialog: the crane rail from the rail table, its installation on
// the top flange, and whether its weight is dead load.
#include <QDialog>

#include "model/model.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QTreeWidget;

namespace tavrik::ui {

class DialogHost;

class FrmRail : public QDialog {
    Q_OBJECT
public:
    explicit FrmRail(DialogHost& host);

    // Fills the list from the chosen rail.
    void WriteRailResult();

protected:
    void done(int r) override;

private:
    void RailChosen(int index);

    DialogHost& host_;
    Model& m_;
    QComboBox* cboRail_ = nullptr;
    QCheckBox* chkRail_ = nullptr;
    QRadioButton* optRail_[3] = {};
    QTreeWidget* lstResult_ = nullptr;
};

// Opens the rail dialog modally over the main window.
void ShowRailDialog(DialogHost& host);

}  // namespace tavrik::ui
