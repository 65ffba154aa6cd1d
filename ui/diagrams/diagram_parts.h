#pragma once
// The sketches and diagrams as the main window draws them on its pictures
// (origin 0, 0, screen mode).
#include "diagrams/draw_surface.h"
#include "model/model.h"
#include "shared/subsystems.h"

namespace tavrik::ui {

// Which result diagrams the program draws.
bool DiagramBuilt(Diagram d);
// Whether the results a diagram reads are there for the project's spans.
bool DiagramReady(const Model& m, Diagram d);
// Draws a diagram on the screen picture; a diagram not built, or without
// its results, draws nothing.
void DrawDiagramOnScreen(Model& m, Diagram d, DrawSurface& s);

void DrawBeamOverheadOnScreen(Model& m, DrawSurface& s);
void DrawBeamMonorailOnScreen(Model& m, DrawSurface& s);

// Puts the sketches and diagrams into the program's parts.
void AddDiagramParts(Subsystems& parts);

}  // namespace tavrik::ui
