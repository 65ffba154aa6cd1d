#include "diagrams/fls_reactions.h"

#include <algorithm>
#include <string>

#include "diagrams/diagram_frame.h"
#include "diagrams/result_picture.h"
#include "loads/crane_use.h"

namespace tavrik {
namespace {

bool TwoCranes(const Model& m) { return RunsCrane2(m.Project); }
bool Together(const Model& m) { return TwoCranes(m) && m.Project.CraneOperation == 2; }

std::string Reactions(const DynArray<Single>& max, const DynArray<Single>& min, int k) {
    return ReactionLabel("Rz", max[k], min[k]);
}

}  // namespace

bool FlsReactionsPresent(const Model& m) {
    const ResultsRec& r = m.Results;
    const int n = ResultSpans(m);
    if (n == 0 || !Covers(r.FlsRzMax1, n + 1) || !Covers(r.FlsRzMin1, n + 1)) return false;
    if (TwoCranes(m) && (!Covers(r.FlsRzMax2, n + 1) || !Covers(r.FlsRzMin2, n + 1))) return false;
    return !Together(m) || (Covers(r.FlsRzMax12, n + 1) && Covers(r.FlsRzMin12, n + 1));
}

bool DrawFLSReactions(Model& m, DrawSurface& s, double X0, double Y0, int mode) {
    const GirderAxis axis(m.Project, X0);
    if (axis.Drawable() && !FlsReactionsPresent(m)) return false;
    const ResultsRec& r = m.Results;

    SetUpPicture(m, s, X0, Y0, mode, PictureKind::FlsReactions);
    s.SetFontName(kNumberFont);
    s.SetLineWidth(LineWidthOf(m, 1));
    s.SetForeColour(kBlack);
    PrintTitle(s, X0 + 2, Y0 + 2, {"FLS - Reactions (kN) excluding lamda factor"});
    if (!axis.Drawable()) return true;

    const int n = axis.Spans();
    s.SetLineWidth(LineWidthOf(m, 3));
    s.Line(X0 + 50, Y0 + 40, X0 + 950, Y0 + 40, kBlue);

    s.SetLineWidth(LineWidthOf(m, 2));
    for (int k = 1; k <= n + 1; ++k) {
        const double x = axis.SupportX(k);
        DrawSupportArrow(s, x, Y0 + 40, 30, 7);

        const std::string rows[3] = {
            Reactions(r.FlsRzMax1, r.FlsRzMin1, k) + (TwoCranes(m) ? " (Crane1)" : ""),
            TwoCranes(m) ? Reactions(r.FlsRzMax2, r.FlsRzMin2, k) + " (Crane2)" : "",
            Together(m) ? Reactions(r.FlsRzMax12, r.FlsRzMin12, k) + " (Crane 1+2)" : "",
        };
        // Row 1 centred on an inner support, 20 units left of the last one,
        // and near the picture's left edge at the first; the rows below start
        // where it starts, and all of them keep inside the picture.
        const double w = s.TextWidth(rows[0]);
        double at = k == 1 ? X0 + 5 : k <= n ? x - w / 2 : x - 20 - w / 2;
        double widest = 0;
        for (const std::string& t : rows) widest = std::max(widest, s.TextWidth(t));
        at = InsidePicture(at, widest, X0);
        for (int row = 0; row < 3; ++row) {
            s.MoveTo(at, Y0 + 72 + 15 * row);
            s.Print(rows[row]);
        }
    }
    s.SetLineWidth(LineWidthOf(m, 1));
    return true;
}

}  // namespace tavrik
