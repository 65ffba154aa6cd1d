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

    // Supports with their reactions.
    s.SetLineWidth(LineWidthOf(m, 2));
    for (int k = 1; k <= n + 1; ++k) {
        const double x = axis.SupportX(k);
        DrawSupportArrow(s, x, yM, 30, 5);
        const std::string label = ReactionLabel("Rz", r.UlsRzMax[k], r.UlsRzMin[k]);
        PrintLabel(s, X0, x - s.TextWidth(label) / 2, yM + 50, label);
    }

    // Moments, sagging below the axis.
    s.SetLineWidth(LineWidthOf(m, 1));
    DrawAxisLine(s, X0, yM);
    DrawStationCurve(s, axis, yM, kBlue, SpanStart::Continue,
                     [&](int i, int j) { return yM + moments.Offset(kNm(r.UlsMyMaxEnv(i, j, 1))); });
    for (int i = 1; i <= n; ++i) {
        const double v = kNm(r.UlsMyMaxSpan(i, 1));
        const double p = r.UlsMyMaxSpan(i, 9);
        MarkExtreme(s, X0, axis.X(static_cast<double>(axis.Start(i)) + p), yM + moments.Offset(v),
                    "My=" + F1(v) + "  L=" + FormatNumber(p, "0") + " mm");
    }
    DrawStationCurve(s, axis, yM, kRed, SpanStart::Continue,
                     [&](int i, int j) { return yM + moments.Offset(kNm(r.UlsMyMinEnv(i, j, 1))); });
    for (int k = 1; k <= n - 1; ++k) {
        const double v = kNm(r.UlsMyMinEnv(k, 21, 1));
        const double x = axis.X(static_cast<double>(axis.End(k)));
        double t = 0.225 * a + moments.Offset(v);
        s.Circle(x, Y0 + t, 2);
        // A label that would start above the picture stays just inside it.
        t -= h;
        if (t < 0) t = 2;
        const std::string label = "My=" + F1(v);
        PrintLabel(s, X0, k == 1 ? x : x - s.TextWidth(label) / 2, Y0 + t, label);
    }

    // Shear forces, positive above the axis.
    DrawUlsShearForces(s, axis, X0, yM, yV, "Vz", r.UlsVzMaxEnv, r.UlsVzMinEnv, r.UlsVzMaxSpan, r.UlsVzMinSpan, 2);
    return true;
}

}  // namespace tavrik
