#include "diagrams/uls_horizontal.h"

#include <string>

#include "diagrams/diagram_frame.h"
#include "diagrams/result_picture.h"
#include "files/number_format.h"

namespace tavrik {
namespace {

std::string F1(double v) { return FormatNumber(v, "0.0"); }
double KNm(Single v) { return static_cast<double>(v) / 1000000; }

}  // namespace

bool UlsMzVyResultsPresent(const Model& m) {
    const ResultsRec& r = m.Results;
    const int n = ResultSpans(m);
    return n > 0 && Covers(r.UlsMzMaxEnv, n, 21, 3) && Covers(r.UlsMzMinEnv, n, 21, 3) &&
           Covers(r.UlsVyMaxEnv, n, 21, 4) && Covers(r.UlsVyMinEnv, n, 21, 4) && Covers(r.UlsMzMaxSpan, n, 7) &&
           Covers(r.UlsMzMinSpan, n, 3) && Covers(r.UlsVyMaxSpan, n, 4) && Covers(r.UlsVyMinSpan, n, 4) &&
           Covers(r.UlsRyMax, n + 1) && Covers(r.UlsRyMin, n + 1);
}

bool DrawULSMzVy(Model& m, DrawSurface& s, double X0, double Y0, int mode) {
    const GirderAxis axis(m.Project, X0);
    if (axis.Drawable() && !UlsMzVyResultsPresent(m)) return false;
    const ResultsRec& r = m.Results;

    const double a = SetUpPicture(m, s, X0, Y0, mode, PictureKind::UlsForcesHorizontal);
    s.SetFontName(kTitleFont);
    s.SetForeColour(kBlack);
    PrintTitle(s, X0 + 2, Y0 + 2, {"ULS - Mz/Vy/Ry ", "(kN/kNm)"});
    s.SetFontName(kNumberFont);
    const double h = s.TextHeight("H");
    s.SetLineWidth(LineWidthOf(m, 1));
    if (!axis.Drawable()) return true;

    const int n = axis.Spans();
    const double ym = 0.225 * a;
    const double yM = Y0 + ym;
    const double yV = Y0 + 0.75 * a;
    auto start = [&](int i) { return static_cast<double>(axis.Start(i)); };

    ValueScale moments;
    for (int i = 1; i <= n; ++i) {
        moments.Add(KNm(r.UlsMzMaxSpan(i, 3)));
        moments.Add(KNm(r.UlsMzMinSpan(i, 3)));
    }

    // Every label first, so that each knows the others.
    LabelPlacer placer(s, PictureArea(X0, Y0, mode, PictureKind::UlsForcesHorizontal, a));
    placer.Keep(MeasureTitle(s, kTitleFont, X0 + 2, Y0 + 2, {"ULS - Mz/Vy/Ry ", "(kN/kNm)"}), true);
    PictureLabels labels(placer);
    std::vector<PictureLabels::Label> group;
    std::vector<double> values;
    for (int k = 1; k <= n + 1; ++k) {
        const std::string label = ReactionLabel("Ry", r.UlsRyMax[k], r.UlsRyMin[k]);
        group.push_back(LabelAt(s, X0, axis.SupportX(k) - s.TextWidth(label) / 2, yM + 50, label, 1));
        values.push_back(r.UlsRyMax[k]);
    }
    const std::size_t reactions = labels.Group(std::move(group), values);
    group.clear();
    values.clear();
    std::vector<DrawPoint> largest;
    for (int i = 1; i <= n; ++i) {
        const double v = KNm(r.UlsMzMaxSpan(i, 3));
        const Single p = r.UlsMzMaxSpan(i, 7);
        const DrawPoint c{axis.X(p + start(i)), yM + moments.Offset(v)};
        largest.push_back(c);
        const std::string value = "Mz=" + F1(v);
        const std::string label = value + "  L=" + FormatNumber(p, "0") + " mm";
        group.push_back(LabelAt(s, X0, c.x - s.TextWidth(label) / 2, c.y, label, c.y < yM ? -1 : 1));
        group.back().once = OnceAtSupport("Mz", axis, i, p, value);
        values.push_back(v);
    }
    const std::size_t maxima = labels.Group(std::move(group), values);
    group.clear();
    values.clear();
    // The smallest moment over the support at the right end of spans 1 to
    // n - 1 (of the one span when there is only one), labelled left of it a
    // line higher, or at the picture's top when that would lie above it.
    const int supports = n == 1 ? 1 : n - 1;
    std::vector<DrawPoint> smallest;
    for (int i = 1; i <= supports; ++i) {
        const double v = KNm(r.UlsMzMinEnv(i, 21, 3));
        const double x = axis.X(static_cast<double>(axis.End(i)));
        const double d = moments.Offset(v);
        smallest.push_back({x, yM + d});
        const std::string label = "Mz=" + F1(v);
        const double top = ym + d - h < 0 ? Y0 + 2 : yM + d - h;
        group.push_back(LabelAt(s, X0, x - s.TextWidth(label) - 10, top, label, d > 0 ? 1 : -1));
        values.push_back(v);
    }
    const std::size_t minima = labels.Group(std::move(group), values);
    const ShearLabels shears = AddUlsShearLabels(labels, s, axis, X0, yM, "Vy", r.UlsVyMaxEnv, r.UlsVyMinEnv, 4);
    labels.Place();

    // Supports with their horizontal reactions.
    s.SetLineWidth(LineWidthOf(m, 2));
    for (int k = 1; k <= n + 1; ++k) {
        DrawSupportArrow(s, axis.SupportX(k), yM, 30, 5);
        labels.Print(reactions + static_cast<std::size_t>(k - 1));
    }

    // Moments, positive below the axis.
    s.SetLineWidth(LineWidthOf(m, 1));
    DrawAxisLine(s, X0, yM);
    DrawStationCurve(s, axis, yM, kBlue, SpanStart::Continue,
                     [&](int i, int j) { return yM + moments.Offset(KNm(r.UlsMzMaxEnv(i, j, 3))); });
    for (int i = 1; i <= n; ++i) {
        const DrawPoint c = largest[static_cast<std::size_t>(i - 1)];
        s.Circle(c.x, c.y, 2);
        labels.Print(maxima + static_cast<std::size_t>(i - 1));
    }
    DrawStationCurve(s, axis, yM, kRed, SpanStart::Continue,
                     [&](int i, int j) { return yM + moments.Offset(KNm(r.UlsMzMinEnv(i, j, 3))); });
    for (int i = 1; i <= supports; ++i) {
        const DrawPoint c = smallest[static_cast<std::size_t>(i - 1)];
        s.Circle(c.x, c.y, 2);
        labels.Print(minima + static_cast<std::size_t>(i - 1));
    }

    // Shear forces, positive above the axis.
    DrawUlsShearForces(s, axis, X0, yV, r.UlsVyMaxEnv, r.UlsVyMinEnv, r.UlsVyMaxSpan, r.UlsVyMinSpan, 4, labels, shears);
    labels.Finish();
    return true;
}

}  // namespace tavrik
