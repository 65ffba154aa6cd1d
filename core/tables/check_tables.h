#pragma once
// The detailed check tables: the static checks of every span with the crane
// positions that governed them, and the fatigue checks of every selected
// detail per span, support and splice. Rows the last run did not write show
// empty cells.
#include "model/model.h"
#include "tables/result_table.h"

namespace tavrik {

inline constexpr const char* kCranePositionNote = "Crane Position: Span/Distance from left wheel to left support";

// Seven rows per span (shear, bending, buckling, buckling with Mz, wheel
// load, vertical deflection, a blank row), then the note row.
ResultTable WriteStaticCheckList(const Model& m);
// Spans, supports and the selected splices with the selected details of
// the overhead crane, or of the monorail.
ResultTable WriteFatigueCheckListOverheadCrane(const Model& m);
ResultTable WriteFatigueCheckListMonorail(const Model& m);

}  // namespace tavrik
