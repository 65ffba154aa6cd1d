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
    const UlsBending d{PictureKind::UlsForces, {"ULS - My/Vz/Rz ", "(kN/kNm)"}, "Rz", "My", "Vz",
                       r.UlsRzMax, r.UlsRzMin, r.UlsMyMaxEnv, r.UlsMyMinEnv, r.UlsMyMaxSpan, r.UlsMyMinSpan, 1, 1, 9,
                       r.UlsVzMaxEnv, r.UlsVzMinEnv, r.UlsVzMaxSpan, r.UlsVzMinSpan, 2};
    // The smallest moment over each interior support, labelled a line above
    // its circle: from the support for the first, centred on it for the
    // others.
    DrawUlsBending(m, s, axis, X0, Y0, mode, d, [&](const ValueScale& moments, double yM, double h) {
        std::vector<SupportMoment> out;
        for (int k = 1; k <= axis.Spans() - 1; ++k) {
            const double v = static_cast<double>(r.UlsMyMinEnv(k, 21, 1)) / 1000000;
            const double x = axis.X(static_cast<double>(axis.End(k)));
            const double c = yM + moments.Offset(v);
            // A label that would start above the picture stays just inside it.
            double t = c - Y0 - h;
            const std::string label = "My=" + F1(v);
            double left = k == 1 ? x : x - s.TextWidth(label) / 2;
            bool beside = false;
            if (t < 0) {
                t = 2;
                // Where that line is taller than the room above the circle, the
                // circle would stand in the label (on its minus sign): the
                // label starts just right of it, and there keeps off the
                // other marks too.
                beside = MarksMeetCircle(s, {left, Y0 + t, left + s.TextWidth(label), Y0 + t + h}, {x, c}, 2);
                if (beside) left = x + 2 + s.TextWidth(" ") / 2;
            }
            out.push_back({{x, c}, LabelAt(s, X0, left, Y0 + t, label, c > yM ? 1 : -1), v});
            if (beside) out.back().label.overAtOwnPlace = 0;
        }
        return out;
    });
    return true;
}

}  // namespace tavrik
