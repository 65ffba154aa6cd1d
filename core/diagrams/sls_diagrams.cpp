#include "diagrams/sls_diagrams.h"

#include <cmath>
#include <string>

#include "diagrams/diagram_frame.h"
#include "diagrams/result_picture.h"
#include "files/number_format.h"

namespace tavrik {
namespace {

bool Present(const Model& m, const DynArray3D<Single>& env, const DynArray2D<Single>& span) {
    const int n = ResultSpans(m);
    return n > 0 && Covers(env, n, 21, 1) && Covers(span, n, 1);
}

// One deflection diagram. `horizontal`: the Uy diagram, whose curve and
// labels need horizontal loads and whose axis lies lower on the screen.
bool Draw(Model& m, DrawSurface& s, double X0, double Y0, int mode, bool horizontal) {
    const ResultsRec& r = m.Results;
    const DynArray3D<Single>& env = horizontal ? r.SlsUyMaxEnv : r.SlsUzMaxEnv;
    const DynArray2D<Single>& span = horizontal ? r.SlsUyMaxSpan : r.SlsUzMaxSpan;
    const bool curve = !horizontal || IsTrue(m.Project.LoadsInY);
    const GirderAxis axis(m.Project, X0);
    if (curve && axis.Drawable() && !Present(m, env, span)) return false;

    const double a = SetUpPicture(m, s, X0, Y0, mode, PictureKind::SlsDeflection);
    const double yA = Y0 + (horizontal && mode == 0 ? 0.6 : 0.2) * a;
    s.SetFontName(kTitleFont);
    s.SetForeColour(kBlack);
    const double h = s.TextHeight("H");
    const std::string title = horizontal ? "SLS - Uy (mm)" : "SLS - Uz (mm)";
    // The title one and a half lines above the axis; where the page's lines
    // are so tall that it would start above the frame, just inside it.
    TextBox area = PictureArea(X0, Y0, mode, PictureKind::SlsDeflection, a);
    const double titleTop = yA - 1.5 * h < area.top ? area.top + 2 : yA - 1.5 * h;
    const TextBox titleBox = MeasureText(s, X0 + 2, titleTop, title);
    PrintTitle(s, X0 + 2, titleTop, {title});
    // On the screen the horizontal deflections follow below the vertical
    // ones, their title one and a half lines above their axis.
    if (mode == 0 && !horizontal) area.bottom = Y0 + 0.6 * a - 1.5 * h;
    s.SetFontName(kNumberFont);
    s.SetLineWidth(LineWidthOf(m, 1));
    if (!axis.Drawable()) return true;

    const int n = axis.Spans();
    LabelPlacer placer(s, area);
    placer.Keep(titleBox, true);
    placer.LineClearOfTitles(X0 + 50, yA, X0 + 950, yA);
    if (!curve) return true;

    ValueScale scale;
    for (int i = 1; i <= n; ++i) scale.Add(span(i, 1));
    // Each span's largest deflection at mid-span.
    PictureLabels labels(placer);
    std::vector<double> values;
    for (int i = 1; i <= n; ++i) values.push_back(span(i, 1));
    labels.Group(MidSpanLabels(s, axis, X0, yA + 40, [&](int i) { return FormatNumber(span(i, 1), "0.0"); }), values);
    KeepOffAxis(placer, X0, yA);
    labels.Place();

    // The magnitude hangs below the axis, whichever way the girder deflects.
    DrawStationCurve(placer, axis, yA, kBlue, SpanStart::Continue,
                     [&](int i, int j) { return yA + std::abs(scale.Offset(env(i, j, 1))); });
    for (int i = 1; i <= n; ++i) labels.Print(static_cast<std::size_t>(i - 1));
    labels.Finish();
    return true;
}

}  // namespace

bool SlsUzResultsPresent(const Model& m) { return Present(m, m.Results.SlsUzMaxEnv, m.Results.SlsUzMaxSpan); }

bool SlsUyResultsPresent(const Model& m) {
    return !IsTrue(m.Project.LoadsInY) ? ResultSpans(m) > 0
                                       : Present(m, m.Results.SlsUyMaxEnv, m.Results.SlsUyMaxSpan);
}

bool DrawSLSUz(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return Draw(m, target, X0, Y0, mode, false);
}

bool DrawSLSUy(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    return Draw(m, target, X0, Y0, mode, true);
}

}  // namespace tavrik
