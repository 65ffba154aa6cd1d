// The input rules of the fatigue-detail dialogs, without their windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "case_names.h"
#include "fatigue/fatigue_input.h"
#include "files/table_files.h"
#include "model/default_project.h"

using namespace tavrik;

namespace {

using tavrik::testing::CaseName;
using tavrik::testing::PrintTo;

// Three spans of 4000, 5000 and 6000 mm; splice 1 of each block in span 3.
ProjectRecord Girder() {
    // Builds the girder the entry tests rely on: span lengths are indexed from 1, so span 3 is
    // 6000 mm. That value is the splice upper limit the refused rows propose. The 71 in
    // Detail1.Cat1 is the value a category that does not fit must leave in place, and the splice
    // distance of 1000 is what txtFatR5d1_1 shows later.
    ProjectRecord p;
    p.SpanLength[1] = 4000;
    p.SpanLength[2] = 5000;
    p.SpanLength[3] = 6000;
    p.NumSpans = 3;
    // Both blocks get the same values, so any row may use either kind, and the check that the
    // other block is untouched compares like with like.
    for (FatigueBlockRec* b : {&p.FatigueBlockOverhead, &p.FatigueBlockMonorail}) {
        b->SpliceOn[1] = kTrue;
        b->SpliceSpan[1] = 3;
        b->SpliceDist[1] = 1000;
        b->Detail1.Cat1 = 71;
        b->Param6.Text = "15";
        b->Param6.Value = 150;
        b->Detail6.Value1 = 150;
    }
    return p;
}

// One typed value per row. stored says whether the value reached the record, refused whether its
// rule rejects it, and shown is the box text after leaving it. rule is the expected rule text; a
// nullptr here is compared against the empty string.
struct EntryCase {
    const char* name;
    FatigueKind kind;
    const char* box;
    const char* typed;
    bool stored;
    bool refused;
    const char* shown;
    const char* rule;  // nullptr: none
};

using F = FatigueKind;

// Each box's limits (both ends pass), the rounding of categories, values
// that do not fit their field, and text that is not a number.
const EntryCase kEntries[] = {
    {"CategoryCommaHalfToEven", F::Overhead, "txtFat1C1", "70,5", true, false, "70", nullptr},
    {"CategoryHalfUpToEven", F::Overhead, "txtFat1C1", "71.5", true, false, "72", nullptr},
    {"CategoryJustBelowLowerRoundsIn", F::Monorail, "txtFatR6C2", "35.5", true, false, "36", nullptr},
    {"CategoryHalfAboveUpper", F::Monorail, "txtFatR3C1", "160.5", true, false, "160", nullptr},
    {"CategoryLowerBound", F::Overhead, "txtFat6C1", "36", true, false, "36", nullptr},
    {"CategoryBelow", F::Overhead, "txtFat3C2", "35", true, true, "35", kCategoryRule},
    {"CategoryAbove", F::Monorail, "txtFatR2C1", "161", true, true, "161", kCategoryRule},
    {"CategoryLetters", F::Overhead, "txtFat2C1", "abc", true, true, "0", kCategoryRule},
    {"CategoryEmpty", F::Monorail, "txtFatR5C1", "", true, true, "0", kCategoryRule},
    {"CategoryBeyond16Bit", F::Overhead, "txtFat1C1", "40000", false, true, "40000", kCategoryRule},
    {"CategoryBelow16Bit", F::Monorail, "txtFatR1C1", "-40000", false, true, "-40000", kCategoryRule},
    {"CategoryRoundsBeyond16Bit", F::Overhead, "txtFat1C1", "32767.5", false, true, "32767.5", kCategoryRule},
    {"CategoryInfinite", F::Overhead, "txtFat1C1", "1e39", false, true, "1e39", kCategoryRule},
    {"BearingLower", F::Overhead, "txtFat6d1", "25", true, false, "25", nullptr},
    {"BearingUpper", F::Monorail, "txtRWS1d", "1000", true, false, "1000", nullptr},
    {"BearingTenthsAboveShownAsUpper", F::Monorail, "txtRWS1d", "1000.3", true, true, "1000", kBearingLengthRule},
    {"BearingZero", F::Overhead, "txtFat6d1", "0", true, true, "0", kBearingLengthRule},
    {"BearingTooLargeForFloat", F::Overhead, "txtFat6d1", "5e38", false, true, "5e38", kBearingLengthRule},
    {"ThroatLower", F::Overhead, "txtW2a", "3", true, false, "3.0", nullptr},
    {"ThroatShownAsLowerStillRefused", F::Monorail, "txtRW4a", "2.95", true, true, "3.0", kThroatRule},
    {"ThroatNoUpperBound", F::Overhead, "txtW1a", "1e6", true, false, "1000000.0", nullptr},
    {"ThroatNegative", F::Monorail, "txtRW1a", "-4", true, true, "-4.0", kThroatRule},
    {"ThroatTooLargeForFloat", F::Monorail, "txtRW2a", "1e40", false, true, "1e40", kThroatRule},
    {"ThicknessComma", F::Overhead, "txtWS1t", "12,4", true, false, "12", nullptr},
    {"ThicknessLower", F::Monorail, "txtRWS1t", "2", true, false, "2", nullptr},
    {"ThicknessTenthsAbove", F::Monorail, "txtRWS1t", "100.3", true, true, "100", kThicknessRule},
    {"ThicknessTooLargeForFloat", F::Overhead, "txtWS1t", "1e39", false, true, "1e39", kThicknessRule},
    {"SpliceAtSpanEnd", F::Overhead, "txtFat5d1_1", "6000", true, false, "6000", nullptr},
    {"SpliceLower", F::Monorail, "txtFatR5d1_1", "10", true, false, "10", nullptr},
    {"SpliceBelowProposesLength", F::Overhead, "txtFat5d1_1", "9.9", true, true, "6000", kSpliceDistanceRule},
    {"SpliceTenthsBeyondProposesLength", F::Monorail, "txtFatR5d1_1", "6000.3", true, true, "6000",
     kSpliceDistanceRule},
    {"SpliceTooLargeForFloat", F::Overhead, "txtFat5d1_1", "1e39", false, true, "1e39", kSpliceDistanceRule},
};

// Runs StoresShowsAndJudges once per row of kEntries.
class FatigueEntryTable : public ::testing::TestWithParam<EntryCase> {};

// Each row starts from a fresh Girder, enters one typed text into one box, and checks the four
// outcomes together. A refused value may still be stored, as in BearingTenthsAboveShownAsUpper, so
// stored and refused are checked separately.
TEST_P(FatigueEntryTable, StoresShowsAndJudges) {
    const EntryCase& c = GetParam();
    ProjectRecord p = Girder();
    // The lookup is per dialog kind. The ASSERT stops the row before the null box could be
    // dereferenced when a name belongs to the other dialog or is misspelt.
    const FatigueBoxDef* box = FindFatigueBox(c.kind, c.box);
    ASSERT_NE(box, nullptr);
    // A full copy taken before the entry, so both the no-change rule and the other-block rule can
    // be checked against it.
    const ProjectRecord before = p;
    const FatigueEntry e = EnterFatigueValue(p, c.kind, *box, c.typed);
    EXPECT_EQ(e.stored, c.stored);
    EXPECT_EQ(e.refused, c.refused);
    EXPECT_EQ(e.shown, c.shown);
    EXPECT_EQ(e.rule, c.rule ? c.rule : "");
    // A value that does not fit changes nothing; a stored one leaves the
    // other block alone.
    if (!c.stored) EXPECT_EQ(p, before);
    // The other kind is found by flipping the row's kind. The whole block is compared, so a stored
    // value must never spill into the other dialog's data.
    const FatigueKind other = c.kind == F::Overhead ? F::Monorail : F::Overhead;
    EXPECT_EQ(FatigueBlock(p, other), FatigueBlock(before, other));
}

INSTANTIATE_TEST_SUITE_P(Boxes, FatigueEntryTable, ::testing::ValuesIn(kEntries),
                         CaseName{});

// Checks what lands in the record and in which field type, where the table test looks mainly at
// the box text.
TEST(FatigueEntry, StoredValuesAndTheirTypes) {
    ProjectRecord p = Girder();
    auto enter = [&p](FatigueKind k, const char* box, const std::string& typed) {
        return EnterFatigueValue(p, k, *FindFatigueBox(k, box), typed);
    };
    const FatigueBlockRec& o = p.FatigueBlockOverhead;
    const FatigueBlockRec& r = p.FatigueBlockMonorail;

    // Categories are stored rounded half to even: 37.5 gives 38 and 36.5 gives 36, and both
    // results are even.
    enter(F::Overhead, "txtFat3C2", "37.5");
    EXPECT_EQ(o.Detail3.Cat2, 38);
    enter(F::Monorail, "txtFatR6C2", "36.5");
    EXPECT_EQ(r.Detail6.Cat2, 36);

    // The thickness is kept as the text of its number, with a point.
    enter(F::Overhead, "txtWS1t", " 12,5");
    // The leading space is dropped and the comma becomes a point before the text is kept.
    EXPECT_EQ(o.Param6.Text, "12.5");
    enter(F::Monorail, "txtRWS1t", "15");
    EXPECT_EQ(r.Param6.Text, "15");
    EXPECT_FLOAT_EQ(r.Param6.Value, 150);  // the bearing length beside it stays

    // A refused value stays stored until it is corrected; leaving the box
    // again with what it then shows stores that.
    const FatigueEntry e = enter(F::Overhead, "txtFat6d1", "1000.3");
    EXPECT_FLOAT_EQ(o.Detail6.Value1, 1000.3f);
    EXPECT_FALSE(enter(F::Overhead, "txtFat6d1", e.shown).refused);
    EXPECT_FLOAT_EQ(o.Detail6.Value1, 1000);

    // A distance of 5 is below the lower limit of 10, so the box proposes 6000, the length of
    // splice 1's span 3. Entering the proposal stores it.
    const FatigueEntry d = enter(F::Monorail, "txtFatR5d1_1", "5");
    EXPECT_FLOAT_EQ(r.SpliceDist[1], 5);
    enter(F::Monorail, "txtFatR5d1_1", d.shown);
    EXPECT_FLOAT_EQ(r.SpliceDist[1], 6000);

    // A category that does not fit keeps the old value.
    enter(F::Overhead, "txtFat1C1", "40000");
    // 40000 does not fit the 16-bit category field, so stored is false and the Girder value 71
    // survives.
    EXPECT_EQ(o.Detail1.Cat1, 71);
}

// A splice distance is judged by the length of the splice's span, whether or
// not the splice is selected; a span the girder does not have gives no
// length, and the distance is then taken without a judgement.
TEST(FatigueEntry, SpliceDistanceFollowsItsSpan) {
    // One splice-1 entry per case: span is the splice's span number, on is its selection flag, and
    // refused and shown are the expected outcomes.
    struct Case {
        const char* name;
        Single span;
        Boolean on;
        const char* typed;
        bool refused;
        const char* shown;
    };
    // span 1.4 is treated as span 1 (4000 mm), so 4000 sits exactly at the upper limit. Spans 7
    // and 0 lie outside the three spans and give no length, so 5 and 99999 are taken without a
    // check.
    const Case cases[] = {
        {"span 2 of 5000", 2, kTrue, "5000", false, "5000"},
        {"span 2, beyond", 2, kTrue, "5500", true, "5000"},
        {"not selected, still judged", 1, kFalse, "4500", true, "4000"},
        {"span number rounded", 1.4f, kTrue, "4000", false, "4000"},
        {"span beyond the girder", 7, kTrue, "5", false, "5"},
        {"span 0", 0, kTrue, "99999", false, "99999"},
        {"span without a length", 3, kTrue, "5", false, "5"},
    };
    for (const Case& c : cases) {
        ProjectRecord p = Girder();
        // Only this case zeroes span 3, to show that a span of length 0 counts as having no
        // length.
        if (std::string(c.name) == "span without a length") p.SpanLength[3] = 0;
        FatigueBlockRec& b = p.FatigueBlockOverhead;
        b.SpliceSpan[1] = c.span;
        b.SpliceOn[1] = c.on;
        const FatigueEntry e = EnterFatigueValue(p, F::Overhead, *FindFatigueBox(F::Overhead, "txtFat5d1_1"), c.typed);
        EXPECT_EQ(e.refused, c.refused) << c.name;
        EXPECT_EQ(e.shown, c.shown) << c.name;
        // Every case stores the typed value, refused or not.
        EXPECT_TRUE(e.stored) << c.name;
    }
}

// Fill rules run when the dialog is filled: weld texts are normalised and splice spans are snapped
// to the list entry their dialog shows.
TEST(FatigueFill, WeldTypesAndSplicesStoredByFilling) {
    ProjectRecord p = Girder();
    FatigueBlockRec& b = p.FatigueBlockMonorail;
    // In these cases only the exact text "FW" survives. The empty text, lower-case "fw" and "FP "
    // with a trailing space all become "FP".
    b.Param1.Text = "";
    b.Param2.Text = "fw";
    b.Param3.Text = "FW";
    b.Param4.Text = "FP ";
    // Clears every splice flag so that only splices 1 and 2 count as in use.
    b.SpliceOn = {};
    b.SpliceOn[1] = kTrue;
    b.SpliceSpan[1] = 2.4f;  // in use: its list shows span 2
    b.SpliceOn[2] = kTrue;
    b.SpliceSpan[2] = 7;  // in use beyond the girder: no entry, kept
    b.SpliceSpan[3] = 3;  // not in use: span 1, distance kept
    b.SpliceDist[3] = 4000;
    b.SpliceSpan[5] = 9;  // beyond the four the dialog shows
    const ProjectRecord before = p;

    // SpliceListEntry gives the zero-based list position. Span 2.4 shows as the second entry (1).
    // Span 7, beyond NumSpans 3, has no entry (-1). The unused splice 3 shows the first entry (0).
    EXPECT_EQ(SpliceListEntry(p, b, 1), 1);
    EXPECT_EQ(SpliceListEntry(p, b, 2), -1);
    EXPECT_EQ(SpliceListEntry(p, b, 3), 0);
    // Filling writes the entry's span back: 2.4 becomes 2 and the unused 3 becomes 1. Span 7 is
    // kept because it has no entry, and splice 5 is kept because the dialog shows only four
    // splices.
    ApplyFillRules(p, F::Monorail);
    EXPECT_EQ(b.Param1.Text, "FP");
    EXPECT_EQ(b.Param2.Text, "FP");
    EXPECT_EQ(b.Param3.Text, "FW");
    EXPECT_EQ(b.Param4.Text, "FP");
    EXPECT_FLOAT_EQ(b.SpliceSpan[1], 2);
    EXPECT_FLOAT_EQ(b.SpliceSpan[2], 7);
    EXPECT_FLOAT_EQ(b.SpliceSpan[3], 1);
    EXPECT_FLOAT_EQ(b.SpliceDist[3], 4000);
    EXPECT_FLOAT_EQ(b.SpliceSpan[5], 9);
    // Filling the monorail dialog must leave the overhead block as it was.
    EXPECT_EQ(p.FatigueBlockOverhead, before.FatigueBlockOverhead);
    // An unused splice shows 0 whatever distance it keeps.
    EXPECT_EQ(ShownFatigueValue(p, F::Monorail, *FindFatigueBox(F::Monorail, "txtFatR5d1_3")), "0");
    // Splice 1 is in use and keeps the Girder distance of 1000.
    EXPECT_EQ(ShownFatigueValue(p, F::Monorail, *FindFatigueBox(F::Monorail, "txtFatR5d1_1")), "1000");

    // Without spans there is no entry to select and nothing changes.
    p.NumSpans = 0;
    const FatigueBlockRec kept = b;
    ApplyFillRules(p, F::Monorail);
    EXPECT_EQ(b, kept);
    EXPECT_EQ(SpliceListEntry(p, b, 3), -1);
}

// Shown text is rounded per box kind. Thickness "12.5" shows 13 and bearing 99.5 shows 100, both
// whole numbers. Throat 4.25 shows 4.3, to one decimal.
TEST(FatigueFill, ShownValues) {
    ProjectRecord p = Girder();
    FatigueBlockRec& o = p.FatigueBlockOverhead;
    o.Param6.Text = "12.5";
    o.Param2.Value = 4.25f;
    o.Detail6.Value1 = 99.5f;
    auto shown = [&p](const char* box) { return ShownFatigueValue(p, F::Overhead, *FindFatigueBox(F::Overhead, box)); };
    EXPECT_EQ(shown("txtWS1t"), "13");
    EXPECT_EQ(shown("txtW2a"), "4.3");
    EXPECT_EQ(shown("txtFat6d1"), "100");
    EXPECT_EQ(shown("txtFat1C1"), "71");
    // A thickness written with a comma by another program reads the same.
    o.Param6.Text = "12,4";
    EXPECT_EQ(shown("txtWS1t"), "12");
    // The stored thickness reads the comma as a decimal point, so the value is 12.4 while the box
    // shows it rounded to 12.
    EXPECT_FLOAT_EQ(StoredThickness(o), 12.4f);
}

// Each set is the defaults for one dialog kind and one rolled or welded girder. Every field the
// defaults may skip starts with the marker "xx"/7, so an unchanged field is recognisable.
TEST(FatigueDefaults, RolledAndWeldedSets) {
    struct Expected {
        const char* name;
        FatigueKind kind;
        bool welded;
        std::vector<bool> checks;          // details 1..6
        std::vector<Integer> categories;   // the dialog's category boxes in order
        std::vector<const char*> welds;    // weld types; nullptr: unchanged
        std::vector<Single> throats;       // throats; -1: unchanged
    };
    const Expected sets[] = {
        {"OverheadRolled", F::Overhead, false, {true, true, true, false, true, true},
         {90, 80, 160, 100, 100, 80, 80}, {nullptr, nullptr, "FW"}, {-1, -1, 4}},
        {"OverheadWelded", F::Overhead, true, {true, true, true, true, true, true},
         {90, 80, 71, 80, 80, 80, 80}, {"FP", "FW", "FW"}, {-1, 4, 4}},
        {"MonorailRolled", F::Monorail, false, {true, true, true, false, true, false},
         {56, 80, 80, 100, 100, 80, 160, 100}, {"FP", "FP", "FP", "FP"}, {-1, -1, -1, -1}},
        {"MonorailWelded", F::Monorail, true, {true, true, true, true, true, true},
         {56, 80, 80, 80, 80, 80, 80, 80}, {"FP", "FP", "FW", "FP"}, {-1, -1, 4, -1}},
    };
    for (const Expected& s : sets) {
        // A default-constructed block with the marker values written over it. Splice 2 and the
        // thickness and bearing values are the fields the defaults must not touch.
        FatigueBlockRec b;
        b.Param1 = {"xx", 7};
        b.Param2 = {"xx", 7};
        b.Param3 = {"xx", 7};
        b.Param4 = {"xx", 7};
        b.Param6 = {"12.5", 333};
        b.Detail6.Value1 = 444;
        b.SpliceOn[2] = kTrue;
        b.SpliceSpan[2] = 5;
        b.SpliceDist[2] = 555;
        const FatigueBlockRec before = b;
        SetFatigueDefaults(b, s.kind, s.welded);

        // Details 1 to 6 are read by number; checks[d - 1] is the expected flag of detail d.
        for (int d = 1; d <= 6; ++d) EXPECT_EQ(IsTrue(DetailFlag(b, d)), s.checks[d - 1]) << s.name << " detail " << d;
        std::vector<Integer> cats;
        for (const FatigueBoxDef& box : FatigueBoxes(s.kind))
            if (box.kind == FatigueBoxKind::Category) cats.push_back(CategoryField(b, static_cast<CategorySlot>(box.slot)));
        EXPECT_EQ(cats, s.categories) << s.name;
        for (int w = 1; w <= WeldCount(s.kind); ++w) {
            const auto i = static_cast<std::size_t>(w - 1);
            EXPECT_EQ(WeldType(b, w), s.welds[i] ? s.welds[i] : "xx") << s.name << " W" << w;
            // A throat of -1 in the table means the marker 7 must still be there.
            EXPECT_FLOAT_EQ(Weld(b, w).Throat(), s.throats[i] < 0 ? 7.0f : s.throats[i]) << s.name << " a" << w;
        }
        // Splices, bearing length and thickness are the engineer's own.
        EXPECT_EQ(b.SpliceOn, before.SpliceOn) << s.name;
        EXPECT_EQ(b.SpliceSpan, before.SpliceSpan) << s.name;
        EXPECT_EQ(b.SpliceDist, before.SpliceDist) << s.name;
        EXPECT_EQ(b.Param6, before.Param6) << s.name;
        EXPECT_EQ(b.Detail6.Value1, before.Detail6.Value1) << s.name;
    }
}

// Each case checks the box that follows from when the dialog's weld texts are w1 and w2.
TEST(FatigueEnterOrder, CyclesAndWeldDependentMoves) {
    struct Case {
        FatigueKind kind;
        const char* w1;
        const char* w2;
        const char* from;
        const char* to;
    };
    // From txtW3a the next box is W1's throat when W1 is "FW", else W2's throat when W2 is "FW",
    // else splice 1's distance. So a full-penetration weld's throat box is skipped. The last
    // category and the last splice box wrap round to the first.
    const Case cases[] = {
        {F::Overhead, "FW", "FW", "txtFat1C1", "txtFat2C1"},
        {F::Overhead, "FW", "FW", "txtFat5C1", "txtFat6C1"},
        {F::Overhead, "FW", "FW", "txtFat6C1", "txtFat1C1"},
        {F::Overhead, "FW", "FW", "txtFat6d1", "txtWS1t"},
        {F::Overhead, "FW", "FW", "txtWS1t", "txtFat1C1"},
        {F::Overhead, "FW", "FW", "txtW3a", "txtW1a"},
        {F::Overhead, "FP", "FW", "txtW3a", "txtW2a"},
        {F::Overhead, "FP", "FP", "txtW3a", "txtFat5d1_1"},
        {F::Overhead, "FW", "FW", "txtW1a", "txtW2a"},
        {F::Overhead, "FW", "FP", "txtW1a", "txtFat5d1_1"},
        {F::Overhead, "FW", "FW", "txtW2a", "txtFat5d1_1"},
        {F::Overhead, "FW", "FW", "txtFat5d1_3", "txtFat5d1_4"},
        {F::Overhead, "FW", "FW", "txtFat5d1_4", "txtFat5d1_1"},
        {F::Monorail, "FP", "FP", "txtFatR6C1", "txtFatR6C2"},
        {F::Monorail, "FP", "FP", "txtFatR6C2", "txtFatR1C1"},
        {F::Monorail, "FP", "FP", "txtRWS1d", "txtRWS1t"},
        {F::Monorail, "FP", "FP", "txtRWS1t", "txtFatR1C1"},
        {F::Monorail, "FW", "FW", "txtRW1a", "txtRW2a"},
        {F::Monorail, "FW", "FP", "txtRW1a", "txtFatR5d1_1"},
        {F::Monorail, "FW", "FW", "txtRW2a", "txtFatR5d1_1"},
        {F::Monorail, "FW", "FW", "txtRW3a", "txtFatR5d1_1"},
        {F::Monorail, "FW", "FW", "txtRW4a", "txtFatR5d1_1"},
        {F::Monorail, "FW", "FW", "txtFatR5d1_4", "txtFatR5d1_1"},
    };
    // Only Param1 and Param2 are set, since in these cases the next box depends on W1 and W2
    // alone.
    for (const Case& c : cases) {
        FatigueBlockRec b;
        b.Param1.Text = c.w1;
        b.Param2.Text = c.w2;
        const char* to = NextFatigueBox(c.kind, c.from, b);
        ASSERT_NE(to, nullptr) << c.from;
        EXPECT_STREQ(to, c.to) << c.from << " with W1 " << c.w1 << ", W2 " << c.w2;
    }
    // Every box of each dialog has a next box, and it is a box of the dialog.
    for (FatigueKind k : {F::Overhead, F::Monorail}) {
        // With the default weld texts, the walk from every box must land on another box of the
        // same dialog, so moving on never leaves the dialog or ends.
        const FatigueBlockRec b;
        for (const FatigueBoxDef& box : FatigueBoxes(k)) {
            const char* to = NextFatigueBox(k, box.name, b);
            ASSERT_NE(to, nullptr) << box.name;
            EXPECT_NE(FindFatigueBox(k, to), nullptr) << box.name;
        }
    }
}

// Closing the monorail dialog clears detail 5 when none of splices 1 to 4 is on. Splice 5 is on
// here but does not count.
TEST(FatigueClose, MonorailWithoutSplicesDropsTheSpliceDetail) {
    FatigueBlockRec b;
    b.Detail5Check = kTrue;
    b.SpliceOn[5] = kTrue;  // only splices 1 to 4 count
    ApplyMonorailCloseRule(b);
    EXPECT_FALSE(IsTrue(b.Detail5Check));

    // With splice 4 on, the detail stays selected; the rule only ever clears the flag.
    b.Detail5Check = kTrue;
    b.SpliceOn[4] = kTrue;
    ApplyMonorailCloseRule(b);
    EXPECT_TRUE(IsTrue(b.Detail5Check));

    // A splice does not select the detail.
    b.Detail5Check = kFalse;
    ApplyMonorailCloseRule(b);
    EXPECT_FALSE(IsTrue(b.Detail5Check));
}

// Each test gets a model with its tables loaded from the data directory and the default project
// set. The ASSERT in SetUp stops the test if the tables fail to load.
class FatigueInputAtCalculate : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
    }
    Model m;
};

// Each case edits the default project once and expects either no message or exactly the given one.
// This shows that only values the calculation would use are judged: selected details, weld throats
// of "FW" welds, and the thickness beside an "FP" W3 weld.
TEST_F(FatigueInputAtCalculate, StoredValuesOutsideTheDialogRules) {
    struct Case {
        const char* name;
        void (*edit)(ProjectRecord&);
        const char* message;  // empty: accepted
    };
    // The monorail cases set CraneType to 2. Without that, as the overhead-crane case shows, the
    // monorail block is not judged.
    const Case cases[] = {
        {"default project", [](ProjectRecord&) {}, ""},
        {"category of a selected detail",
         [](ProjectRecord& p) { p.FatigueBlockOverhead.Detail3.Cat2 = 0; },
         "Fatigue, overhead crane: the detail category Ct of detail 3 must be from 36 to 160 (stored value 0)"},
        {"category of a detail not selected",
         [](ProjectRecord& p) { p.FatigueBlockOverhead.Detail4.Cat1 = 500; }, ""},
        {"overhead throat of a fillet weld",
         [](ProjectRecord& p) { p.FatigueBlockOverhead.Param3.Value = 2.5f; },
         "Fatigue, overhead crane: the throat a of weld W3 must be 3 mm or more (stored value 2.5)"},
        {"throat of a full-penetration weld",
         [](ProjectRecord& p) { p.FatigueBlockOverhead.Param1.Value = 0; }, ""},
        {"bearing length",
         [](ProjectRecord& p) { p.FatigueBlockOverhead.Detail6.Value1 = 1000.5f; },
         "Fatigue, overhead crane: the bearing length e must be from 25 to 1000 mm (stored value 1000.5)"},
        {"thickness beside a full-penetration weld",
         [](ProjectRecord& p) {
             p.FatigueBlockOverhead.Param3.Text = "FP";
             p.FatigueBlockOverhead.Param6.Text = "abc";
         },
         "Fatigue, overhead crane: the stiffener thickness t must be from 2 to 100 mm (stored text \"abc\")"},
        {"thickness beside a fillet weld", [](ProjectRecord& p) { p.FatigueBlockOverhead.Param6.Text = "0"; }, ""},
        {"splice distance below 10",
         [](ProjectRecord& p) { p.FatigueBlockOverhead.SpliceDist[2] = 5; },
         "Fatigue, overhead crane: the distance d of splice 2 must be from 10 mm to the length of span 3, 6000 mm "
         "(stored value 5)"},
        {"splice of an unselected splice detail",
         [](ProjectRecord& p) {
             p.FatigueBlockOverhead.Detail5Check = kFalse;
             p.FatigueBlockOverhead.SpliceDist[2] = 5;
         },
         ""},
        {"monorail block of an overhead crane",
         [](ProjectRecord& p) { p.FatigueBlockMonorail.Detail1.Cat1 = 0; }, ""},
        {"monorail category",
         [](ProjectRecord& p) {
             p.CraneType = 2;
             p.FatigueBlockMonorail.Detail6.Cat2 = 20;
         },
         "Fatigue, monorail: the detail category Ct of detail 6 must be from 36 to 160 (stored value 20)"},
        {"monorail support plate",
         [](ProjectRecord& p) {
             p.CraneType = 2;
             p.FatigueBlockMonorail.Param6.Text = "150";
         },
         "Fatigue, monorail: the support plate thickness t must be from 2 to 100 mm (stored text \"150\")"},
        {"monorail support weld throat",
         [](ProjectRecord& p) {
             p.CraneType = 2;
             p.FatigueBlockMonorail.Param1 = {"FW", 1};
         },
         "Fatigue, monorail: the throat a of weld W1 must be 3 mm or more (stored value 1)"},
    };
    RunOptions options;
    RegisterFatigueInputCheck(options);
    for (const Case& c : cases) {
        // Resetting before every case keeps earlier edits from leaking into later cases.
        SetDefaultProject(m);
        c.edit(m.Project);
        EXPECT_EQ(CheckFatigueInput(m), c.message) << c.name;
        // Accepted cases have no refusal to run; the others must also stop the calculation.
        if (*c.message == '\0') continue;
        // The registered check runs inside the calculation. A refusal returns InputRefused with
        // just that message and leaves the results marked invalid.
        const RunOutcome r = RunCalculation(m, nullptr, options);
        EXPECT_EQ(r.status, RunStatus::InputRefused) << c.name;
        EXPECT_EQ(r.inputMessages, std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(m.Status.ResultsValid, kFalse) << c.name;
    }
}

// The input check switches off splices beyond the girder before the fatigue
// input is judged; what it leaves behind is refused by name.
TEST_F(FatigueInputAtCalculate, SplicesCleanedFirstThenRefused) {
    // Before judging, the check switches off splices that lie outside the girder's spans or
    // lengths.
    RunOptions options;
    RegisterFatigueInputCheck(options);
    FatigueBlockRec& b = m.Project.FatigueBlockOverhead;
    // Splice 1 moved to span 7 and splice 2 given 7000 mm, past span 3's 6000, are both switched
    // off. The test expects the splice detail cleared too, and no message.
    b.SpliceSpan[1] = 7;  // beyond the three spans: switched off, no refusal
    b.SpliceDist[2] = 7000;  // beyond span 3: switched off as well
    RunOutcome r = RunCalculation(m, nullptr, options);
    EXPECT_TRUE(r.inputMessages.empty());
    EXPECT_FALSE(IsTrue(b.SpliceOn[1]));
    EXPECT_FALSE(IsTrue(b.SpliceOn[2]));
    EXPECT_FALSE(IsTrue(b.Detail5Check));

    SetDefaultProject(m);
    // A distance of -1 in a real span is not switched off. It is refused with a message naming
    // splice 1, and the splice stays on.
    b.SpliceDist[1] = -1;
    r = RunCalculation(m, nullptr, options);
    EXPECT_EQ(r.status, RunStatus::InputRefused);
    ASSERT_EQ(r.inputMessages.size(), 1u);
    EXPECT_NE(r.inputMessages[0].find("splice 1"), std::string::npos);
    EXPECT_TRUE(IsTrue(b.SpliceOn[1]));
}

}  // namespace
