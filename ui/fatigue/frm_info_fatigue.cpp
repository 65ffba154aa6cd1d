// The detail-category picture window of the fatigue-detail dialogs.
#include "fatigue/frm_info_fatigue.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "shared/picture_box.h"
#include "shared/screen_fit.h"

namespace tavrik::ui {
namespace {

constexpr int kBorder = 2;
constexpr double kWidthFactor = 1.03;
// The picture box's place before a picture is put in, and the window's
// designed client area.
constexpr int kTop = 3;
const QSize kEmptyHolder(688, 724);
const QSize kDesignedClient(691, 607);

// An image of 96 dpi, so that a drawing in pixels keeps its text sizes.
QImage Render(QSize size, const std::function<void(DrawSurface&)>& draw) {
    QImage img(size, QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(96.0 / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    PainterSurface surface(img);
    draw(surface);
    return img;
}

}  // namespace

QImage RenderCategoryPicture(CategoryPicture picture) {
    const PictureSize size = CategoryPictureSize(picture);
    return Render(QSize(size.width, size.height),
                  [picture](DrawSurface& s) { DrawCategoryPicture(s, picture, 0, 0); });
}

QImage RenderFatigueSketch(bool monorail) {
    return Render(QSize(kFatigueSketchWidth, kFatigueSketchHeight), [monorail](DrawSurface& s) {
        if (monorail) DrawFatigueSketchMonorail(s, 0, 0);
        else DrawFatigueSketchOverhead(s, 0, 0);
    });
}

QPoint PlaceOnScreen(const QRect& area, const QSize& frame) {
    QRect r(QPoint(0, 0), frame);
    r.moveCenter(area.center());
    return {std::max(r.left(), area.left()), std::max(r.top(), area.top())};
}

QIcon GlassesIcon() {
    QPixmap pm(30, 30);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(200, 225, 245));
    p.drawEllipse(QPointF(8.5, 17), 6, 5.5);
    p.drawEllipse(QPointF(21.5, 17), 6, 5.5);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(12.5, 13, 5, 4), 0, 180 * 16);
    p.drawLine(QPointF(2.5, 15), QPointF(1, 10));
    p.drawLine(QPointF(27.5, 15), QPointF(29, 10));
    return QIcon(pm);
}

// --- FatiguePictureHolder ------------------------------------------------------

FatiguePictureHolder::FatiguePictureHolder(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pic1"));
}

void FatiguePictureHolder::SetPicture(const QImage& picture) {
    picture_ = picture;
    if (!picture_.isNull()) resize(picture_.width() + 2 * kBorder, picture_.height() + 2 * kBorder);
    update();
}

void FatiguePictureHolder::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (!picture_.isNull()) p.drawImage(kBorder, kBorder, picture_);
    qDrawShadePanel(&p, rect(), palette(), true, kBorder);
}

void FatiguePictureHolder::mousePressEvent(QMouseEvent* e) { e->accept(); }
void FatiguePictureHolder::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

// --- FrmInfoFatigue ----------------------------------------------------------------

FrmInfoFatigue::FrmInfoFatigue(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmInfoFatigue"));
    setWindowTitle(QStringLiteral("Detail Categories Ref EN 1993-1-9 , ch 8"));
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("surface"));
    pic1_ = new FatiguePictureHolder(surface_);
    pic1_->setGeometry(QRect(QPoint(0, kTop), kEmptyHolder));
    surface_->setFixedSize(kDesignedClient);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface_);
    // The window is as large as its surface.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmInfoFatigue::SetPicture(CategoryPicture picture, double heightFactor) {
    heightFactor_ = heightFactor;
    pic1_->SetPicture(RenderCategoryPicture(picture));
    ApplySize();
}

void FrmInfoFatigue::ApplySize() {
    const QImage& picture = pic1_->Picture();
    if (picture.isNull()) return;
    const QSize holder = picture.size() + QSize(2 * kBorder, 2 * kBorder);
    // The factors give the outer size; the frame's share is known once the
    // window is shown (none before). The client area never cuts the picture
    // off, however much of the factor's room the frame takes.
    const QSize frame = frameGeometry().size() - geometry().size();
    const int outerW = static_cast<int>(std::lround(holder.width() * kWidthFactor));
    const int outerH = static_cast<int>(std::lround(holder.height() * heightFactor_));
    surface_->setFixedSize(std::max(outerW - frame.width(), holder.width()),
                           std::max(outerH - frame.height(), kTop + holder.height()));
    // The picture box runs the window's width; its height stays.
    pic1_->resize(surface_->width(), pic1_->height());
    if (QLayout* l = surface_->parentWidget()->layout()) l->activate();
}

void FrmInfoFatigue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ApplySize();
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    // Within the screen as every window of the program; a window that fits
    // stands centred on it.
    FitInArea(*this, s->availableGeometry());
    move(PlaceOnScreen(s->availableGeometry(), frameGeometry().size()));
}

void FrmInfoFatigue::mouseReleaseEvent(QMouseEvent* e) {
    // The window's own surface: the strip above the picture and below it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) close();
    else QDialog::mouseReleaseEvent(e);
}

void FrmInfoFatigue::Open(CategoryPicture picture, double heightFactor) {
    FrmInfoFatigue window(nullptr);
    window.SetPicture(picture, heightFactor);
    window.exec();
}

}  // namespace tavrik::ui
