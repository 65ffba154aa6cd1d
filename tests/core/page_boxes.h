#pragma once
// Measuring what a printed page shows: a surface that keeps, for every text
// and figure drawn on it, its box on the sheet in points of the printable
// area. On the recording surface (MeasuredPage) texts take the character
// widths of the printer's sans face (Arial and its metric twin Liberation
// Sans share the advance widths of the published Helvetica metrics); on the
// printer they take the printer's own. Texts that run past the printable
// area, pictures over texts and texts over texts can then be found whatever
// scale each was drawn in.
//
// Every call of SetScale starts a new scale group: the figures of one
// picture, drawn in a scale of their own between two scale changes, share
// one group and their union is the picture's box.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "diagrams/recording_surface.h"
#include "segment_clip.h"

namespace tavrik::testing {

// Advance width of a character of the sans face, in thousandths of the
// font size. Characters outside the printable ASCII range count as a digit.
inline double SansAdvance(unsigned char c, bool bold) {
    static const short regular[95] = {
        278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  //  !"#$%&'()*+,-./
        556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0-9 :;<=>?
        1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @A-O
        667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // P-Z [\]^_
        333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // `a-o
        556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};       // p-z {|}~
    static const short heavy[95] = {
        278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
        556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
        975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
        667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
        333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
        611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};
    if (c < 32 || c > 126) return 556;
    return (bold ? heavy : regular)[c - 32];
}

// Height of a line of the sans face (ascent and descent), in font sizes.
inline constexpr double kSansLineHeight = 1.1171875;
// The top of a line keeps room for accents above the tallest marks of plain
// text (brackets, ascenders and capitals reach 0.73 of the size above the
// baseline, which lies 0.905 below the top): a line set under a larger one
// may reach into that room, and nothing printed meets.
inline constexpr double kSansAccentRoom = 0.905 - 0.73;
// Below the baseline the line keeps the descent, where only descenders
// (p, y, the comma) reach.
inline constexpr double kSansDescent = 1.1171875 - 0.905;
// The diagram scale's width: every diagram of the report is drawn in it.
inline constexpr double kDiagramScaleWidth = 1200;
// The narrow face's characters are this much narrower.
inline constexpr double kNarrowFactor = 0.82;

// A text's width in points, in a font of the surface.
inline double SansWidthPoints(const std::string& text, const FontSpec& font) {
    double units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) continue;  // the rest of a UTF-8 character
        units += SansAdvance(c, font.bold);
    }
    const double narrow = font.family.find("Narrow") != std::string::npos ? kNarrowFactor : 1;
    return units / 1000 * font.size * narrow;
}

// One drawn text or figure on the sheet.
struct PageBox {
    DrawItem::Kind kind = DrawItem::Kind::Label;
    int sheet = 1;     // from 1, one more after every new page
    int group = 0;     // the scale group it was drawn in
    double scaleWidth = 0, scaleHeight = 0;  // that scale's extent, in its units
    std::string text;  // texts only
    FontSpec font;     // texts only
    // Points from the printable area's top left; a text's box leaves out
    // its leading and trailing blanks.
    double left = 0, top = 0, right = 0, bottom = 0;
    // A line's ends in those points, its colour (and a figure's), and
    // whether a box or circle is filled.
    DrawPoint from, to;
    Colour colour = 0;
    bool filled = false;

    bool IsText() const { return kind == DrawItem::Kind::Label; }
    // Whether the two boxes share more than their edges (by `slack` points).
    bool Overlaps(const PageBox& o, double slack = 0.01) const {
        return sheet == o.sheet && left < o.right - slack && o.left < right - slack && top < o.bottom - slack &&
               o.top < bottom - slack;
    }
    bool InScale(double width, double height) const {
        return std::abs(scaleWidth - width) < 1e-9 && std::abs(scaleHeight - height) < 1e-9;
    }
    bool InDiagram() const { return std::abs(scaleWidth - kDiagramScaleWidth) < 1e-9; }
    // The box of what a text's characters can mark, without the room for
    // accents at its top; a figure's box as it is.
    PageBox Marks() const {
        PageBox m = *this;
        if (IsText()) m.top += kSansAccentRoom * font.size;
        return m;
    }
    // Whether what the two print can meet.
    bool MarksOverlap(const PageBox& o) const { return Marks().Overlaps(o.Marks()); }
    // A text's band from the top of its capitals to its baseline, where a
    // line through it crosses what it says.
    PageBox Band() const {
        PageBox m = Marks();
        if (IsText()) m.bottom -= kSansDescent * font.size;
        return m;
    }
    // The segments a figure draws: a line, a box's edges; none for others.
    std::vector<std::pair<DrawPoint, DrawPoint>> Segments() const {
        if (kind == DrawItem::Kind::Line) return {{from, to}};
        if (kind != DrawItem::Kind::Rectangle) return {};
        const DrawPoint a{left, top}, b{right, top}, c{right, bottom}, d{left, bottom};
        return {{a, b}, {b, c}, {c, d}, {d, a}};
    }
};

// Whether the segment runs through the inside of the box (Liang-Barsky),
// more than a hair of `slack` points in from its edges.
inline bool SegmentThrough(DrawPoint p, DrawPoint q, const PageBox& b, double slack = 0.01) {
    const double x1 = b.left + slack, x2 = b.right - slack, y1 = b.top + slack, y2 = b.bottom - slack;
    return SegmentThroughBox(p, q, x1, y1, x2, y2);
}

// A surface that draws as `Surface` does and keeps the box on the sheet of
// everything drawn, in points from the printable area's top left, measured
// with the surface's own text widths and heights.
template <class Surface>
class BoxRecorder : public Surface {
public:
    using Surface::Surface;

    void SetScale(double left, double top, double width, double height) override {
        Surface::SetScale(left, top, width, height);
        ++group_;
    }
    void NewPage() override {
        Surface::NewPage();
        ++sheet_;
    }

    const std::vector<PageBox>& Boxes() const { return boxes_; }

    // The texts drawn in a scale of that extent (the report's text grid,
    // say); all texts when width is 0.
    std::vector<PageBox> TextBoxes(double width = 0, double height = 0) const {
        std::vector<PageBox> out;
        for (const PageBox& b : boxes_)
            if (b.IsText() && (width == 0 || b.InScale(width, height))) out.push_back(b);
        return out;
    }

    // The union box of everything drawn in each scale group of that extent:
    // one box per picture drawn in a picture frame of its own.
    std::vector<PageBox> GroupBoxes(double width, double height) const {
        std::map<int, PageBox> groups;
        for (const PageBox& b : boxes_) {
            if (!b.InScale(width, height)) continue;
            auto [it, fresh] = groups.try_emplace(b.group, b);
            PageBox& u = it->second;
            if (fresh) {
                u.kind = DrawItem::Kind::Rectangle;
                u.text.clear();
                continue;
            }
            u.left = std::min(u.left, b.left);
            u.top = std::min(u.top, b.top);
            u.right = std::max(u.right, b.right);
            u.bottom = std::max(u.bottom, b.bottom);
        }
        std::vector<PageBox> out;
        for (const auto& [group, box] : groups) out.push_back(box);
        return out;
    }

    // Points of the sheet per device pixel.
    double PointsPerPixel() const { return 72 / this->DotsPerInchX(); }
    // A point of the current scale, in points of the sheet.
    double Xp(double x) const {
        return (x - this->ScaleLeft()) * this->PixelWidth() / this->ScaleWidth() * PointsPerPixel();
    }
    double Yp(double y) const {
        return (y - this->ScaleTop()) * this->PixelHeight() / this->ScaleHeight() * PointsPerPixel();
    }

protected:
    void DoLine(double x1, double y1, double x2, double y2, Colour c) override {
        Surface::DoLine(x1, y1, x2, y2, c);
        PageBox& b = Keep(DrawItem::Kind::Line, {{x1, y1}, {x2, y2}});
        b.from = {Xp(x1), Yp(y1)};
        b.to = {Xp(x2), Yp(y2)};
        b.colour = c;
    }
    void DoPolyline(const std::vector<DrawPoint>& points) override {
        Surface::DoPolyline(points);
        Keep(DrawItem::Kind::Polyline, points);
    }
    void DoPolygon(const std::vector<DrawPoint>& points) override {
        Surface::DoPolygon(points);
        Keep(DrawItem::Kind::Polygon, points);
    }
    void DoRectangle(double x1, double y1, double x2, double y2) override {
        Surface::DoRectangle(x1, y1, x2, y2);
        Keep(DrawItem::Kind::Rectangle, {{x1, y1}, {x2, y2}});
    }
    void DoEllipse(double cx, double cy, double rx, double ry) override {
        Surface::DoEllipse(cx, cy, rx, ry);
        Keep(DrawItem::Kind::Ellipse, {{cx - rx, cy - ry}, {cx + rx, cy + ry}});
    }
    void DoCircle(double cx, double cy, double radius, Colour c) override {
        Surface::DoCircle(cx, cy, radius, c);
        // The radius is in x units; the circle is round on the sheet.
        const double r = std::abs(radius * this->PixelWidth() / this->ScaleWidth() * PointsPerPixel());
        PageBox& b = Keep(DrawItem::Kind::Circle, {{cx, cy}});
        b.colour = c;
        b.left -= r;
        b.right += r;
        b.top -= r;
        b.bottom += r;
    }
    void DoPoint(double x, double y) override {
        Surface::DoPoint(x, y);
        Keep(DrawItem::Kind::Point, {{x, y}});
    }
    void DoText(double x, double y, const std::string& text) override {
        Surface::DoText(x, y, text);
        // The box of what the text shows: its blanks at either end show
        // nothing.
        PageBox& b = Keep(DrawItem::Kind::Label, {{x, y}});
        b.text = text;
        b.font = this->Font();
        const std::size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
        const double origin = b.left;
        b.left = origin + WidthPoints(text.substr(0, std::min(first, text.size())));
        b.right = last == std::string::npos ? b.left : origin + WidthPoints(text.substr(0, last + 1));
        b.bottom = b.top + std::abs(this->TextHeight(text) * this->PixelHeight() / this->ScaleHeight()) * PointsPerPixel();
    }

private:
    double WidthPoints(const std::string& text) const {
        return std::abs(this->TextWidth(text) * this->PixelWidth() / this->ScaleWidth()) * PointsPerPixel();
    }
    PageBox& Keep(DrawItem::Kind kind, const std::vector<DrawPoint>& points) {
        PageBox& b = boxes_.emplace_back();
        b.kind = kind;
        b.sheet = sheet_;
        b.group = group_;
        b.scaleWidth = this->ScaleWidth();
        b.scaleHeight = this->ScaleHeight();
        b.left = b.top = 1e300;
        b.right = b.bottom = -1e300;
        b.colour = this->ForeColour();
        b.filled = this->Filled();
        for (const DrawPoint& p : points) {
            const double x = Xp(p.x), y = Yp(p.y);
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
        return b;
    }

    int sheet_ = 1;
    int group_ = 0;
    std::vector<PageBox> boxes_;
};

// A printable area of widthPoints by heightPoints, at `dpi` device pixels
// per inch, with the sans face's widths and heights.
class MeasuredPage : public BoxRecorder<RecordingSurface> {
public:
    MeasuredPage(double widthPoints, double heightPoints, double dpi = 1200)
        : BoxRecorder<RecordingSurface>(static_cast<int>(std::lround(widthPoints * dpi / 72)),
                                        static_cast<int>(std::lround(heightPoints * dpi / 72)), dpi) {}

    double WidthPoints() const { return PixelWidth() * PointsPerPixel(); }
    double HeightPoints() const { return PixelHeight() * PointsPerPixel(); }

    double TextWidth(const std::string& text) const override {
        return std::abs(SansWidthPoints(text, Font()) / PointsPerPixel() * ScaleWidth() / PixelWidth());
    }
    double TextHeight(const std::string& text) const override {
        const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
        return std::abs(lines * kSansLineHeight * Font().size / PointsPerPixel() * ScaleHeight() / PixelHeight());
    }
};

}  // namespace tavrik::testing
