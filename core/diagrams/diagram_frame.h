#pragma once
// What every sketch and result diagram shares: the set-up of the surface for
// the screen picture or the printed page, the mapping of the girder onto the
// 900 units between X0 + 50 and X0 + 950, the value scale, the envelope curve
// through the 21 stations of every span and the marking of an extreme.
//
// Every drawing procedure takes (model, target, X0, Y0, mode): X0, Y0 the
// picture's origin in the target's units, mode 0 the screen picture (scaled
// by the procedure to 1000 units across and `a` down, also while the main
// window is minimised, and cleared for the kinds that start a new picture),
// any other mode the printed page in the report's scale (a frame box, no
// scaling, no clearing).
#include <functional>
#include <string>
#include <vector>

#include "diagrams/draw_surface.h"
#include "diagrams/label_placement.h"
#include "model/model.h"

namespace tavrik {

// Colours of the pictures.
inline constexpr Colour kBlack = 0;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kBlue = 0xFF0000;
inline constexpr Colour kLightGreen = 0x80FF80;

// Fonts: titles in the sans face, numbers and labels in its narrow cut.
inline const std::string kTitleFont = "Liberation Sans";
inline const std::string kNumberFont = "Liberation Sans Narrow";

enum class PictureKind {
    BeamSketch,           // beam data sketches
    UlsForces,            // My, Vz and Rz
    UlsForcesHorizontal,  // Mz, Vy and Ry
    FlsStress,            // fatigue stresses, maximum and minimum
    FlsStressRange,       // fatigue stress ranges, drawn under the stresses
    FlsReactions,         // fatigue support reactions
    SlsDeflection,        // deflections, drawn into a picture the caller cleared
};

struct PictureKindInfo {
    double screenHeight;  // a on the screen
    double pageHeight;    // a on the printed page
    bool pageFrame;       // the printed page gets a frame box
    double frameTop;      // the frame's top and bottom, below Y0
    double frameBottom;
    bool clearsScreen;    // the screen picture is cleared first
};
const PictureKindInfo& KindInfo(PictureKind kind);

// The set-up every procedure performs first; returns a, the picture's height
// in drawing units for the mode. Writes LineWidth(1..3): 1, 2, 3 pixels on
// the screen, the device's pixels of 0.2, 0.35 and 0.5 mm on the page.
double SetUpPicture(Model& m, DrawSurface& s, double X0, double Y0, int mode, PictureKind kind);

// The fatigue kinds write everything, title included, in the number font
// with the thin pen: the set-up, then that font and pen. Returns a; h is the
// line height (the text height of "H").
double SetUpFatiguePicture(Model& m, DrawSurface& s, double X0, double Y0, int mode, PictureKind kind,
                           double& h);

// LineWidth(k) as the last set-up wrote it (1 when it was never written).
double LineWidthOf(const Model& m, int k);

// The nearest whole number, halves to the even one.
double RoundHalfEven(double v);

// Prints an underlined title at (x, y): every part but the last continues
// the line, the last ends it; the underline is off afterwards.
void PrintTitle(DrawSurface& s, double x, double y, const std::vector<std::string>& parts);

// The girder on the horizontal axis: spans 1 to n of the project (n limited
// to the 30 span lengths a project has), the whole-millimetre running sums of
// their lengths, and the mapping of a distance s from the first support onto
// X0 + 50 + s * 900 / L.
class GirderAxis {
public:
    GirderAxis(const ProjectRecord& p, double X0);
    int Spans() const { return n_; }
    // Girder length L in mm; drawing needs it greater than 0.
    double Length() const { return static_cast<double>(total_); }
    bool Drawable() const { return n_ > 0 && total_ > 0; }
    long long SpanLength(int i) const { return ends_[static_cast<std::size_t>(i)] - ends_[static_cast<std::size_t>(i - 1)]; }
    // S(i): the start of span i; E(i): its end (the support after it).
    long long Start(int i) const { return ends_[static_cast<std::size_t>(i - 1)]; }
    long long End(int i) const { return ends_[static_cast<std::size_t>(i)]; }
    double X(double s) const { return x0_ + 50 + s * 900 / Length(); }
    // Support k (1 to n + 1) at a whole drawing unit: X0 plus the nearest
    // whole number to 50 + c * 900 / L (halves to even).
    double SupportX(int k) const;
    // The station step of span i: its length / L / 20 * 900, as a 32-bit value.
    float StationStep(int i) const;

private:
    double x0_;
    int n_ = 0;
    long long total_ = 0;
    std::vector<long long> ends_;  // ends_[i] = E(i), ends_[0] = 0
};

// The largest absolute value of a quantity (strictly greater replaces, from
// 0), with 0 taken as 1 so that nothing divides by zero.
class ValueScale {
public:
    void Add(double v);
    double Max() const { return max_ == 0 ? 1 : max_; }
    // The drawn offset of a value from its axis (the largest is 40 units),
    // kept as a 32-bit value.
    double Offset(double v) const { return static_cast<float>(v / Max() * 40); }

private:
    double max_ = 0;
};

// How a span's curve begins at its first station.
enum class SpanStart {
    Continue,     // station 1 is not drawn: the curve goes on from the current point
    FromAxis,     // from the axis at the span's start up or down to station 1
    FromCurrent,  // from the current point to station 1 (no return to the axis)
};

// An envelope curve on the axis at yA, in one colour: stations 2 to 21 of
// every span joined to their neighbours and, by a vertical hatch line, to the
// axis; closed onto the axis at the girder's end. `y(i, j)` is the drawn y of
// station j of span i.
void DrawStationCurve(DrawSurface& s, const GirderAxis& axis, double yA, Colour c, SpanStart start,
                      const std::function<double(int span, int station)>& y);
// The same on the placer's surface, every line without the parts that would
// cross one of its titles.
void DrawStationCurve(LabelPlacer& placer, const GirderAxis& axis, double yA, Colour c, SpanStart start,
                      const std::function<double(int span, int station)>& y);

// The axis line of a quantity, black, from the first to the last support;
// on a placer's surface without the part across a title.
void DrawAxisLine(DrawSurface& s, double X0, double yA);
void DrawAxisLine(LabelPlacer& placer, double X0, double yA);

// Where a label of width w meant to start at x starts so that it stays
// inside the picture, 2 units in from either side of its 1000 units from X0:
// a label at the girder's ends would otherwise lose its first or last
// characters (a digit of a reaction) at the picture's edge. A label that
// fits is left where it is.
double InsidePicture(double x, double w, double X0);

// Index checks for result arrays: every index the drawing reads lies inside
// the bounds (rows 1..rows, then 1..cols, then 1..comps).
bool Covers(const DynArray<Single>& a, int rows);
bool Covers(const DynArray2D<Single>& a, int rows, int cols);
bool Covers(const DynArray3D<Single>& a, int rows, int cols, int comps);

}  // namespace tavrik
