#pragma once
// The ULS and SLS results block: under "Results: " the governing row of
// every ultimate-limit-state check and, beyond "Print ULS", of the
// deflection checks. It starts on PrintPosY and leaves PrintPosY on its last
// line, with no blank line and no rule after it.
#include "report/report_grid.h"

namespace tavrik {

void PrintResultsULSSLS(Report& r);

}  // namespace tavrik
