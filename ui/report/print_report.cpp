#include "report/print_report.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStringList>
#include <exception>

#include "files/project_paths.h"
#include "files/staged_file.h"
#include "report/printer_surface.h"
#include "report/qt_report_clock.h"
#include "report/report_sequences.h"
#include "shared/ui_services.h"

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

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

std::string ToPath(const QString& p) { return p.toStdString(); }
QString FromPath(const std::string& p) { return QString::fromStdString(p); }

const QString kNotPrinted = QStringLiteral("The report could not be printed.\n");

QString Refused(const QString& file, const std::string& why) {
    return QStringLiteral("The file %1 %2.").arg(Quoted(file), FromPath(why));
}

// The printer dialog's test of a PDF file name, by the rule the command
// itself applies once the dialog is closed.
OutputVerdict JudgePdfFile(const QString& name) {
    const OutputTarget target = ResolveOutputFile(ToPath(name));
    if (!target.ok) return {kNotPrinted + Refused(name, target.why), {}};
    const QString made = FromPath(target.path);
    if (made != name && NameIsFree(target.path)) return {{}, made};
    return {};
}

// The project the dialog's choice belongs to.
QString ProjectOf(const Model& m) { return ResolveProjectFileName(FromPath(m.Status.ProjectFileName)); }

// The dialog starts where the last one ended: on the PDF file chosen for
// this project, or on the printer chosen last (else the system's default)
// with the proposed PDF file ready for the dialog's PDF printer. Without any
// printer installed the PDF printer is the only one.
void OfferLastChoice(QPrinter& printer, const QString& project, const PrintChoice* last) {
    const bool made = last && last->made;
    const bool toFile = made && last->toFile;
    printer.setOutputFileName(toFile && last->project == project ? last->file : ProposedPdfFile(project));
    if (toFile) return;
    printer.setOutputFormat(QPrinter::NativeFormat);
    if (made && !last->printerName.isEmpty()) printer.setPrinterName(last->printerName);
}

void Remember(const QPrinter& printer, const QString& project, PrintChoice* last) {
    if (!last) return;
    last->made = true;
    last->toFile = PrinterSurface::ToPdfFile(printer);
    last->printerName = printer.printerName();
    last->file = last->toFile ? printer.outputFileName() : QString();
    last->project = project;
}

// The next name for a further copy that no directory entry holds.
QString NextFreeCopyName(const QString& file, int& number) {
    QString name;
    do name = CopyFileName(file, number++);
    while (!NameIsFree(ToPath(name)));
    return name;
}

QString QuotedList(const QStringList& files) {
    QStringList quoted;
    for (const QString& f : files) quoted << Quoted(f);
    return quoted.join(QLatin1Char('\n'));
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

QString ProposedPdfFile(const QString& projectFileName) {
    const QFileInfo project(ResolveProjectFileName(projectFileName.isEmpty() ? QStringLiteral("report")
                                                                             : projectFileName));
    QString name = project.completeBaseName();
    if (name.isEmpty()) name = project.fileName();
    return QDir(project.absolutePath()).filePath(name + QStringLiteral(".pdf"));
}

void PrintReport(QWidget* parent, Model& m, const PrintSettings& settings) {
    if (!IsTrue(m.Status.ResultsValid)) {
        Services().Message(parent, QStringLiteral("  Calculate before print  "), MsgIcon::None);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    const QString project = ProjectOf(m);
    OfferLastChoice(printer, project, settings.lastChoice);
    if (!Services().ChoosePrinter(parent, printer, JudgePdfFile)) return;
    Remember(printer, project, settings.lastChoice);

    // The copies are printed one job each, so the printer must not multiply
    // them itself.
    const int copies = printer.copyCount();
    printer.setCopyCount(1);
    if (copies < 1) return;
    const bool toFile = PrinterSurface::ToPdfFile(printer);
    const QString chosen = printer.outputFileName();

    const QtReportClock systemClock;
    const ReportClock& clock = settings.clock ? *settings.clock : systemClock;
    const ReportCopy copy = settings.copy ? settings.copy : CopyOfScope(m.Status.PrintScope);

    QStringList written;  // the PDF files written, as named to the user
    auto fail = [&](int printed, const QString& what) {
        QString text = kNotPrinted + what;
        if (copies > 1) text += QStringLiteral("\nCopies printed: %1 of %2.").arg(printed).arg(copies);
        if (!written.isEmpty()) text += QStringLiteral("\nWritten:\n") + QuotedList(written);
        Services().Message(parent, text, MsgIcon::Exclamation);
    };

    // The chosen PDF file is judged before anything is printed: a name that
    // a folder, a pipe or a device holds is refused (opening a pipe would
    // wait for a reader for good), and a link leads to the file it names.
    std::string firstFile;
    if (toFile) {
        const OutputTarget target = ResolveOutputFile(ToPath(chosen));
        if (!target.ok) {
            fail(0, Refused(chosen, target.why));
            return;
        }
        firstFile = target.path;
    }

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

    // Each PDF file is written under a temporary name beside its own and
    // takes its name only when it is whole. The first copy replaces the
    // chosen file; the others take the next names that are free, so that a
    // file the user did not choose is never replaced or written through.
    int nextNumber = 2;
    for (int k = 1; k <= copies; ++k) {
        StagedFile staged;
        QString shown;  // the file as the user knows it
        std::string file;
        if (toFile) {
            shown = k == 1 ? chosen : NextFreeCopyName(chosen, nextNumber);
            file = k == 1 ? firstFile : ToPath(shown);
            if (!staged.Create(file)) {
                fail(k - 1, QStringLiteral("The file %1 cannot be opened: %2.")
                                .arg(Quoted(shown), FromPath(staged.ErrorText())));
                return;
            }
            printer.setOutputFileName(FromPath(staged.path()));
        }
        auto destination = [&] {
            return toFile ? QStringLiteral("The file ") + Quoted(shown)
                          : QStringLiteral("The printer ") + Quoted(printer.printerName());
        };
        PrinterSurface page(printer);
        if (!page.Begin()) {
            fail(k - 1, destination() + QStringLiteral(" cannot be opened."));
            return;
        }
        // The PDF writer does not tell why the file stopped taking the
        // report; the file itself is asked whether it can still grow.
        auto notTaken = [&](const QString& failed) {
            const std::string why = toFile ? WhyFileCannotGrow(staged.fd()) : std::string();
            if (!why.empty()) return destination() + QStringLiteral(" did not take the report: %1.").arg(FromPath(why));
            return destination() + QStringLiteral(" did not take the report.") +
                   (failed.isEmpty() ? QString() : QLatin1Char('\n') + failed);
        };
        const QString failed = RunCopy(copy, m, page, clock);
        if (!failed.isEmpty()) {
            // The dry run went through, so what failed now is the printer or
            // the file (a full disk stops the next page).
            page.Abort();
            fail(k - 1, notTaken(failed));
            return;
        }
        if (!page.End()) {
            fail(k - 1, notTaken({}));
            return;
        }
        if (!toFile) continue;
        for (;;) {
            const StagedFile::Commit placed = staged.Place(file, k == 1);
            if (placed == StagedFile::Commit::Done) break;
            if (placed == StagedFile::Commit::Failed) {
                fail(k - 1, destination() + QStringLiteral(" did not take the report: %1.")
                                                .arg(FromPath(staged.ErrorText())));
                return;
            }
            // Another entry took the name meanwhile: the copy takes the next.
            shown = NextFreeCopyName(chosen, nextNumber);
            file = ToPath(shown);
        }
        written << shown;
    }
    if (written.size() == 1) {
        Services().Message(parent, QStringLiteral("The report was written to the file %1.").arg(Quoted(written[0])),
                           MsgIcon::None);
    } else if (!written.isEmpty()) {
        Services().Message(parent,
                           QStringLiteral("The report was written to %1 files:\n").arg(written.size()) +
                               QuotedList(written),
                           MsgIcon::None);
    }
}

}  // namespace tavrik::ui
