// Every sketch and diagram of three projects printed through the real
// printer into PDF files, each on a page of its own in the report's scale,
// on A4, Letter and a paper 150 mm high, and read back with poppler's
// pdftotext -bbox: no word stands on another and every word lies inside the
// printable area. Set TAVRIK_DIAGRAM_PDF_DIR to keep the files there. And
// the same pictures on the main window's pictures, measured in the screen's
// own fonts.
#include <gtest/gtest.h>

#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "../../core/layout_fixtures.h"
#include "../pdf_tools.h"
#include "case_names.h"
#include "report/printer_surface.h"
#include "shared/picture_box.h"

namespace tavrik::ui::test {
namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

struct Paper {
    const char* name;
    QPageSize size;
};

struct PdfCase {
    std::string name;
    const tavrik::testing::ProjectCase* project;
    const Paper* paper;
};

const std::vector<Paper>& Papers() {
    static const std::vector<Paper> papers = {
        {"A4", QPageSize(QPageSize::A4)},
        {"Letter", QPageSize(QPageSize::Letter)},
        {"Paper150mm", QPageSize(QSizeF(210, 150), QPageSize::Millimeter, QStringLiteral("short"))},
    };
    return papers;
}

std::vector<PdfCase> AllCases() {
    std::vector<PdfCase> out;
    for (const auto& p : tavrik::testing::LayoutProjects())
        for (const Paper& paper : Papers()) out.push_back({std::string(p.name) + "_" + paper.name, &p, &paper});
    return out;
}

struct Word {
    QString text;
    double left, top, right, bottom;  // points from the page's top left
};

// The words of every page of the file, page by page.
std::vector<std::vector<Word>> Words(const QString& file) {
    const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<std::vector<Word>> pages;
    for (const QString& page : html.split(QStringLiteral("<page ")).mid(1)) {
        std::vector<Word>& out = pages.emplace_back();
        for (auto it = word.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            out.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                           m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
    }
    return pages;
}

class DiagramPdf : public ::testing::TestWithParam<PdfCase> {
protected:
    QTemporaryDir temp;
    QString Dir() const {
        const QByteArray keep = qgetenv("TAVRIK_DIAGRAM_PDF_DIR");
        return keep.isEmpty() ? temp.path() : QString::fromLocal8Bit(keep);
    }
};

// Each drawing on a page of its own, in the report's scale, into the file;
// the printable area in points, empty when the printer failed.
QRectF PrintEachDrawing(Model& m, const std::vector<tavrik::testing::Drawing>& drawings, const QString& file,
                        const QPageSize& paper) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(paper);
    PrinterSurface page(printer);
    if (!page.Begin()) return {};
    for (std::size_t k = 0; k < drawings.size(); ++k) {
        if (k > 0) page.NewPage();
        const tavrik::testing::Drawing& d = drawings[k];
        page.SetScale(0, 0, 1200, d.pageScale);
        page.SetFont("Arial", 8);
        if (!d.procedures.front()(m, page, tavrik::testing::kPageX0, tavrik::testing::PageY0(d), 1)) return {};
    }
    if (!page.End()) return {};
    return printer.pageLayout().paintRectPoints();
}

TEST_P(DiagramPdf, NoWordOnAnotherAndAllInsideThePrintableArea) {
    const PdfCase& c = GetParam();
    Model& m = tavrik::testing::CalculatedProject(*c.project);
    const std::vector<tavrik::testing::Drawing> drawings = tavrik::testing::PageDrawings(m);

    const QString file = QDir(Dir()).filePath(QString::fromStdString(c.name) + QStringLiteral(".pdf"));
    const QRectF area = PrintEachDrawing(m, drawings, file, c.paper->size);
    ASSERT_FALSE(area.isEmpty());
    const std::vector<std::vector<Word>> pages = Words(file);
    ASSERT_EQ(pages.size(), drawings.size());

    // pdftotext measures a word from its font's ascent to its descent, a
    // little more than the line the printer sets it on: words of two rows a
    // line apart may share a hair.
    constexpr double kHair = 0.3;  // points
    for (std::size_t k = 0; k < drawings.size(); ++k) {
        SCOPED_TRACE(drawings[k].name);
        const std::vector<Word>& words = pages[k];
        EXPECT_FALSE(words.empty());
        for (std::size_t i = 0; i < words.size(); ++i) {
            const Word& a = words[i];
            EXPECT_TRUE(a.left >= area.left() - kHair && a.right <= area.right() + kHair &&
                        a.top >= area.top() - kHair && a.bottom <= area.bottom() + kHair)
                << a.text.toStdString() << " at " << a.left << ", " << a.top;
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const Word& b = words[j];
                const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
                const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                EXPECT_FALSE(across > kHair && down > kHair)
                    << a.text.toStdString() << " (" << a.left << ", " << a.top << ") on " << b.text.toStdString()
                    << " (" << b.left << ", " << b.top << ")";
            }
        }
    }
}

// The printed pages looked at as images: no coloured line (a curve, its
// hatching, the girder) runs through what a diagram's title marks, nor the
// beam sketch's blue girder through what any of the sketch's texts mark
// (but for the splice marks, which stand on it). The titles are the
// underlined texts the drawings draw.
TEST_P(DiagramPdf, NoColouredLineThroughATitleOrTheSketchsTexts) {
    const PdfCase& c = GetParam();
    Model& m = tavrik::testing::CalculatedProject(*c.project);
    const std::vector<tavrik::testing::Drawing> drawings = tavrik::testing::PageDrawings(m);
    const QString file = QDir(Dir()).filePath(QString::fromStdString(c.name) + QStringLiteral("-images.pdf"));
    ASSERT_FALSE(PrintEachDrawing(m, drawings, file, c.paper->size).isEmpty());
    const std::vector<PdfWordBox> words = PdfWordBoxes(file);
    constexpr int kDpi = 150;
    int titles = 0;
    for (std::size_t k = 0; k < drawings.size(); ++k) {
        const tavrik::testing::Drawing& d = drawings[k];
        SCOPED_TRACE(d.name);
        const int page = static_cast<int>(k) + 1;
        const QImage image = PdfPageImage(file, page, kDpi);
        ASSERT_FALSE(image.isNull());
        RecordingSurface recorded = tavrik::testing::SurfaceFor(tavrik::testing::kA4, d);
        ASSERT_TRUE(tavrik::testing::Draw(m, tavrik::testing::kA4, d, recorded));
        for (const DrawItem* t : recorded.OfKind(DrawItem::Kind::Label)) {
            if (!t->font.underline) continue;
            for (const PdfWordBox& phrase : PdfPhrases(words, page, QString::fromStdString(t->text).trimmed())) {
                ++titles;
                EXPECT_EQ(PixelsIn(image, PdfWordBand(phrase), kDpi, Coloured), 0) << t->text;
            }
        }
        if (d.name != "BeamSketch") continue;
        for (const PdfWordBox& w : words)
            if (w.page == page && w.text != QStringLiteral("X"))
                EXPECT_EQ(PixelsIn(image, PdfWordBand(w), kDpi, Bluish), 0) << w.text.toStdString();
    }
    EXPECT_GE(titles, static_cast<int>(drawings.size()));
}

INSTANTIATE_TEST_SUITE_P(Projects, DiagramPdf, ::testing::ValuesIn(AllCases()), CaseName{});

// A screen picture that notes where each text lands, in pixels, as the
// screen's fonts measure it.
class NotingPicture : public PainterSurface {
public:
    using PainterSurface::PainterSurface;
    struct Noted {
        std::string text;
        QRectF box;
        bool underlined;
    };
    std::vector<Noted> texts;

protected:
    void DoText(double x, double y, const std::string& text) override {
        PainterSurface::DoText(x, y, text);
        const auto first = text.find_first_not_of(' ');
        if (first == std::string::npos) return;
        const auto last = text.find_last_not_of(' ');
        const double sx = PixelWidth() / ScaleWidth(), sy = PixelHeight() / ScaleHeight();
        const double left = (x - ScaleLeft() + TextWidth(text.substr(0, first))) * sx;
        const double width = TextWidth(text.substr(first, last - first + 1)) * sx;
        texts.push_back({text, QRectF(left, (y - ScaleTop()) * sy, width, TextHeight(text) * sy), Font().underline});
    }
};

class DiagramScreen : public ::testing::TestWithParam<tavrik::testing::ProjectCase> {};

// The main window's pictures at their usual size (the sketch 710 by 180
// pixels, the diagrams 710 by 260): no text on another, none outside; no
// coloured line through what a title marks (the line less 0.157 of it at
// the top and 0.190 at the foot), nor the sketch's blue girder through what
// its texts mark, but for the splice marks on it.
TEST_P(DiagramScreen, NoTextOnAnotherInTheScreensFonts) {
    Model& m = tavrik::testing::CalculatedProject(GetParam());
    for (const tavrik::testing::Drawing& d : tavrik::testing::ScreenDrawings(m)) {
        SCOPED_TRACE(d.name);
        QImage image(710, d.screenHeight == 100 ? 180 : 260, QImage::Format_RGB32);
        NotingPicture s(image);
        for (const auto& procedure : d.procedures) ASSERT_TRUE(procedure(m, s, 0, 0, 0));
        s.Flush();
        const QRectF picture(0, 0, image.width(), image.height());
        for (const auto& t : s.texts) {
            const double h = t.box.height();
            const QRectF band = t.box.adjusted(0, 0.157 * h, 0, -0.190 * h);
            if (t.underlined) EXPECT_EQ(PixelsIn(image, band, 72, Coloured), 0) << t.text;
            if (d.name == "BeamSketch" && t.text != "X") EXPECT_EQ(PixelsIn(image, band, 72, Bluish), 0) << t.text;
        }
        for (std::size_t i = 0; i < s.texts.size(); ++i) {
            const auto& a = s.texts[i];
            EXPECT_TRUE(picture.adjusted(-0.01, -0.01, 0.01, 0.01).contains(a.box)) << a.text;
            for (std::size_t j = i + 1; j < s.texts.size(); ++j) {
                const QRectF both = a.box.intersected(s.texts[j].box);
                EXPECT_FALSE(both.width() > 0.01 && both.height() > 0.01) << a.text << " on " << s.texts[j].text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, DiagramScreen, ::testing::ValuesIn(tavrik::testing::LayoutProjects()),
                         [](const ::testing::TestParamInfo<tavrik::testing::ProjectCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tavrik::ui::test
