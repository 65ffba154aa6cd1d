/*
 * Prints the crane block onto the page from the project record and the working set, moving
 * PrintPosY down a line at a time and placing texts at the working set's column stops. The
 * combination texts are rebuilt in the working set in their report form. They are then printed for
 * the limit states that PrintScope covers.
 */
#include "report/crane_block.h"

#include "files/number_format.h"
#include "loads/comb_text.h"

namespace tavrik {

namespace {

// A class name by its list position; a position the dialogs cannot store
// prints no name.
std::string ClassName(const WorkingSet& w, Integer index) {
    using Names = decltype(w.CraneClassNames);
    // The bounds come from the array's own type, so an index outside them returns an empty string
    // instead of throwing.
    if (index < Names::lbound() || index > Names::ubound()) return {};
    return w.CraneClassNames[index];
}

// A bold label followed by its regular text, on the current line.
void LabelledText(Report& r, const std::string& label, const std::string& text) {
    r.page.SetBold(true);
    FollowText(r, label);
    r.page.SetBold(false);
    FollowText(r, text);
}

}  // namespace

void PrintCraneAndLoadCombinations(Report& r) {
    WorkingSet& w = r.m.Work;
    const ProjectRecord& p = r.m.Project;
    // Scope 1 prints ULS alone, 2 adds SLS, and 3 or more adds FLS as well.
    const Integer scope = r.m.Status.PrintScope;
    const bool overhead = p.CraneType == 1;
    const bool twoCranes = p.NumCranes == 2;

    w.PrintPosY += 0.5F;
    w.ReportFontSize = kReportFontSize;
    PrintHeading(r, "Crane & Loadcombinations:");

    w.PrintPosY += 1;
    double y = w.PrintPosY;
    PlaceText(r, w.ColStops1[1], y, "Cranetype: ");
    PlaceText(r, w.ColStops1[2] + 6, y, overhead ? "Overhead Crane" : "Monorail");
    PlaceText(r, w.ColStops2[1], y,
              overhead ? "Craneclass Crane 1: " + ClassName(w, p.CraneClass1)
                       : "Craneclass: " + ClassName(w, p.MonorailClass));
    if (twoCranes) {
        PlaceText(r, w.ColStops3[1], y, "Craneclass Crane 2: " + ClassName(w, p.CraneClass2));
        PlaceText(r, w.ColStops4[1], y, p.CraneOperation == 1 ? "Acting Independently" : "Acting Simultaneously");
    }

    // This must run before the labelled texts below, which read CombTextULS, CombTextSLS and
    // CombTextFLS from the working set.
    BuildCombTexts(p, w, CombTextForm::Report);

    w.PrintPosY += 1;
    StartLine(r, w.ColStops1[1], w.PrintPosY);
    LabelledText(r, "ULS: ", w.CombTextULS + "  ");
    if (scope > 1) LabelledText(r, "SLS: ", w.CombTextSLS + "  ");
    if (scope > 2) LabelledText(r, "FLS: ", w.CombTextFLS);

    if (p.GangwayLoad != 0) {
        w.PrintPosY += 1;
        PlaceText(r, w.ColStops1[1], w.PrintPosY,
                  "Load on gangway qk = " + FormatNumber(p.GangwayLoad, "0.0") + " kN/m");
    }

    std::string options;
    // Both options share one line; the padding blanks set the second option apart when both hold.
    if (p.LoadStartStopOutside == 1) options = "The crane start/stop outside the beam      ";
    if (p.ConstantCraneDistance == 1.0F) options += "Constant distance between the cranes";
    if (p.LoadStartStopOutside == 1 || p.ConstantCraneDistance == 1.0F) {
        w.PrintPosY += 1;
        PlaceText(r, w.ColStops1[1], w.PrintPosY, options);
    }

    w.PrintPosY += 1.5F;
    ClosingRule(r);
}

}  // namespace tavrik
