#pragma once
// A drawing surface that keeps a list of what is drawn on it instead of
// pixels, with fixed text metrics: every character is the same width and
// every text line the same height, whatever the font. Pictures drawn on it
// can be checked element by element, and drawing can be timed without a
// window system.
#include <string>
#include <vector>

#include "diagrams/draw_surface.h"

namespace tavrik {

// The surface's scale when an item was drawn: user units of the visible
// area, as DrawSurface::SetScale takes them.
struct DrawScale {
    double left = 0, top = 0, width = 1, height = 1;
};

struct DrawItem {
    enum class Kind { Clear, Line, Polyline, Polygon, Rectangle, Ellipse, Circle, Point, Label, NewPage };
    Kind kind = Kind::Line;
    // Line: its two ends; Rectangle: two opposite corners; Ellipse, Circle:
    // the centre; Point, Label: the point (a text's top-left corner).
    std::vector<DrawPoint> points;
    double radius = 0, radiusY = 0;
    Colour colour = 0;  // line, outline or text colour
    double lineWidth = 0;
    bool filled = false;
    Colour fillColour = 0;
    std::string text;
    FontSpec font;
    // The scale the item was drawn in, so that items drawn in different
    // scales (a page's text grid and its diagrams) can be compared.
    DrawScale scale;
    // Label: the text as the surface measured it when drawing it, in the
    // item's units: its ink, the text without leading and trailing blanks,
    // starts inkLeft right of the point and is inkWidth wide; the line is
    // textHeight high.
    double inkLeft = 0, inkWidth = 0, textHeight = 0;
};

class RecordingSurface : public DrawSurface {
public:
    // Every character is charPixels wide and every line linePixels high, in
    // device pixels; they are converted into user units by the scale.
    explicit RecordingSurface(int pixelWidth = 1000, int pixelHeight = 200, double dpi = 96,
                              double charPixels = 6, double linePixels = 12);

    void SetScale(double left, double top, double width, double height) override;
    void ResetScale() override;
    double ScaleLeft() const override { return left_; }
    double ScaleTop() const override { return top_; }
    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }
    int PixelWidth() const override { return pixelWidth_; }
    int PixelHeight() const override { return pixelHeight_; }
    double DotsPerInchX() const override { return dpi_; }
    double DotsPerInchY() const override { return dpi_; }
    bool HostMinimised() const override { return minimised_; }
    void SetHostMinimised(bool on) { minimised_ = on; }

    // Records the sheet break as an item of its own.
    void NewPage() override;

    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;

    // What was drawn, in order; Clear() is recorded as an item too.
    const std::vector<DrawItem>& Items() const { return items_; }
    void Forget() { items_.clear(); }
    // How often SetScale was called (a printed page is never rescaled).
    int ScaleCalls() const { return scaleCalls_; }

    // Conveniences for checks: the items of one kind, the texts in order,
    // and the first text item equal to a text (nullptr when none).
    std::vector<const DrawItem*> OfKind(DrawItem::Kind kind) const;
    std::vector<std::string> Texts() const;
    const DrawItem* FindText(const std::string& text) const;
    // A point of an item in device pixels of the surface.
    DrawPoint ToPixels(const DrawItem& item, DrawPoint p) const;

protected:
    void DoClear() override;
    void DoLine(double x1, double y1, double x2, double y2, Colour c) override;
    void DoPolyline(const std::vector<DrawPoint>& points) override;
    void DoPolygon(const std::vector<DrawPoint>& points) override;
    void DoRectangle(double x1, double y1, double x2, double y2) override;
    void DoEllipse(double cx, double cy, double rx, double ry) override;
    void DoCircle(double cx, double cy, double radius, Colour c) override;
    void DoPoint(double x, double y) override;
    void DoText(double x, double y, const std::string& text) override;

private:
    DrawItem& Add(DrawItem::Kind kind, std::vector<DrawPoint> points, Colour c);

    int pixelWidth_, pixelHeight_;
    double dpi_, charPixels_, linePixels_;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    bool minimised_ = false;
    int scaleCalls_ = 0;
    std::vector<DrawItem> items_;
};

}  // namespace tavrik
