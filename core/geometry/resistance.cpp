#include <algorithm>
#include <cmath>

#include "geometry/section.h"
#include "geometry/section_checks.h"

namespace tavrik {
namespace {

struct Moments {
    double w, top, bottom;  // governing modulus, top-fibre and bottom-fibre moduli
};

Moments BendingModuli(Integer cls, const ProfileRec& p, Single weff1, Single weff2) {
    if (cls == 1 || cls == 2) return {p.WplY, p.WplY, p.WplY};
    if (cls == 4) {
        const double w1 = weff1, w2 = weff2;
        return {((w1 + w2) - std::fabs(w1 - w2)) * 0.5, w1, w2};
    }
    return {p.WelYMin, p.WelY1, p.WelY2};
}

}  // namespace

void CalcSectionResistance(Model& m) {
    ProfileRec& p = m.Work.CurrentProfile;
    const ProjectRecord& P = m.Project;
    const SectionSteel steel = SteelOf(m, p);
    const double fy = steel.fy, eps = steel.eps, eta = P.EtaShear;
    const double gammaM0 = P.GammaM0, gammaM1 = P.GammaM1;

    // 1.-2. Strong axis, kNm without partial factor.
    const Moments pos = BendingModuli(p.ClassPos, p, p.WeffPos1, p.WeffPos2);
    p.WyPos = ToSingle(pos.w);
    p.MyRdPos = ToSingle(fy * pos.w / 1e6);
    p.MyRdPosTop = ToSingle(fy * pos.top / 1e6);
    p.MyRdPosBottom = ToSingle(fy * pos.bottom / 1e6);
    const Moments neg = BendingModuli(p.ClassNeg, p, p.WeffNeg1, p.WeffNeg2);
    p.WyNeg = ToSingle(neg.w);
    p.MyRdNeg = ToSingle(fy * neg.w / 1e6);
    p.MyRdNegTop = ToSingle(fy * neg.top / 1e6);
    p.MyRdNegBottom = ToSingle(fy * neg.bottom / 1e6);

    // 3. Weak axis of the flange the wheels act on, by the positive-moment
    // class. A monorail's wheels bend the bottom flange, which that class does
    // not see (it is in tension under positive moment): its own class counts
    // too, so a slender bottom flange never gets its plastic resistance.
    const bool monorail = P.CraneType != 1;
    const double wz = monorail ? p.WplZBottomFlange : p.WplZTopFlange;
    const int flangeClass = monorail ? std::max<int>(p.ClassPos, p.FlangeClassBottom) : p.ClassPos;
    p.MzRd = ToSingle(flangeClass == 1 || flangeClass == 2 ? fy * wz / 1e6 : fy * wz / 1e6 / 1.5);

    // 4.-5. Shear, kN with partial factor.
    const double plastic = (fy / std::sqrt(3.0)) * double(p.Av) / gammaM0 / 1000;
    p.VplzRd = ToSingle(plastic);
    const double hw = p.Hw, tw = p.Tw;
    const Single slenderness = ToSingle(hw / tw);
    const Single limit = ToSingle(72 * eps / eta);
    if (limit > slenderness) {
        p.VzRd = ToSingle(plastic);
        return;
    }
    // Shear buckling, EN 1993-1-5 5.3 with stiffeners at the supports only.
    const double lambdaW = hw / (86.4 * tw * eps);
    double chiW;
    if (lambdaW < 0.83 / eta) chiW = eta;
    else if (P.BeamSupport == 1 || lambdaW < 1.08) chiW = 0.83 / lambdaW;  // non-rigid end post
    else chiW = 1.37 / (0.7 + lambdaW);
    p.VzRd = ToSingle(chiW * hw * tw * fy / std::sqrt(3.0) / gammaM1 / 1000);
}

SectionCheck CalcSection(Model& m) {
    ProfileRec& p = m.Work.CurrentProfile;
    const Text name = p.DisplayName;
    SectionCheck check = CheckPlateGeometry(name, p.H, p.B1, p.B2, p.Tw, p.Tf1, p.Tf2, p.R);
    if (check.ok && IsTrue(p.Reinforced))
        check = CheckReinforcementPlates(name, p.H, p.Tf1, p.Tf2, p.PlateH, p.PlateT);
    if (check.ok) check = CheckDesignValues(name, m);
    if (!check.ok) return check;

    const ProfileRec before = p;
    if (IsTrue(p.Reinforced)) CalcReinforcedSectionProperties(m);
    ClassifySection(m);
    if (p.ClassPos == 4 || p.ClassNeg == 4) CalcEffectiveSection(m);
    CalcSectionResistance(m);
    if (!SectionValuesFinite(p, true)) {
        p = before;
        return NotRepresentable(name);
    }
    return {};
}

void MarkUsedProfiles(Model& m) {
    ProjectRecord& P = m.Project;
    for (int i = P.ProfileLibrary.lbound(); i <= P.ProfileLibrary.ubound(); ++i) {
        ProfileRec& entry = P.ProfileLibrary[i];
        entry.UsedInProject = kFalse;
        for (int j = 1; j <= P.NumSpans; ++j) {
            // A span count beyond the span rows (a damaged file) marks nothing more.
            if (!P.SpanProfile.inRange(j)) break;
            if (P.SpanProfile[j].DisplayName == entry.DisplayName) entry.UsedInProject = kTrue;
        }
    }
}

SectionCheck RecomputeProfile(Model& m, ProfileRec& profile) {
    const ProfileRec saved = m.Work.CurrentProfile;
    m.Work.CurrentProfile = profile;
    SectionCheck check;
    if (IsWeldedSeries(m.Work.CurrentProfile.Series)) {
        check = CalcWeldedSectionProperties(m);
    } else {
        const std::string name = m.Work.CurrentProfile.Name;
        check = GetProfileFromTable(m, name);
        if (check.ok) CalcRolledSectionProperties(m);
    }
    if (check.ok) check = CalcSection(m);
    if (!check.ok) {
        m.Work.CurrentProfile = saved;
        return check;
    }
    profile = m.Work.CurrentProfile;
    return check;
}

}  // namespace tavrik
