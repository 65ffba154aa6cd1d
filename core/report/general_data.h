#pragma once
// The first input block of every report: steel grade, yield strength,
// modulus of elasticity and the partial factors of resistance, and in the
// full and the compressed report the partial factors of fatigue.
#include "report/report_grid.h"

namespace tavrik {

// Starts half a line below PrintPosY and leaves PrintPosY on its closing
// rule: 3 lines further down for "Print ULS" and "Print ULS+SLS", 4 for the
// scopes with fatigue.
void PrintGeneralData(Report& r);

}  // namespace tavrik
