#pragma once
// What every result table reads, read safely: a table may be asked for
// before any run, after the span count changed, or for rows a run did not
// write. A read outside an array gives no value (an empty cell), never an
// exception.
#include <optional>

#include "model/model.h"
#include "tables/result_table.h"

namespace tavrik {

// Spans 1..n of the project as the tables count them (NumSpans, kept within
// the 30 span lengths the project holds).
int TableSpanCount(const ProjectRecord& p);

// Element i of a text row, or the empty text.
const Text& CellAt(const DynArray<Text>& row, int i);
// Cell (i, j) of a text table, or the empty text.
const Text& CellAt(const DynArray2D<Text>& rows, int i, int j);
// An element of a result array, or no value.
std::optional<Single> ValueAt(const DynArray<Single>& a, int i);
std::optional<Single> ValueAt(const DynArray3D<Single>& a, int i, int j, int k);

// The number a ratio cell shows, read whatever the machine's locale; a cell
// that is empty or not a number has no value.
std::optional<double> RatioOf(const Text& cell);
// True when ratio a is greater than ratio b; no value is below every ratio
// and equal to another no value.
bool RatioAbove(const std::optional<double>& a, const std::optional<double>& b);
// The colour of a shown ratio: red when its cell reads greater than 1.0,
// strictly (RatioFails, which also turns the row's criterion); a cell
// without a value keeps the normal colour.
Long RatioColour(const Text& cell);

// " i / x": the row label of station j (1..21) of span i, x the station's
// distance from the span's left support in whole mm.
Text StationLabel(const ProjectRecord& p, int span, int station);

// The fatigue block of the project's crane type.
const FatigueBlockRec& FatigueBlockInUse(const ProjectRecord& p);

}  // namespace tavrik
