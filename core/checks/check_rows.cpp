/*
 * Implements the row helpers its header declares: the number formats of a row's cells, the ratio
 * and criterion cells, reading a shown ratio back from its text, the choice of a governing row,
 * and the end of a run through AnalysisError. The criterion is chosen from the ratio text as it
 * will be shown, so the marking agrees with the rounded figure a reader sees. A governing row is
 * picked either by re-reading column 3 with ShownRatio or from a parallel vector of unrounded
 * ratios. FailCheck always throws, so the Require and Finite helpers return only when their value
 * passes.
 */
#include "checks/check_rows.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "analysis/analysis_error.h"
#include "analysis/calculation.h"
#include "analysis/shown_values.h"
#include "files/number_format.h"
#include "geometry/section_checks.h"

namespace tavrik {

std::string Num1(double v) { return FormatNumber(v, "0.0"); }
std::string Num1(Single v) { return FormatNumber(v, "0.0"); }
std::string Num2(Single v) { return FormatNumber(v, "0.00"); }
std::string Ratio3(Single v) { return FormatNumber(v, "0.000"); }
std::string Whole(double v) { return FormatNumber(v, "0"); }
std::string Place(Single v) { return FormatGeneral(v); }

void SetRatioRow(DynArray2D<Text>& rows, int i, const std::string& label, const std::string& numbers, Single ratio,
                 const std::string& reference) {
    rows(i, 1) = label;
    rows(i, 2) = numbers;
    SetRatioAndCriterion(rows, i, Ratio3(ratio), reference);
}

// A NaN from an empty or non-numeric cell compares false, so such a cell never fails; a cell
// showing 1.000 passes and 1.001 fails.
bool RatioFails(const Text& ratioCell) { return ShownRatio(ratioCell) > 1.0; }

const char* CriterionFor(const Text& ratioCell) { return RatioFails(ratioCell) ? kCriterionFailed : kCriterion; }

// Column 4 is formed from `ratio` before it is moved into column 3; swapping the two lines would
// test a moved-from string.
void SetRatioAndCriterion(DynArray2D<Text>& rows, int i, Text ratio, const std::string& place) {
    rows(i, 4) = CriterionFor(ratio) + place;
    rows(i, 3) = std::move(ratio);
}

double ShownRatio(const Text& cell) {
    double v = std::numeric_limits<double>::quiet_NaN();
    if (cell.empty()) return v;
    // Read as the number boxes read: either decimal separator, whatever the
    // machine's locale.
    std::string text = cell;
    // A comma becomes a point, so "0,853" and "0.853" both read 0.853.
    for (char& c : text)
        if (c == ',') c = '.';
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ') ++first;
    const auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc()) return std::numeric_limits<double>::quiet_NaN();
    return v;
}

void GoverningByShownRatio(const DynArray2D<Text>& rows, int cols, DynArray<Text>& gov) {
    if (rows.empty()) return;
    // Row 0 stands for "none yet", which holds because the checks' tables start at row 1.
    int best = 0;
    double bestRatio = 0;
    for (int i = rows.lbound(1); i <= rows.ubound(1); ++i) {
        const double r = ShownRatio(rows(i, 3));
        if (std::isnan(r)) continue;
        if (best == 0 || r > bestRatio) {
            best = i;
            bestRatio = r;
        }
    }
    // When no row shows a number, gov keeps what the caller put in it.
    if (best == 0) return;
    for (int c = 1; c <= cols; ++c) gov[c] = rows(best, c);
}

void GoverningByRatio(const DynArray2D<Text>& rows, const std::vector<Single>& ratios, int cols,
                      DynArray<Text>& gov) {
    if (rows.empty() || ratios.empty()) return;
    // Ties move to the later row through >=, e.g. ratios {0.8, 0.9, 0.9} pick the third row; rows
    // without a ratio in the vector are passed over.
    int best = rows.lbound(1);
    for (int i = rows.lbound(1) + 1; i <= rows.ubound(1); ++i) {
        const auto k = static_cast<std::size_t>(i - rows.lbound(1));
        const auto b = static_cast<std::size_t>(best - rows.lbound(1));
        if (k < ratios.size() && ratios[k] >= ratios[b]) best = i;
    }
    for (int c = 1; c <= cols; ++c) gov[c] = rows(best, c);
}

void CopyRow(const DynArray2D<Text>& src, int from, DynArray2D<Text>& dst, int to, int cols) {
    for (int c = 1; c <= cols; ++c) dst(to, c) = src(from, c);
}

void FailCheck(const char* check, int span, const std::string& what) {
    throw AnalysisError(std::string(check) + ", span " + std::to_string(span) + ": " + what);
}

void RequirePositive(const char* check, int span, const char* name, double value) {
    // NaN and infinity fail isfinite, zero and negative values fail the comparison.
    if (std::isfinite(value) && value > 0) return;
    FailCheck(check, span,
              std::string(name) + " = " + FormatGeneral(ToSingle(value)) +
                  " is not a positive number, so no ratio can be formed.");
}

Single FiniteRatio(const char* check, int span, double ratio) {
    // The test runs on the narrowed value, so it judges the 32-bit number the row will show.
    const Single r = ToSingle(ratio);
    if (!std::isfinite(r))
        FailCheck(check, span, "the ratio is not a finite number. Check the section and the loads.");
    return r;
}

void RequireFiniteRows(const char* check, const DynArray2D<Text>& rows) {
    // The row of the offending cell is passed as the span, since the checks' tables hold one row
    // per span.
    if (const auto cell = FirstNonFiniteCell(rows))
        FailCheck(check, cell->row, cell->what + " Check the section and the loads.");
}

}  // namespace tavrik
