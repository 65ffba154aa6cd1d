#pragma once
// The ultimate-limit-state envelopes of the vertical bending moment My and
// the shear force Vz along the girder, with the support reactions Rz.
#include "diagrams/draw_surface.h"
#include "model/model.h"

namespace tavrik {

// True when the results of a run are there for every span of the project
// (the envelopes, the per-span extremes and the reactions the diagram reads).
bool UlsMyVzResultsPresent(const Model& m);

// Draws the diagram; false, with nothing drawn, when the results are not
// there (UlsMyVzResultsPresent). A girder without length gets its set-up and
// title only.
bool DrawULSMyVz(Model& m, DrawSurface& target, double X0, double Y0, int mode);

}  // namespace tavrik
