/*
 * Builds the result pictures of a girder in three steps: the labels of a picture are collected
 * first, then the figures they must keep off are registered, then all of them are placed at once
 * before any stroke is drawn. Each group of labels marks its largest absolute value as its
 * extreme, so the placer handles that label first. Drawing then follows in layers, each label
 * printed right after the figure it belongs to. Labels the placer moved are held back by
 * PictureLabels until Finish. Support arrows and ticks share one stroke routine for drawing and
 * for keeping off, so the shapes labels avoid are the shapes drawn.
 */
#include "diagrams/result_picture.h"

#include <algorithm>
#include <cmath>

#include "files/number_format.h"

namespace tavrik {

// Any count outside 1 to the upper bound of SpanLength gives 0.
int ResultSpans(const Model& m) {
    const int n = m.Project.NumSpans;
    return n >= 1 && n <= m.Project.SpanLength.ubound() ? n : 0;
}

TextBox PictureArea(double X0, double Y0, int mode, PictureKind kind, double a) {
    const PictureKindInfo& k = KindInfo(kind);
    // On a page (mode other than 0), a kind with a page frame gives the frame: from 5 units left
    // of X0 to X0 + 1010, between its frame offsets. Otherwise the area is the picture's own
    // 1000-unit width and height a.
    if (mode != 0 && k.pageFrame) return {X0 - 5, Y0 + k.frameTop, X0 + 1010, Y0 + k.frameBottom};
    return {X0, Y0, X0 + 1000, Y0 + a};
}

std::size_t PictureLabels::Group(std::vector<Label> group, const std::vector<double>& values) {
    const std::size_t first = labels_.size();
    std::size_t largest = group.size();
    double magnitude = -1;
    // The extreme is the nonempty label with the largest absolute value. The strict comparison
    // keeps the first on a tie, so values {3, -5, 5} mark index 1. Labels past the end of values
    // are never chosen, and when every label is empty none is marked.
    for (std::size_t k = 0; k < group.size() && k < values.size(); ++k) {
        if (group[k].lines.empty()) continue;
        if (std::abs(values[k]) > magnitude) {
            magnitude = std::abs(values[k]);
            largest = k;
        }
    }
    if (largest < group.size()) group[largest].extreme = true;
    for (Label& l : group) labels_.push_back(std::move(l));
    // The index of the group's first label: callers reach its k-th label as first + k.
    return first;
}

void PictureLabels::Print(std::size_t k) {
    const Label& l = labels_[k];
    const LabelPlacer::Placed& at = placed_[k];
    // A label the placer moved off its own place waits for Finish, so it is printed after the rest
    // of the picture. A label left where the picture put it goes to the placer now.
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
    // The left edge goes through InsidePicture with the text's width. The label may stand on
    // picture marks only at this place, not on a row it is moved to.
    l.x = InsidePicture(x, s.TextWidth(text), X0);
    l.y = y;
    l.away = away;
    l.overAtOwnPlace = kPictureMarks;
    return l;
}

LabelPlacer::Label SplitLabelAt(const DrawSurface& s, double X0, double x, double y1, double y2,
                                const std::string& name, const std::string& value, int away) {
    LabelPlacer::Label l;
    l.lines = {name, value};
    // Both lines start at one x, fitted by the wider of the two; lineStep is the picture's gap
    // between the two tops.
    l.x = InsidePicture(x, std::max(s.TextWidth(name), s.TextWidth(value)), X0);
    l.y = y1;
    l.lineStep = y2 - y1;
    l.away = away;
    l.overAtOwnPlace = kPictureMarks;
    return l;
}

std::string OnceAtSupport(const std::string& group, const GirderAxis& axis, int span, double position,
                          const std::string& value) {
    int support = 0;
    // A position within 0.5 of a span's start belongs to support span, and one within 0.5 of its
    // end to support span + 1. So span 1's maximum at its end and span 2's at its start, if equal,
    // both key as group@2:value. Elsewhere no key is made.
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
    // Each span's largest shear is read at station 1 and labelled at the span's start. Span 1's
    // label is two lines from X0 + 10, and the others are one line ending 2 units left of the
    // start. All stand at yM + 70 and move upward.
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
    // Each span's smallest shear is read at station 21 and labelled 2 units past the span's end at
    // yM + 130. The last span's label is instead two lines from 10 units past the end, starting at
    // yM + 115; all move downward.
    for (int i = 1; i <= n; ++i) {
        const std::string w = text(minEnv(i, 21, comp));
        const double x = axis.X(static_cast<double>(axis.End(i)));
        if (i == n) smallest.push_back(SplitLabelAt(s, X0, x + 10, yM + 115, yM + 130, label, w, 1));
        else smallest.push_back(LabelAt(s, X0, x + 2, yM + 130, label + w, 1));
        mins.push_back(kN(minEnv(i, 21, comp)));
    }
    // Each set is a group of its own with its own extreme; the two first indices let
    // DrawUlsShearForces print them span by span.
    const std::size_t first = labels.Group(std::move(largest), values);
    return {first, labels.Group(std::move(smallest), mins)};
}

void DrawUlsShearForces(const GirderAxis& axis, double X0, double yV, const DynArray3D<Single>& maxEnv,
                        const DynArray3D<Single>& minEnv, const DynArray2D<Single>& maxSpan,
                        const DynArray2D<Single>& minSpan, int comp, PictureLabels& labels, ShearLabels at) {
    const int n = axis.Spans();
    auto kN = [](Single v) { return static_cast<double>(v) / 1000; };
    LabelPlacer& placer = labels.Placer();
    DrawAxisLine(placer, X0, yV);
    ValueScale shears;
    // The scale takes in the per-span extremes of both envelopes, so both curves share one offset
    // scale.
    for (int i = 1; i <= n; ++i) {
        shears.Add(kN(maxSpan(i, comp)));
        shears.Add(kN(minSpan(i, comp)));
    }
    DrawStationCurve(placer, axis, yV, kRed, SpanStart::FromAxis,
                     [&](int i, int j) { return yV - shears.Offset(kN(maxEnv(i, j, comp))); });
    // Each curve's labels are printed right after that curve, at first index + span - 1, the order
    // AddUlsShearLabels built them in.
    for (int i = 1; i <= n; ++i) labels.Print(at.largest + static_cast<std::size_t>(i - 1));
    DrawStationCurve(placer, axis, yV, kBlue, SpanStart::FromAxis,
                     [&](int i, int j) { return yV - shears.Offset(kN(minEnv(i, j, comp))); });
    for (int i = 1; i <= n; ++i) labels.Print(at.smallest + static_cast<std::size_t>(i - 1));
}

void DrawUlsBending(Model& m, DrawSurface& s, const GirderAxis& axis, double X0, double Y0, int mode,
                    const UlsBending& d, const SupportMoments& smallest) {
    const double a = SetUpPicture(m, s, X0, Y0, mode, d.kind);
    s.SetFontName(kTitleFont);
    s.SetForeColour(kBlack);
    PrintTitle(s, X0 + 2, Y0 + 2, d.title);
    // Set before the placer is made, because the placer measures labels in the surface's current
    // font; MeasureTitle measures the title in its own font instead.
    s.SetFontName(kNumberFont);
    const double h = s.TextHeight("H");
    s.SetLineWidth(LineWidthOf(m, 1));
    // Without a drawable axis, only the title is printed.
    if (!axis.Drawable()) return;

    const int n = axis.Spans();
    // The moment axis sits at 22.5% of the height and the shear axis at 75%: with a = 400, yM = Y0
    // + 90 and yV = Y0 + 300.
    const double yM = Y0 + 0.225 * a;
    const double yV = Y0 + 0.75 * a;
    auto kNm = [](Single v) { return static_cast<double>(v) / 1000000; };
    ValueScale moments;
    for (int i = 1; i <= n; ++i) {
        moments.Add(kNm(d.momentMaxSpan(i, d.momentCol)));
        moments.Add(kNm(d.momentMinSpan(i, d.momentCol)));
    }

    // Every label first, so that each knows the others: the reactions below
    // the supports, the largest moments hanging below their circles, the
    // smallest over the supports, the shears.
    LabelPlacer placer(s, PictureArea(X0, Y0, mode, d.kind, a));
    placer.Keep(MeasureTitle(s, kTitleFont, X0 + 2, Y0 + 2, d.title), true);
    PictureLabels labels(placer);
    std::vector<PictureLabels::Label> group;
    std::vector<double> values;
    // n spans have n + 1 supports. Each reaction label is centred under its support at yM + 50 and
    // moves downward. The extreme is chosen on the raw maxima, which the division by 1000 in the
    // text does not reorder.
    for (int k = 1; k <= n + 1; ++k) {
        const std::string label = ReactionLabel(d.reaction, d.reactionMax[k], d.reactionMin[k]);
        group.push_back(LabelAt(s, X0, axis.SupportX(k) - s.TextWidth(label) / 2, yM + 50, label, 1));
        values.push_back(d.reactionMax[k]);
    }
    const std::size_t reactions = labels.Group(std::move(group), values);
    group.clear();
    values.clear();
    std::vector<DrawPoint> largest;
    for (int i = 1; i <= n; ++i) {
        const double v = kNm(d.momentMaxSpan(i, d.momentCol));
        const Single p = d.momentMaxSpan(i, d.positionCol);
        // The circle stands at the maximum's position p from the span's start. Its label is
        // centred on the circle and moves away from the axis: up when the circle is above yM, down
        // otherwise.
        const DrawPoint c{axis.X(p + static_cast<double>(axis.Start(i))), yM + moments.Offset(v)};
        largest.push_back(c);
        const std::string value = d.moment + "=" + FormatNumber(v, "0.0");
        const std::string label = value + "  L=" + FormatNumber(p, "0") + " mm";
        group.push_back(LabelAt(s, X0, c.x - s.TextWidth(label) / 2, c.y, label, c.y < yM ? -1 : 1));
        group.back().once = OnceAtSupport(d.moment, axis, i, p, value);
        values.push_back(v);
    }
    const std::size_t maxima = labels.Group(std::move(group), values);
    group.clear();
    values.clear();
    // The support minima come from the caller's routine, given the moment scale, the axis and a
    // text height; each brings its label and its circle.
    const std::vector<SupportMoment> supports = smallest(moments, yM, h);
    for (const SupportMoment& sm : supports) {
        group.push_back(sm.label);
        values.push_back(sm.value);
    }
    const std::size_t minima = labels.Group(std::move(group), values);
    const ShearLabels shears =
        AddUlsShearLabels(labels, s, axis, X0, yM, d.shear, d.shearMaxEnv, d.shearMinEnv, d.shearComp);
    // Every figure is registered before Place, so each label is placed knowing all of them. These
    // are the rings of both moment sets, the support arrows in the geometry DrawSupportArrow
    // draws, and both axes.
    std::vector<DrawPoint> rings = largest;
    for (const SupportMoment& sm : supports) rings.push_back(sm.circle);
    KeepOffRings(placer, rings);
    KeepOffSupportArrows(placer, axis, yM, 30, 5);
    KeepOffAxis(placer, X0, yM);
    KeepOffAxis(placer, X0, yV);
    labels.Place();

    // Supports with their reactions.
    s.SetLineWidth(LineWidthOf(m, 2));
    for (int k = 1; k <= n + 1; ++k) {
        // Each reaction is printed right after its arrow.
        DrawSupportArrow(placer, axis.SupportX(k), yM, 30, 5);
        labels.Print(reactions + static_cast<std::size_t>(k - 1));
    }

    // Moments, positive below the axis.
    s.SetLineWidth(LineWidthOf(m, 1));
    DrawAxisLine(placer, X0, yM);
    DrawStationCurve(placer, axis, yM, kBlue, SpanStart::Continue,
                     [&](int i, int j) { return yM + moments.Offset(kNm(d.momentMaxEnv(i, j, d.momentComp))); });
    for (std::size_t k = 0; k < largest.size(); ++k) {
        // Drawn with radius 2, the radius KeepOffRings reserved, before its label is printed.
        placer.CircleClearOfTitles(largest[k].x, largest[k].y, 2);
        labels.Print(maxima + k);
    }
    DrawStationCurve(placer, axis, yM, kRed, SpanStart::Continue,
                     [&](int i, int j) { return yM + moments.Offset(kNm(d.momentMinEnv(i, j, d.momentComp))); });
    for (std::size_t k = 0; k < supports.size(); ++k) {
        placer.CircleClearOfTitles(supports[k].circle.x, supports[k].circle.y, 2);
        labels.Print(minima + k);
    }

    // Shear forces, positive above the axis.
    DrawUlsShearForces(axis, X0, yV, d.shearMaxEnv, d.shearMinEnv, d.shearMaxSpan, d.shearMinSpan, d.shearComp,
                       labels, shears);
    // Labels moved from their own place are printed last.
    labels.Finish();
}

namespace {

template <class F>
void ArrowStrokes(double x, double tip, double length, double head, F line) {
    // The shaft runs from tip + length to tip, and two head strokes from 5 units on either side
    // meet at the tip. With length 30 and head 5 at yM, the shaft spans yM + 30 to yM.
    line(x, tip + length, x, tip);
    line(x - 5, tip + head, x, tip);
    line(x, tip, x + 5, tip + head);
}

template <class F>
void TickStrokes(const GirderAxis& axis, double from, double dy, F line) {
    // Ticks go only at the inner supports 2 to Spans; the girder's two ends get none.
    for (int k = 2; k <= axis.Spans(); ++k) line(axis.SupportX(k), from, axis.SupportX(k), from + dy);
}

}  // namespace

void DrawSupportArrow(LabelPlacer& placer, double x, double tip, double length, double head) {
    ArrowStrokes(x, tip, length, head,
                 [&](double x1, double y1, double x2, double y2) { placer.LineClearOfTitles(x1, y1, x2, y2, kBlack); });
}

void DrawSupportTicks(LabelPlacer& placer, const GirderAxis& axis, double from, double dy) {
    TickStrokes(axis, from, dy, [&](double x1, double y1, double x2, double y2) { placer.LineClearOfTitles(x1, y1, x2, y2); });
}

namespace {

// How far a mark may reach into a label's ends: a quarter of a blank, about
// the room a character leaves beside its ink.
double MarkInset(LabelPlacer& placer) { return placer.Surface().TextWidth(" ") / 4; }

}  // namespace

void KeepOffSupportArrows(LabelPlacer& placer, const GirderAxis& axis, double tip, double length, double head) {
    const double inset = MarkInset(placer);
    for (int k = 1; k <= axis.Spans() + 1; ++k)
        ArrowStrokes(axis.SupportX(k), tip, length, head, [&](double x1, double y1, double x2, double y2) {
            placer.KeepOffLine(x1, y1, x2, y2, kPictureMarks, inset);
        });
}

void KeepOffSupportTicks(LabelPlacer& placer, const GirderAxis& axis, double from, double dy) {
    const double inset = MarkInset(placer);
    TickStrokes(axis, from, dy, [&](double x1, double y1, double x2, double y2) {
        placer.KeepOffLine(x1, y1, x2, y2, kPictureMarks, inset);
    });
}

void KeepOffAxis(LabelPlacer& placer, double X0, double yA) {
    placer.KeepOffLine(X0 + 50, yA, X0 + 950, yA, kPictureMarks, MarkInset(placer));
}

void KeepOffRings(LabelPlacer& placer, const std::vector<DrawPoint>& centres) {
    const double inset = MarkInset(placer);
    for (const DrawPoint& c : centres) placer.KeepOffBox(CircleBox(placer.Surface(), c, 2), kPictureMarks, inset);
}

std::vector<LabelPlacer::Label> MidSpanLabels(const DrawSurface& s, const GirderAxis& axis, double X0, double y,
                                              const std::function<std::string(int span)>& label) {
    std::vector<LabelPlacer::Label> out;
    double at = 0;
    for (int i = 1; i <= axis.Spans(); ++i) {
        const double half = static_cast<double>(axis.SpanLength(i)) / 2;
        // The position at runs along the girder: each span adds half its length to reach its
        // middle, where the label goes, then another half to reach its end, rounding half to even
        // each time. Spans of 6000 and 4000 put labels at 3000 and 8000.
        at = RoundHalfEven(half + at);
        out.push_back(LabelAt(s, X0, axis.X(at), y, label(i), 1));
        at = RoundHalfEven(half + at);
    }
    return out;
}

}  // namespace tavrik
