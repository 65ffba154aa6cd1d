#pragma once
// Helpers shared by the checks: the text cells of a result row, the choice
// of the governing row, and the orderly end of a run on a ratio that cannot
// be formed.
#include <string>
#include <vector>

#include "model/dyn_grid.h"
#include "model/vb_types.h"

namespace tavrik {

// The criterion that starts column 4 of every row, and its form for a row
// whose ratio fails: a printout in black and white must not read a failure
// as a pass.
inline constexpr const char* kCriterion = " <  1.00 ";
inline constexpr const char* kCriterionFailed = " >  1.00 ";

// Whether the ratio a cell of column 3 shows reads above 1.00: the one test
// that marks a ratio red and turns its criterion. A cell without a number
// does not fail.
bool RatioFails(const Text& ratioCell);

// The criterion of a row whose column 3 shows `ratioCell`.
const char* CriterionFor(const Text& ratioCell);

// Columns 3 and 4 of row i: the ratio as shown, then the criterion that
// fits it followed by `place` (the place and the clause).
void SetRatioAndCriterion(DynArray2D<Text>& rows, int i, Text ratio, const std::string& place);

// The checks as their messages name them.
inline constexpr const char* kSectionResistanceCheck = "Section resistance check";
inline constexpr const char* kBucklingCheck = "Lateral-torsional buckling check";
inline constexpr const char* kWheelOnWebCheck = "Wheel load on the web check";
inline constexpr const char* kFlangeResistanceCheck = "Bottom flange resistance check";
inline constexpr const char* kFlangeStressCheck = "Bottom flange stress check";
inline constexpr const char* kVerticalDeflectionCheck = "Vertical deflection check";
inline constexpr const char* kHorizontalDeflectionCheck = "Horizontal deflection check";

// Values of a row: "0.0" for stresses, forces and moments, "0.000" for the
// ratio, "0" for distances; crane positions and place numbers as the stored
// 32-bit value in plain decimal.
std::string Num1(double v);
std::string Num1(Single v);
std::string Num2(Single v);
std::string Ratio3(Single v);
std::string Whole(double v);
std::string Place(Single v);

// Columns 1 to 4 of row i: the label, the equation with its numbers, the
// ratio "0.000", and its criterion followed by `reference`.
void SetRatioRow(DynArray2D<Text>& rows, int i, const std::string& label, const std::string& numbers, Single ratio,
                 const std::string& reference);

// The number a ratio cell shows; NaN for an empty or non-numeric cell.
double ShownRatio(const Text& cell);

// Governing row by the ratios the rows show (column 3): rows in order, the
// first with a ratio enters, a later one replaces it only with a strictly
// greater shown ratio; rows without a ratio offer nothing. Columns 1..cols
// are copied into gov, which the caller has re-dimensioned.
void GoverningByShownRatio(const DynArray2D<Text>& rows, int cols, DynArray<Text>& gov);

// Governing row by unrounded ratios (one per row, row 1 first): the greatest
// wins and of equal ratios the later row.
void GoverningByRatio(const DynArray2D<Text>& rows, const std::vector<Single>& ratios, int cols,
                      DynArray<Text>& gov);

// The ULS walk's record of a check's greatest ratio (UlsSecPosSpan and its
// kin) when the analysis kept one for each of the n spans, else the envelope
// row the check is taken from without it.
inline const DynArray2D<Single>& KeptOrEnvelope(const DynArray2D<Single>& kept, const DynArray2D<Single>& envelope,
                                                int n) {
    return !kept.empty() && kept.ubound(1) == n ? kept : envelope;
}

// Copies columns 1..cols of row `from` of one table into row `to` of another.
void CopyRow(const DynArray2D<Text>& src, int from, DynArray2D<Text>& dst, int to, int cols);

// Ends the run: "<check>, span <span>: <what>".
[[noreturn]] void FailCheck(const char* check, int span, const std::string& what);

// A value a ratio divides by must be a positive, finite number.
void RequirePositive(const char* check, int span, const char* name, double value);

// The ratio as a 32-bit value; a ratio that is not a finite number (an
// overflow) ends the run.
Single FiniteRatio(const char* check, int span, double ratio);

// Ends the run on the first cell of a check's rows (one per span) that shows
// a number that is not a finite 32-bit value.
void RequireFiniteRows(const char* check, const DynArray2D<Text>& rows);

}  // namespace tavrik
