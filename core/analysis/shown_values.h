#pragma once
// What a completed run may leave for the result views: every number a
// table, a diagram or a report shows of it is a finite 32-bit value, as the
// results are held and as the summaries read a ratio back. These find the
// first value that is not, so that the part of the run that wrote it can end
// the run naming its check and place.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/dyn_grid.h"
#include "model/vb_types.h"

namespace tavrik {

// A number that is finite and stays finite when it is held as a 32-bit
// value (rounded to the nearest).
bool FiniteAsShown(double v);

// The first number written in a text ("Inf", "-Inf" and "NaN" included)
// that is not FiniteAsShown, as the text writes it; none when there is none.
std::optional<std::string> NonFiniteNumberIn(std::string_view text);

// The first cell of a table of check rows, row by row and column by column,
// that shows a number that is not FiniteAsShown: its row and what it is, for
// a message, e.g. "the ratio Inf is not a finite number." (columns: 1 label,
// 2 equation, 3 ratio, 4 criterion and place, 5 to 8 crane positions).
struct NonFiniteCell {
    int row = 0;
    std::string what;
};
std::optional<NonFiniteCell> FirstNonFiniteCell(const DynArray2D<Text>& rows);

// The indices of the first element of a result array, in index order, that
// is not a finite number.
std::optional<int> FirstNonFinite(const DynArray<Single>& a);
std::optional<std::array<int, 2>> FirstNonFinite(const DynArray2D<Single>& a);
std::optional<std::array<int, 3>> FirstNonFinite(const DynArray3D<Single>& a);

}  // namespace tavrik
