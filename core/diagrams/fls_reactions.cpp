/*
 * Prints the fatigue support reactions under a schematic girder. FlsReactionsPresent checks that
 * every array the diagram reads covers supports 1 to n+1. DrawFLSReactions then sets up the
 * picture, prints the title and builds one label group with a label per support. It registers the
 * girder line and the support arrows as obstacles and places the labels; only after that does it
 * draw the girder, the arrows and the labels. Crane 2 rows appear only when RunsCrane2 holds, and
 * the combined row only when the cranes also work together (CraneOperation 2).
 */
#include "diagrams/fls_reactions.h"

#include <algorithm>
#include <string>

#include "diagrams/diagram_frame.h"
#include "diagrams/result_picture.h"
#include "loads/crane_use.h"

namespace tavrik {
namespace {

bool TwoCranes(const Model& m) { return RunsCrane2(m.Project); }
// Together implies TwoCranes, so the combined row never appears without the crane 2 row.
bool Together(const Model& m) { return TwoCranes(m) && m.Project.CraneOperation == 2; }

std::string Reactions(const DynArray<Single>& max, const DynArray<Single>& min, int k) {
    return ReactionLabel("Rz", max[k], min[k]);
}

}  // namespace

bool FlsReactionsPresent(const Model& m) {
    const ResultsRec& r = m.Results;
    const int n = ResultSpans(m);
    // Supports are numbered 1 to n+1, so each array must cover n+1 supports; with no spans there
    // is nothing to draw.
    if (n == 0 || !Covers(r.FlsRzMax1, n + 1) || !Covers(r.FlsRzMin1, n + 1)) return false;
    if (TwoCranes(m) && (!Covers(r.FlsRzMax2, n + 1) || !Covers(r.FlsRzMin2, n + 1))) return false;
    return !Together(m) || (Covers(r.FlsRzMax12, n + 1) && Covers(r.FlsRzMin12, n + 1));
}

bool DrawFLSReactions(Model& m, DrawSurface& s, double X0, double Y0, int mode) {
    const GirderAxis axis(m.Project, X0);
    // Without a drawable girder the presence check is skipped, so the set-up and the title are
    // still drawn.
    if (axis.Drawable() && !FlsReactionsPresent(m)) return false;
    const ResultsRec& r = m.Results;

    const double a = SetUpPicture(m, s, X0, Y0, mode, PictureKind::FlsReactions);
    s.SetFontName(kNumberFont);
    s.SetLineWidth(LineWidthOf(m, 1));
    s.SetForeColour(kBlack);
    const std::string title = "FLS - Reactions (kN) excluding lamda factor";
    PrintTitle(s, X0 + 2, Y0 + 2, {title});
    if (!axis.Drawable()) return true;

    const int n = axis.Spans();
    // Each support's rows (crane 1; crane 2; both cranes together) as one
    // label: row 1 centred on an inner support, 20 units left of the last
    // one, and near the picture's left edge at the first; the rows below
    // start where it starts, and all of them keep inside the picture.
    LabelPlacer placer(s, PictureArea(X0, Y0, mode, PictureKind::FlsReactions, a));
    placer.Keep(MeasureText(s, X0 + 2, Y0 + 2, title), true);
    PictureLabels labels(placer);
    std::vector<PictureLabels::Label> group;
    std::vector<double> values;
    for (int k = 1; k <= n + 1; ++k) {
        const double x = axis.SupportX(k);
        const std::string rows[3] = {
            Reactions(r.FlsRzMax1, r.FlsRzMin1, k) + (TwoCranes(m) ? " (Crane1)" : ""),
            TwoCranes(m) ? Reactions(r.FlsRzMax2, r.FlsRzMin2, k) + " (Crane2)" : "",
            Together(m) ? Reactions(r.FlsRzMax12, r.FlsRzMin12, k) + " (Crane 1+2)" : "",
        };
        const double w = s.TextWidth(rows[0]);
        // Example with n = 2: support 1 starts at X0+5, support 2 centres on its x, and support 3
        // centres 20 units left of its x. The width of row 1 alone fixes the start, while
        // InsidePicture is given the widest row.
        double at = k == 1 ? X0 + 5 : k <= n ? x - w / 2 : x - 20 - w / 2;
        double widest = 0;
        PictureLabels::Label l;
        l.overAtOwnPlace = kPictureMarks;
        for (const std::string& t : rows) {
            widest = std::max(widest, s.TextWidth(t));
            if (!t.empty()) l.lines.push_back(t);
        }
        l.x = InsidePicture(at, widest, X0);
        l.y = Y0 + 72;
        l.lineStep = 15;
        group.push_back(l);
        // Group receives, for each support, the largest maximum reaction among the rows shown.
        double largest = r.FlsRzMax1[k];
        if (TwoCranes(m)) largest = std::max(largest, static_cast<double>(r.FlsRzMax2[k]));
        if (Together(m)) largest = std::max(largest, static_cast<double>(r.FlsRzMax12[k]));
        values.push_back(largest);
    }
    labels.Group(std::move(group), values);
    KeepOffAxis(placer, X0, Y0 + 40);
    KeepOffSupportArrows(placer, axis, Y0 + 40, 30, 7);
    labels.Place();

    // The girder and its supports keep off the title where the page's
    // lines are tall.
    s.SetLineWidth(LineWidthOf(m, 3));
    placer.LineClearOfTitles(X0 + 50, Y0 + 40, X0 + 950, Y0 + 40, kBlue);

    s.SetLineWidth(LineWidthOf(m, 2));
    for (int k = 1; k <= n + 1; ++k) {
        DrawSupportArrow(placer, axis.SupportX(k), Y0 + 40, 30, 7);
        labels.Print(static_cast<std::size_t>(k - 1));
    }
    labels.Finish();
    s.SetLineWidth(LineWidthOf(m, 1));
    return true;
}

}  // namespace tavrik
