// Rolled sections from the profile table and reinforcement plates.
#include "geometry/section_names.h"
#include "section_test_util.h"

using namespace tavrik;
using namespace tavrik::test;

namespace {

TEST_F(SectionTest, Hea300FromTheTable) {
    cur().Name = "HEA 300";
    ASSERT_TRUE(GetProfileFromTable(m, "HEA 300").ok);
    CalcRolledSectionProperties(m);
    const ProfileRec& p = cur();
    EXPECT_EQ(p.TableIndex, 49);
    EXPECT_EQ(p.DisplayName, "HEA 300");
    EXPECT_EQ(p.Series, "HEA");
    // Catalogue values as they stand (h 290, b 300, tf 14, tw 8.5, r 27).
    EXPECT_EQ(p.A, 11250.0f);
    EXPECT_EQ(p.Iy, 182600000.0f);
    EXPECT_EQ(p.WplY, 1380000.0f);
    EXPECT_EQ(p.It, 856000.0f);
    EXPECT_EQ(p.RolledFlag, 1);
    EXPECT_EQ(p.TfMax, 14.0f);
    // hw = 290 - 2 x 14 = 262; d = 262 - 2 x 27 = 208; c = 150 - 27 - 4.25 = 118.75
    EXPECT_EQ(p.Hw, 262.0f);
    EXPECT_EQ(p.D, 208.0f);
    EXPECT_EQ(p.CTop, 118.75f);
    EXPECT_EQ(p.CBottom, 118.75f);
    // Av = A - 2 b tf + (tw + 2r) tf = 11250 - 8400 + 62.5 x 14
    EXPECT_REL(p.Av, 3725, 1e-7);
    // Centroids at mid-height; Wel = Iy / 145
    EXPECT_EQ(p.EzEl, 145.0f);
    EXPECT_EQ(p.EzPl, 145.0f);
    EXPECT_REL(p.WelY1, 182600000.0 / 145, 1e-7);
    EXPECT_EQ(p.WelY1, p.WelY2);
    EXPECT_EQ(p.WelYMin, p.WelY2);
    // Flanges: 300^3 x 14 / 12 and 300^2 x 14 / 4
    EXPECT_REL(p.IzTopFlange, 31500000, 1e-7);
    EXPECT_EQ(p.IzLoadedFlange, p.IzTopFlange);
    EXPECT_REL(p.WplZTopFlange, 315000, 1e-7);
    EXPECT_REL(p.WplZBottomFlange, 315000, 1e-7);
    // Load on the 30 mm rail: Zg = h/2 + 30
    EXPECT_EQ(p.Zs, 0.0f);
    EXPECT_EQ(p.Zg, 175.0f);
    EXPECT_EQ(p.ZjPos, 0.0f);
    EXPECT_EQ(p.ZjNeg, 0.0f);
}

TEST_F(SectionTest, RolledLoadPointOnRailOrLowerFlange) {
    // IPE 300: h = 300, tf = 10.7.
    m.Work.CurrentRail.Hr = 85;
    m.Project.LoadLevel = 1;
    ASSERT_TRUE(GetProfileFromTable(m, "IPE 300").ok);
    CalcRolledSectionProperties(m);
    EXPECT_EQ(cur().Zg, 235.0f);
    m.Project.LoadLevel = 4;
    m.Project.CraneType = 2;
    CalcRolledSectionProperties(m);
    EXPECT_REL(cur().Zg, -(150 - 10.7), 1e-6);
    EXPECT_EQ(cur().IzLoadedFlange, cur().IzBottomFlange);
}

TEST_F(SectionTest, LookupTakesTheFirstRowOfADesignation) {
    m.Tables.ProfileTable[10].Name = "HEA 300";
    ASSERT_TRUE(GetProfileFromTable(m, "HEA 300").ok);
    EXPECT_EQ(cur().TableIndex, 10);
    EXPECT_EQ(cur().H, m.Tables.ProfileTable[10].H);
}

TEST_F(SectionTest, ReinforcedRolledNameGetsTheSuffixOnce) {
    ProfileRec p = m.Project.SpanProfile[1];
    p.Reinforced = kTrue;
    p.ReinfType = "PL2";
    p.PlateH = 100;
    p.PlateT = 10;
    p.ReinfText = ReinforcementSuffix(100, 10);
    p = Computed(p);
    p = Computed(p);
    EXPECT_EQ(p.DisplayName, "HEA 300+PL100x10");
}

TEST_F(SectionTest, EveryDeliveredRowGivesAFiniteClassifiedSection) {
    const DynArray<ProfileRec>& t = m.Tables.ProfileTable;
    for (int i = t.lbound(); i <= t.ubound(); ++i) {
        ProfileRec p;
        p.Name = t[i].Name;
        const SectionCheck r = RecomputeProfile(m, p);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(p.TableIndex, i);
        EXPECT_GE(p.ClassPos, 1);
        EXPECT_LE(p.ClassPos, 4);
        EXPECT_GT(p.MyRdPos, 0) << p.Name;
        EXPECT_GT(p.VzRd, 0) << p.Name;
    }
}

// Is 700x300x15x25 with two plates hr = 100, tr = 10 hanging from the top
// flange's mid-plane (687.5) down to 587.5, centred at 637.5.
TEST_F(SectionTest, ReinforcedWeldedSectionByHand) {
    ProfileRec p = Welded("Is", 700, 300, 300, 15, 25, 25);
    p.Reinforced = kTrue;
    p.ReinfType = "PL2";
    p.PlateH = 100;
    p.PlateT = 10;
    p.ReinfText = ReinforcementSuffix(100, 10);
    p = Computed(p);

    // A = 24750 + 2 x 100 x 10
    EXPECT_REL(p.A, 26750, 1e-7);
    // zc = (24750 x 350 + 2000 x 637.5) / 26750
    EXPECT_REL(p.EzEl, 9937500.0 / 26750, 1e-7);
    // parallel axes about the underside over the five plates, minus A zc^2
    EXPECT_REL(p.Iy, 2207275603.58, 1e-6);
    EXPECT_REL(p.WelY1, 2207275603.58 / (700 - 371.495327), 1e-6);
    EXPECT_REL(p.WelY2, 2207275603.58 / 371.495327, 1e-6);
    // It = 3 856 250 + 2 x 100 x 10^3 / 3
    EXPECT_REL(p.It, 3922916.667, 1e-6);
    // plates at 155 from the web's centre line:
    // dI = 2 (10^3 x 100/12 + 155^2 x 10 x 100) = 48 066 667
    EXPECT_REL(p.IzTopFlange, 56250000 + 48066666.67, 1e-6);
    EXPECT_REL(p.Iz, 112682812.5 + 48066666.67, 1e-6);
    EXPECT_REL(p.IzBottomFlange, 56250000, 1e-7);
    // e1 = 675 If2 / (If1 + If2) = 235.79 below the top mid-plane;
    // Iw = If1 e1^2 + If2 (675 - e1)^2
    EXPECT_REL(p.Iw, 1.6650542269e13, 1e-6);
    EXPECT_REL(p.EIw, 210000 * 1.6650542269e13, 1e-6);
    // shear centre at 700 - 12.5 - 235.79 = 451.03, above zc by
    EXPECT_NEAR(p.Zs, 79.537473, 1e-4);
    EXPECT_NEAR(p.Zg, (700 - 371.495327) + 30 - 79.537473, 1e-4);
    // beta_t = 0.64969: 0.4 (2 beta_t - 1) 675; 0.5 (2 beta_b - 1) 675
    EXPECT_NEAR(p.ZjPos, 80.826240, 1e-4);
    EXPECT_NEAR(p.ZjNeg, -101.032800, 1e-4);
    // 300^2 x 25/4 + 100 x 10 x (300 + 10)
    EXPECT_REL(p.WplZTopFlange, 872500, 1e-7);
    // Unchanged by the plates.
    EXPECT_REL(p.Av, 1.2 * 650 * 15, 1e-7);
    // The plates weigh 2 x 100 x 10 mm2 x 1000 mm x 7.9e-6 kg/mm3 = 15.8 kg/m
    // besides the plate girder's 195.525.
    EXPECT_REL(p.Mass, 195.525 + 15.8, 1e-6);

    // Plastic axis: half of 26750 is 13375; the bottom flange holds 7500, the
    // web below the plates 15 mm per mm: zpl = 25 + 5875/15 = 416.667, in the
    // web. The search steps 0.1 mm from 2.0 and stops at the first level past it.
    EXPECT_GE(p.EzPl, 416.6667 - 1e-4);
    EXPECT_LT(p.EzPl, 416.6667 + 0.2);
    // Wpl = sum |a (z - zpl)|: bottom flange 7500 x 404.17, web below 5875 x 195.83,
    //   web above 3875 x 129.17, top flange 7500 x 270.83, plates 2000 x 220.83;
    //   a step off the axis changes it by only tw dz^2.
    EXPECT_REL(p.WplY, 7155208.333, 1e-6);

    // Classes: plated flange c/t = 136.5/25 = 5.46 <= 33 eps; web q = 638/15 = 42.53,
    // pos alpha = (669 - 416.67)/638 = 0.3955, limit 36 eps/alpha = 74.06;
    // neg alpha = 0.6045, limit 396 eps/(13 alpha - 1) = 46.98.
    EXPECT_EQ(p.FlangeClassTop, 1);
    EXPECT_EQ(p.ClassPos, 1);
    EXPECT_EQ(p.ClassNeg, 1);
    EXPECT_REL(p.MyRdPos, 355 * double(p.WplY) / 1e6, 1e-6);
}

// Plates shorter than half the flange thickness: Iu 500x400x300x10x40x20 with
// hr = 10, tr = 10. The plates hang from the flange's mid-plane (480) to 470,
// beside the flange's lower half, which reaches down to 460; nothing of them
// lies beside the web.
//   A = 16000 + 440 x 10 + 6000 + 2 x 10 x 10 = 26600, half 13300;
//   below 460: 6000 + 4400 = 10400, the flange (400 wide) holds the rest:
//   zpl = 460 + 2900 / 400 = 467.25, below the plates.
//   Wpl = sum a |z - zpl|: bottom flange 6000 x 457.25, web 4400 x 227.25,
//   flange below 2900 x 3.625, flange above 13100 x 16.375, plates 200 x 7.75
//       = 2 743 500 + 999 900 + 10 512.5 + 214 512.5 + 1 550 = 3 969 975.
TEST_F(SectionTest, PlatesShorterThanHalfTheFlangeThickness) {
    ProfileRec p = Welded("Iu", 500, 400, 300, 10, 40, 20);
    p.Reinforced = kTrue;
    p.ReinfType = "PL2";
    p.PlateH = 10;
    p.PlateT = 10;
    p.ReinfText = ReinforcementSuffix(10, 10);
    p = Computed(p);
    EXPECT_REL(p.A, 26600, 1e-7);
    // The stepped search stops at the first level past the axis.
    EXPECT_GE(p.EzPl, 467.25 - 1e-4);
    EXPECT_LT(p.EzPl, 467.25 + 0.2);
    // A step of 0.1 off the axis changes Wpl by only 400 x 0.1^2.
    EXPECT_REL(p.WplY, 3969975, 2e-6);
}

TEST_F(SectionTest, ReinforcedRolledSectionKeepsCatalogueShearAreaAndWeighsItsPlates) {
    ProfileRec plain = Computed(m.Project.SpanProfile[1]);
    ProfileRec p = m.Project.SpanProfile[1];
    p.Reinforced = kTrue;
    p.ReinfType = "PL1";
    p.PlateH = 100;
    p.PlateT = 10;
    p = Computed(p);
    EXPECT_EQ(p.Av, plain.Av);
    // HEA 300: 88.3 kg/m; two plates 100 x 10: 2000 mm2 x 7.9e-3 kg/(mm2 m) = 15.8 kg/m.
    EXPECT_REL(p.Mass, 88.3 + 15.8, 1e-6);
    EXPECT_EQ(p.IzBottomFlange, plain.IzBottomFlange);
    // A = 11250 + 2000
    EXPECT_REL(p.A, 13250, 1e-7);
}

}  // namespace
