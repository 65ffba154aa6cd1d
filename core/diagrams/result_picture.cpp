#include "diagrams/result_picture.h"

#include <algorithm>

#include "files/number_format.h"

namespace tavrik {

int ResultSpans(const Model& m) {
    const int n = m.Project.NumSpans;
    return n >= 1 && n <= m.Project.SpanLength.ubound() ? n : 0;
}

void PrintLabel(DrawSurface& s, double X0, double x, double y, const std::string& label) {
    s.MoveTo(InsidePicture(x, s.TextWidth(label), X0), y);
    s.Print(label);
}

void PrintSplitLabel(DrawSurface& s, double X0, double x, double y1, double y2, const std::string& name,
                     const std::string& value) {
    const double at = InsidePicture(x, std::max(s.TextWidth(name), s.TextWidth(value)), X0);
    s.MoveTo(at, y1);
    s.Print(name);
    s.MoveTo(at, y2);
    s.Print(value);
}

std::string ReactionLabel(const std::string& name, Single max, Single min) {
    return name + "=+" + FormatNumber(static_cast<double>(max) / 1000, "0.0") + "/" +
           FormatNumber(static_cast<double>(min) / 1000, "0.0");
}

void DrawUlsShearForces(DrawSurface& s, const GirderAxis& axis, double X0, double yM, double yV,
                        const std::string& name, const DynArray3D<Single>& maxEnv,
                        const DynArray3D<Single>& minEnv, const DynArray2D<Single>& maxSpan,
                        const DynArray2D<Single>& minSpan, int comp) {
    const int n = axis.Spans();
    auto kN = [](Single v) { return static_cast<double>(v) / 1000; };
    auto text = [&](Single v) { return FormatNumber(kN(v), "0.0"); };
    const std::string label = name + "=";

    DrawAxisLine(s, X0, yV);
    ValueScale shears;
    for (int i = 1; i <= n; ++i) {
        shears.Add(kN(maxSpan(i, comp)));
        shears.Add(kN(minSpan(i, comp)));
    }
    DrawStationCurve(s, axis, yV, kRed, SpanStart::FromAxis,
                     [&](int i, int j) { return yV - shears.Offset(kN(maxEnv(i, j, comp))); });
    for (int i = 1; i <= n; ++i) {
        const std::string w = "+" + text(maxEnv(i, 1, comp));
        if (i == 1) {
            PrintSplitLabel(s, X0, X0 + 10, yM + 70, yM + 85, label, w);
        } else {
            const std::string t = label + w;
            PrintLabel(s, X0, axis.X(static_cast<double>(axis.Start(i))) - s.TextWidth(t) - 2, yM + 70, t);
        }
    }
    DrawStationCurve(s, axis, yV, kBlue, SpanStart::FromAxis,
                     [&](int i, int j) { return yV - shears.Offset(kN(minEnv(i, j, comp))); });
    for (int i = 1; i <= n; ++i) {
        const std::string w = text(minEnv(i, 21, comp));
        const double x = axis.X(static_cast<double>(axis.End(i)));
        if (i == n) PrintSplitLabel(s, X0, x + 10, yM + 115, yM + 130, label, w);
        else PrintLabel(s, X0, x + 2, yM + 130, label + w);
    }
}

void DrawSupportArrow(DrawSurface& s, double x, double tip, double length, double head) {
    s.Line(x, tip + length, x, tip, kBlack);
    s.Line(x - 5, tip + head, x, tip, kBlack);
    s.LineTo(x + 5, tip + head, kBlack);
}

void DrawSupportTicks(DrawSurface& s, const GirderAxis& axis, double from, double dy) {
    for (int k = 2; k <= axis.Spans(); ++k) s.LineBy(axis.SupportX(k), from, 0, dy);
}

void PrintMidSpanLabels(DrawSurface& s, const GirderAxis& axis, double X0, double y,
                        const std::function<std::string(int span)>& label) {
    double at = 0;
    for (int i = 1; i <= axis.Spans(); ++i) {
        const double half = static_cast<double>(axis.SpanLength(i)) / 2;
        at = RoundHalfEven(half + at);
        PrintLabel(s, X0, axis.X(at), y, label(i));
        at = RoundHalfEven(half + at);
    }
}

}  // namespace tavrik
