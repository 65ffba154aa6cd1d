// Every report scope of three girders on three papers, measured on a page
// with the printer's character widths (the printable areas of the PDF
// printer: the sheet less 10 points all round): no text runs past the
// printable area and nothing above or below it, no two texts meet, no rule
// or diagram crosses a text of the report, no line of any colour crosses a
// diagram's title, the beam sketch's girder, supports and crane cross none
// of its texts, no picture of an input block lies over a text, and a blank
// parts every ratio from its criterion. The default
// project's A4 pages are drawn exactly as before, but for the one label that
// ran into its value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <tuple>
#include <utility>

#include "diagrams/diagram_frame.h"
#include "page_boxes.h"
#include "report/report_pictures.h"
#include "report/report_sequences.h"
#include "report_fixtures.h"

namespace tavrik::testing {
namespace {

struct Paper {
    const char* name;
    double width, height;  // printable area, points
};

// A4 595.28 x 841.89, Letter 612 x 792, 210 mm x 150 mm 595.28 x 425.20.
const Paper kPapers[] = {{"A4", 575.28, 821.89}, {"Letter", 592, 772}, {"Paper150mmHigh", 575.28, 405.20}};

struct Scope {
    const char* name;
    Integer scope;
};
const Scope kScopes[] = {{"Uls", 1}, {"UlsSls", 2}, {"Full", 3}, {"Compressed", 4}};

// The girder after its calculation, once per girder.
const Model& Calculated(int girder) {
    static std::map<int, std::unique_ptr<Model>> done;
    auto& m = done[girder];
    if (!m) {
        m = std::make_unique<Model>();
        if (!LoadTables(TAVRIK_DATA_DIR, m->Tables).ok) throw std::runtime_error("tables");
        SetDefaultProject(*m);
        kReportGirders[girder].make(*m);
        RunOrFail(*m);
    }
    return *m;
}

// One copy of a report printed on a measured page.
struct PrintedReport {
    Model m;
    MeasuredPage page;
    FixedClock clock{"13.12.2026", 9, 5};
    Report r{m, page, clock, "Tavrik EC 1.0"};

    PrintedReport(int girder, const Paper& paper, Integer scope)
        : m(Calculated(girder)), page(paper.width, paper.height) {
        m.Status.PrintScope = scope;
        scope == 3 ? PrintReportAll(r) : PrintReportSelected(r);
    }

    std::vector<PageBox> GridTexts() const { return page.TextBoxes(m.Work.CharsPerLine, m.Work.LinesPerPage); }
    std::vector<PageBox> Pictures() const { return page.GroupBoxes(kPictureFrameWidth, kPictureFrameHeight); }
    double ColumnPoints(double column) const { return column / m.Work.CharsPerLine * page.WidthPoints(); }
};

std::string Describe(const PageBox& b) {
    std::ostringstream o;
    o << "sheet " << b.sheet << " \"" << b.text << "\" " << b.font.size << " pt at (" << b.left << ", " << b.top
      << ") to (" << b.right << ", " << b.bottom << ")";
    return o.str();
}

class ReportPageFit : public ::testing::TestWithParam<std::tuple<int, int, int>> {
protected:
    PrintedReport Print() const {
        const auto [girder, paper, scope] = GetParam();
        return PrintedReport(girder, kPapers[paper], kScopes[scope].scope);
    }
};

TEST_P(ReportPageFit, EveryTextInsideThePrintableArea) {
    const PrintedReport p = Print();
    const std::vector<PageBox> texts = p.page.TextBoxes();
    ASSERT_FALSE(texts.empty());
    for (const PageBox& t : texts) {
        EXPECT_GE(t.left, -0.01) << Describe(t);
        EXPECT_LE(t.right, p.page.WidthPoints() + 0.01) << Describe(t);
    }
    // The report's own texts are set no smaller than that to fit.
    for (const PageBox& t : p.GridTexts()) EXPECT_GE(t.font.size, kSmallestTextSize - 1e-9) << Describe(t);
}

// Texts, rules, pictures and diagrams: all of them within the sheet's
// printable height.
TEST_P(ReportPageFit, NothingAboveOrBelowThePrintableArea) {
    const PrintedReport p = Print();
    for (const PageBox& b : p.page.Boxes()) {
        EXPECT_GE(b.top, -0.01) << Describe(b);
        EXPECT_LE(b.bottom, p.page.HeightPoints() + 0.01) << Describe(b);
    }
}

// Every pair of texts: the report's own, its pictures', and the diagrams'
// labels among themselves and against any of those.
TEST_P(ReportPageFit, NoTwoTextsMeet) {
    const PrintedReport p = Print();
    const std::vector<PageBox> texts = p.page.TextBoxes();
    int pairs = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const PageBox &a = texts[i], &b = texts[j];
            ++pairs;
            EXPECT_FALSE(a.MarksOverlap(b)) << Describe(a) << "\n" << Describe(b);
        }
    EXPECT_GT(pairs, 1000);
}

// A rule of the report crosses no text, a diagram's title no more than the
// report's own; a diagram's figures cross none of the report's texts.
TEST_P(ReportPageFit, NoRuleOrDiagramThroughAText) {
    const PrintedReport p = Print();
    const double columns = p.m.Work.CharsPerLine, lines = p.m.Work.LinesPerPage;
    const std::vector<PageBox> all = p.page.TextBoxes(), own = p.GridTexts();
    int rules = 0;
    for (const PageBox& f : p.page.Boxes()) {
        if (f.IsText()) continue;
        const bool rule = f.InScale(columns, lines);
        if (!rule && !f.InDiagram()) continue;
        rules += rule ? 1 : 0;
        for (const PageBox& t : rule ? all : own)
            EXPECT_FALSE(f.MarksOverlap(t)) << "figure " << Describe(f) << "\ntext " << Describe(t);
    }
    EXPECT_GT(rules, 5);
}

// One diagram's figures keep off every other diagram's texts: diagrams
// placed one below the other do not run into each other.
TEST_P(ReportPageFit, NoDiagramOverAnothersText) {
    const PrintedReport p = Print();
    const std::vector<PageBox> texts = p.page.TextBoxes();
    int figures = 0;
    for (const PageBox& f : p.page.Boxes()) {
        if (f.IsText() || !f.InDiagram()) continue;
        ++figures;
        for (const PageBox& t : texts)
            if (t.InDiagram() && t.group != f.group)
                EXPECT_FALSE(f.MarksOverlap(t)) << "figure " << Describe(f) << "\ntext " << Describe(t);
    }
    EXPECT_GT(figures, 100);
}

// No line of any colour crosses a diagram's title: neither the diagram's
// own curves, hatching, axes, ticks and supports, nor another picture's
// lines or frame.
TEST_P(ReportPageFit, NoLineThroughADiagramsTitle) {
    const PrintedReport p = Print();
    int titles = 0;
    for (const PageBox& t : p.page.TextBoxes()) {
        if (!t.InDiagram() || !t.font.underline) continue;
        ++titles;
        const PageBox marks = t.Marks();
        for (const PageBox& f : p.page.Boxes()) {
            if (f.sheet != t.sheet) continue;
            for (const auto& [a, b] : f.Segments())
                EXPECT_FALSE(SegmentThrough(a, b, marks)) << "figure " << Describe(f) << "\ntitle " << Describe(t);
        }
    }
    EXPECT_GE(titles, 2);  // the beam sketch's and the ULS diagram's at least
}

// The beam sketch's texts are crossed, where they mark, by none of its
// girder (the blue line), its supports (black lines within 10 units of the
// girder, their circles), its crane bodies (filled boxes), wheels (filled
// circles) and load lines (black lines of 35 units from the girder); only
// the splice marks stand on the girder. The sketch is what lies in the frame
// around its title.
TEST_P(ReportPageFit, BeamSketchTextsClearOfGirderSupportsAndCrane) {
    const PrintedReport p = Print();
    const std::vector<PageBox> boxes = p.page.Boxes();
    const auto title = std::find_if(boxes.begin(), boxes.end(), [](const PageBox& b) {
        return b.IsText() && b.text.rfind("Beam Data (mm/kN", 0) == 0;
    });
    ASSERT_NE(title, boxes.end());
    const int sheet = title->sheet;
    const auto frame = std::find_if(boxes.begin(), boxes.end(), [&](const PageBox& b) {
        return b.sheet == sheet && b.kind == DrawItem::Kind::Rectangle && !b.filled && b.left <= title->left &&
               title->right <= b.right && b.top <= title->top && title->bottom <= b.bottom;
    });
    ASSERT_NE(frame, boxes.end());
    auto inSketch = [&](const PageBox& b) {
        return b.sheet == sheet && &b != &*frame && b.left >= frame->left - 1e-6 && b.right <= frame->right + 1e-6 &&
               b.top >= frame->top - 1e-6 && b.bottom <= frame->bottom + 1e-6;
    };
    const double unitX = p.page.WidthPoints() / title->scaleWidth, unitY = p.page.HeightPoints() / title->scaleHeight;
    double girder = -1;
    for (const PageBox& f : boxes)
        if (inSketch(f) && f.kind == DrawItem::Kind::Line && f.colour == kBlue) girder = f.from.y;
    ASSERT_GE(girder, 0);
    auto keptOff = [&](const PageBox& f) {
        if (f.kind == DrawItem::Kind::Rectangle || f.kind == DrawItem::Kind::Circle) {
            if (f.filled) return true;
            // A support's circle, 3 units round, just by the girder.
            return f.kind == DrawItem::Kind::Circle && std::abs(f.right - f.left - 6 * unitX) < 1e-6 &&
                   std::abs((f.top + f.bottom) / 2 - girder) < 10 * unitY;
        }
        if (f.kind != DrawItem::Kind::Line || f.colour != kBlack) return false;
        const bool support = std::abs(f.from.y - girder) <= 10 * unitY + 1e-6 && std::abs(f.to.y - girder) <= 10 * unitY + 1e-6;
        const bool loadLine = std::abs(f.from.x - f.to.x) < 1e-9 && std::abs(f.bottom - f.top - 35 * unitY) < 1e-6 &&
                              (std::abs(f.from.y - girder) < 1e-6 || std::abs(f.to.y - girder) < 1e-6);
        return support || loadLine;
    };
    int texts = 0;
    for (const PageBox& t : boxes) {
        if (!t.IsText() || !inSketch(t) || t.right <= t.left) continue;
        ++texts;
        const PageBox band = t.Band();
        for (const PageBox& f : boxes) {
            if (f.IsText() || !inSketch(f)) continue;
            const bool girderLine = f.kind == DrawItem::Kind::Line && f.colour == kBlue;
            if (girderLine && t.text == "X") continue;
            if (!girderLine && !keptOff(f)) continue;
            bool meets = false;
            for (const auto& [a, b] : f.Segments()) meets = meets || SegmentThrough(a, b, band);
            if (f.kind == DrawItem::Kind::Circle) meets = f.Overlaps(band);
            EXPECT_FALSE(meets) << "figure " << Describe(f) << "\ntext " << Describe(t);
        }
    }
    EXPECT_GT(texts, 5);
}

TEST_P(ReportPageFit, NoPictureOverAText) {
    const PrintedReport p = Print();
    const std::vector<PageBox> pictures = p.Pictures();
    ASSERT_FALSE(pictures.empty());  // at least the section's picture
    for (const PageBox& picture : pictures)
        for (const PageBox& t : p.page.TextBoxes())
            if (t.group != picture.group)
                EXPECT_FALSE(picture.Overlaps(t)) << "picture " << Describe(picture) << "\ntext " << Describe(t);
}

// A ratio stands at the first stop of the last quarter; its criterion,
// the next text of the line, shows its first mark at least a blank of the
// ratio's size behind the ratio's end (text boxes leave out blanks).
TEST_P(ReportPageFit, EveryRatioHasABlankBeforeItsCriterion) {
    const PrintedReport p = Print();
    const std::vector<PageBox> texts = p.GridTexts();
    const double column = p.ColumnPoints(p.m.Work.ColStops4[1]);  // ratios have no blanks
    const std::regex ratio(R"(-?[0-9]+\.[0-9]{3})");
    int ratios = 0;
    for (std::size_t k = 0; k + 1 < texts.size(); ++k) {
        const PageBox& t = texts[k];
        if (std::abs(t.left - column) > 1e-6 || !std::regex_match(t.text, ratio)) continue;
        ++ratios;
        const PageBox& criterion = texts[k + 1];
        ASSERT_EQ(criterion.sheet, t.sheet);
        ASSERT_NEAR(criterion.top, t.top, 1e-6) << Describe(criterion);
        EXPECT_GE(criterion.left - t.right, SansWidthPoints(" ", t.font) - 1e-6)
            << Describe(t) << "\n" << Describe(criterion);
    }
    EXPECT_GE(ratios, 3);  // one row of each limit state at least
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportPageFit,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kReportGirders))),
                       ::testing::Range(0, static_cast<int>(std::size(kPapers))),
                       ::testing::Range(0, static_cast<int>(std::size(kScopes)))),
    [](const ::testing::TestParamInfo<std::tuple<int, int, int>>& info) {
        const std::string girder = kReportGirders[std::get<0>(info.param)].name;
        return girder + "On" + kPapers[std::get<1>(info.param)].name + kScopes[std::get<2>(info.param)].name;
    });

// --- the default project on A4 is drawn as before ------------------------------------

// The report's own drawing (texts and rules of the text grid, the pictures
// of the input blocks) as lines of text: what a page shows, in its own units.
std::vector<std::string> ReportDrawing(const PrintedReport& p) {
    const double columns = p.m.Work.CharsPerLine, lines = p.m.Work.LinesPerPage;
    std::vector<std::string> out;
    char buffer[512];
    for (const PageBox& b : p.page.Boxes()) {
        if (!b.InScale(columns, lines)) continue;
        if (b.IsText()) {
            std::snprintf(buffer, sizeof buffer, "%d text %.4f %.4f %.2f%s%s%s %s", b.sheet, b.left, b.top,
                          b.font.size, b.font.bold ? " bold" : "", b.font.italic ? " italic" : "",
                          b.font.underline ? " underline" : "", b.text.c_str());
        } else {
            std::snprintf(buffer, sizeof buffer, "%d figure %.4f %.4f %.4f %.4f", b.sheet, b.left, b.top, b.right,
                          b.bottom);
        }
        out.emplace_back(buffer);
    }
    for (const PageBox& b : p.Pictures()) {
        std::snprintf(buffer, sizeof buffer, "%d picture %.4f %.4f %.4f %.4f", b.sheet, b.left, b.top, b.right,
                      b.bottom);
        out.emplace_back(buffer);
    }
    return out;
}

// The drawing of the four scopes, as the code before the page-fit rules
// drew it, is kept in the test data; TAVRIK_WRITE_REPORT_DRAWING=1 writes
// it anew. One text differs: "gmFf/gmMf =" of the full and the compressed
// report ended 0.38 points into its value "1.00/1.15" at 105.6637 and is now
// set just small enough to end a blank (2.224 points at 8) before it:
// 8 * (105.6637 - 2.224 - 58.702) / 47.344 = 7.56 points for its 47.344
// points at 8.
TEST(ReportOnA4, DefaultProjectIsDrawnAsBefore) {
    const std::pair<std::string, std::string> mended[] = {{"8.00 gmFf/gmMf =", "7.56 gmFf/gmMf ="}};
    const std::string file = std::string(TAVRIK_TEST_DIR) + "/data/report_default_a4.txt";
    std::vector<std::string> drawn;
    for (const Scope& s : kScopes) {
        drawn.push_back("scope " + std::string(s.name));
        const std::vector<std::string> d = ReportDrawing(PrintedReport(0, kPapers[0], s.scope));
        drawn.insert(drawn.end(), d.begin(), d.end());
    }
    if (std::getenv("TAVRIK_WRITE_REPORT_DRAWING") != nullptr) {
        std::ofstream out(file);
        for (const std::string& line : drawn) out << line << "\n";
    }
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    std::vector<std::string> kept;
    for (std::string line; std::getline(in, line);) {
        for (const auto& [before, now] : mended)
            if (const std::size_t at = line.find(before); at != std::string::npos) line.replace(at, before.size(), now);
        kept.push_back(line);
    }
    ASSERT_EQ(drawn.size(), kept.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) EXPECT_EQ(drawn[k], kept[k]) << "line " << k + 1;
}

}  // namespace
}  // namespace tavrik::testing
