#include "diagrams/result_picture.h"

#include <algorithm>
#include <cmath>

#include "files/number_format.h"

namespace tavrik {

int ResultSpans(const Model& m) {
    const int n = m.Project.NumSpans;
    return n >= 1 && n <= m.Project.SpanLength.ubound() ? n : 0;
}

TextBox PictureArea(double X0, double Y0, int mode, PictureKind kind, double a) {
    const PictureKindInfo& k = KindInfo(kind);
    if (mode != 0 && k.pageFrame) return {X0 - 5, Y0 + k.frameTop, X0 + 1010, Y0 + k.frameBottom};
    return {X0, Y0, X0 + 1000, Y0 + a};
}

std::size_t PictureLabels::Group(std::vector<Label> group, const std::vector<double>& values) {
    const std::size_t first = labels_.size();
    std::size_t largest = group.size();
    double magnitude = -1;
    for (std::size_t k = 0; k < group.size() && k < values.size(); ++k) {
        if (group[k].lines.empty()) continue;
        if (std::abs(values[k]) > magnitude) {
            magnitude = std::abs(values[k]);
            largest = k;
        }
    }
    if (largest < group.size()) group[largest].extreme = true;
    for (Label& l : group) labels_.push_back(std::move(l));
    return first;
}

void PictureLabels::Print(std::size_t k) {
    const Label& l = labels_[k];
    const LabelPlacer::Placed& at = placed_[k];
    if (at.shown && (at.x != l.x || at.y != l.y)) {
        moved_.push_back(k);
        return;
    }
    placer_.Print(l, at);
}

void PictureLabels::Finish() {
    for (std::size_t k : moved_) placer_.Print(labels_[k], placed_[k]);
    moved_.clear();
}

LabelPlacer::Label LabelAt(const DrawSurface& s, double X0, double x, double y, const std::string& text, int away) {
    LabelPlacer::Label l;
    l.lines = {text};
    l.x = InsidePicture(x, s.TextWidth(text), X0);
    l.y = y;
    l.away = away;
    return l;
}

LabelPlacer::Label SplitLabelAt(const DrawSurface& s, double X0, double x, double y1, double y2,
                                const std::string& name, const std::string& value, int away) {
    LabelPlacer::Label l;
    l.lines = {name, value};
    l.x = InsidePicture(x, std::max(s.TextWidth(name), s.TextWidth(value)), X0);
    l.y = y1;
    l.lineStep = y2 - y1;
    l.away = away;
    return l;
}

std::string OnceAtSupport(const std::string& group, const GirderAxis& axis, int span, double position,
                          const std::string& value) {
    int support = 0;
    if (std::abs(position) < 0.5) support = span;
    else if (std::abs(position - static_cast<double>(axis.SpanLength(span))) < 0.5) support = span + 1;
    if (support == 0) return {};
    return group + "@" + std::to_string(support) + ":" + value;
}

std::string ReactionLabel(const std::string& name, Single max, Single min) {
    return name + "=+" + FormatNumber(static_cast<double>(max) / 1000, "0.0") + "/" +
           FormatNumber(static_cast<double>(min) / 1000, "0.0");
}

ShearLabels AddUlsShearLabels(PictureLabels& labels, const DrawSurface& s, const GirderAxis& axis, double X0,
                              double yM, const std::string& name, const DynArray3D<Single>& maxEnv,
                              const DynArray3D<Single>& minEnv, int comp) {
    const int n = axis.Spans();
    auto kN = [](Single v) { return static_cast<double>(v) / 1000; };
    auto text = [&](Single v) { return FormatNumber(kN(v), "0.0"); };
    const std::string label = name + "=";

    // Above the shear axis, further rows upwards.
    std::vector<PictureLabels::Label> largest;
    std::vector<double> values;
    for (int i = 1; i <= n; ++i) {
        const std::string w = "+" + text(maxEnv(i, 1, comp));
        if (i == 1) {
            largest.push_back(SplitLabelAt(s, X0, X0 + 10, yM + 70, yM + 85, label, w, -1));
        } else {
            const std::string t = label + w;
            largest.push_back(LabelAt(s, X0, axis.X(static_cast<double>(axis.Start(i))) - s.TextWidth(t) - 2, yM + 70, t, -1));
        }
        values.push_back(kN(maxEnv(i, 1, comp)));
    }
    // Below it, further rows downwards.
    std::vector<PictureLabels::Label> smallest;
    std::vector<double> mins;
    for (int i = 1; i <= n; ++i) {
        const std::string w = text(minEnv(i, 21, comp));
        const double x = axis.X(static_cast<double>(axis.End(i)));
        if (i == n) smallest.push_back(SplitLabelAt(s, X0, x + 10, yM + 115, yM + 130, label, w, 1));
        else smallest.push_back(LabelAt(s, X0, x + 2, yM + 130, label + w, 1));
        mins.push_back(kN(minEnv(i, 21, comp)));
    }
    const std::size_t first = labels.Group(std::move(largest), values);
    return {first, labels.Group(std::move(smallest), mins)};
}

void DrawUlsShearForces(DrawSurface& s, const GirderAxis& axis, double X0, double yV, const DynArray3D<Single>& maxEnv,
                        const DynArray3D<Single>& minEnv, const DynArray2D<Single>& maxSpan,
                        const DynArray2D<Single>& minSpan, int comp, PictureLabels& labels, ShearLabels at) {
    const int n = axis.Spans();
    auto kN = [](Single v) { return static_cast<double>(v) / 1000; };
    DrawAxisLine(s, X0, yV);
    ValueScale shears;
    for (int i = 1; i <= n; ++i) {
        shears.Add(kN(maxSpan(i, comp)));
        shears.Add(kN(minSpan(i, comp)));
    }
    DrawStationCurve(s, axis, yV, kRed, SpanStart::FromAxis,
                     [&](int i, int j) { return yV - shears.Offset(kN(maxEnv(i, j, comp))); });
    for (int i = 1; i <= n; ++i) labels.Print(at.largest + static_cast<std::size_t>(i - 1));
    DrawStationCurve(s, axis, yV, kBlue, SpanStart::FromAxis,
                     [&](int i, int j) { return yV - shears.Offset(kN(minEnv(i, j, comp))); });
    for (int i = 1; i <= n; ++i) labels.Print(at.smallest + static_cast<std::size_t>(i - 1));
}

void DrawSupportArrow(DrawSurface& s, double x, double tip, double length, double head) {
    s.Line(x, tip + length, x, tip, kBlack);
    s.Line(x - 5, tip + head, x, tip, kBlack);
    s.LineTo(x + 5, tip + head, kBlack);
}

void DrawSupportArrow(LabelPlacer& placer, double x, double tip, double length, double head) {
    placer.LineClearOfTitles(x, tip + length, x, tip, kBlack);
    placer.LineClearOfTitles(x - 5, tip + head, x, tip, kBlack);
    placer.LineClearOfTitles(x, tip, x + 5, tip + head, kBlack);
}

void DrawSupportTicks(LabelPlacer& placer, const GirderAxis& axis, double from, double dy) {
    for (int k = 2; k <= axis.Spans(); ++k) {
        const double x = axis.SupportX(k);
        placer.LineClearOfTitles(x, from, x, from + dy);
    }
}

std::vector<LabelPlacer::Label> MidSpanLabels(const DrawSurface& s, const GirderAxis& axis, double X0, double y,
                                              const std::function<std::string(int span)>& label) {
    std::vector<LabelPlacer::Label> out;
    double at = 0;
    for (int i = 1; i <= axis.Spans(); ++i) {
        const double half = static_cast<double>(axis.SpanLength(i)) / 2;
        at = RoundHalfEven(half + at);
        out.push_back(LabelAt(s, X0, axis.X(at), y, label(i), 1));
        at = RoundHalfEven(half + at);
    }
    return out;
}

}  // namespace tavrik
