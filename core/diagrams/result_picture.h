#pragma once
// What the result diagrams share beyond the frame: the spans a picture may
// read, and their labels, placed apart by one placement per picture.
#include <functional>
#include <string>

#include "diagrams/diagram_frame.h"
#include "diagrams/draw_surface.h"
#include "diagrams/label_placement.h"
#include "model/model.h"

namespace tavrik {

// The project's number of spans when it is one a girder can have (1 to the
// 30 span lengths of a project), else 0: nothing is read for a damaged count.
int ResultSpans(const Model& m);

// Where the labels of a picture may lie: the screen picture, 1000 units
// across from X0 and `a` down from Y0, or on the page the kind's frame.
TextBox PictureArea(double X0, double Y0, int mode, PictureKind kind, double a);

// The labels of one picture, in the order the picture draws them, and where
// the placement put them. Each quantity's labels are added as a group whose
// label of the largest magnitude is the group's extreme.
class PictureLabels {
public:
    using Label = LabelPlacer::Label;
    explicit PictureLabels(LabelPlacer& placer) : placer_(placer) {}

    // Adds a group; returns the index of its first label. values[k] is the
    // quantity shown by label k (its magnitude chooses the extreme).
    std::size_t Group(std::vector<Label> group, const std::vector<double>& values);
    // Places every label (the extremes first).
    void Place() { placed_ = placer_.Place(labels_); }
    // Prints label k where it was placed; nothing when it was left out. A
    // label placed away from the picture's own place for it is printed by
    // Finish instead, over the curves it may have moved onto.
    void Print(std::size_t k);
    void Finish();
    const LabelPlacer::Placed& At(std::size_t k) const { return placed_[k]; }
    LabelPlacer& Placer() { return placer_; }

private:
    LabelPlacer& placer_;
    std::vector<Label> labels_;
    std::vector<LabelPlacer::Placed> placed_;
    std::vector<std::size_t> moved_;
};

// A one-line label with its top-left corner at (x, y), kept inside the
// picture of origin X0 (see InsidePicture); further rows lie on the side
// `away` (+1 down, -1 up).
LabelPlacer::Label LabelAt(const DrawSurface& s, double X0, double x, double y, const std::string& text, int away);

// A label in the margin beside a girder's end: `name` at (x, y1) and the
// value below it at (x, y2), the two kept aligned inside the picture; the
// value goes at least a text line below the name.
LabelPlacer::Label SplitLabelAt(const DrawSurface& s, double X0, double x, double y1, double y2,
                                const std::string& name, const std::string& value, int away);

// The key under which a label of a span's extreme prints once at a support:
// the group, the support and the value text, when the extreme lies at the
// span's left or right support (its position 0 or the span's length);
// empty otherwise.
std::string OnceAtSupport(const std::string& group, const GirderAxis& axis, int span, double position,
                          const std::string& value);

// A support's largest and smallest reaction, given in N, as the label
// "name=+max/min" in kN to one decimal: the plus sign is the label's own,
// whatever the sign of the maximum ("Ry=+-1.0/-4.0").
std::string ReactionLabel(const std::string& name, Single max, Single min);

// The labels of the shear-force envelopes of an ultimate-limit-state
// diagram, component `comp` of the arrays given in N shown in kN: the
// largest shear just right of each span's left support at yM + 70 with a
// fixed plus sign ("Vz=+-2.5" for a negative one), the smallest just left
// of its right support at yM + 130; at the girder's ends the name and the
// value stand on two lines in the margin. Returns the index of the first
// label of the largest and of the smallest shears.
struct ShearLabels {
    std::size_t largest, smallest;
};
ShearLabels AddUlsShearLabels(PictureLabels& labels, const DrawSurface& s, const GirderAxis& axis, double X0,
                              double yM, const std::string& name, const DynArray3D<Single>& maxEnv,
                              const DynArray3D<Single>& minEnv, int comp);

// The shear-force envelopes on their axis at yV, positive above it: the
// largest shear of every station in red, the smallest in blue, every span
// starting afresh on the axis so that the jump at a support shows as a
// vertical; each curve followed by its labels.
void DrawUlsShearForces(const GirderAxis& axis, double X0, double yV, const DynArray3D<Single>& maxEnv,
                        const DynArray3D<Single>& minEnv, const DynArray2D<Single>& maxSpan,
                        const DynArray2D<Single>& minSpan, int comp, PictureLabels& labels, ShearLabels at);

// An ultimate-limit-state diagram of one direction of bending: its kind and
// title, and the arrays and names of its reactions, moments and shears (N
// and Nmm, shown in kN and kNm).
struct UlsBending {
    PictureKind kind;
    std::vector<std::string> title;       // printed as one line
    std::string reaction, moment, shear;  // the labels' names: "Rz", "My", "Vz"
    const DynArray<Single>& reactionMax;
    const DynArray<Single>& reactionMin;
    const DynArray3D<Single>& momentMaxEnv;
    const DynArray3D<Single>& momentMinEnv;
    const DynArray2D<Single>& momentMaxSpan;
    const DynArray2D<Single>& momentMinSpan;
    int momentComp;   // of the station arrays
    int momentCol;    // the per-span extreme's column
    int positionCol;  // the column of its position in the span
    const DynArray3D<Single>& shearMaxEnv;
    const DynArray3D<Single>& shearMinEnv;
    const DynArray2D<Single>& shearMaxSpan;
    const DynArray2D<Single>& shearMinSpan;
    int shearComp;
};

// A smallest moment over a support, as the diagram marks it: its circle,
// its label and the moment in kNm.
struct SupportMoment {
    DrawPoint circle;
    LabelPlacer::Label label;
    double value;
};
// The supports' smallest moments of a diagram, from its moment scale (the
// offset of a moment in kNm from the axis), the axis level yM and the line
// height h.
using SupportMoments = std::function<std::vector<SupportMoment>(const ValueScale& moments, double yM, double h)>;

// Draws the diagram after its set-up: the title, the supports with their
// reactions centred below them, the moment axis (0.225 a) with the largest
// moments' curve in blue, each span's largest moment circled and labelled
// below its circle, the smallest moments' curve in red with the supports'
// marks, and the shears (axis at 0.75 a); every label placed apart first.
void DrawUlsBending(Model& m, DrawSurface& s, const GirderAxis& axis, double X0, double Y0, int mode,
                    const UlsBending& d, const SupportMoments& smallest);

// A support: a black upward arrow `length` long, its tip at (x, tip), its
// head `head` deep and 5 units to either side, without the parts that would
// cross a title.
void DrawSupportArrow(LabelPlacer& placer, double x, double tip, double length, double head);

// The interior supports' ticks: a line at each from y = from by dy, the
// part across a title left out.
void DrawSupportTicks(LabelPlacer& placer, const GirderAxis& axis, double from, double dy);

// The black marks of a result picture, which a label keeps off once it is
// moved from where the picture puts it (there it stands across them as the
// picture draws it): the rings of the extremes, the supports' arrows and
// ticks, the axes. The curves and their hatching, which fill the bands the
// labels stand in, are no such marks.
inline constexpr unsigned kPictureMarks = 1;
void KeepOffSupportArrows(LabelPlacer& placer, const GirderAxis& axis, double tip, double length, double head);
void KeepOffSupportTicks(LabelPlacer& placer, const GirderAxis& axis, double from, double dy);
void KeepOffAxis(LabelPlacer& placer, double X0, double yA);
// The rings (radius 2) around the given centres.
void KeepOffRings(LabelPlacer& placer, const std::vector<DrawPoint>& centres);

// One label per span, label(i) for span i, its left edge at the span's
// middle and its top at y (each kept inside the picture of origin X0). The
// running position in whole millimetres carries the rounding of odd halves
// from span to span.
std::vector<LabelPlacer::Label> MidSpanLabels(const DrawSurface& s, const GirderAxis& axis, double X0, double y,
                                              const std::function<std::string(int span)>& label);

}  // namespace tavrik
