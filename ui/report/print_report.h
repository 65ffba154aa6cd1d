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

// What was chosen in the printer dialog, kept for the next report of the
// session.
struct PrintChoice {
    bool made = false;
    bool toFile = false;
    QString printerName;
    QString file;     // the PDF file, when toFile
    QString project;  // the project file the PDF file was chosen for
};

struct PrintSettings {
    ReportCopy copy;                      // empty: the report of the model's PrintScope
    const ReportClock* clock = nullptr;   // empty: the user's locale and the system clock
    // The dialog's last choice, read and updated; none: the dialog starts
    // from the proposal every time.
    PrintChoice* lastChoice = nullptr;
};

// The command of the print menu items, for the model's PrintScope. The
// printer dialog offers the last choice of the session, and as its PDF file
// the project's file name with ".pdf" beside the project file. A PDF file
// whose name is taken by anything but a file is refused when Print is
// pressed in the dialog, and again before anything is printed; each PDF
// file is written in full under a temporary name and only then takes its
// name, so that a failure leaves no part of a report behind.
// A failure after the printer dialog stops the command: the job being
// printed is dropped, and a message names what failed (for a file that
// stopped taking the report, why: a full disk, ...) and how many copies
// were printed before it. The PDF files written are named in a message;
// printing on a printer ends without one.
void PrintReport(QWidget* parent, Model& m, const PrintSettings& settings = {});

// The PDF file offered for a project: the project file's name with ".pdf"
// in the project file's folder (the documents folder for a file name
// without a folder).
QString ProposedPdfFile(const QString& projectFileName);

// The file name of copy k (from 1) of a report printed to `file`: the file
// itself for the first copy, "name (k).pdf" beside it for the others (copies
// take the next numbers whose names no directory entry holds).
QString CopyFileName(const QString& file, int copy);

}  // namespace tavrik::ui
