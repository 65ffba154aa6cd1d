/*
 * Draws the explanatory pictures used by the dialogs: I-sections with their dimension names, load
 * levels, end posts, reinforcement options, rails and small icons. Each picture is a QPixmap at
 * the primary screen's device pixel ratio. Make maps a picture name to its drawing, and
 * PictureByName keeps each result in a static cache. ShowPicture puts a picture on a label and
 * records its name in the label's "picture" property, which ShownPicture reads back. Drawing uses
 * units with y pointing down. SectionPath builds sections around the web centre and the top edge,
 * and the helpers add dimension lines, arrows and labels in the shared colours.
 */
#include "section_pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace tavrik::ui {
namespace {

const QColor kOutline(20, 20, 20);
const QColor kSteel(214, 224, 236);
const QColor kPlate(246, 214, 170);
const QColor kDimension(0, 60, 150);
const QColor kAxis(150, 30, 30);

// --- drawing helpers ---------------------------------------------------------

QFont LabelFont(double px, bool italic = true) {
    QFont f(QStringLiteral("Liberation Serif"));
    // The size is set in pixels rather than points so that labels keep the same size in drawing
    // units at any DPI. It is rounded to whole pixels, so 14.6 becomes 15.
    f.setPixelSize(static_cast<int>(std::lround(px)));
    f.setItalic(italic);
    return f;
}

void ArrowHead(QPainter& p, QPointF from, QPointF tip, double size = 6) {
    const QLineF l(tip, from);
    // A zero-length line has no direction, so no head is drawn.
    if (l.length() <= 0) return;
    const QPointF u = (from - tip) / l.length();
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    // u points from the tip back towards `from`, and n is its normal. The head is a triangle
    // `size` long and 0.7 × size wide at its base. With size 6, the base corners lie 6 units back
    // and 2.1 units to each side.
    head << tip << tip + u * size + n * size * 0.35 << tip + u * size - n * size * 0.35;
    // Saving and restoring the painter keeps the caller's pen and brush for the lines that follow.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kDimension);
    p.drawPolygon(head);
    p.restore();
}

// A dimension line between a and b with arrows at both ends.
void Dimension(QPainter& p, QPointF a, QPointF b) {
    p.save();
    p.setPen(QPen(kDimension, 1));
    p.drawLine(a, b);
    // Each end gets a head pointing out to its own point, so the head at a is aimed from b.
    ArrowHead(p, b, a);
    ArrowHead(p, a, b);
    p.restore();
}

// A thin extension line.
void Extension(QPainter& p, QPointF a, QPointF b) {
    p.save();
    p.setPen(QPen(kDimension, 0.7));
    p.drawLine(a, b);
    p.restore();
}

// Arrows from outside pointing at the two faces of a thin part (x1 < x2 on a
// horizontal line, or y1 < y2 on a vertical one).
void ThicknessArrowsH(QPainter& p, double x1, double x2, double y, double len = 16) {
    p.save();
    p.setPen(QPen(kDimension, 1));
    // The line runs `len` past each face, and the heads point inward at x1 and x2 from outside.
    // This suits parts too thin to hold arrows between their faces.
    p.drawLine(QPointF(x1 - len, y), QPointF(x2 + len, y));
    ArrowHead(p, QPointF(x1 - len, y), QPointF(x1, y));
    ArrowHead(p, QPointF(x2 + len, y), QPointF(x2, y));
    p.restore();
}

void ThicknessArrowsV(QPainter& p, double x, double y1, double y2, double len = 14) {
    p.save();
    p.setPen(QPen(kDimension, 1));
    p.drawLine(QPointF(x, y1 - len), QPointF(x, y2 + len));
    ArrowHead(p, QPointF(x, y1 - len), QPointF(x, y1));
    ArrowHead(p, QPointF(x, y2 + len), QPointF(x, y2));
    p.restore();
}

// Text centred on a point.
void Label(QPainter& p, QPointF centre, const QString& text, double px = 14, bool italic = true,
           QColor colour = kDimension) {
    p.save();
    p.setFont(LabelFont(px, italic));
    p.setPen(colour);
    // The text is centred in a fixed 120 by 40 box around the point.
    const QRectF box(centre.x() - 60, centre.y() - 20, 120, 40);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

// Text with its left end at x, vertically centred on y.
void LabelLeft(QPainter& p, QPointF at, const QString& text, double px = 14, bool italic = true,
               QColor colour = kDimension) {
    p.save();
    p.setFont(LabelFont(px, italic));
    p.setPen(colour);
    // The box is 240 wide from x and 40 high, centred on y.
    p.drawText(QRectF(at.x(), at.y() - 20, 240, 40), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.restore();
}

void Circled(QPainter& p, QPointF centre, const QString& text) {
    p.save();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    // The circle has radius 10 and a white fill, so it hides any lines beneath the number.
    p.drawEllipse(centre, 10, 10);
    p.setFont(LabelFont(14, false));
    p.drawText(QRectF(centre.x() - 10, centre.y() - 10, 20, 20), Qt::AlignCenter, text);
    p.restore();
}

void AxisLine(QPainter& p, QPointF a, QPointF b) {
    p.save();
    // A dash-dot pen in kAxis marks the symmetry and centroid axes, keeping them apart from
    // dimension lines.
    QPen pen(kAxis, 0.9, Qt::DashDotLine);
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

// --- I-sections ----------------------------------------------------------------

enum class Flanges { Parallel, Tapered };

struct ISection {
    // b1 and tf1 belong to the flange at y = 0 (the top), and b2 and tf2 to the flange at y = h.
    // Widths are full widths. All values are drawing units.
    double h, b1, b2, tf1, tf2, tw;
    double r = 0;             // root fillet of rolled sections
    Flanges flanges = Flanges::Parallel;
    bool welded = false;      // small weld fillets at the web
    bool mono = false;        // b1, b2, tf1, tf2 named separately
    // SectionPicture sets the plate fields, which DrawSection and CentroidFromBottom then use.
    bool plates = false;      // two plates hanging from the top flange tips
    double hr = 0, tr = 0;    // plate height and thickness
};

// Outline with the section's top at y = 0, web centre at x = 0.
QPainterPath SectionPath(const ISection& s) {
    // w, b1 and b2 are half widths, because the outline is symmetric about x = 0.
    const double h = s.h, w = s.tw / 2, b1 = s.b1 / 2, b2 = s.b2 / 2;
    QPainterPath path;
    if (s.flanges == Flanges::Tapered) {
        // Inner flange faces sloping to the tips, as on IPN sections.
        const double tip1 = s.tf1 * 0.55, root1 = s.tf1 * 1.35;
        const double tip2 = s.tf2 * 0.55, root2 = s.tf2 * 1.35;
        const double r = s.r;
        path.moveTo(-b1, 0);
        path.lineTo(b1, 0);
        path.lineTo(b1, tip1);
        path.lineTo(w + r, root1);
        // A quadratic curve with its control point at the corner rounds the web-to-flange corner
        // with radius r.
        path.quadTo(w, root1, w, root1 + r);
        path.lineTo(w, h - root2 - r);
        path.quadTo(w, h - root2, w + r, h - root2);
        path.lineTo(b2, h - tip2);
        path.lineTo(b2, h);
        path.lineTo(-b2, h);
        path.lineTo(-b2, h - tip2);
        path.lineTo(-w - r, h - root2);
        path.quadTo(-w, h - root2, -w, h - root2 - r);
        path.lineTo(-w, root1 + r);
        path.quadTo(-w, root1, -w - r, root1);
        path.lineTo(-b1, tip1);
        path.closeSubpath();
        return path;
    }
    const double r = s.r;
    path.moveTo(-b1, 0);
    path.lineTo(b1, 0);
    path.lineTo(b1, s.tf1);
    path.lineTo(w + r, s.tf1);
    // With r = 0 the curves are skipped, and the line to w + 0 meets the web at a square corner.
    if (r > 0) path.quadTo(w, s.tf1, w, s.tf1 + r);
    path.lineTo(w, h - s.tf2 - r);
    if (r > 0) path.quadTo(w, h - s.tf2, w + r, h - s.tf2);
    path.lineTo(b2, h - s.tf2);
    path.lineTo(b2, h);
    path.lineTo(-b2, h);
    path.lineTo(-b2, h - s.tf2);
    path.lineTo(-w - r, h - s.tf2);
    if (r > 0) path.quadTo(-w, h - s.tf2, -w, h - s.tf2 - r);
    path.lineTo(-w, s.tf1 + r);
    if (r > 0) path.quadTo(-w, s.tf1, -w - r, s.tf1);
    path.lineTo(-b1, s.tf1);
    path.closeSubpath();
    return path;
}

void WeldFillets(QPainter& p, const ISection& s) {
    const double w = s.tw / 2, a = 4;
    p.save();
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(kOutline);
    for (int side : {-1, 1}) {
        QPolygonF top, bottom;
        // Each weld is a right triangle with legs a = 4 in a web-to-flange corner. Using side -1
        // and 1 draws all four corners.
        top << QPointF(side * w, s.tf1) << QPointF(side * (w + a), s.tf1) << QPointF(side * w, s.tf1 + a);
        bottom << QPointF(side * w, s.h - s.tf2) << QPointF(side * (w + a), s.h - s.tf2)
               << QPointF(side * w, s.h - s.tf2 - a);
        p.drawPolygon(top);
        p.drawPolygon(bottom);
    }
    p.restore();
}

// Height of the elastic centroid above the underside, from the drawn shape.
double CentroidFromBottom(const ISection& s) {
    // hw is the web height between the flanges.
    const double hw = s.h - s.tf1 - s.tf2;
    double a = s.b1 * s.tf1 + s.b2 * s.tf2 + hw * s.tw;
    // Each part contributes its area times the height of its own centre above the underside. The
    // flanges and web are treated as rectangles, so tapers and root fillets are ignored. Example:
    // {205,180,180,16,16,8} gives area 7144, moment 732260 and ez 102.5, which is h / 2.
    double m = s.b1 * s.tf1 * (s.h - s.tf1 / 2) + s.b2 * s.tf2 * s.tf2 / 2 + hw * s.tw * (s.tf2 + hw / 2);
    if (s.plates) {
        const double ap = 2 * s.hr * s.tr;
        // The two plates run from mid top flange down by hr, so their centre is h − tf1/2 − hr/2
        // above the underside.
        m += ap * (s.h - s.tf1 / 2 - s.hr / 2);
        a += ap;
    }
    return m / a;
}

// The section pictures are drawn in these units and shown at this scale.
constexpr double kSectionScale = 0.8;

// Draws the section with its dimension names; the canvas fits the drawing.
QPixmap DrawSection(const ISection& s, double dpr) {
    // plateOut is the outer face of a plate. halfWidth is the wider half of the drawing, either
    // the top with its plates or the bottom flange.
    const double plateOut = s.b1 / 2 + (s.plates ? s.tr : 0);  // outer face of a plate
    const double halfWidth = std::max(plateOut, s.b2 / 2);
    // Margins: h (and hr) on the left, b above, b2 below, ez and Y on the right.
    const double left = s.plates ? 84 : 60, top = 44, bottom = s.mono ? 50 : 36, right = 84;
    const double width = left + 2 * halfWidth + right, height = top + s.h + bottom;

    // The size in device pixels is units × 0.8 × dpr, rounded up. Example: a welded symmetric
    // section without plates is 324 by 285 units, which gives 260 by 228 pixels at dpr 1.
    QPixmap pm(static_cast<int>(std::ceil(width * kSectionScale * dpr)),
               static_cast<int>(std::ceil(height * kSectionScale * dpr)));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling comes before translating, so the translation is in drawing units. The origin becomes
    // the web centre at the section's top.
    p.scale(kSectionScale, kSectionScale);
    p.translate(left + halfWidth, top);  // web centre, top of the section

    // Section.
    p.setPen(QPen(kOutline, 1.3));
    p.setBrush(kSteel);
    p.drawPath(SectionPath(s));
    if (s.welded) WeldFillets(p, s);
    if (s.plates) {
        p.setPen(QPen(kOutline, 1.2));
        p.setBrush(kPlate);
        for (int side : {-1, 1}) {
            const double xi = side > 0 ? s.b1 / 2 : -s.b1 / 2 - s.tr;
            // Plates start halfway through the top flange and hang just outside its tips.
            p.drawRect(QRectF(xi, s.tf1 / 2, s.tr, s.hr));
        }
    }
    const double xL = -halfWidth, xR = halfWidth;
    const double labelPx = 16;

    // h, on the left (outside the plate height hr when there are plates).
    const double hx = xL - (s.plates ? 46 : 28);
    Extension(p, QPointF(-s.b1 / 2 - 4, 0), QPointF(hx - 6, 0));
    Extension(p, QPointF(-s.b2 / 2 - 4, s.h), QPointF(hx - 6, s.h));
    Dimension(p, QPointF(hx, 0), QPointF(hx, s.h));
    Label(p, QPointF(hx - 12, s.h * 0.5), QStringLiteral("h"), labelPx);

    // b or b1, above.
    const double by = -22;
    Extension(p, QPointF(-s.b1 / 2, -4), QPointF(-s.b1 / 2, by - 6));
    Extension(p, QPointF(s.b1 / 2, -4), QPointF(s.b1 / 2, by - 6));
    Dimension(p, QPointF(-s.b1 / 2, by), QPointF(s.b1 / 2, by));
    Label(p, QPointF(s.b1 * 0.2, by - 11), s.mono ? QStringLiteral("b1") : QStringLiteral("b"), labelPx);

    // b2, below.
    if (s.mono) {
        const double b2y = s.h + 22;
        Extension(p, QPointF(-s.b2 / 2, s.h + 4), QPointF(-s.b2 / 2, b2y + 6));
        Extension(p, QPointF(s.b2 / 2, s.h + 4), QPointF(s.b2 / 2, b2y + 6));
        Dimension(p, QPointF(-s.b2 / 2, b2y), QPointF(s.b2 / 2, b2y));
        Label(p, QPointF(-s.b2 * 0.25, b2y + 12), QStringLiteral("b2"), labelPx);
    }

    // Flange thicknesses: arrows near the left flange tips.
    const double tfx = -s.b1 / 2 + 14;
    // On tapered flanges the arrows span 0.9 × tf1, inside the sloping face near the tip.
    ThicknessArrowsV(p, tfx, 0, s.flanges == Flanges::Tapered ? s.tf1 * 0.9 : s.tf1, 12);
    LabelLeft(p, QPointF(tfx + 5, s.tf1 + 22), s.mono ? QStringLiteral("tf1") : QStringLiteral("tf"), labelPx);
    if (s.mono) {
        const double tf2x = -s.b2 / 2 + 14;
        ThicknessArrowsV(p, tf2x, s.h - s.tf2, s.h, 12);
        LabelLeft(p, QPointF(tf2x + 5, s.h - s.tf2 - 22), QStringLiteral("tf2"), labelPx);
    }

    // Web thickness, below mid-height.
    const double twy = s.h * 0.64;
    ThicknessArrowsH(p, -s.tw / 2, s.tw / 2, twy, 16);
    LabelLeft(p, QPointF(s.tw / 2 + 18, twy - 11), QStringLiteral("tw"), labelPx);

    // Root radius of a rolled section: a leader to the upper right fillet.
    if (s.r > 0) {
        // This is the flange thickness at the web, matching SectionPath's 1.35 × tf1 for tapered
        // flanges, so the leader lands on the fillet.
        const double root = s.flanges == Flanges::Tapered ? s.tf1 * 1.35 : s.tf1;
        const QPointF fillet(s.tw / 2 + s.r * 0.3, root + s.r * 0.3);
        const QPointF end(s.tw / 2 + 28, root + 32);
        p.save();
        p.setPen(QPen(kDimension, 1));
        p.drawLine(end, fillet);
        ArrowHead(p, end, fillet, 5);
        p.restore();
        LabelLeft(p, QPointF(end.x() + 2, end.y() + 5), QStringLiteral("r"), labelPx);
    }

    // Plates: hr beside the left plate, tr across the right one near its foot.
    if (s.plates) {
        const double top1 = s.tf1 / 2, foot = s.tf1 / 2 + s.hr;
        const double hrx = -plateOut - 16;
        Extension(p, QPointF(-plateOut - 3, top1), QPointF(hrx - 6, top1));
        Extension(p, QPointF(-plateOut - 3, foot), QPointF(hrx - 6, foot));
        Dimension(p, QPointF(hrx, top1), QPointF(hrx, foot));
        Label(p, QPointF(hrx - 11, top1 + s.hr * 0.55), QStringLiteral("hr"), labelPx);
        const double ty = foot - 14;
        ThicknessArrowsH(p, s.b1 / 2, plateOut, ty, 12);
        LabelLeft(p, QPointF(plateOut + 8, ty - 10), QStringLiteral("tr"), labelPx);
    }

    // Centroid, axes and ez.
    const double ez = CentroidFromBottom(s);
    // ez is measured up from the underside, while the drawing's y runs down from the top, so the
    // axis is at h − ez.
    const double yc = s.h - ez;
    const double ezx = xR + 26;
    AxisLine(p, QPointF(xL - 10, yc), QPointF(ezx + 18, yc));
    Label(p, QPointF(ezx + 30, yc - 1), QStringLiteral("Y"), labelPx, false, kAxis);
    AxisLine(p, QPointF(0, -38), QPointF(0, s.h + (s.mono ? 40 : 26)));
    Label(p, QPointF(11, s.h + (s.mono ? 40 : 26)), QStringLiteral("Z"), labelPx, false, kAxis);
    Extension(p, QPointF(s.b2 / 2 + 4, s.h), QPointF(ezx + 6, s.h));
    Dimension(p, QPointF(ezx, yc), QPointF(ezx, s.h));
    LabelLeft(p, QPointF(ezx + 5, (yc + s.h) / 2), QStringLiteral("ez"), labelPx);

    // Flange numbers: 1 the top flange, 2 the bottom flange.
    Circled(p, QPointF(plateOut + 16, -14), QStringLiteral("1"));
    Circled(p, QPointF(s.b2 / 2 + 16, s.h + 14), QStringLiteral("2"));
    return pm;
}

ISection RolledShape(const QString& series) {
    ISection s{};
    // The values are drawing units in field order: h, b1, b2, tf1, tf2, tw, r. Any series name not
    // listed falls through to the tapered shape below.
    if (series == QLatin1String("HEA")) s = {170, 196, 196, 12, 12, 8, 13};
    else if (series == QLatin1String("HEB")) s = {190, 190, 190, 17, 17, 11, 14};
    else if (series == QLatin1String("HEM")) s = {205, 194, 194, 26, 26, 16, 14};
    else if (series == QLatin1String("IPE")) s = {210, 106, 106, 11, 11, 7, 10};
    else s = {210, 96, 96, 13, 13, 8, 5, Flanges::Tapered};
    return s;
}

ISection WeldedShape(bool mono) {
    // The trailing fields set welded and mono. The mono shape has a wider top flange and a thicker
    // bottom one.
    if (mono) return {205, 180, 124, 15, 20, 8, 0, Flanges::Parallel, true, true};
    return {205, 180, 180, 16, 16, 8, 0, Flanges::Parallel, true, false};
}

QPixmap SectionPicture(ISection s, bool plates, double dpr) {
    if (plates) {
        s.plates = true;
        // Plates are added here with tr 7 and hr 0.36 × h. For h = 205 this gives hr = 73.8.
        s.tr = 7;
        s.hr = s.h * 0.36;
    }
    return DrawSection(s, dpr);
}

// --- load levels, end posts, plate options, rails, icons ------------------------

QPixmap Canvas(int w, int h, double dpr) {
    // Sizes are truncated, not rounded. At dpr 1.5 a 24-wide canvas becomes 36 device pixels.
    QPixmap pm(static_cast<int>(w * dpr), static_cast<int>(h * dpr));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::white);
    return pm;
}

QPixmap LoadLevelsPicture(double dpr) {
    constexpr double k = 0.72;
    // The canvas is k times the 240 by 186 drawing, and p.scale(k, k) lets the drawing fill it in
    // unscaled units. 240 × 0.72 = 172.8 truncates to 172.
    QPixmap pm = Canvas(static_cast<int>(240 * k), static_cast<int>(186 * k), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k, k);
    // Section with a rail, shear centre a little above mid-height (larger top
    // flange), as on a crane girder.
    ISection s{120, 96, 70, 10, 9, 6, 0, Flanges::Parallel, true, true};
    const double x0 = 66, rail = 22, top = 22 + rail;
    p.translate(x0, top);
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(kSteel);
    p.drawPath(SectionPath(s));
    WeldFillets(p, s);
    p.setBrush(kPlate);
    p.drawRect(QRectF(-12, -rail, 24, rail));

    // The shear centre is drawn 28% of the way from mid top flange to mid bottom flange, a fixed
    // fraction. Here that is 5 + 110.5 × 0.28 = 35.94 units below the top.
    const double shear = s.tf1 / 2 + (s.h - s.tf1 / 2 - s.tf2 / 2) * 0.28;  // shear centre from top
    struct Level {
        double y;
        const char* text;
    };
    // Levels are measured down from the top of the flange, so the rail's top is at −rail.
    const Level levels[] = {{-rail, "Top of Rail"},
                            {0, "Top of Flange"},
                            {shear, "Shear center"},
                            {s.h - s.tf2, "Lower Flange"}};
    const double labelX = 70;
    for (const Level& l : levels) {
        p.save();
        p.setPen(QPen(kDimension, 1));
        // The load point on the web's centre line, with a leader to the text.
        p.setBrush(kDimension);
        p.drawEllipse(QPointF(0, l.y), 3, 3);
        p.drawLine(QPointF(4, l.y), QPointF(labelX - 4, l.y));
        p.restore();
        LabelLeft(p, QPointF(labelX, l.y), QString::fromLatin1(l.text), 14, false);
    }
    return pm;
}

QPixmap EndPostsPicture(double dpr) {
    constexpr double k = 0.72;
    QPixmap pm = Canvas(static_cast<int>(250 * k), static_cast<int>(120 * k), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k, k);
    // The lambda draws one girder end starting at x. Its caption is centred under the elevation,
    // outside the translation.
    auto elevation = [&p](double x, bool rigid, const QString& caption) {
        const double top = 14, h = 62, len = 96;
        p.save();
        p.translate(x, top);
        p.setPen(QPen(kOutline, 1.2));
        p.setBrush(kSteel);
        // Girder end in elevation: flanges and web.
        p.drawRect(QRectF(0, 0, len, 7));
        p.drawRect(QRectF(0, h - 7, len, 7));
        p.setBrush(QColor(236, 241, 247));
        p.drawRect(QRectF(0, 7, len, h - 14));
        // Stiffeners over the bearing.
        p.setBrush(kPlate);
        const double bearing = rigid ? 14 : 8;
        // A rigid end has two stiffeners, at 0 and at 20, with the bearing centred between them at
        // 12.5. A non-rigid end has one stiffener centred on the bearing at 8.
        if (rigid) {
            p.drawRect(QRectF(0, 7, 5, h - 14));
            p.drawRect(QRectF(20, 7, 5, h - 14));
        } else {
            p.drawRect(QRectF(bearing - 2.5, 7, 5, h - 14));
        }
        // Bearing.
        p.setBrush(kOutline);
        QPolygonF support;
        const double sx = rigid ? 12.5 : bearing;
        support << QPointF(sx, h) << QPointF(sx - 9, h + 12) << QPointF(sx + 9, h + 12);
        p.drawPolygon(support);
        p.restore();
        Label(p, QPointF(x + len / 2, top + h + 26), caption, 14, false, kOutline);
    };
    elevation(12, false, QStringLiteral("non-rigid"));
    elevation(136, true, QStringLiteral("rigid"));
    return pm;
}

// kind 1 draws angles, kind 2 draws plates, and any other value draws the bare section captioned
// "None".
QPixmap ReinforcementOptionPicture(int kind, double dpr) {
    QPixmap pm = Canvas(132, 132, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    ISection s{84, 76, 76, 8, 8, 5, 0, Flanges::Parallel, true, false};
    p.translate(66, 18);
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(kSteel);
    p.drawPath(SectionPath(s));
    WeldFillets(p, s);
    const double tip = s.b1 / 2, t = 5;
    p.setBrush(kPlate);
    if (kind == 1) {
        // Angles over the flange tips: one leg on the flange, one hanging down.
        for (int side : {-1, 1}) {
            QPolygonF angle;
            const double x = side * tip;
            // Each angle's horizontal leg, t thick, lies on the flange and reaches 16 inward. Its
            // vertical leg hangs 30 down outside the tip.
            angle << QPointF(x - side * 16, -t) << QPointF(x + side * t, -t)
                  << QPointF(x + side * t, 30) << QPointF(x, 30) << QPointF(x, 0)
                  << QPointF(x - side * 16, 0);
            p.drawPolygon(angle);
        }
        Label(p, QPointF(0, s.h + 20), QStringLiteral("h x b x t"), 13);
    } else if (kind == 2) {
        for (int side : {-1, 1}) {
            const double x = side > 0 ? tip : -tip - t;
            p.drawRect(QRectF(x, s.tf1 / 2, t, 32));
        }
        Label(p, QPointF(0, s.h + 20), QStringLiteral("h x t"), 13);
    } else {
        Label(p, QPointF(0, s.h + 20), QStringLiteral("None"), 13, false, kOutline);
    }
    return pm;
}

QPixmap RailsPicture(double dpr) {
    QPixmap pm = Canvas(380, 214, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    // A rail to DIN 536: head, web and a wide foot (y downwards from the top).
    const double x0 = 120, y0 = 40;
    // These are drawing units chosen for the picture's look: head width k, head depth h3, height
    // h, foot width b, web and foot thickness.
    const double k = 54, h3 = 30, h = 92, b = 130, web = 24, foot = 14;
    QPainterPath rail;
    rail.moveTo(-k / 2, 0);
    rail.lineTo(k / 2, 0);
    rail.lineTo(k / 2, h3);
    rail.quadTo(web / 2, h3, web / 2, h3 + 10);
    rail.lineTo(web / 2, h - foot - 10);
    rail.quadTo(web / 2, h - foot, web / 2 + 16, h - foot);
    rail.lineTo(b / 2, h - foot + 4);
    rail.lineTo(b / 2, h);
    rail.lineTo(-b / 2, h);
    rail.lineTo(-b / 2, h - foot + 4);
    rail.lineTo(-web / 2 - 16, h - foot);
    rail.quadTo(-web / 2, h - foot, -web / 2, h - foot - 10);
    rail.lineTo(-web / 2, h3 + 10);
    rail.quadTo(-web / 2, h3, -k / 2, h3);
    rail.closeSubpath();
    p.save();
    p.translate(x0, y0);
    p.setPen(QPen(kOutline, 1.3));
    p.setBrush(kSteel);
    p.drawPath(rail);

    // k across the head.
    Extension(p, QPointF(-k / 2, -4), QPointF(-k / 2, -26));
    Extension(p, QPointF(k / 2, -4), QPointF(k / 2, -26));
    Dimension(p, QPointF(-k / 2, -20), QPointF(k / 2, -20));
    Label(p, QPointF(0, -31), QStringLiteral("k"));
    // b across the foot.
    Extension(p, QPointF(-b / 2, h + 4), QPointF(-b / 2, h + 26));
    Extension(p, QPointF(b / 2, h + 4), QPointF(b / 2, h + 26));
    Dimension(p, QPointF(-b / 2, h + 20), QPointF(b / 2, h + 20));
    Label(p, QPointF(0, h + 31), QStringLiteral("b"));
    // h on the left, h3 and e1 on the right.
    const double hx = -b / 2 - 18;
    Extension(p, QPointF(-k / 2 - 4, 0), QPointF(hx - 6, 0));
    Dimension(p, QPointF(hx, 0), QPointF(hx, h));
    Label(p, QPointF(hx - 11, h / 2), QStringLiteral("h"));
    const double h3x = k / 2 + 16;
    Extension(p, QPointF(k / 2 + 4, 0), QPointF(b / 2 + 50, 0));
    Extension(p, QPointF(k / 2 + 4, h3), QPointF(h3x + 6, h3));
    Dimension(p, QPointF(h3x, 0), QPointF(h3x, h3));
    LabelLeft(p, QPointF(h3x + 4, h3 / 2), QStringLiteral("h3"));
    // e1 is a fixed 0.48 × h, placed for the picture rather than computed from the outline.
    const double e1 = h * 0.48;  // centroid below the top of the head
    const double e1x = b / 2 + 40;
    Dimension(p, QPointF(e1x, 0), QPointF(e1x, e1));
    LabelLeft(p, QPointF(e1x + 4, e1 / 2 + 4), QStringLiteral("e1"));
    AxisLine(p, QPointF(-b / 2 - 6, e1), QPointF(e1x + 6, e1));
    Label(p, QPointF(-b / 2 - 2, e1 - 10), QStringLiteral("y"), 14, true, kAxis);
    p.restore();
    Label(p, QPointF(x0, 198), QStringLiteral("A (DIN 536)"), 12, false, kOutline);

    // Flat bar.
    const double fx = 318, fy = 72, fb = 58, fh = 40;
    p.save();
    p.translate(fx, fy);
    p.setPen(QPen(kOutline, 1.3));
    p.setBrush(kSteel);
    p.drawRect(QRectF(-fb / 2, 0, fb, fh));
    Extension(p, QPointF(-fb / 2, fh + 4), QPointF(-fb / 2, fh + 26));
    Extension(p, QPointF(fb / 2, fh + 4), QPointF(fb / 2, fh + 26));
    Dimension(p, QPointF(-fb / 2, fh + 20), QPointF(fb / 2, fh + 20));
    Label(p, QPointF(0, fh + 31), QStringLiteral("b"));
    Extension(p, QPointF(-fb / 2 - 4, 0), QPointF(-fb / 2 - 24, 0));
    Extension(p, QPointF(-fb / 2 - 4, fh), QPointF(-fb / 2 - 24, fh));
    Dimension(p, QPointF(-fb / 2 - 18, 0), QPointF(-fb / 2 - 18, fh));
    Label(p, QPointF(-fb / 2 - 29, fh / 2), QStringLiteral("h"));
    p.restore();
    Label(p, QPointF(fx, 198), QStringLiteral("Flat bar"), 12, false, kOutline);
    return pm;
}

QPixmap Icon(const QString& name, double dpr) {
    QPixmap pm = Canvas(24, 24, dpr);
    // Canvas fills the pixmap white, and icons replace that with transparency.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // An unknown "Icon..." name gives an empty transparent 24 by 24 pixmap.
    if (name == QLatin1String("IconRemove")) {
        p.setPen(QPen(QColor(190, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    } else if (name == QLatin1String("IconUp") || name == QLatin1String("IconDown")) {
        const bool up = name == QLatin1String("IconUp");
        QPolygonF a;
        if (up) a << QPointF(12, 4) << QPointF(20, 13) << QPointF(15, 13) << QPointF(15, 20)
                  << QPointF(9, 20) << QPointF(9, 13) << QPointF(4, 13);
        else a << QPointF(12, 20) << QPointF(20, 11) << QPointF(15, 11) << QPointF(15, 4)
               << QPointF(9, 4) << QPointF(9, 11) << QPointF(4, 11);
        p.setPen(QPen(QColor(0, 70, 40), 1));
        p.setBrush(QColor(40, 150, 80));
        p.drawPolygon(a);
    } else if (name == QLatin1String("IconReinforce")) {
        // The remaining ISection fields keep their defaults: no root radius, parallel flanges and
        // no welds.
        ISection s{18, 16, 16, 3, 3, 2, 0};
        p.translate(12, 3);
        p.setPen(QPen(kOutline, 0.8));
        p.setBrush(kSteel);
        p.drawPath(SectionPath(s));
        p.setBrush(kPlate);
        p.drawRect(QRectF(8, 1.5, 2, 7));
        p.drawRect(QRectF(-10, 1.5, 2, 7));
    }
    return pm;
}

double DevicePixelRatio() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double r = s ? s->devicePixelRatio() : 1.0;
    // With no primary screen, or a non-positive ratio, the ratio falls back to 1.
    return r > 0 ? r : 1.0;
}

QPixmap Make(const QString& name) {
    const double dpr = DevicePixelRatio();
    // Each series answers to "pic" + series for the bare section and "pic" + series + "r2" for the
    // section with plates.
    static const char* const kRolled[] = {"HEA", "HEB", "HEM", "IPE", "IPN"};
    for (const char* series : kRolled) {
        const QString base = QStringLiteral("pic") + QLatin1String(series);
        if (name == base) return SectionPicture(RolledShape(QLatin1String(series)), false, dpr);
        if (name == base + QStringLiteral("r2"))
            return SectionPicture(RolledShape(QLatin1String(series)), true, dpr);
    }
    if (name == QLatin1String("picIs")) return SectionPicture(WeldedShape(false), false, dpr);
    if (name == QLatin1String("picIsr2")) return SectionPicture(WeldedShape(false), true, dpr);
    if (name == QLatin1String("picIu")) return SectionPicture(WeldedShape(true), false, dpr);
    if (name == QLatin1String("picIur2")) return SectionPicture(WeldedShape(true), true, dpr);
    if (name == QLatin1String("LoadLevels")) return LoadLevelsPicture(dpr);
    if (name == QLatin1String("EndPosts")) return EndPostsPicture(dpr);
    if (name == QLatin1String("ReinfNone")) return ReinforcementOptionPicture(0, dpr);
    if (name == QLatin1String("ReinfPL1")) return ReinforcementOptionPicture(1, dpr);
    if (name == QLatin1String("ReinfPL2")) return ReinforcementOptionPicture(2, dpr);
    if (name == QLatin1String("Rails")) return RailsPicture(dpr);
    if (name.startsWith(QLatin1String("Icon"))) return Icon(name, dpr);
    // Unknown names give a null pixmap.
    return {};
}

}  // namespace

QPixmap PictureByName(const QString& name) {
    // The cache lives for the whole run and also stores the null result for unknown names. The
    // ratio is read only when a name is first made, so later screen changes are not reflected in
    // cached pixmaps.
    static QHash<QString, QPixmap> made;
    auto it = made.find(name);
    if (it == made.end()) it = made.insert(name, Make(name));
    return *it;
}

void ShowPicture(QLabel* label, const QString& name) {
    label->setPixmap(PictureByName(name));
    // Recording the name lets ShownPicture tell which picture a label shows without comparing
    // pixmaps.
    label->setProperty("picture", name);
}

// The result is an empty string for a label that ShowPicture never set.
QString ShownPicture(const QLabel* label) { return label->property("picture").toString(); }

}  // namespace tavrik::ui
