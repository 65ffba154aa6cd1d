/*
 * Checks a section's dimensions against the minimums of its input boxes and turns a refusal into
 * the text the profile dialog shows. RefusedDimensionRule returns the first failing rule constant,
 * and RefusedDimensionMessage rewrites only the two reinforcement rules into a sentence naming the
 * section.
 */
#include "geometry/dimension_rules.h"

#include "geometry/section_names.h"

namespace tavrik {
namespace {

// Written so that NaN never passes.
bool AtLeast(Single v, Single lo) { return v >= lo; }

}  // namespace

bool PlateHeightAccepted(Single hr, Single h) { return hr >= kMinReinfHeight && hr < h / 2; }

// Series other than "Is" and "Iu" skip the plate limits but still face the reinforcement check;
// "Is" leaves B2 and Tf2 untested.
std::string RefusedDimensionRule(const ProfileRec& p) {
    if (p.Series == "Is") {
        if (!AtLeast(p.H, kMinSectionHeight)) return kRuleIsH;
        if (!AtLeast(p.B1, kMinFlangeWidth)) return kRuleB;
        if (!AtLeast(p.Tw, kMinPlateThickness)) return kRuleTw;
        if (!AtLeast(p.Tf1, kMinPlateThickness)) return kRuleTf1;
    } else if (p.Series == "Iu") {
        if (!AtLeast(p.H, kMinSectionHeight)) return kRuleIuH;
        if (!AtLeast(p.B1, kMinFlangeWidth)) return kRuleB;
        if (!AtLeast(p.B2, kMinFlangeWidth)) return kRuleB2;
        if (!AtLeast(p.Tw, kMinPlateThickness)) return kRuleTw;
        if (!AtLeast(p.Tf1, kMinPlateThickness)) return kRuleTf1;
        if (!AtLeast(p.Tf2, kMinPlateThickness)) return kRuleTf2;
    }
    if (IsTrue(p.Reinforced)) {
        if (!PlateHeightAccepted(p.PlateH, p.H)) return kRuleHr;
        if (!AtLeast(p.PlateT, kMinReinfThickness)) return kRuleTr;
    }
    return {};
}

std::string RefusedDimensionMessage(const ProfileRec& p) {
    std::string rule = RefusedDimensionRule(p);
    // The result is compared with the rule texts, so an empty result and every welded-plate rule
    // are returned unchanged.
    if (rule != kRuleHr && rule != kRuleTr) return rule;
    const bool welded = p.Series == "Is" || p.Series == "Iu";
    const std::string name = welded ? WeldedSectionName(p) : p.Name;
    const std::string plates = "Section " + name + ": the reinforcement plates ";
    if (rule == kRuleTr)
        return plates + "tr = " + ShortNumberText(p.PlateT) + " mm are too thin: tr >= 0.5 mm.";
    return plates + "hr = " + ShortNumberText(p.PlateH) + " mm do not fit: 10 <= hr < H/2 = " +
           ShortNumberText(p.H / 2) + " mm.";
}

}  // namespace tavrik
