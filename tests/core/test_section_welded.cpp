// Welded plate I-sections: every property worked by hand from the plates.
#include <limits>

#include "case_names.h"
#include "geometry/section_names.h"
#include "geometry/welded.h"
#include "section_test_util.h"

using namespace tavrik;
using namespace tavrik::test;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

struct WeldedCase {
    const char* what;
    const char* series;
    Single h, b1, b2, tw, tf1, tf2;
    const char* name;
    double A, zc, Iy, Iz, It, Iw, WplY, zpl, WelY1, WelY2, Zs, Zg, ZjPos, ZjNeg, Mass;
};

// Default project: load level 1 (top of rail), rail height Hr = 30 mm.
// Iy by parallel axes about the underside, Iy = sum(I0 + a z^2) - A zc^2;
// Iw = If1 e1^2 + If2 (hs - e1)^2 with the shear centre e1 = hs If2/(If1 + If2)
// below the top flange's mid-plane; Wpl = (A/2) x (distance between the
// centroids of the two halves).
const WeldedCase kWelded[] = {
    {"Is 700x300x15x25", "Is", 700, 300, 999, 15, 25, 999,  // stale b2, tf2 are replaced
     "Is 700x300x15x25",
     // A = 2 x 300 x 25 + 650 x 15
     24750,
     350,
     // 2 (300 x 25^3/12 + 7500 x 337.5^2) + 15 x 650^3/12 = 1 709 375 000 + 343 281 250
     2052656250,
     // (2 x 300^3 x 25 + 15^3 x 650) / 12
     112682812.5,
     // (2 x 300 x 25^3 + 650 x 15^3) / 3
     3856250,
     // If = 300^3 x 25 / 12 = 56 250 000, e1 = hs/2 = 337.5: 2 x If x 337.5^2
     1.28144531e13,
     // b tf (h - tf) + tw hw^2 / 4 = 300 x 25 x 675 + 15 x 650^2 / 4
     6646875, 350,
     // Iy / 350 both fibres
     5864732.142857, 5864732.142857,
     // shear centre at the centroid; Zg = (700 - 350) + 30
     0, 380, 0, 0,
     // 24750 mm2 x 1000 mm x 7.9e-6 kg/mm3
     195.525},
    {"Iu 700x300x200x15x25x25, plastic axis in the web", "Iu", 700, 300, 200, 15, 25, 25,
     "Iu 700x300x200x15x25x25",
     // 7500 + 5000 + 9750
     22250,
     // (7500 x 687.5 + 9750 x 350 + 5000 x 12.5) / 22250 = 8 631 250 / 22250
     387.921348,
     // about the underside: 300x25^3/12 + 7500x687.5^2 + 15x650^3/12 + 9750x350^2
     //   + 200x25^3/12 + 5000x12.5^2 = 5 084 010 417, minus A zc^2 = 3 348 246 138
     1735764279.0,
     // (300^3 x 25 + 200^3 x 25 + 15^3 x 650) / 12
     73099479.17,
     // (300 x 25^3 + 200 x 25^3 + 650 x 15^3) / 3
     3335416.667,
     // If1 = 56 250 000, If2 = 16 666 667, e1 = 675 x If2 / (If1 + If2) = 154.2857
     // If1 e1^2 + If2 (675 - e1)^2
     5.858035714e12,
     // half = 11125; 5000 below the web, so zpl = 25 + 6125/15 = 433 1/3
     // halves: 5000 at 12.5 + 6125 at 229.17 | 3625 at 554.17 + 7500 at 687.5
     5698958.333, 433.333333,
     // Iy / (700 - zc), Iy / zc
     5561944.944, 4474526.309,
     // shear centre 700 - 12.5 - 154.2857 = 533.2143 above the underside: Zs = 145.2929
     145.292937,
     // Zg = (700 - 533.2143) + 30
     196.785714,
     // beta_t = If1/(If1+If2) = 0.771429: 0.4 (2 x 0.771429 - 1) 675; beta_b: 0.5 (2 x 0.228571 - 1) 675
     146.571429, -183.214286,
     // 22250 x 7.9e-3
     175.775},
};

class WeldedTable : public SectionTest, public ::testing::WithParamInterface<WeldedCase> {};

TEST_P(WeldedTable, PropertiesFromThePlates) {
    const WeldedCase& c = GetParam();
    cur() = Welded(c.series, c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2);
    ASSERT_TRUE(CalcWeldedSectionProperties(m).ok);
    const ProfileRec& p = cur();
    const double tf2 = c.series == std::string("Iu") ? c.tf2 : c.tf1;
    const double b2 = c.series == std::string("Iu") ? c.b2 : c.b1;
    EXPECT_EQ(p.DisplayName, c.name);
    EXPECT_EQ(p.B2, b2);
    EXPECT_EQ(p.Tf2, tf2);
    // r = 0.4 tw; hw = h - tf1 - tf2; d = hw - 2r; c = b/2 - r - tw/2; Av = eta hw tw
    const double r = 0.4 * c.tw, hw = c.h - c.tf1 - tf2;
    EXPECT_REL(p.R, r, 1e-7);
    EXPECT_REL(p.Hw, hw, 1e-7);
    EXPECT_REL(p.D, hw - 2 * r, 1e-6);
    EXPECT_REL(p.CTop, c.b1 / 2.0 - r - c.tw / 2.0, 1e-6);
    EXPECT_REL(p.CBottom, b2 / 2 - r - c.tw / 2.0, 1e-6);
    EXPECT_REL(p.Av, 1.2 * hw * c.tw, 1e-6);
    EXPECT_EQ(p.TfMax, std::max<Single>(c.tf1, Single(tf2)));

    EXPECT_REL(p.A, c.A, 1e-7);
    EXPECT_REL(p.EzEl, c.zc, 1e-6);
    EXPECT_REL(p.Iy, c.Iy, 1e-6);
    EXPECT_REL(p.Iz, c.Iz, 1e-6);
    EXPECT_REL(p.It, c.It, 1e-6);
    EXPECT_REL(p.Iw, c.Iw, 1e-6);
    EXPECT_REL(p.WplY, c.WplY, 1e-6);
    EXPECT_REL(p.EzPl, c.zpl, 1e-6);
    EXPECT_REL(p.WelY1, c.WelY1, 1e-6);
    EXPECT_REL(p.WelY2, c.WelY2, 1e-6);
    EXPECT_EQ(p.WelYMin, std::min(p.WelY1, p.WelY2));
    EXPECT_NEAR(p.Zs, c.Zs, 1e-4);
    EXPECT_NEAR(p.Zg, c.Zg, 1e-4);
    EXPECT_NEAR(p.ZjPos, c.ZjPos, 1e-4);
    EXPECT_NEAR(p.ZjNeg, c.ZjNeg, 1e-4);
    EXPECT_REL(p.Mass, c.Mass, 1e-6);

    // Flange values: b^3 t / 12 and b^2 t / 4; the overhead crane loads the top flange.
    EXPECT_REL(p.IzTopFlange, std::pow(c.b1, 3) * c.tf1 / 12, 1e-6);
    EXPECT_REL(p.IzBottomFlange, b2 * b2 * b2 * tf2 / 12, 1e-6);
    EXPECT_EQ(p.IzLoadedFlange, p.IzTopFlange);
    EXPECT_REL(p.WplZTopFlange, double(c.b1) * c.b1 * c.tf1 / 4, 1e-6);
    EXPECT_REL(p.WplZBottomFlange, b2 * b2 * tf2 / 4, 1e-6);
    // Stiffnesses: E Iw with E = 210000, G It with 89100.
    EXPECT_REL(p.EIw, 210000 * c.Iw, 1e-6);
    EXPECT_REL(p.GIt, 89100 * c.It, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Sections, WeldedTable, ::testing::ValuesIn(kWelded), CaseName{});

TEST_F(SectionTest, DoublySymmetricSectionHasNoShearCentreOffset) {
    cur() = Welded("Is", 700, 300, 300, 15, 25, 25);
    ASSERT_TRUE(CalcWeldedSectionProperties(m).ok);
    EXPECT_EQ(cur().Zs, 0.0f);
    EXPECT_EQ(cur().ZjPos, 0.0f);
    EXPECT_EQ(cur().ZjNeg, 0.0f);
}

TEST_F(SectionTest, PlasticAxisInEitherFlange) {
    struct Case {
        Single h, b1, b2, tw, tf1, tf2;
        double zpl, wpl;
    } cases[] = {
        // A = 400x30 + 200x15 + 800x10 = 23000; the top flange holds 12000 > 11500:
        // zpl = 845 - 11500/400 = 816.25; halves 11500 at 830.625 and
        // (3000 x 7.5 + 8000 x 415 + 500 x 815.625)/11500 = 326.114:
        // Wpl = 11500 x (830.625 - 326.114)
        {845, 400, 200, 10, 30, 15, 816.25, 5801875},
        // A = 1000 + 20000 + 4500; the bottom flange holds 20000 > 12750:
        // zpl = 12750/500 = 25.5; Wpl = 12750x12.75 + 7250x7.25 + 4500x239.5 + 1000x469.5
        {500, 100, 500, 10, 10, 40, 25.5, 1762375},
    };
    for (const Case& c : cases) {
        cur() = Welded("Iu", c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2);
        ASSERT_TRUE(CalcWeldedSectionProperties(m).ok);
        EXPECT_REL(cur().EzPl, c.zpl, 1e-7);
        EXPECT_REL(cur().WplY, c.wpl, 1e-6);
    }
}

TEST_F(SectionTest, MonoSymmetricSeriesWithEqualFlangesMatchesTheDoublySymmetricSection) {
    cur() = Welded("Iu", 700, 300, 300, 15, 25, 25);
    ASSERT_TRUE(CalcWeldedSectionProperties(m).ok);
    EXPECT_EQ(cur().DisplayName, "Iu 700x300x300x15x25x25");
    // Exact plastic modulus: both flanges 300 x 25 at 337.5 from the axis, the web 15 x 650.
    EXPECT_REL(cur().WplY, 2 * 300 * 25 * 337.5 + 15 * 650.0 * 650 / 4, 1e-7);
    EXPECT_EQ(cur().EzPl, 350.0f);
}

TEST_F(SectionTest, LoadPointFollowsTheLoadLevel) {
    // Iu 700x300x200x15x25x25: zc = 387.9213, shear centre at 533.2143.
    struct Case {
        Integer level;
        Integer craneType;
        double zg;
    } cases[] = {
        {1, 1, 700 - 533.214286 + 30},  // top of the 30 mm rail
        {2, 1, 700 - 533.214286},       // top of the flange
        {3, 1, 0},                      // shear centre
        {4, 2, -(533.214286 - 25)},     // upper face of the bottom flange
    };
    for (const Case& c : cases) {
        m.Project.LoadLevel = c.level;
        m.Project.CraneType = c.craneType;
        cur() = Welded("Iu", 700, 300, 200, 15, 25, 25);
        ASSERT_TRUE(CalcWeldedSectionProperties(m).ok);
        EXPECT_NEAR(cur().Zg, c.zg, 1e-4) << "level " << c.level;
        // A monorail's wheels act on the bottom flange.
        EXPECT_EQ(cur().IzLoadedFlange, c.craneType == 1 ? cur().IzTopFlange : cur().IzBottomFlange);
    }
}

TEST_F(SectionTest, HelperFunctionsByTheirOwnFormulas) {
    // One flange alone: b^3 t / 12.
    EXPECT_REL(CalcSecondMomentZ(300, 25, 0, 0, 0, 0), 56250000, 1e-7);
    // Warping stiffness of the Is 700x300x15x25: 210000 x 2 x If x (hs/2)^2.
    EXPECT_REL(CalcWarpingStiffness(300, 25, 700, 300, 25), 210000 * 2 * 56250000.0 * 337.5 * 337.5, 1e-6);
    EXPECT_REL(CalcTorsionStiffness(300, 25, 15, 700, 300, 25), 89100 * 3856250.0, 1e-6);
    EXPECT_REL(CalcMassPerMetre(300, 25, 15, 700, 300, 25), 195.525, 1e-6);
    EXPECT_REL(CalcCentroidHeight(300, 25, 15, 700, 200, 25), 8631250.0 / 22250, 1e-7);
}

TEST(SectionNames, ShortestTextsAndSuffix) {
    ProfileRec p;
    p.Series = "Iu";
    p.H = 1500;
    p.B1 = 400;
    p.B2 = 300;
    p.Tw = 8;
    p.Tf1 = 12.5f;
    p.Tf2 = 0.1f;
    EXPECT_EQ(WeldedSectionName(p), "Iu 1500x400x300x8x12.5x0.1");
    p.Series = "Is";
    EXPECT_EQ(WeldedSectionName(p), "Is 1500x400x8x12.5");
    EXPECT_EQ(ReinforcementSuffix(100, 10), "+PL100x10");
    EXPECT_EQ(ReinforcementSuffix(144, 0.5f), "+PL144x0.5");
    EXPECT_EQ(ShortNumberText(-0.0f), "0");
}

TEST_F(SectionTest, ReinforcedWeldedNameCarriesTheSuffix) {
    cur() = Welded("Is", 700, 300, 300, 15, 25, 25);
    cur().Reinforced = kTrue;
    cur().ReinfType = "PL2";
    cur().PlateH = 100;
    cur().PlateT = 10;
    cur().ReinfText = ReinforcementSuffix(100, 10);
    ASSERT_TRUE(CalcWeldedSectionProperties(m).ok);
    EXPECT_EQ(cur().DisplayName, "Is 700x300x15x25+PL100x10");
    // Run again: the name is rebuilt, not extended.
    ASSERT_TRUE(CalcWeldedSectionProperties(m).ok);
    EXPECT_EQ(cur().DisplayName, "Is 700x300x15x25+PL100x10");
}

}  // namespace
