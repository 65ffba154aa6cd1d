/*
 * Draws the fatigue reference pictures: two girder sketches, for a runway beam under an overhead
 * crane and for a monorail, with numbered detail marks, and seven tables of detail categories,
 * each row holding its category, a small sketch and a wrapped description. All drawing goes
 * through Canvas, which maps design pixels to surface units by an offset and a stretch per axis
 * and turns design font sizes into points. DrawTable lowers the text size until every row fits,
 * spreads the leftover height over the rows, then draws each sketch through its own Canvas scaled
 * into its cell. The public entry points reset the pen before and after drawing, because a
 * DrawSurface keeps its state from one drawing to the next.
 */
#include "diagrams/fatigue_pictures.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace tavrik {
namespace {

// Colours are written with red in the low byte, as Colour takes them, so 0x0000C0 is a red and
// 0xF0E8E0 leans to blue.
constexpr Colour kBlack = 0;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kSteel = 0xD8D8D8;     // section faces
constexpr Colour kWeld = 0x404040;      // weld metal
constexpr Colour kStiffener = 0xB8B8B8;
constexpr Colour kMark = 0x0000C0;      // detail marks: dark red
constexpr Colour kGrid = 0x808080;
constexpr Colour kHeader = 0xF0E8E0;    // table heading: light blue-grey
// Already a platform face, so PlatformFamily hands it on unchanged.
constexpr const char* kFont = "Liberation Sans";

// Drawing in design pixels: (x, y) of the design maps to x0 + k x, y0 + k y.
class Canvas {
public:
    // One design pixel is kx units across and ky units down (the same on a
    // screen; a printed box may stretch the picture).
    Canvas(DrawSurface& s, double x0, double y0, double kx, double ky)
        : s_(s), x0_(x0), y0_(y0), kx_(kx), ky_(ky) {}
    // Same stretch on both axes, as the tables and their sketches use.
    Canvas(DrawSurface& s, double x0, double y0, double k) : Canvas(s, x0, y0, k, k) {}

    DrawSurface& surface() { return s_; }

    // Canvas keeps its own copy of the fore colour, because Area and Arrow need it after they have
    // changed the surface's colour. Colours set on the surface directly are not tracked here.
    void Colour(tavrik::Colour c) {
        fore_ = c;
        s_.SetForeColour(c);
    }
    void Width(double w) { s_.SetLineWidth(w); }
    void Style(LineStyle st) { s_.SetLineStyle(st); }

    void Line(double x1, double y1, double x2, double y2) { s_.Line(X(x1), Y(y1), X(x2), Y(y2)); }
    // The outline is drawn in the current fore colour. Filling is switched off again, so later
    // rectangles, polygons and circles are outlines unless they ask for a fill.
    void Box(double x1, double y1, double x2, double y2, tavrik::Colour fill) {
        s_.SetFillColour(fill);
        s_.SetFilled(true);
        s_.Rectangle(X(x1), Y(y1), X(x2), Y(y2));
        s_.SetFilled(false);
    }
    // Outline only; this relies on filling being off, which Box, Poly and Circle leave it.
    void Frame(double x1, double y1, double x2, double y2) { s_.Rectangle(X(x1), Y(y1), X(x2), Y(y2)); }
    // A filled area without an outline.
    void Area(double x1, double y1, double x2, double y2, tavrik::Colour fill) {
        // An outline in the fill colour disappears into the fill. Afterwards the fore colour goes
        // back to the Canvas copy, not to whatever the surface held before.
        s_.SetForeColour(fill);
        Box(x1, y1, x2, y2, fill);
        s_.SetForeColour(fore_);
    }
    void Poly(std::vector<DrawPoint> pts, tavrik::Colour fill) {
        // The points are taken by value so that they can be mapped in place.
        for (DrawPoint& p : pts) p = {X(p.x), Y(p.y)};
        s_.SetFillColour(fill);
        s_.SetFilled(true);
        s_.Polygon(pts);
        s_.SetFilled(false);
    }
    void Polyline(std::vector<DrawPoint> pts) {
        for (DrawPoint& p : pts) p = {X(p.x), Y(p.y)};
        s_.Polyline(pts);
    }
    void Circle(double cx, double cy, double r, bool fill = false, tavrik::Colour c = kWhite) {
        s_.SetFillColour(c);
        s_.SetFilled(fill);
        // The radius is scaled by kx only, matching DrawSurface::Circle, whose radius is in x
        // units, so the circle stays round on a stretched canvas. With fill false the fill colour
        // is set but unused.
        s_.Circle(X(cx), Y(cy), r * kx_);
        s_.SetFilled(false);
    }
    // Line with an arrowhead at (x2, y2).
    void Arrow(double x1, double y1, double x2, double y2, double head = 5) {
        // The head is a triangle with its tip at (x2, y2) and its base `head` back along the line,
        // 0.45 head to either side. From (0,0) to (10,0) with head 5: the unit vector is (1,0) and
        // the base corners are (5,-2.25) and (5,2.25). A zero-length arrow draws the degenerate
        // line and no head.
        Line(x1, y1, x2, y2);
        const double len = std::hypot(x2 - x1, y2 - y1);
        if (len <= 0) return;
        const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
        Poly({{x2, y2},
              {x2 - head * ux + head * 0.45 * uy, y2 - head * uy - head * 0.45 * ux},
              {x2 - head * ux - head * 0.45 * uy, y2 - head * uy + head * 0.45 * ux}},
             fore_);
    }
    // A dimension between two points of a horizontal or vertical line, with
    // its label beside the middle.
    void Dimension(double x1, double y1, double x2, double y2, const std::string& label, double size = 11) {
        // Both arrows start at the middle and end on the two points, so the heads sit on the ends.
        // The line counts as horizontal only when it runs further in x than in y; a tie, a single
        // point included, is drawn as vertical. Ticks stand 4 px across each end.
        const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
        Arrow(mx, my, x1, y1, 4);
        Arrow(mx, my, x2, y2, 4);
        const bool horizontal = std::abs(y2 - y1) < std::abs(x2 - x1);
        if (horizontal) {
            Line(x1, y1 - 4, x1, y1 + 4);
            Line(x2, y2 - 4, x2, y2 + 4);
            // Centred above the line, its top size + 2 above it; a vertical dimension puts the
            // label right of the middle instead.
            Text(mx - TextWidth(label, size) / 2, my - size - 2, label, size, false, true);
        } else {
            Line(x1 - 4, y1, x1 + 4, y1);
            Line(x2 - 4, y2, x2 + 4, y2);
            Text(mx + 4, my - size / 2 - 1, label, size, false, true);
        }
    }

    void Text(double x, double y, const std::string& t, double sizePx, bool bold = false, bool italic = false) {
        // The surface font is shared state, so every text sets its own font first.
        Font(sizePx, bold, italic);
        s_.DrawText(X(x), Y(y), t);
    }
    double TextWidth(const std::string& t, double sizePx, bool bold = false, bool italic = false) {
        Font(sizePx, bold, italic);
        // Converts the surface's width back to design pixels by dividing by kx. A non-positive kx
        // gives 0. Measuring also leaves the surface font set to this size.
        return kx_ > 0 ? s_.TextWidth(t) / kx_ : 0;
    }
    // A detail mark: the text with a leader to the point it names.
    void Mark(double tx, double ty, const std::string& t, double px, double py) {
        Colour(kMark);
        Width(1);
        const double w = TextWidth(t, 11, true);
        // The leader starts at the edge of the text that faces the point: just left of the text
        // when the point lies to its left, otherwise just past its right end. ty + 6 is about the
        // middle of an 11 px text line.
        const double ax = px < tx ? tx - 1 : tx + w + 1;
        Line(ax, ty + 6, px, py);
        Circle(px, py, 1.5, true, kMark);
        Text(tx, ty, t, 11, true);
        // Ends in black whatever colour was set before; the line width stays at 1.
        Colour(kBlack);
    }

    double X(double x) const { return x0_ + kx_ * x; }
    double Y(double y) const { return y0_ + ky_ * y; }

private:
    // Font sizes are design pixels; the surface wants points on its device.
    // A stretched picture takes the smaller of its two stretches, so that
    // texts keep to the room the design gives them.
    void Font(double sizePx, bool bold, bool italic) {
        // By default a design pixel is taken as 1/96 inch, so 11 px gives 8.25 pt. When the
        // surface reports a scale and a density, inchX is the inches one design pixel covers
        // across: kx user units, times device pixels per user unit, divided by the dots per inch.
        // On a 96 dpi surface scaled in pixels with k = 2, that is 2/96 inch, and 11 px becomes
        // 16.5 pt. abs() lets a negative ScaleHeight through.
        double pt = sizePx * 72.0 / 96.0;
        const double sw = s_.ScaleWidth(), sh = s_.ScaleHeight();
        if (sw != 0 && sh != 0 && s_.DotsPerInchX() > 0 && s_.DotsPerInchY() > 0) {
            const double inchX = kx_ * std::abs(s_.PixelWidth() / sw) / s_.DotsPerInchX();
            const double inchY = ky_ * std::abs(s_.PixelHeight() / sh) / s_.DotsPerInchY();
            pt = sizePx * std::min(inchX, inchY) * 72.0;
        }
        s_.SetFont(kFont, pt, bold, italic, false);
    }

    DrawSurface& s_;
    double x0_, y0_, kx_, ky_;
    tavrik::Colour fore_ = kBlack;
};

// Restores the pen state the figures here rely on. Fill colour and font are not reset, since every
// filled figure and every text sets its own.
void Reset(DrawSurface& s) {
    s.SetForeColour(kBlack);
    s.SetLineWidth(1);
    s.SetLineStyle(LineStyle::Solid);
    s.SetFilled(false);
}

// A wheel load arrow down onto (x, y).
void WheelLoad(Canvas& c, double x, double y, double len = 18) { c.Arrow(x, y - len, x, y, 5); }

// ---------------------------------------------------------------------------
// Girder sketches

// The axes y and z through a section's centroid.
void Axes(Canvas& c, double cx, double cy, double left, double right, double top, double bottom) {
    // Dash-dot centre lines, then solid arrowheads at the right and bottom ends. The style has to
    // go back to solid because the surface keeps it for every later line.
    c.Style(LineStyle::DashDot);
    c.Line(left, cy, right, cy);
    c.Line(cx, top, cx, bottom);
    c.Style(LineStyle::Solid);
    c.Arrow(right - 12, cy, right, cy, 5);
    c.Arrow(cx, bottom - 12, cx, bottom, 5);
    c.Text(right - 8, cy + 2, "y", 11, false, true);
    c.Text(cx + 4, bottom - 13, "z", 11, false, true);
}

// top and bottom are the outer faces. The flanges take the full width b and thickness tf, and the
// web fills the height between them.
void ISection(Canvas& c, double cx, double top, double bottom, double b, double tf, double tw) {
    c.Box(cx - b / 2, top, cx + b / 2, top + tf, kSteel);
    c.Box(cx - tw / 2, top + tf, cx + tw / 2, bottom - tf, kSteel);
    c.Box(cx - b / 2, bottom - tf, cx + b / 2, bottom, kSteel);
}

// Fillet welds either side of a web at a flange face y (below when `down`).
void WebFillets(Canvas& c, double cx, double tw, double y, bool down, double size = 4) {
    // Each weld is a triangle in the corner between a web face and the flange face. The sign of d
    // sends the leg down from the underside of a top flange, or up from the upper face of a bottom
    // flange.
    const double d = down ? size : -size;
    c.Poly({{cx - tw / 2, y}, {cx - tw / 2 - size, y}, {cx - tw / 2, y + d}}, kWeld);
    c.Poly({{cx + tw / 2, y}, {cx + tw / 2 + size, y}, {cx + tw / 2, y + d}}, kWeld);
}

void OverheadSection(Canvas& c) {
    // Design pixels of the kFatigueSketchWidth by kFatigueSketchHeight layout; the section stands
    // on the left around x = 68.
    const double cx = 68, top = 36, bottom = 160, b = 84, tf = 8, tw = 6;
    // Stiffeners at the support, behind the web.
    c.Box(cx - b / 2 + 4, top + tf, cx - tw / 2, bottom - tf, kStiffener);
    c.Box(cx + tw / 2, top + tf, cx + b / 2 - 4, bottom - tf, kStiffener);
    ISection(c, cx, top, bottom, b, tf, tw);
    WebFillets(c, cx, tw, top + tf, true);
    WebFillets(c, cx, tw, bottom - tf, false);
    // Rail: foot, web and head.
    c.Box(cx - 16, top - 4, cx + 16, top, kSteel);
    c.Box(cx - 4, top - 14, cx + 4, top - 4, kSteel);
    c.Box(cx - 10, top - 22, cx + 10, top - 14, kSteel);
    WheelLoad(c, cx, top - 22, 12);
    // The centroid height 98 is the middle of top 36 and bottom 160.
    Axes(c, cx, 98, 16, 126, 8, 186);
    // Each Mark call gives the top left of the label first, then the point its leader ends on.
    c.Mark(100, 2, "1", cx + 10, top - 18);
    // The stiffener's weld to the bottom flange.
    c.Mark(92, 168, "6 / W3", cx + 20, bottom - tf - 1);
}

void OverheadElevation(Canvas& c) {
    const double left = 150, right = 300, top = 36, tf = 8, bottom = 140;
    const double support = 170;
    // Rail and girder.
    c.Box(left, top - 8, right, top, kSteel);
    c.Box(left, top, right, top + tf, kSteel);
    c.Box(left, bottom - tf, right, bottom, kSteel);
    // The web shows only as its end lines between the flanges.
    c.Line(left, top + tf, left, bottom - tf);
    c.Line(right, top + tf, right, bottom - tf);
    // Stiffener at the support, the support below it.
    c.Box(support - 3, top + tf, support + 3, bottom - tf, kStiffener);
    // Two arrows pointing at the stiffener from either side mark its thickness t.
    c.Arrow(support - 14, 100, support - 3, 100, 4);
    c.Arrow(support + 14, 100, support + 3, 100, 4);
    c.Text(support + 8, 86, "t", 11, false, true);
    // The white triangle under the support line is the support symbol.
    c.Poly({{support, bottom}, {support - 7, bottom + 8}, {support + 7, bottom + 8}}, kWhite);
    c.Dimension(support - 12, bottom + 26, support + 12, bottom + 26, "e");
    // The wheel on the rail.
    c.Circle(258, top - 18, 10);
    c.Circle(258, top - 18, 2, true, kBlack);
    // Splice, and its distance from the support.
    const double splice = 222;
    // A double width makes the splice stand out; the width goes back to 1 because the surface
    // keeps it.
    c.Width(2);
    c.Line(splice, top - 8, splice, bottom);
    c.Width(1);
    c.Dimension(support, bottom + 44, splice, bottom + 44, "d");
    // Extension lines from the support and the splice reach down past the dimension line at bottom
    // + 44.
    c.Line(support, bottom + 8, support, bottom + 48);
    c.Line(splice, bottom, splice, bottom + 48);
    c.Mark(228, 80, "5", splice, 82);
    c.Mark(262, 52, "3 / W1", 285, top + tf);
    c.Mark(262, 112, "4 / W2", 285, bottom - tf);
    c.Mark(180, 62, "6 / W3", support + 3, 70);
    c.Mark(180, 124, "2", support + 3, bottom - tf);
}

// A bolted splice with cover plates, at distance d from a support.
void AlternativeSplice(Canvas& c) {
    // Drawn to the right of the elevation, between x 308 and 368.
    const double left = 308, right = 368, top = 56, tf = 6, bottom = 118, support = 314, splice = 346;
    c.Box(left, top, right, top + tf, kSteel);
    c.Box(left, bottom - tf, right, bottom, kSteel);
    c.Line(left, top + tf, left, bottom - tf);
    c.Line(right, top + tf, right, bottom - tf);
    c.Box(splice - 10, top - 4, splice + 10, top, kStiffener);
    c.Box(splice - 10, bottom, splice + 10, bottom + 4, kStiffener);
    c.Box(splice - 8, top + tf + 6, splice + 8, bottom - tf - 6, kStiffener);
    c.Line(splice, top - 4, splice, bottom + 4);
    // Bolt pairs every 10 px from 12 below the top flange while above 8 px short of the bottom
    // flange: y runs 74, 84 and 94 (104 is not below 104), giving three pairs.
    for (double y = top + tf + 12; y < bottom - tf - 8; y += 10) {
        c.Circle(splice - 4, y, 1.5, true, kBlack);
        c.Circle(splice + 4, y, 1.5, true, kBlack);
    }
    c.Poly({{support, bottom}, {support - 6, bottom + 8}, {support + 6, bottom + 8}}, kWhite);
    c.Dimension(support, bottom + 22, splice, bottom + 22, "d");
    c.Line(splice, bottom + 4, splice, bottom + 26);
    c.Mark(350, 36, "5", splice + 2, top - 2);
}

void MonorailSection(Canvas& c) {
    const double cx = 68, top = 34, bottom = 150, b = 84, tf = 8, tw = 6;
    // Hanger on the top flange.
    c.Box(cx - 24, top - 8, cx + 24, top, kStiffener);
    c.Box(cx - 6, top - 26, cx + 6, top - 8, kStiffener);
    c.Circle(cx, top - 19, 3);
    ISection(c, cx, top, bottom, b, tf, tw);
    WebFillets(c, cx, tw, top + tf, true);
    WebFillets(c, cx, tw, bottom - tf, false);
    // The hoist's wheels on the bottom flange, either side of the web.
    for (double wx : {cx - 24.0, cx + 24.0}) {
        c.Circle(wx, bottom - tf - 9, 9);
        c.Circle(wx, bottom - tf - 9, 2, true, kBlack);
    }
    // The centroid height 92 is the middle of top 34 and bottom 150.
    Axes(c, cx, 92, 16, 126, 6, 186);
    c.Mark(96, 162, "6 / W4", cx + tw / 2 + 2, bottom - tf - 2);
}

void MonorailElevation(Canvas& c) {
    const double left = 150, right = 366, top = 40, tf = 8, bottom = 138;
    const double support = 196, e = 28;
    // Support above, the support plate of thickness t, the girder below.
    c.Box(support - 26, 4, support + 26, 16, kStiffener);
    c.Box(support - e / 2, 16, support + e / 2, top, kSteel);
    c.Poly({{support + e / 2, top}, {support + e / 2 + 4, top}, {support + e / 2, top - 4}}, kWeld);
    c.Poly({{support - e / 2, top}, {support - e / 2 - 4, top}, {support - e / 2, top - 4}}, kWeld);
    c.Dimension(support - e / 2, 178, support + e / 2, 178, "e");
    // Dotted extension lines drop from the plate edges to the e dimension at y 178.
    c.Style(LineStyle::Dot);
    c.Line(support - e / 2, top, support - e / 2, 176);
    c.Line(support + e / 2, top, support + e / 2, 176);
    c.Style(LineStyle::Solid);
    c.Dimension(support - e / 2 - 10, 16, support - e / 2 - 10, top, "t", 11);
    c.Box(left, top, right, top + tf, kSteel);
    c.Box(left, bottom - tf, right, bottom, kSteel);
    c.Line(left, top + tf, left, bottom - tf);
    c.Line(right, top + tf, right, bottom - tf);
    // Splice and its distance from the support.
    const double splice = 262;
    c.Width(2);
    c.Line(splice, top, splice, bottom);
    c.Width(1);
    c.Dimension(support, 162, splice, 162, "d");
    c.Line(splice, bottom, splice, 166);
    c.Line(support, top, support, 166);
    // The wheel on the bottom flange.
    c.Style(LineStyle::Dash);
    c.Circle(318, bottom - tf - 9, 9);
    c.Style(LineStyle::Solid);
    c.Mark(236, 0, "1", support + e / 2 + 6, top + 3);
    c.Mark(236, 18, "2 / W1", support + e / 2 + 2, top - 2);
    c.Mark(236, 54, "3 / W2", support + 6, top + tf);
    c.Mark(296, 54, "4 / W3", 340, top + tf);
    c.Mark(272, 110, "5", splice, 108);
    c.Mark(296, 150, "6 / W4", 346, bottom - tf);
}

// ---------------------------------------------------------------------------
// Reference pictures: tables of rows, each with its category, a sketch of
// the constructional detail and the description.

enum class Sketch {
    // One value per drawn detail; several rows may share one, and DrawSketch gives each value its
    // own figure.
    RolledFlange,
    TeeFullPenetration,
    TeePartialPenetration,
    TeeFillet,
    TFlangeFullPenetration,
    TFlangePartialPenetration,
    TFlangeFillet,
    ShearRolled,
    ShearFlowWelds,
    LapJoint,
    ButtFlush,
    ButtConvex,
    ButtCopeHoles,
    ButtRolledSection,
    ButtOneSide,
    CruciformToe,
    CruciformRoot,
    LongitudinalAttachment,
    GussetRadius,
    GussetEdge,
    GussetEdgeSharp,
    TransverseAttachment,
    ShearStud,
    BuiltUpAutomatic,
    BuiltUpStops,
    BuiltUpManual,
    IntermittentWeld,
    CopeHoleWeld,
    BoltDoubleCover,
    BoltHoles,
    BoltSingleCover,
};

struct Row {
    const char* category;  // lines separated by '\n'; a line that is only a number is the category
    Sketch sketch;
    const char* description;
};

struct Table {
    const char* title;
    int width, height;
    // Column widths in design pixels: the category column runs from the left edge to
    // categoryColumn, and the sketch column follows it. The description column takes what is left
    // of width.
    double categoryColumn;
    double sketchColumn;
    std::vector<Row> rows;
    // nullptr means no note. Without a note DrawTable keeps 6 px instead of 30 at the foot for it.
    const char* note;
};

// Sketches are drawn in a 120 x 70 box.
constexpr double kSketchW = 120, kSketchH = 70;

// The arrows point outwards at both ends to show the stress along the member.
void StressArrows(Canvas& c, double xl, double xr, double y) {
    c.Arrow(xl + 12, y, xl, y, 4);
    c.Arrow(xr - 12, y, xr, y, 4);
}

void TopFlangeJunction(Canvas& c, Sketch k) {
    // The T-flange variants add a 12 px stem under the flange, which moves the weld joint down to
    // fb + 12 and starts the web there.
    const bool tFlange = k == Sketch::TFlangeFullPenetration || k == Sketch::TFlangePartialPenetration ||
                         k == Sketch::TFlangeFillet;
    const double cx = 60, ft = 20, fb = 28, tw = 8;
    c.Box(20, ft, 100, fb, kSteel);
    double joint = fb;
    if (tFlange) {
        c.Box(cx - tw / 2, fb, cx + tw / 2, fb + 12, kSteel);
        joint = fb + 12;
    }
    c.Box(cx - tw / 2, joint, cx + tw / 2, 68, kSteel);
    if (k == Sketch::RolledFlange) {
        // Rolled sections get root radii in steel colour and no weld.
        c.Poly({{cx - tw / 2, fb}, {cx - tw / 2 - 5, fb}, {cx - tw / 2, fb + 5}}, kSteel);
        c.Poly({{cx + tw / 2, fb}, {cx + tw / 2 + 5, fb}, {cx + tw / 2, fb + 5}}, kSteel);
    } else if (k == Sketch::TeeFullPenetration || k == Sketch::TFlangeFullPenetration) {
        // A full penetration weld is a trapezoid, 4 px wider than the web on each side at the
        // joint. Partial penetration shows two triangles that leave a 2 px unfused gap at the
        // centre, and the remaining kinds show fillets.
        c.Poly({{cx - tw / 2 - 4, joint}, {cx + tw / 2 + 4, joint}, {cx + tw / 2, joint + 6}, {cx - tw / 2, joint + 6}},
               kWeld);
    } else if (k == Sketch::TeePartialPenetration || k == Sketch::TFlangePartialPenetration) {
        c.Poly({{cx - tw / 2 - 3, joint}, {cx - 1, joint}, {cx - tw / 2, joint + 5}}, kWeld);
        c.Poly({{cx + 1, joint}, {cx + tw / 2 + 3, joint}, {cx + tw / 2, joint + 5}}, kWeld);
    } else {
        WebFillets(c, cx, tw, joint, true, 5);
    }
    // Rail, wheel load and the vertical stress in the web.
    c.Box(cx - 12, ft - 6, cx + 12, ft, kStiffener);
    WheelLoad(c, cx, ft - 6, 12);
    // The stress arrow points down beside the web, starting just below the joint.
    c.Arrow(cx + 18, joint + 2, cx + 18, joint + 16, 4);
    c.Text(cx + 22, joint + 2, "Δσvert", 10, false, true);
}

void DrawSketch(Canvas& c, Sketch k) {
    switch (k) {
        case Sketch::RolledFlange:
        case Sketch::TeeFullPenetration:
        case Sketch::TeePartialPenetration:
        case Sketch::TeeFillet:
        case Sketch::TFlangeFullPenetration:
        case Sketch::TFlangePartialPenetration:
        case Sketch::TFlangeFillet: TopFlangeJunction(c, k); return;
        case Sketch::ShearRolled:
        case Sketch::ShearFlowWelds: {
            // With top 8 and flanges 7 thick, the flange inner faces lie at 15 and 55, where the
            // root radii or the fillets are placed.
            ISection(c, 60, 8, 62, 56, 7, 6);
            if (k == Sketch::ShearRolled) {
                c.Poly({{57, 15}, {52, 15}, {57, 20}}, kSteel);
                c.Poly({{63, 15}, {68, 15}, {63, 20}}, kSteel);
            } else {
                WebFillets(c, 60, 6, 15, true, 4);
                WebFillets(c, 60, 6, 55, false, 4);
            }
            // Two opposed vertical arrows either side of the web show the shear.
            c.Arrow(76, 44, 76, 26, 4);
            c.Arrow(44, 26, 44, 44, 4);
            c.Text(80, 28, "Δτ", 11, false, true);
            return;
        }
        case Sketch::LapJoint:
            c.Box(10, 30, 74, 38, kSteel);
            c.Box(46, 38, 110, 46, kSteel);
            // The plates overlap between x 46 and 74; a fillet sits at the end of each plate.
            c.Poly({{46, 38}, {40, 38}, {46, 32}}, kWeld);
            c.Poly({{74, 38}, {80, 38}, {74, 44}}, kWeld);
            c.Arrow(22, 20, 6, 20, 4);
            c.Arrow(98, 56, 114, 56, 4);
            c.Text(52, 14, "Δτ", 11, false, true);
            return;
        case Sketch::ButtFlush:
        case Sketch::ButtConvex:
        case Sketch::ButtOneSide: {
            c.Box(10, 28, 110, 42, kSteel);
            // A single V that widens upwards for one-sided welds, otherwise a double V whose
            // halves meet at mid thickness y 35. The convex kind adds caps on both faces.
            if (k == Sketch::ButtOneSide) c.Poly({{52, 28}, {68, 28}, {61, 42}, {59, 42}}, kWeld);
            else c.Poly({{53, 28}, {67, 28}, {61, 35}, {67, 42}, {53, 42}, {59, 35}}, kWeld);
            if (k == Sketch::ButtConvex) {
                c.Poly({{53, 28}, {60, 25}, {67, 28}}, kWeld);
                c.Poly({{53, 42}, {60, 45}, {67, 42}}, kWeld);
            }
            StressArrows(c, 0, 120, 35);
            return;
        }
        case Sketch::ButtCopeHoles:
        case Sketch::ButtRolledSection: {
            // A rolled section cut and welded again, in elevation.
            c.Box(10, 14, 110, 20, kSteel);
            c.Box(10, 50, 110, 56, kSteel);
            c.Line(10, 20, 10, 50);
            c.Line(110, 20, 110, 50);
            // The weld crosses the full height of the section. Cope holes show as white circles at
            // the web-to-flange corners.
            c.Poly({{57, 14}, {63, 14}, {63, 56}, {57, 56}}, kWeld);
            if (k == Sketch::ButtCopeHoles) {
                c.Circle(60, 23, 4, true, kWhite);
                c.Circle(60, 47, 4, true, kWhite);
            }
            StressArrows(c, 0, 120, 64);
            return;
        }
        case Sketch::CruciformToe:
        case Sketch::CruciformRoot: {
            c.Box(10, 30, 110, 40, kSteel);
            c.Box(56, 6, 64, 30, kSteel);
            c.Box(56, 40, 64, 64, kSteel);
            WebFillets(c, 60, 8, 30, false, 5);
            WebFillets(c, 60, 8, 40, true, 5);
            // From 51 to 69 spans the 8 px attachment plus its 5 px fillet legs on both sides. The
            // label is empty here and ℓ is written separately beside it.
            c.Dimension(51, 68, 69, 68, "", 10);
            c.Text(72, 62, "ℓ", 10, false, true);
            if (k == Sketch::CruciformRoot) {
                // Load carried across the weld: the loaded plates are the attachments.
                c.Arrow(60, 14, 60, 2, 4);
                c.Arrow(60, 56, 60, 68, 4);
                c.Text(70, 4, "Δσw", 10, false, true);
            } else {
                StressArrows(c, 0, 120, 50);
            }
            c.Text(100, 22, "t", 10, false, true);
            return;
        }
        case Sketch::LongitudinalAttachment:
            c.Box(6, 36, 114, 46, kSteel);
            c.Box(34, 18, 86, 36, kStiffener);
            c.Poly({{34, 36}, {29, 36}, {34, 31}}, kWeld);
            c.Poly({{86, 36}, {91, 36}, {86, 31}}, kWeld);
            // L spans the attachment from 34 to 86, the welds excluded.
            c.Dimension(34, 10, 86, 10, "L", 10);
            StressArrows(c, 0, 120, 56);
            return;
        case Sketch::GussetRadius:
        case Sketch::GussetEdge:
        case Sketch::GussetEdgeSharp: {
            c.Box(6, 40, 114, 50, kSteel);
            if (k == Sketch::GussetEdgeSharp) {
                c.Box(40, 14, 80, 40, kStiffener);
            } else {
                // The flared outline stands for the radius transition; the sharp-edged variant is
                // a plain box.
                c.Poly({{26, 40}, {36, 36}, {42, 28}, {44, 14}, {76, 14}, {78, 28}, {84, 36}, {94, 40}}, kStiffener);
                c.Text(88, 24, "r", 10, false, true);
            }
            c.Dimension(26, 6, 94, 6, "L", 10);
            StressArrows(c, 0, 120, 60);
            return;
        }
        case Sketch::TransverseAttachment:
            c.Box(6, 40, 114, 50, kSteel);
            c.Box(56, 10, 64, 40, kStiffener);
            WebFillets(c, 60, 8, 40, false, 5);
            // Same span as the cruciform: attachment plus its fillet legs.
            c.Dimension(51, 4, 69, 4, "ℓ", 10);
            StressArrows(c, 0, 120, 60);
            return;
        case Sketch::ShearStud:
            c.Box(6, 40, 114, 50, kSteel);
            for (double x : {40.0, 80.0}) {
                c.Box(x - 3, 20, x + 3, 40, kStiffener);
                c.Box(x - 6, 16, x + 6, 20, kStiffener);
            }
            StressArrows(c, 0, 120, 60);
            return;
        case Sketch::BuiltUpAutomatic:
        case Sketch::BuiltUpStops:
        case Sketch::BuiltUpManual: {
            ISection(c, 36, 8, 62, 50, 6, 6);
            WebFillets(c, 36, 6, 14, true, 4);
            WebFillets(c, 36, 6, 56, false, 4);
            // In elevation, the weld along the flange.
            c.Box(72, 26, 116, 32, kSteel);
            c.Box(72, 32, 116, 36, kWeld);
            // A white gap in the weld bead marks a stop/start. The manual weld gets slanted ripple
            // lines every 6 px.
            if (k == Sketch::BuiltUpStops) c.Box(92, 32, 95, 36, kWhite);
            if (k == Sketch::BuiltUpManual)
                for (double x = 74; x < 114; x += 6) c.Line(x, 36, x + 3, 32);
            c.Arrow(104, 46, 116, 46, 4);
            c.Arrow(84, 46, 72, 46, 4);
            return;
        }
        case Sketch::IntermittentWeld:
            c.Box(6, 26, 114, 34, kSteel);
            c.Box(6, 34, 114, 50, kStiffener);
            // Weld pieces 16 px long every 30 px from x 10, at 10, 40, 70 and 100. The gap g is
            // measured from the first piece's end at 26 to the next start at 40.
            for (double x = 10; x < 110; x += 30) c.Box(x, 34, x + 16, 38, kWeld);
            c.Dimension(26, 58, 40, 58, "g", 10);
            c.Dimension(118, 26, 118, 50, "h", 10);
            return;
        case Sketch::CopeHoleWeld:
            c.Box(6, 20, 114, 28, kSteel);
            c.Box(6, 28, 114, 34, kWeld);
            c.Box(6, 34, 114, 56, kStiffener);
            // The cope hole circle is centred on the line where weld and web meet.
            c.Circle(60, 34, 7, true, kWhite);
            c.Text(70, 40, "h ≤ 60 mm", 9, false, true);
            return;
        case Sketch::BoltDoubleCover:
        case Sketch::BoltSingleCover:
        case Sketch::BoltHoles: {
            if (k == Sketch::BoltHoles) {
                c.Box(6, 30, 114, 42, kSteel);
                for (double x : {40.0, 60.0, 80.0}) c.Circle(x, 36, 3, true, kWhite);
            } else {
                c.Box(6, 30, 58, 40, kSteel);
                c.Box(62, 30, 114, 40, kSteel);
                c.Box(32, 24, 88, 30, kStiffener);
                if (k == Sketch::BoltDoubleCover) c.Box(32, 40, 88, 46, kStiffener);
                for (double x : {40.0, 50.0, 70.0, 80.0}) {
                    // Bolts are black bars through the plates and covers: 20 to 50 through both
                    // covers, 20 to 44 through a single one.
                    c.Box(x - 2, 20, x + 2, k == Sketch::BoltDoubleCover ? 50 : 44, kBlack);
                }
            }
            StressArrows(c, 0, 120, 60);
            return;
        }
    }
}

// Splits a text into lines that fit `width` at the given size.
std::vector<std::string> Wrap(Canvas& c, const std::string& text, double width, double size) {
    // Each '\n' starts a new paragraph and runs of blanks collapse. A word wider than `width` on
    // its own still takes a line and is not broken. An empty paragraph gives an empty line.
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            const std::string longer = line.empty() ? word : line + " " + word;
            // The !line.empty() test places the first word of a line whatever its width, so the
            // loop cannot stall on a long word.
            if (!line.empty() && c.TextWidth(longer, size) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

bool IsNumberLine(const std::string& s) {
    // Digits and '*' only, so "36*" is a bare category, while "m=5" and "80   L ≤ 50 mm" are not.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return (ch >= '0' && ch <= '9') || ch == '*'; });
}

void DrawTable(DrawSurface& s, const Table& t, double x0, double y0) {
    Reset(s);
    // Scale 1: the table's design pixels are surface units, offset by (x0, y0).
    Canvas c(s, x0, y0, 1.0);
    const double W = t.width, H = t.height;
    c.Area(0, 0, W, H, kWhite);
    c.Text(8, 6, t.title, 14, true);
    c.Text(8, 24, "EN 1993-1-9, excerpt", 10, false, true);

    const double top = 42, headH = 18, noteH = t.note ? 30 : 6;
    const double c1 = t.categoryColumn, c2 = c1 + t.sketchColumn;
    const double descW = W - c2 - 16;
    // For the first table: 450 - (42 + 18) - 30 - 4 = 356 px for the rows.
    const double bodyTop = top + headH, bodyH = H - bodyTop - noteH - 4;

    // The largest text size at which every row's description fits.
    double size = 11;
    std::vector<std::vector<std::string>> texts;
    std::vector<double> heights;
    // Sizes from 11 downwards in 0.5 steps. A row needs the greater of its description lines and
    // its category lines plus one, each size + 3 high, plus 8, but never less than 40. The loop
    // stops at the first size where the rows fit, or at 7, where they may run past bodyH. What is
    // left over is shared equally: 300 px of rows in 356 over 7 rows adds 8 to each.
    for (;; size -= 0.5) {
        texts.clear();
        heights.clear();
        double total = 0;
        for (const Row& r : t.rows) {
            texts.push_back(Wrap(c, r.description, descW, size));
            const double lines = static_cast<double>(std::max(texts.back().size(), SplitLines(r.category).size() + 1));
            heights.push_back(std::max(lines * (size + 3) + 8, 40.0));
            total += heights.back();
        }
        if (total <= bodyH || size <= 7) {
            const double extra = std::max(0.0, (bodyH - total) / static_cast<double>(t.rows.size()));
            for (double& h : heights) h += extra;
            break;
        }
    }

    c.Box(4, top, W - 5, bodyTop, kHeader);
    c.Colour(kBlack);
    // Only the wider category columns (the 220 and 170 px ones) have room for the longer heading.
    c.Text(8, top + 3, c1 >= 110 ? "Detail category" : "Category", 10, true);
    c.Text(c1 + 6, top + 3, "Constructional detail", 10, true);
    c.Text(c2 + 6, top + 3, "Description and requirements", 10, true);

    double y = bodyTop;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const Row& r = t.rows[i];
        const double h = heights[i];
        c.Colour(kGrid);
        c.Line(4, y, W - 5, y);
        c.Colour(kBlack);
        // A category alone in large figures; categories with their conditions
        // as "80   L <= 50 mm", the condition sized to fit the column.
        const std::vector<std::string> catLines = SplitLines(r.category);
        // One condition size for the whole row: it starts one below the text size and drops by 0.5
        // until every condition fits the column less the 36 px number slot and margins, but not
        // below 6. find_first_not_of skips the run of blanks after the number.
        double condSize = size - 1;
        for (const std::string& line : catLines) {
            const std::size_t gap = line.find(' ');
            if (IsNumberLine(line) || gap == std::string::npos) continue;
            const std::string cond = line.substr(line.find_first_not_of(' ', gap));
            while (condSize > 6 && c.TextWidth(cond, condSize) > c1 - 44) condSize -= 0.5;
        }
        double ty = y + 5;
        for (const std::string& line : catLines) {
            // A bare category is drawn large, 15 px bold, and takes 19 px of height.
            if (IsNumberLine(line)) {
                c.Text(10, ty, line, 15, true);
                ty += 19;
                continue;
            }
            const std::size_t gap = line.find(' ');
            // The number is whatever comes before the first blank. A line without a blank, like
            // "m=5", is drawn whole as the number, with no condition.
            const std::string number = line.substr(0, gap);
            if (!number.empty()) c.Text(10, ty, number, condSize, true);
            if (gap != std::string::npos) c.Text(36, ty, line.substr(line.find_first_not_of(' ', gap)), condSize);
            ty += condSize + 3;
        }
        // The sketch, scaled into its cell.
        const double k = std::min((t.sketchColumn - 12) / kSketchW, (h - 10) / kSketchH);
        Canvas sk(s, c1 + 6 + (t.sketchColumn - 12 - k * kSketchW) / 2, y + (h - k * kSketchH) / 2, k);
        sk.Colour(kBlack);
        DrawSketch(sk, r.sketch);
        // The sketch leaves its colours and pen on the surface; resetting makes the description
        // text black again.
        Reset(s);
        double dy = y + 5;
        for (const std::string& line : texts[i]) {
            c.Text(c2 + 6, dy, line, size);
            dy += size + 3;
        }
        y += h;
    }
    // The grid is drawn after the rows, over the cell contents. The vertical lines run at the
    // outer edges and at both column borders.
    c.Colour(kGrid);
    c.Line(4, y, W - 5, y);
    for (double x : {4.0, c1, c2, W - 5}) c.Line(x, top, x, y);
    c.Frame(4, top, W - 5, y);
    c.Colour(kBlack);
    if (t.note) {
        // The note is wrapped to the table width and drawn in 9 px italic, 12 px per line, below
        // the last row.
        for (const std::string& line : Wrap(c, t.note, W - 16, 9)) {
            c.Text(8, y + 5, line, 9, false, true);
            y += 12;
        }
    }
}

const Table& TableOf(CategoryPicture p) {
    // Function-local statics, built on the first call, so the references handed out stay valid.
    // Fields in order: title, width, height, category column, sketch column, rows, note.
    static const Table kC2v{
        "Table 8.10  Top flange to web junction of runway beams",
        540,
        450,
        70,
        130,
        {
            {"160", Sketch::RolledFlange,
             "1) Rolled I- or H-sections. Vertical compressive stress range Δσvert in the web due to wheel loads."},
            {"71", Sketch::TeeFullPenetration,
             "2) Full penetration tee-butt weld. Vertical compressive stress range Δσvert in the web due to wheel "
             "loads."},
            {"36*", Sketch::TeePartialPenetration,
             "3) Partial penetration tee-butt welds, or effective full penetration tee-butt weld. Stress range "
             "Δσvert in the weld throat due to vertical compression from wheel loads."},
            {"36*", Sketch::TeeFillet,
             "4) Fillet welds. Stress range Δσvert in the weld throat due to vertical compression from wheel loads."},
            {"71", Sketch::TFlangeFullPenetration,
             "5) T-section flange with full penetration tee-butt weld. Δσvert in the web due to wheel loads."},
            {"36*", Sketch::TFlangePartialPenetration,
             "6) T-section flange with partial penetration tee-butt weld, or effective full penetration tee-butt "
             "weld. Δσvert in the weld throat."},
            {"36*", Sketch::TFlangeFillet, "7) T-section flange with fillet welds. Δσvert in the weld throat."},
        },
        "* See EN 1993-1-9 for the categories marked with an asterisk.",
    };
    static const Table kC2shear{
        "Shear: Table 8.1 details 6, 7 and Table 8.5 details 8, 9",
        710,
        280,
        80,
        150,
        {
            {"100\nm=5", Sketch::ShearRolled,
             "Table 8.1, 6) and 7): rolled and extruded products and seamless hollow sections. Shear stress range "
             "Δτ, with τ = V·S(t) / (I·t)."},
            {"80\nm=5", Sketch::ShearFlowWelds,
             "Table 8.5, 8): continuous fillet welds transmitting a shear flow, such as web to flange welds in "
             "plate girders. Δτ calculated from the weld throat area."},
            {"80\nm=5", Sketch::LapJoint,
             "Table 8.5, 9): fillet welded lap joint. Δτ calculated from the weld throat area."},
        },
        nullptr,
    };
    static const Table kC4{
        "Table 8.3  Transverse butt welds",
        549,
        715,
        70,
        130,
        {
            {"112", Sketch::ButtFlush,
             "1) Transverse splices in plates and flats. 2) Flange and web splices in plate girders before assembly. "
             "3) Full cross-section butt welds of rolled sections without cope holes. 4) Transverse splices in "
             "plates or flats tapered in width or in thickness with a slope ≤ 1/4.\nAll welds ground flush to the "
             "plate surface in the direction of stress; run-on and run-off pieces used and removed; welded from both "
             "sides; checked by NDT."},
            {"90", Sketch::ButtConvex,
             "5) Transverse splices in plates or flats. 6) Full cross-section butt welds of rolled sections without "
             "cope holes. 7) Tapered splices with a slope ≤ 1/4.\nWeld convexity not greater than 10 % of the weld "
             "width, with a smooth transition to the plate surface; run-on and run-off pieces used and removed; "
             "welded from both sides; checked by NDT."},
            {"90", Sketch::ButtCopeHoles, "8) As detail 3), but with cope holes."},
            {"80", Sketch::ButtConvex,
             "9) Transverse splices in welded plate girders without a cope hole between the flange and web welds. "
             "10) Full cross-section butt welds of rolled sections with cope holes. 11) Transverse splices in "
             "plates, flats, rolled sections or plate girders.\nWeld convexity not greater than 20 % of the weld "
             "width, with a smooth transition to the plate surface; weld not ground flush."},
            {"63", Sketch::ButtRolledSection,
             "12) Full cross-section butt welds of rolled sections without cope hole; run-on and run-off pieces "
             "used and removed."},
            {"71", Sketch::ButtOneSide, "13) Butt welds made from one side only, full penetration checked by NDT."},
            {"36", Sketch::ButtOneSide, "13) Butt welds made from one side only, without NDT."},
        },
        "Size effect for t > 25 mm: ks = (25/t)^0.2 where EN 1993-1-9 requires it.",
    };
    static const Table kC5{
        "Table 8.5  Load carrying welded joints",
        742,
        407,
        220,
        150,
        {
            {"80   ℓ ≤ 50 mm\n71   50 < ℓ ≤ 80 mm\n63   80 < ℓ ≤ 100 mm\n56   100 < ℓ ≤ 120 mm\n56   ℓ > 120 mm, "
             "t ≤ 20 mm\n50   120 < ℓ ≤ 200 mm, t > 20 mm\n50   ℓ > 200 mm, 20 < t ≤ 30 mm\n45   200 < ℓ ≤ 300 mm, "
             "t > 30 mm\n45   ℓ > 300 mm, 30 < t ≤ 50 mm\n40   ℓ > 300 mm, t > 50 mm",
             Sketch::CruciformToe,
             "1) Cruciform and tee joints: toe failure in full penetration butt welds and in all partial penetration "
             "joints. Δσ in the loaded plate; ℓ is the length of the attachment in the direction of stress, t the "
             "thickness of the loaded plate."},
            {"36*", Sketch::CruciformRoot,
             "2) Cruciform and tee joints: root failure in partial penetration tee-butt joints or fillet welded "
             "joints, and effective full penetration in tee-butt joints. Δσw in the weld throat."},
        },
        "* See EN 1993-1-9 for the categories marked with an asterisk.",
    };
    static const Table kC1attach{
        "Table 8.4  Weld attachments and stiffeners",
        651,
        720,
        170,
        130,
        {
            {"80   L ≤ 50 mm\n71   50 < L ≤ 80 mm\n63   80 < L ≤ 100 mm\n56   L > 100 mm", Sketch::LongitudinalAttachment,
             "1) Longitudinal attachments: the detail category depends on the length L of the attachment."},
            {"71   L > 100 mm, α < 45°", Sketch::LongitudinalAttachment,
             "2) Longitudinal attachments to a plate or tube."},
            {"80   r > 150 mm", Sketch::GussetRadius,
             "3) Longitudinal fillet welded gusset with a radius transition to the plate or tube; end of the fillet "
             "weld reinforced (full penetration); length of the reinforced weld > r."},
            {"90   r/L ≥ 1/3 or r > 150 mm\n71   1/6 ≤ r/L ≤ 1/3\n50   r/L < 1/6", Sketch::GussetEdge,
             "4) Gusset plate welded to the edge of a plate or beam flange, with a smooth transition radius r "
             "formed by machining or gas cutting before welding, the weld area then ground in the direction of "
             "stress."},
            {"40", Sketch::GussetEdgeSharp, "5) As welded, no radius transition."},
            {"80   ℓ ≤ 50 mm\n71   50 < ℓ ≤ 80 mm", Sketch::TransverseAttachment,
             "6) Transverse attachments welded to a plate. 7) Vertical stiffeners welded to a beam or plate girder. "
             "8) Diaphragm of box girders welded to the flange or the web."},
            {"80", Sketch::ShearStud, "9) The effect of welded shear studs on the base material."},
        },
        nullptr,
    };
    static const Table kC1Weld{
        "Table 8.2  Welded built-up sections",
        754,
        561,
        70,
        150,
        {
            {"125", Sketch::BuiltUpAutomatic,
             "Continuous longitudinal welds: 1) automatic or fully mechanised butt welds carried out from both sides; "
             "2) automatic or fully mechanised fillet welds (cover plate ends: details 6 and 7 of Table 8.5)."},
            {"112", Sketch::BuiltUpStops,
             "3) Automatic or fully mechanised fillet or butt weld carried out from both sides but containing "
             "stop/start positions. 4) Automatic or fully mechanised butt welds made from one side only, with a "
             "continuous backing bar, but without stop/start positions."},
            {"100", Sketch::BuiltUpManual,
             "5) Manual fillet or butt weld. 6) Manual or automatic or fully mechanised butt welds carried out from "
             "one side only, particularly for box girders."},
            {"100", Sketch::BuiltUpManual,
             "7) Repaired automatic or fully mechanised or manual fillet or butt welds of details 1) to 6)."},
            {"80", Sketch::IntermittentWeld, "8) Intermittent longitudinal fillet welds, g/h ≤ 2.5."},
            {"71", Sketch::CopeHoleWeld,
             "9) Longitudinal butt weld, fillet weld or intermittent weld with a cope hole height not greater than "
             "60 mm."},
        },
        nullptr,
    };
    static const Table kC1bolt{
        "Table 8.1  Bolted connections, details 8 to 13",
        704,
        461,
        70,
        150,
        {
            {"112", Sketch::BoltDoubleCover,
             "8) Double covered symmetrical joint with preloaded high strength bolts, or with preloaded injection "
             "bolts. 9) Double covered joint with fitted bolts, or with non-preloaded injection bolts."},
            {"112", Sketch::BoltHoles,
             "10) Structural element with holes subject to bending and axial forces. 11) One sided connection with "
             "preloaded high strength bolts, or with preloaded injection bolts."},
            {"90", Sketch::BoltSingleCover,
             "12) One sided connection with fitted bolts, or with non-preloaded injection bolts."},
            {"50", Sketch::BoltSingleCover,
             "13) One sided or double covered symmetrical connection with non-preloaded bolts in normal clearance "
             "holes; no load reversals."},
        },
        nullptr,
    };
    switch (p) {
        case CategoryPicture::C2v: return kC2v;
        case CategoryPicture::C2shear: return kC2shear;
        case CategoryPicture::C4: return kC4;
        case CategoryPicture::C5: return kC5;
        case CategoryPicture::C1attach: return kC1attach;
        case CategoryPicture::C1Weld: return kC1Weld;
        case CategoryPicture::C1bolt: return kC1bolt;
    }
    // Reached only for a value outside the enumeration.
    return kC2v;
}

}  // namespace

void DrawFatigueSketchOverhead(DrawSurface& s, double x0, double y0, double unit) {
    // unit is surface units per design pixel; the box is the design size times that.
    DrawFatigueSketchOverheadInBox(s, x0, y0, unit * kFatigueSketchWidth, unit * kFatigueSketchHeight);
}

void DrawFatigueSketchMonorail(DrawSurface& s, double x0, double y0, double unit) {
    DrawFatigueSketchMonorailInBox(s, x0, y0, unit * kFatigueSketchWidth, unit * kFatigueSketchHeight);
}

void DrawFatigueSketchOverheadInBox(DrawSurface& s, double x, double y, double width, double height) {
    Reset(s);
    // Each axis has its own stretch, so the design fills the box given even when its proportions
    // differ.
    Canvas c(s, x, y, width / kFatigueSketchWidth, height / kFatigueSketchHeight);
    c.Area(0, 0, kFatigueSketchWidth, kFatigueSketchHeight, kWhite);
    c.Colour(kBlack);
    OverheadSection(c);
    OverheadElevation(c);
    AlternativeSplice(c);
    // Leaves the default pen for the caller, since the surface keeps what the sketch set.
    Reset(s);
}

void DrawFatigueSketchMonorailInBox(DrawSurface& s, double x, double y, double width, double height) {
    Reset(s);
    Canvas c(s, x, y, width / kFatigueSketchWidth, height / kFatigueSketchHeight);
    c.Area(0, 0, kFatigueSketchWidth, kFatigueSketchHeight, kWhite);
    c.Colour(kBlack);
    MonorailSection(c);
    MonorailElevation(c);
    Reset(s);
}

PictureSize CategoryPictureSize(CategoryPicture p) {
    const Table& t = TableOf(p);
    // Design pixels, which DrawTable draws one to one into surface units.
    return {t.width, t.height};
}

void DrawCategoryPicture(DrawSurface& s, CategoryPicture p, double x0, double y0) {
    DrawTable(s, TableOf(p), x0, y0);
    // DrawTable leaves its grid pen behind; resetting hands the caller the default pen.
    Reset(s);
}

}  // namespace tavrik
