#pragma once
// The overhead-crane load dialog: one or two cranes with their wheel loads,
// spacings, classes and dynamic factors, the gangway load, the load position
// and the two-crane options.
#include "loads/load_dialog.h"

class QCheckBox;

namespace tavrik::ui {

class FrmLoad : public LoadDialog {
    Q_OBJECT
public:
    explicit FrmLoad(DialogHost& host);

    // Fills every control from the project and lists the combination texts.
    void ShowLoadInput();

    // Opens the dialog modally over the main window.
    static void Run(DialogHost& host);

protected:
    LoadCheck Check(ProjectRecord& p) override { return CloseOverheadCraneLoads(p); }
    void Refill() override { ShowLoadInput(); }
    QWidget* FirstBox() override;

private:
    struct Crane {
        QGroupBox* frame = nullptr;
        QComboBox* cls = nullptr;
        NumericBox* psiV = nullptr;
        NumericBox* psiH = nullptr;
        Wheels wheels;
    };
    // The frame of crane 1 (k = 0) or crane 2 (k = 1).
    Crane BuildCrane(int k);

    void OptEnClicked();
    void OptTwoClicked();
    void OptIndependClicked();
    void OptSimultanClicked();

    Crane c1_, c2_;
    NumericBox* txtGangway_ = nullptr;
    NumericBox* txtMinAvst_ = nullptr;
    QRadioButton* optEn_ = nullptr;
    QRadioButton* optTwo_ = nullptr;
    QRadioButton* optSimultan_ = nullptr;
    QRadioButton* optIndepend_ = nullptr;
    QCheckBox* chkMinDistConst_ = nullptr;
    QGroupBox* frIndepend_ = nullptr;
    QLabel* lblUF_ = nullptr;
};

}  // namespace tavrik::ui
