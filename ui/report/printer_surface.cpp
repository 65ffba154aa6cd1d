/*
 * Paints through a QPainter on a QPrinter, with the DeviceSurface base reaching the painter via
 * OpenPainter. Until Begin the painter is inactive, so OpenPainter returns null and DoClear paints
 * nothing. Begin opens the job, NewPage starts further sheets, and End or Abort closes the job.
 * End also checks that a PDF output file ends as a complete document. The destructor aborts any
 * job left open.
 */
#include "report/printer_surface.h"

#include <QFile>
#include <stdexcept>

namespace tavrik::ui {

PrinterSurface::PrinterSurface(QPrinter& printer) : DeviceSurface(printer), printer_(printer) { ResetScale(); }

PrinterSurface::~PrinterSurface() {
    if (painter_.isActive()) Abort();
}

bool PrinterSurface::ToPdfFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

bool PrinterSurface::Begin() {
    // Calling Begin on a job that is already open returns true without reopening it.
    if (painter_.isActive()) return true;
    if (!painter_.begin(&printer_)) return false;
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    // NewPage calls PainterOpened again after each new sheet.
    PainterOpened();
    return true;
}

bool PrinterSurface::End() {
    if (!painter_.isActive()) return false;
    if (!painter_.end()) return false;
    // A printer job succeeds once the painter ends. A PDF job must also leave a file that ends
    // with "%%EOF".
    return !ToPdfFile(printer_) || PdfFileComplete(printer_.outputFileName());
}

bool PrinterSurface::PdfFileComplete(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 size = f.size();
    // A file shorter than 16 bytes counts as incomplete.
    if (size < 16) return false;
    // The end-of-file marker closes every PDF; only line ends may follow it.
    const qint64 tail = qMin<qint64>(size, 64);
    // Only the last 64 bytes are read. A 40-byte file is read whole, while a 10000-byte file is
    // read from byte 9936.
    if (!f.seek(size - tail)) return false;
    const QByteArray end = f.read(tail).trimmed();
    return end.endsWith("%%EOF");
}

void PrinterSurface::Abort() {
    if (!painter_.isActive()) return;
    printer_.abort();
    // The painter is checked again after printer_.abort() and is ended only if it is still active.
    if (painter_.isActive()) painter_.end();
}

void PrinterSurface::NewPage() {
    if (!painter_.isActive()) return;
    // A failed sheet throws, and the report run catches this and reports it as a failed part.
    if (!printer_.newPage()) throw std::runtime_error("The printer could not start a new page.");
    PainterOpened();
}

QPainter* PrinterSurface::OpenPainter() { return painter_.isActive() ? &painter_ : nullptr; }

void PrinterSurface::DoClear() {
    if (QPainter* p = OpenPainter()) p->fillRect(QRectF(0, 0, PixelWidth(), PixelHeight()), ToQColor(BackColour()));
}

}  // namespace tavrik::ui
