// The fatigue pictures on a recording surface: what they write and where
// they draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diagrams/fatigue_pictures.h"

using namespace tavrik;

namespace {

// A surface in pixels of a 96 dpi screen that keeps the texts it is given
// and the extent of everything drawn.
class Recorder : public DrawSurface {
public:
    // The scale calls are ignored, so the recorded extents stay in the coordinates the drawing
    // code passes in, at one unit per pixel on a 2000 x 2000 surface.
    void SetScale(double, double, double, double) override {}
    void ResetScale() override {}
    double ScaleLeft() const override { return 0; }
    double ScaleTop() const override { return 0; }
    double ScaleWidth() const override { return 2000; }
    double ScaleHeight() const override { return 2000; }
    int PixelWidth() const override { return 2000; }
    int PixelHeight() const override { return 2000; }
    double DotsPerInchX() const override { return 96; }
    double DotsPerInchY() const override { return 96; }
    // About the width of a proportional font: half the pixel size per byte.
    double TextWidth(const std::string& text) const override { return 0.5 * Pixels() * static_cast<double>(text.size()); }
    // Line height is 1.2 times the pixel size, so a 12 pt font gives 19.2 px.
    double TextHeight(const std::string&) const override { return 1.2 * Pixels(); }

    // Matches substrings, so a category such as "71" counts if it appears anywhere inside any
    // recorded text.
    bool Wrote(const std::string& part) const {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    // Texts are kept in the order they were drawn.
    std::vector<std::string> texts;
    // The ±1e9 starts let the first point taken set all four bounds.
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;

private:
    // Converts the current font size from points to pixels at 96 dpi: 12 pt becomes 16 px.
    double Pixels() const { return Font().size * 96.0 / 72.0; }
    // Widens the recorded bounding box to include the point.
    void Take(double x, double y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }

protected:
    void DoClear() override {}
    void DoLine(double x1, double y1, double x2, double y2, Colour) override {
        Take(x1, y1);
        Take(x2, y2);
    }
    void DoPolyline(const std::vector<DrawPoint>& pts) override {
        for (const DrawPoint& p : pts) Take(p.x, p.y);
    }
    void DoPolygon(const std::vector<DrawPoint>& pts) override { DoPolyline(pts); }
    // Only the two corners count, which is enough for the extent of an axis-aligned box.
    void DoRectangle(double x1, double y1, double x2, double y2) override { DoLine(x1, y1, x2, y2, 0); }
    // The ellipse counts as its bounding box; a circle reaches it with equal radii.
    void DoEllipse(double cx, double cy, double rx, double ry) override { DoLine(cx - rx, cy - ry, cx + rx, cy + ry, 0); }
    void DoCircle(double cx, double cy, double r, Colour) override { DoEllipse(cx, cy, r, r); }
    void DoPoint(double x, double y) override { Take(x, y); }
    // The box runs from (x, y) to the text's width and height: "4 / W2" (6 bytes) at 12 pt spans
    // 48 x 19.2 px.
    void DoText(double x, double y, const std::string& text) override {
        texts.push_back(text);
        Take(x, y);
        Take(x + TextWidth(text), y + TextHeight(text));
    }
};

TEST(FatigueSketches, NumberedDetailsInsideTheirSize) {
    struct Case {
        const char* name;
        // The arguments are the surface, the sketch origin x and y, and the scale factor.
        void (*draw)(DrawSurface&, double, double, double);
        std::vector<std::string> marks;
    };
    const Case cases[] = {
        {"overhead", DrawFatigueSketchOverhead, {"1", "2", "3 / W1", "4 / W2", "5", "6 / W3", "e", "d", "t", "y", "z"}},
        {"monorail", DrawFatigueSketchMonorail, {"1", "2 / W1", "3 / W2", "4 / W3", "5", "6 / W4", "e", "d", "t", "y", "z"}},
    };
    for (const Case& c : cases) {
        Recorder r;
        // Each mark must be a whole recorded text here, not a substring as Wrote accepts.
        c.draw(r, 10, 20, 1.0);
        for (const std::string& mark : c.marks)
            EXPECT_TRUE(std::find(r.texts.begin(), r.texts.end(), mark) != r.texts.end()) << c.name << " " << mark;
        // Everything drawn must lie inside the sketch's size, offset by the origin (10, 20).
        EXPECT_GE(r.minX, 10) << c.name;
        EXPECT_GE(r.minY, 20) << c.name;
        EXPECT_LE(r.maxX, 10 + kFatigueSketchWidth) << c.name;
        EXPECT_LE(r.maxY, 20 + kFatigueSketchHeight) << c.name;

        // On a page in another scale the sketch keeps its proportions.
        Recorder page;
        // At scale 0.5 from the origin, the extent must halve; the 1e-9 allows for rounding.
        c.draw(page, 0, 0, 0.5);
        EXPECT_LE(page.maxX, 0.5 * kFatigueSketchWidth + 1e-9) << c.name;
        EXPECT_LE(page.maxY, 0.5 * kFatigueSketchHeight + 1e-9) << c.name;
    }
}

// Each reference picture names its table and the categories an engineer
// looks up there, and stays within its natural size.
TEST(FatigueReferencePictures, CategoriesWithinTheNaturalSize) {
    struct Case {
        CategoryPicture picture;
        int width, height;
        const char* table;
        std::vector<std::string> categories;
    };
    using P = CategoryPicture;
    const Case cases[] = {
        {P::C2v, 540, 450, "Table 8.10", {"160", "71", "36*"}},
        {P::C2shear, 710, 280, "Table 8.5", {"100", "80", "m=5"}},
        {P::C4, 549, 715, "Table 8.3", {"112", "90", "80", "63", "71", "36"}},
        {P::C5, 742, 407, "Table 8.5", {"80", "71", "63", "56", "50", "45", "40", "36*"}},
        {P::C1attach, 651, 720, "Table 8.4", {"80", "71", "63", "56", "90", "50", "40"}},
        {P::C1Weld, 754, 561, "Table 8.2", {"125", "112", "100", "80", "71"}},
        {P::C1bolt, 704, 461, "Table 8.1", {"112", "90", "50"}},
    };
    for (const Case& c : cases) {
        // The natural size reported must equal the expected pixel dimensions before the drawing is
        // checked against it.
        const PictureSize size = CategoryPictureSize(c.picture);
        EXPECT_EQ(size.width, c.width) << c.table;
        EXPECT_EQ(size.height, c.height) << c.table;
        Recorder r;
        // Drawn at (0, 0), so the size is also the bound on the extent.
        DrawCategoryPicture(r, c.picture, 0, 0);
        // The table name is matched as a substring of the heading text.
        EXPECT_TRUE(r.Wrote(c.table)) << c.table;
        for (const std::string& cat : c.categories) EXPECT_TRUE(r.Wrote(cat)) << c.table << " " << cat;
        EXPECT_GE(r.minX, 0) << c.table;
        EXPECT_GE(r.minY, 0) << c.table;
        EXPECT_LE(r.maxX, c.width) << c.table;
        EXPECT_LE(r.maxY, c.height) << c.table;
    }
}

}  // namespace
