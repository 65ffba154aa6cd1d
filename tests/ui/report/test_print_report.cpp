// The print command of the report: its refusal without results, the printer
// dialog, copies as jobs of their own, the clean end of a failing job, and
// the report printed into a PDF file through the real printer and read back
// with poppler's tools.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "../../../bench/bench_runway.h"
#include "../pdf_tools.h"
#include "../window_fixture.h"
#include "main/program_parts.h"
#include "file_size_limit.h"
#include "pipe_guard.h"
#include "report/page_header.h"
#include "report/print_report.h"
#include "report/printer_surface.h"
#include "report/qt_report_clock.h"
#include "report/report_sequences.h"

namespace tavrik::ui::test {
namespace {

QString PdfFonts(const QString& file) { return RunTool(QStringLiteral("pdffonts"), {file}); }

class PrintCommand : public WindowTest {
protected:
    void Calculate() {
        w->Execute(FrmVelko::Command::ButtonCalculate);
        Settle();
        ASSERT_EQ(m.Status.ResultsValid, kTrue);
        services.messages.clear();
    }
    // The printer dialog accepted with a PDF file and a number of copies.
    void PrintTo(const QString& file, int copies = 1) {
        services.printAccepted = true;
        services.choosePrinter = [file, copies](QPrinter& p) {
            p.setOutputFileName(file);
            p.setCopyCount(copies);
        };
    }
    QString Pdf(const QString& name) const { return dir.filePath(name); }
    // The one message after the report went into PDF files names them all.
    void ExpectWritten(const QStringList& files) {
        ASSERT_EQ(services.messages.size(), 1U)
            << (services.messages.empty() ? std::string() : services.messages.front().text.toStdString());
        const ShownMessage& msg = services.messages.front();
        EXPECT_EQ(msg.icon, MsgIcon::None);
        QStringList quoted;
        for (const QString& f : files) quoted << QLatin1Char('"') + f + QLatin1Char('"');
        EXPECT_EQ(msg.text, files.size() == 1
                                ? QStringLiteral("The report was written to the file %1.").arg(quoted[0])
                                : QStringLiteral("The report was written to %1 files:\n%2")
                                      .arg(files.size())
                                      .arg(quoted.join(QLatin1Char('\n'))));
    }
    QAction* Item(const char* name) { return Child<QAction>(name); }
};

TEST_F(PrintCommand, WithoutResultsEveryItemSaysCalculateFirst) {
    Open(ProgramParts());
    PrintTo(Pdf(QStringLiteral("r.pdf")));
    for (const char* name : {"mnuPrintULS", "mnuPrintULSSLS", "mnuPrintAll", "mnuPrintCompressed", "LmnuPrintULS",
                             "LmnuPrintULSSLS", "LmnuPrintALL", "LmnuPrintCompressed"}) {
        QAction* item = Item(name);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled()) << name;
        item->trigger();
    }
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
    m.Status.CurrentFilePath = "/tmp/Hall B.TVRX";
    const QString file = Pdf(QStringLiteral("report.pdf"));
    PrintTo(file);
    Item("mnuPrintAll")->trigger();
    ExpectWritten({file});
    ASSERT_TRUE(QFile::exists(file));

    const QString text = PdfText(file);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";
    for (const QString& expected :
         {QStringLiteral("Tavrik EC"), QStringLiteral("Crane supporting Structures according to Eurocode 1993-6"),
          QStringLiteral("Tavrik EC Version"), QStringLiteral("File: /tmp/Hall B.TVRX"),
          QStringLiteral("Date: ") + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat),
          QStringLiteral("Project: "), QStringLiteral("Identification: "), QStringLiteral("Results:"),
          QStringLiteral("ULS"), QStringLiteral("SLS - Deflection Control"), QStringLiteral("FLS - Fatigue Control"),
          QString::fromStdString(m.Results.Sec1Gov[1]).trimmed(), QString::fromStdString(m.Results.DefZGov[1]).trimmed(),
          QString::fromStdString(m.Results.Sec2Gov[3])})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page:\\s+1\\b"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Time: \\d{1,2}:\\d{1,2}\\b"))));

    const QString fonts = PdfFonts(file);
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-Bold"))) << fonts.toStdString();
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
    ExpectWritten({file, Pdf(QStringLiteral("copies (2).pdf")), Pdf(QStringLiteral("copies (3).pdf"))});
    EXPECT_EQ(services.printDialogs, 1);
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
    QFile other(Pdf(QStringLiteral("hall (2).pdf")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("an earlier drawing");
    other.close();
    PrintTo(file, 2);
    Item("mnuPrintCompressed")->trigger();
    ExpectWritten({file, Pdf(QStringLiteral("hall (3).pdf"))});
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("an earlier drawing"));
    for (const QString& name : {QStringLiteral("hall.pdf"), QStringLiteral("hall (3).pdf")}) {
        ASSERT_TRUE(QFile::exists(Pdf(name))) << name.toStdString();
        EXPECT_TRUE(PdfText(Pdf(name)).contains(QRegularExpression(QStringLiteral("Page:\\s+1\\b"))));
    }
    EXPECT_FALSE(QFile::exists(Pdf(QStringLiteral("hall (4).pdf"))));
}

TEST_F(PrintCommand, FileThatCannotBeOpenedIsNamedInTheMessage) {
    Open(ProgramParts());
    Calculate();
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
    m.Status.PrintScope = 1;
    PrintSettings settings;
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
    EXPECT_EQ(PdfPages(file), 1);
    EXPECT_FALSE(QFile::exists(Pdf(QStringLiteral("later (2).pdf"))));  // the half copy is removed
    EXPECT_FALSE(QFile::exists(Pdf(QStringLiteral("later (3).pdf"))));
    EXPECT_EQ(runs, 3);
}

TEST_F(PrintCommand, FullReportOfThirtySpansAndTwoCranesGoesToPdfWithinTwoSeconds) {
    ASSERT_TRUE(bench::PrepareRunway(m));
    Open(ProgramParts());
    Calculate();
    const QString file = Pdf(QStringLiteral("runway.pdf"));
    PrintTo(file);
    QElapsedTimer clock;
    clock.start();
    Item("mnuPrintAll")->trigger();
    const qint64 ms = clock.elapsed();
    ExpectWritten({file});
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_LT(ms, 2000);
}

TEST_F(PrintCommand, TheDialogOffersTheProjectsNameAsPdfBesideTheProjectFile) {
    Open(ProgramParts());
    Calculate();
    services.printAccepted = false;
    // Never saved: the documents folder, where Save would put the project.
    Item("mnuPrintULS")->trigger();
    EXPECT_EQ(services.printOffered, QDir(docs).filePath(QStringLiteral("test.pdf")));

    // Saved elsewhere: the file's own name and folder; the project name box
    // ("TestProjekt") may hold any text, even none.
    services.saveChoice = Pdf(QStringLiteral("Hall B.v2.tvrx"));
    w->Execute(FrmVelko::Command::FileSaveAs);
    ASSERT_EQ(m.Status.ProjectFileName, services.saveChoice.toStdString());
    Calculate();
    Item("mnuPrintULS")->trigger();
    EXPECT_EQ(services.printOffered, Pdf(QStringLiteral("Hall B.v2.pdf")));
    EXPECT_EQ(services.printDialogs, 2);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(PrintCommand, TheDialogOffersTheLastChoiceOfTheSession) {
    Open(ProgramParts());
    Calculate();
    const QString chosen = Pdf(QStringLiteral("for the client.pdf"));
    PrintTo(chosen);
    Item("mnuPrintCompressed")->trigger();
    ExpectWritten({chosen});

    // The next dialog starts on the PDF file chosen for this project.
    services.messages.clear();
    services.printAccepted = false;
    Item("mnuPrintULS")->trigger();
    EXPECT_EQ(services.printOffered, chosen);
    EXPECT_TRUE(services.printOfferedToFile);

    // Another project: still the PDF printer, with that project's own file.
    services.saveChoice = Pdf(QStringLiteral("shed.tvrx"));
    w->Execute(FrmVelko::Command::FileSaveAs);
    Calculate();
    Item("mnuPrintULS")->trigger();
    EXPECT_EQ(services.printOffered, Pdf(QStringLiteral("shed.pdf")));
    EXPECT_TRUE(services.printOfferedToFile);
}

// A name for a further copy that a link holds, even a link to nothing, is
// taken: the copy goes under the next free name and nothing is written
// through the link.
TEST_F(PrintCommand, ALinkNamedLikeAFurtherCopyIsNotAFreeName) {
    Open(ProgramParts());
    Calculate();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    const QString planted = Pdf(QStringLiteral("elsewhere/planted.pdf"));
    const QString link = Pdf(QStringLiteral("hall (2).pdf"));
    ASSERT_TRUE(QFile::link(planted, link));
    const QString file = Pdf(QStringLiteral("hall.pdf"));
    PrintTo(file, 2);
    Item("mnuPrintCompressed")->trigger();
    ExpectWritten({file, Pdf(QStringLiteral("hall (3).pdf"))});
    EXPECT_FALSE(QFileInfo::exists(planted));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), planted);
    EXPECT_EQ(PdfPages(Pdf(QStringLiteral("hall (3).pdf"))), 1);
}

// The entries of a folder, hidden ones included.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray Content(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A chosen name that is a link leads to the file it names: a dropped job
// leaves the link and that file as they were, a whole report replaces the
// file and keeps the link.
TEST_F(PrintCommand, AChosenLinkLeadsToItsFileWhichOnlyAWholeReportReplaces) {
    Open(ProgramParts());
    Calculate();
    const QString elsewhere = Pdf(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    const QString real = elsewhere + QStringLiteral("/real.pdf");
    Write(real, "the report of last week");
    const QString link = Pdf(QStringLiteral("out.pdf"));
    ASSERT_TRUE(QFile::link(real, link));
    const QStringList before = Entries(dir.path());

    PrintTo(link);
    m.Status.PrintScope = 1;
    int runs = 0;  // the dry run, then the copy
    PrintSettings dropped;
    dropped.copy = [&runs](Report& r) {
        PrintReportSelected(r);
        if (++runs == 2) throw std::runtime_error("The diagram could not be drawn.");
    };
    PrintReport(w.get(), m, dropped);
    ASSERT_EQ(services.messages.size(), 1U);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("The diagram could not be drawn.")));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(Content(real), QByteArray("the report of last week"));
    EXPECT_EQ(Entries(dir.path()), before);
    EXPECT_EQ(Entries(elsewhere), QStringList{QStringLiteral("real.pdf")});

    services.messages.clear();
    Item("mnuPrintULS")->trigger();
    ExpectWritten({link});
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_TRUE(PrinterSurface::PdfFileComplete(real));
    EXPECT_EQ(PdfPages(real), 1);
    EXPECT_EQ(Entries(dir.path()), before);
    EXPECT_EQ(Entries(elsewhere), QStringList{QStringLiteral("real.pdf")});
}

// A disk that stops taking the file, within a page or at the file's end
// (here the process's file size limit, which binds root as well): the
// earlier file stays whole, nothing of the new one is left, and the message
// names the reason.
TEST_F(PrintCommand, AFullDiskLeavesTheEarlierFileWholeAndNoPartOfTheNewOne) {
    Open(ProgramParts());
    Calculate();
    // The size of the whole report, printed once without a limit.
    const QString whole = Pdf(QStringLiteral("whole.pdf"));
    PrintTo(whole);
    Item("mnuPrintAll")->trigger();
    ExpectWritten({whole});
    const qint64 size = QFileInfo(whole).size();
    ASSERT_GT(size, 3 * 8000);

    const QString file = Pdf(QStringLiteral("hall.pdf"));
    Write(file, "the report of last week");
    const QStringList before = Entries(dir.path());
    struct Case {
        const char* when;
        rlim_t limit;
    };
    for (const Case& c : {Case{"within the first page", 8000}, Case{"at the file's end", rlim_t(size - 100)}}) {
        services.messages.clear();
        PrintTo(file);
        {
            tavrik::testing::FileSizeLimit full(c.limit);
            if (!full.set()) GTEST_SKIP() << "the file size limit cannot be set";
            Item("mnuPrintAll")->trigger();
        }
        ASSERT_EQ(services.messages.size(), 1U) << c.when;
        EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(services.messages[0].text,
                  QStringLiteral("The report could not be printed.\nThe file \"%1\" did not take the report: "
                                 "the file would be larger than the system allows.")
                      .arg(file))
            << c.when;
        EXPECT_EQ(Content(file), QByteArray("the report of last week")) << c.when;
        EXPECT_EQ(Entries(dir.path()), before) << c.when;
    }
}

// A chosen name held by something that is no file is refused by name before
// anything is printed; a named pipe would hold the print for good.
TEST_F(PrintCommand, AnOutputThatIsNoFileIsRefusedBeforePrinting) {
    Open(ProgramParts());
    Calculate();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), Pdf(QStringLiteral("null.pdf"))));
    ASSERT_TRUE(QFile::link(Pdf(QStringLiteral("loop.pdf")), Pdf(QStringLiteral("loop.pdf"))));
    tavrik::testing::PipeGuard pipe(Pdf(QStringLiteral("pipe.pdf")).toStdString());
    ASSERT_TRUE(pipe.made());
    const QStringList before = Entries(dir.path());
    struct Case {
        const char* name;
        const char* why;
    };
    for (const Case& c : {Case{"pipe.pdf", "is a named pipe"}, Case{"folder.pdf", "is a folder"},
                          Case{"null.pdf", "is a device"}, Case{"loop.pdf", "is a chain of links that does not end"}}) {
        services.messages.clear();
        const QString chosen = Pdf(QString::fromLatin1(c.name));
        PrintTo(chosen, 2);
        m.Status.PrintScope = 1;
        int runs = 0;
        PrintSettings settings;
        settings.copy = [&runs](Report& r) {
            ++runs;
            PrintReportSelected(r);
        };
        PrintReport(w.get(), m, settings);
        EXPECT_EQ(runs, 0) << c.name;
        ASSERT_EQ(services.messages.size(), 1U) << c.name;
        EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(services.messages[0].text,
                  QStringLiteral("The report could not be printed.\nThe file \"%1\" %2.\nCopies printed: 0 of 2.")
                      .arg(chosen, QString::fromLatin1(c.why)));
        EXPECT_EQ(Entries(dir.path()), before) << c.name;
    }
    EXPECT_FALSE(pipe.fired()) << "the print waited on the pipe";
}

// A user at the program's real modal windows. A timer looks every 20 ms for
// the window that waits for an answer and answers it in a call of its own,
// so that an answer may open the next window and wait for it: a message box
// is read and its OK button pressed (a question gets its escape button), a
// printer dialog is handed to the test. Past the time limit every waiting
// window is cancelled, so that windows that do not come as expected fail the
// test instead of holding it.
class UserAtTheWindows {
public:
    explicit UserAtTheWindows(std::function<void(QPrintDialog&)> atPrintDialog, int limitMs = 20000)
        : atPrintDialog_(std::move(atPrintDialog)), limitMs_(limitMs) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        clock_.start();
        timer_.start(20);
    }

    QStringList messages;  // the texts of the message boxes, in order
    QStringList others;    // the classes of any other window that waited
    int printDialogs = 0;
    bool timedOut = false;

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (clock_.elapsed() > limitMs_) {
            timedOut = true;
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
            else modal->close();
            return;
        }
        for (const QPointer<QWidget>& seen : seen_)
            if (seen == modal) return;
        seen_.emplace_back(modal);
        QPointer<QWidget> window(modal);
        QTimer::singleShot(0, modal, [this, window] {
            if (window) Answer(*window);
        });
    }
    void Answer(QWidget& window) {
        if (auto* box = qobject_cast<QMessageBox*>(&window)) {
            messages << box->text();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (!ok) ok = box->escapeButton();
            if (ok) QTest::mouseClick(ok, Qt::LeftButton);
            else box->reject();
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(&window)) {
            ++printDialogs;
            atPrintDialog_(*dialog);
            if (dialog->isVisible()) dialog->reject();
        } else {
            others << QString::fromLatin1(window.metaObject()->className());
            window.close();
        }
    }

    std::function<void(QPrintDialog&)> atPrintDialog_;
    int limitMs_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::vector<QPointer<QWidget>> seen_;
};

// What a user does in the printer dialog to print into a PDF file: chooses
// the PDF printer, types the file's name over the one offered and presses
// Print. Returns whether the dialog is still open afterwards.
bool PrintToFileInTheDialog(QPrintDialog& dialog, const QString& file) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    EXPECT_TRUE(printers && field && buttons) << "the printer dialog's parts are not found";
    if (!printers || !field || !buttons) return dialog.isVisible();
    printers->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(printers, Qt::Key_End);  // the PDF printer is the last
    EXPECT_EQ(printers->currentText(), QStringLiteral("Print to File (PDF)"));
    EXPECT_TRUE(field->isEnabled());
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, file);
    // The list of names the field proposes, should it have opened, closes.
    if (QCompleter* c = field->completer(); c && c->popup() && c->popup()->isVisible())
        QTest::keyClick(c->popup(), Qt::Key_Escape);
    EXPECT_EQ(field->text(), file);
    QPushButton* print = buttons->button(QDialogButtonBox::Ok);
    EXPECT_NE(print, nullptr);
    if (print) QTest::mouseClick(print, Qt::LeftButton);
    return dialog.isVisible();
}

// The printer dialog of the platform itself, driven as a user drives it.
class PrintThroughTheRealDialog : public PrintCommand {
protected:
    void SetUp() override {
        PrintCommand::SetUp();
        Open(ProgramParts());
        Calculate();
        SetServices(nullptr);  // the real dialogs and message boxes
    }
};

// Every entry under a folder, hidden ones included, by its path below it.
QStringList EntriesBelow(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

// A name held by something that is no file is refused with the command's
// own message when Print is pressed, before the dialog opens it for a test
// of its own (on a named pipe that open would wait for good), and the
// dialog stays open for another name.
TEST_F(PrintThroughTheRealDialog, PrintOnANameThatIsNoFileShowsTheRefusalAndKeepsTheDialogOpen) {
    tavrik::testing::PipeGuard pipe(Pdf(QStringLiteral("pipe.pdf")).toStdString());
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(QFile::link(Pdf(QStringLiteral("pipe.pdf")), Pdf(QStringLiteral("to pipe.pdf"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), Pdf(QStringLiteral("null.pdf"))));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray sockPath = QFile::encodeName(Pdf(QStringLiteral("socket.pdf")));
    ASSERT_LT(static_cast<std::size_t>(sockPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, sockPath.constData(), static_cast<std::size_t>(sockPath.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const QStringList before = EntriesBelow(dir.path());

    // A name without a folder is the printer's name in the home folder.
    const QString homePipe = QDir::homePath() + QStringLiteral("/home pipe.pdf");
    tavrik::testing::PipeGuard pipeAtHome(homePipe.toStdString());
    ASSERT_TRUE(pipeAtHome.made());

    struct Case {
        QString typed;
        QString shown;  // the name in the message
        const char* why;
    };
    for (const Case& c : {Case{Pdf(QStringLiteral("pipe.pdf")), {}, "is a named pipe"},
                          Case{Pdf(QStringLiteral("to pipe.pdf")), {}, "is a named pipe"},
                          Case{Pdf(QStringLiteral("folder.pdf")), {}, "is a folder"},
                          Case{Pdf(QStringLiteral("null.pdf")), {}, "is a device"},
                          Case{Pdf(QStringLiteral("socket.pdf")), {}, "is a socket"},
                          Case{QStringLiteral("home pipe.pdf"), homePipe, "is a named pipe"}}) {
        const QString chosen = c.shown.isEmpty() ? c.typed : c.shown;
        const std::string name = c.typed.toStdString();
        bool openAfterPrint = false;
        UserAtTheWindows user([&](QPrintDialog& dialog) {
            openAfterPrint = PrintToFileInTheDialog(dialog, c.typed);
            if (openAfterPrint) QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                                                  Qt::LeftButton);
        });
        Item("mnuPrintAll")->trigger();
        EXPECT_FALSE(user.timedOut) << name;
        EXPECT_EQ(user.printDialogs, 1) << name;
        EXPECT_EQ(user.messages,
                  QStringList{QStringLiteral("The report could not be printed.\nThe file \"%1\" %2.")
                                  .arg(chosen, QString::fromLatin1(c.why))})
            << name;
        EXPECT_TRUE(openAfterPrint) << name;
        EXPECT_TRUE(user.others.isEmpty()) << name << ": " << user.others.join(' ').toStdString();
        EXPECT_EQ(EntriesBelow(dir.path()), before) << name;
    }
    ::close(sock);
    EXPECT_FALSE(pipe.fired()) << "Print waited on the pipe";
    EXPECT_FALSE(pipeAtHome.fired()) << "Print waited on the pipe in the home folder";
}

// A link to a file not yet made: Print keeps the link, and the report is
// written at the file the link names, nothing anywhere else.
TEST_F(PrintThroughTheRealDialog, PrintOnALinkToNothingWritesTheFileItNamesAndKeepsTheLink) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    const QString link = Pdf(QStringLiteral("hall.pdf"));
    const QString target = Pdf(QStringLiteral("elsewhere/hall report.pdf"));
    ASSERT_EQ(::symlink("elsewhere/hall report.pdf", QFile::encodeName(link).constData()), 0);
    ASSERT_TRUE(QDir().mkpath(docs));  // where the dialog's offer lies
    QStringList expected = EntriesBelow(dir.path()) << QStringLiteral("elsewhere/hall report.pdf");
    expected.sort();
    const QStringList homeBefore = EntriesBelow(QDir::homePath());

    bool openAfterPrint = true;
    UserAtTheWindows user([&](QPrintDialog& dialog) { openAfterPrint = PrintToFileInTheDialog(dialog, link); });
    Item("mnuPrintAll")->trigger();
    EXPECT_FALSE(user.timedOut);
    EXPECT_FALSE(openAfterPrint);
    EXPECT_TRUE(user.others.isEmpty()) << user.others.join(' ').toStdString();
    EXPECT_EQ(user.messages, QStringList{QStringLiteral("The report was written to the file \"%1\".").arg(link)});

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(EntriesBelow(dir.path()), expected);
    EXPECT_EQ(EntriesBelow(QDir::homePath()), homeBefore);
    EXPECT_EQ(PdfPages(target), 2);
    const QString text = PdfText(target);
    EXPECT_TRUE(text.contains(QStringLiteral("Crane supporting Structures according to Eurocode 1993-6"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("FLS - Fatigue Control"))) << text.toStdString();
}

TEST(PrintCopies, EveryCopyAfterTheFirstGetsItsNumberBeforeTheSuffix) {
    EXPECT_EQ(CopyFileName(QStringLiteral("/a/report.pdf"), 1), QStringLiteral("/a/report.pdf"));
    EXPECT_EQ(CopyFileName(QStringLiteral("/a/report.pdf"), 2), QStringLiteral("/a/report (2).pdf"));
    EXPECT_EQ(CopyFileName(QStringLiteral("/a/my.report.pdf"), 3), QStringLiteral("/a/my.report (3).pdf"));
    EXPECT_EQ(CopyFileName(QStringLiteral("/a.b/report"), 2), QStringLiteral("/a.b/report (2)"));
    EXPECT_EQ(CopyFileName(QStringLiteral("/a/.pdf"), 2), QStringLiteral("/a/.pdf (2)"));
}

TEST(ReportClockOnTheDesktop, ShortDateOfTheLocaleAndTimeWithoutLeadingZeros) {
    const QDateTime at(QDate(2026, 12, 13), QTime(9, 5));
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
    EXPECT_TRUE(PrinterSurface::PdfFileComplete(file));

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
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
    EXPECT_FALSE(page.Painting());
    // Fonts: the metric twins, never an unnamed face.
    for (const auto& [asked, face] : {std::pair{"Arial", "Liberation Sans"},
                                      std::pair{"Arial Narrow", "Liberation Sans Narrow"},
                                      std::pair{"", "Liberation Sans"}}) {
        page.SetFontName(asked);
        EXPECT_EQ(QFontInfo(page.CurrentFont()).family(), QString::fromLatin1(face)) << asked;
    }
    // An 8-point line is 8/72 inch and a bit at the printer's resolution.
    page.SetFont("Arial", 8);
    const double line = page.TextHeight("h");
    EXPECT_GT(line, 8.0 / 72 * printer.resolution());
    EXPECT_LT(line, 1.3 * 8.0 / 72 * printer.resolution());
}


TEST(PrinterPage, RulesAreWholePixelsOfThePrintersResolution) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/dev/null"));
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
