#pragma once
// Shows a result table in a list: the captions in the header, the column
// widths taken from the list's width at that moment (later size changes
// keep them), the rows with their bold and coloured cells, grid lines, and
// no editing. The list holds the table as shown, and can be read back.
#include "model/model.h"
#include "shared/subsystems.h"
#include "tables/result_table.h"

class QTreeWidget;

namespace tavrik::ui {

// Replaces the list's columns and rows by the table's.
void ShowTable(const ResultTable& table, QTreeWidget& list);
// The list's captions and rows as shown (texts, bold flags, colours).
ResultTable ReadTable(const QTreeWidget& list);
// The width W the tables take their column widths from.
int ListWidth(const QTreeWidget& list);

// A summary of the last run in the main window's result list.
ResultTable SummaryTable(const Model& m, Summary s);
void WriteSummaryList(Model& m, Summary s, QTreeWidget& list);

}  // namespace tavrik::ui
