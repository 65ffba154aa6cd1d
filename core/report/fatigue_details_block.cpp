#include "report/fatigue_details_block.h"

#include <algorithm>
#include <array>

#include "diagrams/fatigue_pictures.h"
#include "fatigue/fatigue_block.h"
#include "files/number_format.h"
#include "report/report_pictures.h"

namespace tavrik {

namespace {

// The texts of one detail's line group; a detail that is not selected has
// no group at all.
struct DetailGroup {
    bool selected = false;
    std::string caption, category;
    std::string right;   // weld text or the first two splices, on the caption line
    std::string second;  // support line or the last two splices, one line lower
};

std::string Cat(Integer c) { return FormatNumber(c, "0"); }

std::string WeldText(const FatigueWeld& weld) {
    return weld.Fillet() ? "Fillet Weld - a" + FormatNumber(weld.Throat(), "0.0") : "Full Pen Weld ";
}

std::string SupportText(Single bearingLength, Single thickness) {
    return "e = " + FormatNumber(bearingLength, "#0") + ", t = " + FormatNumber(thickness, "#0");
}

// Splices k and k + 1 that are on, the first followed by two blanks.
std::string SplicePair(const FatigueBlockRec& b, int k) {
    std::string text;
    for (int j = k; j <= k + 1; ++j) {
        const FatigueSplice s = SpliceOf(b, j);
        if (!s.on) continue;
        text += "Span: " + FormatNumber(s.span, "0") + "  x = " + FormatNumber(s.dist, "0");
        if (j == k) text += "  ";
    }
    return text;
}

DetailGroup Splices(const FatigueBlockRec& b, Integer category) {
    return {DetailChecked(b, 5), "5 Beam Splice", "Cx = " + Cat(category), SplicePair(b, 1), SplicePair(b, 3)};
}

using Groups = std::array<DetailGroup, 6>;

Groups OverheadGroups(const FatigueBlockRec& rec) {
    const OverheadFatigueBlock b{rec};
    return {{{b.Check(1), "1 Rail to topflange", "Cx = " + Cat(b.Fat1Cat()), "", ""},
             {b.Check(2), "2 Stiffener to bottom flange", "Cx = " + Cat(b.Fat2Cat()), "", ""},
             {b.Check(3), "3 Top flange/web", "Cz/Ct = " + Cat(b.Fat3CatSigma()) + "/" + Cat(b.Fat3CatTau()),
              WeldText(b.W1()), ""},
             {b.Check(4), "4 Bottom flange/web", "Ct = " + Cat(b.Fat4CatTau()), WeldText(b.W2()), ""},
             Splices(rec, b.Fat5Cat()),
             {b.Check(6), "6  Support Point", "Cz = " + Cat(b.Fat6Cat()), WeldText(b.W3()),
              SupportText(b.Fat6BearingLength(), b.StiffenerThickness())}}};
}

Groups MonorailGroups(const FatigueBlockRec& rec) {
    const MonorailFatigueBlock b{rec};
    return {{{b.Check(1), "1 Edge of Support", "Cx = " + Cat(b.FatR1Cat()), "", ""},
             {b.Check(2), "2 Support to top flange", "Cz = " + Cat(b.FatR2Cat()), WeldText(b.RW1()),
              SupportText(b.RWBearingLength(), b.RWStiffenerThickness())},
             {b.Check(3), "3 Top flange/web at support",
              "Cz/Ct = " + Cat(b.FatR3CatSigma()) + "/" + Cat(b.FatR3CatTau()), WeldText(b.RW2()), ""},
             {b.Check(4), "4 Top flange/web", "Ct = " + Cat(b.FatR4CatTau()), WeldText(b.RW3()), ""},
             Splices(rec, b.FatR5Cat()),
             {b.Check(6), "6 Bottom flange/web", "Cy/Ct = " + Cat(b.FatR6CatSigma()) + "/" + Cat(b.FatR6CatTau()),
              WeldText(b.RW4()), ""}}};
}

using Sketch = void (*)(DrawSurface&, double, double, double, double);

void PrintFatigueDetails(Report& r, const Groups& groups, Sketch sketch) {
    WorkingSet& w = r.m.Work;
    const Single p = w.PrintPosY;

    w.PrintPosY = p + 1.5F;
    ClosingRule(r);
    // The sketch stands nine lines high from 3.5 lines below the block's
    // start, stretched to 1.95 times its height across; smaller where the
    // page's proportions would carry it into the captions beside it. It
    // stays on the heading's page.
    const double captionColumn = w.ColStops2[1] + 10;
    const bool captions = std::any_of(groups.begin(), groups.end(), [](const DetailGroup& g) { return g.selected; });
    double height = 9.0 / w.LinesPerPage * kPictureFrameHeight;
    if (captions) height *= PictureScaleBefore(r, kPictureLeft, 1.95 * height, captionColumn);
    if (height > 0) KeepOnPage(r, p + 2, p + 3.5 + height / kPictureFrameHeight * w.LinesPerPage);

    w.PrintPosY = p + 2;
    PrintHeading(r, "Fatigue Details:");

    w.PrintPosY = p + 3.5F;
    if (height > 0) DrawReportPicture(r, kPictureLeft, PictureFrameY(r, w.PrintPosY), 1.95 * height, height, sketch);

    // Eight lines are kept for the line groups whatever is printed.
    double line = w.PrintPosY;
    w.PrintPosY = p + 11.5F;
    for (const DetailGroup& g : groups) {
        if (!g.selected) continue;
        PlaceText(r, captionColumn, line, g.caption);
        PlaceText(r, w.ColStops3[1] + 10, line, g.category);
        if (!g.right.empty()) PlaceText(r, w.ColStops4[1], line, g.right);
        line += 1;
        if (!g.second.empty()) {
            PlaceText(r, w.ColStops4[1], line, g.second);
            line += 1;
        }
    }
}

}  // namespace

void PrintFatigueDetailsOverheadCrane(Report& r) {
    PrintFatigueDetails(r, OverheadGroups(r.m.Project.FatigueBlockOverhead), DrawFatigueSketchOverheadInBox);
}

void PrintFatigueDetailsMonorail(Report& r) {
    PrintFatigueDetails(r, MonorailGroups(r.m.Project.FatigueBlockMonorail), DrawFatigueSketchMonorailInBox);
}

}  // namespace tavrik
