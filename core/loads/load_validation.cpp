#include "loads/load_validation.h"

#include <cmath>

#include "files/number_format.h"

namespace tavrik {
namespace {

LoadCheck Fail(std::string message) { return {false, std::move(message)}; }

// A stored value is in range only when it is finite: a number too large for
// a 32-bit float reads as infinity and must not pass a ">= 0" rule.
bool AtLeast(Single v, Single bound) { return std::isfinite(v) && v >= bound; }
bool Above(Single v, Single bound) { return std::isfinite(v) && v > bound; }

LoadCheck RangeFail(const std::string& field, const char* rule, Single stored) {
    return Fail(field + " must be " + rule + " (stored value " + FormatGeneral(stored) + ")");
}

// Rules shared by crane 1 / the hoist: wheel 1 loaded, loads and spacings not negative.
LoadCheck CheckWheelRanges(const ProjectRecord& p, int firstWheel, int firstSpacing, const char* crane) {
    const std::string c = crane;
    if (!Above(p.WheelVk[firstWheel], 0.0f))
        return RangeFail(c + "Vk" + std::to_string(firstWheel), "> 0", p.WheelVk[firstWheel]);
    for (int w = firstWheel + 1; w <= firstWheel + 3; ++w)
        if (!AtLeast(p.WheelVk[w], 0.0f)) return RangeFail(c + "Vk" + std::to_string(w), ">= 0", p.WheelVk[w]);
    for (int w = firstWheel; w <= firstWheel + 3; ++w)
        if (!std::isfinite(p.WheelHk[w])) return RangeFail(c + "Hk" + std::to_string(w), "a number", p.WheelHk[w]);
    for (int s = firstSpacing; s <= firstSpacing + 2; ++s)
        if (!AtLeast(p.WheelSpacing[s], 0.0f))
            return RangeFail(c + "wheel distance " + std::to_string(s - firstSpacing + 1) + "/" +
                                 std::to_string(s - firstSpacing + 2),
                             ">= 0", p.WheelSpacing[s]);
    return {};
}

struct WheelRule {
    bool fails;
    const char* message;
};

LoadCheck FirstFailing(std::initializer_list<WheelRule> rules) {
    for (const WheelRule& r : rules)
        if (r.fails) return Fail(r.message);
    return {};
}

// The rules both dialogs test first, in the same order and with the same texts.
LoadCheck LeadingRules(const ProjectRecord& p) {
    const auto& V = p.WheelVk;
    const auto& S = p.WheelSpacing;
    return FirstFailing({
        {IsTrue(p.LoadFixed) && p.LoadPosition == 0, " Fixed position > 0 "},
        {S[1] != 0 && V[2] == 0, "Vertical force for wheel 2 is missing!"},
        {S[2] != 0 && V[3] == 0, "Vertical force for wheel 3 is missing!"},
        {S[3] != 0 && V[4] == 0, "Vertical force for wheel 4 is missing!"},
        {V[2] != 0 && S[1] == 0, " Distance between point 1/2 missing "},
    });
}

// Fit test: the wheel train (spacings, position, gap, summed in this order as
// a 32-bit float) must be shorter than the girder.
LoadCheck FitTest(const ProjectRecord& p, const char* text) {
    Single crane = p.WheelSpacing[1];
    crane += p.LoadPosition;
    for (int s = 2; s <= 6; ++s) crane += p.WheelSpacing[s];
    crane += p.MinCraneDistance;
    Single girder = GirderLengthSingle(p);
    if (crane < girder) return {};
    return Fail(FormatGeneral(crane) + " > " + FormatGeneral(girder) + text);
}

void DropHorizontalWithoutSpacing(ProjectRecord& p, int firstWheel, int firstSpacing) {
    for (int k = 0; k < 3; ++k)
        if (p.WheelSpacing[firstSpacing + k] == 0) p.WheelHk[firstWheel + 1 + k] = 0;
}

void ClearCrane2(ProjectRecord& p) {
    p.MinCraneDistance = 0;
    for (int w = 5; w <= 8; ++w) {
        p.WheelVk[w] = 0;
        p.WheelHk[w] = 0;
    }
    for (int s = 4; s <= 6; ++s) p.WheelSpacing[s] = 0;
}

void SetLoadsInY(ProjectRecord& p, int lastWheel) {
    bool any = false;
    for (int w = 1; w <= lastWheel; ++w) any = any || p.WheelHk[w] != 0;
    p.LoadsInY = ToBoolean(any);
}

}  // namespace

float GirderLengthSingle(const ProjectRecord& p) {
    Single girder = 0;
    for (int i = 1; i <= p.NumSpans && i <= 30; ++i) girder += static_cast<Single>(p.SpanLength[i]);
    return girder;
}

LoadCheck CheckOverheadCraneLoadRanges(const ProjectRecord& p) {
    const bool two = p.NumCranes == 2;
    if (!AtLeast(p.Psi1V, 0.8f)) return RangeFail("Psi1V", ">= 0.80", p.Psi1V);
    if (!AtLeast(p.Psi1H, 1.0f)) return RangeFail("Psi1H", ">= 1.00", p.Psi1H);
    if (LoadCheck c = CheckWheelRanges(p, 1, 1, two ? "Crane 1: " : ""); !c.ok) return c;
    if (two) {
        if (!AtLeast(p.Psi2V, 1.0f)) return RangeFail("Psi2V", ">= 1.00", p.Psi2V);
        if (!AtLeast(p.Psi2H, 1.0f)) return RangeFail("Psi2H", ">= 1.00", p.Psi2H);
        if (LoadCheck c = CheckWheelRanges(p, 5, 4, "Crane 2: "); !c.ok) return c;
        if (!Above(p.MinCraneDistance, 100.0f))
            return RangeFail("The minimum distance between the cranes", "> 100 mm", p.MinCraneDistance);
    }
    if (!AtLeast(p.GangwayLoad, 0.0f)) return RangeFail("The gangway load qk", ">= 0", p.GangwayLoad);
    if (!AtLeast(p.LoadPosition, 0.0f)) return RangeFail("The load position", ">= 0", p.LoadPosition);
    return {};
}

LoadCheck CheckMonorailLoadRanges(const ProjectRecord& p) {
    if (!AtLeast(p.Psi1V, 0.8f)) return RangeFail("Psi1V", ">= 0.80", p.Psi1V);
    if (!AtLeast(p.Psi1H, 1.0f)) return RangeFail("Psi1H", ">= 1.00", p.Psi1H);
    if (LoadCheck c = CheckWheelRanges(p, 1, 1, ""); !c.ok) return c;
    if (!AtLeast(p.LoadPosition, 0.0f)) return RangeFail("The load position", ">= 0", p.LoadPosition);
    if (!AtLeast(p.MonorailWheelN, 5.0f)) return RangeFail("The distance n", ">= 5 mm", p.MonorailWheelN);
    return {};
}

namespace {

// The overhead-crane rules after the fit test, normalising on success.
LoadCheck OverheadRules(ProjectRecord& p) {
    const auto& V = p.WheelVk;
    const auto& S = p.WheelSpacing;
    const bool two = p.NumCranes == 2;
    if (LoadCheck c = LeadingRules(p); !c.ok) return c;
    LoadCheck c = FirstFailing({
        {V[3] != 0 && S[1] == 0, " Distance between point 1/2 missing"},
        {V[3] != 0 && S[2] == 0, " Distance between point 2/3 missing"},
        {V[4] != 0 && S[3] == 0, "Distance between point 3/4 missing"},
        {V[4] != 0 && S[2] == 0, " Distance between point 2/3 missing"},
        {two && V[5] == 0, "First wheel for Crane 2 must have a vertical force!"},
        {two && S[4] != 0 && V[6] == 0, "Vertical force for Crane 2 for wheel 2 is missing!"},
        {two && S[5] != 0 && V[7] == 0, "Vertical force for Crane 2 for wheel 3 is missing!"},
        {two && S[6] != 0 && V[8] == 0, "Vertical force for Crane 2 for wheel 4 is missing!"},
        {two && V[6] != 0 && S[4] == 0, " Distance for Crane 2 between point 1/2 missing! "},
        {two && V[7] != 0 && S[4] == 0, "Distance for Crane 2 between point 1/2 missing!"},
        {two && V[7] != 0 && S[5] == 0, "Distance for Crane 2 between point 2/3 missing!"},
        {two && V[8] != 0 && S[4] == 0, " Distance for Crane 2 between point 1/2 missing! "},
        {two && V[8] != 0 && S[5] == 0, " Distance for Crane 2 between point 2/3 missing! "},
        {two && V[8] != 0 && S[6] == 0, " Distance for Crane 2 between point 3/4 missing! "},
        {two && p.MinCraneDistance <= 100, " Min distance 100 "},
    });
    if (!c.ok) return c;
    if (c = CheckOverheadCraneLoadRanges(p); !c.ok) return c;

    DropHorizontalWithoutSpacing(p, 1, 1);
    DropHorizontalWithoutSpacing(p, 5, 4);
    if (p.NumCranes == 1) ClearCrane2(p);
    SetLoadsInY(p, 8);
    return {};
}

// The monorail rules after the fit test, normalising on success.
LoadCheck MonorailRules(ProjectRecord& p) {
    const auto& V = p.WheelVk;
    const auto& S = p.WheelSpacing;
    if (LoadCheck c = LeadingRules(p); !c.ok) return c;
    LoadCheck c = FirstFailing({
        {V[3] != 0 && S[1] == 0, " Distance between point 1/2  missing"},
        {V[3] != 0 && S[2] == 0, " Distance between point 2/3 missing"},
        {V[4] != 0 && S[1] == 0, "Distance between point 1/2 missing"},
        {V[4] != 0 && S[2] == 0, "Distance between point 2/3 missing"},
        {V[4] != 0 && S[3] == 0, "Distance between point 3/4 missing"},
    });
    if (!c.ok) return c;
    if (c = CheckMonorailLoadRanges(p); !c.ok) return c;

    DropHorizontalWithoutSpacing(p, 1, 1);
    if (p.NumCranes == 1) ClearCrane2(p);
    SetLoadsInY(p, 4);
    return {};
}

const char* const kOverheadFitText = " ; The crane is outside the beam !!";
const char* const kMonorailFitText = " ; Traversen ryms ej p\xe5 traversbalken!!";

// A load dialog's check on closing. A train longer than the girder is
// mended on the spans, which cannot be reached while the dialog stays open:
// once every other rule holds, the load block is normalised as a passed
// check does it (which also clears stale crane-2 values that one crane does
// not use) and the dialog may close with the fit message. While another
// rule fails, that rule is what keeps the dialog open, so its message is
// the one shown: the fit message would send the user to the spans, which
// cannot be reached from here.
LoadCheck CloseLoads(ProjectRecord& p, const char* fitText, LoadCheck (*rules)(ProjectRecord&)) {
    LoadCheck c = FitTest(p, fitText);
    if (c.ok) return rules(p);
    ProjectRecord normalised = p;
    if (LoadCheck blocking = rules(normalised); !blocking.ok) return blocking;
    p = normalised;
    c = FitTest(p, fitText);
    c.mayClose = !c.ok;
    return c;
}

}  // namespace

LoadCheck ValidateOverheadCraneLoads(ProjectRecord& p) {
    if (LoadCheck c = FitTest(p, kOverheadFitText); !c.ok) return c;
    return OverheadRules(p);
}

LoadCheck CloseOverheadCraneLoads(ProjectRecord& p) { return CloseLoads(p, kOverheadFitText, OverheadRules); }

LoadCheck ValidateMonorailLoads(ProjectRecord& p) {
    if (LoadCheck c = FitTest(p, kMonorailFitText); !c.ok) return c;
    return MonorailRules(p);
}

LoadCheck CloseMonorailLoads(ProjectRecord& p) { return CloseLoads(p, kMonorailFitText, MonorailRules); }

}  // namespace tavrik
