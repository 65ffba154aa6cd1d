#pragma once
// The head of every report page: title and page number, subtitle and date,
// version line and time, heavy rule, project and file, identification, thin
// rule. It starts at PrintPosY and leaves PrintPosY 6.9 lines lower, on its
// closing rule, with the report font's size, regular, black, and the thin pen.
#include "report/report_grid.h"

namespace tavrik {

void PrintPageHeader(Report& r, Integer page);

// The header's texts, for tests and for the page.
std::string HeaderDateText(const ReportClock& clock);
std::string HeaderTimeText(const ReportClock& clock);

}  // namespace tavrik
