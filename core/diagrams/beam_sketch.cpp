#include "diagrams/beam_sketch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "diagrams/diagram_frame.h"
#include "diagrams/distinct_profiles.h"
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
    double firstLoadTop, secondLoadTop;  // first the horizontal load (overhead) or the vertical (monorail)
    double bodyTop, bodyDy, bodyLabelTop;
    const char* bodyLabel;
};

const SketchLayout kOverhead{false, 70, 100, 72, 64, 800, 66, 70, -35, 45, 35, 65, -10, 55, " Crane 1 "};
const SketchLayout kMonorail{true, 40, 125, 0, 36, 850, 44, 40, 35, 57, 67, 45, 8, 44, " Hoist "};

enum class TextAt { Centred, BeforeStart, AfterEnd };

// One dimension between two positions a and b (drawing units from the
// girder's left end): a tick at each end, the line, the value.
struct Dimension {
    double tickFrom, tickDy, lineY, textTop;
};

class Sketch {
public:
    Sketch(Model& m, DrawSurface& s, double X0, double Y0, int mode, const SketchLayout& lay)
        : m_(m), p_(m.Project), s_(s), X0_(X0), Y0_(Y0), mode_(mode), lay_(lay),
          block_(lay.monorail ? p_.FatigueBlockMonorail : p_.FatigueBlockOverhead), axis_(p_, X0) {}

    void Draw();
    void DrawProfileList();

private:
    double U(double d) const { return d * 900 / L_; }
    double Lw(int k) const { return LineWidthOf(m_, k); }
    double Y(double dy) const { return Y0_ + dy; }
    double Xg(double pos) const { return X0_ + 50 + pos; }  // pos from the girder's left end

    void TrainScale();
    void Title();
    void Support1();
    void Spans();
    void Splices();
    void Legend();
    void SpanDimension();
    void Wheel(int k, double pos, bool prefixed, bool labelsRight);
    void Body(double from, double to, const char* label);
    void Cranes();
    void LoadPosition();
    void Spacings();
    void DrawDimension(const Dimension& d, double a, double b, const std::string& text, TextAt at);
    void PrintAt(double x, double y, const std::string& text) {
        s_.MoveTo(x, y);
        s_.Print(text);
    }
    std::string Name(const ProfileRec& p) const { return Cp1252ToUtf8(p.DisplayName); }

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
    const bool drawable = axis_.Drawable();
    if (drawable) TrainScale();
    Title();
    if (!drawable) return;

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
    if (IsTrue(p_.LoadFixed)) LoadPosition();
    s_.SetLineWidth(Lw(1));
    Spacings();
}

// What the sketch draws of its list of distinct profiles, placed as Draw
// places it: the picture's set-up and title (which fix the font and the line
// height) and the list.
void Sketch::DrawProfileList() {
    SetUpPicture(m_, s_, X0_, Y0_, mode_, PictureKind::BeamSketch);
    L_ = axis_.Length();
    BuildDistinctProfileList(m_);
    Title();
    if (axis_.Drawable()) Legend();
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

    auto scaled = [this](Single d) { return U(static_cast<Single>(scale_ * d)); };
    pos_[1] = p1;
    pos_[2] = pos_[1] + scaled(ws[1]);
    pos_[3] = pos_[2] + scaled(ws[2]);
    pos_[4] = pos_[3] + scaled(ws[3]);
    pos_[5] = pos_[4] + scaled(p_.MinCraneDistance);
    pos_[6] = pos_[5] + scaled(ws[4]);
    pos_[7] = pos_[6] + scaled(ws[5]);
    pos_[8] = pos_[7] + scaled(ws[6]);
    e1_ = pos_[1] + scaled(crane1);
    e2_ = pos_[5] + scaled(static_cast<Single>(ws[4] + ws[5] + ws[6]));
}

void Sketch::Title() {
    s_.SetFontName(kTitleFont);
    std::string title = scale_ == 1.0f ? "Beam Data (mm/kN)" : "Beam Data (mm/kN, Not to scale)";
    if (IsTrue(p_.LoadFixed)) title += " - fixed position of crane";
    s_.MoveTo(X0_ + 2, Y0_ + 2);
    s_.SetUnderline(true);
    s_.Print(title, false);
    s_.SetUnderline(false);
    if (axis_.Drawable() && IsTrue(block_.Detail5Check)) s_.Print("          X = Beam splice");
    // The monorail's title keeps the target's colour; black from here on.
    if (lay_.monorail) {
        s_.SetForeColour(kBlack);
        s_.SetLineWidth(Lw(1));
    }
    s_.SetFontName(kNumberFont);
    h_ = s_.TextHeight("D");
}

void Sketch::Support1() {
    if (!lay_.monorail) {
        s_.LineBy(X0_ + 42, Y(76), 16, 0);
        s_.LineBy(X0_ + 45, Y(76), 5, -5);
        s_.LineToBy(5, 5);
        PrintAt(X0_ + 55, Y(76), "1");
        for (double x : {42.0, 47.0, 52.0}) s_.LineBy(X0_ + x, Y(80), 4, -4);
        return;
    }
    s_.LineBy(X0_ + 42, Y(34), 16, 0);
    s_.LineBy(X0_ + 45, Y(34), 5, 5);
    s_.LineToBy(5, -5);
    s_.SetCurrentY(s_.CurrentY() - 5);
    s_.PrintNumber(1);
    for (double x : {42.0, 47.0, 52.0}) s_.LineBy(X0_ + x, Y(34), 4, -4);
}

void Sketch::Spans() {
    const int n = axis_.Spans();
    for (int i = 1; i <= n; ++i) {
        const double xs = Xg(U(static_cast<double>(axis_.End(i))));
        const double length = static_cast<double>(p_.SpanLength[i]);
        // The support at the span's right end, with its number.
        const double circleY = lay_.monorail ? 36 : 74, lineY = lay_.monorail ? 34 : 77;
        const double hatchY = lay_.monorail ? 34 : 80;
        s_.Circle(xs, Y(circleY), 3);
        s_.LineBy(xs - 7, Y(lineY), 14, 0);
        for (double dx : {-6.0, -2.0, 2.0}) s_.LineBy(xs + dx, Y(hatchY), 4, -4);
        s_.PrintNumber(i + 1);
        s_.SetBold(false);

        // The span's profile: its name on a short girder, else its number.
        const ProfileRec& prof = p_.SpanProfile.inRange(i) ? p_.SpanProfile[i] : m_.Work.EmptyProfile;
        const double top = lay_.monorail ? Y(40) - h_ - 2 : Y(lay_.spanLabelTop);
        if (n < 4) {
            PrintAt(xs - U(0.8 * length), top, std::to_string(i) + " - " + Name(prof));
        } else {
            const std::string label = std::to_string(i) + " -  " + FormatNumber(prof.DistinctProfileNo, "0");
            s_.MoveTo(xs - U(length) / 2 - s_.TextWidth(label) / 2, top);
            s_.Print(label, false);
            s_.Circle(s_.CurrentX() - 3, s_.CurrentY() + s_.TextHeight(label) / 2, 7, kBlack);
            s_.SetFilled(false);
        }
        s_.SetBold(false);
    }
}

void Sketch::Splices() {
    if (!IsTrue(block_.Detail5Check)) return;
    s_.SetLineWidth(Lw(2));
    for (int k = 1; k <= 4; ++k) {
        if (!IsTrue(block_.SpliceOn[k])) continue;
        const double spanNo = RoundHalfEven(block_.SpliceSpan[k]);
        // A splice in a span the girder does not have has no place.
        if (!(spanNo >= 1 && spanNo <= axis_.Spans())) continue;
        const double d =
            RoundHalfEven(static_cast<double>(block_.SpliceDist[k]) + static_cast<double>(axis_.Start(static_cast<int>(spanNo))));
        if (!std::isfinite(d)) continue;
        PrintAt(Xg(U(d)) - 4, Y(lay_.spliceTop), "X");
    }
}

void Sketch::Legend() {
    if (axis_.Spans() < 4) return;
    const DynArray<ProfileRec>& list = m_.Work.DistinctProfiles;
    // The overhead crane's legend starts one line below a point 8 units above
    // the picture. Where a line is less than 10 units high (a tall screen
    // picture), the first name, 5 units above the middle of its line, would
    // start above the picture's top: the legend then moves down just enough
    // for it to start 2 units inside, where the title starts.
    const double top = lay_.monorail ? 35 : std::max(-8.0, 7 - 1.5 * h_);
    for (int j = 1; j <= list.ubound(); ++j) {
        const double y = Y0_ + top + j * h_;
        s_.MoveTo(lay_.legendX, y);
        const std::string number = std::to_string(j);
        s_.Print(number, false);
        s_.Circle(s_.CurrentX() - 3, s_.CurrentY() + s_.TextHeight(number) / 2, 7, kBlack);
        s_.SetCurrentY(s_.CurrentY() - 5);
        s_.Print("    " + Name(list[j]));
    }
}

void Sketch::SpanDimension() {
    const double lineY = lay_.monorail ? 25 : 93;
    const double tickFrom = lay_.monorail ? 29 : 89, tickDy = lay_.monorail ? -8 : 8;
    const double strokeFrom = lay_.monorail ? 29 : 97;
    auto mark = [&](double x) {
        s_.LineBy(x, Y(tickFrom), 0, tickDy);
        s_.LineBy(x - 4, Y(strokeFrom), 8, -8);
    };
    s_.Line(Xg(0), Y(lineY), Xg(900), Y(lineY));
    mark(Xg(0));
    for (int i = 1; i <= axis_.Spans(); ++i) {
        const double xs = Xg(U(static_cast<double>(axis_.End(i))));
        mark(xs);
        const long long length = p_.SpanLength[i];
        // The digits, not the blanks around them, are centred on the span.
        const double middle = xs - U(static_cast<double>(length)) / 2;
        s_.MoveTo(middle - s_.TextWidth(std::to_string(length)) / 2 - s_.TextWidth(" "),
                  lay_.monorail ? Y(25) - h_ : Y(82));
        s_.PrintNumber(length);
    }
}

void Sketch::Wheel(int k, double pos, bool prefixed, bool labelsRight) {
    const double x = Xg(pos);
    s_.Circle(x, Y(lay_.wheelY), 4);
    s_.LineBy(x, Y(lay_.loadLineY), 0, lay_.loadLineDy);
    const std::string h = (prefixed ? "Hk = " : "") + FormatNumber(p_.WheelHk[k], "0.0");
    const std::string v = (prefixed ? "Vk = " : "") + FormatNumber(p_.WheelVk[k], "0.0");
    auto label = [&](const std::string& text, double top) {
        PrintAt(labelsRight ? x + 2 : x - s_.TextWidth(text) - 2, top, text);
    };
    if (lay_.monorail) {
        label(v, Y(lay_.firstLoadTop));
        label(h, Y(lay_.secondLoadTop));
    } else {
        label(h, Y(lay_.firstLoadTop));
        label(v, Y(lay_.secondLoadTop));
    }
}

void Sketch::Body(double from, double to, const char* label) {
    s_.SetLineWidth(Lw(1));
    s_.SetFillColour(kLightGreen);
    s_.SetFilled(true);
    s_.RectangleBy(Xg(from) - 5, Y(lay_.bodyTop), (to - from) + 10, lay_.bodyDy);
    const std::string text = label;
    PrintAt(Xg((from + to) / 2) - s_.TextWidth(text) / 2, Y(lay_.bodyLabelTop), text);
    s_.SetFilled(false);
}

void Sketch::Cranes() {
    const bool twoCranes = p_.NumCranes == 2;
    auto wheels = [&](int first) {
        s_.SetFillColour(kBlack);
        s_.SetFilled(true);
        s_.SetLineWidth(Lw(2));
        for (int k = first; k < first + 4; ++k) {
            if (k != first && p_.WheelVk[k] == 0) continue;
            const bool last = k == first + 3;
            // The last wheel of the train writes its loads to its right.
            const bool right = last && (first == 5 || !twoCranes);
            Wheel(k, pos_[static_cast<std::size_t>(k)], k == 1, right);
        }
    };
    wheels(1);
    s_.SetLineWidth(Lw(1));
    if (p_.WheelSpacing[1] != 0) Body(pos_[1], e1_, lay_.bodyLabel);
    s_.SetFilled(false);
    if (lay_.monorail || !twoCranes) return;
    wheels(5);
    if (p_.WheelSpacing[4] != 0) Body(pos_[5], e2_, " Crane 2 ");
    s_.SetFilled(false);
}

void Sketch::DrawDimension(const Dimension& d, double a, double b, const std::string& text, TextAt at) {
    s_.LineBy(Xg(a), Y(d.tickFrom), 0, d.tickDy);
    s_.LineBy(Xg(b), Y(d.tickFrom), 0, d.tickDy);
    s_.Line(Xg(a), Y(d.lineY), Xg(b), Y(d.lineY));
    const double w = s_.TextWidth(text);
    double x = Xg((a + b) / 2) - w / 2;
    if (at == TextAt::BeforeStart) x = Xg(a) - w - 2;
    if (at == TextAt::AfterEnd) x = Xg(b) + 2;
    PrintAt(x, Y(d.textTop), text);
}

void Sketch::LoadPosition() {
    const Dimension d = lay_.monorail ? Dimension{80, 6, 83, 83} : Dimension{33, -6, 30, 20};
    DrawDimension(d, 0, U(p_.LoadPosition), FormatNumber(p_.LoadPosition, "0"),
                  p_.LoadPosition >= 500 ? TextAt::Centred : TextAt::BeforeStart);
}

void Sketch::Spacings() {
    const auto& ws = p_.WheelSpacing;
    const bool twoCranes = p_.NumCranes == 2;
    const double q0 = IsTrue(p_.LoadFixed) ? U(p_.LoadPosition) : 50;
    // Overhead crane: the middle spacing of each crane lies higher, so that
    // neighbouring values do not overwrite each other.
    const Dimension low = lay_.monorail ? Dimension{80, 6, 83, 83} : Dimension{33, -6, 30, 20};
    const Dimension high = lay_.monorail ? low : Dimension{30, -10, 25, 15};
    auto text = [](Single v) { return FormatNumber(v, "0"); };
    if (ws[1] != 0)
        DrawDimension(low, q0, pos_[2], text(ws[1]), ws[2] == 0 ? TextAt::Centred : TextAt::BeforeStart);
    if (ws[2] != 0) DrawDimension(high, pos_[2], pos_[3], text(ws[2]), TextAt::Centred);
    if (ws[3] != 0)
        DrawDimension(low, pos_[3], pos_[4], text(ws[3]), twoCranes ? TextAt::Centred : TextAt::AfterEnd);
    if (lay_.monorail || !twoCranes) return;
    DrawDimension(low, pos_[4], pos_[5], text(p_.MinCraneDistance), TextAt::Centred);
    if (ws[4] != 0) DrawDimension(low, pos_[5], pos_[6], text(ws[4]), TextAt::Centred);
    if (ws[5] != 0) DrawDimension(high, pos_[6], pos_[7], text(ws[5]), TextAt::Centred);
    if (ws[6] != 0) DrawDimension(low, pos_[7], pos_[8], text(ws[6]), TextAt::AfterEnd);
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
