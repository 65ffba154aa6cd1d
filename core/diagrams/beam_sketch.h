#pragma once
// The beam data sketch: the girder with its supports, span profiles and
// lengths, the beam splices of the fatigue details, and the wheel train with
// its loads and spacings; 1000 by 100 drawing units. The girder is always to
// scale; a short train is enlarged, and the title then says so.
#include "diagrams/draw_surface.h"
#include "model/model.h"

namespace tavrik {

// Overhead crane: supports below the girder, the train of one or two cranes
// above it.
void DrawBeamDataOverheadCrane(Model& m, DrawSurface& target, double X0, double Y0, int mode);
// Monorail: the picture mirrored about the girder, the hoist hanging below.
void DrawBeamDataMonorail(Model& m, DrawSurface& target, double X0, double Y0, int mode);
// Of the sketch of the project's crane type only the frame, the title and
// the list of distinct profiles at its right side, where the full sketch
// places them: how far down the list runs, which with many profiles is past
// the frame.
void DrawBeamDataProfileList(Model& m, DrawSurface& target, double X0, double Y0, int mode);

}  // namespace tavrik
