/*
 * Measures drawings without putting them on the page. A surface that draws nothing records the
 * smallest and largest y that any figure reaches, taking its scale and font from the page and
 * asking the page for text metrics. DiagramReach runs a diagram procedure on such a surface.
 * LinesWrappedBy runs a print procedure through a dry report built on one, then compares the line
 * counts.
 */
#include "report/diagram_extent.h"

#include <algorithm>

namespace tavrik {

namespace {

// Draws nothing; keeps the highest and the lowest point of every figure.
// Sizes and texts are measured as the page measures them, in the surface's
// own font.
class ExtentSurface : public DrawSurface {
public:
    explicit ExtentSurface(DrawSurface& page) : page_(page) {
        SetScale(page.ScaleLeft(), page.ScaleTop(), page.ScaleWidth(), page.ScaleHeight());
        const FontSpec& f = page.Font();
        SetFont(f.family, f.size, f.bold, f.italic, f.underline);
    }

    double Top() const { return high_; }
    double Bottom() const { return bottom_; }
    void Reach(double y) { Reach(y, y); }
    // Top keeps the smallest y and Bottom the largest; the starting extremes let the first point
    // set both.
    void Reach(double top, double bottom) {
        high_ = std::min(high_, top);
        bottom_ = std::max(bottom_, bottom);
    }

    void SetScale(double left, double top, double width, double height) override {
        // A scale that UsableScale rejects leaves the previous one in place.
        if (!UsableScale(left, top, width, height)) return;
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
    }
    void ResetScale() override {}
    double ScaleLeft() const override { return left_; }
    double ScaleTop() const override { return top_; }
    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }
    int PixelWidth() const override { return page_.PixelWidth(); }
    int PixelHeight() const override { return page_.PixelHeight(); }
    double DotsPerInchX() const override { return page_.DotsPerInchX(); }
    double DotsPerInchY() const override { return page_.DotsPerInchY(); }

    double TextWidth(const std::string& text) const override {
        // The page measures in its own units and the ratio converts to this surface's, e.g. 5
        // units on a page 100 wide become 10 on a surface 200 wide.
        return Measured(text) * width_ / page_.ScaleWidth();
    }
    double TextHeight(const std::string& text) const override {
        // A line is as high as its font, whatever its characters: one
        // measurement per font does for every single line.
        if (text.find('\n') != std::string::npos) return Measured(text, false) * height_ / page_.ScaleHeight();
        // The cached height is measured again only when the font has changed since the last
        // single-line call.
        if (!(Font() == lineFont_)) {
            lineFont_ = Font();
            lineHeight_ = Measured("h", false);
        }
        return lineHeight_ * height_ / page_.ScaleHeight();
    }

protected:
    void DoClear() override {}
    void DoLine(double, double y1, double, double y2, Colour) override { Reach(std::min(y1, y2), std::max(y1, y2)); }
    void DoPolyline(const std::vector<DrawPoint>& points) override { ReachAll(points); }
    void DoPolygon(const std::vector<DrawPoint>& points) override { ReachAll(points); }
    void DoRectangle(double, double y1, double, double y2) override { Reach(std::min(y1, y2), std::max(y1, y2)); }
    void DoEllipse(double, double cy, double, double ry) override { Reach(cy - std::abs(ry), cy + std::abs(ry)); }
    void DoCircle(double, double cy, double radius, Colour) override {
        // The radius is in x units and is turned into y units through both the scale and the pixel
        // aspect, e.g. radius 10 with width_ 100, height_ 50 and 1000 by 500 pixels gives 10.
        const double ry = std::abs(radius * height_ / width_ * page_.PixelWidth() / page_.PixelHeight());
        Reach(cy - ry, cy + ry);
    }
    void DoPoint(double, double y) override { Reach(y); }
    void DoText(double, double y, const std::string& text) override { Reach(y, y + TextHeight(text)); }

private:
    void ReachAll(const std::vector<DrawPoint>& points) {
        for (const DrawPoint& p : points) Reach(p.y);
    }
    // The page's extent of the text in this surface's font, in the page's
    // current units; the page's own font stays as it was.
    double Measured(const std::string& text, bool across = true) const {
        const FontSpec kept = page_.Font();
        const FontSpec& f = Font();
        page_.SetFont(f.family, f.size, f.bold, f.italic, f.underline);
        const double v = across ? page_.TextWidth(text) : page_.TextHeight(text);
        // Restoring the page's font keeps measuring from changing what the page prints next.
        page_.SetFont(kept.family, kept.size, kept.bold, kept.italic, kept.underline);
        return v;
    }

    DrawSurface& page_;
    mutable FontSpec lineFont_{"", 0};
    mutable double lineHeight_ = 0;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    double high_ = 1e300, bottom_ = -1e300;
};

}  // namespace

DiagramExtent DiagramReach(Report& r, double y0, const DiagramProcedure& draw) {
    ExtentSurface extent(r.page);
    // Taking in y0 first means a diagram that reaches nothing still returns y0 for both ends.
    extent.Reach(y0);
    draw(r.m, extent, kDiagramX0, y0, 1);
    return {extent.Top(), extent.Bottom()};
}

double DiagramBottom(Report& r, double y0, const DiagramProcedure& draw) { return DiagramReach(r, y0, draw).bottom; }

double LinesWrappedBy(Report& r, const std::function<void(Report&)>& print) {
    ExtentSurface extent(r.page);
    Report dry{r.m, extent, r.clock, r.versionLine, r.pageNumber, r.wrapped, r.lineColumn, r.line, r.pageShift, false};
    // The dry printing moves PrintPosY in the model it shares with r, so the value is put back
    // afterwards.
    const Single kept = r.m.Work.PrintPosY;
    print(dry);
    r.m.Work.PrintPosY = kept;
    return LinesAdded(dry) - LinesAdded(r);
}

}  // namespace tavrik
