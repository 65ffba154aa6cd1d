#pragma once
// The fixed pictures of the crane-load dialogs and of the load-combination
// window, drawn as line drawings at their design size.
#include <QFrame>
#include <functional>

#include "model/model.h"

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

// An I-girder with its rail; at two wheel positions Vk1, Vk2 downward onto
// the rail and Hk1, Hk2 across it. Design size 200 x 200.
void DrawCraneGirderLoads(QPainter& p, const QRectF& r);
// An I-section with one wheel load on the lower flange as two halves either
// side of the web: Vk / 2 downward, Hk / 2 sideways. 200 x 200.
void DrawMonorailSectionLoads(QPainter& p, const QRectF& r);
// The lower flange with the web, the wheel loads near both flange tips and
// the distance n of a load from the flange edge. 70 x 45.
void DrawMonorailFlangeN(QPainter& p, const QRectF& r);
// How the wheel loads enter ULS, SLS and FLS, with the damage-equivalent
// factors lambda of the crane classes from `w`. 533 x 619.
void DrawLoadCombinations(QPainter& p, const QRectF& r, const WorkingSet& w);

}  // namespace tavrik::ui
