#pragma once
// The ultimate-limit-state envelopes of horizontal bending: the moment Mz
// and the shear force Vy along the girder, with the horizontal support
// reactions Ry. Drawn on the screen picture, which it clears.
#include "diagrams/draw_surface.h"
#include "model/model.h"

namespace tavrik {

// True when the horizontal envelopes, per-span extremes and reactions of a
// run are there for every span of the project.
bool UlsMzVyResultsPresent(const Model& m);

// Draws the diagram; false, with nothing drawn, when the results are not
// there. A girder without length gets its set-up and title only.
bool DrawULSMzVy(Model& m, DrawSurface& target, double X0, double Y0, int mode);

}  // namespace tavrik
