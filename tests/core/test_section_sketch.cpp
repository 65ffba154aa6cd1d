// The section pictures drawn on the recording surface: each fills the box it
// is given, and names the dimensions of its kind of section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "diagrams/recording_surface.h"
#include "diagrams/section_sketch.h"

namespace tavrik::testing {
namespace {

std::vector<std::string> Labels(const std::string& name) {
    RecordingSurface s(1000, 1000);
    DrawSectionPicture(s, name, 0, 0, 500, 500);
    return s.Texts();
}

bool Has(const std::vector<std::string>& v, const std::string& t) { return std::find(v.begin(), v.end(), t) != v.end(); }

// picHEA: 60 units left of the section for h, 196 across, 84 right for ez
// and Y; 44 above for b, 170 high, 36 below: 340 by 250 units at 0.8 pixel.
TEST(SectionSketch, NaturalSizes) {
    const SketchSize hea = SectionPictureSize("picHEA");
    EXPECT_DOUBLE_EQ(hea.width, 272);
    EXPECT_DOUBLE_EQ(hea.height, 200);
    // Plates add 7 to each side and 24 on the left for hr: (84 + 2 * 105 + 84) * 0.8.
    EXPECT_DOUBLE_EQ(SectionPictureSize("picHEAr2").width, std::ceil(378 * 0.8));
    EXPECT_DOUBLE_EQ(SectionPictureSize("picUPE").width, 0);
    EXPECT_FALSE(IsSectionPicture("picUPE"));
    EXPECT_FALSE(IsSectionPicture("Rails"));
    for (const char* n : {"picHEA", "picHEB", "picHEM", "picIPE", "picIPN", "picIs", "picIu", "picIPNr2", "picIur2"})
        EXPECT_TRUE(IsSectionPicture(n)) << n;
}

TEST(SectionSketch, DrawsInsideItsBox) {
    for (const char* name : {"picHEA", "picIPNr2", "picIu", "picIsr2"}) {
        SCOPED_TRACE(name);
        RecordingSurface s(989, 1400);
        s.SetScale(0, 0, 989, 1400);
        DrawSectionPicture(s, name, 99, 300, 140, 140);
        ASSERT_FALSE(s.Items().empty());
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const DrawItem& item : s.Items()) {
            if (item.kind == DrawItem::Kind::Label || item.kind == DrawItem::Kind::Circle) continue;
            for (const DrawPoint& p : item.points) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
        }
        EXPECT_GE(minX, 99);
        EXPECT_LE(maxX, 239);
        EXPECT_GE(minY, 300);
        EXPECT_LE(maxY, 440);
        // The drawing uses most of the box.
        EXPECT_GT(maxX - minX, 100);
        EXPECT_GT(maxY - minY, 100);
    }
}

TEST(SectionSketch, NamesTheDimensionsOfItsKind) {
    const std::vector<std::string> hea = Labels("picHEA");
    for (const char* t : {"h", "b", "tf", "tw", "r", "Y", "Z", "ez", "1", "2"}) EXPECT_TRUE(Has(hea, t)) << t;
    EXPECT_FALSE(Has(hea, "hr"));
    const std::vector<std::string> iu = Labels("picIur2");
    for (const char* t : {"b1", "b2", "tf1", "tf2", "hr", "tr"}) EXPECT_TRUE(Has(iu, t)) << t;
    EXPECT_FALSE(Has(iu, "r"));  // welded: no root radius
    EXPECT_TRUE(Labels("picUPE").empty());
}

// The outline of a rolled section closes round its four root fillets.
TEST(SectionSketch, OutlineOfARolledSection) {
    SectionShape s{170, 196, 196, 12, 12, 8, 13};
    const std::vector<DrawPoint> outline = SectionOutline(s);
    EXPECT_EQ(outline.size(), 12U + 4U * 6U);
    EXPECT_EQ(outline.front(), (DrawPoint{-98, 0}));
    EXPECT_EQ(WeldFilletTriangles(s).size(), 4U);
    for (const DrawPoint& p : outline) {
        EXPECT_LE(std::abs(p.x), 98);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 170);
    }
}

}  // namespace
}  // namespace tavrik::testing
