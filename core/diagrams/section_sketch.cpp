#include "diagrams/section_sketch.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"

namespace tavrik {

namespace {

constexpr Colour kOutline = Rgb(20, 20, 20);
constexpr Colour kSteel = Rgb(214, 224, 236);
constexpr Colour kPlate = Rgb(246, 214, 170);
constexpr Colour kDimension = Rgb(0, 60, 150);
constexpr Colour kAxis = Rgb(150, 30, 30);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr const char* kLabelFont = "Liberation Serif";

// The pictures are drawn in section units and shown at this many screen
// pixels per unit.
constexpr double kSectionScale = 0.8;

// A quadratic curve from a over the control point c to b, as chords.
void QuadTo(std::vector<DrawPoint>& path, DrawPoint c, DrawPoint b) {
    const DrawPoint a = path.back();
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps, u = 1 - t;
        path.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
    }
}

// Drawing in section units mapped onto a box of the surface: (x, y) of the
// picture (origin at the web's centre on the section's top) goes to
// (bx + kx (x + ox), by + ky (y + oy)).
class Pen {
public:
    Pen(DrawSurface& s, double bx, double by, double kx, double ky, double ox, double oy)
        : s_(s), bx_(bx), by_(by), kx_(kx), ky_(ky), ox_(ox), oy_(oy) {
        const double sw = s.ScaleWidth(), sh = s.ScaleHeight();
        const double px = sw != 0 ? kx * std::abs(s.PixelWidth() / sw) : 1;
        const double py = sh != 0 ? ky * std::abs(s.PixelHeight() / sh) : 1;
        devicePx_ = std::min(px, py);
        dpi_ = s.DotsPerInchY() > 0 ? s.DotsPerInchY() : 96;
    }

    DrawPoint Map(DrawPoint p) const { return {bx_ + kx_ * (p.x + ox_), by_ + ky_ * (p.y + oy_)}; }

    void Stroke(Colour c, double width, LineStyle style = LineStyle::Solid) {
        s_.SetForeColour(c);
        s_.SetLineWidth(width * devicePx_);
        s_.SetLineStyle(style);
    }
    void Line(DrawPoint a, DrawPoint b) {
        const DrawPoint p = Map(a), q = Map(b);
        s_.SetFilled(false);
        s_.Line(p.x, p.y, q.x, q.y);
    }
    void Area(std::vector<DrawPoint> pts, Colour fill) {
        for (DrawPoint& p : pts) p = Map(p);
        s_.SetFillColour(fill);
        s_.SetFilled(true);
        s_.Polygon(pts);
        s_.SetFilled(false);
    }
    void Box(double x, double y, double w, double h, Colour fill) {
        Area({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, fill);
    }
    void Disc(DrawPoint c, double radius, Colour fill) {
        const DrawPoint p = Map(c);
        s_.SetFillColour(fill);
        s_.SetFilled(true);
        s_.Circle(p.x, p.y, radius * kx_);
        s_.SetFilled(false);
    }

    // Text of a pixel size in section units, its top left at (x, y).
    void Text(double x, double y, const std::string& t) {
        const DrawPoint p = Map({x, y});
        s_.DrawText(p.x, p.y, t);
    }
    void Font(double sizePx, bool italic) {
        s_.SetFont(kLabelFont, sizePx * devicePx_ / dpi_ * 72.0, false, italic, false);
    }
    double TextWidth(const std::string& t) const { return kx_ > 0 ? s_.TextWidth(t) / kx_ : 0; }
    double TextHeight(const std::string& t) const { return ky_ > 0 ? s_.TextHeight(t) / ky_ : 0; }

private:
    DrawSurface& s_;
    double bx_, by_, kx_, ky_, ox_, oy_;
    double devicePx_ = 1, dpi_ = 96;
};

void ArrowHead(Pen& p, DrawPoint from, DrawPoint tip, double size = 6) {
    const double len = std::hypot(from.x - tip.x, from.y - tip.y);
    if (len <= 0) return;
    const DrawPoint u{(from.x - tip.x) / len, (from.y - tip.y) / len};
    const DrawPoint n{-u.y, u.x};
    p.Stroke(kDimension, 0.01);
    p.Area({tip,
            {tip.x + u.x * size + n.x * size * 0.35, tip.y + u.y * size + n.y * size * 0.35},
            {tip.x + u.x * size - n.x * size * 0.35, tip.y + u.y * size - n.y * size * 0.35}},
           kDimension);
}

// A dimension line between a and b with arrows at both ends.
void Dimension(Pen& p, DrawPoint a, DrawPoint b) {
    p.Stroke(kDimension, 1);
    p.Line(a, b);
    ArrowHead(p, b, a);
    ArrowHead(p, a, b);
}

void Extension(Pen& p, DrawPoint a, DrawPoint b) {
    p.Stroke(kDimension, 0.7);
    p.Line(a, b);
}

// Arrows from outside pointing at the two faces of a thin part.
void ThicknessArrowsH(Pen& p, double x1, double x2, double y, double len) {
    p.Stroke(kDimension, 1);
    p.Line({x1 - len, y}, {x2 + len, y});
    ArrowHead(p, {x1 - len, y}, {x1, y});
    ArrowHead(p, {x2 + len, y}, {x2, y});
}

void ThicknessArrowsV(Pen& p, double x, double y1, double y2, double len) {
    p.Stroke(kDimension, 1);
    p.Line({x, y1 - len}, {x, y2 + len});
    ArrowHead(p, {x, y1 - len}, {x, y1});
    ArrowHead(p, {x, y2 + len}, {x, y2});
}

// Text centred on a point, or with its left end at x and centred on y.
void Label(Pen& p, DrawPoint centre, const std::string& text, double px, bool italic = true,
           Colour colour = kDimension) {
    p.Font(px, italic);
    p.Stroke(colour, 1);
    p.Text(centre.x - p.TextWidth(text) / 2, centre.y - p.TextHeight(text) / 2, text);
}

void LabelLeft(Pen& p, DrawPoint at, const std::string& text, double px, bool italic = true) {
    p.Font(px, italic);
    p.Stroke(kDimension, 1);
    p.Text(at.x, at.y - p.TextHeight(text) / 2, text);
}

void Circled(Pen& p, DrawPoint centre, const std::string& text) {
    p.Stroke(kOutline, 1);
    p.Disc(centre, 10, kWhite);
    Label(p, centre, text, 14, false, kOutline);
}

void AxisLine(Pen& p, DrawPoint a, DrawPoint b) {
    p.Stroke(kAxis, 0.9, LineStyle::DashDot);
    p.Line(a, b);
    p.Stroke(kAxis, 0.9);
}

// Height of the elastic centroid above the underside, from the drawn shape.
double CentroidFromBottom(const SectionShape& s) {
    const double hw = s.h - s.tf1 - s.tf2;
    double a = s.b1 * s.tf1 + s.b2 * s.tf2 + hw * s.tw;
    double m = s.b1 * s.tf1 * (s.h - s.tf1 / 2) + s.b2 * s.tf2 * s.tf2 / 2 + hw * s.tw * (s.tf2 + hw / 2);
    if (s.plates) {
        const double ap = 2 * s.hr * s.tr;
        m += ap * (s.h - s.tf1 / 2 - s.hr / 2);
        a += ap;
    }
    return m / a;
}

// The drawing's extent around the section: room for h (and hr) on the left,
// b above, b2 below, ez and Y on the right.
struct Extent {
    double plateOut, halfWidth, left, top, bottom, right;
    double Width() const { return left + 2 * halfWidth + right; }
    double Height(const SectionShape& s) const { return top + s.h + bottom; }
};

Extent ExtentOf(const SectionShape& s) {
    Extent e{};
    e.plateOut = s.b1 / 2 + (s.plates ? s.tr : 0);
    e.halfWidth = std::max(e.plateOut, s.b2 / 2);
    e.left = s.plates ? 84 : 60;
    e.top = 44;
    e.bottom = s.mono ? 50 : 36;
    e.right = 84;
    return e;
}

void DrawShape(Pen& p, const SectionShape& s, const Extent& e) {
    p.Stroke(kOutline, 1.3);
    p.Area(SectionOutline(s), kSteel);
    if (s.welded) {
        p.Stroke(kOutline, 0.8);
        for (const auto& t : WeldFilletTriangles(s)) p.Area(t, kOutline);
    }
    if (s.plates) {
        p.Stroke(kOutline, 1.2);
        for (int side : {-1, 1}) {
            const double xi = side > 0 ? s.b1 / 2 : -s.b1 / 2 - s.tr;
            p.Box(xi, s.tf1 / 2, s.tr, s.hr, kPlate);
        }
    }
    const double xL = -e.halfWidth, xR = e.halfWidth;
    constexpr double labelPx = 16;

    // h, on the left (outside the plate height hr when there are plates).
    const double hx = xL - (s.plates ? 46 : 28);
    Extension(p, {-s.b1 / 2 - 4, 0}, {hx - 6, 0});
    Extension(p, {-s.b2 / 2 - 4, s.h}, {hx - 6, s.h});
    Dimension(p, {hx, 0}, {hx, s.h});
    Label(p, {hx - 12, s.h * 0.5}, "h", labelPx);

    // b or b1, above.
    const double by = -22;
    Extension(p, {-s.b1 / 2, -4}, {-s.b1 / 2, by - 6});
    Extension(p, {s.b1 / 2, -4}, {s.b1 / 2, by - 6});
    Dimension(p, {-s.b1 / 2, by}, {s.b1 / 2, by});
    Label(p, {s.b1 * 0.2, by - 11}, s.mono ? "b1" : "b", labelPx);

    // b2, below.
    if (s.mono) {
        const double b2y = s.h + 22;
        Extension(p, {-s.b2 / 2, s.h + 4}, {-s.b2 / 2, b2y + 6});
        Extension(p, {s.b2 / 2, s.h + 4}, {s.b2 / 2, b2y + 6});
        Dimension(p, {-s.b2 / 2, b2y}, {s.b2 / 2, b2y});
        Label(p, {-s.b2 * 0.25, b2y + 12}, "b2", labelPx);
    }

    // Flange thicknesses: arrows near the left flange tips.
    const double tfx = -s.b1 / 2 + 14;
    ThicknessArrowsV(p, tfx, 0, s.tapered ? s.tf1 * 0.9 : s.tf1, 12);
    LabelLeft(p, {tfx + 5, s.tf1 + 22}, s.mono ? "tf1" : "tf", labelPx);
    if (s.mono) {
        const double tf2x = -s.b2 / 2 + 14;
        ThicknessArrowsV(p, tf2x, s.h - s.tf2, s.h, 12);
        LabelLeft(p, {tf2x + 5, s.h - s.tf2 - 22}, "tf2", labelPx);
    }

    // Web thickness, below mid-height.
    const double twy = s.h * 0.64;
    ThicknessArrowsH(p, -s.tw / 2, s.tw / 2, twy, 16);
    LabelLeft(p, {s.tw / 2 + 18, twy - 11}, "tw", labelPx);

    // Root radius of a rolled section: a leader to the upper right fillet.
    if (s.r > 0) {
        const double root = s.tapered ? s.tf1 * 1.35 : s.tf1;
        const DrawPoint fillet{s.tw / 2 + s.r * 0.3, root + s.r * 0.3};
        const DrawPoint end{s.tw / 2 + 28, root + 32};
        p.Stroke(kDimension, 1);
        p.Line(end, fillet);
        ArrowHead(p, end, fillet, 5);
        LabelLeft(p, {end.x + 2, end.y + 5}, "r", labelPx);
    }

    // Plates: hr beside the left plate, tr across the right one near its foot.
    if (s.plates) {
        const double top1 = s.tf1 / 2, foot = s.tf1 / 2 + s.hr;
        const double hrx = -e.plateOut - 16;
        Extension(p, {-e.plateOut - 3, top1}, {hrx - 6, top1});
        Extension(p, {-e.plateOut - 3, foot}, {hrx - 6, foot});
        Dimension(p, {hrx, top1}, {hrx, foot});
        Label(p, {hrx - 11, top1 + s.hr * 0.55}, "hr", labelPx);
        const double ty = foot - 14;
        ThicknessArrowsH(p, s.b1 / 2, e.plateOut, ty, 12);
        LabelLeft(p, {e.plateOut + 8, ty - 10}, "tr", labelPx);
    }

    // Centroid, axes and ez.
    const double yc = s.h - CentroidFromBottom(s);
    const double ezx = xR + 26;
    AxisLine(p, {xL - 10, yc}, {ezx + 18, yc});
    Label(p, {ezx + 30, yc - 1}, "Y", labelPx, false, kAxis);
    AxisLine(p, {0, -38}, {0, s.h + (s.mono ? 40 : 26)});
    Label(p, {11, s.h + (s.mono ? 40 : 26)}, "Z", labelPx, false, kAxis);
    Extension(p, {s.b2 / 2 + 4, s.h}, {ezx + 6, s.h});
    Dimension(p, {ezx, yc}, {ezx, s.h});
    LabelLeft(p, {ezx + 5, (yc + s.h) / 2}, "ez", labelPx);

    // Flange numbers: 1 the top flange, 2 the bottom flange.
    Circled(p, {e.plateOut + 16, -14}, "1");
    Circled(p, {s.b2 / 2 + 16, s.h + 14}, "2");
}

// The shape of a picture, false for a name that is no section picture.
bool ShapeOf(const std::string& name, SectionShape& shape) {
    const bool plates = name.size() > 2 && name.compare(name.size() - 2, 2, "r2") == 0;
    const std::string base = plates ? name.substr(0, name.size() - 2) : name;
    if (base == "picHEA") shape = {170, 196, 196, 12, 12, 8, 13};
    else if (base == "picHEB") shape = {190, 190, 190, 17, 17, 11, 14};
    else if (base == "picHEM") shape = {205, 194, 194, 26, 26, 16, 14};
    else if (base == "picIPE") shape = {210, 106, 106, 11, 11, 7, 10};
    else if (base == "picIPN") shape = {210, 96, 96, 13, 13, 8, 5, true};
    else if (base == "picIs") shape = {205, 180, 180, 16, 16, 8, 0, false, true, false};
    else if (base == "picIu") shape = {205, 180, 124, 15, 20, 8, 0, false, true, true};
    else return false;
    if (plates) {
        shape.plates = true;
        shape.tr = 7;
        shape.hr = shape.h * 0.36;
    }
    return true;
}

}  // namespace

std::vector<DrawPoint> SectionOutline(const SectionShape& s) {
    const double h = s.h, w = s.tw / 2, b1 = s.b1 / 2, b2 = s.b2 / 2, r = s.r;
    std::vector<DrawPoint> path;
    // The flange faces where they meet the web's fillets: sloping to the tips
    // on tapered flanges.
    const double tip1 = s.tapered ? s.tf1 * 0.55 : s.tf1, root1 = s.tapered ? s.tf1 * 1.35 : s.tf1;
    const double tip2 = s.tapered ? s.tf2 * 0.55 : s.tf2, root2 = s.tapered ? s.tf2 * 1.35 : s.tf2;
    path.push_back({-b1, 0});
    path.push_back({b1, 0});
    path.push_back({b1, tip1});
    path.push_back({w + r, root1});
    if (r > 0) QuadTo(path, {w, root1}, {w, root1 + r});
    path.push_back({w, h - root2 - r});
    if (r > 0) QuadTo(path, {w, h - root2}, {w + r, h - root2});
    path.push_back({b2, h - tip2});
    path.push_back({b2, h});
    path.push_back({-b2, h});
    path.push_back({-b2, h - tip2});
    path.push_back({-w - r, h - root2});
    if (r > 0) QuadTo(path, {-w, h - root2}, {-w, h - root2 - r});
    path.push_back({-w, root1 + r});
    if (r > 0) QuadTo(path, {-w, root1}, {-w - r, root1});
    path.push_back({-b1, tip1});
    return path;
}

std::vector<std::vector<DrawPoint>> WeldFilletTriangles(const SectionShape& s, double size) {
    const double w = s.tw / 2;
    std::vector<std::vector<DrawPoint>> out;
    for (int side : {-1, 1}) {
        out.push_back({{side * w, s.tf1}, {side * (w + size), s.tf1}, {side * w, s.tf1 + size}});
        out.push_back({{side * w, s.h - s.tf2}, {side * (w + size), s.h - s.tf2}, {side * w, s.h - s.tf2 - size}});
    }
    return out;
}

bool IsSectionPicture(const std::string& name) {
    SectionShape shape;
    return ShapeOf(name, shape);
}

SketchSize SectionPictureSize(const std::string& name) {
    SectionShape shape;
    if (!ShapeOf(name, shape)) return {};
    const Extent e = ExtentOf(shape);
    return {std::ceil(e.Width() * kSectionScale), std::ceil(e.Height(shape) * kSectionScale)};
}

void DrawSectionPicture(DrawSurface& s, const std::string& name, double x, double y, double width,
                        double height) {
    SectionShape shape;
    if (!ShapeOf(name, shape)) return;
    const Extent e = ExtentOf(shape);
    Pen p(s, x, y, width / e.Width(), height / e.Height(shape), e.left + e.halfWidth, e.top);
    DrawShape(p, shape, e);
    s.SetLineStyle(LineStyle::Solid);
    s.SetFilled(false);
}

}  // namespace tavrik
