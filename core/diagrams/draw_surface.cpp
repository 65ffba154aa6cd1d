/*
 * Implements the non-virtual half of DrawSurface. Each public figure forwards to its device
 * operation (the Do... members) and then moves the current point as the header describes, so
 * LineTo, Print and the next figure continue from there. Print steps the current point along or
 * down a line using the implementation's text extents. Font families pass through PlatformFamily
 * before they are stored.
 */
#include "diagrams/draw_surface.h"

#include <cmath>

namespace tavrik {

// Rejects NaN or an infinity in any part, and a zero width or height. Negative extents pass, since
// a negative ScaleHeight is how y is made to grow upwards.
bool DrawSurface::UsableScale(double left, double top, double width, double height) {
    return std::isfinite(left) && std::isfinite(top) && std::isfinite(width) && std::isfinite(height) &&
           width != 0 && height != 0;
}

std::string DrawSurface::PlatformFamily(const std::string& family) {
    // An empty family falls to the same face as "Arial". Any other name passes unchanged, so an
    // unknown family reaches the device as given.
    if (family.empty() || family == "Arial") return "Liberation Sans";
    if (family == "Arial Narrow") return "Liberation Sans Narrow";
    return family;
}

void DrawSurface::SetFont(const std::string& family, double sizePoints, bool bold, bool italic,
                          bool underline) {
    font_ = FontSpec{PlatformFamily(family), sizePoints, bold, italic, underline};
}

void DrawSurface::Clear() {
    DoClear();
    MoveTo(ScaleLeft(), ScaleTop());
}

void DrawSurface::Line(double x1, double y1, double x2, double y2, Colour c) {
    DoLine(x1, y1, x2, y2, c);
    MoveTo(x2, y2);
}

void DrawSurface::Polyline(const std::vector<DrawPoint>& points) {
    // An empty list draws nothing and leaves the current point where it was.
    if (points.empty()) return;
    DoPolyline(points);
    MoveTo(points.back().x, points.back().y);
}

void DrawSurface::Polygon(const std::vector<DrawPoint>& points) {
    if (points.empty()) return;
    DoPolygon(points);
    MoveTo(points.back().x, points.back().y);
}

void DrawSurface::Rectangle(double x1, double y1, double x2, double y2) {
    DoRectangle(x1, y1, x2, y2);
    MoveTo(x2, y2);
}

void DrawSurface::Ellipse(double cx, double cy, double rx, double ry) {
    DoEllipse(cx, cy, rx, ry);
    MoveTo(cx, cy);
}

void DrawSurface::Circle(double cx, double cy, double radius, Colour c) {
    DoCircle(cx, cy, radius, c);
    MoveTo(cx, cy);
}

void DrawSurface::Point(double x, double y) {
    DoPoint(x, y);
    MoveTo(x, y);
}

void DrawSurface::DrawText(double x, double y, const std::string& text) { DoText(x, y, text); }

void DrawSurface::Print(const std::string& text, bool endLine) {
    // An empty text draws nothing, but the point still moves by the extents the implementation
    // reports for the empty string.
    if (!text.empty()) DoText(currentX_, currentY_, text);
    if (endLine) {
        MoveTo(ScaleLeft(), currentY_ + TextHeight(text));
    } else {
        currentX_ += TextWidth(text);
    }
}

// -5 gives "-5 " and 7 gives " 7 ". For the most negative value, 0ULL minus the cast wraps to
// 2^63, which is the right magnitude; negating the signed value would overflow.
std::string DrawSurface::NumberText(long long value) {
    // The magnitude as unsigned, so that the most negative value is written too.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return (value < 0 ? "-" : " ") + std::to_string(magnitude) + " ";
}

void DrawSurface::PrintNumber(long long value, bool endLine) { Print(NumberText(value), endLine); }

}  // namespace tavrik
