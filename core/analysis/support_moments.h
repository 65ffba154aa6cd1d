#pragma once
// Right-hand sides of the three-moment equations for the current wheel
// position and their solution: the bending moments over the inner supports.
// Only for girders of two or more spans.
#include "model/model.h"

namespace tavrik {

// RhsY, RhsZ (1 To n-1): end rotations of the simply supported spans under
// the span loads (vertical only) and the wheels on the girder.
void BuildLoadVectors(Model& m);

// Reduces FlexMatrixY/Z and RhsY/Z in place (they must be rebuilt before the
// next solution) and fills SupportMomentY/Z (1 To n-1), N mm, sagging positive.
void SolveSupportMoments(Model& m);

}  // namespace tavrik
