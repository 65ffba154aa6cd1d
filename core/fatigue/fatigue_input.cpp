/*
 * Ties the named entry boxes of the overhead-crane and monorail fatigue input to fields of the
 * shared FatigueBlockRec, and parses, stores and judges what is typed into them. EnterFatigueValue
 * stores a parsed value first and judges its range afterwards, and ShownFatigueValue formats the
 * stored field back for display. NextFatigueBox picks the box that Enter moves to, and
 * ApplyFillRules and SetFatigueDefaults normalise or preset a block. CheckFatigueInput reads the
 * block that the run will use and returns the first problem it finds as a message. The only state
 * is the project record passed in; the tables here are constant.
 */
#include "fatigue/fatigue_input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "analysis/calculation.h"
#include "files/number_format.h"
#include "files/number_reader.h"
#include "loads/crane_use.h"

namespace tavrik {
namespace {

using Slot = CategorySlot;
using Kind = FatigueBoxKind;

// Slot means something different for each kind: the CategorySlot value for a category, the weld
// number for a throat, the splice number 1..4 for a splice distance, and 0 where the kind has a
// single field. There is no box for the detail 6 shear category here.
constexpr FatigueBoxDef kOverheadBoxes[] = {
    {"txtFat1C1", Kind::Category, static_cast<int>(Slot::Detail1)},
    {"txtFat2C1", Kind::Category, static_cast<int>(Slot::Detail2)},
    {"txtFat3C1", Kind::Category, static_cast<int>(Slot::Detail3Sigma)},
    {"txtFat3C2", Kind::Category, static_cast<int>(Slot::Detail3Tau)},
    {"txtFat4C1", Kind::Category, static_cast<int>(Slot::Detail4Tau)},
    {"txtFat5C1", Kind::Category, static_cast<int>(Slot::Detail5)},
    {"txtFat6C1", Kind::Category, static_cast<int>(Slot::Detail6Sigma)},
    {"txtFat6d1", Kind::BearingLength, 0},
    {"txtWS1t", Kind::StiffenerThickness, 0},
    {"txtW1a", Kind::Throat, 1},
    {"txtW2a", Kind::Throat, 2},
    {"txtW3a", Kind::Throat, 3},
    {"txtFat5d1_1", Kind::SpliceDistance, 1},
    {"txtFat5d1_2", Kind::SpliceDistance, 2},
    {"txtFat5d1_3", Kind::SpliceDistance, 3},
    {"txtFat5d1_4", Kind::SpliceDistance, 4},
};

// Unlike the overhead table, it has the detail 6 shear category and a fourth throat. Its bearing
// length is stored in Param6.Value, next to the thickness text.
constexpr FatigueBoxDef kMonorailBoxes[] = {
    {"txtFatR1C1", Kind::Category, static_cast<int>(Slot::Detail1)},
    {"txtFatR2C1", Kind::Category, static_cast<int>(Slot::Detail2)},
    {"txtFatR3C1", Kind::Category, static_cast<int>(Slot::Detail3Sigma)},
    {"txtFatR3C2", Kind::Category, static_cast<int>(Slot::Detail3Tau)},
    {"txtFatR4C1", Kind::Category, static_cast<int>(Slot::Detail4Tau)},
    {"txtFatR5C1", Kind::Category, static_cast<int>(Slot::Detail5)},
    {"txtFatR6C1", Kind::Category, static_cast<int>(Slot::Detail6Sigma)},
    {"txtFatR6C2", Kind::Category, static_cast<int>(Slot::Detail6Tau)},
    {"txtRWS1d", Kind::BearingLength, 0},
    {"txtRWS1t", Kind::StiffenerThickness, 0},
    {"txtRW1a", Kind::Throat, 1},
    {"txtRW2a", Kind::Throat, 2},
    {"txtRW3a", Kind::Throat, 3},
    {"txtRW4a", Kind::Throat, 4},
    {"txtFatR5d1_1", Kind::SpliceDistance, 1},
    {"txtFatR5d1_2", Kind::SpliceDistance, 2},
    {"txtFatR5d1_3", Kind::SpliceDistance, 3},
    {"txtFatR5d1_4", Kind::SpliceDistance, 4},
};

// Enter in the category cycle and the support values; the throats and the
// splice distances follow the weld types (NextFatigueBox).
struct Move {
    // Compared by content against a string_view in NextFatigueBox.
    const char* from;
    const char* to;
};

// The seven category boxes form a closed cycle. The bearing length leads to the thickness, which
// leads back to the first category.
constexpr Move kOverheadMoves[] = {
    {"txtFat1C1", "txtFat2C1"}, {"txtFat2C1", "txtFat3C1"}, {"txtFat3C1", "txtFat3C2"},
    {"txtFat3C2", "txtFat4C1"}, {"txtFat4C1", "txtFat5C1"}, {"txtFat5C1", "txtFat6C1"},
    {"txtFat6C1", "txtFat1C1"}, {"txtFat6d1", "txtWS1t"},   {"txtWS1t", "txtFat1C1"},
};

// The cycle runs through eight categories because detail 6 has two here.
constexpr Move kMonorailMoves[] = {
    {"txtFatR1C1", "txtFatR2C1"}, {"txtFatR2C1", "txtFatR3C1"}, {"txtFatR3C1", "txtFatR3C2"},
    {"txtFatR3C2", "txtFatR4C1"}, {"txtFatR4C1", "txtFatR5C1"}, {"txtFatR5C1", "txtFatR6C1"},
    {"txtFatR6C1", "txtFatR6C2"}, {"txtFatR6C2", "txtFatR1C1"}, {"txtRWS1d", "txtRWS1t"},
    {"txtRWS1t", "txtFatR1C1"},
};

// Index k - 1 holds splice k; NextFatigueBox cycles through them in this order.
const char* const kOverheadSpliceBoxes[] = {"txtFat5d1_1", "txtFat5d1_2", "txtFat5d1_3", "txtFat5d1_4"};
const char* const kMonorailSpliceBoxes[] = {"txtFatR5d1_1", "txtFatR5d1_2", "txtFatR5d1_3", "txtFatR5d1_4"};
// Index w - 1 holds weld w; each table is as long as WeldCount for its kind.
const char* const kOverheadThroatBoxes[] = {"txtW1a", "txtW2a", "txtW3a"};
const char* const kMonorailThroatBoxes[] = {"txtRW1a", "txtRW2a", "txtRW3a", "txtRW4a"};

// Maps weld numbers 1..4 to Param1..Param4 whatever the crane type; limiting the number to
// WeldCount is left to the callers, such as ThroatBoxName.
FatigueParamRec& WeldParam(FatigueBlockRec& b, int weld) {
    switch (weld) {
        case 1: return b.Param1;
        case 2: return b.Param2;
        case 3: return b.Param3;
        case 4: return b.Param4;
        default: throw std::out_of_range("weld number");
    }
}

// Nothing was stored; the typed text is handed back unchanged with the rule to show.
FatigueEntry Refused(std::string shown, const char* rule) {
    FatigueEntry e;
    e.refused = true;
    e.shown = std::move(shown);
    e.rule = rule;
    return e;
}

// A stored value and its judgement.
FatigueEntry Judged(std::string shown, bool inRange, const char* rule) {
    // The value stays stored even when it is out of range; refused only flags it, and the rule is
    // attached only in that case.
    FatigueEntry e;
    e.stored = true;
    e.refused = !inRange;
    e.shown = std::move(shown);
    if (!inRange) e.rule = rule;
    return e;
}

// For example, NumSpans -2 gives 0 and 45 gives 30, so a span number above 30 never counts.
int SpanListCount(const ProjectRecord& p) { return std::clamp<int>(p.NumSpans, 0, 30); }

// The whole number a span field names, 0 when it names none.
int RoundedSpan(Single span) {
    // NaN and infinities name no span.
    if (!std::isfinite(span)) return 0;
    // For example, 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0, which is then rejected.
    const double r = std::nearbyint(static_cast<double>(span));  // half to even
    return r >= 1.0 && r <= 30.0 ? static_cast<int>(r) : 0;
}

// Used in messages to show the value exactly as stored, non-finite values included.
std::string Stored(Single v) { return FormatGeneral(v); }

}  // namespace

// Any kind other than Overhead selects the monorail block.
FatigueBlockRec& FatigueBlock(ProjectRecord& p, FatigueKind kind) {
    return kind == FatigueKind::Overhead ? p.FatigueBlockOverhead : p.FatigueBlockMonorail;
}

const FatigueBlockRec& FatigueBlock(const ProjectRecord& p, FatigueKind kind) {
    return kind == FatigueKind::Overhead ? p.FatigueBlockOverhead : p.FatigueBlockMonorail;
}

// Ties each slot to its field. The throw after the switch is reached only by a slot value that
// none of the cases names, such as one cast from a bad int.
Integer& CategoryField(FatigueBlockRec& b, CategorySlot slot) {
    switch (slot) {
        case Slot::Detail1: return b.Detail1.Cat1;
        case Slot::Detail2: return b.Detail2.Cat1;
        case Slot::Detail3Sigma: return b.Detail3.Cat1;
        case Slot::Detail3Tau: return b.Detail3.Cat2;
        case Slot::Detail4Tau: return b.Detail4.Cat1;
        case Slot::Detail5: return b.Detail5Cat;
        case Slot::Detail6Sigma: return b.Detail6.Cat1;
        case Slot::Detail6Tau: return b.Detail6.Cat2;
    }
    throw std::out_of_range("category slot");
}

// Only reads: it returns a copy of the field.
Integer CategoryField(const FatigueBlockRec& b, CategorySlot slot) {
    return CategoryField(const_cast<FatigueBlockRec&>(b), slot);
}

// Numbers outside 1..6, for which DetailFlagOf yields nullptr, throw instead of returning a null
// reference.
Boolean& DetailFlag(FatigueBlockRec& b, int detail) {
    const Boolean* flag = DetailFlagOf(b, detail);
    if (!flag) throw std::out_of_range("detail number");
    return const_cast<Boolean&>(*flag);  // b itself is not const
}

// These three accessors go through WeldParam, so a weld number outside 1..4 throws.
Text& WeldType(FatigueBlockRec& b, int weld) { return WeldParam(b, weld).Text; }
Single& WeldThroat(FatigueBlockRec& b, int weld) { return WeldParam(b, weld).Value; }
FatigueWeld Weld(const FatigueBlockRec& b, int weld) { return {WeldParam(const_cast<FatigueBlockRec&>(b), weld)}; }
// Any kind other than Overhead counts four welds.
int WeldCount(FatigueKind kind) { return kind == FatigueKind::Overhead ? 3 : 4; }

// Where the value lives depends on the crane type: Detail6.Value1 for the overhead crane,
// Param6.Value for the monorail. Both types keep the thickness in Param6.Text.
Single& BearingLength(FatigueBlockRec& b, FatigueKind kind) {
    return kind == FatigueKind::Overhead ? b.Detail6.Value1 : b.Param6.Value;
}
Single BearingLength(const FatigueBlockRec& b, FatigueKind kind) {
    return kind == FatigueKind::Overhead ? b.Detail6.Value1 : b.Param6.Value;
}

Text& StiffenerThicknessText(FatigueBlockRec& b) { return b.Param6.Text; }
const Text& StiffenerThicknessText(const FatigueBlockRec& b) { return b.Param6.Text; }

std::span<const FatigueBoxDef> FatigueBoxes(FatigueKind kind) {
    if (kind == FatigueKind::Overhead) return kOverheadBoxes;
    return kMonorailBoxes;
}

// A linear search of this kind's table only. For example, "txtFatR6C2" gives nullptr for the
// overhead crane.
const FatigueBoxDef* FindFatigueBox(FatigueKind kind, std::string_view name) {
    for (const FatigueBoxDef& d : FatigueBoxes(kind))
        if (name == d.name) return &d;
    return nullptr;
}

// Splice numbers outside 1..4 throw.
std::string SpliceDistanceBoxName(FatigueKind kind, int k) {
    if (k < 1 || k > 4) throw std::out_of_range("splice number");
    return (kind == FatigueKind::Overhead ? kOverheadSpliceBoxes : kMonorailSpliceBoxes)[k - 1];
}

// The upper bound depends on the kind. For example, weld 4 of the overhead crane throws.
std::string ThroatBoxName(FatigueKind kind, int weld) {
    if (weld < 1 || weld > WeldCount(kind)) throw std::out_of_range("weld number");
    return (kind == FatigueKind::Overhead ? kOverheadThroatBoxes : kMonorailThroatBoxes)[weld - 1];
}

// Returns the span only when the rounded number is in the span list and that span has a positive
// length, and 0 otherwise. For example, SpliceSpan 2.4 with three spans and SpanLength[2] = 6000
// gives 2, and SpanLength is indexed from 1.
int SpliceSpanOnGirder(const ProjectRecord& p, const FatigueBlockRec& b, int k) {
    const int s = RoundedSpan(b.SpliceSpan[k]);
    if (s < 1 || s > SpanListCount(p) || p.SpanLength[s] <= 0) return 0;
    return s;
}

// Returns the zero-based list index, or -1 when there are no spans or the span lies outside the
// list. A switched-off splice also gets 0, the same index as span 1. For example, span 3.0 with
// two spans gives -1.
int SpliceListEntry(const ProjectRecord& p, const FatigueBlockRec& b, int k) {
    const int count = SpanListCount(p);
    if (count == 0) return -1;
    if (!IsTrue(b.SpliceOn[k])) return 0;
    const int s = RoundedSpan(b.SpliceSpan[k]);
    return s >= 1 && s <= count ? s - 1 : -1;
}

std::string FatigueBoxRule(const FatigueBoxDef& box) {
    switch (box.kind) {
        case Kind::Category: return kCategoryRule;
        case Kind::BearingLength: return kBearingLengthRule;
        case Kind::Throat: return kThroatRule;
        case Kind::StiffenerThickness: return kThicknessRule;
        case Kind::SpliceDistance: return kSpliceDistanceRule;
    }
    throw std::out_of_range("box kind");
}

// A typed text that does not parse to a finite number is refused without storing anything, except
// for categories, which use their own range test.
FatigueEntry EnterFatigueValue(ProjectRecord& p, FatigueKind kind, const FatigueBoxDef& box,
                               const std::string& typed) {
    FatigueBlockRec& b = FatigueBlock(p, kind);
    const Single v = TextToNumberValue(typed);
    switch (box.kind) {
        case Kind::Category: {
            // Rounded half to even into a 16-bit field; what does not fit is
            // not stored at all.
            const double r = std::nearbyint(static_cast<double>(v));
            // NaN fails both comparisons and is refused as well. For example, "40000" is refused,
            // "35.5" stores 36 as in range, and "34.5" stores 34 and flags it.
            if (!(r >= -32768.0 && r <= 32767.0)) return Refused(typed, kCategoryRule);
            Integer& field = CategoryField(b, static_cast<CategorySlot>(box.slot));
            field = static_cast<Integer>(r);
            // What is shown is the stored, rounded value, not the typed text.
            return Judged(FormatNumber(field, "#0"), field >= 36 && field <= 160, kCategoryRule);
        }
        case Kind::BearingLength: {
            if (!std::isfinite(v)) return Refused(typed, kBearingLengthRule);
            BearingLength(b, kind) = v;
            // For example, 20 is stored and shown as "20", but flagged as outside 25..1000.
            return Judged(FormatNumber(v, "#0"), v >= 25.0f && v <= 1000.0f, kBearingLengthRule);
        }
        case Kind::Throat: {
            if (!std::isfinite(v)) return Refused(typed, kThroatRule);
            WeldThroat(b, box.slot) = v;
            // Only a lower bound applies; any finite throat from 3 up is accepted.
            return Judged(FormatNumber(v, "0.0"), v >= 3.0f, kThroatRule);
        }
        case Kind::StiffenerThickness: {
            if (!std::isfinite(v)) return Refused(typed, kThicknessRule);
            // Written with "." whatever the machine's locale, and judged as
            // every reader will read it back.
            StiffenerThicknessText(b) = FormatGeneral(v);
            // Judging the text as it is read back keeps this check in line with what
            // CheckFatigueInput and the assessment read.
            const Single t = StoredThickness(b);
            return Judged(FormatNumber(t, "#0"), t >= 2.0f && t <= 100.0f, kThicknessRule);
        }
        case Kind::SpliceDistance: {
            if (!std::isfinite(v)) return Refused(typed, kSpliceDistanceRule);
            const int k = box.slot;
            // The distance is stored before its span is looked at.
            b.SpliceDist[k] = v;
            const int s = SpliceSpanOnGirder(p, b, k);
            // When the splice's span is not on the girder, the distance is not judged.
            // CheckFatigueInput reports that span later if the splice is switched on and detail 5
            // is selected.
            if (s == 0) return Judged(FormatNumber(v, "#0"), true, kSpliceDistanceRule);
            // For example, a span of 6000 with 7000 typed stores 7000, flags it, and shows "6000".
            const double length = p.SpanLength[s];
            const bool inRange = v >= 10.0f && static_cast<double>(v) <= length;
            // A refused distance proposes the span's length.
            return Judged(FormatNumber(inRange ? static_cast<double>(v) : length, "#0"), inRange,
                          kSpliceDistanceRule);
        }
    }
    throw std::out_of_range("box kind");
}

// A switched-off splice shows "0" whatever distance is stored for it.
std::string ShownFatigueValue(const ProjectRecord& p, FatigueKind kind, const FatigueBoxDef& box) {
    const FatigueBlockRec& b = FatigueBlock(p, kind);
    switch (box.kind) {
        case Kind::Category: return FormatNumber(CategoryField(b, static_cast<CategorySlot>(box.slot)), "0");
        case Kind::BearingLength: return FormatNumber(BearingLength(b, kind), "0");
        case Kind::Throat: return FormatNumber(Weld(b, box.slot).Throat(), "0.0");
        case Kind::StiffenerThickness: return FormatNumber(StoredThickness(b), "0");
        case Kind::SpliceDistance:
            return IsTrue(b.SpliceOn[box.slot]) ? FormatNumber(b.SpliceDist[box.slot], "0") : std::string("0");
    }
    throw std::out_of_range("box kind");
}

// Any weld type text other than exactly "FW", such as "" or "fw", becomes "FP". A splice span
// becomes entry + 1, so a switched-off splice gets span 1 and 2.4 becomes 2, while an entry of -1
// leaves the span as it was.
void ApplyFillRules(ProjectRecord& p, FatigueKind kind) {
    FatigueBlockRec& b = FatigueBlock(p, kind);
    for (int w = 1; w <= WeldCount(kind); ++w)
        if (!Weld(b, w).Fillet()) WeldType(b, w) = "FP";
    for (int k = 1; k <= 4; ++k) {
        const int entry = SpliceListEntry(p, b, k);
        if (entry >= 0) b.SpliceSpan[k] = static_cast<Single>(entry + 1);
    }
}

// Sets only the detail flags, the categories, and the weld types and throats. Splices, bearing
// length and thickness are left untouched, and so are the overhead crane's Param1 and Param2 when
// welded is false.
void SetFatigueDefaults(FatigueBlockRec& b, FatigueKind kind, bool welded) {
    // The first category of each detail; details 3 and 6 have a second.
    static constexpr CategorySlot kFirst[] = {Slot::Detail1,    Slot::Detail2, Slot::Detail3Sigma,
                                              Slot::Detail4Tau, Slot::Detail5, Slot::Detail6Sigma};
    // The default cat2 of -1 means that no second category is written. kFirst is indexed by detail
    // - 1, and only details 3 and 6 are given a cat2.
    auto set = [&b](int detail, bool check, Integer cat1, Integer cat2 = -1) {
        DetailFlag(b, detail) = ToBoolean(check);
        CategoryField(b, kFirst[detail - 1]) = cat1;
        if (cat2 >= 0) CategoryField(b, detail == 3 ? Slot::Detail3Tau : Slot::Detail6Tau) = cat2;
    };
    if (kind == FatigueKind::Overhead) {
        set(1, true, 90);
        set(2, true, 80);
        if (welded) set(3, true, 71, 80);
        else set(3, true, 160, 100);
        set(4, welded, welded ? 80 : 100);
        set(5, true, 80);
        set(6, true, 80);
        if (welded) {
            b.Param1.Text = "FP";
            b.Param2.Text = "FW";
            b.Param2.Value = 4.0f;
        }
        b.Param3.Text = "FW";
        b.Param3.Value = 4.0f;
        return;
    }
    set(1, true, 56);
    set(2, true, 80);
    set(3, true, 80, welded ? 80 : 100);
    set(4, welded, welded ? 80 : 100);
    set(5, true, 80);
    if (welded) set(6, true, 80, 80);
    else set(6, false, 160, 100);
    b.Param1.Text = "FP";
    b.Param2.Text = "FP";
    b.Param4.Text = "FP";
    b.Param3.Text = welded ? "FW" : "FP";
    if (welded) b.Param3.Value = 4.0f;
}

// Looks first in the fixed moves, then the splice cycle 1→2→3→4→1, then the throat chain; any
// other name gives nullptr. For example, on the overhead crane with W1 and W2 fillet welds,
// W3→W1→W2→splice 1. With W1 full-penetration, W3 leads straight to W2.
const char* NextFatigueBox(FatigueKind kind, std::string_view box, const FatigueBlockRec& b) {
    const bool overhead = kind == FatigueKind::Overhead;
    for (const Move& mv : overhead ? std::span<const Move>(kOverheadMoves) : std::span<const Move>(kMonorailMoves))
        if (box == mv.from) return mv.to;
    const char* const* splices = overhead ? kOverheadSpliceBoxes : kMonorailSpliceBoxes;
    for (int k = 0; k < 4; ++k)
        if (box == splices[k]) return splices[(k + 1) % 4];
    const char* const* throats = overhead ? kOverheadThroatBoxes : kMonorailThroatBoxes;
    // From the first throat on, W2's box when W2 is a fillet weld, else the
    // first splice; the overhead crane's W3 leads to W1 first.
    const char* afterFirst = Weld(b, 2).Fillet() ? throats[1] : splices[0];
    if (box == throats[0]) return afterFirst;
    if (overhead && box == throats[2]) return Weld(b, 1).Fillet() ? throats[0] : afterFirst;
    // For the overhead crane only W2 reaches this loop, since W3 was handled above. For the
    // monorail it covers RW2 to RW4.
    for (int w = 2; w <= WeldCount(kind); ++w)
        if (box == throats[w - 1]) return splices[0];
    return nullptr;
}

// Clears detail 5 only when no splice is switched on; otherwise the flag is left as it is.
void ApplyMonorailCloseRule(FatigueBlockRec& b) {
    for (int k = 1; k <= 4; ++k)
        if (IsTrue(b.SpliceOn[k])) return;
    b.Detail5Check = kFalse;
}

// Reads only and returns the first problem in this order: categories, throats, bearing length,
// thickness, splices. An empty string means that none was found.
std::string CheckFatigueInput(const Model& m) {
    const ProjectRecord& p = m.Project;
    // The crane type's fatigue run decides which block it reads.
    const bool overhead = RunsCrane2(p) || p.CraneType == 1;
    const FatigueKind kind = overhead ? FatigueKind::Overhead : FatigueKind::Monorail;
    const FatigueBlockRec& b = FatigueBlock(p, kind);
    const std::string prefix = overhead ? "Fatigue, overhead crane: " : "Fatigue, monorail: ";

    struct Category {
        int detail;
        CategorySlot slot;
        // The category's name as the message shows it.
        const char* label;
    };
    static const Category kOverhead[] = {
        {1, Slot::Detail1, "Cx"},      {2, Slot::Detail2, "Cx"},    {3, Slot::Detail3Sigma, "Cz"},
        {3, Slot::Detail3Tau, "Ct"},   {4, Slot::Detail4Tau, "Ct"}, {5, Slot::Detail5, "Cx"},
        {6, Slot::Detail6Sigma, "Cz"},
    };
    static const Category kMonorail[] = {
        {1, Slot::Detail1, "Cx"},    {2, Slot::Detail2, "Cz"},      {3, Slot::Detail3Sigma, "Cz"},
        {3, Slot::Detail3Tau, "Ct"}, {4, Slot::Detail4Tau, "Ct"},   {5, Slot::Detail5, "Cx"},
        {6, Slot::Detail6Sigma, "Cy"}, {6, Slot::Detail6Tau, "Ct"},
    };
    const std::span<const Category> categories = overhead ? std::span<const Category>(kOverhead)
                                                          : std::span<const Category>(kMonorail);
    for (const Category& c : categories) {
        // The categories of unselected details are not checked.
        if (!DetailChecked(b, c.detail)) continue;
        const Integer cat = CategoryField(b, c.slot);
        if (cat < 36 || cat > 160)
            return prefix + "the detail category " + c.label + " of detail " + std::to_string(c.detail) +
                   " must be from 36 to 160 (stored value " + std::to_string(cat) + ")";
    }

    // Welds whose throat the run uses: the support weld in every run, the
    // others with their detail.
    const int supportWeld = overhead ? 3 : 1;
    for (int w = 1; w <= WeldCount(kind); ++w) {
        // The detail that uses each weld. On the overhead crane W1→3, W2→4, and W3 has none (0,
        // which DetailChecked rejects) but is the support weld. On the monorail W2→3, W3→4, and W1
        // and W4→6, with W1 as the support weld.
        const int detail = overhead ? (w == 1 ? 3 : w == 2 ? 4 : 0) : (w == 2 ? 3 : w == 3 ? 4 : 6);
        const bool used = w == supportWeld || DetailChecked(b, detail);
        const Single a = Weld(b, w).Throat();
        // Full-penetration welds skip this check, while a NaN throat fails the >= test and is
        // reported.
        if (used && Weld(b, w).Fillet() && !(a >= 3.0f && std::isfinite(a)))
            return prefix + "the throat a of weld W" + std::to_string(w) + " must be 3 mm or more (stored value " +
                   Stored(a) + ")";
    }

    const Single e = BearingLength(b, kind);
    // Checked in every run, whichever details are selected. NaN is reported too.
    if (!(e >= 25.0f && e <= 1000.0f))
        return prefix + "the bearing length e must be from 25 to 1000 mm (stored value " + Stored(e) + ")";
    // The thickness enters the support area only beside a full-penetration weld.
    if (!Weld(b, supportWeld).Fillet()) {
        // The value is judged on the text as read back, and the message quotes that text.
        const Single t = StoredThickness(b);
        if (!(t >= 2.0f && t <= 100.0f))
            return prefix + (overhead ? "the stiffener thickness" : "the support plate thickness") +
                   " t must be from 2 to 100 mm (stored text \"" + StiffenerThicknessText(b) +
                   "\")";
    }

    // Splices are checked only when detail 5 is selected, and then each switched-on one in turn.
    if (IsTrue(b.Detail5Check)) {
        for (int k = 1; k <= 4; ++k) {
            if (!IsTrue(b.SpliceOn[k])) continue;
            const std::string splice = "splice " + std::to_string(k);
            const int s = SpliceSpanOnGirder(p, b, k);
            // The message shows the stored, unrounded span value.
            if (s == 0)
                return prefix + splice + " lies in span " + Stored(b.SpliceSpan[k]) +
                       ", which the girder does not have; choose its span again or clear it";
            const Single d = b.SpliceDist[k];
            // The range runs from 10 mm to the length of the splice's span, both ends included.
            if (!(d >= 10.0f && static_cast<double>(d) <= p.SpanLength[s]))
                return prefix + "the distance d of " + splice + " must be from 10 mm to the length of span " +
                       std::to_string(s) + ", " + std::to_string(p.SpanLength[s]) + " mm (stored value " + Stored(d) +
                       ")";
        }
    }

    return {};
}

// Stores CheckFatigueInput as the fatigue input check in options.
void RegisterFatigueInputCheck(RunOptions& options) { options.fatigueInputCheck = CheckFatigueInput; }

}  // namespace tavrik
