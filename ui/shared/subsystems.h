#pragma once
// The parts of the program that the main window starts but that live in
// their own modules: the input dialogs, the calculation, the result tables,
// the sketches and diagrams and the printed report. A part that is not in the
// program (an empty function) leaves its menu items, buttons and tree nodes
// disabled; adding it is one assignment where the program is put together.
// It lies with the shared pieces so that the parts that fill it (the
// diagrams, the result lists) need not include the main window.
#include <functional>

#include "analysis/progress.h"
#include "diagrams/draw_surface.h"
#include "model/model.h"
#include "shared/dialog_host.h"

class QTreeWidget;
class QWidget;

namespace tavrik::ui {

class FrmVelko;

// The diagrams of the result tree, in the order of their drawing procedures.
enum class Diagram {
    ULSMyVz,
    ULSMzVy,
    SLSUz,
    SLSUy,
    FLSStressTopFlangeCrane1,
    FLSStressRangeTopFlangeCrane1,
    FLSStressBottomFlangeCrane1,
    FLSStressRangeBottomFlangeCrane1,
    FLSShearStressWebCrane1,
    FLSShearRangeWebCrane1,
    FLSStressTopFlangeCrane2,
    FLSStressRangeTopFlangeCrane2,
    FLSStressBottomFlangeCrane2,
    FLSStressRangeBottomFlangeCrane2,
    FLSShearStressWebCrane2,
    FLSShearRangeWebCrane2,
    FLSReactions,
};

// The summaries of the main window's result list.
enum class Summary { ULS, ULSSLS, ULSSLSFLS, Governing };

struct Subsystems {
    // A dialog or window opened by the main window. Modal dialogs return when
    // they are closed; modeless ones return at once.
    using Window = std::function<void(FrmVelko&)>;

    Window setup;            // design factors, modal
    Window profile;          // profile dialog, modal
    Window beam;             // span dialog, modal
    Window rail;             // rail dialog, modal
    Window buckling;         // lateral-torsional buckling dialog, modal
    Window loadOverhead;     // overhead-crane load dialog, modal
    Window loadMonorail;     // monorail load dialog, modal
    Window fatigueOverhead;  // fatigue details of the overhead crane, modeless
    Window fatigueMonorail;  // fatigue details of the monorail, modeless
    Window tempResults;      // load-step table, modeless, without owner
    Window detailedResults;  // detailed results, modeless, without owner
    // The printed report of the model's PrintScope (it asks for the printer).
    Window printReport;
    // The profile dialog opened over another dialog (the span dialog's "Add
    // New Profile"), modal: `closed` runs when it closes, `buckling` opens
    // the buckling dialog over it. Empty: that button opens nothing.
    std::function<void(FrmVelko&, QWidget* owner, std::function<void()> closed, DialogHost::OwnedDialog buckling)>
        profileOver;

    // The calculation run: input check and fit test (showing their own
    // messages), then the analyses, the checks and the fatigue assessment.
    // It calls progress.RunStarting() once the input is accepted. Returns
    // true when the run completed; the window then publishes the results.
    std::function<bool(FrmVelko&, ProgressSink& progress)> runCalculation;

    // The beam data sketch of each crane type, drawn on the screen picture
    // (origin 0, 0, screen mode).
    std::function<void(Model&, DrawSurface&)> drawBeamOverhead;
    std::function<void(Model&, DrawSurface&)> drawBeamMonorail;
    // A result diagram on the screen picture.
    std::function<void(Model&, Diagram, DrawSurface&)> drawDiagram;
    // The diagrams drawDiagram draws (the nodes of the others stay
    // disabled); empty: all of them.
    std::function<bool(Diagram)> diagramBuilt;
    // Whether the results a diagram reads are there for the project's spans;
    // a diagram without them is refused like one before a run. Empty: always.
    std::function<bool(const Model&, Diagram)> diagramReady;
    // Fills the result list with a summary of the last run.
    std::function<void(Model&, Summary, QTreeWidget&)> writeSummary;
};

}  // namespace tavrik::ui
