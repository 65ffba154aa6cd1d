#pragma once
// The second input block of every report: crane type and classes, the load
// combinations of the limit states the report covers, the gangway load and
// the crane-movement options. It builds the three combination texts afresh
// (without their labels) before it prints them.
#include "report/report_grid.h"

namespace tavrik {

// Leaves PrintPosY on the block's closing rule, 4 to 6 lines further down.
void PrintCraneAndLoadCombinations(Report& r);

}  // namespace tavrik
