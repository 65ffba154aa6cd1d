#pragma once
// The fatigue stress ranges of one load pass along the girder: for one
// stress point (top flange, bottom flange, web) and one crane, the range at
// every station as a blue curve hanging below the axis and each span's
// largest range labelled with its value and its position in the span. On
// the screen it is drawn below the stresses of the same point without
// clearing the picture; on the page in a frame of its own, half as high.
// The bottom flange's members are declared in fls_bottom_flange.h.
#include "diagrams/draw_surface.h"
#include "diagrams/fls_stresses.h"
#include "model/model.h"

namespace tavrik {

// One member of the family: its stress point, set and titles, named as
// those of the stress diagrams are.
using FlsRangeMember = FlsStressMember;

// True when the member's set holds the range arrays for every span.
bool FlsRangePresent(const Model& m, FlsRangeMember::Point point, int set);

// Draws one member; false, with nothing drawn, when its results are not there.
bool DrawFLSStressRange(Model& m, DrawSurface& target, double X0, double Y0, int mode, const FlsRangeMember& member);

bool DrawFLSStressRangeTopFlangeCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawFLSStressRangeTopFlangeCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawFLSShearRangeWebCrane1(Model& m, DrawSurface& target, double X0, double Y0, int mode);
bool DrawFLSShearRangeWebCrane2(Model& m, DrawSurface& target, double X0, double Y0, int mode);

}  // namespace tavrik
