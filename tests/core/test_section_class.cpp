// Cross-section classes (EN 1993-1-1 Table 5.2) at and beside their limits,
// and the class-4 effective section (EN 1993-1-5 4.4) worked by hand.
#include <limits>

#include "section_test_util.h"

using namespace tavrik;
using namespace tavrik::test;

namespace {

float Up(float x) { return std::nextafter(x, std::numeric_limits<float>::infinity()); }
float Down(float x) { return std::nextafter(x, -std::numeric_limits<float>::infinity()); }

// A limit as the program forms it: k eps, a 32-bit value.
float Limit(double k) { return static_cast<float>(k * Eps355()); }

enum Side { kBelow, kAt, kAbove };
float Beside(float limit, Side s) { return s == kBelow ? Down(limit) : s == kAt ? limit : Up(limit); }

struct FlangeCase {
    bool plated;  // plates at the tips: internal element
    double k;     // limit k eps
    Side side;
    Integer cls;
};

// Outstand: c/t <= 9 eps class 1, <= 10 eps class 2, < 14 eps class 3.
// Plated top flange: 33, 38, 42 eps.
const FlangeCase kFlanges[] = {
    {false, 9, kAt, 1},     {false, 9, kAbove, 2},  {false, 10, kAt, 2},    {false, 10, kAbove, 3},
    {false, 14, kBelow, 3}, {false, 14, kAt, 4},    {false, 14, kAbove, 4}, {true, 33, kAt, 1},
    {true, 33, kAbove, 2},  {true, 38, kAt, 2},     {true, 38, kAbove, 3},  {true, 42, kBelow, 3},
    {true, 42, kAt, 4},
};

TEST_F(SectionTest, FlangeClassLimits) {
    // Is 700x300x15x25: web class 1 under both moments; each case then sets a
    // flange of thickness 16 with c = ratio x 16, so c/t is the ratio exactly.
    const ProfileRec base = Computed(Welded("Is", 700, 300, 300, 15, 25, 25));
    for (const FlangeCase& c : kFlanges) {
        const float ratio = Beside(Limit(c.k), c.side);
        cur() = base;
        cur().Reinforced = ToBoolean(c.plated);
        cur().Tf1 = 16;
        cur().CTop = ratio * 16;
        ClassifySection(m);
        EXPECT_EQ(cur().FlangeClassTop, c.cls) << "top, " << c.k << " eps, side " << c.side;
        EXPECT_EQ(cur().ClassPos, c.cls);
        EXPECT_EQ(cur().ClassNeg, 1);
        if (c.plated) continue;  // the bottom flange is always an outstand
        cur() = base;
        cur().Tf2 = 16;
        cur().CBottom = ratio * 16;
        ClassifySection(m);
        EXPECT_EQ(cur().FlangeClassBottom, c.cls) << "bottom, " << c.k << " eps, side " << c.side;
        EXPECT_EQ(cur().ClassNeg, c.cls);
        EXPECT_EQ(cur().ClassPos, 1);
    }
}

// Web of straight depth d between flanges of 0.25 with r = 0, so zb = 0.25
// and zt = 0.25 + d. With dyadic tw and d in [512, 1020) the heights below are
// exact 32-bit values and alpha, psi and q come out exactly.
struct WebCase {
    const char* what;
    double limit;  // the limit of q, in eps
    Side side;
    double plasticAt;  // zpl - zb as a share of d
    Integer pos, neg;
};

const WebCase kWebs[] = {
    // Whole web compressed under positive moment (zpl at the bottom of the
    // straight web; tension-free under negative moment): 33, 38, 42 eps, the
    // last excluding equality.
    {"compressed", 33, kAt, 0, 1, 1},
    {"compressed", 33, kAbove, 0, 2, 1},
    {"compressed", 38, kAt, 0, 2, 1},
    {"compressed", 38, kAbove, 0, 3, 1},
    {"compressed", 42, kBelow, 0, 3, 1},
    {"compressed", 42, kAt, 0, 4, 1},
    // Whole web compressed under negative moment (zpl at the top of the
    // straight web), in tension under positive moment.
    {"compressed from below", 33, kAbove, 1, 1, 2},
    {"compressed from below", 42, kBelow, 1, 1, 3},
    {"compressed from below", 42, kAt, 1, 1, 4},
    // Symmetric bending, alpha = 0.5 and psi = -1: 36 eps / 0.5 = 72 eps,
    // 41.5 eps / 0.5 = 83 eps, 62 eps (1 + 1) sqrt(1) = 124 eps.
    {"bending", 72, kAt, 0.5, 1, 1},
    {"bending", 72, kAbove, 0.5, 2, 2},
    {"bending", 83, kAt, 0.5, 2, 2},
    {"bending", 83, kAbove, 0.5, 3, 3},
    {"bending", 124, kAt, 0.5, 3, 3},
    {"bending", 124, kAbove, 0.5, 4, 4},
    // zpl at a quarter of d: alpha = 0.75 under positive moment,
    // 396 eps / (13 x 0.75 - 1) and 456 eps / 8.75; alpha = 0.25 under
    // negative moment keeps class 1 there (36 eps / 0.25 = 144 eps).
    {"alpha 0.75", 396 / 8.75, kAt, 0.25, 1, 1},
    {"alpha 0.75", 396 / 8.75, kAbove, 0.25, 2, 1},
    {"alpha 0.75", 456 / 8.75, kAt, 0.25, 2, 1},
    {"alpha 0.75", 456 / 8.75, kAbove, 0.25, 3, 1},
};

TEST_F(SectionTest, WebClassLimits) {
    for (const WebCase& c : kWebs) {
        const float q = Beside(Limit(c.limit), c.side);
        float tw = 1;
        while (q * tw < 512) tw *= 2;
        const float d = q * tw;
        ASSERT_LT(d, 1020);
        ProfileRec& p = cur();
        p = ProfileRec{};
        p.Tw = tw;
        p.D = d;
        p.R = 0;
        p.Tf1 = p.Tf2 = 0.25f;
        p.H = d + 0.5f;
        p.CTop = p.CBottom = 1;  // flanges class 1
        p.EzEl = 0.25f + d / 2;  // psi = -1
        p.EzPl = 0.25f + d * static_cast<float>(c.plasticAt);
        ASSERT_EQ(double(p.H) - 0.25, 0.25 + double(d));  // exact heights
        ASSERT_EQ(double(p.EzPl), 0.25 + double(d) * c.plasticAt);
        ClassifySection(m);
        EXPECT_EQ(p.WebClassPos, c.pos) << c.what << " " << c.limit << " eps, side " << c.side;
        EXPECT_EQ(p.WebClassNeg, c.neg) << c.what << " " << c.limit << " eps, side " << c.side;
    }
}

TEST_F(SectionTest, BendingWebBetweenClassTwoAndThreeLimits) {
    // Web of 1152 between flanges of 0.25 (zb = 0.25, zt = 1152.25), centroid
    // 3/8 up it (432.25), plastic axis at mid-web (576.25):
    //   psi = (0.25 - 432.25) / (1152.25 - 432.25) = -432/720 = -0.6,
    //   class-3 limit 42 eps / (0.67 + 0.33 x -0.6) = 88.98 eps = 72.40;
    //   the straight depth d = 16 q (tw = 16, q exact) is about 1158, so
    //   alpha = 576/d = 0.497 <= 0.5 and the class-2 limit 41.5 eps/alpha
    //   = 83.5 eps lies below: the web is class 3 up to the limit included.
    // Negative moment: alpha = 0.497, psi = -720/432 = -1.667, limit
    //   62 eps (1 + 1.667) sqrt(1.667) = 213 eps: class 3 throughout.
    const double psi = -0.6;
    const float l3 = static_cast<float>(42 * Eps355() / (0.67 + 0.33 * psi));
    const struct {
        Side side;
        Integer pos;
    } cases[] = {{kBelow, 3}, {kAt, 3}, {kAbove, 4}};
    for (const auto& c : cases) {
        ProfileRec& p = cur();
        p = ProfileRec{};
        p.Tw = 16;
        p.D = Beside(l3, c.side) * 16;
        p.Tf1 = p.Tf2 = 0.25f;
        p.H = 1152.5f;
        p.CTop = p.CBottom = 1;
        p.EzEl = 432.25f;
        p.EzPl = 576.25f;
        ASSERT_EQ((0.25 - double(p.EzEl)) / (double(p.H) - 0.25 - double(p.EzEl)), psi);
        ClassifySection(m);
        EXPECT_EQ(p.WebClassPos, c.pos) << "side " << c.side;
        EXPECT_EQ(p.WebClassNeg, 3) << "side " << c.side;
    }
}

TEST_F(SectionTest, SectionClassesOfTheWorkedSections) {
    struct Case {
        const char* what;
        ProfileRec p;
        Integer top, bottom, webPos, webNeg, pos, neg, fatigue;
    } cases[] = {
        // c/t = 136.5/25 = 5.46 <= 9 eps = 7.32; q = 638/15 = 42.5 <= 36 eps/0.5 = 58.6
        {"Is 700", Welded("Is", 700, 300, 300, 15, 25, 25), 1, 1, 1, 1, 1, 1, 1},
        // c/t = 7.71 (10 eps = 8.14), 7.14; q = 1448.6/8 = 181.1 > 62 eps (1-psi) sqrt(-psi)
        // (pos: alpha = 0.327, psi = -1.35) and > 42 eps/(0.67 + 0.33 psi) (neg: psi = -0.74)
        {"Iu 1500", Welded("Iu", 1500, 400, 300, 8, 25, 20), 2, 1, 4, 4, 4, 4, 4},
        // HEA 300: c/t = 118.75/14 = 8.48 between 10 eps and 14 eps; q = 24.5
        {"HEA 300", m.Project.SpanProfile[1], 3, 3, 1, 1, 3, 3, 1},
    };
    for (Case& c : cases) {
        const ProfileRec p = Computed(c.p);
        EXPECT_EQ(p.FlangeClassTop, c.top) << c.what;
        EXPECT_EQ(p.FlangeClassBottom, c.bottom) << c.what;
        EXPECT_EQ(p.WebClassPos, c.webPos) << c.what;
        EXPECT_EQ(p.WebClassNeg, c.webNeg) << c.what;
        EXPECT_EQ(p.ClassPos, c.pos) << c.what;
        EXPECT_EQ(p.ClassNeg, c.neg) << c.what;
        EXPECT_EQ(p.WebFatigueClass, c.fatigue) << c.what;
    }
}

// Is 1000x300x6x12 in S355 (eps = 0.81362), worked by hand:
//   r = 2.4, hw = 976, d = 971.2, c = 150 - 2.4 - 3 = 144.6
//   A = 2 x 3600 + 976 x 6 = 13056, zc = 500, Iy = 2 222 002 688
//   flanges c/t = 12.05 > 14 eps = 11.39: class 4; web q = 161.9: class 4.
// Positive moment (top compressed):
//   flange: lambda_p = 12.05 / (28.4 eps sqrt(0.43)) = 0.79527,
//           rho = (0.79527 - 0.188) / 0.79527^2 = 0.96018,
//           l = 0.03982 x 144.6 = 5.7580 per side, dAf = 2 x 5.7580 x 12 = 138.19
//   A1 = 12917.81, z1 = (500 x 13056 - 138.19 x 994) / A1 = 494.715
//   web: bc = 997.6 - 494.715 = 490.885, psi = -(494.715 - 14.4)/490.885 = -0.97847
//        k = 7.81 + 6.29 x 0.97847 + 9.78 x 0.97847^2 = 23.328
//        lambda_p = 161.87 / (28.4 eps sqrt(23.328)) = 1.45038
//        rho = (1.45038 - 0.055 (3 - 0.97847)) / 1.45038^2 = 0.63662
//        beff = 312.508, lost g = 178.377 from zl = z1 + 0.6 beff = 682.220
//        to zu = z1 + bc - 0.4 beff = 860.597, centre 771.408
//   A2 = 12917.81 - 6 x 178.377 = 11847.55
//   z2 = (6 528 000 - 138.19 x 994 - 1070.26 x 771.408) / A2 = 469.720
//   I about the underside without the lost parts:
//     5 486 002 688 - (2 x 5.758 x 12^3/12 + 138.19 x 994^2)
//                   - (6 x 178.377^3/12 + 1070.26 x 771.408^2) = 4 709 714 360
//   Ieff = 4 709 714 360 - 11847.55 x 469.720^2 = 2 095 738 244
//   Weff,1 = Ieff / (1000 - 469.720) = 3 952 134; Weff,2 = Ieff / 469.720 = 4 461 677
// Negative moment: the mirror image, Weff,1 and Weff,2 swapped, z2 = 530.280.
TEST_F(SectionTest, EffectiveSectionOfAClassFourSection) {
    const ProfileRec p = Computed(Welded("Is", 1000, 300, 300, 6, 12, 12));
    ASSERT_EQ(p.ClassPos, 4);
    ASSERT_EQ(p.ClassNeg, 4);
    EXPECT_REL(p.EzEffPos, 469.719874, 2e-6);
    EXPECT_REL(p.WeffPos1, 3952134.25, 5e-6);
    EXPECT_REL(p.WeffPos2, 4461676.75, 5e-6);
    EXPECT_REL(p.EzEffNeg, 1000 - 469.719874, 2e-6);
    EXPECT_REL(p.WeffNeg1, 4461676.75, 5e-6);
    EXPECT_REL(p.WeffNeg2, 3952134.25, 5e-6);
}

TEST_F(SectionTest, MonoSymmetricClassFourSectionLosesWebOnTheCompressedSide) {
    // Iu 1500x400x300x8x25x20: zc = 855.13; both flanges keep their full width
    // (lambda_p 0.509 and 0.471 below 0.748), so only web is lost and the
    // effective centroid moves away from the compressed flange. By hand:
    //   pos: bc = 616.67, psi = -1.3491, k = 5.98 (1 - psi)^2 = 32.999,
    //        rho = 0.68425, g = 194.71, z2 = 834.199, Ieff = 10 265 715 085
    //   neg: bc = 831.93, psi = -0.7412, k = 17.846, rho = 0.50297,
    //        g = 413.49, z2 = 917.373, Ieff = 9 638 758 843
    const ProfileRec p = Computed(Welded("Iu", 1500, 400, 300, 8, 25, 20));
    EXPECT_REL(p.EzEffPos, 834.199445, 2e-6);
    EXPECT_REL(p.WeffPos1, 10265715085.1 / (1500 - 834.199445), 5e-6);
    EXPECT_REL(p.WeffPos2, 10265715085.1 / 834.199445, 5e-6);
    EXPECT_REL(p.EzEffNeg, 917.373292, 2e-6);
    EXPECT_REL(p.WeffNeg1, 9638758843.15 / (1500 - 917.373292), 5e-6);
    EXPECT_REL(p.WeffNeg2, 9638758843.15 / 917.373292, 5e-6);
}

TEST_F(SectionTest, EffectiveSectionWithoutCompressedWebStaysFinite) {
    // Positive moment whose neutral axis lies at or above the top of the
    // straight web: nothing of the web is compressed, nothing of it is lost,
    // and with a stocky flange (rho = 1) the effective section is the gross one.
    {
        // Fields set so that bc = (h - tf1 - r) - zc is exactly 0.
        ProfileRec& p = cur();
        p = ProfileRec{};
        p.H = 1000;
        p.Tf1 = p.Tf2 = 20;
        p.Tw = 10;
        p.R = 0;
        p.D = 960;
        p.CTop = p.CBottom = 50;  // c/t = 2.5
        p.A = 20000;
        p.Iy = 2.0e9f;
        p.EzEl = 980;
        CalcEffectiveSection(m);
        EXPECT_EQ(p.EzEffPos, 980.0f);
        EXPECT_REL(p.WeffPos1, 2.0e9 / 20, 1e-6);
        EXPECT_REL(p.WeffPos2, 2.0e9 / 980, 1e-6);
    }
    {
        // A T-like "Iu": a 2000 x 100 top flange on a 5 mm web with a 10 x 1
        // bottom flange. Negative moment compresses the whole web (class 4 by
        // 42 eps), so the effective section is formed, and under positive
        // moment the centroid (249.2) lies above zt = 300 - 100 - 2 = 198.
        ProfileRec p = Computed(Welded("Iu", 300, 2000, 10, 5, 100, 1));
        ASSERT_EQ(p.ClassNeg, 4);
        ASSERT_GT(p.EzEl, 198);
        // c/t = 995.5/100 = 9.955: lambda_p = 0.657 < 0.748, rho = 1.
        EXPECT_EQ(p.EzEffPos, p.EzEl);
        EXPECT_REL(p.WeffPos1, p.WelY1, 1e-6);
        EXPECT_REL(p.WeffPos2, p.WelY2, 1e-6);
        EXPECT_TRUE(std::isfinite(p.WeffNeg1) && std::isfinite(p.WeffNeg2));
    }
}

}  // namespace
