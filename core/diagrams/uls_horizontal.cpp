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
    const UlsBending d{PictureKind::UlsForcesHorizontal, {"ULS - Mz/Vy/Ry ", "(kN/kNm)"}, "Ry", "Mz", "Vy",
                       r.UlsRyMax, r.UlsRyMin, r.UlsMzMaxEnv, r.UlsMzMinEnv, r.UlsMzMaxSpan, r.UlsMzMinSpan, 3, 3, 7,
                       r.UlsVyMaxEnv, r.UlsVyMinEnv, r.UlsVyMaxSpan, r.UlsVyMinSpan, 4};
    // The smallest moment over the support at the right end of spans 1 to
    // n - 1 (of the one span when there is only one), labelled left of it a
    // line higher, or at the picture's top when that would lie above it.
    DrawUlsBending(m, s, axis, X0, Y0, mode, d, [&](const ValueScale& moments, double yM, double h) {
        std::vector<SupportMoment> out;
        const int n = axis.Spans();
        for (int i = 1; i <= (n == 1 ? 1 : n - 1); ++i) {
            const double v = KNm(r.UlsMzMinEnv(i, 21, 3));
            const double x = axis.X(static_cast<double>(axis.End(i)));
            const double dy = moments.Offset(v);
            const std::string label = "Mz=" + F1(v);
            const double top = yM - Y0 + dy - h < 0 ? Y0 + 2 : yM + dy - h;
            out.push_back({{x, yM + dy}, LabelAt(s, X0, x - s.TextWidth(label) - 10, top, label, dy > 0 ? 1 : -1), v});
        }
        return out;
    });
    return true;
}

}  // namespace tavrik
