#pragma once
#include "model/vb_types.h"

namespace tavrik {

// One crane rail or flat bar of the rail table.
struct RailRec {
    Text Id;           // "A" crane rail, "P" flat bar
    Text Designation;  // key of the lookup
    Single Ax = 0, Mass = 0, Hr = 0, Br = 0, Kr = 0, R1 = 0, E1 = 0, Iy = 0;
    Single H2 = 0, H3 = 0, F2 = 0, F3 = 0;
    Single AxWorn = 0, IyWorn = 0;  // rail with 25 % head wear, set by the checks

    bool operator==(const RailRec&) const = default;
};

// One row of the steel-grade table.
struct SteelGradeRec {
    Text MatName;
    Single Fyk1 = 0;  // thickness up to 40 mm
    Single Fyk2 = 0;  // over 40 up to 80 mm (plates of that thickness, SteelOf)

    bool operator==(const SteelGradeRec&) const = default;
};

}  // namespace tavrik
