#pragma once
// The serviceability deflection envelopes: the vertical deflection Uz and
// the horizontal deflection Uy of largest magnitude at every station, hung
// below their axis, with each span's largest deflection at mid-span. On the
// screen both share one picture (Uz above, Uy below), which the caller
// clears; on the page each has a frame of its own.
#include "diagrams/draw_surface.h"
#include "model/model.h"

namespace tavrik {

// True when a run's deflections are there for every span of the project.
// The horizontal ones are needed only when the project has horizontal loads.
bool SlsUzResultsPresent(const Model& m);
bool SlsUyResultsPresent(const Model& m);

// Each returns false, with nothing drawn, when its results are not there.
// Without horizontal loads DrawSLSUy draws its title and axis only.
bool DrawSLSUz(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawSLSUy(Model& m, DrawSurface& target, double X0, double Y0, int mode);

}  // namespace tavrik
