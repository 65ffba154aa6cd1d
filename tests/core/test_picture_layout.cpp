// Every sketch and diagram of three projects, read back as a reader sees
// them: on the main window's pictures and on the printed page of A4, Letter
// and a paper 150 mm high, no text overlaps another or a title, no line of
// any colour crosses a title, in the beam sketch no text is crossed by the
// girder, a support or the crane (its bodies, wheels and load lines), and
// nothing lies outside the picture (on the page: its frame; only the beam
// sketch's list of profiles may run on below it).
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "layout_check.h"
#include "layout_fixtures.h"

using namespace tavrik;
using namespace tavrik::testing;

namespace {

struct LayoutCase {
    std::string name;
    const ProjectCase* project;
    const Medium* medium;
};

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

std::vector<LayoutCase> AllCases() {
    std::vector<LayoutCase> out;
    for (const ProjectCase& p : LayoutProjects())
        for (const Medium* medium : LayoutMedia()) out.push_back({std::string(p.name) + "_" + medium->name, &p, medium});
    return out;
}

// The area of a drawing in device pixels: the screen picture, or the frame
// the page draws around it.
PixelBox Area(const RecordingSurface& s, const Medium& medium, const Drawing& d) {
    if (!medium.page) return {0, 0, static_cast<double>(s.PixelWidth()), static_cast<double>(s.PixelHeight())};
    const double sx = s.PixelWidth() / 1200.0, sy = s.PixelHeight() / d.pageScale;
    const double y0 = PageY0(d);
    return {(kPageX0 - 5) * sx, (y0 + d.pageTop) * sy, (kPageX0 + 1010) * sx, (y0 + d.pageBottom) * sy};
}

class PictureLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PictureLayout, NoTextOverAnotherOrATitleAndNothingOutside) {
    const LayoutCase& c = GetParam();
    Model& m = CalculatedProject(*c.project);
    const Medium& medium = *c.medium;
    for (const Drawing& d : medium.page ? PageDrawings(m) : ScreenDrawings(m)) {
        SCOPED_TRACE(d.name);
        RecordingSurface s = SurfaceFor(medium, d);
        ASSERT_TRUE(Draw(m, medium, d, s));
        LayoutRules rules;
        rules.area = Area(s, medium, d);
        rules.clearance = medium.charPixels / 2;
        if (d.name == "BeamSketch") rules.keepsOff = SketchFigures(s);
        if (medium.page && d.name == "BeamSketch") {
            // The list of profiles may stand below the frame, where the
            // report leaves it room.
            const double frameBottom = rules.area->bottom;
            rules.mayLeave = [&s, frameBottom](const DrawItem& item) {
                return s.ToPixels(item, item.points[0]).y > frameBottom;
            };
        }
        const std::vector<LayoutIssue> issues = CheckLayout(s, rules);
        EXPECT_TRUE(issues.empty()) << Describe(issues);
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, PictureLayout, ::testing::ValuesIn(AllCases()), CaseName{});

}  // namespace
