// The different cross-sections of the spans, their numbers and the entry
// that stands for the girder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "diagrams/distinct_profiles.h"
#include "files/project_file.h"
#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

// One span's input: the series defaults to "HEA" and the span is unreinforced, so a case written
// as {"HEA 300"} is a plain rolled HEA section.
struct Span {
    std::string name;
    std::string series = "HEA";
    bool reinforced = false;
};

// One expected outcome: the entry names in order of first appearance, each span's 1-based position
// in that list, and the index of the entry chosen as reference.
struct DistinctCase {
    const char* name;
    std::vector<Span> spans;
    std::vector<std::string> list;  // display names of the entries
    std::vector<int> numbers;       // DistinctProfileNo of spans 1..n
    int reference;
};

class DistinctProfiles : public ::testing::TestWithParam<DistinctCase> {};

TEST_P(DistinctProfiles, ListNumbersAndReference) {
    const DistinctCase& c = GetParam();
    Model m;
    // The span array is larger than the spans in use; only the first NumSpans records are filled
    // below.
    m.Project.SpanProfile.redim(1, 30);
    m.Project.NumSpans = static_cast<Integer>(c.spans.size());
    for (std::size_t k = 0; k < c.spans.size(); ++k) {
        ProfileRec& p = m.Project.SpanProfile[static_cast<int>(k) + 1];
        p.DisplayName = c.spans[k].name;
        p.Series = c.spans[k].series;
        p.Reinforced = ToBoolean(c.spans[k].reinforced);
        // A different H per span lets the final check tell which span's record an entry was copied
        // from.
        p.H = static_cast<Single>(100 + k);  // tells the records apart
    }
    // A longer list of an earlier call does not survive.
    m.Work.DistinctProfiles.redim(1, 5);
    // Building twice over spans that already carry numbers must give the same list, numbers and
    // reference, so a rebuild does not depend on its own earlier output.
    for (int round = 0; round < 2; ++round) {
        BuildDistinctProfileList(m);
        const auto& list = m.Work.DistinctProfiles;
        ASSERT_EQ(list.lbound(), 1);
        ASSERT_EQ(list.count(), static_cast<int>(c.list.size()));
        for (int j = 1; j <= list.ubound(); ++j) {
            EXPECT_EQ(list[j].DisplayName, c.list[static_cast<std::size_t>(j - 1)]);
        }
        for (std::size_t k = 0; k < c.numbers.size(); ++k)
            EXPECT_EQ(m.Project.SpanProfile[static_cast<int>(k) + 1].DistinctProfileNo, c.numbers[k]) << "span " << k + 1;
        EXPECT_EQ(m.Work.ReferenceProfileIndex, c.reference);
    }
    // Entries are whole copies of the first span with the name.
    if (c.spans.size() >= 3 && c.spans[0].name == c.spans[2].name) EXPECT_EQ(m.Work.DistinctProfiles[1].H, 100);
}

// The reference choices these cases show: a reinforced span beats welded ones (3), a
// mono-symmetric Iu beats a symmetric Is (2), a welded Is beats a rolled section (2), and with
// only rolled sections the first entry wins (1). Names match exactly, so case and a trailing blank
// each make a new entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistinctProfiles,
    ::testing::Values(
        DistinctCase{"OneNameThreeSpans", {{"HEA 300"}, {"HEA 300"}, {"HEA 300"}}, {"HEA 300"}, {1, 1, 1}, 1},
        DistinctCase{"FirstAndThirdAlike", {{"HEA 300"}, {"HEB 300"}, {"HEA 300"}}, {"HEA 300", "HEB 300"}, {1, 2, 1}, 1},
        DistinctCase{"CaseAndTrailingBlankCount",
                     {{"HEA 300"}, {"hea 300"}, {"HEA 300 "}},
                     {"HEA 300", "hea 300", "HEA 300 "},
                     {1, 2, 3},
                     1},
        DistinctCase{"MonoSymmetricBeforeSymmetric",
                     {{"Is 700x300x15x25", "Is"}, {"Iu 700x300x200x15x25x25", "Iu"}},
                     {"Is 700x300x15x25", "Iu 700x300x200x15x25x25"},
                     {1, 2},
                     2},
        DistinctCase{"ReinforcedFirstOfAll",
                     {{"Is 700x300x15x25", "Is"}, {"Iu 700x300x200x15x25x25", "Iu"}, {"HEA 300+PL", "HEA", true}},
                     {"Is 700x300x15x25", "Iu 700x300x200x15x25x25", "HEA 300+PL"},
                     {1, 2, 3},
                     3},
        DistinctCase{"SymmetricWeldedOverRolled", {{"HEA 300"}, {"Is 700x300x15x25", "Is"}}, {"HEA 300", "Is 700x300x15x25"}, {1, 2}, 2},
        DistinctCase{"TwoRolledUnreinforced", {{"HEA 300"}, {"HEB 300"}}, {"HEA 300", "HEB 300"}, {1, 2}, 1}),
    CaseName{});

TEST(DistinctProfilesNoSpan, ListHoldsSpanOneAndNoNumberIsWritten) {
    Model m;
    m.Project.SpanProfile.redim(1, 30);
    m.Project.SpanProfile[1].DisplayName = "HEA 300";
    // A preset number that must still be 7 afterwards shows that no span number is written when
    // there are no spans.
    m.Project.SpanProfile[1].DistinctProfileNo = 7;
    m.Project.NumSpans = 0;
    BuildDistinctProfileList(m);
    ASSERT_EQ(m.Work.DistinctProfiles.count(), 1);
    EXPECT_EQ(m.Work.DistinctProfiles[1].DisplayName, "HEA 300");
    EXPECT_EQ(m.Project.SpanProfile[1].DistinctProfileNo, 7);
    EXPECT_EQ(m.Work.ReferenceProfileIndex, 1);

    // A project whose span records are missing altogether keeps one empty entry.
    Model empty;
    // Without any span records, even three spans leave just one entry.
    empty.Project.NumSpans = 3;
    BuildDistinctProfileList(empty);
    EXPECT_EQ(empty.Work.DistinctProfiles.count(), 1);
}

TEST(DistinctProfilesSaved, SpanNumbersTravelWithTheProjectFile) {
    Model m;
    // The default project draws on the loaded tables, so they must be read first.
    ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
    SetDefaultProject(m);
    // Library entry 1 is a welded section, which outranks the rolled ones and so becomes the
    // reference, entry 2.
    m.Project.SpanProfile[2] = m.Project.ProfileLibrary[1];  // a welded section in span 2
    BuildDistinctProfileList(m);
    EXPECT_EQ(m.Work.ReferenceProfileIndex, 2);
    ProjectRecord back;
    // Serialising and parsing back proves the span numbers are stored in the project file, not
    // just kept in memory.
    ASSERT_TRUE(ParseProject(SerializeProject(m.Project), back).ok);
    // Spans 1 and 3 get number 1, so the default project gives them the same profile name.
    EXPECT_EQ(back.SpanProfile[1].DistinctProfileNo, 1);
    EXPECT_EQ(back.SpanProfile[2].DistinctProfileNo, 2);
    EXPECT_EQ(back.SpanProfile[3].DistinctProfileNo, 1);
}

}  // namespace
