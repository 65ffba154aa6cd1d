/*
 * DeviceSurface maps drawing units onto a paint device and turns the drawing primitives into
 * QPainter calls, reusing the pen while it does not change. The units are either pixels or the
 * area set by SetScale. PainterSurface draws into a QImage and keeps one QPainter open across
 * calls until Flush, which must run before that image is shown, replaced or filled. PictureBox
 * owns the image and the surface and keeps each drawing procedure that succeeded. It replays them
 * onto a new image on every resize, or when the window is shown again after a drawing made while
 * it was minimised.
 */
#include "shared/picture_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <exception>

namespace tavrik::ui {
namespace {

constexpr double kInchesPerMetre = 39.37007874;

}  // namespace

// --- DeviceSurface -----------------------------------------------------------

QColor DeviceSurface::ToQColor(Colour c) {
    // Red sits in the lowest byte, green in the next and blue in the third; 0xFF0000 is blue.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void DeviceSurface::DeviceResized() {
    // Only the pixel scale follows the device's size; a scale set through SetScale stays.
    if (pixelScale_) ResetScale();
}

void DeviceSurface::SetScale(double left, double top, double width, double height) {
    // A scale that UsableScale refuses leaves the current one unchanged.
    if (!UsableScale(left, top, width, height)) return;
    pixelScale_ = false;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void DeviceSurface::ResetScale() {
    pixelScale_ = true;
    left_ = 0;
    top_ = 0;
    width_ = PixelWidth();
    height_ = PixelHeight();
}

QPointF DeviceSurface::Map(double x, double y) const {
    // Example: with left 0, width 1000 and a device 500 pixels wide, x = 200 maps to 100. A
    // negative height makes y grow upward.
    return {(x - left_) * device_.width() / width_, (y - top_) * device_.height() / height_};
}

// The absolute value keeps sizes positive when an axis is flipped.
double DeviceSurface::PixelsX(double units) const { return std::abs(units * device_.width() / width_); }

double DeviceSurface::PixelsY(double units) const { return std::abs(units * device_.height() / height_); }

QPainter* DeviceSurface::Painter(Colour pen, bool fill) {
    QPainter* painter = OpenPainter();
    if (!painter) return nullptr;
    // A diagram draws thousands of lines in a few pens: set a pen only when
    // it changes.
    const PenKey key{pen, std::max(1.0, LineWidth()), Style(), fill && Filled(), FillColour()};
    // The key covers colour, width, style, fill and fill colour, so a change in any of them sets a
    // new pen and brush.
    if (penSet_ && key == pen_) return painter;
    QPen p(ToQColor(key.colour));
    p.setWidthF(key.width);
    switch (key.style) {
        case LineStyle::Solid: p.setStyle(Qt::SolidLine); break;
        case LineStyle::Dash: p.setStyle(Qt::DashLine); break;
        case LineStyle::Dot: p.setStyle(Qt::DotLine); break;
        case LineStyle::DashDot: p.setStyle(Qt::DashDotLine); break;
    }
    painter->setPen(p);
    // A brush is set only when the primitive may be filled and filling is on.
    painter->setBrush(key.filled ? QBrush(ToQColor(key.fillColour)) : QBrush(Qt::NoBrush));
    pen_ = key;
    penSet_ = true;
    return painter;
}

QFont DeviceSurface::CurrentFont() const {
    const FontSpec& font = Font();
    QFont f(QString::fromStdString(PlatformFamily(font.family)));
    // A font size of zero or less falls back to 8 points.
    f.setPointSizeF(font.size > 0 ? font.size : 8);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

void DeviceSurface::DoLine(double x1, double y1, double x2, double y2, Colour c) {
    if (QPainter* p = Painter(c, false)) p->drawLine(Map(x1, y1), Map(x2, y2));
}

void DeviceSurface::DoPolyline(const std::vector<DrawPoint>& points) {
    if (points.size() < 2) return;
    QPainter* p = Painter(ForeColour(), false);
    if (!p) return;
    QPolygonF poly;
    for (const DrawPoint& pt : points) poly << Map(pt.x, pt.y);
    p->drawPolyline(poly);
}

void DeviceSurface::DoPolygon(const std::vector<DrawPoint>& points) {
    if (points.size() < 3) return;
    QPainter* p = Painter(ForeColour(), true);
    if (!p) return;
    QPolygonF poly;
    for (const DrawPoint& pt : points) poly << Map(pt.x, pt.y);
    p->drawPolygon(poly);
}

void DeviceSurface::DoRectangle(double x1, double y1, double x2, double y2) {
    // normalized() lets the two corners be given in any order, including under a flipped axis.
    if (QPainter* p = Painter(ForeColour(), true)) p->drawRect(QRectF(Map(x1, y1), Map(x2, y2)).normalized());
}

void DeviceSurface::DoEllipse(double cx, double cy, double rx, double ry) {
    if (QPainter* p = Painter(ForeColour(), true)) p->drawEllipse(Map(cx, cy), PixelsX(rx), PixelsY(ry));
}

void DeviceSurface::DoCircle(double cx, double cy, double radius, Colour c) {
    const double r = PixelsX(radius);
    // Both radii use the x scale, so a circle stays round when the two axes scale differently.
    if (QPainter* p = Painter(c, true)) p->drawEllipse(Map(cx, cy), r, r);
}

void DeviceSurface::DoPoint(double x, double y) {
    if (QPainter* p = Painter(ForeColour(), false)) p->drawPoint(Map(x, y));
}

void DeviceSurface::DoText(double x, double y, const std::string& text) {
    QPainter* p = Painter(ForeColour(), false);
    if (!p) return;
    const QFont f = CurrentFont();
    p->setFont(f);
    const QFontMetricsF fm(f, &device_);
    const QPointF at = Map(x, y);
    // The given point is the top of the text; drawText expects the baseline, hence the ascent is
    // added.
    p->drawText(QPointF(at.x(), at.y() + fm.ascent()), QString::fromStdString(text));
}

double DeviceSurface::TextWidth(const std::string& text) const {
    const QFontMetricsF fm(CurrentFont(), &device_);
    const double px = fm.horizontalAdvance(QString::fromStdString(text));
    // Pixels are converted back into units. Example: 50 pixels with width_ 1000 and a pixel width
    // of 500 give 100 units.
    return std::abs(px * width_ / PixelWidth());
}

double DeviceSurface::TextHeight(const std::string& text) const {
    const QFontMetricsF fm(CurrentFont(), &device_);
    // Each newline adds a line, so "a\nb" is two lines high.
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const double px = fm.height() * lines;
    return std::abs(px * height_ / PixelHeight());
}

// --- PainterSurface ----------------------------------------------------------

PainterSurface::PainterSurface(QImage& image) : DeviceSurface(image), image_(image) { ResetScale(); }

// The painter must end before the image it paints on goes away.
PainterSurface::~PainterSurface() { Flush(); }

double PainterSurface::DotsPerInchX() const {
    // An image without a resolution reports 96 dots per inch.
    return image_.dotsPerMeterX() > 0 ? image_.dotsPerMeterX() / kInchesPerMetre : 96.0;
}

double PainterSurface::DotsPerInchY() const {
    return image_.dotsPerMeterY() > 0 ? image_.dotsPerMeterY() / kInchesPerMetre : 96.0;
}

void PainterSurface::ImageResized() {
    Flush();
    DeviceResized();
}

void PainterSurface::Flush() {
    if (painter_) painter_->end();
    painter_.reset();
}

QPainter* PainterSurface::OpenPainter() {
    if (!painter_) {
        // The painter opens lazily on the first primitive and stays open until Flush.
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, true);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        PainterOpened();
    }
    return painter_.get();
}

void PainterSurface::DoClear() {
    // The painter is ended before the image is filled. onClear_ then lets the owner know that the
    // picture was wiped.
    Flush();
    image_.fill(ToQColor(BackColour()));
    if (onClear_) onClear_();
}

// --- PictureBox --------------------------------------------------------------

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), image_(1, 1, QImage::Format_RGB32), surface_(image_) {
    // The paint event covers the whole widget with the image, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(100, 60);
    surface_.SetClearListener([this] { clearedDuringDraw_ = true; });
    surface_.SetMinimisedQuery([this] { return window()->isMinimized(); });
    NewImage(size());
}

void PictureBox::NewImage(QSize size) {
    surface_.Flush();
    // The image is never smaller than 1×1, even for an empty widget.
    image_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const double dpiX = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const double dpiY = logicalDpiY() > 0 ? logicalDpiY() : 96;
    // Example: 96 dpi × 39.37 gives 3779.5, stored as 3780 dots per metre, which PainterSurface
    // reads back as about 96.
    image_.setDotsPerMeterX(static_cast<int>(std::lround(dpiX * kInchesPerMetre)));
    image_.setDotsPerMeterY(static_cast<int>(std::lround(dpiY * kInchesPerMetre)));
    image_.fill(PainterSurface::ToQColor(surface_.BackColour()));
    surface_.ImageResized();
}

bool PictureBox::Run(const std::function<void(DrawSurface&)>& procedure) {
    // A drawing that fails leaves what it drew so far and is not kept: a
    // picture must never take the window down.
    try {
        procedure(surface_);
        // Flushing ends the painter so that the image holds everything drawn.
        surface_.Flush();
        return true;
    } catch (const std::exception&) {
        surface_.Flush();
        return false;
    }
}

void PictureBox::Draw(std::function<void(DrawSurface&)> procedure) {
    if (!procedure) return;
    // This flag is reset so that only a clear made by this procedure counts.
    clearedDuringDraw_ = false;
    // Drawn while the window is minimised, the picture is drawn again once
    // the window is shown, at the size it has then.
    if (surface_.HostMinimised()) drawnMinimised_ = true;
    const bool ok = Run(procedure);
    // A procedure that cleared the surface starts a new picture, so the procedures before it are
    // not replayed.
    if (clearedDuringDraw_) drawings_.clear();
    if (ok) drawings_.push_back(std::move(procedure));
    update();
}

void PictureBox::Clear() {
    drawings_.clear();
    surface_.Clear();
    surface_.Flush();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    // The image is rebuilt at the current size before it is shown.
    if (drawnMinimised_ && !surface_.HostMinimised()) {
        drawnMinimised_ = false;
        Redraw();
    }
    // Lines still pending in the open painter must reach the image before it is copied to the
    // screen.
    surface_.Flush();
    QPainter p(this);
    p.drawImage(0, 0, image_);
    // A thin frame, drawn over the picture's outermost pixels.
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one pixel so that its right and bottom lines fall inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureBox::Redraw() {
    // Every kept procedure is replayed onto a fresh image of the current size; any that now fails
    // is dropped.
    NewImage(size());
    std::vector<std::function<void(DrawSurface&)>> kept;
    for (auto& d : drawings_)
        if (Run(d)) kept.push_back(std::move(d));
    drawings_ = std::move(kept);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Redraw();
    update();
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
    // The signals follow Qt's own handling of the press and the release.
    emit MousePressed();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    emit MouseReleased();
}

}  // namespace tavrik::ui
