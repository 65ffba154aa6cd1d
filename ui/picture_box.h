#pragma once
// A picture area that keeps what was drawn on it (it repaints from its own
// image) and draws through the core's DrawSurface, so that the sketch and
// diagram procedures do not depend on Qt.
#include <QImage>
#include <QFont>
#include <QWidget>
#include <functional>
#include <vector>

#include "diagrams/draw_surface.h"

namespace tavrik::ui {

// DrawSurface on a QImage.
class PainterSurface : public DrawSurface {
public:
    explicit PainterSurface(QImage& image) : image_(image) { ResetScale(); }

    // The image was replaced by one of another size: a pixel scale follows it,
    // a user scale keeps its units.
    void ImageResized();

    void SetScale(double left, double top, double width, double height) override;
    void ResetScale() override;
    double ScaleLeft() const override { return left_; }
    double ScaleTop() const override { return top_; }
    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }
    int PixelWidth() const override { return image_.width(); }
    int PixelHeight() const override { return image_.height(); }
    double DotsPerInchX() const override;
    double DotsPerInchY() const override;

    void Clear() override;
    void SetBackColour(Colour c) override { back_ = c; }
    void SetForeColour(Colour c) override { fore_ = c; }
    void SetLineWidth(double width) override { lineWidth_ = width; }
    void SetLineStyle(LineStyle style) override { lineStyle_ = style; }
    void SetFillColour(Colour c) override { fillColour_ = c; }
    void SetFilled(bool filled) override { filled_ = filled; }
    void SetFont(const std::string& family, double sizePoints, bool bold, bool italic,
                 bool underline) override;

    void Line(double x1, double y1, double x2, double y2) override;
    void Polyline(const std::vector<DrawPoint>& points) override;
    void Polygon(const std::vector<DrawPoint>& points) override;
    void Rectangle(double x1, double y1, double x2, double y2) override;
    void Ellipse(double cx, double cy, double rx, double ry) override;
    void Circle(double cx, double cy, double radius) override;
    void Point(double x, double y) override;

    void DrawText(double x, double y, const std::string& text) override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;

    Colour BackColour() const { return back_; }
    static QColor ToQColor(Colour c);
    // Told when the surface is cleared.
    void SetClearListener(std::function<void()> f) { onClear_ = std::move(f); }

private:
    QPointF Map(double x, double y) const;
    double PixelsX(double units) const;
    double PixelsY(double units) const;
    void Prepare(class QPainter& p, bool fill) const;
    QFont Font() const;

    QImage& image_;
    bool pixelScale_ = true;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    Colour back_ = 0xFFFFFF, fore_ = 0, fillColour_ = 0;
    double lineWidth_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
    bool filled_ = false;
    std::string fontFamily_ = "Liberation Sans";
    double fontSize_ = 8;
    bool bold_ = false, italic_ = false, underline_ = false;
    std::function<void()> onClear_;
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

    QImage image_;
    PainterSurface surface_;
    std::vector<std::function<void(DrawSurface&)>> drawings_;
    bool clearedDuringDraw_ = false;
};

}  // namespace tavrik::ui
