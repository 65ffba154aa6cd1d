/*
 * Each accessor checks every index against the array's lower bound and element count, returning
 * the shared empty text or no value when it falls outside. Ratios are read through ShownRatio,
 * with NaN taken as no value.
 */
#include "tables/table_reads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "checks/check_rows.h"

namespace tavrik {
namespace {

const Text kEmptyText;

// True for i in [lo, lo + count); for example lo 1 and count 21 accept 1..21.
bool Within(int i, int lo, int count) { return i >= lo && i < lo + count; }

}  // namespace

int TableSpanCount(const ProjectRecord& p) {
    // A negative NumSpans gives 0 spans.
    return std::clamp(static_cast<int>(p.NumSpans), 0, decltype(p.SpanLength)::kUpper);
}

const Text& CellAt(const DynArray<Text>& row, int i) { return row.inRange(i) ? row[i] : kEmptyText; }

const Text& CellAt(const DynArray2D<Text>& rows, int i, int j) {
    if (!Within(i, rows.lbound(1), rows.count(1)) || !Within(j, rows.lbound(2), rows.count(2))) return kEmptyText;
    return rows(i, j);
}

std::optional<Single> ValueAt(const DynArray<Single>& a, int i) {
    if (!a.inRange(i)) return std::nullopt;
    return a[i];
}

std::optional<Single> ValueAt(const DynArray3D<Single>& a, int i, int j, int k) {
    if (!Within(i, a.lbound(1), a.count(1)) || !Within(j, a.lbound(2), a.count(2)) ||
        !Within(k, a.lbound(3), a.count(3)))
        return std::nullopt;
    return a(i, j, k);
}

std::optional<double> RatioOf(const Text& cell) {
    const double v = ShownRatio(cell);
    if (std::isnan(v)) return std::nullopt;
    return v;
}

bool RatioAbove(const std::optional<double>& a, const std::optional<double>& b) {
    if (!a) return false;
    if (!b) return true;
    return *a > *b;
}

Long RatioColour(const Text& cell) { return RatioFails(cell) ? kRedColour : kNormalColour; }

Text StationLabel(const ProjectRecord& p, int span, int station) {
    // Station j lies (j - 1)/20 along the span: span length 6000 and station 11 give x = 6000 × 10
    // / 20 = 3000.
    const double x = static_cast<double>(p.SpanLength[span]) * (station - 1) / 20.0;
    return " " + std::to_string(span) + " / " + Whole(x);
}

const FatigueBlockRec& FatigueBlockInUse(const ProjectRecord& p) {
    // Any CraneType other than 1 selects the monorail block.
    return p.CraneType == 1 ? p.FatigueBlockOverhead : p.FatigueBlockMonorail;
}

}  // namespace tavrik
