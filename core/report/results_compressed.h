#pragma once
// The compressed results block: under "Results: " one governing row each for
// ULS, SLS and FLS, the row with the greatest ratio among the governing rows
// the checks left. Always seven lines; PrintPosY ends 6 lines below its
// entry value, on the FLS row.
#include "report/report_grid.h"

namespace tavrik {

void PrintResultsCompressed(Report& r);

// Whether the vertical deflection governs the compressed report: always
// without horizontal loads, else only when its ratio is the greater (equal
// ratios give the horizontal one). The SLS row and the deflection diagram
// of that report follow it.
bool VerticalDeflectionGoverns(const Model& m);

}  // namespace tavrik
