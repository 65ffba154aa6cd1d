#pragma once
// Shared set-up of the section tests: the default project (S355, eta 1.2,
// gamma_M0 = gamma_M1 = 1.0, overhead crane, load level 1 on the rail
// "Pl 50x30" of height 30 mm) with the delivered tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "files/table_files.h"
#include "geometry/section.h"
#include "model/default_project.h"

namespace tavrik::test {

class SectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
    }

    ProfileRec& cur() { return m.Work.CurrentProfile; }

    // A welded section as the profile dialog leaves it in the working record.
    ProfileRec Welded(const char* series, Single h, Single b1, Single b2, Single tw, Single tf1, Single tf2) {
        ProfileRec p;
        p.Series = series;
        p.Fab = "W";
        p.H = h;
        p.B1 = b1;
        p.B2 = b2;
        p.Tw = tw;
        p.Tf1 = tf1;
        p.Tf2 = tf2;
        return p;
    }

    // Runs the whole section calculation on `p` and returns the result.
    ProfileRec Computed(ProfileRec p) {
        const SectionCheck r = RecomputeProfile(m, p);
        EXPECT_TRUE(r.ok) << r.message;
        return p;
    }

    Model m;
};

// eps = sqrt(235 / fyk) as the program keeps it, a 32-bit value.
inline double Eps355() { return double(static_cast<float>(std::sqrt(235.0 / 355.0))); }

}  // namespace tavrik::test

// Relative comparison for values stored as 32-bit floats.
#define EXPECT_REL(actual, expected, rel)                                               \
    EXPECT_NEAR(double(actual), double(expected), std::fabs(double(expected)) * (rel) + 1e-9) \
        << #actual
