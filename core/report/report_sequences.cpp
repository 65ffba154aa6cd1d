#include "report/report_sequences.h"

#include <algorithm>

#include "diagrams/beam_sketch.h"
#include "diagrams/fls_bottom_flange.h"
#include "diagrams/fls_reactions.h"
#include "diagrams/fls_stress_ranges.h"
#include "diagrams/sls_diagrams.h"
#include "diagrams/uls_diagrams.h"
#include "fatigue/fatigue_block.h"
#include "report/crane_block.h"
#include "report/diagram_extent.h"
#include "report/fatigue_details_block.h"
#include "report/fatigue_results.h"
#include "report/general_data.h"
#include "report/ltb_block.h"
#include "report/profile_block.h"
#include "report/results_compressed.h"
#include "report/results_uls_sls.h"
#include "tables/table_reads.h"

namespace tavrik {

namespace {

constexpr double kSketchScale = 1400;
constexpr double kResultScale = 2000;

bool Overhead(const Report& r) { return r.m.Project.CraneType == 1; }
bool LoadsInY(const Report& r) { return IsTrue(r.m.Project.LoadsInY); }

// Whether the page holds more than its header and the half line under it:
// output that does not fit goes to a new page only then, since a new page
// would give it no more room.
bool PageInUse(const Report& r) { return static_cast<Single>(PageLine(r, r.m.Work.PrintPosY)) > 9.45F; }

// A new page whose output starts half a line under its header.
void NewPageBelowHeader(Report& r) {
    NewReportPage(r);
    r.m.Work.PrintPosY += 0.5F;
}

// A new page in the middle of the diagrams: the header on the text grid,
// half a line of room, then the diagram scale again.
void BreakBeforeDiagrams(Report& r, double height) {
    UseTextGrid(r);
    NewPageBelowHeader(r);
    UseDiagramScale(r, height);
}

// A diagram that begins a page stands under its header. One that draws
// above its origin (a deflection diagram's title, on a short page) would
// reach the header's closing rule: it then starts lower, so that its top
// stands half a line under the rule.
void ClearOfHeader(Report& r, double height, const DiagramProcedure& draw) {
    WorkingSet& w = r.m.Work;
    const double linesToUnits = height / w.LinesPerPage;
    const double top = DiagramReach(r, DiagramOrigin(r, height), draw).top;
    if (!(top < (kFirstLineUnderHeader - 0.5 - 1e-3) * linesToUnits)) return;
    AdvanceLines(r, kFirstLineUnderHeader - top / linesToUnits);
}

// Places a diagram of the group in the scale of `height` units; a diagram
// that would reach below the page goes on a new page, unless the page holds
// nothing yet but its header. Returns the origin it was drawn at.
double Diagram(Report& r, double height, double fraction, const DiagramProcedure& draw) {
    if (PageInUse(r) && DiagramBottom(r, DiagramOrigin(r, height), draw) > height) BreakBeforeDiagrams(r, height);
    if (!PageInUse(r)) ClearOfHeader(r, height, draw);
    const double y0 = DiagramOrigin(r, height);
    PlaceDiagram(r, height, fraction, draw);
    return y0;
}

// The beam sketch lists the girder's distinct profiles downwards from its
// top at its right side; with more than a few the list runs past the
// sketch's room and would be overprinted by the next diagram. The next one
// then starts a small gap below the sketch's lowest drawing. A list within
// the room keeps the sketch's own advance.
void ClearOfProfileList(Report& r, double y0, const DiagramProcedure& sketch) {
    constexpr double kGap = 5;  // units of the diagram scale, about a millimetre on A4
    const double list = DiagramBottom(r, y0, DrawBeamDataProfileList);
    if (list <= DiagramOrigin(r, kSketchScale)) return;
    const double bottom = std::max(list, DiagramBottom(r, y0, sketch));
    WorkingSet& w = r.m.Work;
    w.PrintPosY = static_cast<Single>(BlockLine(r, (bottom + kGap) / kSketchScale * w.LinesPerPage));
}

// The results printed from PrintPosY on: their own lines and the lines
// their wrapped texts add; a new page first when they would reach below the
// page.
void PrintResults(Report& r, int lines, const std::function<void(Report&)>& results) {
    const WorkingSet& w = r.m.Work;
    const double wrapped = LinesWrappedBy(r, results);
    if (PageInUse(r) && PageLine(r, w.PrintPosY) + lines + wrapped > w.LinesPerPage) NewPageBelowHeader(r);
    results(r);
}

int SelectedFatigueDetails(const Report& r) {
    const FatigueBlockRec& b = FatigueBlockInUse(r.m.Project);
    int n = 0;
    for (int k = 1; k <= 6; ++k) n += DetailChecked(b, k) ? 1 : 0;
    return n;
}

// Lines of the ULS and SLS results: heading, "ULS", four rows, the von Mises
// row of a monorail, and with SLS its heading and one or two rows.
int UlsSlsLines(const Report& r) {
    int n = 6 + (Overhead(r) ? 0 : 1);
    if (r.m.Status.PrintScope > 1) n += 2 + (LoadsInY(r) ? 1 : 0);
    return n;
}

// Header of page 1, the input blocks and the page-break test.
void InputPart(Report& r, bool fatigueDetails) {
    WorkingSet& w = r.m.Work;
    SetUpReportPage(r);
    PrintGeneralData(r);
    PrintCraneAndLoadCombinations(r);
    w.PrintPosY += 0.5F;
    PrintProfileData(r);
    w.PrintPosY += kRuleBelowProfileBlock;
    ClosingRule(r);
    PrintLateralTorsionalBuckling(r);
    if (fatigueDetails) Overhead(r) ? PrintFatigueDetailsOverheadCrane(r) : PrintFatigueDetailsMonorail(r);
    w.PrintPosY += 1.5F;
    PageBreakTest(r);
}

// The beam data sketch and the ULS vertical-bending diagram.
void FirstDiagramGroup(Report& r) {
    UseDiagramScale(r, kSketchScale);
    const DiagramProcedure sketch = Overhead(r) ? DrawBeamDataOverheadCrane : DrawBeamDataMonorail;
    ClearOfProfileList(r, Diagram(r, kSketchScale, 0.075, sketch), sketch);
    Diagram(r, kSketchScale, 0.15, DrawULSMyVz);
}

}  // namespace

void PrintReportAll(Report& r) {
    WorkingSet& w = r.m.Work;
    InputPart(r, true);
    FirstDiagramGroup(r);

    UseDiagramScale(r, kResultScale);
    Diagram(r, kResultScale, 0.051, DrawSLSUz);
    if (LoadsInY(r)) Diagram(r, kResultScale, 0.05, DrawSLSUy);

    // The fatigue diagrams always start a page of their own; its header
    // keeps the diagrams' typeface.
    BreakBeforeDiagrams(r, kResultScale);
    Diagram(r, kResultScale, 0.052, DrawFLSStressRangeTopFlangeCrane1);
    Diagram(r, kResultScale, 0.052, DrawFLSStressRangeBottomFlangeCrane1);
    Diagram(r, kResultScale, 0.052, DrawFLSShearRangeWebCrane1);
    Diagram(r, kResultScale, 0.072, DrawFLSReactions);

    UseTextGrid(r);
    w.PrintPosY += 0.5F;
    PrintResults(r, UlsSlsLines(r) + 1 + SelectedFatigueDetails(r), [](Report& page) {
        PrintResultsULSSLS(page);
        Overhead(page) ? PrintFatigueResultsOverheadCrane(page) : PrintFatigueResultsMonorail(page);
    });
}

void PrintReportSelected(Report& r) {
    WorkingSet& w = r.m.Work;
    const Integer scope = r.m.Status.PrintScope;
    InputPart(r, scope == 4);
    FirstDiagramGroup(r);

    if (scope == 2) {
        UseDiagramScale(r, kResultScale);
        Diagram(r, kResultScale, 0.05, DrawSLSUz);
        if (LoadsInY(r)) Diagram(r, kResultScale, 0.05, DrawSLSUy);
    } else if (scope == 4) {
        UseDiagramScale(r, kResultScale);
        // The deflection of the results' SLS row.
        Diagram(r, kResultScale, 0.052, VerticalDeflectionGoverns(r.m) ? DrawSLSUz : DrawSLSUy);
        Diagram(r, kResultScale, 0.052, DrawFLSStressRangeTopFlangeCrane1);
        Diagram(r, kResultScale, 0.05, DrawFLSShearRangeWebCrane1);
    }

    UseTextGrid(r);
    w.PrintPosY += 0.5F;
    if (scope == 4) PrintResults(r, 7, PrintResultsCompressed);
    else PrintResults(r, UlsSlsLines(r), PrintResultsULSSLS);
}

}  // namespace tavrik
