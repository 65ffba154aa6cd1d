// The yield strength of thick plates: the grade table's fyk for 40 < t <= 80
// mm, the classes and resistances formed with it, and sections beyond 80 mm
// refused at Calculate.
#include <cmath>

#include "analysis/calculation.h"
#include "analysis/input_check.h"
#include "loads/design_loads.h"
#include "section_test_util.h"

using namespace tavrik;
using namespace tavrik::test;

namespace {

// The default project uses S355: 355 MPa up to 40 mm, 335 MPa over 40 up to
// 80 mm; S235: 235 and 215 (ECmat.csv).
TEST_F(SectionTest, YieldStrengthOfTheThickestPlate) {
    struct Case {
        const char* what;
        const char* grade;
        Single fyk;
        Single tf, tw, tr;  // flanges, web, reinforcement plates (0: none)
        double fy;
    };
    const Case cases[] = {
        {"all plates up to 40 mm", "S355", 355, 40, 15, 0, 355},
        {"flanges just over 40 mm", "S355", 355, 40.5f, 15, 0, 335},
        {"flanges 80 mm", "S355", 355, 80, 15, 0, 335},
        {"web the thickest", "S355", 355, 30, 45, 0, 335},
        {"reinforcement plates the thickest", "S355", 355, 25, 15, 42, 335},
        {"S235", "S235", 235, 50, 15, 0, 215},
        // A stored fyk below the table's value for thick plates stays.
        {"fyk below the thick-plate value", "S355", 320, 50, 15, 0, 320},
        // The engineer's own fyk for the plates at hand.
        {"General", "General", 355, 50, 15, 0, 355},
        {"grade the table does not hold", "S999", 355, 50, 15, 0, 355},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.Project.MaterialName = c.grade;
        m.Project.Fyk = c.fyk;
        m.Work.Epsilon = static_cast<Single>(std::sqrt(235.0 / c.fyk));
        ProfileRec p = Welded("Is", 700, 300, 300, c.tw, c.tf, c.tf);
        if (c.tr > 0) {
            p.Reinforced = kTrue;
            p.PlateH = 100;
            p.PlateT = c.tr;
        }
        const SectionSteel steel = SteelOf(m, p);
        EXPECT_FLOAT_EQ(steel.fy, static_cast<Single>(c.fy));
        EXPECT_FLOAT_EQ(steel.eps, static_cast<Single>(std::sqrt(235.0 / c.fy)));
    }
}

// Is 1139.5 x 400 x 15 x 50 in S355: the 50 mm flanges give fy = 335 and
// eps = sqrt(235 / 335) = 0.837552.
//   web: r = 0.4 x 15 = 6, hw = 1039.5, d = 1027.5, q = d / tw = 68.5,
//        alpha = 0.5 (doubly symmetric): class 2 up to 41.5 eps / 0.5 = 83 eps
//        = 69.516 (with 355 it would be 67.531: class 3);
//   flanges: c = 200 - 6 - 7.5 = 186.5, c / tf = 3.73: class 1;
//   Wpl = b tf (h - tf) + tw hw^2 / 4 = 400 x 50 x 1089.5 + 15 x 1039.5^2 / 4
//       = 21 790 000 + 4 052 100.94 = 25 842 100.94 mm3;
//   My,Rd = 335 x Wpl / 1e6 = 8657.1038 kNm;
//   Mz,Rd = 335 x 400^2 x 50 / 4 / 1e6 = 670.0 kNm;
//   hw / tw = 69.3 > 72 eps / eta = 50.25: shear buckling,
//   lambda_w = 1039.5 / (86.4 x 15 x 0.837552) = 0.957653 >= 0.83 / 1.2,
//   chi_w = 0.83 / 0.957653 = 0.866703 (non-rigid end post),
//   Vz,Rd = 0.866703 x 1039.5 x 15 x 335 / sqrt(3) / 1000 = 2613.786 kN.
TEST_F(SectionTest, FiftyMillimetreFlangesUseTheThickPlateYieldStrength) {
    const ProfileRec p = Computed(Welded("Is", 1139.5f, 400, 400, 15, 50, 50));
    EXPECT_EQ(p.WebClassPos, 2);
    EXPECT_EQ(p.ClassPos, 2);
    EXPECT_EQ(p.ClassNeg, 2);
    EXPECT_REL(p.WplY, 25842100.94, 1e-6);
    EXPECT_REL(p.MyRdPos, 8657.1038, 1e-6);
    EXPECT_REL(p.MyRdNeg, 8657.1038, 1e-6);
    EXPECT_REL(p.MzRd, 670.0, 1e-6);
    EXPECT_REL(p.VzRd, 2613.786, 1e-6);

    // The same plates as "General" with fyk 355: class 3 web, elastic modulus.
    m.Project.MaterialName = "General";
    const ProfileRec g = Computed(Welded("Is", 1139.5f, 400, 400, 15, 50, 50));
    EXPECT_EQ(g.ClassPos, 3);
    EXPECT_REL(g.MyRdPos, 355 * double(g.WelYMin) / 1e6, 1e-6);
}

// Is 700 x 300 x 15 x 40: every plate at 40 mm keeps fy = 355.
//   Wpl = 300 x 40 x 660 + 15 x 620^2 / 4 = 9 361 500 mm3;
//   My,Rd = 355 x 9.3615 = 3323.3325 kNm.
TEST_F(SectionTest, FortyMillimetrePlatesKeepFyk) {
    const ProfileRec p = Computed(Welded("Is", 700, 300, 300, 15, 40, 40));
    EXPECT_EQ(p.ClassPos, 1);
    EXPECT_REL(p.MyRdPos, 3323.3325, 1e-6);
}

// A plate over 80 mm has no yield strength in the table: Calculate refuses
// the project, naming the span and the plate; the grade "General" takes the
// typed fyk for it.
TEST_F(SectionTest, PlatesOverEightyMillimetresAreRefusedAtCalculate) {
    const struct {
        const char* what;
        ProfileRec section;
        const char* grade;
        const char* message;  // empty: accepted
    } cases[] = {
        {"85 mm flanges", Welded("Is", 1200, 400, 400, 20, 85, 85), "S355",
         "Span 2: Section Is 1200x400x20x85: the top flange tf1 = 85 mm is thicker than 80 mm; the steel grade "
         "table gives S355 no yield strength for it. Choose thinner plates, or the grade General with the yield "
         "strength of these plates."},
        {"85 mm bottom flange", Welded("Iu", 1200, 400, 400, 20, 60, 85), "S355",
         "Span 2: Section Iu 1200x400x400x20x60x85: the bottom flange tf2 = 85 mm is thicker than 80 mm"},
        {"80 mm flanges", Welded("Is", 1200, 400, 400, 20, 80, 80), "S355", ""},
        {"85 mm flanges, General", Welded("Is", 1200, 400, 400, 20, 85, 85), "General", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model run = m;
        run.Project.MaterialName = c.grade;
        ProfileRec s = Computed(c.section);
        run.Project.SpanProfile[2] = s;
        const RunOutcome r = RunCalculation(run, nullptr, RunOptions{});
        if (*c.message) {
            EXPECT_EQ(r.status, RunStatus::InputRefused);
            ASSERT_EQ(r.inputMessages.size(), 1u);
            EXPECT_EQ(r.inputMessages[0].rfind(c.message, 0), 0u) << r.inputMessages[0];
            EXPECT_EQ(run.Status.ResultsValid, kFalse);
        } else {
            EXPECT_TRUE(r.ok) << r.message;
        }
    }
}

// HEB 300 with two plates 149 x 12.4 (the plates 2 x 149 x 12.4 = 3695.2 mm2):
//   A = 14 910 + 3695.2 = 18 605.2 mm2;
//   Mass = 117 + 3695.2 x 1000 x 7.9e-6 = 117 + 29.19208 = 146.19208 kg/m;
// and the span's self-weight under the ULS factor 1.35 follows it:
//   q = 1.35 x 146.19208 / 1000 x 9.81 = 1.936095 kN/m.
TEST_F(SectionTest, PlatedHeb300WeighsItsPlates) {
    ProfileRec p = m.Project.SpanProfile[1];
    p.Name = "HEB 300";
    p.Reinforced = kTrue;
    p.ReinfType = "PL2";
    p.PlateH = 149;
    p.PlateT = 12.4f;
    p = Computed(p);
    EXPECT_REL(p.A, 18605.2, 1e-6);
    EXPECT_REL(p.Mass, 146.19208, 1e-6);

    m.Project.SpanProfile[1] = p;
    m.Project.IncludeBeamDeadLoad = kTrue;
    m.Project.IncludeRailDeadLoad = kFalse;
    m.Project.GangwayLoad = 0;
    CalcDeadLoadULS(m);
    EXPECT_REL(m.Analysis.SpanUDL[1], 1.936095, 1e-6);
}

}  // namespace
