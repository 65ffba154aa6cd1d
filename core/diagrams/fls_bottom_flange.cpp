#include "diagrams/fls_bottom_flange.h"

#include <cmath>
#include <string>

#include "diagrams/diagram_frame.h"
#include "files/number_format.h"

namespace tavrik {
namespace {

// The stresses are the run's 32-bit values: each is written from its own
// digits, as the stress tables write it, so a label and a table never differ
// in the last place.
std::string F1(Single v) { return FormatNumber(v, "0.0"); }
std::string F0(Single v) { return FormatNumber(v, "0"); }

int SpansOf(const Model& m) {
    const int n = m.Project.NumSpans;
    return n >= 1 && n <= m.Project.SpanLength.ubound() ? n : 0;
}

// The interior supports' ticks, from the axis by dy upwards.
void SupportTicks(DrawSurface& s, const GirderAxis& axis, double from, double dy) {
    for (int k = 2; k <= axis.Spans(); ++k) s.LineBy(axis.SupportX(k), from, 0, dy);
}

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
    SupportTicks(s, axis, yS, -20);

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

bool DrawRange(Model& m, DrawSurface& s, double X0, double Y0, int mode, int set, const std::string& title) {
    const GirderAxis axis(m.Project, X0);
    if (axis.Drawable() && !FlsBottomFlangeRangePresent(m, set)) return false;
    const FatigueStressSet& f = m.Results.FlsSet(set);

    double h = 0;
    const double a = SetUpFatiguePicture(m, s, X0, Y0, mode, PictureKind::FlsStressRange, h);
    // On the screen the range lies below the stresses drawn just before it.
    const double yR = Y0 + (mode == 0 ? 0.7 : 0.35) * a;
    if (axis.Drawable()) {
        DrawAxisLine(s, X0, yR);
        SupportTicks(s, axis, yR + 2, -20);
    }
    PrintTitle(s, X0 + 5, yR - 1.2 * h, {title});
    if (!axis.Drawable()) return true;

    const int n = axis.Spans();
    ValueScale scale;
    for (int i = 1; i <= n; ++i) scale.Add(f.FlsSigBotRangeSpan(i, 1));
    // Ranges hang below the axis.
    DrawStationCurve(s, axis, yR, kBlue, SpanStart::FromCurrent, [&](int i, int j) {
        const double d = scale.Offset(f.FlsSigBotRangeEnv(i, j, 1));
        return yR + (j == 1 ? d : std::abs(d));
    });
    for (int i = 1; i <= n; ++i) {
        const Single v = f.FlsSigBotRangeSpan(i, 1), p = f.FlsSigBotRangeSpan(i, 2);
        MarkExtreme(s, X0, axis.X(static_cast<double>(axis.Start(i)) + p), yR + scale.Offset(v),
                    "dSig=" + F1(v) + ", x=" + F0(p));
    }
    return true;
}

}  // namespace

bool FlsBottomFlangeStressPresent(const Model& m, int set) {
    const int n = SpansOf(m);
    const FatigueStressSet& f = m.Results.FlsSet(set);
    return n > 0 && Covers(f.FlsSigBotMaxEnv, n, 21, 1) && Covers(f.FlsSigBotMinEnv, n, 21, 1) &&
           Covers(f.FlsSigBotMaxSpan, n, 2) && Covers(f.FlsSigBotMinSpan, n, 2);
}

bool FlsBottomFlangeRangePresent(const Model& m, int set) {
    const int n = SpansOf(m);
    const FatigueStressSet& f = m.Results.FlsSet(set);
    return n > 0 && Covers(f.FlsSigBotRangeEnv, n, 21, 1) && Covers(f.FlsSigBotRangeSpan, n, 2);
}

bool DrawFLSStressBottomFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawStress(m, target, X0, Y0, mode, 1, "FLS - Crane 1 - Stress in bottom flange (MPa)");
}

bool DrawFLSStressBottomFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawStress(m, target, X0, Y0, mode, 2, "FLS - Crane 2 - Stress in bottom flange (MPa)");
}

bool DrawFLSStressRangeBottomFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    const std::string title = m.Project.NumCranes == 2 ? "FLS - Crane 1 stress range bottom flange (MPa)"
                                                       : "FLS - stress range bottom flange (MPa)";
    return DrawRange(m, target, X0, Y0, mode, 1, title);
}

bool DrawFLSStressRangeBottomFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawRange(m, target, X0, Y0, mode, 2, "FLS - Crane 2 stress range bottom flange (MPa)");
}

}  // namespace tavrik
