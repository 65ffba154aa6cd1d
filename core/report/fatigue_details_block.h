#pragma once
// The last input block of the full and the compressed report: the sketch of
// the six fatigue details of the crane type and, beside it, one line group
// per selected detail (caption, categories, weld, support, splices).
#include "report/report_grid.h"

namespace tavrik {

// Each draws its own opening rule 1.5 lines below PrintPosY and leaves
// PrintPosY 11.5 lines lower, however many details it prints.
void PrintFatigueDetailsOverheadCrane(Report& r);
void PrintFatigueDetailsMonorail(Report& r);

}  // namespace tavrik
