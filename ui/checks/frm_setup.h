#pragma once
// The design-factor dialog: partial factors, the shear factor eta,
// lambda_LT,0 and beta of rolled and welded sections, the ULS, SLS and FLS
// load factors with the combination texts they give, and the deflection
// limits; and its picture window with the tables behind two of the factors.
#include <QDialog>

#include "checks/factor_dialog.h"
#include "shared/drawing_box.h"

class QListWidget;

namespace tavrik::ui {

class FrmSetup : public FactorDialog {
    Q_OBJECT
public:
    explicit FrmSetup(DialogHost& host);

    // Shows every stored factor (in range or not) and rebuilds the
    // combination texts and their list.
    void WriteSetup();

protected:
    void showEvent(QShowEvent* e) override;
    const FactorRule* FirstRefused() const override;

private:
    // The picture window of the gamma_Mf button or of the deflection button.
    void ShowPicture(bool gammaMf);

    QListWidget* lstCombination_ = nullptr;
    bool shown_ = false;
};

// A window with one picture, opened modally without an owner.
class FrmInfoSetup : public QDialog {
    Q_OBJECT
public:
    FrmInfoSetup(const QString& caption, QSize pictureSize, PictureDrawing drawing);
    DrawingBox& Picture() { return *pic1_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    DrawingBox* pic1_;
};

// Opens the dialog modally over the main window.
void ShowSetupDialog(DialogHost& host);

}  // namespace tavrik::ui
