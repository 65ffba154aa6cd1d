#pragma once
// A fixed picture drawn as a line drawing at its design size, as the input
// dialogs and their picture windows show them.
#include <QFrame>
#include <functional>

class QPainter;

namespace tavrik::ui {

// Draws into a rectangle of the picture's design size.
using PictureDrawing = std::function<void(QPainter&, const QRectF&)>;

// A picture of fixed size with a thin border. It takes the mouse clicks on
// it and does nothing with them.
class DrawingBox : public QFrame {
    Q_OBJECT
public:
    DrawingBox(QSize size, PictureDrawing drawing, QWidget* parent = nullptr);

    // The picture as an image of its design size, for checks and exports.
    QImage Render() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QSize size_;
    PictureDrawing drawing_;
};

}  // namespace tavrik::ui
