// The span dialog's closing check: span count, gaps, missing lengths and
// profiles, and stored values that their input boxes would refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/span_check.h"
#include "files/table_files.h"
#include "geometry/dimension_rules.h"
#include "model/default_project.h"

using namespace tavrik;

namespace {

// Before each test the delivered tables are loaded and the default project is set. If loading
// fails, ASSERT_TRUE ends SetUp and gtest does not run the test body.
class SpanCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
    }
    // Spans given as (length, has a profile) from span 1 on; the rest empty.
    void Spans(const std::vector<std::pair<Long, bool>>& spans) {
        // Slots 1 to 30 are reset on every call, so spans set by an earlier call in the same test
        // do not carry over into the next check. Slot 0 is never touched.
        for (int i = 1; i <= 30; ++i) {
            m.Project.SpanLength[i] = 0;
            m.Project.SpanProfile[i] = m.Work.EmptyProfile;
        }
        int i = 1;
        for (const auto& [length, profile] : spans) {
            m.Project.SpanLength[i] = length;
            // A span with a profile takes the library's first entry. One without keeps
            // EmptyProfile, which the check reports as a missing profile.
            if (profile) m.Project.SpanProfile[i] = m.Project.ProfileLibrary[0];
            ++i;
        }
    }
    // messages is emptied first, so each case compares only what this check added.
    bool Check() {
        messages.clear();
        return CountSpansAndCheck(m, messages);
    }

    Model m;
    std::vector<std::string> messages;
};

// NumSpans counts the leading spans that have a length, and SpansChecked is set even when the
// check fails. For 6000, 0, 6000 the count stops at 1 and the zero between two lengths is refused.
// For 6000 and 5000 with no second profile the count is 2 and only the profile is named.
TEST_F(SpanCheck, CountsTheLeadingSpansAndRefusesGapsAndMissingParts) {
    struct Case {
        const char* what;
        std::vector<std::pair<Long, bool>> spans;
        bool ok;
        int numSpans;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"two complete spans", {{6000, true}, {6000, true}}, true, 2, {}},
        {"a gap in the lengths", {{6000, true}, {0, true}, {6000, true}}, false, 1,
         {" An inner beam can't have length = 0 "}},
        {"no first length", {{0, true}, {6000, true}}, false, 0,
         {" First Beam must have a length ", " Missing beam length  "}},
        {"nothing at all", {}, false, 0, {" First Beam must have a length "}},
        {"length without profile", {{6000, true}, {5000, false}}, false, 2, {" Missing profile  "}},
        {"profile without length after two spans", {{6000, true}, {6000, true}, {0, true}}, false, 2,
         {" Missing beam length  "}},
        {"an inner span without profile", {{6000, true}, {6000, false}, {6000, true}}, false, 3,
         {" An inner beam must have a profile  "}},
    };
    for (const Case& c : cases) {
        Spans(c.spans);
        EXPECT_EQ(Check(), c.ok) << c.what;
        EXPECT_EQ(m.Project.NumSpans, c.numSpans) << c.what;
        EXPECT_TRUE(IsTrue(m.Project.SpansChecked)) << c.what;
        EXPECT_EQ(messages, c.messages) << c.what;
    }
}

// Spans fills slots 1 to 30, so 30 is the most spans that can be tested; 29 and 30 spans both pass
// and are counted in full.
TEST_F(SpanCheck, TwentyNineAndThirtySpans) {
    std::vector<std::pair<Long, bool>> spans(29, {5000, true});
    Spans(spans);
    EXPECT_TRUE(Check());
    EXPECT_EQ(m.Project.NumSpans, 29);
    spans.push_back({5000, true});
    Spans(spans);
    EXPECT_TRUE(Check());
    EXPECT_EQ(m.Project.NumSpans, 30);
}

// A value its box refuses never passes the check unnoticed: a length from a
// file outside 200 .. 4000000 mm, or a welded plate below its limit.
TEST_F(SpanCheck, RefusesStoredValuesOutsideTheirBoxRules) {
    Spans({{6000, true}, {199, true}});
    EXPECT_FALSE(Check());
    EXPECT_EQ(messages, std::vector<std::string>{" 200 <= Beam length L <= 4000000 "});

    // Both length bounds are inclusive: 199 and 4000001 fail, while 200 and 4000000 pass.
    Spans({{200, true}, {4000000, true}});
    EXPECT_TRUE(Check());
    Spans({{6000, true}, {4000001, true}});
    EXPECT_FALSE(Check());

    Spans({{6000, true}, {6000, true}});
    ProfileRec is = m.Work.LastSymProfile;  // "Is" 700 x 300 x 15 x 25
    // One millimetre under the 50 mm height rule; the message spells the rule the way this series
    // names its height.
    is.H = 49;
    m.Project.SpanProfile[2] = is;
    EXPECT_FALSE(Check());
    EXPECT_EQ(messages, std::vector<std::string>{" H >= 50 "});
}

// An empty string means every rule holds; otherwise the text of the first refused rule comes back.
TEST(DimensionRules, FirstRefusedRuleOfEachKind) {
    ProfileRec iu;
    iu.Series = "Iu";
    iu.H = 700;
    iu.B1 = 300;
    iu.B2 = 200;
    iu.Tw = 15;
    iu.Tf1 = 25;
    iu.Tf2 = 25;
    EXPECT_EQ(RefusedDimensionRule(iu), "");

    struct Case {
        Single ProfileRec::*field;
        Single value;
        const char* rule;
    };
    const Case cases[] = {
        {&ProfileRec::H, 49.9f, " h >= 50 "},     {&ProfileRec::B1, 4.9f, " b >= 5 "},
        {&ProfileRec::B2, 0, " b2 >= 5 "},        {&ProfileRec::Tw, 0.09f, " tw >= 0.1 "},
        {&ProfileRec::Tf1, 0, " tf1 >= 0.1 "},    {&ProfileRec::Tf2, -1, " tf2 >= 0.1 "},
    };
    for (const Case& c : cases) {
        ProfileRec p = iu;
        // The member pointer breaks one field of an otherwise valid copy, so each case meets
        // exactly one rule.
        p.*c.field = c.value;
        EXPECT_EQ(RefusedDimensionRule(p), c.rule);
    }
    // "Is" names its height H; 0.1 typed is 0.1f and is accepted.
    ProfileRec is = iu;
    is.Series = "Is";
    is.H = 10;
    EXPECT_EQ(RefusedDimensionRule(is), " H >= 50 ");
    is.H = 700;
    is.Tw = 0.1f;
    EXPECT_EQ(RefusedDimensionRule(is), "");

    // Plates: 10 <= hr < H/2 and tr >= 0.5, on rolled sections as well.
    ProfileRec heb;
    heb.Series = "HEB";
    heb.H = 290;
    heb.Reinforced = kTrue;
    heb.PlateT = 10;
    // With H = 290, H/2 is 145, so the lower bound of 10 passes and anything below 145 passes. 9.9
    // and 145 are refused.
    for (Single hr : {10.0f, 144.0f, 144.9f}) {
        heb.PlateH = hr;
        EXPECT_EQ(RefusedDimensionRule(heb), "") << hr;
    }
    for (Single hr : {9.9f, 145.0f}) {
        heb.PlateH = hr;
        EXPECT_EQ(RefusedDimensionRule(heb), " 10 < hr < H/2 ") << hr;
    }
    heb.PlateH = 100;
    // hr = 100 lies within 10 .. 145, so only the thickness rule, 0.4 against 0.5, is named.
    heb.PlateT = 0.4f;
    EXPECT_EQ(RefusedDimensionRule(heb), " 0.5 < tr   ");
    heb.Reinforced = kFalse;  // plates not in use are not judged
    EXPECT_EQ(RefusedDimensionRule(heb), "");
}

}  // namespace
