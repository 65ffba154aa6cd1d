// Every sketch and diagram of three projects printed through the real
// printer into PDF files, each on a page of its own in the report's scale,
// on A4, Letter and a paper 150 mm high, and read back with poppler's
// pdftotext -bbox: no word stands on another and every word lies inside the
// printable area. Set TAVRIK_DIAGRAM_PDF_DIR to keep the files there.
#include <gtest/gtest.h>

#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "../core/layout_fixtures.h"
#include "case_names.h"
#include "pdf_tools.h"
#include "report/printer_surface.h"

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

std::vector<Word> Words(const QString& file, int page) {
    const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                               QString::number(page), QStringLiteral("-l"),
                                                               QString::number(page), file, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble()});
    }
    return out;
}

class DiagramPdf : public ::testing::TestWithParam<PdfCase> {
protected:
    QTemporaryDir temp;
    QString Dir() const {
        const QByteArray keep = qgetenv("TAVRIK_DIAGRAM_PDF_DIR");
        return keep.isEmpty() ? temp.path() : QString::fromLocal8Bit(keep);
    }
};

TEST_P(DiagramPdf, NoWordOnAnotherAndAllInsideThePrintableArea) {
    const PdfCase& c = GetParam();
    Model& m = tavrik::testing::CalculatedProject(*c.project);
    const std::vector<tavrik::testing::Drawing> drawings = tavrik::testing::PageDrawings(m);

    const QString file = QDir(Dir()).filePath(QString::fromStdString(c.name) + QStringLiteral(".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(c.paper->size);
    {
        PrinterSurface page(printer);
        ASSERT_TRUE(page.Begin());
        for (std::size_t k = 0; k < drawings.size(); ++k) {
            if (k > 0) page.NewPage();
            const tavrik::testing::Drawing& d = drawings[k];
            page.SetScale(0, 0, 1200, d.pageScale);
            page.SetFont("Arial", 8);
            ASSERT_TRUE(d.procedures.front()(m, page, tavrik::testing::kPageX0, tavrik::testing::PageY0(d), 1))
                << d.name;
        }
        ASSERT_TRUE(page.End());
    }
    const QRectF area = printer.pageLayout().paintRectPoints();
    ASSERT_EQ(PdfPages(file), static_cast<int>(drawings.size()));

    // pdftotext measures a word from its font's ascent to its descent, a
    // little more than the line the printer sets it on: words of two rows a
    // line apart may share a hair.
    constexpr double kHair = 0.3;  // points
    for (std::size_t k = 0; k < drawings.size(); ++k) {
        SCOPED_TRACE(drawings[k].name);
        const std::vector<Word> words = Words(file, static_cast<int>(k) + 1);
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

INSTANTIATE_TEST_SUITE_P(Projects, DiagramPdf, ::testing::ValuesIn(AllCases()), CaseName{});

}  // namespace
}  // namespace tavrik::ui::test
