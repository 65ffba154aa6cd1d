/*
 * Binds each result diagram the program can draw to its drawing procedure and to a test of whether
 * its results exist, all in one table. It hands these lookups and the two beam sketches to the
 * program's parts as screen drawing functions. Every public lookup goes through Find, so a diagram
 * absent from the table counts as not built and not ready, and it draws nothing. The screen calls
 * pass 0, 0 for the origin and 0 for the last procedure argument.
 */
#include "diagrams/diagram_parts.h"

#include "diagrams/beam_sketch.h"
#include "diagrams/fls_bottom_flange.h"
#include "diagrams/fls_reactions.h"
#include "diagrams/fls_stress_ranges.h"
#include "diagrams/fls_stresses.h"
#include "diagrams/sls_diagrams.h"
#include "diagrams/uls_diagrams.h"
#include "diagrams/uls_horizontal.h"

namespace tavrik::ui {
namespace {

using Procedure = bool (*)(Model&, DrawSurface&, double, double, int);

// One table row. The ready test reads the model as const, while the draw procedure takes it
// mutable.
struct BuiltDiagram {
    Diagram diagram;
    Procedure draw;
    bool (*ready)(const Model&);
};

// Lookups do not depend on row order, but a diagram listed twice would only ever reach its first
// row. The FLS rows wrap shared tests in captureless lambdas, which convert to the plain function
// pointer, to fix the crane number (1 or 2) and the point (top flange or web).
const BuiltDiagram kBuilt[] = {
    {Diagram::ULSMyVz, DrawULSMyVz, UlsMyVzResultsPresent},
    {Diagram::ULSMzVy, DrawULSMzVy, UlsMzVyResultsPresent},
    {Diagram::SLSUz, DrawSLSUz, SlsUzResultsPresent},
    {Diagram::SLSUy, DrawSLSUy, SlsUyResultsPresent},
    {Diagram::FLSStressTopFlangeCrane1, DrawFLSStressTopFlangeCrane1,
     [](const Model& m) { return FlsTopFlangeStressPresent(m, 1); }},
    {Diagram::FLSStressRangeTopFlangeCrane1, DrawFLSStressRangeTopFlangeCrane1,
     [](const Model& m) { return FlsRangePresent(m, FlsRangeMember::Point::TopFlange, 1); }},
    {Diagram::FLSShearStressWebCrane1, DrawFLSShearStressWebCrane1,
     [](const Model& m) { return FlsWebStressPresent(m, 1); }},
    {Diagram::FLSShearRangeWebCrane1, DrawFLSShearRangeWebCrane1,
     [](const Model& m) { return FlsRangePresent(m, FlsRangeMember::Point::Web, 1); }},
    {Diagram::FLSStressTopFlangeCrane2, DrawFLSStressTopFlangeCrane2,
     [](const Model& m) { return FlsTopFlangeStressPresent(m, 2); }},
    {Diagram::FLSStressRangeTopFlangeCrane2, DrawFLSStressRangeTopFlangeCrane2,
     [](const Model& m) { return FlsRangePresent(m, FlsRangeMember::Point::TopFlange, 2); }},
    {Diagram::FLSShearStressWebCrane2, DrawFLSShearStressWebCrane2,
     [](const Model& m) { return FlsWebStressPresent(m, 2); }},
    {Diagram::FLSShearRangeWebCrane2, DrawFLSShearRangeWebCrane2,
     [](const Model& m) { return FlsRangePresent(m, FlsRangeMember::Point::Web, 2); }},
    {Diagram::FLSReactions, DrawFLSReactions, FlsReactionsPresent},
    {Diagram::FLSStressBottomFlangeCrane1, DrawFLSStressBottomFlangeCrane1,
     [](const Model& m) { return FlsBottomFlangeStressPresent(m, 1); }},
    {Diagram::FLSStressRangeBottomFlangeCrane1, DrawFLSStressRangeBottomFlangeCrane1,
     [](const Model& m) { return FlsBottomFlangeRangePresent(m, 1); }},
    {Diagram::FLSStressBottomFlangeCrane2, DrawFLSStressBottomFlangeCrane2,
     [](const Model& m) { return FlsBottomFlangeStressPresent(m, 2); }},
    {Diagram::FLSStressRangeBottomFlangeCrane2, DrawFLSStressRangeBottomFlangeCrane2,
     [](const Model& m) { return FlsBottomFlangeRangePresent(m, 2); }},
};

// A linear scan of the small table. It returns null for any diagram not listed in kBuilt.
const BuiltDiagram* Find(Diagram d) {
    for (const BuiltDiagram& b : kBuilt)
        if (b.diagram == d) return &b;
    return nullptr;
}

}  // namespace

bool DiagramBuilt(Diagram d) { return Find(d) != nullptr; }

// Short-circuits on a null row, so a diagram that is not built is simply not ready.
bool DiagramReady(const Model& m, Diagram d) {
    const BuiltDiagram* b = Find(d);
    return b && b->ready(m);
}

// The ready test is not consulted here, and the bool the procedure returns is dropped. A diagram
// missing from the table does nothing.
void DrawDiagramOnScreen(Model& m, Diagram d, DrawSurface& s) {
    if (const BuiltDiagram* b = Find(d)) b->draw(m, s, 0, 0, 0);
}

void DrawBeamOverheadOnScreen(Model& m, DrawSurface& s) { DrawBeamDataOverheadCrane(m, s, 0, 0, 0); }

void DrawBeamMonorailOnScreen(Model& m, DrawSurface& s) { DrawBeamDataMonorail(m, s, 0, 0, 0); }

// Only assigns function pointers into parts, so it must run before anything calls through them.
// Calling it again writes the same values.
void AddDiagramParts(Subsystems& parts) {
    parts.drawBeamOverhead = DrawBeamOverheadOnScreen;
    parts.drawBeamMonorail = DrawBeamMonorailOnScreen;
    parts.drawDiagram = DrawDiagramOnScreen;
    parts.diagramBuilt = DiagramBuilt;
    parts.diagramReady = DiagramReady;
}

}  // namespace tavrik::ui
