#include "geometry/dimension_rules.h"

namespace tavrik {
namespace {

// Written so that NaN never passes.
bool AtLeast(Single v, Single lo) { return v >= lo; }

}  // namespace

bool PlateHeightAccepted(Single hr, Single h) { return hr >= kMinReinfHeight && hr < h / 2; }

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

}  // namespace tavrik
