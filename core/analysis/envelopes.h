#pragma once
// Envelope updaters of the three limit states for the wheel-train position
// just solved (reference form: every array is rebuilt and scanned at every
// position). The drivers re-dimension the result arrays before the first
// position. Where a wheel stands on a station or a support, the
// shear envelopes there take the shear on either side of it and keep the
// worse (shear_sides.h); the current-position arrays, the moments and the
// reactions count it on one side only.
#include "model/model.h"

namespace tavrik {

void UpdateEnvelopesULS(Model& m);
void UpdateEnvelopesSLS(Model& m);
void UpdateEnvelopesFLS(Model& m);

// The last support's entries hold the extremes of the end shear of span n
// during an analysis; this turns them into reactions: new max = -old min,
// new min = -old max.
void ConvertLastSupportReactions(DynArray<Single>& max, DynArray<Single>& min, int lastSupport);
// Both the vertical and the horizontal ULS reactions of support n + 1.
void ConvertLastSupportReactionsULS(Model& m);

// x of station s (1..21) as the per-span rows store it.
inline Single StationX(int s, Long spanLength) {
    return static_cast<Single>((s - 1) / 20.0 * static_cast<double>(spanLength));
}

}  // namespace tavrik
