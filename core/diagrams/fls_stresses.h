#pragma once
// The largest and smallest fatigue stress of one load pass at every station:
// the normal stress in the top flange and the shear stress in the web, for
// crane 1 (set 1: crane 1 alone, both cranes as one train, or the monorail)
// and crane 2 (set 2). The maximum is a red curve above the axis, the
// minimum a blue one below it, on one scale. Drawn on the screen picture,
// which it clears; the stress-range diagram of the same point follows below.
#include "diagrams/draw_surface.h"
#include "model/model.h"

namespace tavrik {

// True when set 1 or 2 holds the arrays the diagrams read for every span.
bool FlsTopFlangeStressPresent(const Model& m, int set);
bool FlsWebStressPresent(const Model& m, int set);

// Each returns false, with nothing drawn, when its results are not there.
bool DrawFLSStressTopFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawFLSStressTopFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawFLSShearStressWebCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawFLSShearStressWebCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode);

}  // namespace tavrik
