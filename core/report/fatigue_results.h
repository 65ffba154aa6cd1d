#pragma once
// The fatigue results block of the full report: under "FLS - Fatigue
// Control" the governing row of every fatigue detail selected in the block
// of the crane type, one line each. It follows the ULS and SLS results block
// directly and leaves PrintPosY on its last line.
#include "report/report_grid.h"

namespace tavrik {

void PrintFatigueResultsOverheadCrane(Report& r);
void PrintFatigueResultsMonorail(Report& r);

}  // namespace tavrik
