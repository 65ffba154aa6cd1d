#pragma once
// One copy of a printed report on the page: PrintReportAll the full report
// ("Print ULS+SLS+FLS"), PrintReportSelected the report of the other scopes
// as the model's PrintScope says. Each starts with the page set-up; neither
// ends the printer's document.
#include "report/report_grid.h"

namespace tavrik {

void PrintReportAll(Report& r);
void PrintReportSelected(Report& r);

}  // namespace tavrik
