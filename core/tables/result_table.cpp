/*
 * Holds a list-style table of columns and rows. Each column has a caption, a width share, a scale
 * and a whole-rounding flag. Each row is a vector of cells: cell 0 is the row text, and cells 1
 * upward are the sub-items. Writers grow a row on demand through Slot, while Cell reads any
 * position out of range as an empty cell, so unwritten cells show blank.
 */
#include "tables/result_table.h"

#include <cmath>
#include <stdexcept>

namespace tavrik {

Single TableColumn::Width(double listWidth) const {
    const double base = listWidth * share;
    // std::nearbyint follows the default rounding mode: a half goes to even.
    if (whole) return static_cast<Single>(std::nearbyint(base));
    // Rounds the share to single precision first, then scales it: 900 × 1/9 gives 100, which
    // becomes 95 at a scale of 0.95.
    return static_cast<Single>(static_cast<double>(static_cast<Single>(base)) * scale);
}

int ResultTable::AddColumn(Text caption, double share, double scale, bool whole) {
    columns_.push_back({std::move(caption), share, scale, whole});
    return ColumnCount() - 1;
}

int ResultTable::AddRow(Text text) {
    rows_.emplace_back();
    rows_.back().reserve(columns_.size());
    rows_.back().push_back({std::move(text), false, kNormalColour});
    return RowCount() - 1;
}

TableCell& ResultTable::Slot(int row, int column) {
    if (row < 0 || row >= RowCount() || column < 0) throw std::out_of_range("Result table: no such cell");
    auto& cells = rows_[static_cast<std::size_t>(row)];
    // Writing past a row's end grows it with default cells; a bad row index or a negative column
    // throws instead.
    if (static_cast<std::size_t>(column) >= cells.size()) cells.resize(static_cast<std::size_t>(column) + 1);
    return cells[static_cast<std::size_t>(column)];
}

void ResultTable::SetSubItem(int row, int k, Text text) {
    if (k < 1) throw std::out_of_range("Result table: sub-items count from 1");
    Slot(row, k).text = std::move(text);
}

// CellCount is one past the last cell, so this always appends a new sub-item.
void ResultTable::AppendSubItem(int row, Text text) { Slot(row, CellCount(row)).text = std::move(text); }

void ResultTable::SetRowBold(int row) { Slot(row, 0).bold = true; }

void ResultTable::SetSubItemBold(int row, int k) {
    if (k < 1) throw std::out_of_range("Result table: sub-items count from 1");
    Slot(row, k).bold = true;
}

void ResultTable::SetSubItemColour(int row, int k, Long colour) {
    if (k < 1) throw std::out_of_range("Result table: sub-items count from 1");
    Slot(row, k).colour = colour;
}

const TableCell& ResultTable::Cell(int row, int column) const {
    // A single shared default cell stands in for every missing position.
    static const TableCell kEmpty{};
    if (row < 0 || row >= RowCount() || column < 0) return kEmpty;
    const auto& cells = rows_[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : kEmpty;
}

int ResultTable::CellCount(int row) const {
    if (row < 0 || row >= RowCount()) return 0;
    return static_cast<int>(rows_[static_cast<std::size_t>(row)].size());
}

}  // namespace tavrik
