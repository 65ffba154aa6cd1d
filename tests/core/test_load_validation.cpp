#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "case_names.h"
#include "files/table_files.h"
#include "loads/load_validation.h"
#include "model/default_project.h"

using namespace tavrik;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

// Girder 4000 + 5000 + 6000 = 15000 mm, one crane: wheels 30/40 kN at 1900 mm.
ProjectRecord BaseProject() {
    Model m;
    EXPECT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
    SetDefaultProject(m);
    return m.Project;
}

void TwoCranes(ProjectRecord& p) {
    p.NumCranes = 2;
    p.WheelVk[5] = 20;
    p.WheelVk[6] = 20;
    p.WheelSpacing[4] = 1500;
    p.MinCraneDistance = 500;
}

struct Case {
    const char* name;
    int craneType;  // 1 overhead, 2 monorail
    std::function<void(ProjectRecord&)> edit;
    const char* message;  // "" when the check passes
};

class LoadCheckRules : public ::testing::TestWithParam<Case> {};

TEST_P(LoadCheckRules, FirstFailingRuleGivesItsMessage) {
    const Case& c = GetParam();
    ProjectRecord p = BaseProject();
    c.edit(p);
    ProjectRecord before = p;
    LoadCheck r = c.craneType == 1 ? ValidateOverheadCraneLoads(p) : ValidateMonorailLoads(p);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.ok, std::string(c.message).empty());
    if (!r.ok) EXPECT_EQ(p, before) << "a failed check changes nothing";
}

const auto kNothing = [](ProjectRecord&) {};

INSTANTIATE_TEST_SUITE_P(
    Overhead, LoadCheckRules,
    ::testing::Values(
        Case{"DefaultPasses", 1, kNothing, ""},
        Case{"TrainEqualToGirder", 1, [](ProjectRecord& p) { p.WheelSpacing[1] = 15000; },
             "15000 > 15000 ; The crane is outside the beam !!"},
        Case{"TrainOneMillimetreShorter", 1, [](ProjectRecord& p) { p.WheelSpacing[1] = 14999; }, ""},
        // Crane-2 values left from an earlier two-crane input count in the fit test.
        Case{"StaleCrane2CountsInFit", 1,
             [](ProjectRecord& p) { p.WheelSpacing[5] = 10000; p.MinCraneDistance = 3100; },
             "15000 > 15000 ; The crane is outside the beam !!"},
        Case{"FixedAtZero", 1, [](ProjectRecord& p) { p.LoadFixed = kTrue; }, " Fixed position > 0 "},
        Case{"Spacing1WithoutWheel2", 1, [](ProjectRecord& p) { p.WheelVk[2] = 0; },
             "Vertical force for wheel 2 is missing!"},
        Case{"Wheel2WithoutSpacing", 1, [](ProjectRecord& p) { p.WheelSpacing[1] = 0; },
             " Distance between point 1/2 missing "},
        Case{"Wheel3WithoutSpacing1", 1,
             [](ProjectRecord& p) { p.WheelVk[2] = 0; p.WheelSpacing[1] = 0; p.WheelVk[3] = 10; p.WheelSpacing[2] = 1000; },
             " Distance between point 1/2 missing"},
        Case{"Wheel4WithoutSpacing3", 1,
             [](ProjectRecord& p) { p.WheelVk[3] = 10; p.WheelSpacing[2] = 1000; p.WheelVk[4] = 10; },
             "Distance between point 3/4 missing"},
        Case{"Crane2FirstWheelEmpty", 1, [](ProjectRecord& p) { TwoCranes(p); p.WheelVk[5] = 0; },
             "First wheel for Crane 2 must have a vertical force!"},
        Case{"Crane2Wheel2WithoutSpacing", 1, [](ProjectRecord& p) { TwoCranes(p); p.WheelSpacing[4] = 0; },
             " Distance for Crane 2 between point 1/2 missing! "},
        Case{"Crane2Wheel4WithoutSpacing3", 1,
             [](ProjectRecord& p) { TwoCranes(p); p.WheelVk[7] = 5; p.WheelSpacing[5] = 800; p.WheelVk[8] = 5; },
             " Distance for Crane 2 between point 3/4 missing! "},
        Case{"GapOfExactly100", 1, [](ProjectRecord& p) { TwoCranes(p); p.MinCraneDistance = 100; },
             " Min distance 100 "},
        Case{"GapJustAbove100", 1, [](ProjectRecord& p) { TwoCranes(p); p.MinCraneDistance = 100.5f; }, ""},
        // Stored values the boxes refused are caught as well.
        Case{"RefusedPsiStays", 1, [](ProjectRecord& p) { p.Psi1H = 0.9f; },
             "Psi1H must be >= 1.00 (stored value 0.9)"},
        Case{"PsiV1Of0_8Accepted", 1, [](ProjectRecord& p) { p.Psi1V = 0.8f; }, ""},
        Case{"NegativeSpacing", 1, [](ProjectRecord& p) { p.WheelSpacing[1] = -1900; },
             "wheel distance 1/2 must be >= 0 (stored value -1900)"},
        Case{"InfiniteLoad", 1, [](ProjectRecord& p) { p.WheelVk[2] = std::numeric_limits<float>::infinity(); },
             "Vk2 must be >= 0 (stored value Inf)"},
        Case{"NegativeGangway", 1, [](ProjectRecord& p) { p.GangwayLoad = -1; },
             "The gangway load qk must be >= 0 (stored value -1)"},
        Case{"Crane2PsiOnlyWithTwoCranes", 1, [](ProjectRecord& p) { p.Psi2V = 0.5f; }, ""},
        Case{"Crane2PsiWithTwoCranes", 1, [](ProjectRecord& p) { TwoCranes(p); p.Psi2V = 0.5f; },
             "Psi2V must be >= 1.00 (stored value 0.5)"}),
    CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Monorail, LoadCheckRules,
    ::testing::Values(
        Case{"DefaultPasses", 2, kNothing, ""},
        Case{"TrainEqualToGirder", 2, [](ProjectRecord& p) { p.WheelSpacing[1] = 15000; },
             "15000 > 15000 ; Traversen ryms ej p\xe5 traversbalken!!"},
        Case{"Wheel3WithoutSpacing1", 2,
             [](ProjectRecord& p) { p.WheelVk[2] = 0; p.WheelSpacing[1] = 0; p.WheelVk[3] = 10; p.WheelSpacing[2] = 1000; },
             " Distance between point 1/2  missing"},
        Case{"Wheel4WithoutSpacing1", 2,
             [](ProjectRecord& p) { p.WheelVk[2] = 0; p.WheelSpacing[1] = 0; p.WheelVk[4] = 10; },
             "Distance between point 1/2 missing"},
        Case{"NBelow5", 2, [](ProjectRecord& p) { p.MonorailWheelN = 4.9f; },
             "The distance n must be >= 5 mm (stored value 4.9)"}),
    CaseName{});

}  // namespace

TEST(LoadCheckNormalising, OverheadDropsLooseHorizontalsAndClearsCrane2) {
    ProjectRecord p = BaseProject();
    // Switched back from two cranes: crane-2 loads, spacings and gap stand.
    TwoCranes(p);
    p.WheelHk[5] = 2;
    p.Psi2V = 1.3f;
    p.CraneClass2 = 4;
    p.NumCranes = 1;
    p.WheelHk[3] = 5;  // wheel 3 has no distance 2/3
    p.WheelSpacing[4] = 0;
    ASSERT_TRUE(ValidateOverheadCraneLoads(p).ok);
    EXPECT_EQ(p.WheelHk[3], 0);
    EXPECT_EQ(p.WheelHk[1], 3);  // the first wheel keeps its load
    for (int w = 5; w <= 8; ++w) {
        EXPECT_EQ(p.WheelVk[w], 0);
        EXPECT_EQ(p.WheelHk[w], 0);
    }
    EXPECT_EQ(p.MinCraneDistance, 0);
    EXPECT_FLOAT_EQ(p.Psi2V, 1.3f);
    EXPECT_EQ(p.CraneClass2, 4);
    EXPECT_TRUE(IsTrue(p.LoadsInY));

    p.WheelHk[1] = 0;
    ASSERT_TRUE(ValidateOverheadCraneLoads(p).ok);
    EXPECT_FALSE(IsTrue(p.LoadsInY));
}

TEST(LoadCheckNormalising, MonorailHorizontalOnUnloadedWheelIsDropped) {
    ProjectRecord p = BaseProject();
    p.WheelVk[2] = 0;
    p.WheelSpacing[1] = 0;
    p.WheelHk[1] = 0;
    p.WheelHk[2] = 4;
    ASSERT_TRUE(ValidateMonorailLoads(p).ok);
    EXPECT_EQ(p.WheelHk[2], 0);
    EXPECT_FALSE(IsTrue(p.LoadsInY));
}

// Closing the overhead-crane dialog: a train longer than the girder alone
// lets it close, normalised; with another rule failing it stays as it was.
TEST(LoadCheckClosing, OnlyATrainThatDoesNotFitLetsTheDialogClose) {
    ProjectRecord p = BaseProject();
    p.WheelSpacing[1] = 15000;
    p.WheelHk[3] = 5;  // no distance 2/3: dropped on a passed close
    LoadCheck c = CloseOverheadCraneLoads(p);
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.mayClose);
    EXPECT_EQ(c.message, "15000 > 15000 ; The crane is outside the beam !!");
    EXPECT_EQ(p.WheelHk[3], 0);
    EXPECT_FLOAT_EQ(p.WheelSpacing[1], 15000);

    // Another rule failing as well keeps it open with that rule's message:
    // the spans cannot be reached from the dialog, wheel 2's load can.
    p = BaseProject();
    p.WheelSpacing[1] = 15000;
    p.WheelVk[2] = 0;
    const ProjectRecord before = p;
    c = CloseOverheadCraneLoads(p);
    EXPECT_FALSE(c.ok);
    EXPECT_FALSE(c.mayClose);
    EXPECT_EQ(c.message, "Vertical force for wheel 2 is missing!");
    EXPECT_EQ(p, before);

    // Stale crane-2 distances of one crane (1900 + 10000 + 3100 mm) make the
    // train too long; cleared as a passed close clears them, it fits and
    // nothing is reported. The monorail dialog alike.
    for (auto close : {CloseOverheadCraneLoads, CloseMonorailLoads}) {
        p = BaseProject();
        p.WheelSpacing[5] = 10000;
        p.MinCraneDistance = 3100;
        c = close(p);
        EXPECT_TRUE(c.ok);
        EXPECT_FALSE(c.mayClose);
        EXPECT_EQ(p.WheelSpacing[5], 0);
        EXPECT_EQ(p.MinCraneDistance, 0);

        // A train that fits: the same as the plain check.
        p = BaseProject();
        EXPECT_TRUE(close(p).ok);
    }
}

// The monorail dialog the same way: spans shortened under a hoist of
// 1900 + 13100 = 15000 mm on a girder of 15000 mm.
TEST(LoadCheckClosing, MonorailClosesWhenOnlyTheHoistDoesNotFit) {
    const std::string fit = "15000 > 15000 ; Traversen ryms ej p\xe5 traversbalken!!";
    ProjectRecord p = BaseProject();
    p.CraneType = 2;
    p.WheelVk[3] = 20;
    p.WheelSpacing[2] = 13100;
    p.WheelHk[4] = 5;  // no distance 3/4: dropped on a passed close
    LoadCheck c = CloseMonorailLoads(p);
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.mayClose);
    EXPECT_EQ(c.message, fit);
    EXPECT_EQ(p.WheelHk[4], 0);
    EXPECT_FLOAT_EQ(p.WheelSpacing[2], 13100);

    // Another rule failing as well keeps it open, unchanged, with that
    // rule's message.
    p = BaseProject();
    p.WheelSpacing[1] = 15000;
    p.LoadFixed = kTrue;  // at position 0
    p.WheelHk[4] = 5;
    const ProjectRecord before = p;
    c = CloseMonorailLoads(p);
    EXPECT_FALSE(c.ok);
    EXPECT_FALSE(c.mayClose);
    EXPECT_EQ(c.message, " Fixed position > 0 ");
    EXPECT_EQ(p, before);
}
