/*
 * Records each drawing call as a DrawItem instead of drawing it, and answers text measurements
 * from fixed per-character and per-line pixel sizes converted by the current scale. Every Do hook
 * goes through Add, so each item is stamped with the colours, line width, fill and scale in force
 * when it was drawn. The query helpers read the list back, and ToPixels converts with the scale
 * stored in an item rather than the current one.
 */
#include "diagrams/recording_surface.h"

#include <algorithm>
#include <cmath>

namespace tavrik {

// Pixel sizes are held to at least 1 because TextWidth, TextHeight and ToPixels divide by them;
// ResetScale then makes one user unit one device pixel.
RecordingSurface::RecordingSurface(int pixelWidth, int pixelHeight, double dpi, double charPixels,
                                   double linePixels)
    : pixelWidth_(std::max(1, pixelWidth)),
      pixelHeight_(std::max(1, pixelHeight)),
      dpi_(dpi),
      charPixels_(charPixels),
      linePixels_(linePixels) {
    ResetScale();
}

void RecordingSurface::SetScale(double left, double top, double width, double height) {
    // Counted before the check, so a call that UsableScale rejects is still counted while the
    // scale stays as it was.
    ++scaleCalls_;
    if (!UsableScale(left, top, width, height)) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void RecordingSurface::ResetScale() {
    left_ = 0;
    top_ = 0;
    width_ = pixelWidth_;
    height_ = pixelHeight_;
}

double RecordingSurface::TextWidth(const std::string& text) const {
    // Width follows the ratio of user units to pixels: 10 characters at 6 pixels each, with width_
    // 500 over 1000 pixels, give 30 units. The absolute value keeps the width positive when a
    // scale runs right to left.
    return std::abs(static_cast<double>(text.size()) * charPixels_ * width_ / pixelWidth_);
}

double RecordingSurface::TextHeight(const std::string& text) const {
    // One line plus one per newline: "a\nb" at 12 pixels a line, with height_ equal to a 200-pixel
    // height, gives 24 units; abs again covers a scale that runs upward.
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return std::abs(static_cast<double>(lines) * linePixels_ * height_ / pixelHeight_);
}

DrawItem& RecordingSurface::Add(DrawItem::Kind kind, std::vector<DrawPoint> points, Colour c) {
    // Line width, fill and scale are copied as they are now, so later state changes leave recorded
    // items alone. The returned reference points into items_ and is used at once by its callers,
    // before another item can move the vector's storage.
    DrawItem& item = items_.emplace_back();
    item.kind = kind;
    item.points = std::move(points);
    item.colour = c;
    item.lineWidth = LineWidth();
    item.filled = Filled();
    item.fillColour = FillColour();
    item.scale = {left_, top_, width_, height_};
    return item;
}

void RecordingSurface::NewPage() { Add(DrawItem::Kind::NewPage, {}, ForeColour()); }

void RecordingSurface::DoClear() { Add(DrawItem::Kind::Clear, {}, BackColour()); }

void RecordingSurface::DoLine(double x1, double y1, double x2, double y2, Colour c) {
    Add(DrawItem::Kind::Line, {{x1, y1}, {x2, y2}}, c);
}

void RecordingSurface::DoPolyline(const std::vector<DrawPoint>& points) {
    Add(DrawItem::Kind::Polyline, points, ForeColour());
}

void RecordingSurface::DoPolygon(const std::vector<DrawPoint>& points) {
    Add(DrawItem::Kind::Polygon, points, ForeColour());
}

void RecordingSurface::DoRectangle(double x1, double y1, double x2, double y2) {
    Add(DrawItem::Kind::Rectangle, {{x1, y1}, {x2, y2}}, ForeColour());
}

void RecordingSurface::DoEllipse(double cx, double cy, double rx, double ry) {
    DrawItem& item = Add(DrawItem::Kind::Ellipse, {{cx, cy}}, ForeColour());
    item.radius = rx;
    item.radiusY = ry;
}

void RecordingSurface::DoCircle(double cx, double cy, double radius, Colour c) {
    Add(DrawItem::Kind::Circle, {{cx, cy}}, c).radius = radius;
}

void RecordingSurface::DoPoint(double x, double y) { Add(DrawItem::Kind::Point, {{x, y}}, ForeColour()); }

void RecordingSurface::DoText(double x, double y, const std::string& text) {
    DrawItem& item = Add(DrawItem::Kind::Label, {{x, y}}, ForeColour());
    item.text = text;
    item.font = Font();
    // Only spaces count as blanks. For "  ab " at an unscaled surface, first is 2 and last 3, so
    // inkLeft is the width of two blanks (12) and inkWidth that of "ab" (12). An all-blank text
    // leaves both at 0.
    const auto first = text.find_first_not_of(' ');
    if (first != std::string::npos) {
        const auto last = text.find_last_not_of(' ');
        const bool whole = first == 0 && last + 1 == text.size();
        item.inkLeft = first == 0 ? 0 : TextWidth(text.substr(0, first));
        item.inkWidth = whole ? TextWidth(text) : TextWidth(text.substr(first, last - first + 1));
    }
    item.textHeight = TextHeight(text);
}

std::vector<const DrawItem*> RecordingSurface::OfKind(DrawItem::Kind kind) const {
    std::vector<const DrawItem*> out;
    for (const DrawItem& item : items_)
        if (item.kind == kind) out.push_back(&item);
    return out;
}

std::vector<std::string> RecordingSurface::Texts() const {
    std::vector<std::string> out;
    for (const DrawItem& item : items_)
        if (item.kind == DrawItem::Kind::Label) out.push_back(item.text);
    return out;
}

DrawPoint RecordingSurface::ToPixels(const DrawItem& item, DrawPoint p) const {
    const DrawScale& k = item.scale;
    // Uses the item's own scale: with left 0 and width 500 on a 1000-pixel surface, x = 100 maps
    // to 200 pixels, whatever the scale is now.
    return {(p.x - k.left) / k.width * pixelWidth_, (p.y - k.top) / k.height * pixelHeight_};
}

const DrawItem* RecordingSurface::FindText(const std::string& text) const {
    for (const DrawItem& item : items_)
        if (item.kind == DrawItem::Kind::Label && item.text == text) return &item;
    return nullptr;
}

}  // namespace tavrik
