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
    if (axis.Drawable()) {
        DrawAxisLine(s, X0, yR);
        DrawSupportTicks(s, axis, yR + 2, -20);
    }
    PrintTitle(s, X0 + 5, yR - 1.2 * h, {RunsCrane2(m.Project) ? k.twoCranes : k.oneCrane});
    if (!axis.Drawable()) return true;

    const int n = axis.Spans();
    ValueScale scale;
    for (int i = 1; i <= n; ++i) scale.Add(a.span(i, 1));
    // Ranges hang below the axis. The top flange leaves out each span's
    // first station; the others join it to the point before it.
    const SpanStart first = k.point == Point::TopFlange ? SpanStart::Continue : SpanStart::FromCurrent;
    DrawStationCurve(s, axis, yR, kBlue, first, [&](int i, int j) {
        const double d = scale.Offset(a.env(i, j, 1));
        return yR + (j == 1 ? d : std::abs(d));
    });

    const std::string prefix = k.point == Point::Web ? "dTau=" : "dSig=";
    auto label = [&](int i) { return prefix + F1(a.span(i, 1)) + ", x=" + F0(a.span(i, 2)); };
    // The web's labels stand at mid-span, the flanges' at their extremes;
    // the position is always the one in the span.
    if (k.point == Point::Web) {
        PrintMidSpanLabels(s, axis, X0, yR + 40, label);
        return true;
    }
    for (int i = 1; i <= n; ++i) {
        const Single v = a.span(i, 1), p = a.span(i, 2);
        MarkExtreme(s, X0, axis.X(p + static_cast<double>(axis.Start(i))), yR + scale.Offset(v), label(i));
    }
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
