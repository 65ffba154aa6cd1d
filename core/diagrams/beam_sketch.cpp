#include "diagrams/beam_sketch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "diagrams/diagram_frame.h"
#include "diagrams/distinct_profiles.h"
#include "diagrams/label_placement.h"
#include "files/codepage.h"
#include "files/number_format.h"

namespace tavrik {
namespace {

// Where the two sketches differ: heights below Y0 (text positions are the
// top of the text) and directions.
struct SketchLayout {
    bool monorail;
    double girderY;
    double textScaleLimit;  // one crane: the train is enlarged below this length
    double spanLabelTop;    // overhead only; the monorail's depends on the text height
    double spliceTop;
    double legendX;         // on the target, not offset by X0
    double wheelY;
    double loadLineY, loadLineDy;
    double vkTop, hkTop;    // the wheel loads' rows where a text line is at most their distance high
    double bodyTop, bodyDy, bodyLabelTop;
    const char* bodyLabel;
    int away;               // the side away from the girder of the train's texts: +1 down, -1 up
};

const SketchLayout kOverhead{false, 70, 100, 72, 64, 800, 66, 70, -35, 35, 45, 65, -10, 55, " Crane 1 ", -1};
const SketchLayout kMonorail{true, 40, 125, 0, 36, 850, 44, 40, 35, 57, 67, 45, 8, 44, " Hoist ", 1};

enum class TextAt { Centred, BeforeStart, AfterEnd };

// One dimension between two positions a and b (drawing units from the
// girder's left end): a tick at each end, the line, the value.
struct Dimension {
    double tickFrom, tickDy, lineY, textTop;
};

// A ring around a number.
struct Ring {
    double x, y, r;
};

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The figures the sketch's texts keep off, by group: a text may be allowed
// to stand on a group (a splice mark on the girder, a dimension's value on
// its own line).
constexpr unsigned kGirder = 1, kSupports = 2, kCrane = 4, kSpanDimension = 8;
// Each dimension of the train a group of its own, from this bit on.
constexpr unsigned kFirstDimension = 16;

const std::string kSpliceLegend = "          X = Beam splice";

class Sketch {
public:
    Sketch(Model& m, DrawSurface& s, double X0, double Y0, int mode, const SketchLayout& lay)
        : m_(m), p_(m.Project), s_(s), X0_(X0), Y0_(Y0), mode_(mode), lay_(lay),
          block_(lay.monorail ? p_.FatigueBlockMonorail : p_.FatigueBlockOverhead), axis_(p_, X0) {}

    void Draw();
    void DrawProfileList();

private:
    using Label = LabelPlacer::Label;
    // A text of the sketch and where the placement put it.
    struct Text {
        Label label;
        LabelPlacer::Placed at;
    };
    // A dimension to draw, with its text.
    struct DimensionToDraw {
        Dimension d;
        double a, b;
        Label label;
        std::size_t text;
        bool spacing;  // a wheel spacing (else the load position)
    };
    // An entry of the list of profiles: its number's text, ring and name.
    struct Entry {
        double x = 0, y = 0;  // the number's top-left corner
        Ring ring{};
        std::string gap = "    ";  // before the name: four blanks, three in the columns of a long list
        bool shown = false;
    };

    double U(double d) const { return d * 900 / L_; }
    double Lw(int k) const { return LineWidthOf(m_, k); }
    double Y(double dy) const { return Y0_ + dy; }
    double Xg(double pos) const { return X0_ + 50 + pos; }  // pos from the girder's left end
    int SpanCount() const { return axis_.Spans(); }
    // The x of the support at the right end of span i.
    double SupportX(int i) const { return Xg(U(static_cast<double>(axis_.End(i)))); }
    const ProfileRec& SpanProfile(int i) const {
        return p_.SpanProfile.inRange(i) ? p_.SpanProfile[i] : m_.Work.EmptyProfile;
    }
    std::string Name(const ProfileRec& p) const { return Cp1252ToUtf8(p.DisplayName); }
    std::string WheelText(int k, bool vertical) const {
        const std::string prefix = k == 1 ? (vertical ? "Vk = " : "Hk = ") : "";
        return prefix + FormatNumber(vertical ? p_.WheelVk[k] : p_.WheelHk[k], "0.0");
    }
    bool WheelDrawn(int k) const {
        if (k == 1) return true;
        if (k == 5) return p_.NumCranes == 2 && !lay_.monorail;
        if (k > 5 && (p_.NumCranes != 2 || lay_.monorail)) return false;
        return p_.WheelVk[k] != 0;
    }
    // The last wheel of the train writes its loads to its right; crane 1's
    // last wheel only when there is one crane.
    bool LabelsRight(int k) const { return (k == 4 && p_.NumCranes != 2) || k == 8; }

    void TrainScale();
    void EnlargeForTexts();
    void Positions();
    std::string TitleText() const;
    void MeasureTitle();
    void Title();
    void Prepare();
    bool TrainPlaced() const;
    void Plan();
    void PlanSpanLabels();
    void BuildDimensions();
    void PlanWheelLoads();
    void PlanBodyLabels();
    void PlanLegend();
    bool LegendFits(const std::vector<Entry>& entries) const;
    TextBox EntryBox(const Entry& e, int j) const;
    Ring RingAround(const std::string& number, double endX, double top) const;
    TextBox RingBox(const Ring& r) const;
    std::size_t Put(Label label);
    void Show(std::size_t k) {
        if (k != kNone) placer_->Print(texts_[k].label, texts_[k].at);
    }
    void Ln(double x1, double y1, double x2, double y2) { placer_->LineClearOfTitles(x1, y1, x2, y2); }
    // The strokes of support k (1 to n + 1) without its ring, each passed
    // to line(x1, y1, x2, y2): what the sketch draws and its texts keep off.
    template <class F>
    void SupportStrokes(int k, F line) const;
    // The circle of support k > 1: its centre and radius.
    DrawPoint SupportCircle(int k) const;
    // The box of a round figure of radius r in x units, round on the target.
    TextBox RoundBox(double x, double y, double r) const { return RingBox({x, y, r}); }
    // The strokes of the span dimension.
    template <class F>
    void SpanDimensionStrokes(F line) const;
    void KeepOffFigures();
    void KeepOffBody(double from, double to);

    void Support1();
    void Spans();
    void Splices();
    void Legend();
    void SpanDimension();
    void Wheel(int k);
    void WheelLoads(int k);
    void Body(int crane, double from, double to);
    void Cranes();
    void Dimensions();

    Model& m_;
    ProjectRecord& p_;
    DrawSurface& s_;
    double X0_, Y0_;
    int mode_;
    const SketchLayout& lay_;
    const FatigueBlockRec& block_;
    GirderAxis axis_;
    double L_ = 0;
    float scale_ = 1;
    std::array<double, 9> pos_{};  // p1..p8
    double e1_ = 0, e2_ = 0;
    double h_ = 0;                  // text height of one line
    TextBox titleBox_{}, spliceLegendBox_{};
    bool spliceLegend_ = false;

    std::unique_ptr<LabelPlacer> placer_;
    std::vector<Text> texts_;
    std::array<std::size_t, 5> splice_{};
    std::vector<std::size_t> spanLabel_, supportNumber_, spanLength_;
    std::vector<Ring> spanRing_;
    std::array<std::size_t, 9> wheelV_{}, wheelH_{};
    std::array<std::size_t, 3> body_{};
    std::vector<DimensionToDraw> dims_;
    std::vector<Entry> entries_;
};

void Sketch::Draw() {
    SetUpPicture(m_, s_, X0_, Y0_, mode_, PictureKind::BeamSketch);
    if (!lay_.monorail) {
        s_.SetForeColour(kBlack);
        s_.SetLineWidth(Lw(1));
    }
    L_ = axis_.Length();
    BuildDistinctProfileList(m_);
    // A girder without length has no scale: the title alone is drawn.
    Prepare();
    Title();
    if (!axis_.Drawable()) return;

    s_.SetLineWidth(Lw(3));
    s_.Line(Xg(0), Y(lay_.girderY), Xg(900), Y(lay_.girderY), kBlue);
    s_.SetLineWidth(Lw(1));
    Support1();
    Spans();
    Splices();
    s_.SetLineWidth(Lw(1));
    Legend();
    s_.SetFilled(false);
    SpanDimension();
    Cranes();
    Dimensions();
}

// What the sketch draws of its list of distinct profiles, placed as Draw
// places it: the picture's set-up and title (which fix the font and the line
// height) and the list.
void Sketch::DrawProfileList() {
    SetUpPicture(m_, s_, X0_, Y0_, mode_, PictureKind::BeamSketch);
    L_ = axis_.Length();
    BuildDistinctProfileList(m_);
    Prepare();
    Title();
    if (!axis_.Drawable()) return;
    Legend();
}

void Sketch::TrainScale() {
    const auto& ws = p_.WheelSpacing;
    const Single crane1 = ws[1] + ws[2] + ws[3];
    const Single crane2 = ws[4] + p_.MinCraneDistance + ws[5] + ws[6];
    const double p1 = IsTrue(p_.LoadFixed) ? 1 + U(p_.LoadPosition) : 50;
    const double e = p1 + U(crane1) + U(crane2);
    // The train is enlarged to a readable length; s divides by its far end.
    double limit = 0;
    if (p_.NumCranes == 2) limit = 350;
    else if (lay_.monorail || ws[1] != 0) limit = lay_.textScaleLimit;
    scale_ = 1;
    // A train ending at or left of the girder's start (a negative position)
    // cannot be enlarged.
    if (limit > 0 && e - p1 < limit && e > 0 && std::isfinite(e)) scale_ = static_cast<float>(limit / e);
    pos_[1] = p1;
    Positions();
    EnlargeForTexts();
}

void Sketch::Positions() {
    const auto& ws = p_.WheelSpacing;
    auto scaled = [this](Single d) { return U(static_cast<Single>(scale_ * d)); };
    pos_[2] = pos_[1] + scaled(ws[1]);
    pos_[3] = pos_[2] + scaled(ws[2]);
    pos_[4] = pos_[3] + scaled(ws[3]);
    pos_[5] = pos_[4] + scaled(p_.MinCraneDistance);
    pos_[6] = pos_[5] + scaled(ws[4]);
    pos_[7] = pos_[6] + scaled(ws[5]);
    pos_[8] = pos_[7] + scaled(ws[6]);
    e1_ = pos_[1] + scaled(static_cast<Single>(ws[1] + ws[2] + ws[3]));
    e2_ = pos_[5] + scaled(static_cast<Single>(ws[4] + ws[5] + ws[6]));
}

// Wheels so close that their loads, or spacings so short that their values,
// would run together: the train is drawn larger, as far as the girder
// allows, until every wheel's loads clear its neighbour's and every centred
// spacing's value fits between its ticks.
void Sketch::EnlargeForTexts() {
    const std::string kept = s_.Font().family;
    s_.SetFontName(kNumberFont);
    const double gap = s_.TextWidth(" ") / 2 + 1;
    const auto& ws = p_.WheelSpacing;
    const bool twoCranes = p_.NumCranes == 2 && !lay_.monorail;
    // The millimetres between consecutive positions 1..8 and the drawn units
    // each needs.
    const Single mm[9] = {0, 0, ws[1], ws[2], ws[3], p_.MinCraneDistance, ws[4], ws[5], ws[6]};
    std::array<double, 9> need{};
    int last = 1;
    for (int k = 2; k <= (twoCranes ? 8 : 4); ++k) {
        if (!WheelDrawn(k)) continue;
        if (!LabelsRight(k)) {
            const double w = std::max(s_.TextWidth(WheelText(k, true)), s_.TextWidth(WheelText(k, false)));
            // Spread over the spacings between the two wheels.
            Single between = 0;
            for (int j = last + 1; j <= k; ++j) between += mm[j];
            if (between > 0) {
                const double perMm = (w + gap) / U(between);
                for (int j = last + 1; j <= k; ++j) need[static_cast<std::size_t>(j)] = std::max(need[static_cast<std::size_t>(j)], perMm * U(mm[j]));
            }
        }
        last = k;
    }
    // Spacings whose values are centred between their ticks.
    auto centred = [&](int j, bool drawn) {
        if (!drawn || mm[j] <= 0) return;
        const double w = s_.TextWidth(FormatNumber(mm[j], "0")) + gap;
        need[static_cast<std::size_t>(j)] = std::max(need[static_cast<std::size_t>(j)], w);
    };
    centred(2, ws[1] != 0 && ws[2] == 0);
    centred(3, ws[2] != 0);
    centred(4, ws[3] != 0 && p_.NumCranes == 2);
    if (twoCranes) {
        centred(5, true);
        centred(6, ws[4] != 0);
        centred(7, ws[5] != 0);
    }
    s_.SetFontName(kept);

    double wanted = scale_;
    for (int j = 2; j <= 8; ++j)
        if (need[static_cast<std::size_t>(j)] > 0 && mm[j] > 0)
            wanted = std::max(wanted, need[static_cast<std::size_t>(j)] / U(mm[j]));
    if (!(wanted > scale_) || !std::isfinite(wanted)) return;
    // The train stays on the girder.
    Single length = ws[1] + ws[2] + ws[3];
    if (twoCranes) length += p_.MinCraneDistance + ws[4] + ws[5] + ws[6];
    if (length > 0) wanted = std::min(wanted, (900 - pos_[1]) / U(length));
    if (!(wanted > scale_)) return;
    scale_ = static_cast<float>(wanted);
    Positions();
}

std::string Sketch::TitleText() const {
    std::string title = scale_ == 1.0f ? "Beam Data (mm/kN)" : "Beam Data (mm/kN, Not to scale)";
    if (IsTrue(p_.LoadFixed)) title += " - fixed position of crane";
    return title;
}

// The title line's boxes and the line height of the numbers, which the
// plan needs before anything is drawn.
void Sketch::MeasureTitle() {
    s_.SetFontName(kTitleFont);
    const std::string title = TitleText();
    titleBox_ = MeasureText(s_, X0_ + 2, Y0_ + 2, title);
    spliceLegend_ = axis_.Drawable() && IsTrue(block_.Detail5Check);
    if (spliceLegend_) spliceLegendBox_ = MeasureText(s_, X0_ + 2 + s_.TextWidth(title), Y0_ + 2, kSpliceLegend);
    s_.SetFontName(kNumberFont);
    h_ = s_.TextHeight("D");
}

void Sketch::Title() {
    s_.SetFontName(kTitleFont);
    s_.MoveTo(X0_ + 2, Y0_ + 2);
    s_.SetUnderline(true);
    s_.Print(TitleText(), false);
    s_.SetUnderline(false);
    if (spliceLegend_) s_.Print(kSpliceLegend);
    // The monorail's title keeps the target's colour; black from here on.
    if (lay_.monorail) {
        s_.SetForeColour(kBlack);
        s_.SetLineWidth(Lw(1));
    }
    s_.SetFontName(kNumberFont);
}

// The train's scale and the plan of the texts. Where a wheel load or a
// crane's name finds no room beside its wheel or body, the train is drawn
// larger, as far as the girder allows, and planned again.
void Sketch::Prepare() {
    const bool drawable = axis_.Drawable();
    if (drawable) TrainScale();
    MeasureTitle();
    if (!drawable) return;
    Plan();
    Single length = p_.WheelSpacing[1] + p_.WheelSpacing[2] + p_.WheelSpacing[3];
    if (p_.NumCranes == 2 && !lay_.monorail)
        length += p_.MinCraneDistance + p_.WheelSpacing[4] + p_.WheelSpacing[5] + p_.WheelSpacing[6];
    const double largest = length > 0 ? (900 - pos_[1]) / U(length) : 0;
    while (!TrainPlaced() && scale_ < static_cast<float>(largest) && std::isfinite(largest)) {
        scale_ = static_cast<float>(std::min(largest, 1.25 * scale_));
        Positions();
        MeasureTitle();
        Plan();
    }
}

bool Sketch::TrainPlaced() const {
    for (const auto* group : {&wheelV_, &wheelH_})
        for (std::size_t k : *group)
            if (k != kNone && !texts_[k].at.shown) return false;
    for (std::size_t k : body_)
        if (k != kNone && !texts_[k].at.shown) return false;
    return true;
}

std::size_t Sketch::Put(Label label) {
    Text t{std::move(label), {}};
    t.at = placer_->Place(t.label);
    texts_.push_back(std::move(t));
    return texts_.size() - 1;
}

// The sketch's texts before anything is drawn, most needed first: the wheel
// loads and the crane bodies' names, which stay whatever else there is room
// for, then the splice marks, the span labels, the dimensions, the span
// lengths, the support numbers and the list of profiles. A text stays where
// the sketch puts it when it is free there: clear of the other texts, and
// with what its characters mark clear of the girder, the supports, the
// crane (bodies, wheels, load lines) and the dimension lines.
void Sketch::Plan() {
    const TextBox area = mode_ == 0 ? TextBox{X0_, Y0_, X0_ + 1000, Y0_ + 100}
                                    : TextBox{X0_ - 5, Y0_, X0_ + 1010, Y0_ + KindInfo(PictureKind::BeamSketch).frameBottom};
    placer_ = std::make_unique<LabelPlacer>(s_, area);
    texts_.clear();
    // The legend beside the title is of its line: lines stop at it too.
    placer_->Keep(titleBox_, true);
    if (spliceLegend_) placer_->Keep(spliceLegendBox_, true);
    const int n = SpanCount();
    BuildDimensions();
    KeepOffFigures();
    PlanWheelLoads();
    PlanBodyLabels();

    // Splice marks, on the girder.
    splice_.fill(kNone);
    if (IsTrue(block_.Detail5Check)) {
        for (int k = 1; k <= 4; ++k) {
            if (!IsTrue(block_.SpliceOn[k])) continue;
            const double spanNo = RoundHalfEven(block_.SpliceSpan[k]);
            // A splice in a span the girder does not have has no place.
            if (!(spanNo >= 1 && spanNo <= n)) continue;
            const double d = RoundHalfEven(static_cast<double>(block_.SpliceDist[k]) +
                                           static_cast<double>(axis_.Start(static_cast<int>(spanNo))));
            if (!std::isfinite(d)) continue;
            Label l;
            l.lines = {"X"};
            l.x = Xg(U(d)) - 4;
            l.y = Y(lay_.spliceTop);
            l.away = -1;
            l.over = kGirder;
            splice_[static_cast<std::size_t>(k)] = Put(l);
        }
    }

    PlanSpanLabels();
    for (DimensionToDraw& d : dims_) d.text = Put(d.label);

    // Span lengths: the digits centred on the span, or elsewhere in it.
    spanLength_.assign(static_cast<std::size_t>(n) + 1, kNone);
    for (int i = 1; i <= n; ++i) {
        const long long length = p_.SpanLength[i];
        const double xs = SupportX(i);
        const double middle = xs - U(static_cast<double>(length)) / 2;
        const std::string digits = std::to_string(length);
        const double blank = s_.TextWidth(" "), w = s_.TextWidth(digits);
        Label l;
        l.lines = {DrawSurface::NumberText(length)};
        l.x = middle - w / 2 - blank;
        l.y = lay_.monorail ? Y(25) - h_ : Y(82);
        l.away = lay_.monorail ? -1 : 1;
        l.over = kSpanDimension;
        l.slideFrom = xs - U(static_cast<double>(length)) + 2 - blank;
        l.slideTo = xs - 2 - w - blank;
        spanLength_[static_cast<std::size_t>(i)] = Put(l);
    }

    // Support numbers, where they are free.
    supportNumber_.assign(static_cast<std::size_t>(n) + 2, kNone);
    {
        Label l;
        l.lines = {lay_.monorail ? DrawSurface::NumberText(1) : std::string("1")};
        l.x = X0_ + 55;
        l.y = Y(lay_.monorail ? 29 : 76);
        l.rows = 0;
        supportNumber_[1] = Put(l);
    }
    for (int i = 1; i <= n; ++i) {
        Label l;
        l.lines = {DrawSurface::NumberText(i + 1)};
        l.x = SupportX(i) + 6;
        l.y = Y(lay_.monorail ? 30 : 76);
        l.rows = 0;
        supportNumber_[static_cast<std::size_t>(i) + 1] = Put(l);
    }

    PlanLegend();
}

// Wheel loads, the vertical above the horizontal (overhead crane) or below
// it (monorail), a text line apart at least; each ends just left of its
// load line (the last wheel's starts just right of it). Where that place is
// taken, a load goes to the nearest free place beside its own load line, on
// either side and up to its own width further off, on any row, but not past
// a neighbouring wheel's load line. A load is never moved further: away
// from its wheel it would be read as another wheel's; where the page has no
// room beside its wheel it is left out.
void Sketch::PlanWheelLoads() {
    wheelV_.fill(kNone);
    wheelH_.fill(kNone);
    const double vTop = Y(lay_.vkTop), hTop = vTop + std::max(lay_.hkTop - lay_.vkTop, h_);
    std::vector<double> lines;
    for (int k = 1; k <= 8; ++k)
        if (WheelDrawn(k)) lines.push_back(Xg(pos_[static_cast<std::size_t>(k)]));
    for (int k = 1; k <= 8; ++k) {
        if (!WheelDrawn(k)) continue;
        const double x = Xg(pos_[static_cast<std::size_t>(k)]);
        // The neighbouring wheels' load lines, which a load does not pass.
        double before = -std::numeric_limits<double>::infinity(), after = -before;
        for (double other : lines) {
            if (other < x) before = std::max(before, other);
            if (other > x) after = std::min(after, other);
        }
        auto label = [&](bool vertical, double top) {
            Label l;
            l.lines = {WheelText(k, vertical)};
            const double w = s_.TextWidth(l.lines[0]);
            l.x = LabelsRight(k) ? x + 2 : x - w - 2;
            l.y = top;
            l.away = lay_.away;
            l.nearest = true;
            l.slideFrom = std::max(x - 2 - 2 * w, before + 2);
            l.slideTo = std::min(x + 2 + w, after - 2 - w);
            return Put(l);
        };
        wheelV_[static_cast<std::size_t>(k)] = label(true, vTop);
        wheelH_[static_cast<std::size_t>(k)] = label(false, hTop);
    }
}

// The crane bodies' names, inside the body where the line is low enough,
// else at the nearest free place along it on any row, else standing out
// past either end of the body by up to their own width; left out only where
// the page has no such room.
void Sketch::PlanBodyLabels() {
    body_.fill(kNone);
    auto bodyLabel = [&](int crane, double from, double to, const std::string& text) {
        Label l;
        l.lines = {text};
        const double w = s_.TextWidth(text);
        l.x = Xg((from + to) / 2) - w / 2;
        l.y = Y(lay_.bodyLabelTop);
        l.away = lay_.away;
        l.nearest = true;
        l.slideFrom = Xg(from) - 5;
        l.slideTo = Xg(to) + 5 - w;
        const std::size_t k = Put(l);
        if (!texts_[k].at.shown) {
            texts_[k].label.slideFrom -= w;
            texts_[k].label.slideTo += w;
            texts_[k].at = placer_->Place(texts_[k].label);
        }
        body_[static_cast<std::size_t>(crane)] = k;
    };
    if (p_.WheelSpacing[1] != 0) bodyLabel(1, pos_[1], e1_, lay_.bodyLabel);
    if (!lay_.monorail && p_.NumCranes == 2 && p_.WheelSpacing[4] != 0) bodyLabel(2, pos_[5], e2_, " Crane 2 ");
}

template <class F>
void Sketch::SupportStrokes(int k, F line) const {
    if (k == 1) {
        const double base = lay_.monorail ? 34 : 76, apex = lay_.monorail ? 39 : 71;
        line(X0_ + 42, Y(base), X0_ + 58, Y(base));
        line(X0_ + 45, Y(base), X0_ + 50, Y(apex));
        line(X0_ + 50, Y(apex), X0_ + 55, Y(base));
        const double from = lay_.monorail ? 34 : 80;
        for (double x : {42.0, 47.0, 52.0}) line(X0_ + x, Y(from), X0_ + x + 4, Y(from) - 4);
        return;
    }
    const double xs = SupportX(k - 1);
    const double lineY = lay_.monorail ? 34 : 77, hatchY = lay_.monorail ? 34 : 80;
    line(xs - 7, Y(lineY), xs + 7, Y(lineY));
    for (double dx : {-6.0, -2.0, 2.0}) line(xs + dx, Y(hatchY), xs + dx + 4, Y(hatchY) - 4);
}

DrawPoint Sketch::SupportCircle(int k) const { return {SupportX(k - 1), Y(lay_.monorail ? 36 : 74)}; }

template <class F>
void Sketch::SpanDimensionStrokes(F line) const {
    const double lineY = lay_.monorail ? 25 : 93;
    const double tickFrom = lay_.monorail ? 29 : 89, tickDy = lay_.monorail ? -8 : 8;
    const double strokeFrom = lay_.monorail ? 29 : 97;
    auto mark = [&](double x) {
        line(x, Y(tickFrom), x, Y(tickFrom) + tickDy);
        line(x - 4, Y(strokeFrom), x + 4, Y(strokeFrom) - 8);
    };
    line(Xg(0), Y(lineY), Xg(900), Y(lineY));
    mark(Xg(0));
    for (int i = 1; i <= SpanCount(); ++i) mark(SupportX(i));
}

void Sketch::KeepOffBody(double from, double to) {
    const double x1 = Xg(from) - 5, x2 = x1 + (to - from) + 10;
    const double y1 = Y(lay_.bodyTop), y2 = y1 + lay_.bodyDy;
    placer_->KeepOffLine(x1, y1, x2, y1, kCrane);
    placer_->KeepOffLine(x2, y1, x2, y2, kCrane);
    placer_->KeepOffLine(x2, y2, x1, y2, kCrane);
    placer_->KeepOffLine(x1, y2, x1, y1, kCrane);
}

// What the sketch draws that its texts keep off: the girder, the supports,
// the crane's wheels, load lines and bodies, and the lines of the
// dimensions, each of its group.
void Sketch::KeepOffFigures() {
    auto keep = [this](unsigned group) {
        return [this, group](double x1, double y1, double x2, double y2) { placer_->KeepOffLine(x1, y1, x2, y2, group); };
    };
    placer_->KeepOffLine(Xg(0), Y(lay_.girderY), Xg(900), Y(lay_.girderY), kGirder);
    for (int k = 1; k <= SpanCount() + 1; ++k) {
        SupportStrokes(k, keep(kSupports));
        if (k > 1) placer_->KeepOffBox(RoundBox(SupportCircle(k).x, SupportCircle(k).y, 3), kSupports);
    }
    for (int k = 1; k <= 8; ++k) {
        if (!WheelDrawn(k)) continue;
        const double x = Xg(pos_[static_cast<std::size_t>(k)]);
        placer_->KeepOffBox(RoundBox(x, Y(lay_.wheelY), 4), kCrane);
        placer_->KeepOffLine(x, Y(lay_.loadLineY), x, Y(lay_.loadLineY) + lay_.loadLineDy, kCrane);
    }
    if (p_.WheelSpacing[1] != 0) KeepOffBody(pos_[1], e1_);
    if (!lay_.monorail && p_.NumCranes == 2 && p_.WheelSpacing[4] != 0) KeepOffBody(pos_[5], e2_);
    SpanDimensionStrokes(keep(kSpanDimension));
    for (std::size_t k = 0; k < dims_.size(); ++k) {
        const DimensionToDraw& d = dims_[k];
        auto line = keep(kFirstDimension << k);
        line(Xg(d.a), Y(d.d.tickFrom), Xg(d.a), Y(d.d.tickFrom) + d.d.tickDy);
        line(Xg(d.b), Y(d.d.tickFrom), Xg(d.b), Y(d.d.tickFrom) + d.d.tickDy);
        line(Xg(d.a), Y(d.d.lineY), Xg(d.b), Y(d.d.lineY));
    }
}

// A ring of radius 7, centred 3 units left of a number's end (the middle of
// one digit) and half a text line below its top. A number of two digits is
// ringed at its own middle, the ring as large as the number needs: a unit
// more than half its width, and half the digits' height (about two thirds
// of the line).
Ring Sketch::RingAround(const std::string& number, double endX, double top) const {
    const double h = s_.TextHeight(number);
    Ring ring{endX - 3, top + h / 2, 7};
    if (number.size() < 2) return ring;
    const double w = s_.TextWidth(number);
    const double unitsAcross = std::abs(s_.ScaleWidth() / s_.PixelWidth() * s_.PixelHeight() / s_.ScaleHeight());
    ring.x = endX - w / 2;
    ring.r = std::max({7.0, w / 2 + 1, 0.65 * h * unitsAcross / 2});
    return ring;
}

TextBox Sketch::RingBox(const Ring& r) const {
    const double down = std::abs(r.r * s_.ScaleHeight() / s_.PixelHeight() * s_.PixelWidth() / s_.ScaleWidth());
    return {r.x - r.r, r.y - down, r.x + r.r, r.y + down};
}

// The span labels: the profile's name on a short girder, else the span's
// number and its ringed profile number. Where these cannot all stand apart
// on their row, every span shows its ringed profile number alone, which
// leaves the rows below to the span lengths.
void Sketch::PlanSpanLabels() {
    const int n = SpanCount();
    spanLabel_.assign(static_cast<std::size_t>(n) + 1, kNone);
    spanRing_.assign(static_cast<std::size_t>(n) + 1, Ring{});
    const double top = lay_.monorail ? Y(40) - h_ - 2 : Y(lay_.spanLabelTop);
    auto labels = [&](bool numberOnly) {
        std::vector<Label> out;
        for (int i = 1; i <= n; ++i) {
            const double xs = SupportX(i);
            const double length = static_cast<double>(p_.SpanLength[i]);
            Label l;
            l.y = top;
            l.away = lay_.monorail ? -1 : 1;
            if (n < 4) {
                l.lines = {std::to_string(i) + " - " + Name(SpanProfile(i))};
                l.x = xs - U(0.8 * length);
            } else {
                const std::string number = FormatNumber(SpanProfile(i).DistinctProfileNo, "0");
                l.lines = {numberOnly ? number : std::to_string(i) + " -  " + number};
                const double w = s_.TextWidth(l.lines[0]);
                l.x = xs - U(length) / 2 - w / 2;
                const Ring r = RingAround(number, l.x + w, top);
                const TextBox b = RingBox(r);
                l.with = {{b.left - l.x, b.top - top, b.right - l.x, b.bottom - top}};
                spanRing_[static_cast<std::size_t>(i)] = {r.x - l.x, r.y - top, r.r};
            }
            const TextBox own = MeasureText(s_, l.x, l.y, l.lines[0]);
            double right = own.right - l.x;
            for (const TextBox& w : l.with) right = std::max(right, w.right);
            l.slideFrom = xs - U(length) + 2;
            l.slideTo = xs - 2 - right;
            out.push_back(l);
        }
        return out;
    };
    std::vector<Label> full = labels(false);
    bool all = true;
    if (n >= 4) {
        const LabelPlacer::Mark before = placer_->Remember();
        for (Label l : full) {
            l.rows = 0;
            all = all && placer_->Place(l).shown;
        }
        placer_->Forget(before);
    }
    const std::vector<Label> chosen = all ? full : labels(true);
    for (int i = 1; i <= n; ++i) spanLabel_[static_cast<std::size_t>(i)] = Put(chosen[static_cast<std::size_t>(i - 1)]);
}

// The dimensions of the load position and of the wheel spacings, with the
// values the sketch gives them; their values are placed after the wheel
// loads, each allowed to stand on its own lines.
void Sketch::BuildDimensions() {
    const auto& ws = p_.WheelSpacing;
    const bool twoCranes = p_.NumCranes == 2;
    auto add = [&](const Dimension& d, double a, double b, const std::string& text, TextAt at, bool spacing = true) {
        const double w = s_.TextWidth(text);
        Label l;
        l.lines = {text};
        l.x = Xg((a + b) / 2) - w / 2;
        if (at == TextAt::BeforeStart) l.x = Xg(a) - w - 2;
        if (at == TextAt::AfterEnd) l.x = Xg(b) + 2;
        l.y = Y(d.textTop);
        // A value that would reach into the title's line stands just below it.
        const TextBox own = MeasureText(s_, l.x, l.y, text);
        for (const TextBox& t : {titleBox_, spliceLegendBox_})
            if (own.left < t.right && t.left < own.right && own.top < t.bottom && t.bottom < own.bottom)
                l.y = std::max(l.y, t.bottom);
        l.away = lay_.away;
        if (at == TextAt::Centred) {
            l.slideFrom = std::min(Xg(a), Xg(b) - w);
            l.slideTo = Xg(b) - w;
        }
        l.over = kFirstDimension << dims_.size();
        dims_.push_back({d, a, b, l, kNone, spacing});
    };
    dims_.clear();
    if (IsTrue(p_.LoadFixed)) {
        const Dimension d = lay_.monorail ? Dimension{80, 6, 83, 83} : Dimension{33, -6, 30, 20};
        add(d, 0, U(p_.LoadPosition), FormatNumber(p_.LoadPosition, "0"),
            p_.LoadPosition >= 500 ? TextAt::Centred : TextAt::BeforeStart, false);
    }
    const double q0 = IsTrue(p_.LoadFixed) ? U(p_.LoadPosition) : 50;
    // Overhead crane: the middle spacing of each crane lies higher, so that
    // neighbouring values do not overwrite each other.
    const Dimension low = lay_.monorail ? Dimension{80, 6, 83, 83} : Dimension{33, -6, 30, 20};
    const Dimension high = lay_.monorail ? low : Dimension{30, -10, 25, 15};
    auto text = [](Single v) { return FormatNumber(v, "0"); };
    if (ws[1] != 0) add(low, q0, pos_[2], text(ws[1]), ws[2] == 0 ? TextAt::Centred : TextAt::BeforeStart);
    if (ws[2] != 0) add(high, pos_[2], pos_[3], text(ws[2]), TextAt::Centred);
    if (ws[3] != 0) add(low, pos_[3], pos_[4], text(ws[3]), twoCranes ? TextAt::Centred : TextAt::AfterEnd);
    if (lay_.monorail || !twoCranes) return;
    add(low, pos_[4], pos_[5], text(p_.MinCraneDistance), TextAt::Centred);
    if (ws[4] != 0) add(low, pos_[5], pos_[6], text(ws[4]), TextAt::Centred);
    if (ws[5] != 0) add(high, pos_[6], pos_[7], text(ws[5]), TextAt::Centred);
    if (ws[6] != 0) add(low, pos_[7], pos_[8], text(ws[6]), TextAt::AfterEnd);
}

// An entry of the list: its number at (x, y), the ring around it, and the
// name beside it 5 units above the ring's centre.
TextBox Sketch::EntryBox(const Entry& e, int j) const {
    const std::string number = std::to_string(j);
    const TextBox digits = MeasureText(s_, e.x, e.y, number);
    const TextBox ring = RingBox(e.ring);
    const ProfileRec& p = m_.Work.DistinctProfiles[j];
    const TextBox name = MeasureText(s_, e.ring.x, e.ring.y - 5, e.gap + Name(p));
    return {std::min({digits.left, ring.left, name.left}), std::min({digits.top, ring.top, name.top}),
            std::max({digits.right, ring.right, name.right}), std::max({digits.bottom, ring.bottom, name.bottom})};
}

bool Sketch::LegendFits(const std::vector<Entry>& entries) const {
    for (std::size_t j = 1; j < entries.size(); ++j) {
        const TextBox b = EntryBox(entries[j], static_cast<int>(j));
        if (!placer_->Free(b)) return false;
        // Clear of the girder line.
        const double g = Y(lay_.girderY);
        if (b.top < g && b.bottom > g) return false;
        if (!lay_.monorail && b.bottom > g) return false;
    }
    return true;
}

// The list of profiles beside the train where the sketch puts it, when it
// stands there free of every other text and of the girder line. Otherwise,
// on the printed page, in rows below the frame, where the report leaves it
// room; on the screen, in columns filling the band the list would take, from
// the picture's right edge leftwards.
void Sketch::PlanLegend() {
    entries_.clear();
    if (SpanCount() < 4) return;
    int k = m_.Work.DistinctProfiles.ubound();
    if (k < 1) return;
    // The overhead crane's legend starts one line below a point 8 units above
    // the picture. Where a line is less than 10 units high (a tall screen
    // picture), the first name, 5 units above the middle of its line, would
    // start above the picture's top: the legend moves down just enough for
    // it to start 2 units inside, where the title starts.
    const double top = lay_.monorail ? 35 : std::max(-8.0, 7 - 1.5 * h_);
    auto entryAt = [&](int j, double x, double y, const char* gap = "    ") {
        Entry e;
        e.x = x;
        e.y = y;
        e.gap = gap;
        const std::string number = std::to_string(j);
        e.ring = RingAround(number, x + s_.TextWidth(number), y);
        return e;
    };
    std::vector<Entry> entries(static_cast<std::size_t>(k) + 1);
    for (int j = 1; j <= k; ++j) entries[static_cast<std::size_t>(j)] = entryAt(j, lay_.legendX, Y0_ + top + j * h_);
    if (!LegendFits(entries)) {
        // The size of one entry and of the block of entries.
        double width = 0, height = 0, above = 0;
        for (int j = 1; j <= k; ++j) {
            const Entry e = entryAt(j, 0, 0, "   ");
            const TextBox b = EntryBox(e, j);
            width = std::max(width, b.right);
            height = std::max(height, b.bottom - b.top);
            above = std::max(above, -b.top);
        }
        const double pitchX = width + s_.TextWidth(" "), pitchY = height;
        if (mode_ != 0) {
            const int columns = std::max(1, static_cast<int>(900 / pitchX));
            const double y0 = Y0_ + KindInfo(PictureKind::BeamSketch).frameBottom + 2 + above;
            for (int j = 1; j <= k; ++j) {
                const int row = (j - 1) / columns, col = (j - 1) % columns;
                entries[static_cast<std::size_t>(j)] = entryAt(j, X0_ + 50 + col * pitchX, y0 + row * pitchY, "   ");
            }
        } else {
            // The band from the list's own first row to the girder (overhead
            // crane) or the picture's foot (monorail), in columns of as many
            // rows as it holds, against the picture's right edge; as many
            // columns as are free of the other texts, the first entries in
            // them, the others left out.
            const double bandTop = entries[1].y;
            const double bandBottom = lay_.monorail ? placer_->Area().bottom : Y(lay_.girderY) - 1;
            const int rows = std::max(1, static_cast<int>((bandBottom - bandTop + entries[1].y - EntryBox(entries[1], 1).top) / pitchY));
            const int needed = (k + rows - 1) / rows;
            int shown = 0;
            for (int columns = needed; columns >= 1 && shown == 0; --columns) {
                std::vector<Entry> block(entries.size());
                const int count = std::min(k, columns * rows);
                for (int j = 1; j <= count; ++j) {
                    const int col = (j - 1) / rows, row = (j - 1) % rows;
                    block[static_cast<std::size_t>(j)] =
                        entryAt(j, X0_ + 998 - (columns - col) * pitchX + s_.TextWidth(" "), bandTop + row * pitchY, "   ");
                }
                bool free = true;
                for (int j = 1; j <= count && free; ++j) {
                    const TextBox b = EntryBox(block[static_cast<std::size_t>(j)], j);
                    free = placer_->Free(b) && (lay_.monorail || b.bottom <= Y(lay_.girderY));
                }
                if (!free) continue;
                shown = count;
                entries = block;
            }
            entries.resize(static_cast<std::size_t>(shown) + 1);
            k = shown;
        }
    }
    for (int j = 1; j <= k; ++j) {
        Entry& e = entries[static_cast<std::size_t>(j)];
        e.shown = true;
        placer_->Keep(EntryBox(e, j));
    }
    entries_ = entries;
}

void Sketch::Support1() {
    SupportStrokes(1, [this](double x1, double y1, double x2, double y2) { Ln(x1, y1, x2, y2); });
    Show(supportNumber_[1]);
}

void Sketch::Spans() {
    const int n = SpanCount();
    for (int i = 1; i <= n; ++i) {
        // The support at the span's right end, with its number.
        const DrawPoint c = SupportCircle(i + 1);
        s_.Circle(c.x, c.y, 3);
        SupportStrokes(i + 1, [this](double x1, double y1, double x2, double y2) { Ln(x1, y1, x2, y2); });
        Show(supportNumber_[static_cast<std::size_t>(i) + 1]);
        s_.SetBold(false);

        // The span's profile: its name on a short girder, else its number,
        // ringed.
        const Text& t = texts_[spanLabel_[static_cast<std::size_t>(i)]];
        if (n < 4) {
            Show(spanLabel_[static_cast<std::size_t>(i)]);
        } else if (t.at.shown) {
            s_.MoveTo(t.at.x, t.at.y);
            s_.Print(t.label.lines[0], false);
            const Ring& r = spanRing_[static_cast<std::size_t>(i)];
            s_.Circle(t.at.x + r.x, t.at.y + r.y, r.r, kBlack);
            s_.SetFilled(false);
        }
        s_.SetBold(false);
    }
}

void Sketch::Splices() {
    if (!IsTrue(block_.Detail5Check)) return;
    s_.SetLineWidth(Lw(2));
    for (int k = 1; k <= 4; ++k) Show(splice_[static_cast<std::size_t>(k)]);
}

void Sketch::Legend() {
    for (std::size_t j = 1; j < entries_.size(); ++j) {
        const Entry& e = entries_[j];
        if (!e.shown) continue;
        s_.MoveTo(e.x, e.y);
        s_.Print(std::to_string(j), false);
        s_.Circle(e.ring.x, e.ring.y, e.ring.r, kBlack);
        s_.SetCurrentY(s_.CurrentY() - 5);
        s_.Print(e.gap + Name(m_.Work.DistinctProfiles[static_cast<int>(j)]));
    }
}

void Sketch::SpanDimension() {
    SpanDimensionStrokes([this](double x1, double y1, double x2, double y2) { Ln(x1, y1, x2, y2); });
    for (int i = 1; i <= SpanCount(); ++i) Show(spanLength_[static_cast<std::size_t>(i)]);
}

void Sketch::Wheel(int k) {
    const double x = Xg(pos_[static_cast<std::size_t>(k)]);
    s_.Circle(x, Y(lay_.wheelY), 4);
    Ln(x, Y(lay_.loadLineY), x, Y(lay_.loadLineY) + lay_.loadLineDy);
}

void Sketch::WheelLoads(int k) {
    if (lay_.monorail) {
        Show(wheelV_[static_cast<std::size_t>(k)]);
        Show(wheelH_[static_cast<std::size_t>(k)]);
    } else {
        Show(wheelH_[static_cast<std::size_t>(k)]);
        Show(wheelV_[static_cast<std::size_t>(k)]);
    }
}

void Sketch::Body(int crane, double from, double to) {
    s_.SetLineWidth(Lw(1));
    s_.SetFillColour(kLightGreen);
    s_.SetFilled(true);
    s_.RectangleBy(Xg(from) - 5, Y(lay_.bodyTop), (to - from) + 10, lay_.bodyDy);
    Show(body_[static_cast<std::size_t>(crane)]);
    s_.SetFilled(false);
}

// Each crane's wheels with their loads, then its body; where a load stands
// partly over the body (its rows taller than the sketch's), the loads after
// the body, so that the body does not hide them.
void Sketch::Cranes() {
    const bool twoCranes = p_.NumCranes == 2;
    auto crane = [&](int number, int first, bool body, double from, double to) {
        bool over = false;
        if (body) {
            const double top = std::min(Y(lay_.bodyTop), Y(lay_.bodyTop + lay_.bodyDy));
            const double bottom = std::max(Y(lay_.bodyTop), Y(lay_.bodyTop + lay_.bodyDy));
            for (int k = first; k < first + 4; ++k) {
                if (!WheelDrawn(k)) continue;
                for (std::size_t t : {wheelV_[static_cast<std::size_t>(k)], wheelH_[static_cast<std::size_t>(k)]}) {
                    const Text& text = texts_[t];
                    if (!text.at.shown) continue;
                    const TextBox b = MeasureText(s_, text.at.x, text.at.y, text.label.lines[0]);
                    over = over || (b.left < Xg(to) + 5 && Xg(from) - 5 < b.right && b.top < bottom && top < b.bottom);
                }
            }
        }
        s_.SetFillColour(kBlack);
        s_.SetFilled(true);
        s_.SetLineWidth(Lw(2));
        for (int k = first; k < first + 4; ++k) {
            if (!WheelDrawn(k)) continue;
            Wheel(k);
            if (!over) WheelLoads(k);
        }
        // Crane 1 goes on in the thin pen; crane 2 only with its body.
        if (number == 1) s_.SetLineWidth(Lw(1));
        if (body) Body(number, from, to);
        s_.SetFilled(false);
        if (!over) return;
        for (int k = first; k < first + 4; ++k)
            if (WheelDrawn(k)) WheelLoads(k);
    };
    crane(1, 1, p_.WheelSpacing[1] != 0, pos_[1], e1_);
    if (lay_.monorail || !twoCranes) return;
    crane(2, 5, p_.WheelSpacing[4] != 0, pos_[5], e2_);
}

// The load position in the pen the cranes left, the spacings thin.
void Sketch::Dimensions() {
    bool thin = false;
    for (const DimensionToDraw& d : dims_) {
        if (d.spacing && !thin) {
            s_.SetLineWidth(Lw(1));
            thin = true;
        }
        Ln(Xg(d.a), Y(d.d.tickFrom), Xg(d.a), Y(d.d.tickFrom) + d.d.tickDy);
        Ln(Xg(d.b), Y(d.d.tickFrom), Xg(d.b), Y(d.d.tickFrom) + d.d.tickDy);
        Ln(Xg(d.a), Y(d.d.lineY), Xg(d.b), Y(d.d.lineY));
        Show(d.text);
    }
    s_.SetLineWidth(Lw(1));
}

}  // namespace

void DrawBeamDataOverheadCrane(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    Sketch(m, target, X0, Y0, mode, kOverhead).Draw();
}

void DrawBeamDataMonorail(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    Sketch(m, target, X0, Y0, mode, kMonorail).Draw();
}

void DrawBeamDataProfileList(Model& m, DrawSurface& target, double X0, double Y0, int mode) {
    Sketch(m, target, X0, Y0, mode, m.Project.CraneType == 1 ? kOverhead : kMonorail).DrawProfileList();
}

}  // namespace tavrik
