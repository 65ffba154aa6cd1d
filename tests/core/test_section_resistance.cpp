// Bending and shear resistances (kNm without, kN with partial factor) and the
// used-profile marks. Default project: fyk = 355, eps = 0.81362, eta = 1.2,
// gamma_M0 = gamma_M1 = 1.0, overhead crane, non-rigid end post.
#include <limits>

#include "case_names.h"
#include "section_test_util.h"

using namespace tavrik;
using namespace tavrik::test;

namespace {

// fy / sqrt(3) = 204.959346 N/mm2
constexpr double kTauY = 204.959346;

struct ResistanceCase {
    const char* what;
    Integer cls;
    double myPos, myPosTop, myPosBottom, myNeg, myNegTop, myNegBottom, mz, vpl, v;
};

void PrintTo(const ResistanceCase& c, std::ostream* os) { *os << c.what; }

class ResistanceTable : public SectionTest, public ::testing::WithParamInterface<ResistanceCase> {
protected:
    ProfileRec Section(const ResistanceCase& c) {
        const std::string what = c.what;
        if (what == "HEA 300") return m.Project.SpanProfile[1];
        if (what == "Is 700x300x15x25") return Welded("Is", 700, 300, 300, 15, 25, 25);
        if (what == "Iu 700x400x200x15x20x25") return Welded("Iu", 700, 400, 200, 15, 20, 25);
        return Welded("Is", 1000, 300, 300, 6, 12, 12);
    }
};

const ResistanceCase kResistances[] = {
    // Default span section, class 3 (flange c/t = 8.48 > 10 eps):
    //   Wel = 182 600 000 / 145 = 1 259 310 mm3, My = 355 x Wel / 1e6 in every fibre;
    //   Mz = 355 x 315 000 / 1e6 / 1.5 (class 3: elastic top flange);
    //   Av = 3725: V = 204.959 x 3725 / 1000; hw/tw = 30.8 < 72 eps/eta = 48.8.
    {"HEA 300", 3, 447.055172, 447.055172, 447.055172, 447.055172, 447.055172, 447.055172, 74.55,
     763.473562, 763.473562},
    // Class 1: Wpl = 300 x 25 x 675 + 15 x 650^2 / 4 = 6 646 875, My = 355 x Wpl / 1e6;
    //   Mz = 355 x 562 500 / 1e6;
    //   Av = 1.2 x 650 x 15 = 11 700; hw/tw = 43.3 < 48.8: no shear buckling.
    {"Is 700x300x15x25", 1, 2359.640625, 2359.640625, 2359.640625, 2359.640625, 2359.640625,
     2359.640625, 199.6875, 2398.024343, 2398.024343},
    // Class 3 under positive moment (top flange c/t = 186.5/20 = 9.33), class 2
    //   under negative moment (web q = 42.87 > 396 eps/(13 x 0.6555 - 1) = 42.84):
    //   zc = 396.312, Iy = 1 797 229 692: Wel,1 = Iy/303.688 = 5 918 006,
    //   Wel,2 = Iy/396.312 = 4 534 890; My,pos = the smaller;
    //   Wpl with zpl = 25 + (11412.5 - 5000)/15 = 452.5:
    //   5000 x 440 + 15 x 427.5^2/2 + 15 x 227.5^2/2 + 8000 x 237.5 = 5 858 843.75;
    //   Mz = 355 x 400^2 x 20/4 / 1e6 / 1.5; Av = 1.2 x 655 x 15.
    {"Iu 700x400x200x15x20x25", 3, 1609.886071, 2100.892105, 1609.886071, 2079.889531,
     2079.889531, 2079.889531, 189.333333, 2416.470684, 2416.470684},
    // Class 4 (worked in the effective-section test): Weff,1 = 3 952 134,
    //   Weff,2 = 4 461 677 (mirrored under negative moment); My = 355 x W / 1e6;
    //   Mz = 355 x 270 000 / 1e6 / 1.5;
    //   Vpl = 204.959 x 1.2 x 976 x 6 / 1000; hw/tw = 162.7 > 48.8:
    //   lambda_w = 976 / (86.4 x 6 x eps) = 2.31401 >= 0.83/1.2,
    //   non-rigid end post chi_w = 0.83/2.31401 = 0.358685,
    //   V = 0.358685 x 976 x 6 x 204.959 / 1000.
    {"Is 1000x300x6x12", 4, 1403.007659, 1403.007659, 1583.895246, 1403.007659, 1583.895246,
     1403.007659, 63.9, 1440.290313, 430.508585},
};

TEST_P(ResistanceTable, ResistancesByHand) {
    const ResistanceCase& c = GetParam();
    const ProfileRec p = Computed(Section(c));
    EXPECT_EQ(p.ClassPos, c.cls);
    EXPECT_REL(p.MyRdPos, c.myPos, 3e-6);
    EXPECT_REL(p.MyRdPosTop, c.myPosTop, 3e-6);
    EXPECT_REL(p.MyRdPosBottom, c.myPosBottom, 3e-6);
    EXPECT_REL(p.MyRdNeg, c.myNeg, 3e-6);
    EXPECT_REL(p.MyRdNegTop, c.myNegTop, 3e-6);
    EXPECT_REL(p.MyRdNegBottom, c.myNegBottom, 3e-6);
    EXPECT_REL(p.WyPos, c.myPos * 1e6 / 355, 3e-6);
    EXPECT_REL(p.WyNeg, c.myNeg * 1e6 / 355, 3e-6);
    EXPECT_REL(p.MzRd, c.mz, 3e-6);
    EXPECT_REL(p.VplzRd, c.vpl, 3e-6);
    EXPECT_REL(p.VzRd, c.v, 3e-6);
}

INSTANTIATE_TEST_SUITE_P(Sections, ResistanceTable, ::testing::ValuesIn(kResistances),
                         [](const auto& info) { return tavrik::testing::Identifier(info.param.what); });

TEST_F(SectionTest, RigidEndPostRaisesTheShearBucklingResistance) {
    // Is 1000x300x6x12, lambda_w = 2.31401 >= 1.08: chi_w = 1.37 / (0.7 + 2.31401)
    m.Project.BeamSupport = 2;
    const ProfileRec p = Computed(Welded("Is", 1000, 300, 300, 6, 12, 12));
    EXPECT_REL(p.VzRd, 0.454544 * 976 * 6 * kTauY / 1000, 3e-6);
}

TEST_F(SectionTest, PartialFactorsEnterShearOnly) {
    m.Project.GammaM0 = 1.1f;
    m.Project.GammaM1 = 1.25f;
    const ProfileRec p = Computed(Welded("Is", 1000, 300, 300, 6, 12, 12));
    EXPECT_REL(p.MyRdPos, 1403.007659, 3e-6);  // readers divide by their gamma
    EXPECT_REL(p.VplzRd, 1440.290313 / 1.1, 3e-6);
    EXPECT_REL(p.VzRd, 430.508585 / 1.25, 3e-6);
}

TEST_F(SectionTest, ShearBucklingStartsAtTheSlendernessLimitItself) {
    // Both sides are 32-bit values: hw/tw against 72 eps / eta = 48.817. With
    // tw = 1 the web height is the ratio itself.
    const float limit = static_cast<float>(72 * Eps355() / double(1.2f));
    for (bool at : {false, true}) {
        ProfileRec& p = cur();
        p = ProfileRec{};
        p.ClassPos = p.ClassNeg = 1;
        p.Tw = 1;
        p.Hw = at ? limit : std::nextafter(limit, 0.0f);
        p.Av = 1.2f * p.Hw;  // eta hw tw
        CalcSectionResistance(m);
        // Vpl = 204.959 x 1.2 x 48.817 / 1000
        EXPECT_REL(p.VplzRd, 12.006598, 3e-6);
        if (!at) {
            EXPECT_EQ(p.VzRd, p.VplzRd);
            continue;
        }
        // lambda_w = 48.817 / (86.4 eps) = 0.69444 > 0.83/1.2 = 0.69167:
        // chi_w = 0.83 / 0.69444 = 1.19520 < eta
        EXPECT_REL(p.VzRd, 11.958572, 3e-6);
    }
}

TEST_F(SectionTest, MonorailWeakAxisResistanceIsThatOfTheBottomFlange) {
    // Iu 700x400x200x15x20x25, class 3 under positive moment:
    //   bottom flange 355 x 200^2 x 25/4 / 1e6 / 1.5
    m.Project.CraneType = 2;
    m.Project.LoadLevel = 4;
    const ProfileRec p = Computed(Welded("Iu", 700, 400, 200, 15, 20, 25));
    ASSERT_EQ(p.ClassPos, 3);
    EXPECT_REL(p.MzRd, 59.166667, 3e-6);
}

TEST_F(SectionTest, MonorailSlenderBottomFlangeGetsItsElasticWeakAxisResistance) {
    // Iu 700x300x400x15x25x20, eps = sqrt(235/355) = 0.8136:
    //   top flange c/t = (150 - 6 - 7.5)/25 = 5.46 <= 9 eps: class 1; the web is class 1
    //   under positive moment, so ClassPos = 1;
    //   bottom flange c/t = (200 - 6 - 7.5)/20 = 9.325 > 10 eps = 8.136, < 14 eps: class 3.
    //   MzRd of the bottom flange: 355 x 400^2 x 20/4 / 1e6 / 1.5 = 189.333 kNm
    //   (not the plastic 284.0).
    m.Project.CraneType = 2;
    m.Project.LoadLevel = 4;
    const ProfileRec p = Computed(Welded("Iu", 700, 300, 400, 15, 25, 20));
    ASSERT_EQ(p.ClassPos, 1);
    ASSERT_EQ(p.FlangeClassBottom, 3);
    EXPECT_REL(p.MzRd, 189.333333, 3e-6);

    // An overhead crane's top flange keeps the plastic value.
    m.Project.CraneType = 1;
    m.Project.LoadLevel = 1;
    const ProfileRec q = Computed(Welded("Iu", 700, 300, 400, 15, 25, 20));
    EXPECT_REL(q.MzRd, 355 * 300.0 * 300 * 25 / 4 / 1e6, 3e-6);
}

TEST_F(SectionTest, MarkUsedProfilesByDisplayNameWithinTheUsedSpans) {
    ProjectRecord& P = m.Project;
    ASSERT_EQ(P.ProfileLibrary.ubound(), 2);  // HEA 300, Is 700x300x15x25, Iu 700x300x200x15x25x25
    for (int i = 0; i <= 2; ++i) P.ProfileLibrary[i].UsedInProject = kTrue;
    P.NumSpans = 2;
    P.SpanProfile[1] = P.ProfileLibrary[2];
    P.SpanProfile[2] = P.ProfileLibrary[2];
    P.SpanProfile[2].DisplayName = "hea 300";  // the comparison is case-sensitive
    P.SpanProfile[3] = P.ProfileLibrary[1];    // beyond NumSpans
    MarkUsedProfiles(m);
    EXPECT_FALSE(IsTrue(P.ProfileLibrary[0].UsedInProject));
    EXPECT_FALSE(IsTrue(P.ProfileLibrary[1].UsedInProject));
    EXPECT_TRUE(IsTrue(P.ProfileLibrary[2].UsedInProject));

    // A span count larger than the span rows of a damaged file marks nothing more.
    P.NumSpans = 40;
    MarkUsedProfiles(m);
    EXPECT_TRUE(IsTrue(P.ProfileLibrary[1].UsedInProject));
}

TEST_F(SectionTest, RecomputeProfileRefreshesASpanFromTheTable) {
    ProfileRec& span = m.Project.SpanProfile[2];
    span.A = 1;  // stale values
    span.Iy = 2;
    span.ClassPos = 0;
    ASSERT_TRUE(RecomputeProfile(m, span).ok);
    EXPECT_EQ(span.A, 11250.0f);
    EXPECT_EQ(span.Iy, 182600000.0f);
    EXPECT_EQ(span.ClassPos, 3);
    EXPECT_EQ(m.Work.CurrentProfile, span);
    // Series tell welded from rolled exactly: "is" is looked up as a rolled name.
    ProfileRec lower = Welded("is", 700, 300, 300, 15, 25, 25);
    EXPECT_FALSE(RecomputeProfile(m, lower).ok);
}

}  // namespace
