/*
 * Sets up the surface for each picture kind, maps the girder's spans onto the 900 units between
 * the first and last support, and draws the pieces the result diagrams share. SetUpPicture takes
 * the kind's row from KindInfo and writes LineWidth(1..3), which LineWidthOf reads afterwards, so
 * the set-up must come before any pen width is taken. StationCurve walks GirderAxis's station
 * steps and draws either straight onto the surface or through a LabelPlacer that clips its lines
 * at titles.
 */
#include "diagrams/diagram_frame.h"

#include <algorithm>
#include <cmath>

namespace tavrik {

const PictureKindInfo& KindInfo(PictureKind kind) {
    // The fields are screen a, page a, page frame, frame top, frame bottom and screen cleared: the
    // beam sketch is 100 high on both and framed from Y0 to Y0 + 98.
    static const PictureKindInfo kBeamSketch{100, 100, true, 0, 98, true};
    static const PictureKindInfo kUlsForces{200, 200, true, 0, 198, true};
    static const PictureKindInfo kUlsHorizontal{200, 200, false, 0, 0, true};
    static const PictureKindInfo kFlsStress{200, 200, true, 0, 198, true};
    static const PictureKindInfo kFlsRange{200, 100, true, 0, 98, false};
    static const PictureKindInfo kFlsReactions{200, 200, true, 0, 138, true};
    static const PictureKindInfo kSlsDeflection{200, 100, true, -10, 88, false};
    switch (kind) {
        case PictureKind::BeamSketch: return kBeamSketch;
        case PictureKind::UlsForces: return kUlsForces;
        case PictureKind::UlsForcesHorizontal: return kUlsHorizontal;
        case PictureKind::FlsStress: return kFlsStress;
        case PictureKind::FlsStressRange: return kFlsRange;
        case PictureKind::FlsReactions: return kFlsReactions;
        case PictureKind::SlsDeflection: return kSlsDeflection;
    }
    // Reached only for a value outside the enumerators, which then gets the layout of the ULS
    // forces.
    return kUlsForces;
}

namespace {

DynArray<Single>& LineWidths(Model& m) {
    DynArray<Single>& lw = m.Work.LineWidth;
    // Indices 1 to 3 are written later, and the array is re-dimensioned to 1..4 when either end of
    // that range is missing.
    if (!lw.inRange(1) || !lw.inRange(4)) lw.redim(1, 4);
    return lw;
}

}  // namespace

double SetUpPicture(Model& m, DrawSurface& s, double X0, double Y0, int mode, PictureKind kind) {
    const PictureKindInfo& k = KindInfo(kind);
    DynArray<Single>& lw = LineWidths(m);
    if (mode == 0) {
        const double a = k.screenHeight;
        // Always the picture's own units, also while the main window is
        // minimised or before the picture has a size: a picture drawn then
        // would otherwise come out in whatever units it had (its pixels, or
        // another picture's height).
        s.SetScale(0, 0, 1000, a);
        if (k.clearsScreen) s.Clear();
        s.SetFontSize(9);
        lw[1] = 1;
        lw[2] = 2;
        lw[3] = 3;
        return a;
    }
    const double a = k.pageHeight;
    if (k.pageFrame) {
        // The frame is an outline whatever fill the page was left with.
        s.SetFilled(false);
        s.Rectangle(X0 - 5, Y0 + k.frameTop, X0 + 1010, Y0 + k.frameBottom);
    }
    s.SetFilled(false);
    s.SetFontSize(7);
    lw[1] = static_cast<Single>(s.MillimetresToPixels(0.2));
    lw[2] = static_cast<Single>(s.MillimetresToPixels(0.35));
    lw[3] = static_cast<Single>(s.MillimetresToPixels(0.5));
    return a;
}

double SetUpFatiguePicture(Model& m, DrawSurface& s, double X0, double Y0, int mode, PictureKind kind,
                           double& h) {
    const double a = SetUpPicture(m, s, X0, Y0, mode, kind);
    s.SetFontName(kNumberFont);
    s.SetLineWidth(LineWidthOf(m, 1));
    h = s.TextHeight("H");
    return a;
}

double LineWidthOf(const Model& m, int k) {
    const DynArray<Single>& lw = m.Work.LineWidth;
    return lw.inRange(k) ? lw[k] : 1.0;
}

double RoundHalfEven(double v) {
    // nearbyint rounds in the current mode, which the program never changes
    // from round-to-nearest-even.
    return std::nearbyint(v);
}

void PrintTitle(DrawSurface& s, double x, double y, const std::vector<std::string>& parts) {
    s.MoveTo(x, y);
    s.SetUnderline(true);
    // Only the last part passes true and so ends the line; an empty list prints nothing.
    for (std::size_t k = 0; k < parts.size(); ++k) s.Print(parts[k], k + 1 == parts.size());
    s.SetUnderline(false);
}

// --- GirderAxis ----------------------------------------------------------------

GirderAxis::GirderAxis(const ProjectRecord& p, double X0) : x0_(X0) {
    // The count is held to the stored span lengths, so the loop reads none past the array.
    n_ = std::clamp<int>(p.NumSpans, 0, p.SpanLength.ubound());
    ends_.assign(static_cast<std::size_t>(n_) + 1, 0);
    for (int i = 1; i <= n_; ++i) {
        total_ += p.SpanLength[i];
        // Spans of 6000 and 4000 mm give ends_ = {0, 6000, 10000} and L = 10000.
        ends_[static_cast<std::size_t>(i)] = total_;
    }
}

double GirderAxis::SupportX(int k) const {
    // Support 1 sits exactly at X0 + 50, and End(k - 1) is never read for k below 2.
    if (k <= 1) return x0_ + 50;
    // With L = 10000, support 2 after a 6000 mm span is X0 + 50 + 540 = X0 + 590, and support n +
    // 1 lands on X0 + 950.
    return x0_ + RoundHalfEven(50 + static_cast<double>(End(k - 1)) * 900 / Length());
}

float GirderAxis::StationStep(int i) const {
    // Twenty steps carry a span from station 1 to station 21: 6000 mm of a 10000 mm girder steps
    // 27 units.
    return static_cast<float>(static_cast<double>(SpanLength(i)) / Length() / 20 * 900);
}

// --- scale, curve, marks ---------------------------------------------------------

void ValueScale::Add(double v) {
    if (std::abs(v) > max_) max_ = std::abs(v);
}

namespace {

// The curve through `line(x1, y1, x2, y2)`; the current point is left where
// the last line ends, whatever part of it is drawn.
template <class Line>
void StationCurve(DrawSurface& s, const GirderAxis& axis, double yA, SpanStart start,
                  const std::function<double(int span, int station)>& y, Line line) {
    const double xStart = axis.SupportX(1);
    double x = xStart, at = yA;
    auto to = [&](double x2, double y2) {
        line(x, at, x2, y2);
        at = y2;
    };
    for (int i = 1; i <= axis.Spans(); ++i) {
        const double dx = axis.StationStep(i);
        if (start == SpanStart::FromAxis) {
            // FromAxis drops the previous span's last y, so this span rises from the axis at its
            // own start.
            at = yA;
            to(x, y(i, 1));
        } else if (start == SpanStart::FromCurrent) {
            to(x, y(i, 1));
        }
        // In Continue mode station 1 is not evaluated: the line to station 2 starts from station
        // 21 of the span before, or from the axis for span 1.
        for (int j = 2; j <= 21; ++j) {
            const double from = x;
            // x sums the 32-bit steps, so a span's start can differ slightly from SupportX of the
            // same support.
            x += dx;
            const double yj = y(i, j);
            line(from, at, x, yj);
            line(x, yA, x, yj);
            at = yj;
        }
    }
    // The closing line ends at the exact girder end and takes up that drift.
    line(x, at, xStart + 900, yA);
    s.MoveTo(xStart + 900, yA);
}

}  // namespace

void DrawStationCurve(DrawSurface& s, const GirderAxis& axis, double yA, Colour c, SpanStart start,
                      const std::function<double(int span, int station)>& y) {
    StationCurve(s, axis, yA, start, y, [&](double x1, double y1, double x2, double y2) { s.Line(x1, y1, x2, y2, c); });
}

void DrawStationCurve(LabelPlacer& placer, const GirderAxis& axis, double yA, Colour c, SpanStart start,
                      const std::function<double(int span, int station)>& y) {
    StationCurve(placer.Surface(), axis, yA, start, y,
                 [&](double x1, double y1, double x2, double y2) { placer.LineClearOfTitles(x1, y1, x2, y2, c); });
}

void DrawAxisLine(DrawSurface& s, double X0, double yA) { s.Line(X0 + 50, yA, X0 + 950, yA, kBlack); }

void DrawAxisLine(LabelPlacer& placer, double X0, double yA) {
    placer.LineClearOfTitles(X0 + 50, yA, X0 + 950, yA, kBlack);
}

// X0 = 0, x = 990 and w = 30 give 968; a label wider than 996 units starts at X0 + 2.
double InsidePicture(double x, double w, double X0) { return std::max(X0 + 2, std::min(x, X0 + 998 - w)); }

// No rows means no reads, so any array passes; otherwise both index 1 and the last row must exist.
bool Covers(const DynArray<Single>& a, int rows) { return rows <= 0 || (a.inRange(1) && a.inRange(rows)); }

bool Covers(const DynArray2D<Single>& a, int rows, int cols) {
    if (rows <= 0) return true;
    return a.lbound(1) <= 1 && a.ubound(1) >= rows && a.lbound(2) <= 1 && a.ubound(2) >= cols;
}

bool Covers(const DynArray3D<Single>& a, int rows, int cols, int comps) {
    if (rows <= 0) return true;
    return a.lbound(1) <= 1 && a.ubound(1) >= rows && a.lbound(2) <= 1 && a.ubound(2) >= cols &&
           a.lbound(3) <= 1 && a.ubound(3) >= comps;
}

}  // namespace tavrik
