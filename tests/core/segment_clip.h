#pragma once

// Whether a drawn segment runs through a box: shared by the measurements of
// pictures (in pixels) and of printed pages (in points).

#include <algorithm>

#include "diagrams/recording_surface.h"

namespace tavrik::testing {

// Liang-Barsky against the box from (x1, y1) to (x2, y2); a segment that only
// touches the box, or a box with no inside, does not count.
inline bool SegmentThroughBox(DrawPoint p, DrawPoint q, double x1, double y1, double x2, double y2) {
    if (x1 >= x2 || y1 >= y2) return false;
    double t0 = 0, t1 = 1;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double pk[4] = {-dx, dx, -dy, dy};
    const double qk[4] = {p.x - x1, x2 - p.x, p.y - y1, y2 - p.y};
    for (int k = 0; k < 4; ++k) {
        if (pk[k] == 0) {
            if (qk[k] < 0) return false;
            continue;
        }
        const double r = qk[k] / pk[k];
        if (pk[k] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return t1 - t0 > 1e-9;
}

}  // namespace tavrik::testing
