#pragma once
// A picture area that keeps what was drawn on it (it repaints from its own
// image) and draws through the core's DrawSurface, so that the sketch and
// diagram procedures do not depend on Qt.
#include <QImage>
#include <QFont>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "diagrams/draw_surface.h"

namespace tavrik::ui {

// DrawSurface painting through a QPainter on a paint device: the screen
// picture's image or the printer's pages. The device's pixels carry the
// scale, and texts are measured in the device's own resolution.
class DeviceSurface : public DrawSurface {
public:
    void SetScale(double left, double top, double width, double height) override;
    void ResetScale() override;
    double ScaleLeft() const override { return left_; }
    double ScaleTop() const override { return top_; }
    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }
    int PixelWidth() const override { return std::max(1, device_.width()); }
    int PixelHeight() const override { return std::max(1, device_.height()); }
    double DotsPerInchX() const override { return device_.logicalDpiX(); }
    double DotsPerInchY() const override { return device_.logicalDpiY(); }

    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;

    static QColor ToQColor(Colour c);
    // The font a text of the current font state is drawn in.
    QFont CurrentFont() const;

protected:
    explicit DeviceSurface(QPaintDevice& device) : device_(device) {}

    // The painter to draw with, opened on the device when it is needed; none
    // while nothing is to be painted.
    virtual QPainter* OpenPainter() = 0;
    // A painter was opened anew: its pen is not the one set before.
    void PainterOpened() { penSet_ = false; }
    // A pixel scale follows the device's size; a user scale keeps its units.
    void DeviceResized();

    void DoLine(double x1, double y1, double x2, double y2, Colour c) override;
    void DoPolyline(const std::vector<DrawPoint>& points) override;
    void DoPolygon(const std::vector<DrawPoint>& points) override;
    void DoRectangle(double x1, double y1, double x2, double y2) override;
    void DoEllipse(double cx, double cy, double rx, double ry) override;
    void DoCircle(double cx, double cy, double radius, Colour c) override;
    void DoPoint(double x, double y) override;
    void DoText(double x, double y, const std::string& text) override;

private:
    QPointF Map(double x, double y) const;
    double PixelsX(double units) const;
    double PixelsY(double units) const;
    // The open painter, with the pen of the colour given and the brush of
    // the fill state when `fill`; none while nothing is painted.
    QPainter* Painter(Colour pen, bool fill);

    struct PenKey {
        Colour colour;
        double width;
        LineStyle style;
        bool filled;
        Colour fillColour;
        bool operator==(const PenKey&) const = default;
    };

    QPaintDevice& device_;
    PenKey pen_{};
    bool penSet_ = false;
    bool pixelScale_ = true;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
};

// DrawSurface on a QImage. Drawing goes through one painter that stays open
// from the first figure until Flush(), which the owner calls before it shows
// or replaces the image.
class PainterSurface : public DeviceSurface {
public:
    explicit PainterSurface(QImage& image);
    ~PainterSurface() override;

    // The image was replaced by one of another size: a pixel scale follows it,
    // a user scale keeps its units.
    void ImageResized();
    // Ends the painter, so that the image holds every figure drawn so far.
    void Flush();

    double DotsPerInchX() const override;
    double DotsPerInchY() const override;
    bool HostMinimised() const override { return minimised_ && minimised_(); }

    // Told when the surface is cleared.
    void SetClearListener(std::function<void()> f) { onClear_ = std::move(f); }
    // Asked whether the window showing the surface is minimised.
    void SetMinimisedQuery(std::function<bool()> f) { minimised_ = std::move(f); }

protected:
    QPainter* OpenPainter() override;
    void DoClear() override;

private:
    QImage& image_;
    std::unique_ptr<QPainter> painter_;
    std::function<void()> onClear_;
    std::function<bool()> minimised_;
};

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    DrawSurface& Surface() { return surface_; }
    const QImage& Image() const { return image_; }

    // Runs a drawing procedure on the picture and keeps it, so that the
    // picture is drawn again when its size changes. A procedure that clears
    // the picture makes the earlier ones obsolete.
    void Draw(std::function<void(DrawSurface&)> procedure);
    // Clears the picture and forgets its drawings.
    void Clear();

    QSize sizeHint() const override { return {400, 200}; }

signals:
    void MousePressed();
    void MouseReleased();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void NewImage(QSize size);
    // A new image of the box's size with every kept drawing drawn again.
    void Redraw();
    // Runs one drawing procedure; false when it failed.
    bool Run(const std::function<void(DrawSurface&)>& procedure);

    QImage image_;
    PainterSurface surface_;
    std::vector<std::function<void(DrawSurface&)>> drawings_;
    bool clearedDuringDraw_ = false;
    bool drawnMinimised_ = false;
};

}  // namespace tavrik::ui
