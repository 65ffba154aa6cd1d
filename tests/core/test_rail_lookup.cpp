/*
 * Checks selection of a rail by its designation against the loaded rail table. A match copies that
 * table row into the working set's current rail and returns true. A failed lookup returns false
 * and leaves the current rail as it was. When two rows share a designation, the earlier row is the
 * one copied.
 */
#include <gtest/gtest.h>

#include "files/rail_lookup.h"
#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;

class RailLookup : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp stops gtest from running the test body, so no test indexes into
        // an empty RailTable.
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
    }
    Model m;
};

TEST_F(RailLookup, CopiesTheWholeRowOfTheDesignation) {
    ASSERT_TRUE(SelectRailByName(m, "A 75"));
    // Comparing whole records shows every field of row 3 was copied, not just the designation.
    EXPECT_EQ(m.Work.CurrentRail, m.Tables.RailTable[3]);
    EXPECT_EQ(m.Work.CurrentRail.Id, "A");

    ASSERT_TRUE(SelectRailByName(m, "Pl 50x30"));
    const RailRec& r = m.Work.CurrentRail;
    EXPECT_EQ(r.Designation, "Pl 50x30");
    EXPECT_FLOAT_EQ(r.Ax, 1485.0f);  // 50 mm x 30 mm less the rounded edges
    EXPECT_FLOAT_EQ(r.Br, 50.0f);
    EXPECT_FLOAT_EQ(r.Hr, 30.0f);
    EXPECT_EQ(r.AxWorn, 0.0f);
    EXPECT_EQ(r.IyWorn, 0.0f);
}

TEST_F(RailLookup, UnknownOrDifferentlyWrittenNameKeepsTheCurrentRail) {
    ASSERT_TRUE(SelectRailByName(m, "A 100"));
    const RailRec before = m.Work.CurrentRail;
    // Each name differs from a real designation only by number, case, spacing or a trailing blank,
    // so the lookup is exact and case-sensitive with no trimming, and an empty name fails too.
    for (const char* name : {"A 101", "a 100", "A100", "", "A 100 "}) {
        EXPECT_FALSE(SelectRailByName(m, name)) << name;
        EXPECT_EQ(m.Work.CurrentRail, before) << name;
    }
}

TEST_F(RailLookup, FirstOfTwoRowsWithTheSameDesignationWins) {
    RailRec copy = m.Tables.RailTable[2];
    copy.Ax = 1.0f;
    // The table grows by one slot, keeping its rows. The new last slot gets a copy of row 2 whose
    // Ax of 1 tells the two rows apart.
    m.Tables.RailTable.redimPreserve(m.Tables.RailTable.ubound() + 1);
    m.Tables.RailTable[m.Tables.RailTable.ubound()] = copy;
    ASSERT_TRUE(SelectRailByName(m, copy.Designation));
    EXPECT_EQ(m.Work.CurrentRail, m.Tables.RailTable[2]);
}
