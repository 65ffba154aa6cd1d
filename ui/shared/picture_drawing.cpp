/*
 * Provides the pieces the dialogs' fixed pictures are drawn from: fonts by pixel size, HTML text
 * laid out by a QTextDocument, filled arrows, and a painter transform that maps a design size onto
 * a rectangle. Draw and DrawArrow save and restore the painter themselves, while BeginPicture only
 * saves, so its caller must restore.
 */
#include "shared/picture_drawing.h"

#include <QAbstractTextDocumentLayout>
#include <QPolygonF>
#include <cmath>

namespace tavrik::ui {

QFont PictureFont(double pixels, bool bold, bool italic) {
    QFont f(QStringLiteral("Liberation Sans"));
    // The size is rounded to whole pixels: 10.6 becomes 11.
    f.setPixelSize(static_cast<int>(std::lround(pixels)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

RichText::RichText(const QString& html, const QFont& font, double width, const QColor& colour) {
    doc_.setDefaultFont(font);
    doc_.setDocumentMargin(0);
    doc_.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(colour.name()));
    doc_.setHtml(QStringLiteral("<body>") + html + QStringLiteral("</body>"));
    // A zero or negative width lays the text out at its widest line plus one pixel.
    if (width > 0) doc_.setTextWidth(width);
    else doc_.setTextWidth(doc_.idealWidth() + 1);
}

void RichText::Draw(QPainter& p, QPointF topLeft) const {
    p.save();
    p.translate(topLeft);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    doc_.documentLayout()->draw(&p, ctx);
    p.restore();
}

void DrawArrow(QPainter& p, QPointF from, QPointF to, double head, const QColor& colour, double width) {
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // A zero-length arrow draws nothing, which also keeps the division below from dividing by
    // zero.
    if (len <= 0) return;
    p.save();
    p.setPen(QPen(colour, width));
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    // The shaft ends where the head begins. The head is a triangle whose half-width is 0.38 of its
    // length, so a head of 10 has a base 7.6 wide.
    const QPointF base = to - u * head;
    p.drawLine(from, base);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({to, base + n * (head * 0.38), base - n * (head * 0.38)}));
    p.restore();
}

void BeginPicture(QPainter& p, const QRectF& r, double w, double h) {
    p.save();
    p.translate(r.topLeft());
    // A design size of 200 x 100 on a 400 x 300 rectangle scales x by 2 and y by 3.
    p.scale(r.width() / w, r.height() / h);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, 1.0));
}

}  // namespace tavrik::ui
