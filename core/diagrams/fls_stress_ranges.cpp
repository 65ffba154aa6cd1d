/*
 * Draws one fatigue stress-range diagram for the top flange, the bottom flange or the web of a
 * chosen result set. Arrays picks that set's envelope array (21 entries per span) and its per-span
 * peak array (value and position) for the point. FlsRangePresent checks their sizes.
 * DrawFLSStressRange lays out the title, axis, support ticks and labels through a LabelPlacer,
 * places the labels before drawing the curve, and prints them last. The four small entry points
 * each pass a fixed FlsRangeMember holding a point, a set and two titles.
 */
#include "diagrams/fls_stress_ranges.h"

#include <cmath>

#include "diagrams/diagram_frame.h"
#include "diagrams/result_picture.h"
#include "files/number_format.h"
#include "loads/crane_use.h"

namespace tavrik {
namespace {

std::string F1(Single v) { return FormatNumber(v, "0.0"); }
std::string F0(Single v) { return FormatNumber(v, "0"); }

struct RangeArrays {
    const DynArray3D<Single>& env;
    const DynArray2D<Single>& span;
};

// The Web case breaks out of the switch to the shared return, which also serves any other value of
// point.
RangeArrays Arrays(const Model& m, FlsRangeMember::Point point, int set) {
    const FatigueStressSet& f = m.Results.FlsSet(set);
    switch (point) {
        case FlsRangeMember::Point::TopFlange: return {f.FlsSigTopRangeEnv, f.FlsSigTopRangeSpan};
        case FlsRangeMember::Point::BottomFlange: return {f.FlsSigBotRangeEnv, f.FlsSigBotRangeSpan};
        case FlsRangeMember::Point::Web: break;
    }
    return {f.FlsTauWebRangeEnv, f.FlsTauWebRangeSpan};
}

}  // namespace

bool FlsRangePresent(const Model& m, FlsRangeMember::Point point, int set) {
    const int n = ResultSpans(m);
    const RangeArrays a = Arrays(m, point, set);
    // env must cover n spans by 21 by 1, and span must cover n by 2: column 1 holds the range
    // value and column 2 its position within the span.
    return n > 0 && Covers(a.env, n, 21, 1) && Covers(a.span, n, 2);
}

bool DrawFLSStressRange(Model& m, DrawSurface& s, double X0, double Y0, int mode, const FlsRangeMember& k) {
    const GirderAxis axis(m.Project, X0);
    if (axis.Drawable() && !FlsRangePresent(m, k.point, k.set)) return false;
    const RangeArrays a = Arrays(m, k.point, k.set);
    using Point = FlsRangeMember::Point;

    double h = 0;
    const double height = SetUpFatiguePicture(m, s, X0, Y0, mode, PictureKind::FlsStressRange, h);
    // On the screen the range lies below the stresses drawn just before it.
    const double yR = Y0 + (mode == 0 ? 0.7 : 0.35) * height;
    const std::string title = RunsCrane2(m.Project) ? k.twoCranes : k.oneCrane;
    // The title just above the axis (just inside the frame where the page's
    // lines are so tall that it would start above it); the axis and the
    // support ticks stop short of it.
    TextBox area = PictureArea(X0, Y0, mode, PictureKind::FlsStressRange, height);
    // The title goes 1.2 text heights above the axis but never above the frame top. With h = 20
    // and yR only 10 below area.top, it starts at area.top + 2 instead. On the screen the placer's
    // area then starts at the title.
    const double titleTop = yR - 1.2 * h < area.top ? area.top + 2 : yR - 1.2 * h;
    if (mode == 0) area.top = titleTop;
    LabelPlacer placer(s, area);
    placer.Keep(MeasureText(s, X0 + 5, titleTop, title), true);
    if (axis.Drawable()) {
        placer.LineClearOfTitles(X0 + 50, yR, X0 + 950, yR, kBlack);
        DrawSupportTicks(placer, axis, yR + 2, -20);
    }
    PrintTitle(s, X0 + 5, titleTop, {title});
    if (!axis.Drawable()) return true;

    const int n = axis.Spans();
    ValueScale scale;
    // The scale is set from every span's peak range, so all curve and mark offsets share it.
    for (int i = 1; i <= n; ++i) scale.Add(a.span(i, 1));

    // The web's labels stand at mid-span, the flanges' hang below their
    // extremes; the position is always the one in the span.
    const std::string prefix = k.point == Point::Web ? "dTau=" : "dSig=";
    auto label = [&](int i) { return prefix + F1(a.span(i, 1)) + ", x=" + F0(a.span(i, 2)); };
    PictureLabels labels(placer);
    std::vector<PictureLabels::Label> group;
    std::vector<double> values;
    std::vector<DrawPoint> marks;
    if (k.point == Point::Web) {
        group = MidSpanLabels(s, axis, X0, yR + 40, label);
    } else {
        for (int i = 1; i <= n; ++i) {
            const Single v = a.span(i, 1), p = a.span(i, 2);
            // The mark sits at the span's start plus the peak position along the axis, offset
            // vertically by the scaled range.
            const DrawPoint c{axis.X(p + static_cast<double>(axis.Start(i))), yR + scale.Offset(v)};
            marks.push_back(c);
            const std::string text = label(i);
            group.push_back(LabelAt(s, X0, c.x - s.TextWidth(text) / 2, c.y, text, 1));
            group.back().once = OnceAtSupport("range", axis, i, p, prefix + F1(v));
        }
    }
    for (int i = 1; i <= n; ++i) values.push_back(a.span(i, 1));
    // first is the index of this group's first label, used when the labels are printed span by
    // span.
    const std::size_t first = labels.Group(std::move(group), values);
    KeepOffRings(placer, marks);
    KeepOffAxis(placer, X0, yR);
    KeepOffSupportTicks(placer, axis, yR + 2, -20);
    labels.Place();

    // Ranges hang below the axis. The top flange leaves out each span's
    // first station; the others join it to the point before it.
    const SpanStart start = k.point == Point::TopFlange ? SpanStart::Continue : SpanStart::FromCurrent;
    DrawStationCurve(placer, axis, yR, kBlue, start, [&](int i, int j) {
        const double d = scale.Offset(a.env(i, j, 1));
        // The first station's offset is used with its sign and later ones as magnitudes, so they
        // all lie on the same side of the axis.
        return yR + (j == 1 ? d : std::abs(d));
    });
    for (int i = 1; i <= n; ++i) {
        // marks is empty for the web, whose labels have no rings.
        if (!marks.empty())
            placer.CircleClearOfTitles(marks[static_cast<std::size_t>(i - 1)].x, marks[static_cast<std::size_t>(i - 1)].y, 2);
        labels.Print(first + static_cast<std::size_t>(i - 1));
    }
    labels.Finish();
    return true;
}

namespace {

const FlsRangeMember kTop1{FlsRangeMember::Point::TopFlange, 1, "FLS - Crane 1 - stress range top flange (MPa)",
                           "FLS - stress range top flange (MPa)"};
const FlsRangeMember kTop2{FlsRangeMember::Point::TopFlange, 2, "FLS - Crane 2 - stress range top flange (MPa)",
                           "FLS - stress range top flange (MPa)"};
const FlsRangeMember kWeb1{FlsRangeMember::Point::Web, 1, "FLS - Crane 1 shear stress range in web (MPa)",
                           "FLS - shear stress range in web (MPa)"};
const FlsRangeMember kWeb2{FlsRangeMember::Point::Web, 2, "FLS - Crane 2 shear stress range in web (MPa)",
                           "FLS - shear stress range in web (MPa)"};

}  // namespace

bool DrawFLSStressRangeTopFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawFLSStressRange(m, target, X0, Y0, mode, kTop1);
}

bool DrawFLSStressRangeTopFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawFLSStressRange(m, target, X0, Y0, mode, kTop2);
}

bool DrawFLSShearRangeWebCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawFLSStressRange(m, target, X0, Y0, mode, kWeb1);
}

bool DrawFLSShearRangeWebCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawFLSStressRange(m, target, X0, Y0, mode, kWeb2);
}

}  // namespace tavrik
