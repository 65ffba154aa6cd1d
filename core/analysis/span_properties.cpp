/*
 * Checks that every span has the positive length and stiffness that the three-moment equations
 * divide by, then fills the vertical and horizontal flexibility matrices from span lengths and
 * second moments. One builder serves both directions, taking Iy or the loaded flange's Iz.
 * CheckSpanStiffness should pass before the matrices are built.
 */
#include "analysis/span_properties.h"

#include <cmath>
#include <string>

namespace tavrik {
namespace {

void BuildFlexibilityMatrix(Model& m, DynArray2D<Single>& f, bool vertical) {
    const ProjectRecord& p = m.Project;
    const int n = p.NumSpans;
    // Only rows and columns 1..n-1 are written here; index 0 is never touched.
    f.redim(0, n - 1, 0, n - 1);
    auto flex = [&](int k) {
        const ProfileRec& s = p.SpanProfile[k];
        const double I = vertical ? s.Iy : s.IzLoadedFlange;
        return static_cast<double>(p.SpanLength[k]) / I;
    };
    const double factor = 1.0 / kSixE;
    for (int r = 1; r <= n - 1; ++r)
        for (int c = 1; c <= n - 1; ++c) {
            double v = 0;
            // The matrix is tridiagonal. For two equal spans with L = 6000 mm and I = 1e8 mm4, L/I
            // = 6e-5 and the diagonal is 2·1.2e-4/1.26e6 ≈ 1.9e-10; the off-diagonals use the
            // shared span's L/I alone.
            if (c == r) v = (flex(r) + flex(r + 1)) * 2 * factor;
            else if (c == r + 1) v = flex(r + 1) * factor;
            else if (c == r - 1) v = flex(r) * factor;
            f(r, c) = static_cast<Single>(v);
        }
}

}  // namespace

SectionCheck CheckSpanStiffness(const Model& m) {
    const ProjectRecord& p = m.Project;
    for (int i = 1; i <= p.NumSpans; ++i) {
        const std::string span = "Span " + std::to_string(i) + ": ";
        if (p.SpanLength[i] <= 0) return {false, span + "the span length must be greater than 0."};
        const ProfileRec& s = p.SpanProfile[i];
        if (!(std::isfinite(s.Iy) && s.Iy > 0))
            return {false, span + "the section " + s.DisplayName + " has no positive second moment Iy."};
        if (!(std::isfinite(s.IzLoadedFlange) && s.IzLoadedFlange > 0))
            return {false, span + "the section " + s.DisplayName +
                               " has no positive second moment of the loaded flange."};
    }
    return {};
}

void BuildFlexibilityMatrixVertical(Model& m) { BuildFlexibilityMatrix(m, m.Analysis.FlexMatrixY, true); }
void BuildFlexibilityMatrixHorizontal(Model& m) { BuildFlexibilityMatrix(m, m.Analysis.FlexMatrixZ, false); }

}  // namespace tavrik
