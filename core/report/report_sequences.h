#pragma once
// The four printed reports, one copy each: page set-up and header, the input
// blocks, the single page-break test, the diagrams of the scope in the
// diagram scale, and the result blocks.
//
// Beyond the fixed page sequence, no output is left below the printable
// area: a diagram whose frame would run off the page, or a results part that
// would, starts a new page with its header first. The beam sketch's list of
// the girder's profiles, which runs below the sketch's room when there are
// more than a few, moves the next diagram down below it. When everything
// fits the pages are exactly the fixed sequence.
#include "report/report_grid.h"

namespace tavrik {

// "Print ULS+SLS+FLS": two pages, three when the input part passes 0.85 of
// the page.
void PrintReportAll(Report& r);
// "Print ULS", "Print ULS+SLS" and "Print Compressed" by the model's
// PrintScope (1, 2, 4): one page, two when the input part passes 0.85 of the
// page.
void PrintReportSelected(Report& r);

}  // namespace tavrik
