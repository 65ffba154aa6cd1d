#pragma once
// A wheel standing exactly on a station or on a support: the shear there has
// two values, just left and just right of the wheel, and the shear
// envelopes keep the worse of them. The station values count the wheel on
// one side only: just right of an inner station (the value left of the
// wheel); over a support inside the span it was placed in, so that its load
// enters that support's reaction. Its value on the other side differs by the
// wheel's load, and the next position 200 mm on does not come back to it.
// Moments and reactions are the same on both sides.
#include <cmath>

#include "model/vb_types.h"

namespace tavrik {

// Station `station` (1..21) of span `span`, where the shear on the other
// side of the wheel is the counted shear plus `sign` times its load.
struct ShearSide {
    int span = 0;
    int station = 0;
    double sign = 0;
};

// The stations a wheel at distance a from the left support of span `span`
// (length L, L32 the same as a 32-bit float) stands on, of a girder of n
// spans; at most two (both sides of an inner support). A wheel stands on a
// station when the station's x, as a 32-bit float like the wheel's a, is a.
inline int WheelShearSides(int span, Single a, double L, Single L32, int n, ShearSide (&out)[2]) {
    int count = 0;
    if (a == L32) {
        // Counted just inside this span (-P at station 21). On the other
        // side, just inside the next span (or over the last support),
        // station 21 lacks it and station 1 of the next span has it.
        out[count++] = {span, 21, 1.0};
        if (span < n) out[count++] = {span + 1, 1, 1.0};
        return count;
    }
    const double nearest = std::nearbyint(static_cast<double>(a) * 20.0 / L);
    if (!(nearest >= 0 && nearest <= 20)) return 0;
    const int s = static_cast<int>(nearest) + 1;
    const double x = (s - 1) * L / 20.0;
    if (static_cast<Single>(x) != a) return 0;
    // Counted right of the station (x <= a): the other side lacks +P (L -
    // a) / L and has -P a / L; counted left of it, the other way round.
    out[count++] = {span, s, x <= a ? -1.0 : 1.0};
    // On the left support of an upper span: just inside the lower span,
    // that span's station 21 has it.
    if (s == 1 && span > 1) out[count++] = {span - 1, 21, -1.0};
    return count;
}

}  // namespace tavrik
