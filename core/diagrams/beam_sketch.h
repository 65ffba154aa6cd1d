#pragma once
// The beam data sketch: the girder with its supports, span profiles and
// lengths, the beam splices of the fatigue details, and the wheel train with
// its loads and spacings; 1000 by 100 drawing units. The girder is always to
// scale; a short train is enlarged, also until its wheel loads and spacings
// can be read apart, and the title then says so. No text stands on another:
// a text moves beside or away from the girder where its place is taken, and
// is left out where there is no room.
#include "diagrams/draw_surface.h"
#include "model/model.h"

namespace tavrik {

// Overhead crane: supports below the girder, the train of one or two cranes
// above it.
void DrawBeamDataOverheadCrane(Model& m, DrawSurface& target, double X0, double Y0, int mode);
// Monorail: the picture mirrored about the girder, the hoist hanging below.
void DrawBeamDataMonorail(Model& m, DrawSurface& target, double X0, double Y0, int mode);
// Of the sketch of the project's crane type only the frame, the title and
// the list of distinct profiles, where the full sketch places them (at its
// right side, or on the printed page in rows below the frame when it would
// cross the girder or another text there): how far down the list runs.
void DrawBeamDataProfileList(Model& m, DrawSurface& target, double X0, double Y0, int mode);

}  // namespace tavrik
