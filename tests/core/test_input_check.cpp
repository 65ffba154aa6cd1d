/*
 * Tests CheckInput on models built by Spans, which have lengths and welded profiles but no loaded
 * tables. A table of cases checks the span count CheckInput writes, that it marks the spans as
 * checked, and the exact messages it returns, with ok true only when there are none. Splice tests
 * cover both fatigue blocks: splices off the girder are switched off, and so is detail 5 once none
 * of its splices is left. An empty girder clears its splices, while a girder refused for a gap
 * keeps them. The last test looks up rolled designations in the loaded tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/input_check.h"
#include "case_names.h"
#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

// Spans 1..30 with the given lengths; `profiled` lists the spans that carry
// a (welded, so table-free) profile.
Model Spans(const std::vector<Long>& lengths, const std::vector<int>& profiled) {
    Model m;
    // Only SpanProfile is sized here, to spans 1..30, the largest girder the cases use.
    m.Project.SpanProfile.redim(1, 30);
    for (std::size_t k = 0; k < lengths.size(); ++k) m.Project.SpanLength[static_cast<int>(k) + 1] = lengths[k];
    for (int i : profiled) {
        // Series "Is" marks a welded profile, so CheckInput has nothing to look up for it, and no
        // tables are loaded.
        m.Project.SpanProfile[i].DisplayName = "Is 700x300x15x25";
        m.Project.SpanProfile[i].Series = "Is";
    }
    return m;
}

// Both ends are included, so Range(1, 3) gives {1, 2, 3}; when from > to the list is empty.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

struct Case {
    const char* name;
    std::vector<Long> lengths;
    std::vector<int> profiled;
    // The NumSpans that CheckInput is expected to write back into the project.
    int numSpans;
    // The expected messages in order, spaces included, as CheckInput returns them.
    std::vector<std::string> messages;
};

class InputCheckCases : public ::testing::TestWithParam<Case> {};

TEST_P(InputCheckCases, CountsSpansAndRefuses) {
    const Case& c = GetParam();
    Model m = Spans(c.lengths, c.profiled);
    const InputCheckResult r = CheckInput(m);
    EXPECT_EQ(m.Project.NumSpans, c.numSpans);
    EXPECT_EQ(m.Project.SpansChecked, kTrue);
    EXPECT_EQ(r.messages, c.messages);
    EXPECT_EQ(r.ok, c.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Girders, InputCheckCases,
    ::testing::Values(
        Case{"TwoSpans", {6000, 6000}, {1, 2}, 2, {}},
        Case{"GapInLengths", {6000, 0, 6000}, {1, 2, 3}, 1, {" An inner beam can't have length = 0 "}},
        Case{"FirstSpanWithoutLength", {0, 6000}, {1, 2}, 0,
             {" First Beam must have a length ", " Missing beam length  "}},
        Case{"NothingAtAll", {}, {}, 0, {" First Beam must have a length "}},
        Case{"TwentyNineSpans", std::vector<Long>(29, 5000), Range(1, 29), 29, {}},
        Case{"AllThirtySpans", std::vector<Long>(30, 5000), Range(1, 30), 30, {}},
        Case{"ProfileWithoutLength", {6000, 6000}, {1, 2, 3}, 2, {" Missing beam length  "}},
        Case{"InnerSpanWithoutProfile", {6000, 6000, 6000}, {1, 3}, 3, {" An inner beam must have a profile  "}},
        Case{"LengthWithoutProfile", {6000}, {}, 1, {" Missing profile  "}}),
    CaseName{});

// Splices of both fatigue blocks: those off the girder are switched off,
// and a detail left without splices is switched off.
TEST(InputCheckSplices, OffTheGirderSwitchedOff) {
    struct SpliceCase {
        const char* name;
        // The span is a float: the last case shows 1.4 read as span 1.
        float span, dist;
        bool staysOn;
    };
    const SpliceCase cases[] = {
        {"inside", 2, 3000, true},
        {"exactly at the span's end", 2, 6000, true},
        {"a fraction beyond the span's end", 2, 6000.5f, false},
        {"span beyond the girder", 3, 100, false},
        {"span 0", 0, 100, false},
        {"span below 1", 0.4f, 100, false},
        {"span 1.4 rounds to span 1", 1.4f, 5000, true},
    };
    for (const SpliceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = Spans({5000, 6000}, {1, 2});
        // Both blocks get the same splice in slot 2, so each one must give the same outcome.
        for (FatigueBlockRec* b : {&m.Project.FatigueBlockOverhead, &m.Project.FatigueBlockMonorail}) {
            b->Detail5Check = kTrue;
            b->SpliceOn[2] = kTrue;
            b->SpliceSpan[2] = c.span;
            b->SpliceDist[2] = c.dist;
        }
        EXPECT_TRUE(CheckInput(m).ok);
        for (const FatigueBlockRec* b : {&m.Project.FatigueBlockOverhead, &m.Project.FatigueBlockMonorail}) {
            EXPECT_EQ(IsTrue(b->SpliceOn[2]), c.staysOn);
            EXPECT_EQ(IsTrue(b->Detail5Check), c.staysOn);
        }
    }
}

// Splice 2 lies on span 3, off this two-span girder, and is switched off. Splice 1 stays on, so
// detail 5 keeps its check.
TEST(InputCheckSplices, OtherSelectedSpliceKeepsTheDetail) {
    Model m = Spans({6000, 6000}, {1, 2});
    FatigueBlockRec& b = m.Project.FatigueBlockOverhead;
    b.Detail5Check = kTrue;
    b.SpliceOn[1] = kTrue;
    b.SpliceSpan[1] = 1;
    b.SpliceDist[1] = 1000;
    b.SpliceOn[2] = kTrue;
    b.SpliceSpan[2] = 3;
    CheckInput(m);
    EXPECT_FALSE(IsTrue(b.SpliceOn[2]));
    EXPECT_TRUE(IsTrue(b.SpliceOn[1]));
    EXPECT_EQ(b.Detail5Check, kTrue);
}

TEST(InputCheckSplices, EmptyGirderClearsEverySplice) {
    Model m = Spans({}, {});
    for (FatigueBlockRec* b : {&m.Project.FatigueBlockOverhead, &m.Project.FatigueBlockMonorail}) {
        b->Detail5Check = kTrue;
        b->SpliceOn[1] = kTrue;
        b->SpliceSpan[1] = 1;
    }
    // The empty girder is refused, yet its splices and detail are still cleared.
    EXPECT_FALSE(CheckInput(m).ok);
    for (const FatigueBlockRec* b : {&m.Project.FatigueBlockOverhead, &m.Project.FatigueBlockMonorail}) {
        EXPECT_FALSE(IsTrue(b->SpliceOn[1]));
        EXPECT_FALSE(IsTrue(b->Detail5Check));
    }
}

TEST(InputCheckSplices, RefusedGirderKeepsTheSplices) {
    Model m = Spans({6000, 0, 6000}, {1, 2, 3});
    FatigueBlockRec& b = m.Project.FatigueBlockOverhead;
    b.Detail5Check = kTrue;
    b.SpliceOn[1] = kTrue;
    // Span 3 exists in the lengths, but the girder is refused for its zero inner span, and this
    // splice is left as it was.
    b.SpliceSpan[1] = 3;
    EXPECT_FALSE(CheckInput(m).ok);
    EXPECT_TRUE(IsTrue(b.SpliceOn[1]));
}

TEST(InputCheckProfiles, RolledDesignationMissingFromTable) {
    Model m;
    ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
    SetDefaultProject(m);
    // The default project passes with the tables loaded, so any later refusal comes from the
    // changed name alone.
    EXPECT_TRUE(CheckInput(m).ok);
    m.Project.SpanProfile[2].Name = "HEA 999";
    const InputCheckResult r = CheckInput(m);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.size(), 1u);
    // The single message names both the span and the missing designation.
    EXPECT_NE(r.messages[0].find("Span 2"), std::string::npos) << r.messages[0];
    EXPECT_NE(r.messages[0].find("HEA 999"), std::string::npos) << r.messages[0];
    // A welded span is not looked up.
    m.Project.SpanProfile[2].Series = "Iu";
    EXPECT_TRUE(CheckInput(m).ok);
    // "is" (lower case) is a rolled designation and must be in the table.
    m.Project.SpanProfile[2].Series = "is";
    EXPECT_FALSE(CheckInput(m).ok);
}

}  // namespace
