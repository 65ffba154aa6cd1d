#pragma once
// The input side of the fatigue assessment without its windows: which field
// of a fatigue block each box of the two fatigue-detail dialogs edits, how a
// typed value is read, stored and judged, what filling a dialog stores, the
// values of the default buttons, where Enter goes, the monorail dialog's
// closing rule, and the check a calculation makes of the stored fatigue input.
#include <span>
#include <string>
#include <string_view>

#include "fatigue/fatigue_block.h"
#include "model/model.h"

namespace tavrik {

struct RunOptions;

// The project's two fatigue blocks.
enum class FatigueKind { Overhead, Monorail };

FatigueBlockRec& FatigueBlock(ProjectRecord& p, FatigueKind kind);
const FatigueBlockRec& FatigueBlock(const ProjectRecord& p, FatigueKind kind);

// The category fields of a block, in detail order. The overhead crane has one
// category for detail 6, the monorail two.
enum class CategorySlot { Detail1, Detail2, Detail3Sigma, Detail3Tau, Detail4Tau, Detail5, Detail6Sigma, Detail6Tau };

Integer& CategoryField(FatigueBlockRec& b, CategorySlot slot);
Integer CategoryField(const FatigueBlockRec& b, CategorySlot slot);
// Detail d (1..6) selected.
Boolean& DetailFlag(FatigueBlockRec& b, int detail);
// Weld w: 1..3 of the overhead crane, 1..4 of the monorail; its type and
// throat to edit, and the assessment's view of it.
Text& WeldType(FatigueBlockRec& b, int weld);
Single& WeldThroat(FatigueBlockRec& b, int weld);
FatigueWeld Weld(const FatigueBlockRec& b, int weld);
int WeldCount(FatigueKind kind);
// The bearing length e at a support.
Single& BearingLength(FatigueBlockRec& b, FatigueKind kind);
Single BearingLength(const FatigueBlockRec& b, FatigueKind kind);
// The support stiffener's (monorail: support plate's) thickness t, kept as
// the text of its number (its value: StoredThickness).
Text& StiffenerThicknessText(FatigueBlockRec& b);
const Text& StiffenerThicknessText(const FatigueBlockRec& b);

// The rules of the boxes, as the dialogs show them.
inline constexpr char kCategoryRule[] = " 36 <= C-factor <= 160 ";
inline constexpr char kSpliceDistanceRule[] = " 10 <= d <= L ";
inline constexpr char kBearingLengthRule[] = " 25 <= e <= 1000 ";
inline constexpr char kThroatRule[] = " a >=3 mm";
inline constexpr char kThicknessRule[] = " 2 <= t <= 100 ";

enum class FatigueBoxKind { Category, BearingLength, StiffenerThickness, Throat, SpliceDistance };

// A numeric box of a dialog: its object name, what it holds, and which one
// (the CategorySlot of a category, the weld of a throat, the splice 1..4 of a
// distance).
struct FatigueBoxDef {
    const char* name;
    FatigueBoxKind kind;
    int slot;
};

std::span<const FatigueBoxDef> FatigueBoxes(FatigueKind kind);
const FatigueBoxDef* FindFatigueBox(FatigueKind kind, std::string_view name);
// Object names of the splice controls k = 1..4 and of the throat boxes.
std::string SpliceDistanceBoxName(FatigueKind kind, int k);
std::string ThroatBoxName(FatigueKind kind, int weld);

// What leaving a box did.
struct FatigueEntry {
    bool stored = false;   // the field took the value read from the text
    bool refused = false;  // the rule is shown and the focus goes back to the box
    std::string shown;     // the box's text from now on
    std::string rule;      // the rule shown for a refusal
};

// Reads `typed` with the number reader, stores it into the box's field and
// judges the stored value by the box's rule. A value that its field cannot
// hold (a category beyond the 16-bit range, a number beyond the 32-bit float
// range) is refused without being stored, and the box keeps the typed text. A
// splice in a span that the girder does not have is not judged: there is no
// length to judge it by.
FatigueEntry EnterFatigueValue(ProjectRecord& p, FatigueKind kind, const FatigueBoxDef& box,
                               const std::string& typed);
// The rule a box shows when it refuses a value.
std::string FatigueBoxRule(const FatigueBoxDef& box);
// The text a box shows when the dialog is filled from the block.
std::string ShownFatigueValue(const ProjectRecord& p, FatigueKind kind, const FatigueBoxDef& box);

// The span that splice k (1..4) of the block lies in when the girder has it
// (1..NumSpans, with a length), else 0.
int SpliceSpanOnGirder(const ProjectRecord& p, const FatigueBlockRec& b, int k);
// The entry of splice k's span list that the filled dialog selects, -1 none.
int SpliceListEntry(const ProjectRecord& p, const FatigueBlockRec& b, int k);

// What filling a dialog stores: a weld type other than "FW" becomes "FP",
// the span of a splice not in use becomes 1 (when there is a span), and the
// span of a splice in use is taken as the whole number its list shows.
void ApplyFillRules(ProjectRecord& p, FatigueKind kind);

// The "Default values" buttons: the set of a rolled or of a welded profile.
void SetFatigueDefaults(FatigueBlockRec& b, FatigueKind kind, bool welded);

// The box Enter moves to from `box` (throat boxes of welds that are not
// fillet welds are passed over); nullptr for a name that is not a box.
const char* NextFatigueBox(FatigueKind kind, std::string_view box, const FatigueBlockRec& b);

// The monorail dialog's Close button: without a selected splice, the splice
// detail is not assessed.
void ApplyMonorailCloseRule(FatigueBlockRec& b);

// The stored fatigue input that the calculation run will use, judged by the
// dialogs' rules: the selected details' categories, the throats of fillet
// welds, the bearing length and the thickness at the supports, and the
// selected splices. Returns the first failing value's message
// (naming the field and its rule), empty when everything is in range.
std::string CheckFatigueInput(const Model& m);

// Makes every calculation run refuse such input.
void RegisterFatigueInputCheck(RunOptions& options);

}  // namespace tavrik
