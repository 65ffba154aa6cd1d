#pragma once
// A result table: rows and columns of text as a result list shows them.
// Every table procedure builds one from scratch in the same order: columns
// with their captions and widths first, then the rows in display order, each
// row's sub-items, bold flags and colours set before the next row is added.
// Only text is stored: every number is formatted before it enters a cell.
//
// Cells are addressed by column: column 0 holds the row's text, column k
// (k >= 1) sub-item k. A cell never set is empty.
#include <vector>

#include "model/model.h"
#include "model/vb_types.h"

namespace tavrik {

// Text colours of a cell, as the platform's colour value (red in the low byte).
inline constexpr Long kNormalColour = Rgb(0, 0, 0);
inline constexpr Long kRedColour = Rgb(255, 0, 0);

// A column's caption and its width as a part of the list's width W at the
// moment the table is shown: W x share, times scale (so "0.95 of W/5" is
// share 1/5, scale 0.95); each product is kept as a 32-bit value. A whole
// column is W x share rounded to the nearest whole number, a half to the
// even neighbour.
struct TableColumn {
    Text caption;
    double share = 0;
    double scale = 1;
    bool whole = false;

    Single Width(double listWidth) const;
};

struct TableCell {
    Text text;
    bool bold = false;
    Long colour = kNormalColour;
};

class ResultTable {
public:
    // Appends a column; returns its index.
    int AddColumn(Text caption, double share, double scale = 1, bool whole = false);
    // Appends a row whose text is `text`; returns its index (from 0).
    int AddRow(Text text);
    // Sets sub-item k (k >= 1) of a row.
    void SetSubItem(int row, int k, Text text);
    // Adds the row's next sub-item after the last one set.
    void AppendSubItem(int row, Text text);
    void SetRowBold(int row);
    void SetSubItemBold(int row, int k);
    void SetSubItemColour(int row, int k, Long colour);

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const TableColumn& Column(int c) const { return columns_.at(static_cast<std::size_t>(c)); }
    // Cell (row, column): column 0 the row's text, column k sub-item k.
    // Rows and columns outside the table read as an empty cell.
    const TableCell& Cell(int row, int column) const;
    const Text& TextAt(int row, int column) const { return Cell(row, column).text; }
    // Number of cells set in a row, the row's text included.
    int CellCount(int row) const;

private:
    TableCell& Slot(int row, int column);

    std::vector<TableColumn> columns_;
    std::vector<std::vector<TableCell>> rows_;
};

}  // namespace tavrik
