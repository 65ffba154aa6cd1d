#pragma once
// Small helpers shared by the welded, rolled and plated section procedures.
#include "model/model.h"

namespace tavrik::detail {

inline double Cube(double x) { return x * x * x; }

// Steel of the plates of welded and reinforced sections, kg/mm3.
inline constexpr double kSteelDensity = 7.9e-6;

// Height of the load point above the shear centre for the project's load
// level: 1 top of rail, 2 top of flange, 3 shear centre, any other value the
// upper face of the bottom flange. zc is the centroid, zs the shear centre
// above it.
inline double LoadPointHeight(const Model& m, double h, double tf2, double zc, double zs) {
    switch (m.Project.LoadLevel) {
        case 1: return (h - zc) + double(m.Work.CurrentRail.Hr) - zs;
        case 2: return (h - zc) - zs;
        case 3: return 0;
        default: return -((zc - tf2) + zs);
    }
}

// z_j of the compressed flange whose share of Iz is beta.
inline double MonoSymmetryTerm(double beta, double hs) {
    const double f = beta > 0.5 ? 0.4 : 0.5;
    return f * (2 * beta - 1) * hs;
}

}  // namespace tavrik::detail
