// The same girder entered from its other end: every result is the mirror of
// the first entry's (span i becomes span n + 1 - i, support j support
// n + 2 - j), and a girder symmetric about its middle gives mirror spans
// equal rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "checks/design_checks.h"
#include "fatigue/fatigue_run.h"
#include "files/table_files.h"
#include "geometry/section.h"
#include "model/default_project.h"
#include "run_fixtures.h"

using namespace tavrik;

namespace {

// The default project (HEA 300, crane of two wheels 30 and 40 kN, 1900 mm
// apart) on `lengths`, self-weight included.
Model Girder(const std::vector<Long>& lengths) {
    Model m;
    EXPECT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
    SetDefaultProject(m);
    ProjectRecord& p = m.Project;
    p.SpanLength.fill(0);
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        p.SpanLength[static_cast<int>(k) + 1] = lengths[k];
        p.SpanProfile[static_cast<int>(k) + 1] = m.Work.LastRolledProfile;
    }
    return m;
}

void Calculate(Model& m) {
    const RunOutcome r = tavrik::testing::CalculateWithEveryPart(m);
    ASSERT_TRUE(r.ok) << r.message;
}

ProfileRec Rolled(Model& m, const char* name) {
    ProfileRec p = m.Work.LastRolledProfile;
    p.Name = name;
    p.DisplayName = name;
    EXPECT_TRUE(RecomputeProfile(m, p).ok) << name;
    return p;
}

// Two equal overhead cranes of two wheels (29 kN, 8 kN sideways, 3600 mm
// apart) 1000 mm apart at the closest, acting together, crane 2 stepped on
// its own, on IPE 450 spans with their self-weight: a train that is its own
// mirror image. The girder and train lengths differ by whole 200 mm steps, so
// that the positions seen from the other end are the same positions.
Model TwoCranes(std::vector<Long> lengths, bool fromTheOtherEnd) {
    if (fromTheOtherEnd) std::reverse(lengths.begin(), lengths.end());
    Model m = Girder(lengths);
    ProjectRecord& p = m.Project;
    const ProfileRec ipe = Rolled(m, "IPE 450");
    for (std::size_t k = 1; k <= lengths.size(); ++k) p.SpanProfile[static_cast<int>(k)] = ipe;
    p.NumCranes = 2;
    p.CraneOperation = 2;
    p.ConstantCraneDistance = 0;
    p.MinCraneDistance = 1000;
    for (int w : {1, 2, 5, 6}) {
        p.WheelVk[w] = 29;
        p.WheelHk[w] = 8;
    }
    p.WheelSpacing[1] = p.WheelSpacing[4] = 3600;
    return m;
}

// Columns 2 (the equation with numbers) and 3 (the ratio) of row i.
std::string Shown(const DynArray2D<Text>& rows, int i) { return rows(i, 2) + " | " + rows(i, 3); }

// The support-moment case chooses its C factors by the sign of the span's
// moment between its ends at the position it checks; read a little off the
// middle, that moment is another one when the girder is entered from its
// other end, and mirror spans got other factors and ratios (here 0.411 and
// 0.446 in spans 2 and 3).
TEST(Orientation, SymmetricGirderGivesMirrorSpansEqualBucklingRows) {
    Model m = TwoCranes({5400, 4200, 4200, 5400}, false);
    Calculate(m);
    const int n = 4;
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE("span " + std::to_string(i));
        EXPECT_EQ(Shown(m.Results.Ltb1Rows, i), Shown(m.Results.Ltb1Rows, n + 1 - i)) << "span-moment case";
        EXPECT_EQ(Shown(m.Results.Ltb2Rows, i), Shown(m.Results.Ltb2Rows, n + 1 - i)) << "support-moment case";
    }
}

TEST(Orientation, BucklingRowsOfAGirderEnteredFromEitherEnd) {
    const std::vector<Long> lengths{7000, 5000, 6000, 9000, 4000, 6200};
    Model a = TwoCranes(lengths, false), b = TwoCranes(lengths, true);
    Calculate(a);
    Calculate(b);
    const int n = static_cast<int>(lengths.size());
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE("span " + std::to_string(i));
        EXPECT_EQ(Shown(a.Results.Ltb1Rows, i), Shown(b.Results.Ltb1Rows, n + 1 - i)) << "span-moment case";
        EXPECT_EQ(Shown(a.Results.Ltb2Rows, i), Shown(b.Results.Ltb2Rows, n + 1 - i)) << "support-moment case";
    }
}

}  // namespace
