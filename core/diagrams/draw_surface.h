#pragma once
// A drawing target for the beam sketch and the result diagrams: the screen
// pictures of the main window and, later, the printed page implement it.
// No Qt here.
//
// Coordinates are user units of the surface's scale, as a picture box has
// them: the visible area runs from (ScaleLeft, ScaleTop) over ScaleWidth and
// ScaleHeight; a negative ScaleHeight makes y grow upwards. A new surface, and
// ResetScale(), use device pixels with the origin at the top left.
#include <string>
#include <vector>

#include "model/vb_types.h"

namespace tavrik {

// Colours are the platform's colour value: red in the low byte (see Rgb()).
using Colour = Long;

struct DrawPoint {
    double x = 0;
    double y = 0;
};

enum class LineStyle { Solid, Dash, Dot, DashDot };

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

    // --- state ---------------------------------------------------------------
    // Fills the whole area with the background colour.
    virtual void Clear() = 0;
    virtual void SetBackColour(Colour c) = 0;
    virtual void SetForeColour(Colour c) = 0;
    // Line width in pixels of a 96 dpi screen (a printer scales it).
    virtual void SetLineWidth(double width) = 0;
    virtual void SetLineStyle(LineStyle style) = 0;
    // Closed figures are filled with this colour while filling is on.
    virtual void SetFillColour(Colour c) = 0;
    virtual void SetFilled(bool filled) = 0;
    // Font for DrawText: family name, size in points.
    virtual void SetFont(const std::string& family, double sizePoints, bool bold = false,
                         bool italic = false, bool underline = false) = 0;

    // --- figures (user units) ----------------------------------------------
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Polyline(const std::vector<DrawPoint>& points) = 0;
    virtual void Polygon(const std::vector<DrawPoint>& points) = 0;
    // Rectangle between two opposite corners.
    virtual void Rectangle(double x1, double y1, double x2, double y2) = 0;
    // Ellipse by centre and half-axes, rx in x units and ry in y units.
    virtual void Ellipse(double cx, double cy, double rx, double ry) = 0;
    // A round circle whatever the scale: the radius is in x units.
    virtual void Circle(double cx, double cy, double radius) = 0;
    virtual void Point(double x, double y) = 0;

    // --- text (UTF-8) --------------------------------------------------------
    // Draws the text with its top-left corner at (x, y).
    virtual void DrawText(double x, double y, const std::string& text) = 0;
    // Extent of the text in the current font, in user units (always >= 0).
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;
};

}  // namespace tavrik
