#pragma once
// The reinforcement dialog: whether the working section of the profile
// dialog carries two plates at its top flange, of which type, and their
// height hr and thickness tr.
#include <QDialog>

#include "model/model.h"

class QButtonGroup;
class QGroupBox;
class QToolButton;

namespace tavrik::ui {

class NumericBox;
class SectionEditor;

class FrmProfReinf : public QDialog {
    Q_OBJECT
public:
    // `editor`: the profile dialog, whose working section the plates belong to.
    FrmProfReinf(Model& m, SectionEditor& editor);

    // Shows the plate dimensions in the boxes.
    void writereinf();

protected:
    // Every closing, the close box included, sets the name suffix of the
    // plates as they now stand.
    void done(int r) override;

private:
    void OptionChosen(int option);

    Model& m_;
    SectionEditor& editor_;
    QButtonGroup* options_ = nullptr;
    QGroupBox* fr1_ = nullptr;
    NumericBox* ihr_ = nullptr;
    NumericBox* itr_ = nullptr;
};

}  // namespace tavrik::ui
