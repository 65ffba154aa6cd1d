// The default project's pictures against the ones drawn before texts were
// kept apart (tests/data/default_project_drawings.txt): every figure other
// than a text is the same, in the same order, but for the parts of lines of
// any colour that crossed a title; every text that stood free inside its
// picture stands where it stood; only texts that ran into another text or
// past their picture, and in the beam sketch texts that the girder, a
// support or the crane crossed, have moved or been left out.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "drawing_baseline.h"
#include "layout_check.h"
#include "layout_fixtures.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

struct Box {
    double left, top, right, bottom;
};

// A text's ink on the recording surface: every character one width, the
// blanks before and after the text left out, one line high.
Box InkOf(const BaselineText& t, double charWidth, double lineHeight) {
    const auto first = t.text.find_first_not_of(' ');
    const auto last = t.text.find_last_not_of(' ');
    if (first == std::string::npos) return {t.x, t.y, t.x, t.y + lineHeight};
    return {t.x + static_cast<double>(first) * charWidth, t.y, t.x + static_cast<double>(last + 1) * charWidth,
            t.y + lineHeight};
}

bool Same(const BaselineText& a, const BaselineText& b) {
    return a.text == b.text && std::abs(a.x - b.x) < 1e-4 && std::abs(a.y - b.y) < 1e-4;
}

bool Same(const BaselineLine& a, const BaselineLine& b) {
    return a.colour == b.colour && std::abs(a.x1 - b.x1) < 1e-4 && std::abs(a.y1 - b.y1) < 1e-4 && std::abs(a.x2 - b.x2) < 1e-4 &&
           std::abs(a.y2 - b.y2) < 1e-4;
}

// Whether the line passes through the inside of the box (Liang-Barsky),
// the box shrunk by the baseline's rounding.
bool Crosses(const BaselineLine& l, const Box& b) {
    return SegmentThroughBox({l.x1, l.y1}, {l.x2, l.y2}, b.left + 1e-4, b.top + 1e-4, b.right - 1e-4, b.bottom - 1e-4);
}

// Whether the part lies on the whole line, between its ends, in its colour
// (within the baseline's rounding, 1e-4 units).
bool PartOf(const BaselineLine& part, const BaselineLine& whole) {
    if (part.colour != whole.colour) return false;
    const double dx = whole.x2 - whole.x1, dy = whole.y2 - whole.y1, len2 = dx * dx + dy * dy;
    const double slack = 1e-4 / std::sqrt(len2);
    auto on = [&](double x, double y) {
        const double cross = (x - whole.x1) * dy - (y - whole.y1) * dx;
        const double t = ((x - whole.x1) * dx + (y - whole.y1) * dy) / len2;
        return std::abs(cross) < 1e-4 * std::sqrt(len2) && t > -slack && t < 1 + slack;
    };
    return len2 > 0 && on(part.x1, part.y1) && on(part.x2, part.y2);
}

class DrawingBaseline : public ::testing::Test {
protected:
    static std::vector<BaselineDrawing> Baselines() {
        std::ifstream in(std::string(TAVRIK_TEST_DIR) + "/data/default_project_drawings.txt");
        return ReadBaselines(in);
    }
    // The picture a drawing's texts belong in, in its own units.
    static Box Picture(const std::string& medium, const Drawing& d) {
        if (medium == "Screen") return {0, 0, 1000, d.screenHeight};
        const double y0 = PageY0(d);
        return {kPageX0 - 5, y0 + d.pageTop, kPageX0 + 1010, y0 + d.pageBottom};
    }
};

TEST_F(DrawingBaseline, DefaultProjectChangesOnlyAtTextsThatRanTogetherOrOff) {
    const std::vector<BaselineDrawing> baselines = Baselines();
    ASSERT_EQ(baselines.size(), 19U);
    Model& m = CalculatedProject(LayoutProjects()[0]);
    std::map<std::string, std::pair<const Medium*, Drawing>> drawings;
    for (const Drawing& d : ScreenDrawings(m)) drawings.emplace("Screen/" + d.name, std::make_pair(&kScreen, d));
    for (const Drawing& d : PageDrawings(m)) drawings.emplace("A4/" + d.name, std::make_pair(&kA4, d));

    int moved = 0;
    for (const BaselineDrawing& old : baselines) {
        SCOPED_TRACE(old.name);
        const auto found = drawings.find(old.name);
        ASSERT_NE(found, drawings.end());
        const auto& [medium, d] = found->second;
        RecordingSurface s = SurfaceFor(*medium, d);
        ASSERT_TRUE(Draw(m, *medium, d, s));
        const BaselineDrawing now = Reduce(old.name, s);
        EXPECT_EQ(now.shapes, old.shapes);
        EXPECT_EQ(now.checksum, old.checksum) << "a figure other than a text or a line changed";

        // Lines: the same, but where one crossed a title the parts of it
        // outside the title.
        std::vector<Box> titles;
        for (const BaselineText& t : old.texts)
            if (t.underlined) titles.push_back(InkOf(t, old.charWidth, old.lineHeight));
        auto crossedTitle = [&](const BaselineLine& l) {
            for (const Box& t : titles)
                if (Crosses(l, t)) return true;
            return false;
        };
        for (const BaselineLine& l : old.lines) {
            if (crossedTitle(l)) continue;
            bool kept = false;
            for (const BaselineLine& n : now.lines) kept = kept || Same(n, l);
            EXPECT_TRUE(kept) << "line (" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", " << l.y2 << ") changed";
        }
        for (const BaselineLine& n : now.lines) {
            bool known = false;
            for (const BaselineLine& l : old.lines) known = known || Same(n, l) || (crossedTitle(l) && PartOf(n, l));
            EXPECT_TRUE(known) << "line (" << n.x1 << ", " << n.y1 << ")-(" << n.x2 << ", " << n.y2 << ") is new";
            EXPECT_FALSE(crossedTitle(n)) << "line (" << n.x1 << ", " << n.y1 << ") crosses a title";
        }

        // The old texts that ran into another (closer across than half a
        // character, on overlapping lines) or past their picture.
        const Box picture = Picture(old.name.substr(0, old.name.find('/')), d);
        std::vector<bool> ran(old.texts.size(), false);
        for (std::size_t i = 0; i < old.texts.size(); ++i) {
            const Box a = InkOf(old.texts[i], old.charWidth, old.lineHeight);
            if (a.right <= a.left) continue;
            if (a.left < picture.left - 1e-6 || a.right > picture.right + 1e-6 || a.top < picture.top - 1e-6 ||
                a.bottom > picture.bottom + 1e-6)
                ran[i] = true;
            for (std::size_t j = 0; j < old.texts.size(); ++j) {
                const Box b = InkOf(old.texts[j], old.charWidth, old.lineHeight);
                if (j == i || b.right <= b.left) continue;
                const bool rows = a.top < b.bottom - 1e-6 && b.top < a.bottom - 1e-6;
                const double c = old.charWidth / 2;
                if (rows && a.left < b.right + c && b.left < a.right + c) ran[i] = true;
            }
        }
        // In the beam sketch also the old texts crossed, with what they mark,
        // by the girder, a support or the crane: the drawing's own figures,
        // which are the old ones (the checks above).
        if (d.name == "BeamSketch") {
            const auto keepsOff = SketchFigures(s);
            // A circle is round on the surface: its radius down in y units.
            const double down = std::abs(s.ScaleHeight() / s.PixelHeight() * s.PixelWidth() / s.ScaleWidth());
            for (std::size_t i = 0; i < old.texts.size(); ++i) {
                const Box a = InkOf(old.texts[i], old.charWidth, old.lineHeight);
                if (a.right <= a.left) continue;
                const PixelBox m = layout_detail::Marks({a.left, a.top, a.right, a.bottom});
                DrawItem text;
                text.text = old.texts[i].text;
                for (const DrawItem& f : s.Items()) {
                    if (f.kind == DrawItem::Kind::Label || !keepsOff(text, f)) continue;
                    for (const auto& [p, q] : layout_detail::Segments(f, [](DrawPoint x) { return x; }))
                        ran[i] = ran[i] || layout_detail::Crosses(p, q, m);
                    if (f.kind != DrawItem::Kind::Circle) continue;
                    const DrawPoint c = f.points[0];
                    const double r = f.radius, ry = f.radius * down;
                    ran[i] = ran[i] || (c.x - r < m.right && m.left < c.x + r && c.y - ry < m.bottom && m.top < c.y + ry);
                }
            }
        }
        // Every text that stood free stands where it stood.
        for (std::size_t i = 0; i < old.texts.size(); ++i) {
            if (ran[i]) continue;
            bool kept = false;
            for (const BaselineText& t : now.texts) kept = kept || Same(t, old.texts[i]);
            EXPECT_TRUE(kept) << "\"" << old.texts[i].text << "\" at (" << old.texts[i].x << ", " << old.texts[i].y
                              << ") moved though it stood free";
        }
        // Every text drawn now either stood there before, or is one that ran
        // together or off and has moved.
        for (const BaselineText& t : now.texts) {
            bool before = false, movedOne = false;
            for (std::size_t i = 0; i < old.texts.size(); ++i) {
                before = before || Same(t, old.texts[i]);
                movedOne = movedOne || (ran[i] && t.text == old.texts[i].text);
            }
            EXPECT_TRUE(before || movedOne) << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ") is new";
            moved += before ? 0 : 1;
        }
    }
    // The default project had texts on texts: some moved.
    EXPECT_GT(moved, 0);
}

}  // namespace
