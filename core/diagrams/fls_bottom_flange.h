#pragma once
// The fatigue stresses in the girder's bottom flange of one load pass: the
// maximum and minimum stress at every station (upper part of the picture,
// clears it) and the stress range (drawn below it into the same picture).
// Set 1 is crane 1 alone, both cranes as one train or the monorail; set 2
// crane 2 alone.
#include "diagrams/draw_surface.h"
#include "model/model.h"

namespace tavrik {

// True when set 1 or 2 holds the arrays the diagrams read for every span.
bool FlsBottomFlangeStressPresent(const Model& m, int set);
bool FlsBottomFlangeRangePresent(const Model& m, int set);

// Each returns false, with nothing drawn, when its results are not there.
bool DrawFLSStressBottomFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawFLSStressBottomFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawFLSStressRangeBottomFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawFLSStressRangeBottomFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode);

}  // namespace tavrik
