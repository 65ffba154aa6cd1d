#pragma once
// A drawing target for the beam sketch and the result diagrams: the screen
// pictures of the main window and, later, the printed page implement it.
// No Qt here.
//
// Coordinates are user units of the surface's scale, as a picture box has
// them: the visible area runs from (ScaleLeft, ScaleTop) over ScaleWidth and
// ScaleHeight; a negative ScaleHeight makes y grow upwards. A new surface, and
// ResetScale(), use device pixels with the origin at the top left.
//
// The surface keeps its drawing state as a picture box does: colours, line
// width, fill, font and the current point stay set until changed, also from
// one drawing procedure to the next (a diagram drawn over another relies on
// what the first one left). Every figure moves the current point the way a
// picture box does: a line to its end, a box to its second corner, a circle
// to its centre, a printed text behind itself or to the next text line.
// Implementations provide the device operations (the Do... members) and the
// text extents; the state lives here.
#include <string>
#include <vector>

#include "model/vb_types.h"

namespace tavrik {

// Colours are the platform's colour value: red in the low byte (see Rgb()).
using Colour = Long;

struct DrawPoint {
    double x = 0;
    double y = 0;
    bool operator==(const DrawPoint&) const = default;
};

enum class LineStyle { Solid, Dash, Dot, DashDot };

struct FontSpec {
    std::string family = "Liberation Sans";
    double size = 8;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    // --- coordinate system -------------------------------------------------
    virtual void SetScale(double left, double top, double width, double height) = 0;
    virtual void ResetScale() = 0;
    virtual double ScaleLeft() const = 0;
    virtual double ScaleTop() const = 0;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // Size of the drawing area in device pixels and the device's density,
    // for layouts that keep a size on paper or on screen.
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    virtual double DotsPerInchX() const = 0;
    virtual double DotsPerInchY() const = 0;
    // A scale without extent (or not finite) maps nothing: SetScale keeps
    // the previous one then.
    static bool UsableScale(double left, double top, double width, double height);
    // A width on paper in device pixels across (a printed line width).
    double MillimetresToPixels(double mm) const { return mm / 25.4 * DotsPerInchX(); }
    // True while the window that shows the surface is minimised; a picture
    // drawn then is drawn again once the window is back.
    virtual bool HostMinimised() const { return false; }

    // --- pages ---------------------------------------------------------------
    // Starts the next sheet of a printed document. A screen picture has only
    // the one sheet and ignores it.
    virtual void NewPage() {}

    // --- state ---------------------------------------------------------------
    // Fills the whole area with the background colour; the current point
    // goes back to the top left of the scale.
    void Clear();
    void SetBackColour(Colour c) { back_ = c; }
    Colour BackColour() const { return back_; }
    void SetForeColour(Colour c) { fore_ = c; }
    Colour ForeColour() const { return fore_; }
    // Line width in device pixels.
    void SetLineWidth(double width) { lineWidth_ = width; }
    double LineWidth() const { return lineWidth_; }
    void SetLineStyle(LineStyle style) { lineStyle_ = style; }
    LineStyle Style() const { return lineStyle_; }
    // Boxes, polygons and circles are filled with this colour while filling
    // is on, and outlined in the fore colour.
    void SetFillColour(Colour c) { fillColour_ = c; }
    Colour FillColour() const { return fillColour_; }
    void SetFilled(bool filled) { filled_ = filled; }
    bool Filled() const { return filled_; }
    // Font for texts: family name, size in points. "Arial" and "Arial
    // Narrow" are taken as the platform's metric twins, and an empty family
    // as the default sans face.
    void SetFont(const std::string& family, double sizePoints, bool bold = false,
                 bool italic = false, bool underline = false);
    void SetFontName(const std::string& family) { font_.family = PlatformFamily(family); }
    void SetFontSize(double sizePoints) { font_.size = sizePoints; }
    void SetUnderline(bool on) { font_.underline = on; }
    void SetBold(bool on) { font_.bold = on; }
    void SetItalic(bool on) { font_.italic = on; }
    const FontSpec& Font() const { return font_; }
    static std::string PlatformFamily(const std::string& family);

    // --- current point -------------------------------------------------------
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }
    void MoveTo(double x, double y) {
        currentX_ = x;
        currentY_ = y;
    }

    // --- figures (user units) ----------------------------------------------
    // A line in the fore colour or in the colour given.
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, fore_); }
    void Line(double x1, double y1, double x2, double y2, Colour c);
    // From (x1, y1) by the offset (dx, dy).
    void LineBy(double x1, double y1, double dx, double dy) { Line(x1, y1, x1 + dx, y1 + dy); }
    // From the current point to (x, y), or by an offset.
    void LineTo(double x, double y) { Line(currentX_, currentY_, x, y, fore_); }
    void LineTo(double x, double y, Colour c) { Line(currentX_, currentY_, x, y, c); }
    void LineToBy(double dx, double dy) { LineTo(currentX_ + dx, currentY_ + dy); }
    void Polyline(const std::vector<DrawPoint>& points);
    void Polygon(const std::vector<DrawPoint>& points);
    // Box between two opposite corners, or from a corner by an offset.
    void Rectangle(double x1, double y1, double x2, double y2);
    void RectangleBy(double x1, double y1, double dx, double dy) { Rectangle(x1, y1, x1 + dx, y1 + dy); }
    // Ellipse by centre and half-axes, rx in x units and ry in y units.
    void Ellipse(double cx, double cy, double rx, double ry);
    // A round circle whatever the scale: the radius is in x units. Outlined
    // in the fore colour or in the colour given.
    void Circle(double cx, double cy, double radius) { Circle(cx, cy, radius, fore_); }
    void Circle(double cx, double cy, double radius, Colour c);
    void Point(double x, double y);

    // --- text (UTF-8) --------------------------------------------------------
    // Draws the text with its top-left corner at (x, y); the current point
    // stays.
    void DrawText(double x, double y, const std::string& text);
    // Draws the text at the current point. Ending the line moves the current
    // point to the left edge, one text line lower; otherwise it stays on the
    // line, behind the text.
    void Print(const std::string& text, bool endLine = true);
    // A whole number as a picture box prints one: the place of the sign
    // (a blank, or "-") before the digits and one blank after them.
    void PrintNumber(long long value, bool endLine = true);
    static std::string NumberText(long long value);
    // Extent of the text in the current font, in user units (always >= 0).
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;

protected:
    // Device operations, in user units, with the state above.
    virtual void DoClear() = 0;
    virtual void DoLine(double x1, double y1, double x2, double y2, Colour c) = 0;
    virtual void DoPolyline(const std::vector<DrawPoint>& points) = 0;
    virtual void DoPolygon(const std::vector<DrawPoint>& points) = 0;
    virtual void DoRectangle(double x1, double y1, double x2, double y2) = 0;
    virtual void DoEllipse(double cx, double cy, double rx, double ry) = 0;
    virtual void DoCircle(double cx, double cy, double radius, Colour c) = 0;
    virtual void DoPoint(double x, double y) = 0;
    virtual void DoText(double x, double y, const std::string& text) = 0;

private:
    Colour back_ = 0xFFFFFF, fore_ = 0, fillColour_ = 0;
    double lineWidth_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
    bool filled_ = false;
    FontSpec font_;
    double currentX_ = 0, currentY_ = 0;
};

}  // namespace tavrik
