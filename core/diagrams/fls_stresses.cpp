#include "diagrams/fls_stresses.h"

#include <cmath>
#include <string>

#include "diagrams/diagram_frame.h"
#include "diagrams/result_picture.h"
#include "files/number_format.h"
#include "loads/crane_use.h"

namespace tavrik {
namespace {

// Stresses are the run's 32-bit values, written from their own digits as the
// stress tables write them.
std::string F1(Single v) { return FormatNumber(v, "0.0"); }
std::string F0(Single v) { return FormatNumber(v, "0"); }

// The four arrays of one stress point of one set.
struct StressArrays {
    const DynArray3D<Single>& maxEnv;
    const DynArray3D<Single>& minEnv;
    const DynArray2D<Single>& maxSpan;
    const DynArray2D<Single>& minSpan;
};

StressArrays Arrays(const Model& m, FlsStressMember::Point point, int set) {
    const FatigueStressSet& f = m.Results.FlsSet(set);
    switch (point) {
        case FlsStressMember::Point::TopFlange:
            return {f.FlsSigTopMaxEnv, f.FlsSigTopMinEnv, f.FlsSigTopMaxSpan, f.FlsSigTopMinSpan};
        case FlsStressMember::Point::BottomFlange:
            return {f.FlsSigBotMaxEnv, f.FlsSigBotMinEnv, f.FlsSigBotMaxSpan, f.FlsSigBotMinSpan};
        case FlsStressMember::Point::Web: break;
    }
    return {f.FlsTauWebMaxEnv, f.FlsTauWebMinEnv, f.FlsTauWebMaxSpan, f.FlsTauWebMinSpan};
}

const FlsStressMember kTop1{FlsStressMember::Point::TopFlange, 1, "FLS - Crane 1 - Stress in top flange (MPa)",
                            "FLS - Stress in top flange (MPa)"};
const FlsStressMember kTop2{FlsStressMember::Point::TopFlange, 2, "FLS - Crane 2 - Stress in top flange (MPa)",
                            "FLS - Stress in top flange (MPa)"};
const FlsStressMember kWeb1{FlsStressMember::Point::Web, 1, "FLS - Crane 1 - Shear stress in web (MPa)",
                            "FLS - Shear stress in web (MPa)"};
const FlsStressMember kWeb2{FlsStressMember::Point::Web, 2, "FLS - Crane 2 - Shear stress in web (MPa)",
                            "FLS - Shear stress in web (MPa)"};

}  // namespace

bool FlsStressPresent(const Model& m, FlsStressMember::Point point, int set) {
    const int n = ResultSpans(m);
    const StressArrays a = Arrays(m, point, set);
    return n > 0 && Covers(a.maxEnv, n, 21, 1) && Covers(a.minEnv, n, 21, 1) && Covers(a.maxSpan, n, 2) &&
           Covers(a.minSpan, n, 2);
}

bool FlsTopFlangeStressPresent(const Model& m, int set) {
    return FlsStressPresent(m, FlsStressMember::Point::TopFlange, set);
}

bool FlsWebStressPresent(const Model& m, int set) { return FlsStressPresent(m, FlsStressMember::Point::Web, set); }

bool DrawFLSStress(Model& m, DrawSurface& s, double X0, double Y0, int mode, const FlsStressMember& k) {
    using Point = FlsStressMember::Point;
    const GirderAxis axis(m.Project, X0);
    if (axis.Drawable() && !FlsStressPresent(m, k.point, k.set)) return false;
    const StressArrays a = Arrays(m, k.point, k.set);

    double h = 0;
    const double height = SetUpFatiguePicture(m, s, X0, Y0, mode, PictureKind::FlsStress, h);
    s.SetForeColour(kBlack);
    const std::string title = RunsCrane2(m.Project) ? k.twoCranes : k.oneCrane;
    PrintTitle(s, X0 + 2, Y0 + 2, {title});
    if (!axis.Drawable()) return true;

    const int n = axis.Spans();
    ValueScale scale;
    for (int i = 1; i <= n; ++i) {
        scale.Add(a.maxSpan(i, 1));
        scale.Add(a.minSpan(i, 1));
    }
    // Tension, and so the maximum, above the axis.
    const double yA = Y0 + 0.35 * height;
    auto y = [&](Single v) { return yA - scale.Offset(v); };
    auto start = [&](int i) { return static_cast<double>(axis.Start(i)); };
    const bool web = k.point == Point::Web;
    const double legendTop = web ? yA : yA - h;

    // On the screen the stress ranges follow below, their title just above
    // their axis: the labels keep above it.
    TextBox area = PictureArea(X0, Y0, mode, PictureKind::FlsStress, height);
    if (mode == 0) area.bottom = Y0 + 0.7 * height - 1.2 * h;
    LabelPlacer placer(s, area);
    placer.Keep(MeasureText(s, X0 + 2, Y0 + 2, title), true);
    // The legend beside the girder's start, on the side of the axis its
    // layout gives it; where the title's line is taller, on the other, and
    // never across the axis.
    PictureLabels::Label legend;
    legend.lines = {"Max/Min"};
    legend.x = X0 + 5;
    legend.y = legendTop;
    legend.away = web ? 1 : -1;
    legend.extreme = true;
    const LabelPlacer::Mark before = placer.Remember();
    placer.Keep({X0 + 50, yA, X0 + 950, yA});
    const LabelPlacer::Placed legendAt = placer.Place(legend);
    placer.Forget(before);
    placer.Keep(MeasureText(s, legendAt.x, legendAt.y, "Max/Min"), true);

    // The labels, maxima above their circles and minima hanging below
    // theirs; at a support two spans' equal extremes print once.
    PictureLabels labels(placer);
    std::vector<PictureLabels::Label> group;
    std::vector<double> values;
    std::vector<DrawPoint> maxMarks, minMarks;
    for (int i = 1; i <= n; ++i) {
        if (!web) {
            // Circle, value and position all of the span's maximum.
            const Single v = a.maxSpan(i, 1), p = a.maxSpan(i, 2);
            const DrawPoint c{axis.X(p + start(i)), y(v)};
            maxMarks.push_back(c);
            const std::string value = "Sig= " + F1(v);
            const std::string label = value + ", x=" + F0(p);
            group.push_back(LabelAt(s, X0, c.x - s.TextWidth(label) / 2, c.y - 17, label, -1));
            group.back().once = OnceAtSupport("max", axis, i, p, value);
            values.push_back(v);
        } else {
            // The shear just right of the span's left support, with a fixed
            // plus sign.
            const Single v = a.maxEnv(i, 1, 1);
            const double xs = axis.X(start(i));
            maxMarks.push_back({xs, y(v)});
            const std::string value = "+" + F1(v);
            if (i == 1) {
                group.push_back(SplitLabelAt(s, X0, X0 + 10, yA - 45, yA - 30, "Tau=", value, -1));
            } else {
                const std::string label = "Tau=" + value;
                group.push_back(LabelAt(s, X0, xs - s.TextWidth(label) - 2, yA - 45, label, -1));
            }
            values.push_back(v);
        }
    }
    const std::size_t maxima = labels.Group(std::move(group), values);
    group.clear();
    values.clear();
    for (int i = 1; i <= n; ++i) {
        const Single v = a.minSpan(i, 1), p = a.minSpan(i, 2);
        std::string label, once;
        DrawPoint c{axis.X(p + start(i)), y(v)};
        switch (k.point) {
            case Point::TopFlange:
                label = "Sig= " + F1(v) + ", x=" + F0(p);
                once = OnceAtSupport("min", axis, i, p, "Sig= " + F1(v));
                break;
            case Point::BottomFlange:
                // The value keeps its own sign: "Sig=-45.2", "Sig=5.0".
                label = "Sig=" + F1(v);
                once = OnceAtSupport("min", axis, i, p, label);
                break;
            case Point::Web:
                // At the span's right support, with a fixed minus sign before
                // the magnitude: a minimum of 0 reads "Tau=-0.0".
                c.x = axis.X(static_cast<double>(axis.End(i)));
                label = "Tau=-" + F1(std::fabs(v));
                break;
        }
        minMarks.push_back(c);
        group.push_back(LabelAt(s, X0, c.x - s.TextWidth(label) / 2, c.y, label, 1));
        group.back().once = once;
        values.push_back(v);
    }
    const std::size_t minima = labels.Group(std::move(group), values);
    std::vector<DrawPoint> rings = maxMarks;
    rings.insert(rings.end(), minMarks.begin(), minMarks.end());
    KeepOffRings(placer, rings);
    KeepOffAxis(placer, X0, yA);
    if (k.point == Point::TopFlange) KeepOffSupportTicks(placer, axis, yA, 35);
    if (k.point == Point::BottomFlange) KeepOffSupportTicks(placer, axis, yA, -20);
    labels.Place();

    DrawAxisLine(placer, X0, yA);
    PrintTitle(s, legendAt.x, legendAt.y, {"Max/Min"});
    // The top flange's interior supports ticked below the axis, the bottom
    // flange's above it.
    if (k.point == Point::TopFlange) DrawSupportTicks(placer, axis, yA, 35);
    if (k.point == Point::BottomFlange) DrawSupportTicks(placer, axis, yA, -20);

    // The top flange's curves leave out each span's first station; the
    // others show it as a vertical at the support (the web's shear jumps
    // there).
    const SpanStart first = k.point == Point::TopFlange ? SpanStart::Continue : SpanStart::FromAxis;
    DrawStationCurve(placer, axis, yA, kRed, first, [&](int i, int j) { return y(a.maxEnv(i, j, 1)); });
    for (int i = 1; i <= n; ++i) {
        const DrawPoint c = maxMarks[static_cast<std::size_t>(i - 1)];
        // The web's circle follows its label, the flanges' labels their circle.
        if (!web) placer.CircleClearOfTitles(c.x, c.y, 2);
        labels.Print(maxima + static_cast<std::size_t>(i - 1));
        if (web) placer.CircleClearOfTitles(c.x, c.y, 2);
    }

    DrawStationCurve(placer, axis, yA, kBlue, first, [&](int i, int j) { return y(a.minEnv(i, j, 1)); });
    for (int i = 1; i <= n; ++i) {
        const DrawPoint c = minMarks[static_cast<std::size_t>(i - 1)];
        placer.CircleClearOfTitles(c.x, c.y, 2);
        labels.Print(minima + static_cast<std::size_t>(i - 1));
    }
    labels.Finish();
    return true;
}

bool DrawFLSStressTopFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawFLSStress(m, target, X0, Y0, mode, kTop1);
}

bool DrawFLSStressTopFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawFLSStress(m, target, X0, Y0, mode, kTop2);
}

bool DrawFLSShearStressWebCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawFLSStress(m, target, X0, Y0, mode, kWeb1);
}

bool DrawFLSShearStressWebCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return DrawFLSStress(m, target, X0, Y0, mode, kWeb2);
}

}  // namespace tavrik
