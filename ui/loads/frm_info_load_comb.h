#pragma once
// The load-combination picture window, opened from the load dialogs'
// combination list: one picture of how the crane wheel loads enter the
// ultimate, serviceability and fatigue limit states.
#include <QDialog>

#include "model/model.h"

namespace tavrik::ui {

class DrawingBox;

class FrmInfoLoadComb : public QDialog {
    Q_OBJECT
public:
    // `w` gives the damage-equivalent factors of the crane classes.
    explicit FrmInfoLoadComb(const WorkingSet& w, QWidget* parent = nullptr);

    DrawingBox& Picture() { return *picture_; }

protected:
    void showEvent(QShowEvent* e) override;
    // A click on the window itself (not on the picture) closes it.
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    DrawingBox* picture_;
};

}  // namespace tavrik::ui
