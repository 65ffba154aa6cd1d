/*
 * Builds the pictures the dialogs show, each by name. Names the core recognises as section
 * pictures are drawn by the core's drawing procedure; the load-level, end-post,
 * reinforcement-option, rail and icon pictures are painted here with QPainter. Every picture is
 * made once, at the primary screen's pixel ratio, and kept in a process-wide cache keyed by name.
 * ShowPicture puts a picture on a label and records its name on the label, so ShownPicture can
 * later say which picture the label holds.
 */
#include "sections/section_pictures.h"

#include "diagrams/section_sketch.h"
#include "shared/picture_box.h"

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

// Colours shared by every locally painted picture, so that outlines, steel, plates, dimensions and
// axes look the same across them.
const QColor kOutline(20, 20, 20);
const QColor kSteel(214, 224, 236);
const QColor kPlate(246, 214, 170);
const QColor kDimension(0, 60, 150);
const QColor kAxis(150, 30, 30);

// --- drawing helpers ---------------------------------------------------------

QFont LabelFont(double px, bool italic = true) {
    // The pixel size is rounded to a whole number, so a size of 13.6 becomes 14.
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(static_cast<int>(std::lround(px)));
    f.setItalic(italic);
    return f;
}

// u is the unit vector from the tip back towards from, and n is its normal. The triangle is size
// long with a base 0.7·size wide; the default of 6 gives 6 by 4.2. A zero-length line returns
// early so that the division by its length never happens.
void ArrowHead(QPainter& p, QPointF from, QPointF tip, double size = 6) {
    const QLineF l(tip, from);
    if (l.length() <= 0) return;
    const QPointF u = (from - tip) / l.length();
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip + u * size + n * size * 0.35 << tip + u * size - n * size * 0.35;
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
    // The two calls swap their arguments, so the tips sit at a and at b and both arrows point
    // outwards along the line.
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

// Text centred on a point.
void Label(QPainter& p, QPointF centre, const QString& text, double px = 14, bool italic = true,
           QColor colour = kDimension) {
    p.save();
    p.setFont(LabelFont(px, italic));
    p.setPen(colour);
    // The text is centred in a 120 by 40 box that is itself centred on the point.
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
    // The box starts at x and is 240 wide, so the text grows to the right of the given point.
    p.drawText(QRectF(at.x(), at.y() - 20, 240, 40), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.restore();
}

void AxisLine(QPainter& p, QPointF a, QPointF b) {
    p.save();
    QPen pen(kAxis, 0.9, Qt::DashDotLine);
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

// --- I-sections ----------------------------------------------------------------

// The small pictures below draw the section outline the section pictures use.
QPainterPath SectionPath(const SectionShape& s) {
    QPolygonF poly;
    // The core's outline points are joined in order and the subpath is closed, which yields a
    // single filled polygon.
    for (const DrawPoint& pt : SectionOutline(s)) poly << QPointF(pt.x, pt.y);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

void WeldFillets(QPainter& p, const SectionShape& s) {
    p.save();
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(kOutline);
    // Each fillet triangle is filled in the outline colour, so the welds show as solid corners
    // between web and flanges.
    for (const auto& triangle : WeldFilletTriangles(s)) {
        QPolygonF t;
        for (const DrawPoint& pt : triangle) t << QPointF(pt.x, pt.y);
        p.drawPolygon(t);
    }
    p.restore();
}

// A section picture drawn by the core's procedure on an image of the
// screen's density, so that the dialogs and the printed report show the same
// drawing.
QPixmap SectionPicture(const std::string& name, double dpr) {
    // The size is in logical units, and the image is rounded up to whole device pixels; a width of
    // 200 at a ratio of 1.5 gives 300 pixels.
    const SketchSize size = SectionPictureSize(name);
    QImage img(static_cast<int>(std::ceil(size.width * dpr)), static_cast<int>(std::ceil(size.height * dpr)),
               QImage::Format_RGB32);
    // 96 dots per inch times the ratio, in dots per metre: a ratio of 1 gives 96 / 0.0254 ≈ 3780,
    // and a ratio of 2 gives about 7559.
    const int dpm = static_cast<int>(std::lround(96.0 * dpr / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    {
        PainterSurface surface(img);
        DrawSectionPicture(surface, name, 0, 0, img.width(), img.height());
    }
    QPixmap pm = QPixmap::fromImage(img);
    // With the ratio set, a label shows the picture at its logical size while keeping the finer
    // pixels.
    pm.setDevicePixelRatio(dpr);
    return pm;
}

// --- load levels, end posts, plate options, rails, icons ------------------------

QPixmap Canvas(int w, int h, double dpr) {
    // The pixel size is truncated, not rounded: 172 wide at a ratio of 1.25 gives 215 pixels.
    QPixmap pm(static_cast<int>(w * dpr), static_cast<int>(h * dpr));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::white);
    return pm;
}

QPixmap LoadLevelsPicture(double dpr) {
    constexpr double k = 0.72;
    // The canvas is 240 by 186 scaled by 0.72, truncated to 172 by 133. Because the painter is
    // scaled by the same k, everything below is drawn in the unscaled 240 by 186 coordinates.
    QPixmap pm = Canvas(static_cast<int>(240 * k), static_cast<int>(186 * k), dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k, k);
    // Section with a rail, shear centre a little above mid-height (larger top
    // flange), as on a crane girder.
    SectionShape s{120, 96, 70, 10, 9, 6, 0, false, true, true};
    // After the translation, the top of the flange is at y = 0. The rail occupies y −22 to 0, with
    // a 22-unit margin above it.
    const double x0 = 66, rail = 22, top = 22 + rail;
    p.translate(x0, top);
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(kSteel);
    p.drawPath(SectionPath(s));
    WeldFillets(p, s);
    p.setBrush(kPlate);
    p.drawRect(QRectF(-12, -rail, 24, rail));

    // The shear centre is placed 28% of the way from the top flange's mid-plane to the bottom
    // flange's mid-plane. It is a fixed fraction for the picture and is not computed from the
    // section.
    const double shear = s.tf1 / 2 + (s.h - s.tf1 / 2 - s.tf2 / 2) * 0.28;  // shear centre from top
    struct Level {
        double y;
        const char* text;
    };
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
        // The labels all start at x = 70, just past the end of each leader, so they line up in one
        // column.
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
    // Draws one girder end. The rigid end has two stiffeners, at 0 and at 20, with the bearing
    // centred between them at 12.5. The non-rigid end has one stiffener centred at 8, with the
    // bearing directly under it.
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
    // The two ends sit at x 12 and x 136. Each is 96 long, so the second one ends at 232, inside
    // the 250-unit width.
    elevation(12, false, QStringLiteral("non-rigid"));
    elevation(136, true, QStringLiteral("rigid"));
    return pm;
}

// A kind of 1 draws angles and 2 draws flat plates; any other kind draws the bare section
// captioned "None". The origin moves to (66, 18) so that the web lies on the middle of the
// 132-wide canvas.
QPixmap ReinforcementOptionPicture(int kind, double dpr) {
    QPixmap pm = Canvas(132, 132, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    SectionShape s{84, 76, 76, 8, 8, 5, 0, false, true, false};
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
            // Each angle has a 16-long leg lying on the flange top, running inward from the tip.
            // Its other leg, t thick, lies just outside the tip and hangs down to y = 30.
            const double x = side * tip;
            angle << QPointF(x - side * 16, -t) << QPointF(x + side * t, -t)
                  << QPointF(x + side * t, 30) << QPointF(x, 30) << QPointF(x, 0)
                  << QPointF(x - side * 16, 0);
            p.drawPolygon(angle);
        }
        Label(p, QPointF(0, s.h + 20), QStringLiteral("h x b x t"), 13);
    } else if (kind == 2) {
        for (int side : {-1, 1}) {
            // The right plate starts at the tip and the left one at −tip − t, so both lie outside
            // the flange tips, starting from the flange's mid-depth.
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
    // These are fixed picture proportions, independent of the rows of the rail table.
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
    // e1 is drawn at 48% of h as an illustration only.
    const double e1 = h * 0.48;  // centroid below the top of the head
    const double e1x = b / 2 + 40;
    Dimension(p, QPointF(e1x, 0), QPointF(e1x, e1));
    LabelLeft(p, QPointF(e1x + 4, e1 / 2 + 4), QStringLiteral("e1"));
    // The y axis is drawn through that illustrated centroid, from beyond the foot to past the e1
    // dimension.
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
    // This fill replaces the canvas's white, so the icon sits on whatever lies behind it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A name that starts with "Icon" but matches none of these branches yields a blank,
    // transparent 24 by 24 pixmap.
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
        SectionShape s{18, 16, 16, 3, 3, 2, 0};
        p.translate(12, 3);
        p.setPen(QPen(kOutline, 0.8));
        p.setBrush(kSteel);
        p.drawPath(SectionPath(s));
        p.setBrush(kPlate);
        // The two plates span x −10 to −8 and x 8 to 10, one on each side of the centred web.
        p.drawRect(QRectF(8, 1.5, 2, 7));
        p.drawRect(QRectF(-10, 1.5, 2, 7));
    }
    return pm;
}

double DevicePixelRatio() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // Falls back to 1.0 when there is no primary screen or its ratio is not positive.
    const double r = s ? s->devicePixelRatio() : 1.0;
    return r > 0 ? r : 1.0;
}

// Core section names are tested first, so a core name that equals a local name takes the core
// picture. A name matching nothing yields a null pixmap.
QPixmap Make(const QString& name) {
    const double dpr = DevicePixelRatio();
    if (IsSectionPicture(name.toStdString())) return SectionPicture(name.toStdString(), dpr);
    if (name == QLatin1String("LoadLevels")) return LoadLevelsPicture(dpr);
    if (name == QLatin1String("EndPosts")) return EndPostsPicture(dpr);
    if (name == QLatin1String("ReinfNone")) return ReinforcementOptionPicture(0, dpr);
    if (name == QLatin1String("ReinfPL1")) return ReinforcementOptionPicture(1, dpr);
    if (name == QLatin1String("ReinfPL2")) return ReinforcementOptionPicture(2, dpr);
    if (name == QLatin1String("Rails")) return RailsPicture(dpr);
    if (name.startsWith(QLatin1String("Icon"))) return Icon(name, dpr);
    return {};
}

}  // namespace

QPixmap PictureByName(const QString& name) {
    // The first request for a name paints the picture, and later requests return the stored copy.
    // Null results are cached too, and every picture keeps the pixel ratio that was current when
    // it was first made.
    static QHash<QString, QPixmap> made;
    auto it = made.find(name);
    if (it == made.end()) it = made.insert(name, Make(name));
    return *it;
}

void ShowPicture(QLabel* label, const QString& name) {
    label->setPixmap(PictureByName(name));
    // The name is stored as the label's "picture" property; ShownPicture reads it back.
    label->setProperty("picture", name);
}

// A label that was never given a picture has no such property and returns an empty string.
QString ShownPicture(const QLabel* label) { return label->property("picture").toString(); }

}  // namespace tavrik::ui
