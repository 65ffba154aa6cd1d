// The print command of the report: its refusal without results, the printer
// dialog, copies as jobs of their own, the clean end of a failing job, and
// the report printed into a PDF file through the real printer and read back
// with poppler's tools.
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>

#include "../../bench/bench_runway.h"
#include "program_parts.h"
#include "report/print_report.h"
#include "report/page_header.h"
#include "report/printer_surface.h"
#include "report/qt_report_clock.h"
#include "report/report_sequences.h"
#include "pdf_tools.h"
#include "window_fixture.h"

namespace tavrik::ui::test {
namespace {

// Returns the text that RunTool gives back for pdffonts run on the file.
QString PdfFonts(const QString& file) { return RunTool(QStringLiteral("pdffonts"), {file}); }

class PrintCommand : public WindowTest {
protected:
    // Clears the messages left by the run, so the later counts cover only the print command.
    void Calculate() {
        w->Execute(FrmVelko::Command::ButtonCalculate);
        Settle();
        ASSERT_EQ(m.Status.ResultsValid, kTrue);
        services.messages.clear();
    }
    // The printer dialog accepted with a PDF file and a number of copies.
    void PrintTo(const QString& file, int copies = 1) {
        // Makes the stubbed printer dialog accept. The lambda captures file and copies by value,
        // so they remain available when the dialog runs later.
        services.printAccepted = true;
        services.choosePrinter = [file, copies](QPrinter& p) {
            p.setOutputFileName(file);
            p.setCopyCount(copies);
        };
    }
    QString Pdf(const QString& name) const { return dir.filePath(name); }
    QAction* Item(const char* name) { return Child<QAction>(name); }
};

TEST_F(PrintCommand, WithoutResultsEveryItemSaysCalculateFirst) {
    Open(ProgramParts());
    PrintTo(Pdf(QStringLiteral("r.pdf")));
    // The four menu items and their four L-prefixed twins all take the same refusal path.
    for (const char* name : {"mnuPrintULS", "mnuPrintULSSLS", "mnuPrintAll", "mnuPrintCompressed", "LmnuPrintULS",
                             "LmnuPrintULSSLS", "LmnuPrintALL", "LmnuPrintCompressed"}) {
        QAction* item = Item(name);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled()) << name;
        item->trigger();
    }
    // Eight messages confirm that each item was refused once. No dialog is opened and no file is
    // written.
    ASSERT_EQ(services.messages.size(), 8U);
    for (const ShownMessage& msg : services.messages) {
        EXPECT_EQ(msg.text, QStringLiteral("  Calculate before print  "));
        EXPECT_EQ(msg.icon, MsgIcon::None);
    }
    EXPECT_EQ(services.printDialogs, 0);
    EXPECT_FALSE(QFile::exists(Pdf(QStringLiteral("r.pdf"))));
}

TEST_F(PrintCommand, CancelInTheDialogIsSilent) {
    Open(ProgramParts());
    Calculate();
    services.printAccepted = false;
    Item("mnuPrintULS")->trigger();
    EXPECT_EQ(services.printDialogs, 1);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(PrintCommand, FullReportOfTheDefaultProjectGoesIntoAPdfFile) {
    Open(ProgramParts());
    Calculate();
    // The header shows this path in lower case, so the check below looks for "hall b.tvrx".
    m.Status.CurrentFilePath = "/tmp/Hall B.TVRX";
    const QString file = Pdf(QStringLiteral("report.pdf"));
    PrintTo(file);
    Item("mnuPrintAll")->trigger();
    ASSERT_TRUE(services.messages.empty()) << services.messages.front().text.toStdString();
    ASSERT_TRUE(QFile::exists(file));

    const QString text = PdfText(file);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";
    for (const QString& expected :
         {QStringLiteral("Tavrik EC"), QStringLiteral("Crane supporting Structures according to Eurocode 1993-6"),
          QStringLiteral("Tavrik EC Version"), QStringLiteral("File: /tmp/hall b.tvrx"),
          QStringLiteral("Date: ") + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat),
          QStringLiteral("Project: "), QStringLiteral("Identification: "), QStringLiteral("Results:"),
          QStringLiteral("ULS"), QStringLiteral("SLS - Deflection Control"), QStringLiteral("FLS - Fatigue Control"),
          QString::fromStdString(m.Results.Sec1Gov[1]).trimmed(), QString::fromStdString(m.Results.DefZGov[1]).trimmed(),
          QString::fromStdString(m.Results.Sec2Gov[3])})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // The word boundary keeps a later page such as "Page: 10" from matching.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page:\\s+1\\b"))));
    // The hour and minute have one or two digits each, with no leading zero.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Time: \\d{1,2}:\\d{1,2}\\b"))));

    const QString fonts = PdfFonts(file);
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-Bold"))) << fonts.toStdString();
    // The regular face may be listed with or without the -Regular suffix.
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("LiberationSans(-Regular)?\\s")))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-BoldItalic"))) << fonts.toStdString();
    EXPECT_EQ(PdfPages(file), 2);  // the fatigue diagrams and the results on page 2
}

TEST_F(PrintCommand, ThreeCopiesToPdfAreThreeFilesEachFromPageOne) {
    Open(ProgramParts());
    Calculate();
    const QString file = Pdf(QStringLiteral("copies.pdf"));
    PrintTo(file, 3);
    Item("mnuPrintCompressed")->trigger();
    ASSERT_TRUE(services.messages.empty()) << services.messages.front().text.toStdString();
    EXPECT_EQ(services.printDialogs, 1);
    // The first copy keeps the chosen name, and copy n adds " (n)" before the suffix. Each file
    // starts again at page 1.
    for (const QString& name : {QStringLiteral("copies.pdf"), QStringLiteral("copies (2).pdf"),
                                QStringLiteral("copies (3).pdf")}) {
        const QString path = Pdf(name);
        ASSERT_TRUE(QFile::exists(path)) << name.toStdString();
        EXPECT_EQ(PdfPages(path), 1) << name.toStdString();
        const QString text = PdfText(path);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page:\\s+1\\b")))) << name.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("FLS - Fatigue Control"))) << name.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Pdf(QStringLiteral("copies (4).pdf"))));
}

TEST_F(PrintCommand, CopiesNeverReplaceAFileTheUserDidNotChoose) {
    Open(ProgramParts());
    Calculate();
    const QString file = Pdf(QStringLiteral("hall.pdf"));
    // A file already holds the name that copy 2 would get.
    QFile other(Pdf(QStringLiteral("hall (2).pdf")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("an earlier drawing");
    other.close();
    PrintTo(file, 2);
    Item("mnuPrintCompressed")->trigger();
    ASSERT_TRUE(services.messages.empty()) << services.messages.front().text.toStdString();
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("an earlier drawing"));
    // The occupied name is skipped, so the two copies land in hall.pdf and hall (3).pdf, and the
    // earlier file is kept unchanged.
    for (const QString& name : {QStringLiteral("hall.pdf"), QStringLiteral("hall (3).pdf")}) {
        ASSERT_TRUE(QFile::exists(Pdf(name))) << name.toStdString();
        EXPECT_TRUE(PdfText(Pdf(name)).contains(QRegularExpression(QStringLiteral("Page:\\s+1\\b"))));
    }
    EXPECT_FALSE(QFile::exists(Pdf(QStringLiteral("hall (4).pdf"))));
}

TEST_F(PrintCommand, FileThatCannotBeOpenedIsNamedInTheMessage) {
    Open(ProgramParts());
    Calculate();
    // The folder does not exist, so the first copy fails and the message reports none of the two
    // as printed.
    PrintTo(dir.filePath(QStringLiteral("no such folder/r.pdf")), 2);
    Item("mnuPrintULS")->trigger();
    ASSERT_EQ(services.messages.size(), 1U);
    const ShownMessage& msg = services.messages.front();
    EXPECT_EQ(msg.icon, MsgIcon::Exclamation);
    EXPECT_TRUE(msg.text.contains(QStringLiteral("no such folder/r.pdf\" cannot be opened"))) << msg.text.toStdString();
    EXPECT_TRUE(msg.text.contains(QStringLiteral("Copies printed: 0 of 2."))) << msg.text.toStdString();
}

TEST_F(PrintCommand, FailingPartStopsBeforeAnyJob) {
    Open(ProgramParts());
    Calculate();
    const QString file = Pdf(QStringLiteral("fails.pdf"));
    PrintTo(file, 2);
    // The scope selects which part of the report the copy runs, with the copy function replaced
    // below.
    m.Status.PrintScope = 1;
    PrintSettings settings;
    // The first call of copy is the dry run. A throw there ends the command before any job starts,
    // so no file appears.
    settings.copy = [](Report& r) {
        PrintReportSelected(r);
        throw std::out_of_range("Subscript out of range");
    };
    PrintReport(w.get(), m, settings);
    ASSERT_EQ(services.messages.size(), 1U);
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("Subscript out of range")));
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("Copies printed: 0 of 2.")));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(PrintCommand, FailureInALaterCopyKeepsTheFinishedOnesAndClaimsNoMore) {
    Open(ProgramParts());
    Calculate();
    const QString file = Pdf(QStringLiteral("later.pdf"));
    PrintTo(file, 3);
    m.Status.PrintScope = 2;
    // Call 1 is the dry run, call 2 finishes copy 1, and call 3 throws in copy 2. The final runs
    // of 3 shows that copy 3 was never attempted.
    int runs = 0;  // the dry run, then one per copy
    PrintSettings settings;
    settings.copy = [&runs](Report& r) {
        PrintReportSelected(r);
        if (++runs == 3) throw std::runtime_error("The diagram could not be drawn.");
    };
    PrintReport(w.get(), m, settings);
    ASSERT_EQ(services.messages.size(), 1U);
    const QString& text = services.messages[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("The diagram could not be drawn."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Copies printed: 1 of 3."))) << text.toStdString();
    // The finished first copy remains a whole one-page file.
    EXPECT_EQ(PdfPages(file), 1);
    EXPECT_FALSE(QFile::exists(Pdf(QStringLiteral("later (2).pdf"))));  // the half copy is removed
    EXPECT_FALSE(QFile::exists(Pdf(QStringLiteral("later (3).pdf"))));
    EXPECT_EQ(runs, 3);
}

TEST_F(PrintCommand, FullReportOfThirtySpansAndTwoCranesGoesToPdfWithinTwoSeconds) {
    // The bench runway model replaces the default project before the window opens.
    ASSERT_TRUE(bench::PrepareRunway(m));
    Open(ProgramParts());
    Calculate();
    const QString file = Pdf(QStringLiteral("runway.pdf"));
    PrintTo(file);
    // The timing covers only the trigger, which includes the stubbed dialog and every page written
    // to the file.
    QElapsedTimer clock;
    clock.start();
    Item("mnuPrintAll")->trigger();
    const qint64 ms = clock.elapsed();
    ASSERT_TRUE(services.messages.empty()) << services.messages.front().text.toStdString();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_LT(ms, 2000);
}

TEST(PrintCopies, EveryCopyAfterTheFirstGetsItsNumberBeforeTheSuffix) {
    // Copy 1 keeps the name unchanged.
    EXPECT_EQ(CopyFileName(QStringLiteral("/a/report.pdf"), 1), QStringLiteral("/a/report.pdf"));
    EXPECT_EQ(CopyFileName(QStringLiteral("/a/report.pdf"), 2), QStringLiteral("/a/report (2).pdf"));
    // Only the last dot of the file name starts the suffix.
    EXPECT_EQ(CopyFileName(QStringLiteral("/a/my.report.pdf"), 3), QStringLiteral("/a/my.report (3).pdf"));
    // A dot in a folder name is not a suffix, so the number is appended at the end.
    EXPECT_EQ(CopyFileName(QStringLiteral("/a.b/report"), 2), QStringLiteral("/a.b/report (2)"));
    // A name that is only a dot and a suffix has no base name before it, so the number goes at the
    // end.
    EXPECT_EQ(CopyFileName(QStringLiteral("/a/.pdf"), 2), QStringLiteral("/a/.pdf (2)"));
}

TEST(ReportClockOnTheDesktop, ShortDateOfTheLocaleAndTimeWithoutLeadingZeros) {
    const QDateTime at(QDate(2026, 12, 13), QTime(9, 5));
    // The clock takes its reading from the lambda, so the date and time are fixed.
    const QtReportClock german(QLocale(QLocale::German, QLocale::Germany), [at] { return at; });
    EXPECT_EQ(german.ShortDate(), "13.12.26");
    EXPECT_EQ(german.Hour(), 9);
    EXPECT_EQ(german.Minute(), 5);
    const QtReportClock american(QLocale(QLocale::English, QLocale::UnitedStates), [at] { return at; });
    EXPECT_EQ(american.ShortDate(), "12/13/26");
}

TEST(ReportClockOnTheDesktop, MinuteBelongsToTheHourItWasReadWith) {
    int reads = 0;
    const QtReportClock clock(QLocale::c(), [&reads] {
        ++reads;
        return reads == 1 ? QDateTime(QDate(2026, 1, 1), QTime(9, 59, 59)) : QDateTime(QDate(2026, 1, 1), QTime(10, 0));
    });
    // Hour takes the first reading, 9:59:59. Minute then gives 59 from that same reading, not 0
    // from the second.
    EXPECT_EQ(clock.Hour(), 9);
    EXPECT_EQ(clock.Minute(), 59);
}

TEST(ReportClockOnTheDesktop, HeaderTimeIsTheHourAndMinuteOfOneReading) {
    // Readings 9:59:59, then 10:00:00: the header must print the first
    // reading whole, never the hour of one reading with the minute of another
    // (10:59 would be almost an hour wrong).
    int reads = 0;
    const QtReportClock clock(QLocale::c(), [&reads] {
        ++reads;
        return reads == 1 ? QDateTime(QDate(2026, 1, 1), QTime(9, 59, 59)) : QDateTime(QDate(2026, 1, 1), QTime(10, 0));
    });
    // Each header call takes a single reading and prints its hour and minute together.
    EXPECT_EQ(HeaderTimeText(clock), "Time: 9:59");
    // The next header reads the clock again: 10:00.
    EXPECT_EQ(HeaderTimeText(clock), "Time: 10:0");
}

// A PDF file cut short (as a full disk leaves it) is not taken for a
// printed report.
TEST(PrinterPage, TruncatedPdfFileIsNotAWholeReport) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    PrinterSurface page(printer);
    ASSERT_TRUE(page.Begin());
    page.SetScale(0, 0, 100, 100);
    page.DrawText(10, 10, "Results:");
    ASSERT_TRUE(page.End());
    // A normally ended job passes the check.
    EXPECT_TRUE(PrinterSurface::PdfFileComplete(file));

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Cutting the file to half its size leaves an incomplete PDF, and the check must reject it. A
    // file that does not exist must also be rejected.
    ASSERT_TRUE(f.resize(f.size() / 2));
    f.close();
    EXPECT_FALSE(PrinterSurface::PdfFileComplete(file));
    EXPECT_FALSE(PrinterSurface::PdfFileComplete(dir.filePath(QStringLiteral("none.pdf"))));
}

TEST(PrinterPage, MeasuresThePrintableAreaAtThePrintersResolution) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/dev/null"));
    PrinterSurface page(printer);
    EXPECT_EQ(page.PixelWidth(), printer.width());
    EXPECT_EQ(page.PixelHeight(), printer.height());
    EXPECT_DOUBLE_EQ(page.DotsPerInchX(), printer.resolution());
    // Nothing is painted before Begin.
    EXPECT_FALSE(page.Painting());
    // Fonts: the metric twins, never an unnamed face.
    for (const auto& [asked, face] : {std::pair{"Arial", "Liberation Sans"},
                                      std::pair{"Arial Narrow", "Liberation Sans Narrow"},
                                      std::pair{"", "Liberation Sans"}}) {
        // An empty name falls back to Liberation Sans, as Arial does.
        page.SetFontName(asked);
        EXPECT_EQ(QFontInfo(page.CurrentFont()).family(), QString::fromLatin1(face)) << asked;
    }
    // An 8-point line is 8/72 inch and a bit at the printer's resolution.
    page.SetFont("Arial", 8);
    // At 1200 dots per inch, the height must lie between 133.3 and 173.3 pixels.
    const double line = page.TextHeight("h");
    EXPECT_GT(line, 8.0 / 72 * printer.resolution());
    EXPECT_LT(line, 1.3 * 8.0 / 72 * printer.resolution());
}


TEST(PrinterPage, RulesAreWholePixelsOfThePrintersResolution) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/dev/null"));
    // The expected pixel counts below assume 1200 dots per inch.
    ASSERT_EQ(printer.resolution(), 1200);
    PrinterSurface page(printer);
    Model m;
    const FixedClock clock("1.1.2026", 0, 0);
    const Report r{m, page, clock, ""};
    // 0.4 mm / 25.4 * 1200 = 18.90 pixels, 0.2 mm gives 9.45.
    EXPECT_DOUBLE_EQ(PenPixels(r, 0.4), 19);
    EXPECT_DOUBLE_EQ(PenPixels(r, 0.2), 9);
}

}  // namespace
}  // namespace tavrik::ui::test
