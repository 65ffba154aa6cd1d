// The four reports printed through the real printer into PDF files and read
// back with poppler's tools: the pages of each scope and the diagrams and
// blocks on each page, for an overhead-crane and a monorail project, on A4
// and on a short paper on which the input part passes 0.85 of the page.
// Set TAVRIK_REPORT_PDF_DIR to keep the files there.
#include <gtest/gtest.h>

#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <memory>
#include <tuple>
#include <optional>
#include <vector>

#include "../../core/report_fixtures.h"
#include "../pdf_tools.h"
#include "diagrams/recording_surface.h"
#include "files/table_files.h"
#include "model/default_project.h"
#include "report/printer_surface.h"
#include "report/report_sequences.h"

namespace tavrik::ui::test {
namespace {

// The scope's report of the project drawn on the page as the Print command
// draws it.
void DrawReport(Model& m, DrawSurface& page, Integer scope) {
    const FixedClock clock("13.12.2026", 9, 5);
    Report r{m, page, clock, "Tavrik EC test"};
    m.Status.PrintScope = scope;
    if (scope == 3) PrintReportAll(r);
    else PrintReportSelected(r);
}

// One copy of that report through the real printer into a PDF file on the
// paper: the printable area in points, or nothing when the job failed.
std::optional<QRectF> PrintPdf(Model& m, Integer scope, const QString& file, const QPageSize& paper) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(paper);
    PrinterSurface page(printer);
    if (!page.Begin()) return std::nullopt;
    DrawReport(m, page, scope);
    if (!page.End()) return std::nullopt;
    return printer.pageLayout().paintRectPoints();
}

class ReportPdf : public ::testing::Test {
protected:
    Model m;
    QTemporaryDir temp;
    QString dir;

    void SetUp() override {
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
        const QByteArray keep = qgetenv("TAVRIK_REPORT_PDF_DIR");
        dir = keep.isEmpty() ? temp.path() : QString::fromLocal8Bit(keep);
    }
    void Monorail() { tavrik::testing::MakeMonorail(m); }
    void SpansOfDifferentProfiles(int k) { tavrik::testing::SpansOfDifferentProfiles(m, k); }
    void Calculate() { ASSERT_NO_THROW(tavrik::testing::RunOrFail(m)); }
    // One copy of the scope's report into a PDF file of that name.
    QString Print(Integer scope, const QString& name, const std::optional<QPageSize>& paper = std::nullopt) {
        const QString file = QDir(dir).filePath(name);
        const std::optional<QRectF> area = PrintPdf(m, scope, file, paper ? *paper : QPageSize(QPageSize::A4));
        if (!area) return {};
        bottomPoints = area->bottom();
        return file;
    }
    double bottomPoints = 0;  // the printable area's lower edge, in points from the top
    static QPageSize ShortPaper(double height = 170) {
        return QPageSize(QSizeF(210, height), QPageSize::Millimeter, QStringLiteral("short"));
    }
};

void ExpectHas(const QString& text, const QStringList& wanted) {
    for (const QString& t : wanted) EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
}

void ExpectHasNot(const QString& text, const QStringList& unwanted) {
    for (const QString& t : unwanted) EXPECT_FALSE(text.contains(t)) << t.toStdString();
}

const QString kSketch = QStringLiteral("Beam Data (mm/kN");
const QString kUls = QStringLiteral("ULS - My/Vz/Rz (kN/kNm)");
const QString kUz = QStringLiteral("SLS - Uz (mm)");
const QString kUy = QStringLiteral("SLS - Uy (mm)");
const QString kTop = QStringLiteral("FLS - stress range top flange (MPa)");
const QString kBottom = QStringLiteral("FLS - stress range bottom flange (MPa)");
const QString kWeb = QStringLiteral("FLS - shear stress range in web (MPa)");
const QString kReactions = QStringLiteral("FLS - Reactions (kN) excluding lamda factor");
const QStringList kInput = {QStringLiteral("General:"), QStringLiteral("Crane & Loadcombinations:"),
                            QStringLiteral("Profile:"), QStringLiteral("Lateral Torsional Buckling:")};

TEST_F(ReportPdf, FullReportOfTheDefaultProject) {
    Calculate();
    const QString file = Print(3, QStringLiteral("full.pdf"));
    ASSERT_EQ(PdfPages(file), 2);
    const QString one = PdfText(file, 1), two = PdfText(file, 2);
    ExpectHas(one, kInput + QStringList{QStringLiteral("Fatigue Details:"), QStringLiteral("Overhead Crane"),
                                        QStringLiteral("1 Rail to topflange"), kSketch, kUls, kUz, kUy});
    ExpectHasNot(one, {kTop, QStringLiteral("Results:")});
    ExpectHas(two, {kTop, kBottom, kWeb, kReactions, QStringLiteral("Results:"), QStringLiteral("FLS - Fatigue Control")});
    EXPECT_TRUE(two.contains(QRegularExpression(QStringLiteral("Page:\\s+2\\b"))));
    ExpectHasNot(two, {kUls, QStringLiteral("General:")});
}

TEST_F(ReportPdf, SelectedScopesOfTheDefaultProjectTakeOnePage) {
    Calculate();
    const QString uls = Print(1, QStringLiteral("uls.pdf"));
    EXPECT_EQ(PdfPages(uls), 1);
    const QString ulsText = PdfText(uls, 1);
    ExpectHas(ulsText, kInput + QStringList{kSketch, kUls, QStringLiteral("Results:")});
    ExpectHasNot(ulsText, {kUz, QStringLiteral("Fatigue Details:"), QStringLiteral("SLS - Deflection Control"),
                           QStringLiteral("gmFf/gmMf")});

    const QString sls = Print(2, QStringLiteral("uls-sls.pdf"));
    EXPECT_EQ(PdfPages(sls), 1);
    ExpectHas(PdfText(sls, 1), {kUls, kUz, kUy, QStringLiteral("SLS - Deflection Control")});

    const QString compressed = Print(4, QStringLiteral("compressed.pdf"));
    EXPECT_EQ(PdfPages(compressed), 1);
    const QString c = PdfText(compressed, 1);
    ExpectHas(c, {QStringLiteral("Fatigue Details:"), QStringLiteral("gmFf/gmMf"), kUls, kTop, kWeb,
                  QStringLiteral("FLS - Fatigue Control")});
    ExpectHasNot(c, {kBottom, kReactions});
    // One deflection diagram only.
    EXPECT_NE(c.contains(kUz), c.contains(kUy));
}

// On a paper 170 mm high the full report's input part passes 0.85 of the
// page, on one of 130 mm also the shorter one of "Print ULS": three pages
// for the full report, two for the other.
TEST_F(ReportPdf, ShortPaperBreaksAfterTheInputPart) {
    Calculate();
    const QString full = Print(3, QStringLiteral("full-short.pdf"), ShortPaper());
    ASSERT_EQ(PdfPages(full), 3);
    const QString one = PdfText(full, 1);
    ExpectHas(one, kInput + QStringList{QStringLiteral("Fatigue Details:")});
    ExpectHasNot(one, {kSketch, kUls});
    ExpectHas(PdfText(full, 2), {kSketch, kUls, kUz});
    ExpectHas(PdfText(full, 3), {kTop, kBottom, kWeb, kReactions, QStringLiteral("Results:")});

    const QString uls = Print(1, QStringLiteral("uls-short.pdf"), ShortPaper(130));
    ASSERT_EQ(PdfPages(uls), 2);
    ExpectHasNot(PdfText(uls, 1), {kUls});
    ExpectHas(PdfText(uls, 2), {kSketch, kUls, QStringLiteral("Results:")});
}

// The lowest edge of a word on each page, in points from the page's top.
std::vector<double> LowestWords(const QString& file) {
    std::vector<double> lowest;
    for (const PdfWordBox& w : PdfWordBoxes(file)) {
        if (static_cast<int>(lowest.size()) < w.page) lowest.resize(static_cast<std::size_t>(w.page), 0.0);
        lowest[static_cast<std::size_t>(w.page - 1)] = std::max(lowest[static_cast<std::size_t>(w.page - 1)], w.bottom);
    }
    return lowest;
}

std::vector<PdfWordBox> Words(const QString& file, int page) {
    std::vector<PdfWordBox> out;
    for (const PdfWordBox& w : PdfWordBoxes(file))
        if (w.page == page) out.push_back(w);
    return out;
}

// The beam sketch's list of profiles ("IPN 140", "HEA 100", ...) stands
// wholly above the ULS diagram on its page: no word of it reaches the top of
// the diagram's title, which stands just inside the diagram's frame.
void ExpectProfileListAboveUls(const QString& file, int page) {
    const std::vector<PdfWordBox> words = Words(file, page);
    const auto uls = std::find_if(words.begin(), words.end(), [](const PdfWordBox& w) { return w.text == "ULS"; });
    ASSERT_NE(uls, words.end());
    int names = 0;
    for (const PdfWordBox& w : words) {
        if (w.text != "IPN" && w.text != "HEA") continue;
        ++names;
        EXPECT_LT(w.bottom, uls->top) << w.top;
    }
    EXPECT_GT(names, 0);
}

// 30 spans of 30 different profiles on A4: the profile rows push the
// buckling and fatigue blocks down; the beam sketch, its list of the 30
// profiles in rows below its frame, still fits page 1, and the ULS diagram,
// which would run off it below the list, starts page 2. Nothing stands below
// the printable area.
TEST_F(ReportPdf, ThirtyProfilesStayOnTheirPages) {
    SpansOfDifferentProfiles(30);
    Calculate();
    const QString file = Print(3, QStringLiteral("thirty-profiles.pdf"));
    ASSERT_EQ(PdfPages(file), 3);
    ExpectHas(PdfText(file, 1), {QStringLiteral("30 - "), QStringLiteral("Fatigue Details:"), kSketch,
                                 QStringLiteral("HEA 320")});
    ExpectHasNot(PdfText(file, 1), {kUls});
    ExpectHas(PdfText(file, 2), {kUls, kUz, kUy});
    ExpectHas(PdfText(file, 3), {kTop, kReactions, QStringLiteral("FLS - Fatigue Control")});
    const std::vector<double> lowest = LowestWords(file);
    ASSERT_EQ(lowest.size(), 3U);
    for (double y : lowest) EXPECT_LE(y, bottomPoints + 1);
}

// A monorail girder of five spans of five profiles on A4: the list, which
// starts lower in the monorail's sketch, runs past the sketch's room, and the
// ULS diagram follows below it on the same page.
TEST_F(ReportPdf, MonorailProfileListStaysAboveTheUlsDiagram) {
    Monorail();
    SpansOfDifferentProfiles(5);
    Calculate();
    const QString file = Print(1, QStringLiteral("monorail-five-profiles.pdf"));
    ASSERT_EQ(PdfPages(file), 1);
    ExpectHas(PdfText(file, 1), {kSketch, kUls, QStringLiteral("Results:")});
    ExpectProfileListAboveUls(file, 1);
}

TEST_F(ReportPdf, MonorailReports) {
    Monorail();
    Calculate();
    const QString full = Print(3, QStringLiteral("monorail-full.pdf"));
    ASSERT_EQ(PdfPages(full), 2);
    ExpectHas(PdfText(full, 1), {QStringLiteral("Monorail"), QStringLiteral("Craneclass: S3"),
                                  QStringLiteral("1 Edge of Support"), kSketch, kUls});
    ExpectHasNot(PdfText(full, 1), {QStringLiteral("Rail: ")});
    ExpectHas(PdfText(full, 2), {kTop, kBottom, kWeb, kReactions, QStringLiteral("FLS - Fatigue Control")});
    for (Integer scope : {1, 2, 4}) {
        const QString file = Print(scope, QStringLiteral("monorail-%1.pdf").arg(scope));
        EXPECT_EQ(PdfPages(file), 1) << scope;
    }
}

// The three girders an engineer reads the reports of, on three papers.
using tavrik::testing::kReportGirders;
struct Paper {
    const char* name;
    QPageSize size;
};
const Paper kPapers[] = {{"A4", QPageSize(QPageSize::A4)},
                         {"Letter", QPageSize(QPageSize::Letter)},
                         {"Paper150mmHigh",
                          QPageSize(QSizeF(210, 150), QPageSize::Millimeter, QStringLiteral("short"))}};

class PrintedPages : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    static Model& Girder(int k) {
        static std::unique_ptr<Model> models[std::size(kReportGirders)];
        if (!models[k]) {
            auto m = std::make_unique<Model>();
            if (!LoadTables(TAVRIK_DATA_DIR, m->Tables).ok) throw std::runtime_error("tables");
            SetDefaultProject(*m);
            kReportGirders[k].make(*m);
            tavrik::testing::RunOrFail(*m);
            models[k] = std::move(m);
        }
        return *models[k];
    }
};

// Every word of every report scope lies inside the printable area, on all
// four sides: nothing is lost at the edges of the sheet. No two words meet,
// the labels of the diagrams included.
TEST_P(PrintedPages, NoWordOutsideThePrintableAreaNorOnAnother) {
    const auto [girder, paper] = GetParam();
    Model& m = Girder(girder);
    QTemporaryDir temp;
    const QByteArray keep = qgetenv("TAVRIK_REPORT_PDF_DIR");
    const QString dir = keep.isEmpty() ? temp.path() : QString::fromLocal8Bit(keep);
    for (Integer scope : {1, 2, 3, 4}) {
        const QString file = QDir(dir).filePath(QStringLiteral("%1-%2-%3.pdf")
                                                    .arg(QString::fromLatin1(kReportGirders[girder].name),
                                                         QString::fromLatin1(kPapers[paper].name))
                                                    .arg(scope));
        const std::optional<QRectF> printed = PrintPdf(m, scope, file, kPapers[paper].size);
        ASSERT_TRUE(printed);
        const QRectF area = *printed;
        const std::vector<PdfWordBox> words = PdfWordBoxes(file);
        ASSERT_FALSE(words.empty());
        for (const PdfWordBox& w : words) {
            SCOPED_TRACE("scope " + std::to_string(scope) + ", page " + std::to_string(w.page) + ": \"" +
                         w.text.toStdString() + "\"");
            EXPECT_GE(w.left, area.left() - 0.5);
            EXPECT_LE(w.right, area.right() + 0.5);
            EXPECT_GE(w.top, area.top() - 0.5);
            EXPECT_LE(w.bottom, area.bottom() + 0.5);
        }

        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                EXPECT_FALSE(WordsMeet(words[i], words[j]))
                    << "scope " << scope << ", page " << words[i].page << ": \"" << words[i].text.toStdString()
                    << "\" and \"" << words[j].text.toStdString() << "\"";
            }
    }
}

// The diagrams' titles of a report: the underlined texts it draws in the
// diagrams' scale, from a copy of the report on the recording surface.
std::vector<QString> DiagramTitles(const Model& girder, Integer scope) {
    Model m = girder;
    RecordingSurface page(4724, 6780, 600, 28, 66);
    DrawReport(m, page, scope);
    std::vector<QString> out;
    for (const DrawItem* t : page.OfKind(DrawItem::Kind::Label)) {
        const QString text = QString::fromStdString(t->text).trimmed();
        if (t->font.underline && t->scale.width == 1200 && std::find(out.begin(), out.end(), text) == out.end())
            out.push_back(text);
    }
    return out;
}

// Every page of every report scope looked at as an image: no coloured line
// (a curve, its hatching, the girder) runs through what a diagram's title
// marks, nor the beam sketch's blue girder through what any of the sketch's
// texts mark (the words inside its frame, 98 units of the report's 1400
// down the page from just above its title), but for the splice marks.
TEST_P(PrintedPages, NoColouredLineThroughATitleOrTheSketchsTexts) {
    const auto [girder, paper] = GetParam();
    Model& m = Girder(girder);
    QTemporaryDir temp;
    constexpr int kDpi = 150;
    for (Integer scope : {1, 2, 3, 4}) {
        SCOPED_TRACE("scope " + std::to_string(scope));
        const QString file = temp.filePath(QStringLiteral("report.pdf"));
        const std::optional<QRectF> printed = PrintPdf(m, scope, file, kPapers[paper].size);
        ASSERT_TRUE(printed);
        const QRectF area = *printed;
        const double unit = area.height() / 1400;
        const std::vector<PdfWordBox> words = PdfWordBoxes(file);
        const std::vector<QString> titles = DiagramTitles(m, scope);
        ASSERT_FALSE(titles.empty());
        int found = 0;
        for (int page = 1; page <= PdfPages(file); ++page) {
            const QImage image = PdfPageImage(file, page, kDpi);
            ASSERT_FALSE(image.isNull());
            for (const QString& title : titles)
                for (const PdfWordBox& phrase : PdfPhrases(words, page, title)) {
                    ++found;
                    EXPECT_EQ(PixelsIn(image, PdfWordBand(phrase), kDpi, Coloured), 0)
                        << "page " << page << ": " << title.toStdString();
                }
            for (const PdfWordBox& sketch : PdfPhrases(words, page, QStringLiteral("Beam Data"))) {
                const double top = sketch.top - 2 * unit, bottom = top + 98 * unit;
                for (const PdfWordBox& w : words)
                    if (w.page == page && w.top >= top && w.bottom <= bottom && w.text != QStringLiteral("X"))
                        EXPECT_EQ(PixelsIn(image, PdfWordBand(w), kDpi, Bluish), 0)
                            << "page " << page << ": " << w.text.toStdString();
            }
        }
        EXPECT_GE(found, static_cast<int>(titles.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, PrintedPages,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kReportGirders))),
                                            ::testing::Range(0, static_cast<int>(std::size(kPapers)))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kReportGirders[std::get<0>(info.param)].name) + "On" +
                                    kPapers[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace tavrik::ui::test
