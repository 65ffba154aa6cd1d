#pragma once
// A result table copied into a spreadsheet workbook (.xlsx): row 1 the
// column captions, then one row per table row as shown; column A centred,
// columns A to H as wide as their longest text. Texts that are plain
// numbers become number cells that show the same digits.
#include <QString>

#include "tables/result_table.h"

class QWidget;

namespace tavrik::ui {

// Writes the workbook to `path`; the empty text when it was written, else
// what went wrong.
QString WriteWorkbook(const ResultTable& table, const QString& path);

// Writes the table into a new file in the system's temporary folder and
// hands it to the desktop's program for .xlsx files. A failure is told in a
// message box with the exclamation icon; the file is never deleted once
// written, as the spreadsheet program may still be reading it. Returns the
// file's path, empty when nothing was handed over.
QString ExportToSpreadsheet(const ResultTable& table, QWidget* parent);

}  // namespace tavrik::ui
