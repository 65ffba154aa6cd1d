#pragma once
// The print command of the report: refuses without results, asks for the
// printer and the number of copies, and prints every copy as a print job of
// its own whose pages are numbered from 1.
#include <QString>
#include <functional>

#include "model/model.h"
#include "report/report_grid.h"

class QWidget;

namespace tavrik::ui {

// One copy of a report on the page.
using ReportCopy = std::function<void(Report&)>;

struct PrintSettings {
    ReportCopy copy;                      // empty: the report of the model's PrintScope
    const ReportClock* clock = nullptr;   // empty: the user's locale and the system clock
};

// The command of the print menu items, for the model's PrintScope. A
// failure after the printer dialog stops the command: the job being printed
// is dropped, and a message names what failed and how many copies were
// printed before it.
void PrintReport(QWidget* parent, Model& m, const PrintSettings& settings = {});

// The file copy k (from 1) of a report printed to `file` goes to: the file
// itself for the first copy, "name (k).pdf" beside it for the others.
QString CopyFileName(const QString& file, int copy);

}  // namespace tavrik::ui
