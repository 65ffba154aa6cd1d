#include "diagrams/fls_bottom_flange.h"

#include <string>

#include "diagrams/diagram_frame.h"
#include "diagrams/fls_stress_ranges.h"
#include "diagrams/result_picture.h"
#include "files/number_format.h"

namespace tavrik {
namespace {

// The stresses are the run's 32-bit values: each is written from its own
// digits, as the stress tables write it, so a label and a table never differ
// in the last place.
std::string F1(Single v) { return FormatNumber(v, "0.0"); }
std::string F0(Single v) { return FormatNumber(v, "0"); }

bool DrawStress(Model& m, DrawSurface& s, double X0, double Y0, int mode, int set, const std::string& title) {
    const GirderAxis axis(m.Project, X0);
    if (axis.Drawable() && !FlsBottomFlangeStressPresent(m, set)) return false;
    const FatigueStressSet& f = m.Results.FlsSet(set);

    double h = 0;
    const double a = SetUpFatiguePicture(m, s, X0, Y0, mode, PictureKind::FlsStress, h);
    s.SetForeColour(kBlack);
    PrintTitle(s, X0 + 2, Y0 + 2, {title});
    if (!axis.Drawable()) return true;

    const int n = axis.Spans();
    ValueScale scale;
    for (int i = 1; i <= n; ++i) {
        scale.Add(f.FlsSigBotMaxSpan(i, 1));
        scale.Add(f.FlsSigBotMinSpan(i, 1));
    }
    const double yS = Y0 + 0.35 * a;
    DrawAxisLine(s, X0, yS);
    PrintTitle(s, X0 + 5, yS - h, {"Max/Min"});
    DrawSupportTicks(s, axis, yS, -20);

    // Tension above the axis.
    DrawStationCurve(s, axis, yS, kRed, SpanStart::FromAxis,
                     [&](int i, int j) { return yS - scale.Offset(f.FlsSigBotMaxEnv(i, j, 1)); });
    for (int i = 1; i <= n; ++i) {
        const Single v = f.FlsSigBotMaxSpan(i, 1), p = f.FlsSigBotMaxSpan(i, 2);
        MarkExtreme(s, X0, axis.X(static_cast<double>(axis.Start(i)) + p), yS - scale.Offset(v),
                    "Sig= " + F1(v) + ", x=" + F0(p), 17);
    }
    DrawStationCurve(s, axis, yS, kBlue, SpanStart::FromAxis,
                     [&](int i, int j) { return yS - scale.Offset(f.FlsSigBotMinEnv(i, j, 1)); });
    for (int i = 1; i <= n; ++i) {
        const Single v = f.FlsSigBotMinSpan(i, 1), p = f.FlsSigBotMinSpan(i, 2);
        // The value keeps its own sign: "Sig=-45.2", "Sig=5.0".
        MarkExtreme(s, X0, axis.X(static_cast<double>(axis.Start(i)) + p), yS + scale.Offset(-v), "Sig=" + F1(v));
    }
    return true;
}

}  // namespace

bool FlsBottomFlangeStressPresent(const Model& m, int set) {
    const int n = ResultSpans(m);
    const FatigueStressSet& f = m.Results.FlsSet(set);
    return n > 0 && Covers(f.FlsSigBotMaxEnv, n, 21, 1) && Covers(f.FlsSigBotMinEnv, n, 21, 1) &&
           Covers(f.FlsSigBotMaxSpan, n, 2) && Covers(f.FlsSigBotMinSpan, n, 2);
}

bool FlsBottomFlangeRangePresent(const Model& m, int set) {
    return FlsRangePresent(m, FlsRangeMember::Point::BottomFlange, set);
}

bool DrawFLSStressBottomFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawStress(m, target, X0, Y0, mode, 1, "FLS - Crane 1 - Stress in bottom flange (MPa)");
}

bool DrawFLSStressBottomFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawStress(m, target, X0, Y0, mode, 2, "FLS - Crane 2 - Stress in bottom flange (MPa)");
}

bool DrawFLSStressRangeBottomFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawFLSStressRange(m, target, X0, Y0, mode,
                              {FlsRangeMember::Point::BottomFlange, 1, "FLS - Crane 1 stress range bottom flange (MPa)",
                               "FLS - stress range bottom flange (MPa)"});
}

bool DrawFLSStressRangeBottomFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    // Crane 2's node is there only with two cranes.
    return DrawFLSStressRange(m, target, X0, Y0, mode,
                              {FlsRangeMember::Point::BottomFlange, 2, "FLS - Crane 2 stress range bottom flange (MPa)",
                               "FLS - Crane 2 stress range bottom flange (MPa)"});
}

}  // namespace tavrik
