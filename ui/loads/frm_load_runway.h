#pragma once
// The monorail load dialog: the hoist's wheel loads and distances, its class
// and dynamic factors, the distance n of the wheel loads from the flange edge
// and the load position.
#include "loads/load_dialog.h"

namespace tavrik::ui {

class FrmLoadRunway : public LoadDialog {
    Q_OBJECT
public:
    explicit FrmLoadRunway(DialogHost& host);

    // Fills every control from the project and lists the combination texts.
    void WriteSetup();

    // Opens the dialog modally over the main window.
    static void Run(DialogHost& host);

protected:
    LoadCheck Check(ProjectRecord& p) override { return CloseMonorailLoads(p); }
    void Refill() override { WriteSetup(); }
    QWidget* FirstBox() override;

private:
    Wheels wheels_;
    NumericBox* txtPsiV1_ = nullptr;
    NumericBox* txtPsiH1_ = nullptr;
    NumericBox* inn_ = nullptr;
    QComboBox* cboCraneClass1_ = nullptr;
};

}  // namespace tavrik::ui
