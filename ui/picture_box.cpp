/*
 * Draws into an off-screen image through PainterSurface, which maps the caller's coordinates onto
 * the image's pixels; PictureBox shows that image. PictureBox remembers each drawing procedure it
 * has run. After a resize it makes a new image and runs them again, so the picture fits the new
 * size. A procedure that clears the surface drops all earlier ones from the list. Pen widths and
 * text sizes follow the image's resolution, which the box sets from the screen's logical DPI.
 */
#include "picture_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace tavrik::ui {
namespace {

constexpr double kInchesPerMetre = 39.37007874;

}  // namespace

// --- PainterSurface ----------------------------------------------------------

QColor PainterSurface::ToQColor(Colour c) {
    // Red is in the lowest byte, green in the next and blue in the third, and higher bits are
    // ignored; for example 0x0000FF is pure red.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

double PainterSurface::DotsPerInchX() const {
    // Falls back to 96 when the image has no resolution; otherwise dots per metre are turned into
    // dpi, so 3780 gives about 96.
    return image_.dotsPerMeterX() > 0 ? image_.dotsPerMeterX() / kInchesPerMetre : 96.0;
}

double PainterSurface::DotsPerInchY() const {
    return image_.dotsPerMeterY() > 0 ? image_.dotsPerMeterY() / kInchesPerMetre : 96.0;
}

void PainterSurface::ImageResized() {
    // Only the default pixel scale follows the new size; a caller's scale keeps its units and
    // stretches over the new image.
    if (pixelScale_) ResetScale();
}

void PainterSurface::SetScale(double left, double top, double width, double height) {
    // A scale without extent maps nothing; the previous one stays.
    if (!(std::isfinite(left) && std::isfinite(top) && std::isfinite(width) &&
          std::isfinite(height)) ||
        width == 0 || height == 0)
        return;
    // A negative width or height is accepted and flips that axis in Map: top 10 with height -10
    // puts y=0 at the bottom edge.
    pixelScale_ = false;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void PainterSurface::ResetScale() {
    pixelScale_ = true;
    left_ = 0;
    top_ = 0;
    // One unit per pixel; the max with 1 keeps the divisors in Map and PixelsX from being zero.
    width_ = std::max(1, image_.width());
    height_ = std::max(1, image_.height());
}

QPointF PainterSurface::Map(double x, double y) const {
    // With left 0 and width 10 on a 200-pixel-wide image, x=2.5 maps to pixel 50.
    return {(x - left_) * image_.width() / width_, (y - top_) * image_.height() / height_};
}

double PainterSurface::PixelsX(double units) const {
    // These are lengths, not positions, so abs keeps a flipped scale from giving a negative
    // radius.
    return std::abs(units * image_.width() / width_);
}

double PainterSurface::PixelsY(double units) const {
    return std::abs(units * image_.height() / height_);
}

void PainterSurface::Prepare(QPainter& p, bool fill) const {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen(ToQColor(fore_));
    // Line width is in units of 1/96 inch and is never thinner than one pixel; width 2 at 192 dpi
    // draws 4 pixels.
    pen.setWidthF(std::max(1.0, lineWidth_ * DotsPerInchX() / 96.0));
    switch (lineStyle_) {
        case LineStyle::Solid: pen.setStyle(Qt::SolidLine); break;
        case LineStyle::Dash: pen.setStyle(Qt::DashLine); break;
        case LineStyle::Dot: pen.setStyle(Qt::DotLine); break;
        case LineStyle::DashDot: pen.setStyle(Qt::DashDotLine); break;
    }
    p.setPen(pen);
    // A brush is set only when the shape asks for fill and filling is on, so lines, points and
    // text never fill.
    p.setBrush(fill && filled_ ? QBrush(ToQColor(fillColour_)) : Qt::NoBrush);
}

QFont PainterSurface::Font() const {
    QFont f(QString::fromStdString(fontFamily_));
    // A size of zero or less falls back to 8 points.
    f.setPointSizeF(fontSize_ > 0 ? fontSize_ : 8);
    f.setBold(bold_);
    f.setItalic(italic_);
    f.setUnderline(underline_);
    return f;
}

void PainterSurface::SetFont(const std::string& family, double sizePoints, bool bold,
                             bool italic, bool underline) {
    // Arial is not part of the platform; its metric twin is.
    fontFamily_ = family == "Arial" ? std::string("Liberation Sans") : family;
    fontSize_ = sizePoints;
    bold_ = bold;
    italic_ = italic;
    underline_ = underline;
}

void PainterSurface::Clear() {
    image_.fill(ToQColor(back_));
    // The listener is how PictureBox learns that a procedure cleared the surface.
    if (onClear_) onClear_();
}

void PainterSurface::Line(double x1, double y1, double x2, double y2) {
    // Each call opens its own QPainter on the image and ends it on return, so no painter stays
    // open between calls.
    QPainter p(&image_);
    Prepare(p, false);
    p.drawLine(Map(x1, y1), Map(x2, y2));
}

void PainterSurface::Polyline(const std::vector<DrawPoint>& points) {
    if (points.size() < 2) return;
    QPolygonF poly;
    for (const DrawPoint& pt : points) poly << Map(pt.x, pt.y);
    QPainter p(&image_);
    Prepare(p, false);
    p.drawPolyline(poly);
}

void PainterSurface::Polygon(const std::vector<DrawPoint>& points) {
    if (points.size() < 3) return;
    QPolygonF poly;
    for (const DrawPoint& pt : points) poly << Map(pt.x, pt.y);
    QPainter p(&image_);
    Prepare(p, true);
    p.drawPolygon(poly);
}

void PainterSurface::Rectangle(double x1, double y1, double x2, double y2) {
    QPainter p(&image_);
    Prepare(p, true);
    // normalized keeps the rectangle valid when a flipped scale maps the second corner above or to
    // the left of the first.
    p.drawRect(QRectF(Map(x1, y1), Map(x2, y2)).normalized());
}

void PainterSurface::Ellipse(double cx, double cy, double rx, double ry) {
    QPainter p(&image_);
    Prepare(p, true);
    // Each radius is scaled on its own axis, whereas Circle uses the x scale for both so that it
    // stays round.
    p.drawEllipse(Map(cx, cy), PixelsX(rx), PixelsY(ry));
}

void PainterSurface::Circle(double cx, double cy, double radius) {
    QPainter p(&image_);
    Prepare(p, true);
    const double r = PixelsX(radius);
    p.drawEllipse(Map(cx, cy), r, r);
}

void PainterSurface::Point(double x, double y) {
    QPainter p(&image_);
    Prepare(p, false);
    p.drawPoint(Map(x, y));
}

void PainterSurface::DrawText(double x, double y, const std::string& text) {
    QPainter p(&image_);
    Prepare(p, false);
    const QFont f = Font();
    p.setFont(f);
    const QFontMetricsF fm(f, &image_);
    const QPointF at = Map(x, y);
    // The given y is the text's top; the ascent is added because QPainter places text on its
    // baseline.
    p.drawText(QPointF(at.x(), at.y() + fm.ascent()), QString::fromStdString(text));
}

double PainterSurface::TextWidth(const std::string& text) const {
    const QFontMetricsF fm(Font(), &image_);
    const double px = fm.horizontalAdvance(QString::fromStdString(text));
    // Converts pixels back to units, the inverse of PixelsX: 100 pixels on a 200-pixel image of
    // width 10 gives 5.
    return std::abs(px * width_ / std::max(1, image_.width()));
}

double PainterSurface::TextHeight(const std::string& text) const {
    const QFontMetricsF fm(Font(), &image_);
    // Counts lines by newlines, so "a\nb" is two lines times the font's line height.
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const double px = fm.height() * lines;
    return std::abs(px * height_ / std::max(1, image_.height()));
}

// --- PictureBox --------------------------------------------------------------

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), image_(1, 1, QImage::Format_RGB32), surface_(image_) {
    // Every pixel is painted here, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(100, 60);
    surface_.SetClearListener([this] { clearedDuringDraw_ = true; });
    NewImage(size());
}

void PictureBox::NewImage(QSize size) {
    // A zero or negative size would give a null image; expandedTo keeps it at least one pixel each
    // way.
    image_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const double dpiX = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const double dpiY = logicalDpiY() > 0 ? logicalDpiY() : 96;
    // The screen's dpi is stored as dots per metre, which is what PainterSurface reads back.
    image_.setDotsPerMeterX(static_cast<int>(std::lround(dpiX * kInchesPerMetre)));
    image_.setDotsPerMeterY(static_cast<int>(std::lround(dpiY * kInchesPerMetre)));
    image_.fill(PainterSurface::ToQColor(surface_.BackColour()));
    // A pixel scale is reset to the new size before any stored drawing is replayed.
    surface_.ImageResized();
}

void PictureBox::Draw(std::function<void(DrawSurface&)> procedure) {
    if (!procedure) return;
    clearedDuringDraw_ = false;
    procedure(surface_);
    // A procedure that cleared the surface replaces the whole list, so only it and later drawings
    // are replayed.
    if (clearedDuringDraw_) drawings_.clear();
    drawings_.push_back(std::move(procedure));
    update();
}

void PictureBox::Clear() {
    drawings_.clear();
    surface_.Clear();
    drawings_.clear();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
    // A thin frame, drawn over the picture's outermost pixels.
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    NewImage(e->size());
    // The replay keeps the order of drawing on the new blank image, so later drawings again cover
    // earlier ones.
    for (auto& d : drawings_) d(surface_);
    update();
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
    // No position is passed with the signal; the base handler runs first.
    emit MousePressed();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    emit MouseReleased();
}

}  // namespace tavrik::ui
