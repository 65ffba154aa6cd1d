// The load-combination picture window.
#include "loads/frm_info_load_comb.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "loads/load_pictures.h"

namespace tavrik::ui {

FrmInfoLoadComb::FrmInfoLoadComb(const WorkingSet& w, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmInfoLoadComb"));
    setWindowTitle(QStringLiteral("Loadcombinations"));
    // The drawing holds a reference to w, not a copy, so w must outlive this window.
    picture_ = new DrawingBox(
        QSize(533, 619), [&w](QPainter& p, const QRectF& r) { DrawLoadCombinations(p, r, w); }, this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->move(0, 0);
    // The window is three pixels wider and two taller than the picture, which leaves thin strips
    // right of it and below it that belong to the window itself.
    setFixedSize(536, 621);
}

void FrmInfoLoadComb::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Centres the client rectangle on the screen's free area; the frame is not counted.
    if (s) move(s->availableGeometry().center() - rect().center());
}

void FrmInfoLoadComb::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) close();
    else QDialog::mouseReleaseEvent(e);
}

}  // namespace tavrik::ui
