#pragma once
// The fourth input block of every report: the lateral-torsional buckling
// factors C1, C2, C3 for span (positive) and, with more than one span,
// support (negative) moment, the buckling-curve rule and the load level.
#include "report/report_grid.h"

namespace tavrik {

// Leaves PrintPosY on the block's last line, 6.2 lines further down; no rule.
void PrintLateralTorsionalBuckling(Report& r);

}  // namespace tavrik
