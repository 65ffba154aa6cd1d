/*
 * DrawingBox shows a PictureDrawing callback inside a plain one-pixel frame. The same callback
 * paints the widget and, through Render, an offscreen white image.
 */
#include "shared/drawing_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavrik::ui {

DrawingBox::DrawingBox(QSize size, PictureDrawing drawing, QWidget* parent)
    : QFrame(parent), size_(size), drawing_(std::move(drawing)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // The two extra pixels hold the one-pixel border on each side, leaving a contents rectangle of
    // the design size.
    setFixedSize(size + QSize(2, 2));
}

QImage DrawingBox::Render() const {
    QImage img(size_, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    drawing_(p, QRectF(QPointF(0, 0), QSizeF(size_)));
    return img;
}

void DrawingBox::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRectF area = contentsRect();
    p.fillRect(area, Qt::white);
    p.setClipRect(area);
    drawing_(p, area);
}

// The clicks are accepted so that they do not pass on to the parent.
void DrawingBox::mousePressEvent(QMouseEvent* e) { e->accept(); }
void DrawingBox::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

}  // namespace tavrik::ui
