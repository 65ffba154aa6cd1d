// Sections that cannot be computed are refused with a message naming them,
// before anything is computed; neither the working record nor the caller's
// record is left half-computed.
#include <limits>

#include "case_names.h"
#include "geometry/section_names.h"
#include "section_test_util.h"

using namespace tavrik;
using namespace tavrik::test;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

struct RefusedCase {
    const char* series;
    Single h, b1, b2, tw, tf1, tf2;
    Single hr, tr;  // plates when hr is not 0
    const char* name;
    const char* why;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();

const RefusedCase kRefused[] = {
    {"Is", 40, 300, 300, 15, 25, 25, 0, 0, "Is 40x300x15x25", "leave no web"},
    {"Is", 50, 300, 300, 15, 25, 25, 0, 0, "Is 50x300x15x25", "leave no web"},  // tf1 + tf2 = h
    {"Iu", 700, 300, 200, 15, 400, 300, 0, 0, "Iu 700x300x200x15x400x300", "leave no web"},
    {"Iu", 700, 300, 200, 0, 25, 25, 0, 0, "Iu 700x300x200x0x25x25", "web thickness tw = 0 mm"},
    {"Iu", 700, 300, 200, 15, 25, -5, 0, 0, "Iu 700x300x200x15x25x-5", "bottom flange thickness tf2"},
    {"Is", kNaN, 300, 300, 15, 25, 25, 0, 0, "Is nanx300x15x25", "height h"},
    // hw = 10, r = 6: d = 10 - 12 = -2
    {"Is", 60, 300, 300, 15, 25, 25, 0, 0, "Is 60x300x15x25", "straight web depth"},
    // c = 6 - 6 - 7.5
    {"Is", 700, 12, 12, 15, 25, 25, 0, 0, "Is 700x12x15x25", "top flange outstand"},
    {"Iu", 700, 300, 20, 15, 25, 25, 0, 0, "Iu 700x300x20x15x25x25", "bottom flange outstand"},
    // Plates: lower than H/2 = 350, ending above the bottom flange.
    {"Is", 700, 300, 300, 15, 25, 25, 350, 10, "Is 700x300x15x25+PL350x10", "lower than half"},
    {"Is", 700, 300, 300, 15, 25, 25, 100, 0, "Is 700x300x15x25+PL100x0", "plate thickness"},
    {"Is", 700, 300, 300, 15, 25, 25, -1, 10, "Is 700x300x15x25+PL-1x10", "plate height"},
    // 100 - 5 - 40 = 55 < tf2 = 60
    {"Iu", 100, 300, 300, 5, 10, 60, 40, 10, "Iu 100x300x300x5x10x60+PL40x10", "reach into the bottom flange"},
};

// Records compared whole; a NaN dimension is compared as NaN.
void ExpectSame(ProfileRec a, ProfileRec b) {
    if (std::isnan(a.H) && std::isnan(b.H)) a.H = b.H = 0;
    EXPECT_EQ(a, b);
}

class RefusedTable : public SectionTest, public ::testing::WithParamInterface<RefusedCase> {
protected:
    ProfileRec Make(const RefusedCase& c) {
        ProfileRec p = Welded(c.series, c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2);
        p.DisplayName = "as entered";
        if (c.hr != 0) {
            p.Reinforced = kTrue;
            p.ReinfType = "PL2";
            p.PlateH = c.hr;
            p.PlateT = c.tr;
            p.ReinfText = ReinforcementSuffix(c.hr, c.tr);
        }
        return p;
    }
};

TEST_P(RefusedTable, WeldedSectionRefusedUntouched) {
    const RefusedCase& c = GetParam();
    // The working record as the profile dialog computes it.
    cur() = Make(c);
    const ProfileRec before = cur();
    const SectionCheck r = CalcWeldedSectionProperties(m);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(c.name), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(c.why), std::string::npos) << r.message;
    ExpectSame(cur(), before);

    // A span's record in the calculation run.
    ProfileRec span = Make(c);
    const ProfileRec spanBefore = span;
    const ProfileRec working = m.Work.CurrentProfile = m.Project.ProfileLibrary[0];
    const SectionCheck s = RecomputeProfile(m, span);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message, r.message);
    ExpectSame(span, spanBefore);
    EXPECT_EQ(m.Work.CurrentProfile, working);
}

INSTANTIATE_TEST_SUITE_P(Sections, RefusedTable, ::testing::ValuesIn(kRefused), CaseName{});

TEST_F(SectionTest, PlatesOnARolledSectionUpToHalfItsHeight) {
    // HEA 300 is 290 high: hr = 144 is taken, 145 = H/2 is refused.
    for (Single hr : {144.0f, 145.0f}) {
        ProfileRec p = m.Project.SpanProfile[1];
        p.Reinforced = kTrue;
        p.ReinfType = "PL2";
        p.PlateH = hr;
        p.PlateT = 10;
        p.ReinfText = ReinforcementSuffix(hr, 10);
        const ProfileRec before = p;
        const SectionCheck r = RecomputeProfile(m, p);
        if (hr < 145) {
            EXPECT_TRUE(r.ok) << r.message;
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message,
                  "Section HEA 300+PL145x10: the reinforcement plates (hr = 145 mm) must be lower "
                  "than half the section height (H/2 = 145 mm).");
        EXPECT_EQ(p, before);

        // The same plates on the working record: refused before the plates
        // or the classes touch it.
        cur() = before;
        ASSERT_TRUE(GetProfileFromTable(m, "HEA 300").ok);
        CalcRolledSectionProperties(m);
        const ProfileRec prepared = cur();
        EXPECT_FALSE(CalcSection(m).ok);
        EXPECT_EQ(cur(), prepared);
    }
}

TEST_F(SectionTest, DesignationMissingFromTheTableIsReportedByName) {
    cur() = m.Project.ProfileLibrary[1];
    const ProfileRec before = cur();
    SectionCheck r = GetProfileFromTable(m, "HEA 310");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Section HEA 310: the profile table holds no section of this name.");
    EXPECT_EQ(cur(), before);

    r = GetProfileFromTable(m, "hea 300");  // exact, case-sensitive match
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("hea 300"), std::string::npos);

    // A span cleared with the empty record: no series, no name.
    ProfileRec cleared = m.Work.EmptyProfile;
    r = RecomputeProfile(m, cleared);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "A rolled section without a designation cannot be taken from the profile table.");
    EXPECT_EQ(cleared, m.Work.EmptyProfile);
}

TEST_F(SectionTest, BrokenTableRowIsRefusedByName) {
    m.Tables.ProfileTable[49].Tw = 0;  // HEA 300 from a damaged table file
    ProfileRec span = m.Project.SpanProfile[1];
    const ProfileRec before = span;
    SectionCheck r = RecomputeProfile(m, span);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Section HEA 300: the web thickness tw = 0 mm is not a positive length.");
    EXPECT_EQ(span, before);

    m.Tables.ProfileTable[49].Tw = 8.5f;
    m.Tables.ProfileTable[49].Iy = 0;
    r = RecomputeProfile(m, span);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Section HEA 300: the profile table gives Ix = 0, which no section has.");
}

TEST_F(SectionTest, UnusableDesignValuesAreRefused) {
    for (Single gamma : {0.0f, -1.0f, std::numeric_limits<float>::infinity()}) {
        m.Project.GammaM0 = gamma;
        ProfileRec span = m.Project.SpanProfile[1];
        const ProfileRec before = span;
        const SectionCheck r = RecomputeProfile(m, span);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find("Section HEA 300: gamma_M0"), std::string::npos) << r.message;
        EXPECT_EQ(span, before);
    }
}

TEST_F(SectionTest, ValuesBeyondThe32BitRangeAreRefused) {
    // Plates of 1e19 x 1e19 mm: the warping constant overflows a 32-bit value.
    ProfileRec p = Welded("Is", 7e19f, 1e19f, 1e19f, 1e17f, 1e18f, 1e18f);
    const ProfileRec before = p;
    const SectionCheck r = RecomputeProfile(m, p);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("beyond the range"), std::string::npos) << r.message;
    EXPECT_EQ(p, before);
}

}  // namespace
