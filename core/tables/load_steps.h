#pragma once
// The load-step table: where the first wheels of crane 1 and crane 2 stood
// and what they carried at every wheel-train step of the last traced
// moving-load analysis.
#include "model/model.h"
#include "tables/result_table.h"

namespace tavrik {

// A number in its plain form: the shortest general form with at most seven
// significant digits, no trailing zeros, no leading blank, "." as the
// decimal point, and an exponent only where the digits do not suffice
// (1200, 52.5, 0.3333333, 1E-07, 1.234568E+08).
Text PlainNumber(Single v);

// Nine columns; one row per step 0..N of the trace, none before the first
// run.
ResultTable WriteLoadStepList(const Model& m);

}  // namespace tavrik
