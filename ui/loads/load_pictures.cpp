/*
 * Drawings for the crane-load dialogs and the load-combination explanation, each painted with a
 * QPainter into a given rectangle. Every public function calls Begin with its own logical width
 * and height, draws in those units, and ends with p.restore(). The helpers in the unnamed
 * namespace share a palette, rich-text labels placed by an anchor point, arrows in the load colour
 * and outlined filled faces. The girder picture projects 3-D points obliquely and paints its faces
 * back to front. The combination sheet moves a running y cursor down through headings, tables and
 * wrapped text.
 */
#include "loads/load_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "files/number_format.h"
#include "shared/picture_drawing.h"

namespace tavrik::ui {
namespace {

const QColor kInk(0, 0, 0);
const QColor kSection(196, 212, 232);  // cut faces
const QColor kTop(232, 232, 232);      // faces seen from above
const QColor kRail(176, 176, 176);
const QColor kWeb(244, 244, 244);
const QColor kLoad(170, 0, 0);         // load arrows and their names

// A local name for the shared picture font, with bold and italic off by default.
QFont Font(double pixels, bool bold = false, bool italic = false) { return PictureFont(pixels, bold, italic); }

enum class Anchor { Left, Centre, Right };

// A label at `at` (its vertical middle), aligned by `anchor`, on a white
// ground where it crosses the drawing.
void Label(QPainter& p, QPointF at, const QString& html, double pixels, Anchor anchor,
           bool ground = false, const QColor& colour = kLoad) {
    // Width -1 passes no wrap width to RichText.
    RichText r(html, Font(pixels), -1, colour);
    const QSizeF s = r.Size();
    double x = at.x();
    // Shifts x by the text width. A 40-wide label centred at x = 100 starts at 60, and
    // right-anchored it starts at 60 − 20 = 40 units further left, at x = 60 − 20… more simply:
    // centred it starts at 80, right-anchored at 60.
    if (anchor == Anchor::Centre) x -= s.width() / 2;
    if (anchor == Anchor::Right) x -= s.width();
    const QPointF tl(x, at.y() - s.height() / 2);
    // The white ground is widened by one unit on each side of the text.
    if (ground) p.fillRect(QRectF(tl, s).adjusted(-1, 0, 1, 0), Qt::white);
    r.Draw(p, tl);
}

void Arrow(QPainter& p, QPointF from, QPointF to, double head = 7, const QColor& colour = kLoad) {
    DrawArrow(p, from, to, head, colour);
}

// The outline uses the painter's current pen. The brush stays set after the call.
void Face(QPainter& p, const QPolygonF& poly, const QColor& fill) {
    p.setBrush(fill);
    p.drawPolygon(poly);
}

void Begin(QPainter& p, const QRectF& r, double w, double h) { BeginPicture(p, r, w, h); }

}  // namespace

// ---------------------------------------------------------------------------

void DrawCraneGirderLoads(QPainter& p, const QRectF& r) {
    Begin(p, r, 200, 200);
    // Oblique view: x along the girder, y across it (drawn receding up to the
    // right), z up.
    const double a = 0.62, b = 0.5, ox = 16, oy = 190;
    // Each unit across the girder (y) moves the point 0.62 to the right and 0.5 up. For example,
    // P(130, 56, 82) maps to (16 + 130 + 34.72, 190 − 82 − 28) = (180.72, 80).
    auto P = [&](double x, double y, double z) { return QPointF(ox + x + a * y, oy - z - b * y); };
    // The web lies between y = 25.5 and 30.5, so it is 5 thick; both flanges are 8 thick. The rail
    // runs from y = 23 to 33 and stands 7 above the top flange.
    const double L = 130, B = 56, H = 82, tf = 8, w0 = 25.5, w1 = 30.5;  // girder
    const double r0 = 23, r1 = 33, rh = 7;                               // rail
    auto quadX = [&](double y0, double y1, double z0, double z1, double x) {  // face x = const
        return QPolygonF({P(x, y0, z0), P(x, y1, z0), P(x, y1, z1), P(x, y0, z1)});
    };
    auto quadY = [&](double y, double z0, double z1) {  // face y = const, whole length
        return QPolygonF({P(0, y, z0), P(L, y, z0), P(L, y, z1), P(0, y, z1)});
    };
    auto quadZ = [&](double z, double y0, double y1) {  // face z = const, whole length
        return QPolygonF({P(0, y0, z), P(L, y0, z), P(L, y1, z), P(0, y1, z)});
    };

    // Back to front.
    Face(p, quadZ(tf, 0, B), kTop);             // bottom flange, upper face
    Face(p, quadY(w0, tf, H - tf), kWeb);       // web
    Face(p, quadY(0, 0, tf), Qt::white);        // bottom flange, front edge
    // The section's 12 corners, in y and z, trace the outline of the I-section: bottom flange, the
    // right side of the web, top flange, then back down the left side of the web.
    const double sec[][2] = {{0, 0},       {B, 0},      {B, tf},     {w1, tf},
                             {w1, H - tf}, {B, H - tf}, {B, H},      {0, H},
                             {0, H - tf},  {w0, H - tf}, {w0, tf},   {0, tf}};
    QPolygonF end;
    for (const auto& yz : sec) end << P(L, yz[0], yz[1]);
    Face(p, end, kSection);                           // the cut end of the girder
    Face(p, quadZ(H, 0, B), kTop);                    // top flange, upper face
    Face(p, quadY(0, H - tf, H), Qt::white);          // top flange, front edge
    Face(p, quadY(r0, H, H + rh), kRail);             // rail
    Face(p, quadZ(H + rh, r0, r1), kTop);
    // The rail's cut end at x = L, matching the girder's cut end.
    Face(p, quadX(r0, r1, H, H + rh, L), kSection);

    // Two wheels: vertical loads onto the rail head, horizontal loads across it.
    const double rc = (r0 + r1) / 2;
    const double wheels[] = {28, 92};
    for (int i = 0; i < 2; ++i) {
        const double x = wheels[i];
        const QString n = QString::number(i + 1);
        const QPointF contact = P(x, rc, H + rh);
        // Each vertical arrow is 44 units long. Its label sits 9 units above the arrow's tail.
        const QPointF top = P(x, rc, H + rh + 44);
        Arrow(p, top, contact);
        Label(p, top - QPointF(0, 9), QStringLiteral("V<sub>k%1</sub>").arg(n), 13, Anchor::Centre);
        const QPointF side = P(x, r0, H + rh / 2);
        // The horizontal arrow starts 46 units in front of the rail side, at half the rail height,
        // and ends on that side.
        const QPointF tail = P(x, r0 - 46, H + rh / 2);
        Arrow(p, tail, side);
        // Right-anchored with a white ground, because the label crosses the girder drawing.
        Label(p, tail + QPointF(-2, 5), QStringLiteral("H<sub>k%1</sub>").arg(n), 13, Anchor::Right, true);
    }
    p.restore();
}

void DrawMonorailSectionLoads(QPainter& p, const QRectF& r) {
    Begin(p, r, 200, 200);
    // The flanges are 156 wide and 10 thick, the web is 7 thick, and the section is 132 deep.
    const double xl = 22, xr = 178, xc = 100, tw = 7;
    const double yTop = 34, tf = 10, yBot = 166;
    QPolygonF sec({{xl, yTop},
                   {xr, yTop},
                   {xr, yTop + tf},
                   {xc + tw / 2, yTop + tf},
                   {xc + tw / 2, yBot - tf},
                   {xr, yBot - tf},
                   {xr, yBot},
                   {xl, yBot},
                   {xl, yBot - tf},
                   {xc - tw / 2, yBot - tf},
                   {xc - tw / 2, yTop + tf},
                   {xl, yTop + tf}});
    Face(p, sec, kSection);
    // The web's centre line.
    p.save();
    p.setPen(QPen(kInk, 0.6, Qt::DashDotLine));
    // The centre line reaches 10 units beyond each flange.
    p.drawLine(QPointF(xc, yTop - 10), QPointF(xc, yBot + 10));
    p.restore();

    // One wheel load, half on each side of the web, on the lower flange.
    const double flange = yBot - tf;
    // The two halves of one wheel load stand 50 units on either side of the web.
    for (double x : {xc - 50, xc + 50}) {
        // The wheel tread sitting on the flange.
        p.setBrush(Qt::white);
        // A 12 × 22 tread whose lower edge rests on the top face of the lower flange.
        p.drawRoundedRect(QRectF(x - 6, flange - 22, 12, 22), 3, 3);
        Arrow(p, QPointF(x, flange - 64), QPointF(x, flange - 22));
        Label(p, QPointF(x, flange - 73), QStringLiteral("V<sub>k</sub> / 2"), 13, Anchor::Centre);
        // Each horizontal half-load is a 26-unit arrow drawn 4 units above the flange, pointing
        // away from the web side.
        Arrow(p, QPointF(x + 8, flange - 4), QPointF(x + 34, flange - 4));
        Label(p, QPointF(x + 8, flange - 15), QStringLiteral("H<sub>k</sub> / 2"), 11, Anchor::Left);
    }
    p.restore();
}

void DrawMonorailFlangeN(QPainter& p, const QRectF& r) {
    Begin(p, r, 70, 45);
    // An inverted T: the web stub at the top, and a flange 62 wide and 6 thick starting at y = 21.
    const double xl = 4, xr = 66, xc = 35, tw = 5, y0 = 21, tf = 6;
    QPolygonF sec({{xc - tw / 2, 0},
                   {xc + tw / 2, 0},
                   {xc + tw / 2, y0},
                   {xr, y0},
                   {xr, y0 + tf},
                   {xl, y0 + tf},
                   {xl, y0},
                   {xc - tw / 2, y0}});
    Face(p, sec, kSection);
    // n is drawn as a fixed 10 units, whatever value was entered.
    const double n = 10;
    Arrow(p, QPointF(xl + n, 2), QPointF(xl + n, y0), 5);
    Arrow(p, QPointF(xr - n, 2), QPointF(xr - n, y0), 5);
    // The distance n from the left load to the flange edge.
    p.setPen(QPen(kInk, 0.8));
    const double yd = 34;
    // Two extension lines below the flange, a dimension line at yd, and short slashes as ticks at
    // both ends.
    p.drawLine(QPointF(xl, y0 + tf + 2), QPointF(xl, yd + 4));
    p.drawLine(QPointF(xl + n, y0 + tf + 2), QPointF(xl + n, yd + 4));
    p.drawLine(QPointF(xl - 2, yd), QPointF(xl + n + 2, yd));
    for (double x : {xl, xl + n}) p.drawLine(QPointF(x - 2, yd + 2), QPointF(x + 2, yd - 2));
    Label(p, QPointF(xl + n + 4, yd), QStringLiteral("<i>n</i>"), 12, Anchor::Left, false, kInk);
    p.restore();
}

void DrawLoadCombinations(QPainter& p, const QRectF& r, const WorkingSet& w) {
    Begin(p, r, 533, 619);
    const double left = 16, right = 517, width = right - left;
    double y = 12;

    // Draws with its top-left at (x, yy) and returns the drawn height, so callers can advance y. A
    // wrap of -1 passes no wrap width.
    auto text = [&](const QString& html, double x, double yy, double pixels, double wrap = -1,
                    bool bold = false) {
        RichText t(html, Font(pixels, bold), wrap);
        t.Draw(p, QPointF(x, yy));
        return t.Size().height();
    };
    auto heading = [&](const QString& s) {
        y += text(s, left, y, 18, -1, true) + 8;
    };
    // A ruled table: each row's cells at the column lefts.
    auto table = [&](const std::vector<double>& cols, const std::vector<QStringList>& rows,
                     double rowHeight, double pixels, bool centre) {
        const double top = y;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i == 0) p.fillRect(QRectF(left, y, width, rowHeight), kTop);
            const std::size_t cells = static_cast<std::size_t>(rows[i].size());
            for (std::size_t c = 0; c < cells && c < cols.size(); ++c) {
                const double x0 = cols[c];
                const double x1 = c + 1 < cols.size() ? cols[c + 1] : right;
                RichText t(rows[i][static_cast<int>(c)], Font(pixels, i == 0), -1);
                const QSizeF s = t.Size();
                const double x = centre && c > 0 ? (x0 + x1 - s.width()) / 2 : x0 + 6;
                t.Draw(p, QPointF(x, y + (rowHeight - s.height()) / 2));
            }
            y += rowHeight;
        }
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(left, top, width, y - top));
        for (std::size_t i = 1; i < rows.size(); ++i)
            p.drawLine(QPointF(left, top + rowHeight * static_cast<double>(i)),
                       QPointF(right, top + rowHeight * static_cast<double>(i)));
        for (std::size_t c = 1; c < cols.size(); ++c) p.drawLine(QPointF(cols[c], top), QPointF(cols[c], y));
    };

    // 1. The three limit states.
    heading(QStringLiteral("Loadcombinations"));
    // Column lefts; the last column runs to `right`.
    const std::vector<double> cols3 = {left, 228, 375};
    table(cols3,
          {{QStringLiteral("Limit state"), QStringLiteral("Vertical force"), QStringLiteral("Horizontal force")},
           {QStringLiteral("ULS (ultimate limit state)"), QStringLiteral("V<sub>d</sub> = &phi;<sub>s</sub>&middot;&gamma;&middot;V<sub>k</sub>"),
            QStringLiteral("H<sub>d</sub> = &phi;<sub>s</sub>&middot;&gamma;&middot;H<sub>k</sub>")},
           {QStringLiteral("SLS (serviceability limit state)"), QStringLiteral("V<sub>d</sub> = V<sub>k</sub>"),
            QStringLiteral("H<sub>d</sub> = H<sub>k</sub>")},
           {QStringLiteral("FLS (fatigue limit state)"), QStringLiteral("V<sub>d</sub> = &phi;<sub>f</sub>&middot;&lambda;&middot;V<sub>k</sub>"),
            QStringLiteral("&ndash;")}},
          24, 13, true);
    y += 10;

    // 2. The symbols.
    const struct {
        const char* symbol;
        const char* meaning;
    } symbols[] = {
        {"V<sub>k</sub>, H<sub>k</sub>", "characteristic vertical and horizontal wheel loads"},
        {"&phi;<sub>s</sub>", "dynamic factor for static loads, depending on the load combination and "
                              "the load type (EN 1991-3, Table 2.2)"},
        {"&gamma;", "load factor 1.35 for permanent and variable loads (EN 1991-3, A.2.2)"},
        {"&phi;<sub>f</sub>", "damage-equivalent dynamic impact factor for fatigue loads (EN 1991-3, 2.12)"},
        {"&lambda;", "damage-equivalent factor (EN 1991-3, Table 2.12)"},
    };
    for (const auto& s : symbols) {
        text(QString::fromUtf8(s.symbol), left + 6, y, 13);
        y += text(QString::fromUtf8(s.meaning), left + 80, y, 13, width - 86) + 4;
    }
    y += 10;

    // 3. The damage-equivalent factors by crane class.
    y += text(QStringLiteral("<b>EN 1991-3, Table 2.12:</b> &lambda;-values according to the crane class"), left, y,
              13) + 6;
    std::vector<double> cols12 = {left};
    // The class column is 112 wide, then ten columns 38.9 apart. 16 + 112 + 10 · 38.9 = 517, so
    // the last column ends exactly at `right`.
    for (int k = 0; k <= 9; ++k) cols12.push_back(left + 112 + 38.9 * k);
    QStringList head = {QStringLiteral("Class")}, sigma = {QStringLiteral("Normal stresses")},
                tau = {QStringLiteral("Shear stresses")};
    for (int k = 0; k <= 9; ++k) {
        head << QStringLiteral("S%1").arg(k);
        // The λ values come from the working set, shown with three decimals for classes S0..S9.
        sigma << QString::fromStdString(FormatNumber(w.LambdaSigmaTable[k], "0.000"));
        tau << QString::fromStdString(FormatNumber(w.LambdaTauTable[k], "0.000"));
    }
    table(cols12, {head, sigma, tau}, 22, 12, true);
    y += 6;
    y += text(QStringLiteral("Related to 2.0&middot;10<sup>6</sup> load cycles; derived from standardised load "
                             "spectra with a geometric distribution of the loads and of the numbers of "
                             "cycles. Normal stresses with the slope m = 3 of the fatigue strength curve, "
                             "shear stresses with m = 5."),
              left, y, 12, width) +
         14;

    // 4. The simplified method.
    heading(QStringLiteral("Simplified method"));
    y += text(QStringLiteral("With &phi;<sub>1</sub> = &phi;<sub>2</sub> = &phi;<sub>5</sub> = 1.2 and "
                             "&phi;<sub>f</sub> = (1 + &phi;<sub>1</sub>)/2 = 1.1:"),
              left, y, 13) + 8;
    // Here 1.62 = 1.2 · 1.35, the ULS formula of the first table with φs = 1.2 and γ = 1.35.
    table(cols3,
          {{QStringLiteral("Limit state"), QStringLiteral("Vertical force"), QStringLiteral("Horizontal force")},
           {QStringLiteral("ULS"), QStringLiteral("V<sub>d</sub> = 1.62&middot;V<sub>k</sub>"),
            QStringLiteral("H<sub>d</sub> = 1.62&middot;H<sub>k</sub>")},
           {QStringLiteral("SLS"), QStringLiteral("V<sub>d</sub> = V<sub>k</sub>"), QStringLiteral("H<sub>d</sub> = H<sub>k</sub>")},
           {QStringLiteral("FLS"), QStringLiteral("V<sub>d</sub> = 1.1&middot;&lambda;&middot;V<sub>k</sub>"),
            QStringLiteral("&ndash;")}},
          24, 13, true);
    p.restore();
}

}  // namespace tavrik::ui
