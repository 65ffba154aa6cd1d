#pragma once
// Helpers of the fixed pictures the dialogs draw in code: fonts by pixel
// size, rich text (subscripts, Greek letters) laid out in one line or
// wrapped, arrows, and the scaling of a design size onto a rectangle.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QTextDocument>

namespace tavrik::ui {

QFont PictureFont(double pixels, bool bold = false, bool italic = false);

// HTML text (<sub>, <b>, <i>, entities) laid out in one line or, with a
// width, wrapped.
class RichText {
public:
    RichText(const QString& html, const QFont& font, double width = -1, const QColor& colour = Qt::black);
    QSizeF Size() const { return doc_.size(); }
    void Draw(QPainter& p, QPointF topLeft) const;

private:
    QTextDocument doc_;
};

// A filled arrow head at `to`.
void DrawArrow(QPainter& p, QPointF from, QPointF to, double head, const QColor& colour, double width = 1.4);

// Saves the painter and scales a design size w x h onto `r`, with a thin
// black pen and smooth lines; the caller restores.
void BeginPicture(QPainter& p, const QRectF& r, double w, double h);

}  // namespace tavrik::ui
