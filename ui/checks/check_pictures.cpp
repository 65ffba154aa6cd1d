/*
 * Draws fixed reference pictures with QPainter: two coefficient tables with a small beam or moment
 * sketch in each row, a partial-factor table, a table of deflection limits with a sketch per
 * limit, a span sketch for moment diagrams, and two button icons. Each public Draw function first
 * passes BeginPicture the target rectangle and the picture's own width and height, then lays
 * everything out in fixed coordinates. The shared helpers split that work into parts: TableRows
 * and HeadRow build the grid lines and header, KLines fills the two k lines of a row, CellText and
 * Paragraph place rich text, and Grid draws the lines last, over the cell contents.
 */
#include "checks/check_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <initializer_list>
#include <vector>

#include "shared/picture_drawing.h"

namespace tavrik::ui {
namespace {

const QColor kGrid(96, 96, 96);
const QColor kHead(228, 234, 244);     // header cells
const QColor kMoment(214, 226, 244);   // moment diagrams
const QColor kLoad(170, 0, 0);         // loads and deflections
const QColor kMember(40, 40, 40);

using Load = LateralLoadRow::Load;
using Ends = LateralLoadRow::Ends;

// Each row holds a load case, the end conditions and four pairs of strings. KLines draws these as
// the kc, C1, C2 and C3 columns, with the first string of each pair on the k = 1.0 line and the
// second on the k = 0.5 line.
const std::array<LateralLoadRow, 7> kLateralLoad = {{
    {Load::Uniform, Ends::PinnedPinned, {"0.94", "1.02"}, {"1.12", "0.97"}, {"0.45", "0.36"}, {"0.525", "0.478"}},
    {Load::Uniform, Ends::PinnedFixed, {"0.74", "1.09"}, {"1.85", "0.84"}, {"1.01", "0.51"}, {"0.64", "0.77"}},
    {Load::Uniform, Ends::FixedFixed, {"0.62", "1.19"}, {"2.578", "0.712"}, {"1.562", "0.652"}, {"0.753", "1.070"}},
    {Load::CentralPoint, Ends::PinnedPinned, {"0.86", "0.98"}, {"1.35", "1.05"}, {"0.59", "0.48"},
     {"0.411", "0.338"}},
    {Load::CentralPoint, Ends::PinnedFixed, {"0.83", "1.01"}, {"1.46", "0.99"}, {"0.93", "0.60"}, {"1.53", "2.57"}},
    {Load::CentralPoint, Ends::FixedFixed, {"0.80", "1.03"}, {"1.565", "0.938"}, {"1.267", "0.715"},
     {"2.640", "4.800"}},
    {Load::TwoPoints, Ends::PinnedPinned, {"0.98", "1.03"}, {"1.04", "0.95"}, {"0.42", "0.31"}, {"0.562", "0.539"}},
}};

// Each row holds the psi label, then pairs for kc, C1 and C3, split across the k lines in the same
// way as in kLateralLoad; psiValues in DrawEndMomentTable must follow this row order.
const std::array<EndMomentRow, 5> kEndMoment = {{
    {"+1", {"1.0", "0.98"}, {"1.0", "1.05"}, {"1.0", "1.02"}},
    {"0.5", {"0.87", "0.85"}, {"1.31", "1.37"}, {"1.0", "1.0"}},
    {"0", {"0.75", "0.73"}, {"1.77", "1.86"}, {"1.0", "1.0"}},
    {"-0.5", {"0.65", "0.64"}, {"2.35", "2.42"}, {"1.0", "0.95"}},
    {"-1", {"0.62", "0.64"}, {"2.6", "2.45"}, {"0.0", "0.0"}},
}};

enum class Align { Left, Centre };

// Rich text in a cell, vertically centred.
void CellText(QPainter& p, const QRectF& cell, const QString& html, double pixels, Align align = Align::Centre,
              bool bold = false) {
    // Text is always centred vertically. Centre puts its middle on the cell's middle, and Left
    // starts it 4 units in from the left edge: for a cell from 4 to 124 and a text 40 wide, Centre
    // gives x = 64 − 20 = 44 and Left gives x = 8.
    const RichText t(html, PictureFont(pixels, bold));
    const QSizeF s = t.Size();
    const double x = align == Align::Centre ? cell.center().x() - s.width() / 2 : cell.left() + 4;
    t.Draw(p, QPointF(x, cell.center().y() - s.height() / 2));
}

// Wrapped text from the top left of a cell; returns its height.
double Paragraph(QPainter& p, QPointF at, double width, const QString& html, double pixels, bool bold = false) {
    const RichText t(html, PictureFont(pixels, bold), width);
    t.Draw(p, at);
    return t.Size().height();
}

// Draws each x as a vertical line and each y as a horizontal line, running from the first to the
// last value of the other list, so both lists must be non-empty and sorted, with the outer lines
// first and last.
void Grid(QPainter& p, const std::vector<double>& xs, const std::vector<double>& ys) {
    p.save();
    p.setPen(QPen(kGrid, 0.8));
    for (double x : xs) p.drawLine(QPointF(x, ys.front()), QPointF(x, ys.back()));
    for (double y : ys) p.drawLine(QPointF(xs.front(), y), QPointF(xs.back(), y));
    p.restore();
}

void HeadBand(QPainter& p, double x0, double x1, double y0, double y1) {
    p.fillRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), kHead);
}

// A hinged support under the beam end at `at`.
void Pin(QPainter& p, QPointF at, double size = 6) {
    p.save();
    p.setPen(QPen(kMember, 0.9));
    p.setBrush(Qt::white);
    // A triangle with its apex at the beam end, its base size below it and a half-width of
    // 0.7·size, filled white so it covers whatever lies behind it.
    p.drawPolygon(QPolygonF({at, at + QPointF(-size * 0.7, size), at + QPointF(size * 0.7, size)}));
    p.restore();
}

// A fixed end at `at`; `outward` -1 for a wall on the left, +1 on the right.
void Wall(QPainter& p, QPointF at, int outward, double half = 7) {
    p.save();
    p.setPen(QPen(kMember, 1.4));
    p.drawLine(at + QPointF(0, -half), at + QPointF(0, half));
    p.setPen(QPen(kMember, 0.7));
    // Hatch strokes every 3.5 units run from the wall out to the given side: with half = 7 they
    // start at y = −7, −3.5, 0 and 3.5, giving four strokes.
    for (double y = -half; y < half; y += 3.5)
        p.drawLine(at + QPointF(0, y + 3.5), at + QPointF(outward * 3.5, y));
    p.restore();
}

void LoadArrow(QPainter& p, QPointF from, QPointF to, double head = 4) { DrawArrow(p, from, to, head, kLoad, 1.0); }

// One loading and support condition between x0 and x1 on the beam line y.
void ConditionSketch(QPainter& p, const LateralLoadRow& row, double x0, double x1, double y) {
    p.save();
    p.setPen(QPen(kMember, 1.6));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    // Only FixedFixed puts a wall on the left, while both PinnedFixed and FixedFixed put one on
    // the right, so PinnedFixed is drawn as pinned on the left and fixed on the right.
    const bool leftFixed = row.ends == Ends::FixedFixed;
    const bool rightFixed = row.ends != Ends::PinnedPinned;
    if (leftFixed) Wall(p, QPointF(x0, y), -1);
    else Pin(p, QPointF(x0, y));
    if (rightFixed) Wall(p, QPointF(x1, y), 1);
    else Pin(p, QPointF(x1, y));
    // Load arrows start 11 units above the beam and stop 1 unit short of it.
    const double top = y - 11;
    switch (row.load) {
        case Load::Uniform:
            p.setPen(QPen(kLoad, 0.8));
            p.drawLine(QPointF(x0 + 2, top), QPointF(x1 - 2, top));
            for (int k = 0; k <= 6; ++k) {
                // Seven arrows are spread evenly between x0 + 4 and x1 − 4: with x0 = 18 and x1 =
                // 110 the step is 84 / 6 = 14, giving arrows at x = 22, 36, …, 106.
                const double x = x0 + 4 + (x1 - x0 - 8) * k / 6.0;
                LoadArrow(p, QPointF(x, top), QPointF(x, y - 1), 3);
            }
            break;
        case Load::CentralPoint: LoadArrow(p, QPointF((x0 + x1) / 2, top - 2), QPointF((x0 + x1) / 2, y - 1)); break;
        case Load::TwoPoints:
            // Two point loads at the third points of the span, with arrows starting 2 units higher
            // than the uniform load's.
            for (double f : {1.0 / 3.0, 2.0 / 3.0}) {
                const double x = x0 + (x1 - x0) * f;
                LoadArrow(p, QPointF(x, top - 2), QPointF(x, y - 1));
            }
            break;
    }
    p.restore();
}

// A moment diagram: ordinates above the beam line y (hogging, drawn on the
// tension side) are negative values, below it positive ones.
void MomentArea(QPainter& p, const QPolygonF& curve, double y) {
    QPolygonF area = curve;
    // Closes the curve down to the beam line at its first and last x, so the filled area runs
    // between the curve and the beam; the curve must have at least one point.
    area.prepend(QPointF(curve.first().x(), y));
    area.append(QPointF(curve.last().x(), y));
    p.save();
    p.setPen(QPen(QColor(60, 90, 150), 0.9));
    p.setBrush(kMoment);
    p.drawPolygon(area);
    p.restore();
}

// The rows of a reference table: a header band, then one row of two lines
// (k = 1.0 and k = 0.5) per entry.
constexpr double kTableTop = 4, kTableHead = 26, kTableRow = 28;

std::vector<double> TableRows(std::size_t rows) {
    // Grid line positions: the table top, the bottom of the header, then one line per row; for the
    // seven lateral-load rows these are 4, 30, 58, …, 226, which is rows + 2 values in total.
    std::vector<double> ys = {kTableTop, kTableTop + kTableHead};
    for (std::size_t i = 0; i < rows; ++i) ys.push_back(ys.back() + kTableRow);
    return ys;
}

void HeadRow(QPainter& p, const std::vector<double>& xs, const std::vector<double>& ys,
             std::initializer_list<const char*> heads) {
    // The header band spans all columns, and the headings fill the columns from the left, one per
    // heading, so there can be at most xs.size() − 1 of them.
    HeadBand(p, xs.front(), xs.back(), ys[0], ys[1]);
    std::size_t c = 0;
    for (const char* head : heads) {
        CellText(p, QRectF(QPointF(xs[c], ys[0]), QPointF(xs[c + 1], ys[1])), QString::fromLatin1(head), 11,
                 Align::Centre, true);
        ++c;
    }
}

// The k column at `kColumn` and the value columns after it, of the row at y0.
void KLines(QPainter& p, const std::vector<double>& xs, std::size_t kColumn, double y0,
            std::initializer_list<const char* const*> values) {
    for (int line = 0; line < 2; ++line) {
        const double top = y0 + 1 + line * (kTableRow - 2) / 2;
        const double bottom = top + (kTableRow - 2) / 2;
        CellText(p, QRectF(QPointF(xs[kColumn], top), QPointF(xs[kColumn + 1], bottom)),
                 QString::fromLatin1(line == 0 ? "1.0" : "0.5"), 10);
        std::size_t c = kColumn + 1;
        // Each value pair goes in the next column after the k column, in the order given.
        for (const char* const* v : values) {
            CellText(p, QRectF(QPointF(xs[c], top), QPointF(xs[c + 1], bottom)), QString::fromLatin1(v[line]), 11);
            ++c;
        }
    }
}

}  // namespace

// Expose the same rows that the tables draw, without copying them.
std::span<const LateralLoadRow> LateralLoadRows() { return kLateralLoad; }
std::span<const EndMomentRow> EndMomentRows() { return kEndMoment; }

void DrawLateralLoadTable(QPainter& p, const QRectF& r) {
    BeginPicture(p, r, kLateralLoadTableSize.width(), kLateralLoadTableSize.height());
    const std::vector<double> xs = {4, 124, 152, 202, 258, 314, 368};
    const std::vector<double> ys = TableRows(kLateralLoad.size());
    HeadRow(p, xs, ys, {"Loading and support", "k", "k<sub>c</sub>", "C<sub>1</sub>", "C<sub>2</sub>", "C<sub>3</sub>"});
    for (std::size_t i = 0; i < kLateralLoad.size(); ++i) {
        const LateralLoadRow& row = kLateralLoad[i];
        // The sketch beam lies 17 units into the row, below its middle, which leaves room above it
        // for the load arrows: they start at y0 + 6, or y0 + 4 for point loads.
        ConditionSketch(p, row, xs[0] + 14, xs[1] - 14, ys[i + 1] + 17);
        KLines(p, xs, 1, ys[i + 1], {row.kc, row.c1, row.c2, row.c3});
    }
    // The grid is drawn after the contents so that its lines stay on top of the sketches.
    Grid(p, xs, ys);
    // The footnote starts 4 units below the last grid line and wraps to the full table width.
    Paragraph(p, QPointF(xs.front(), ys.back() + 4), xs.back() - xs.front(),
              QStringLiteral("k = k<sub>z</sub> = k<sub>w</sub>. C<sub>1</sub>, C<sub>2</sub> and C<sub>3</sub> "
                             "are explained in the theory manual; k<sub>c</sub>: EN 1993-1-1 Table 6.6."),
              10);
    p.restore();
}

void DrawEndMomentTable(QPainter& p, const QRectF& r) {
    BeginPicture(p, r, kEndMomentTableSize.width(), kEndMomentTableSize.height());
    const std::vector<double> xs = {4, 92, 124, 150, 198, 248, 296};
    const std::vector<double> ys = TableRows(kEndMoment.size());
    HeadRow(p, xs, ys, {"M<sub>2</sub> = &psi; M<sub>1</sub>", "&psi;", "k", "k<sub>c</sub>", "C<sub>1</sub>",
                        "C<sub>3</sub>"});
    // Ordinate factors that drive the moment sketches, one per kEndMoment row and in the same
    // order, while the label text comes from row.psi.
    const double psiValues[] = {1, 0.5, 0, -0.5, -1};
    for (std::size_t i = 0; i < kEndMoment.size(); ++i) {
        const EndMomentRow& row = kEndMoment[i];
        const double y0 = ys[i + 1], beam = y0 + kTableRow / 2;
        const double x0 = xs[0] + 12, x1 = xs[1] - 12, amp = 9;
        // M1 hogging at the left end, psi M1 at the right end.
        MomentArea(p, QPolygonF({QPointF(x0, beam - amp), QPointF(x1, beam - amp * psiValues[i])}), beam);
        p.save();
        p.setPen(QPen(kMember, 1.4));
        p.drawLine(QPointF(x0, beam), QPointF(x1, beam));
        p.restore();
        CellText(p, QRectF(QPointF(xs[1], y0), QPointF(xs[2], y0 + kTableRow)), QString::fromLatin1(row.psi), 11);
        // The k column is the third here, after the sketch and psi columns.
        KLines(p, xs, 2, y0, {row.kc, row.c1, row.c3});
    }
    Grid(p, xs, ys);
    Paragraph(p, QPointF(xs.front(), ys.back() + 4), xs.back() - xs.front(),
              QStringLiteral("k = k<sub>z</sub> = k<sub>w</sub>; k<sub>c</sub>: EN 1993-1-1 Table 6.6."), 10);
    p.restore();
}

void DrawColumnSketch(QPainter& p, const QRectF& r, bool endSpan, bool spanMoment) {
    BeginPicture(p, r, kColumnSketchSize.width(), kColumnSketchSize.height());
    // A 12-unit title band at the top names the span kind.
    CellText(p, QRectF(0, 0, kColumnSketchSize.width(), 12), endSpan ? QStringLiteral("End span")
                                                                      : QStringLiteral("Inner span"),
             9);
    const double x0 = 12, x1 = 74, y = 29, hog = 9, sag = 8;
    QPolygonF curve;
    if (spanMoment) {
        // Span moment, turning to support moments over the continuous supports.
        const double mLeft = endSpan ? 0.0 : -hog, mRight = -hog;
        for (int k = 0; k <= 20; ++k) {
            const double t = k / 20.0;
            // A straight line between the end ordinates plus a parabolic bulge. For an inner span
            // both ends are at −9 and the bulge at mid-span is 4·(8 + 9)·0.25 = 17. For an end
            // span the line is at −4.5 at mid-span and the bulge is 4·(8 + 4.5)·0.25 = 12.5.
            // Either way the mid-span ordinate comes out at +8, the sag.
            const double m = mLeft * (1 - t) + mRight * t + 4 * (sag + hog * (endSpan ? 0.5 : 1.0)) * t * (1 - t);
            curve << QPointF(x0 + (x1 - x0) * t, y + m);
        }
    } else {
        // Without the span moment only a straight support moment is drawn: it starts at zero for
        // an end span or at 0.6 × hog above the beam for an inner span, and ends hog above at the
        // right.
        curve << QPointF(x0, endSpan ? y : y - hog * 0.6) << QPointF(x1, y - hog);
    }
    MomentArea(p, curve, y);
    p.save();
    p.setPen(QPen(kMember, 1.4));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    // The girder goes on over a continuous support.
    p.setPen(QPen(kMember, 1.0, Qt::DashLine));
    p.drawLine(QPointF(x1, y), QPointF(x1 + 10, y));
    // A dashed extension marks continuity, always on the right and on the left only for an inner
    // span.
    if (!endSpan) p.drawLine(QPointF(x0 - 10, y), QPointF(x0, y));
    p.restore();
    // The pins are drawn after the diagram and the beam so that they sit on top of both.
    Pin(p, QPointF(x0, y), 5);
    Pin(p, QPointF(x1, y), 5);
    p.restore();
}

void DrawGammaMfTable(QPainter& p, const QRectF& r) {
    BeginPicture(p, r, kGammaMfTableSize.width(), kGammaMfTableSize.height());
    Paragraph(p, QPointF(10, 8), 450,
              QStringLiteral("Recommended partial factors &gamma;<sub>Mf</sub> for fatigue strength"), 13, true);
    Paragraph(p, QPointF(10, 28), 450, QStringLiteral("EN 1993-1-9 Table 3.1"), 11);
    const std::vector<double> xs = {10, 190, 325, 460};
    const std::vector<double> ys = {52, 76, 100, 128, 156};
    // The two header lines run from ys[0] to ys[2], and the data rows from ys[2] to ys[4].
    HeadBand(p, xs.front(), xs.back(), ys[0], ys[2]);
    // The first heading fills both header lines of the first column, and the next one spans
    // columns two and three on the top line only.
    CellText(p, QRectF(QPointF(xs[0], ys[0]), QPointF(xs[1], ys[2])), QStringLiteral("Assessment method"), 12,
             Align::Centre, true);
    CellText(p, QRectF(QPointF(xs[1], ys[0]), QPointF(xs[3], ys[1])), QStringLiteral("Consequence of failure"),
             12, Align::Centre, true);
    CellText(p, QRectF(QPointF(xs[1], ys[1]), QPointF(xs[2], ys[2])), QStringLiteral("Low consequence"), 12);
    CellText(p, QRectF(QPointF(xs[2], ys[1]), QPointF(xs[3], ys[2])), QStringLiteral("High consequence"), 12);
    const char* rows[][3] = {{"Damage tolerant", "1.00", "1.15"}, {"Safe life", "1.15", "1.35"}};
    // The first column is left-aligned and the factor columns are centred.
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t c = 0; c < 3; ++c)
            CellText(p, QRectF(QPointF(xs[c], ys[i + 2]), QPointF(xs[c + 1], ys[i + 3])),
                     QString::fromLatin1(rows[i][c]), 12, c == 0 ? Align::Left : Align::Centre);
    p.save();
    // The lines are drawn by hand instead of with Grid because of the merged header cells: xs[2]
    // and the line at ys[1] start below the spanning heading, while xs[1] and ys[2], ys[3] run the
    // full height or width.
    p.setPen(QPen(kGrid, 0.8));
    p.drawRect(QRectF(QPointF(xs[0], ys[0]), QPointF(xs[3], ys[4])));
    p.drawLine(QPointF(xs[1], ys[0]), QPointF(xs[1], ys[4]));
    p.drawLine(QPointF(xs[2], ys[1]), QPointF(xs[2], ys[4]));
    p.drawLine(QPointF(xs[1], ys[1]), QPointF(xs[3], ys[1]));
    for (std::size_t i = 2; i < 4; ++i) p.drawLine(QPointF(xs[0], ys[i]), QPointF(xs[3], ys[i]));
    p.restore();
    Paragraph(p, QPointF(10, ys[4] + 8), 450,
              QStringLiteral("Recommended values; the National Annex may give others."), 11);
    p.restore();
}

namespace {

// The sketches of the deflection limits, each in a 120 x 48 box at `o`.
void SketchRunwayPlan(QPainter& p, QPointF o) {
    p.save();
    p.setPen(QPen(kMember, 1.0, Qt::DashLine));
    p.drawLine(o + QPointF(6, 14), o + QPointF(114, 14));
    QPainterPath bent(o + QPointF(6, 14));
    // The quadratic curve's lowest point is at t = 0.5, at y = 0.25·14 + 0.5·40 + 0.25·14 = 27,
    // which is exactly where the δy arrow below ends.
    bent.quadTo(o + QPointF(60, 40), o + QPointF(114, 14));
    p.setPen(QPen(kLoad, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bent);
    Pin(p, o + QPointF(6, 14), 4);
    Pin(p, o + QPointF(114, 14), 4);
    DrawArrow(p, o + QPointF(60, 14), o + QPointF(60, 27), 4, kLoad, 0.8);
    CellText(p, QRectF(o + QPointF(62, 0), QSizeF(24, 14)), QStringLiteral("&delta;<sub>y</sub>"), 11);
    CellText(p, QRectF(o + QPointF(6, 32), QSizeF(108, 14)), QStringLiteral("plan, span L"), 9);
    p.restore();
}

void SketchFrame(QPainter& p, QPointF o) {
    p.save();
    p.setPen(QPen(kMember, 1.4));
    const double base = 46, topY = 4;
    p.drawLine(o + QPointF(30, base), o + QPointF(30, topY));
    p.drawLine(o + QPointF(90, base), o + QPointF(90, topY));
    p.drawLine(o + QPointF(30, topY), o + QPointF(90, topY));
    p.setPen(QPen(kLoad, 1.2, Qt::DashLine));
    // The dashed line is the left column leaning out, from its base up to the crane support level
    // at y = 18; the arrow at x = 18 measures that height as hc.
    p.drawLine(o + QPointF(30, base), o + QPointF(37, 18));
    p.setPen(QPen(kMember, 0.8));
    p.drawLine(o + QPointF(30, 18), o + QPointF(40, 18));  // crane support level
    DrawArrow(p, o + QPointF(18, base), o + QPointF(18, 18), 4, kMember, 0.8);
    CellText(p, QRectF(o + QPointF(0, 24), QSizeF(18, 14)), QStringLiteral("h<sub>c</sub>"), 10);
    CellText(p, QRectF(o + QPointF(38, 8), QSizeF(22, 12)), QStringLiteral("&delta;<sub>y</sub>"), 10);
    p.restore();
}

void SketchAdjacentSupports(QPainter& p, QPointF o) {
    p.save();
    p.setPen(QPen(kMember, 1.0, Qt::DashLine));
    p.drawLine(o + QPointF(4, 12), o + QPointF(116, 12));
    p.setPen(QPen(kLoad, 1.4));
    // The deflected line kinks at the two supports, x = 42 and x = 80, which are drawn at
    // different depths (16 and 26) to show the difference ΔΔy that is labelled.
    p.drawPolyline(QPolygonF({o + QPointF(4, 12), o + QPointF(42, 16), o + QPointF(80, 26), o + QPointF(116, 12)}));
    for (double x : {42.0, 80.0}) {
        p.setPen(QPen(kMember, 0.8));
        p.drawLine(o + QPointF(x, 6), o + QPointF(x, 32));
    }
    CellText(p, QRectF(o + QPointF(42, 32), QSizeF(38, 14)), QStringLiteral("L"), 10);
    CellText(p, QRectF(o + QPointF(82, 30), QSizeF(34, 14)), QStringLiteral("&Delta;&delta;<sub>y</sub>"), 10);
    p.restore();
}

void SketchRailDistance(QPainter& p, QPointF o) {
    p.save();
    p.setPen(QPen(kMember, 1.6));
    p.drawLine(o + QPointF(6, 8), o + QPointF(114, 8));
    p.drawLine(o + QPointF(6, 34), o + QPointF(114, 34));
    p.setPen(QPen(kLoad, 1.2, Qt::DashLine));
    p.drawLine(o + QPointF(6, 38), o + QPointF(114, 38));
    DrawArrow(p, o + QPointF(30, 21), o + QPointF(30, 9), 3, kMember, 0.8);
    DrawArrow(p, o + QPointF(30, 21), o + QPointF(30, 33), 3, kMember, 0.8);
    CellText(p, QRectF(o + QPointF(32, 14), QSizeF(16, 14)), QStringLiteral("s"), 10);
    CellText(p, QRectF(o + QPointF(70, 34), QSizeF(40, 14)), QStringLiteral("&Delta;s"), 10);
    p.restore();
}

void SketchBeamSag(QPainter& p, QPointF o, bool monorail) {
    p.save();
    p.setPen(QPen(kMember, 1.6));
    p.drawLine(o + QPointF(8, 14), o + QPointF(112, 14));
    Pin(p, o + QPointF(8, 14), 5);
    Pin(p, o + QPointF(112, 14), 5);
    QPainterPath bent(o + QPointF(8, 14));
    // The sag's deepest point is at y = 0.25·14 + 0.5·38 + 0.25·14 = 26, which is where the arrow
    // from the beam line ends.
    bent.quadTo(o + QPointF(60, 38), o + QPointF(112, 14));
    p.setPen(QPen(kLoad, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bent);
    if (monorail) {
        // The hoist hanging from the lower flange.
        p.setPen(QPen(kMember, 1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(o + QPointF(80, 18), QSizeF(12, 9)));
        p.drawLine(o + QPointF(86, 27), o + QPointF(86, 40));
    }
    DrawArrow(p, o + QPointF(52, 14), o + QPointF(52, 26), 4, kLoad, 0.8);
    CellText(p, QRectF(o + QPointF(54, 16), QSizeF(24, 14)),
             monorail ? QStringLiteral("&delta;") : QStringLiteral("&delta;<sub>z</sub>"), 11);
    CellText(p, QRectF(o + QPointF(8, 34), QSizeF(60, 12)), QStringLiteral("span L"), 9);
    p.restore();
}

void SketchTwoBeams(QPainter& p, QPointF o) {
    p.save();
    // An I-section 16 units deep centred at c, so its top flange is at c.y − 8.
    auto beam = [&p](QPointF c) {
        p.setPen(QPen(kMember, 1.2));
        p.drawLine(c + QPointF(-7, -8), c + QPointF(7, -8));
        p.drawLine(c + QPointF(0, -8), c + QPointF(0, 8));
        p.drawLine(c + QPointF(-7, 8), c + QPointF(7, 8));
    };
    beam(o + QPointF(20, 18));
    beam(o + QPointF(100, 26));
    p.setPen(QPen(kMember, 0.8, Qt::DashLine));
    // The dashed lines at 10 and 18 are the top flange levels of the two beams, centred at 18 and
    // 26, so the arrow between them spans their height difference.
    p.drawLine(o + QPointF(20, 10), o + QPointF(110, 10));
    p.drawLine(o + QPointF(20, 18), o + QPointF(110, 18));
    DrawArrow(p, o + QPointF(114, 10), o + QPointF(114, 18), 3, kLoad, 0.8);
    CellText(p, QRectF(o + QPointF(70, -4), QSizeF(40, 12)), QStringLiteral("&Delta;h<sub>c</sub>"), 10);
    DrawArrow(p, o + QPointF(60, 42), o + QPointF(21, 42), 3, kMember, 0.8);
    // The two arrows from the middle point to x = 21 and x = 99, near the two beam centres,
    // together show the rail distance s.
    DrawArrow(p, o + QPointF(60, 42), o + QPointF(99, 42), 3, kMember, 0.8);
    CellText(p, QRectF(o + QPointF(52, 28), QSizeF(16, 12)), QStringLiteral("s"), 10);
    p.restore();
}

// One row of a limit table: a sketch drawn with the row's top-left offset, its description and the
// limit as rich text.
struct LimitRow {
    void (*sketch)(QPainter&, QPointF);
    const char* text;
    const char* limit;
};

double LimitTable(QPainter& p, double top, const char* title, std::span<const LimitRow> rows) {
    const double left = 10, right = 550, sketchW = 124, limitX = 420;
    // The title's height plus a 4-unit gap moves the first row down.
    top += Paragraph(p, QPointF(left, top), right - left, QString::fromLatin1(title), 13, true) + 4;
    const double rowH = 56;
    // Labels a) to d), one per row; the two tables drawn here have four and three rows.
    const char* keys[] = {"a)", "b)", "c)", "d)"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = top + static_cast<double>(i) * rowH;
        const LimitRow& row = rows[i];
        CellText(p, QRectF(QPointF(left, y), QPointF(left + 20, y + rowH)), QString::fromLatin1(keys[i]), 11,
                 Align::Left);
        row.sketch(p, QPointF(left + 22, y + 4));
        // The description column runs from x = 164 to 8 short of the limit column, so it is 248
        // wide, and it is centred vertically in its 56-unit row.
        const RichText t(QString::fromLatin1(row.text), PictureFont(11), limitX - (left + 30 + sketchW) - 8);
        t.Draw(p, QPointF(left + 30 + sketchW, y + (rowH - t.Size().height()) / 2));
        CellText(p, QRectF(QPointF(limitX, y), QPointF(right, y + rowH)), QString::fromLatin1(row.limit), 12,
                 Align::Left, true);
    }
    std::vector<double> ys;
    for (std::size_t i = 0; i <= rows.size(); ++i) ys.push_back(top + static_cast<double>(i) * rowH);
    // With only the left and right x given, the table has outer borders and row lines but no inner
    // column lines.
    Grid(p, {left, right}, ys);
    // Returns the bottom line so that the caller can place the next item below the table.
    return ys.back();
}

// Adapters that give SketchBeamSag the two-argument signature of LimitRow::sketch.
void SketchVerticalSag(QPainter& p, QPointF o) { SketchBeamSag(p, o, false); }
void SketchMonorailSag(QPainter& p, QPointF o) { SketchBeamSag(p, o, true); }

}  // namespace

void DrawDeflectionLimits(QPainter& p, const QRectF& r) {
    BeginPicture(p, r, kDeflectionLimitsSize.width(), kDeflectionLimitsSize.height());
    const LimitRow horizontal[] = {
        {SketchRunwayPlan, "Horizontal deflection &delta;<sub>y</sub> of a runway beam at the level of the "
                           "crane rail",
         "&delta;<sub>y</sub> &le; L/600"},
        {SketchFrame, "Horizontal deflection &delta;<sub>y</sub> of a frame or column at the crane support "
                      "level; h<sub>c</sub> = height to that level",
         "&delta;<sub>y</sub> &le; h<sub>c</sub>/400"},
        {SketchAdjacentSupports, "Difference &Delta;&delta;<sub>y</sub> between the horizontal deflections of "
                                 "adjacent frames or columns supporting the runway beam",
         "&Delta;&delta;<sub>y</sub> &le; L/600"},
        {SketchRailDistance, "Change &Delta;s of the distance s between the centre lines of the crane rails, "
                             "thermal effects included",
         "&Delta;s &le; 10 mm"},
    };
    const LimitRow vertical[] = {
        {SketchVerticalSag, "Vertical deflection &delta;<sub>z</sub> of a runway beam",
         "&delta;<sub>z</sub> &le; L/600<br>&delta;<sub>z</sub> &le; 25 mm"},
        {SketchTwoBeams, "Difference &Delta;h<sub>c</sub> between the vertical deflections of the two beams "
                         "of a crane runway; s = distance between the rails",
         "&Delta;h<sub>c</sub> &le; s/600"},
        {SketchMonorailSag, "Vertical deflection &delta; of a runway beam of a monorail hoist or an "
                            "underslung crane, relative to its supports",
         "&delta; &le; L/500"},
    };
    // The second table starts 12 units below the first one's bottom line, and the footnote 8 units
    // below the second.
    double y = LimitTable(p, 8, "Limits for horizontal deflections (EN 1993-6 Table 7.1)", horizontal);
    y = LimitTable(p, y + 12, "Limits for vertical deflections (EN 1993-6 Table 7.2)", vertical);
    Paragraph(p, QPointF(10, y + 8), 540, QStringLiteral("Recommended values; the National Annex may give others."),
              11);
    p.restore();
}

void DrawTableButtonPicture(QPainter& p, const QRectF& r) {
    BeginPicture(p, r, kButtonPictureSize.width(), kButtonPictureSize.height());
    const QRectF t(3, 3, 22, 16);
    // A 5-unit header band across the top of the small table icon, under the grid lines drawn
    // next.
    p.fillRect(QRectF(t.topLeft(), QSizeF(t.width(), 5)), kHead);
    p.setPen(QPen(kGrid, 0.9));
    p.drawRect(t);
    for (double y : {8.0, 13.5}) p.drawLine(QPointF(t.left(), y), QPointF(t.right(), y));
    for (double x : {11.0, 18.0}) p.drawLine(QPointF(x, t.top()), QPointF(x, t.bottom()));
    p.restore();
}

void DrawDeflectionButtonPicture(QPainter& p, const QRectF& r) {
    BeginPicture(p, r, kButtonPictureSize.width(), kButtonPictureSize.height());
    p.setPen(QPen(kMember, 1.6));
    p.drawLine(QPointF(3, 7), QPointF(25, 7));
    Pin(p, QPointF(4, 7), 4);
    Pin(p, QPointF(24, 7), 4);
    QPainterPath bent(QPointF(4, 7));
    // The dashed sag reaches y = 0.25·7 + 0.5·22 + 0.25·7 = 14.5 at its middle.
    bent.quadTo(QPointF(14, 22), QPointF(24, 7));
    p.setPen(QPen(kLoad, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bent);
    p.restore();
}

}  // namespace tavrik::ui
