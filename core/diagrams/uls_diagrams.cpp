#include "diagrams/uls_diagrams.h"

#include <string>

#include "diagrams/diagram_frame.h"
#include "diagrams/result_picture.h"
#include "files/number_format.h"

namespace tavrik {
namespace {

std::string F1(double v) { return FormatNumber(v, "0.0"); }

}  // namespace

bool UlsMyVzResultsPresent(const Model& m) {
    const ResultsRec& r = m.Results;
    const int n = ResultSpans(m);
    return n > 0 && Covers(r.UlsMyMaxEnv, n, 21, 1) && Covers(r.UlsMyMinEnv, n, 21, 1) &&
           Covers(r.UlsVzMaxEnv, n, 21, 2) && Covers(r.UlsVzMinEnv, n, 21, 2) &&
           Covers(r.UlsMyMaxSpan, n, 9) && Covers(r.UlsMyMinSpan, n, 1) && Covers(r.UlsVzMaxSpan, n, 2) &&
           Covers(r.UlsVzMinSpan, n, 2) && Covers(r.UlsRzMax, n + 1) && Covers(r.UlsRzMin, n + 1);
}

bool DrawULSMyVz(Model& m, DrawSurface& s, double X0, double Y0, int mode) {
    const GirderAxis axis(m.Project, X0);
    if (axis.Drawable() && !UlsMyVzResultsPresent(m)) return false;
    const ResultsRec& r = m.Results;

    const double a = SetUpPicture(m, s, X0, Y0, mode, PictureKind::UlsForces);
    s.SetFontName(kTitleFont);
    s.SetForeColour(kBlack);
    PrintTitle(s, X0 + 2, Y0 + 2, {"ULS - My/Vz/Rz ", "(kN/kNm)"});
    s.SetFontName(kNumberFont);
    const double h = s.TextHeight("H");
    s.SetLineWidth(LineWidthOf(m, 1));
    if (!axis.Drawable()) return true;

    const int n = axis.Spans();
    const double yM = Y0 + 0.225 * a;
    const double yV = Y0 + 0.75 * a;
    auto kNm = [](Single v) { return static_cast<double>(v) / 1000000; };

    ValueScale moments;
    for (int i = 1; i <= n; ++i) {
        moments.Add(kNm(r.UlsMyMaxSpan(i, 1)));
        moments.Add(kNm(r.UlsMyMinSpan(i, 1)));
    }

    // Every label first, so that each knows the others: the reactions below
    // the supports, the largest moments hanging below their circles, the
    // smallest over the interior supports a line above theirs, the shears.
    LabelPlacer placer(s, PictureArea(X0, Y0, mode, PictureKind::UlsForces, a));
    placer.Keep(MeasureTitle(s, kTitleFont, X0 + 2, Y0 + 2, {"ULS - My/Vz/Rz ", "(kN/kNm)"}), true);
    PictureLabels labels(placer);
    std::vector<PictureLabels::Label> group;
    std::vector<double> values;
    for (int k = 1; k <= n + 1; ++k) {
        const std::string label = ReactionLabel("Rz", r.UlsRzMax[k], r.UlsRzMin[k]);
        group.push_back(LabelAt(s, X0, axis.SupportX(k) - s.TextWidth(label) / 2, yM + 50, label, 1));
        values.push_back(r.UlsRzMax[k]);
    }
    const std::size_t reactions = labels.Group(std::move(group), values);
    group.clear();
    values.clear();
    std::vector<DrawPoint> largest;
    for (int i = 1; i <= n; ++i) {
        const double v = kNm(r.UlsMyMaxSpan(i, 1));
        const double p = r.UlsMyMaxSpan(i, 9);
        const DrawPoint c{axis.X(static_cast<double>(axis.Start(i)) + p), yM + moments.Offset(v)};
        largest.push_back(c);
        const std::string value = "My=" + F1(v);
        const std::string label = value + "  L=" + FormatNumber(p, "0") + " mm";
        group.push_back(LabelAt(s, X0, c.x - s.TextWidth(label) / 2, c.y, label, c.y < yM ? -1 : 1));
        group.back().once = OnceAtSupport("My", axis, i, p, value);
        values.push_back(v);
    }
    const std::size_t maxima = labels.Group(std::move(group), values);
    group.clear();
    values.clear();
    std::vector<DrawPoint> smallest;
    for (int k = 1; k <= n - 1; ++k) {
        const double v = kNm(r.UlsMyMinEnv(k, 21, 1));
        const double x = axis.X(static_cast<double>(axis.End(k)));
        double t = 0.225 * a + moments.Offset(v);
        smallest.push_back({x, Y0 + t});
        // A label that would start above the picture stays just inside it.
        t -= h;
        if (t < 0) t = 2;
        const std::string label = "My=" + F1(v);
        group.push_back(LabelAt(s, X0, k == 1 ? x : x - s.TextWidth(label) / 2, Y0 + t, label,
                                smallest.back().y > yM ? 1 : -1));
        values.push_back(v);
    }
    const std::size_t minima = labels.Group(std::move(group), values);
    const ShearLabels shears =
        AddUlsShearLabels(labels, s, axis, X0, yM, "Vz", r.UlsVzMaxEnv, r.UlsVzMinEnv, 2);
    labels.Place();

    // Supports with their reactions.
    s.SetLineWidth(LineWidthOf(m, 2));
    for (int k = 1; k <= n + 1; ++k) {
        DrawSupportArrow(s, axis.SupportX(k), yM, 30, 5);
        labels.Print(reactions + static_cast<std::size_t>(k - 1));
    }

    // Moments, sagging below the axis.
    s.SetLineWidth(LineWidthOf(m, 1));
    DrawAxisLine(s, X0, yM);
    DrawStationCurve(s, axis, yM, kBlue, SpanStart::Continue,
                     [&](int i, int j) { return yM + moments.Offset(kNm(r.UlsMyMaxEnv(i, j, 1))); });
    for (int i = 1; i <= n; ++i) {
        s.Circle(largest[static_cast<std::size_t>(i - 1)].x, largest[static_cast<std::size_t>(i - 1)].y, 2);
        labels.Print(maxima + static_cast<std::size_t>(i - 1));
    }
    DrawStationCurve(s, axis, yM, kRed, SpanStart::Continue,
                     [&](int i, int j) { return yM + moments.Offset(kNm(r.UlsMyMinEnv(i, j, 1))); });
    for (int k = 1; k <= n - 1; ++k) {
        s.Circle(smallest[static_cast<std::size_t>(k - 1)].x, smallest[static_cast<std::size_t>(k - 1)].y, 2);
        labels.Print(minima + static_cast<std::size_t>(k - 1));
    }

    // Shear forces, positive above the axis.
    DrawUlsShearForces(s, axis, X0, yV, r.UlsVzMaxEnv, r.UlsVzMinEnv, r.UlsVzMaxSpan, r.UlsVzMinSpan, 2, labels, shears);
    labels.Finish();
    return true;
}

}  // namespace tavrik
