#pragma once
// A wheel standing on a station or on a support: the shear there has two
// values, just left and just right of the wheel, and the shear envelopes
// keep the worse of them. The station values count the wheel on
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

// A wheel whose a lies within this distance of a station or a support
// stands on it. Positions are 32-bit floats formed by chains of additions,
// so a wheel that stands on a station in the decimal values typed (spans,
// spacings, gap) can come out a little beside it, and would then keep the
// shear of one side only. The distance is that rounding error on the
// longest girder the program accepts: the train takes at most 32 767 steps
// of 200 mm along it, so the girder less the train (with the train starting
// outside: the girder and the train) is shorter than 6 553 600 mm, and with
// any crane's train (below 1 800 000 mm) every coordinate on the girder
// lies below 2^23 mm = 8 388 608 mm, where 32-bit floats are 0.5 mm apart
// and one rounding errs by at most 0.25 mm. A wheel's coordinate passes
// through at most 8 roundings (load position plus step, three spacings, the
// crane gap plus crane 2's step, three spacings); the coordinate of its
// span's left support through at most 8 (a girder entered with the train
// starting outside begins at the train length, formed by 6; the
// whole-millimetre spans after it move it onto coarser grids at most once
// per power of two, 0.5 mm over all of them); a itself is rounded once:
// 17 x 0.25 = 4.25 mm. That is below 5 mm, half the station spacing of the
// shortest span (200 mm / 20), so a wheel never stands on two stations. On
// shorter girders the error is smaller and the distance only takes more
// positions on a station than rounding put there, whose shear beside the
// wheel the train also passes on its way between two steps.
inline constexpr double kOnStationTolerance = 4.25;  // mm

// The distance for a span of length L (mm): kOnStationTolerance, but less
// than half the station spacing on spans shorter than the program accepts,
// which the analysis is also exercised with, so that a wheel never stands
// on two stations.
inline double OnStationTolerance(double L) { return std::fmin(kOnStationTolerance, 0.45 * L / 20.0); }

// The stations a wheel at distance a from the left support of span `span`
// (length L, L32 the same as a 32-bit float) stands on, of a girder of n
// spans; at most two (both sides of an inner support).
inline int WheelShearSides(int span, Single a, double L, Single L32, int n, ShearSide (&out)[2]) {
    const double nearest = std::nearbyint(static_cast<double>(a) * 20.0 / L);
    if (!(nearest >= 0 && nearest <= 20)) return 0;
    const int s = static_cast<int>(nearest) + 1;
    const double x = s == 21 ? L : (s - 1) * L / 20.0;
    if (!(std::fabs(x - static_cast<double>(a)) <= OnStationTolerance(L))) return 0;
    int count = 0;
    // The side the station's value counts the wheel on, as the envelopes
    // count it: left of the wheel where x <= a (its value lacks the load,
    // the other side is P lower), right of it where x > a (the other side is
    // P higher). A wheel placed exactly over the right support counts inside
    // its span, right of station 21, so that its load enters that support's
    // reaction.
    const bool countedRight = x > a || (s == 21 && a == L32);
    out[count++] = {span, s, countedRight ? 1.0 : -1.0};
    if (s == 21) {
        // Over the right support: on the other side, just inside the next
        // span, station 1 of that span has the load as well.
        if (span < n && countedRight) out[count++] = {span + 1, 1, 1.0};
    } else if (s == 1 && span > 1) {
        // On the left support of an upper span: on the other side, just
        // inside the lower span, that span's station 21 has it too.
        out[count++] = {span - 1, 21, -1.0};
    }
    return count;
}

}  // namespace tavrik
