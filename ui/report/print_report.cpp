#include "report/print_report.h"

#include <QFileInfo>
#include <QPrinter>
#include <exception>

#include "report/printer_surface.h"
#include "report/qt_report_clock.h"
#include "report/report_sequences.h"
#include "ui_services.h"

namespace tavrik::ui {
namespace {

const std::string kVersionLine = "Tavrik EC Version " TAVRIK_VERSION;

ReportCopy CopyOfScope(Integer scope) {
    if (scope == 3) return PrintReportAll;
    return PrintReportSelected;
}

// Runs one copy; the text of what failed, empty when it did not.
QString RunCopy(const ReportCopy& copy, Model& m, DrawSurface& page, const ReportClock& clock) {
    Report r{m, page, clock, kVersionLine};
    try {
        copy(r);
        return {};
    } catch (const std::exception& e) {
        return QStringLiteral("A part of the report failed: %1").arg(QString::fromStdString(e.what()));
    } catch (...) {
        return QStringLiteral("A part of the report failed.");
    }
}

QString Capitalised(QString s) {
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s;
}

}  // namespace

QString CopyFileName(const QString& file, int copy) {
    if (copy <= 1) return file;
    // The number goes before the suffix, which only the file's name can hold.
    const int slash = static_cast<int>(file.lastIndexOf(QLatin1Char('/')));
    int dot = static_cast<int>(file.lastIndexOf(QLatin1Char('.')));
    if (dot <= slash + 1) dot = static_cast<int>(file.size());
    return file.left(dot) + QStringLiteral(" (%1)").arg(copy) + file.mid(dot);
}

void PrintReport(QWidget* parent, Model& m, const PrintSettings& settings) {
    if (!IsTrue(m.Status.ResultsValid)) {
        Services().Message(parent, QStringLiteral("  Calculate before print  "), MsgIcon::None);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!Services().ChoosePrinter(parent, printer)) return;

    // The copies are printed one job each, so the printer must not multiply
    // them itself.
    const int copies = printer.copyCount();
    printer.setCopyCount(1);
    if (copies < 1) return;
    const bool toFile = PrinterSurface::ToPdfFile(printer);
    const QString file = printer.outputFileName();

    const QtReportClock systemClock;
    const ReportClock& clock = settings.clock ? *settings.clock : systemClock;
    const ReportCopy copy = settings.copy ? settings.copy : CopyOfScope(m.Status.PrintScope);

    auto fail = [&](int printed, const QString& what) {
        QString text = QStringLiteral("The report could not be printed.\n") + what;
        if (copies > 1) text += QStringLiteral("\nCopies printed: %1 of %2.").arg(printed).arg(copies);
        Services().Message(parent, text, MsgIcon::Exclamation);
    };

    // A dry run on the printer's page first: a part of the report that fails
    // stops the command before a job is opened, so that no printer receives
    // half a report (a printer cannot always cancel a job).
    {
        PrinterSurface measuring(printer);
        const QString failed = RunCopy(copy, m, measuring, clock);
        if (!failed.isEmpty()) {
            fail(0, failed);
            return;
        }
    }

    // Copies after the first go beside it under the next names that are
    // free: a file the user did not choose is never replaced.
    int nextNumber = 2;
    for (int k = 1; k <= copies; ++k) {
        if (toFile && k > 1) {
            QString name;
            do name = CopyFileName(file, nextNumber++);
            while (QFileInfo::exists(name));
            printer.setOutputFileName(name);
        }
        PrinterSurface page(printer);
        if (!page.Begin()) {
            fail(k - 1, Capitalised(PrinterSurface::Destination(printer)) + QStringLiteral(" cannot be opened."));
            return;
        }
        const QString failed = RunCopy(copy, m, page, clock);
        if (!failed.isEmpty()) {
            page.Abort();
            fail(k - 1, failed);
            return;
        }
        if (!page.End()) {
            fail(k - 1, Capitalised(PrinterSurface::Destination(printer)) + QStringLiteral(" did not take the report."));
            return;
        }
    }
}

}  // namespace tavrik::ui
