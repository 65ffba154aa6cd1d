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
