#pragma once
// The detail-category picture window: one reference picture of the
// EN 1993-1-9 detail categories, opened modal from a picture button of a fatigue-detail dialog
// and closed by a click on its own surface or by its title bar.
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "diagrams/fatigue_pictures.h"

namespace tavrik::ui {

// A picture with a 2-pixel sunken border around it; it takes the clicks on
// it and does nothing with them.
class FatiguePictureHolder : public QWidget {
    Q_OBJECT
public:
    explicit FatiguePictureHolder(QWidget* parent = nullptr);
    // The picture at its natural size; the holder takes the picture's size
    // plus its border. A null image empties it.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage picture_;
};

class FrmInfoFatigue : public QDialog {
    Q_OBJECT
public:
    explicit FrmInfoFatigue(QWidget* parent = nullptr);

    // Puts the picture in and sizes the window from the holder's size: its
    // width times 1.03 and its height times `heightFactor`, frame included.
    void SetPicture(CategoryPicture picture, double heightFactor);
    FatiguePictureHolder& pic1() { return *pic1_; }

    // Shows a picture modal, without an owner, until it is closed.
    static void Open(CategoryPicture picture, double heightFactor);

protected:
    void showEvent(QShowEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ApplySize();

    // The window's own surface with the picture on it; on a screen too small
    // for the window it scrolls (FitInArea), the picture at its natural size.
    QWidget* surface_;
    FatiguePictureHolder* pic1_;
    double heightFactor_ = 1.0;
};

// A picture drawn through the drawing surface into an image of 96 dpi.
QImage RenderCategoryPicture(CategoryPicture picture);
QImage RenderFatigueSketch(bool monorail);
// Where a window of this outer size stands on a screen area: centred, but
// never above or left of the area, so that a window larger than the screen
// (the tallest pictures on a 768-pixel screen) keeps its title bar and its
// picture on it, and only the empty strip below the picture runs off.
QPoint PlaceOnScreen(const QRect& area, const QSize& frame);
// The icon of the picture buttons: a pair of glasses, 30 x 30 pixels.
QIcon GlassesIcon();

}  // namespace tavrik::ui
