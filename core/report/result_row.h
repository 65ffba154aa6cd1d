#pragma once
// The form in which the result blocks print a governing check row: label and
// formula at the first column stop, the ratio at the first stop of the last
// quarter (red when it reads above 1.0), the criterion six columns further,
// or further still when the ratio is wider, so that a blank parts them.
// Texts are placed, never cut: a long formula runs into the ratio.
#include <string>

#include "report/report_grid.h"

namespace tavrik {

// The typeface of the result blocks: the report's own face, never an
// unnamed one.
inline const std::string kResultFont = kReportFont;

// The result blocks' font: their face at the report's size.
void UseResultFont(Report& r);

// One line down, an underlined group heading ("ULS") at the first column
// stop.
void PrintGroupHeading(Report& r, const std::string& text);

// One line down, the governing row g. Label and formula are printed at
// `formulaSize` points (0: the report's size); ratio and criterion always at
// the report's size. A ratio that does not read as a number prints black.
void PrintResultRow(Report& r, const DynArray<Text>& g, double formulaSize = 0);

// Whether g holds a governing row: elements 1 to 4, not all of them empty.
bool HasGoverningRow(const DynArray<Text>& g);

}  // namespace tavrik
