#pragma once
// The printed page as a drawing surface: the report and the diagrams paint
// on the printer's printable area through the same painting code as the
// screen pictures, with the printer's resolution and font metrics.
#include <QPainter>
#include <QPrinter>
#include <QString>

#include "shared/picture_box.h"

namespace tavrik::ui {

class PrinterSurface : public DeviceSurface {
public:
    // Nothing is painted until Begin(): until then the surface measures the
    // page and its texts as the printer will (a dry run of a report).
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    // Opens the print job (the printer, or the PDF file); false when it
    // cannot be opened.
    bool Begin();
    // Ends the job: the pages go to the printer or into the file. False
    // when the job does not end, or when the PDF file on disk is not whole
    // afterwards (a full disk truncates it without telling the painter).
    bool End();
    // Whether a file ends as a whole PDF document does.
    static bool PdfFileComplete(const QString& path);
    // Drops a job that failed before its end: the printer is asked to cancel
    // it. A PDF file written in part is left to whoever named it (the print
    // command writes under a temporary name that it removes).
    void Abort();
    bool Painting() const { return painter_.isActive(); }

    double DotsPerInchX() const override { return printer_.resolution(); }
    double DotsPerInchY() const override { return printer_.resolution(); }
    // Throws when the printer cannot start the sheet.
    void NewPage() override;

    // Whether the job writes a PDF file (the printer's output file name).
    static bool ToPdfFile(const QPrinter& printer);

protected:
    QPainter* OpenPainter() override;
    void DoClear() override;

private:
    QPrinter& printer_;
    QPainter painter_;
};

}  // namespace tavrik::ui
