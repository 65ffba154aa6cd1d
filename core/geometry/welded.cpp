/*
 * Computes the properties of a welded plate I-section from its plates, with z measured up from the
 * underside. CalcWeldedSectionProperties is the entry point: it names the section and refuses
 * impossible plates before touching m.Work.CurrentProfile, then fills the record through the free
 * formula functions, several of which recompute hw and the centroid from the same six dimensions.
 * An "Iu" keeps its own bottom flange; any other series copies b1 and tf1 into b2 and tf2. If any
 * written value overflows to infinity, the record is restored from a copy taken just before
 * writing.
 */
#include "geometry/welded.h"

#include <cmath>

#include "geometry/section.h"
#include "geometry/section_checks.h"
#include "geometry/section_detail.h"
#include "geometry/section_names.h"

namespace tavrik {
using detail::Cube;
using detail::kSteelDensity;
using detail::LoadPointHeight;
using detail::MonoSymmetryTerm;

namespace {

constexpr double kWarpingFactor = 210000;  // E
constexpr double kTorsionFactor = 89100;   // G as used for G It

}  // namespace

Single CalcCentroidHeight(Single b1, Single tf1, Single tw, Single h, Single b2, Single tf2) {
    const double hw = double(h) - tf1 - tf2;
    const double a1 = double(b1) * tf1, aw = hw * tw, a2 = double(b2) * tf2;
    // Example: 700x300x15x25 with equal flanges has a1 = a2 = 7500 and aw = 9750 mm2, giving zc =
    // 8662500 / 24750 = 350 mm, half the height.
    return ToSingle((a1 * (hw + tf2 + tf1 / 2.0) + aw * (tf2 + hw / 2) + a2 * (tf2 / 2.0)) /
                    (a1 + aw + a2));
}

Single CalcSecondMomentY(Single b1, Single tf1, Single tw, Single h, Single b2, Single tf2) {
    const double zc = CalcCentroidHeight(b1, tf1, tw, h, b2, tf2);
    const double hw = double(h) - tf1 - tf2;
    const double top = hw + tf2 + tf1 / 2.0 - zc;
    const double bottom = zc - tf2 / 2.0;
    const double web = zc - tf2 - hw / 2;
    return ToSingle(double(b1) * Cube(tf1) / 12 + double(b1) * tf1 * top * top +
                    double(b2) * Cube(tf2) / 12 + double(b2) * tf2 * bottom * bottom +
                    double(tw) * Cube(hw) / 12 + hw * tw * web * web);
}

Single CalcSecondMomentZ(Single b1, Single tf1, Single tw, Single h, Single b2, Single tf2) {
    const double hw = double(h) - tf1 - tf2;
    // With h = 0 and tw = 0, hw becomes -tf1, but its term is multiplied by tw^3 = 0; this is how
    // a single flange is taken.
    return ToSingle((Cube(b1) * tf1 + Cube(b2) * tf2 + Cube(tw) * hw) / 12);
}

Single CalcMassPerMetre(Single b1, Single tf1, Single tw, Single h, Single b2, Single tf2) {
    const double hw = double(h) - tf1 - tf2;
    // Area in mm2 times 1000 mm gives the volume of one metre; 24750 mm2 gives about 195.5 kg/m.
    return ToSingle((double(b1) * tf1 + double(b2) * tf2 + hw * tw) * 1000 * kSteelDensity);
}

Single CalcWarpingStiffness(Single b1, Single tf1, Single h, Single b2, Single tf2) {
    const double if1 = Cube(b1) * tf1 / 12, if2 = Cube(b2) * tf2 / 12;
    const double hs = double(h) - tf1 / 2.0 - tf2 / 2.0;
    const double e1 = hs * if2 / (if1 + if2);  // shear centre below the top flange
    // e1 splits hs in inverse proportion to the flange stiffnesses, so the bracket equals hs^2 if1
    // if2 / (if1 + if2), the Iw that CalcWeldedSectionProperties stores.
    return ToSingle(kWarpingFactor * (e1 * e1 * if1 + (hs - e1) * (hs - e1) * if2));
}

Single CalcTorsionStiffness(Single b1, Single tf1, Single tw, Single h, Single b2, Single tf2) {
    const double hw = double(h) - tf1 - tf2;
    return ToSingle(kTorsionFactor * (double(b1) * Cube(tf1) / 3 + double(b2) * Cube(tf2) / 3 +
                                      hw * Cube(tw) / 3));
}

void CalcPlasticModulus(ProfileRec& p, Single b1, Single tf1, Single tw, Single h, Single b2, Single tf2) {
    const double hw = double(h) - tf1 - tf2;
    // Example: 700x300x15x25 gives 300·25·675 + 15·650²/4 = 5062500 + 1584375 = 6646875 mm3.
    if (b1 == b2 && tf1 == tf2) {
        // Exact b tf (h - tf) + tw hw^2 / 4. The shortcut (Af + Aw/4) hs would
        // overstate the web's share by tw hw tf / 4 and with it the resistance.
        p.WplY = ToSingle(double(b1) * tf1 * (double(h) - tf1) + double(tw) * hw * hw / 4);
        p.EzPl = ToSingle(double(h) / 2);
        return;
    }
    const double a1 = double(b1) * tf1, aw = hw * tw, a2 = double(b2) * tf2;
    const double area = a1 + a2 + aw, half = area / 2;
    double zpl;
    double w;
    // The axis lies where the area below it equals half the total area. Each branch takes the
    // plate that this half falls in, and w sums the first moments of both halves about the axis.
    if (half <= a2) {  // in the bottom flange
        zpl = half / b2;
        w = double(b2) * zpl * zpl / 2 + double(b2) * (tf2 - zpl) * (tf2 - zpl) / 2 +
            aw * std::fabs(tf2 + hw / 2 - zpl) + a1 * std::fabs(tf2 + hw + tf1 / 2.0 - zpl);
    } else if (half <= a2 + aw) {  // in the web
        // Example: Iu 700x300x200x15x25x25 has half = 11125 mm2, past a2 = 5000 but within a2 + aw
        // = 14750, so zpl = 675 - 3625 / 15 ≈ 433.3 mm.
        zpl = (tf2 + hw) - (a2 + aw - half) / tw;
        const double below = zpl - tf2, above = tf2 + hw - zpl;
        w = a2 * std::fabs(zpl - tf2 / 2.0) + double(tw) * below * below / 2 +
            double(tw) * above * above / 2 + a1 * std::fabs(tf2 + hw + tf1 / 2.0 - zpl);
    } else {  // in the top flange, measured down from the top
        zpl = double(h) - (area - half) / b1;
        const double below = zpl - tf2 - hw, above = double(h) - zpl;
        w = a2 * std::fabs(zpl - tf2 / 2.0) + aw * std::fabs(tf2 + hw / 2 - zpl) +
            double(b1) * below * below / 2 + double(b1) * above * above / 2;
    }
    p.WplY = ToSingle(w);
    p.EzPl = ToSingle(zpl);
}

SectionCheck CalcWeldedSectionProperties(Model& m) {
    ProfileRec& p = m.Work.CurrentProfile;
    const bool mono = p.Series == "Iu";
    const Single h = p.H, b1 = p.B1, tw = p.Tw, tf1 = p.Tf1;
    const Single b2 = mono ? p.B2 : p.B1;
    const Single tf2 = mono ? p.Tf2 : p.Tf1;
    // Example: tw = 15 gives r = 6 mm, which enters d, both outstands and the plate check.
    const Single r = ToSingle(0.4 * tw);  // root allowance of the welds

    Text name = WeldedSectionName(p);
    if (IsTrue(p.Reinforced)) name += p.ReinfText;
    // Nothing is written before the plates are known to form a section.
    SectionCheck check = CheckPlateGeometry(name, h, b1, b2, tw, tf1, tf2, r);
    if (check.ok && IsTrue(p.Reinforced))
        check = CheckReinforcementPlates(name, h, tf1, tf2, p.PlateH, p.PlateT);
    if (!check.ok) return check;
    // The copy holds the record as it came in; a non-finite result below puts it back whole.
    const ProfileRec before = p;

    // 1. Name and symmetry.
    p.DisplayName = name;
    p.B2 = b2;
    p.Tf2 = tf2;

    // 2.-4.
    const double hw = double(h) - tf1 - tf2;
    p.R = r;
    p.Hw = ToSingle(hw);
    p.D = ToSingle(hw - 2.0 * p.R);
    p.CTop = ToSingle(b1 / 2.0 - p.R - tw / 2.0);
    p.CBottom = ToSingle(b2 / 2.0 - p.R - tw / 2.0);
    p.Av = ToSingle(double(m.Project.EtaShear) * hw * tw);
    p.It = ToSingle((double(b1) * Cube(tf1) + double(b2) * Cube(tf2) + hw * Cube(tw)) / 3);
    p.TfMax = tf2 > tf1 ? tf2 : tf1;

    // 5.-9.
    CalcPlasticModulus(p, b1, tf1, tw, h, b2, tf2);
    p.A = ToSingle(double(b2) * tf2 + double(tf1) * b1 + hw * tw);
    p.Iy = CalcSecondMomentY(b1, tf1, tw, h, b2, tf2);
    p.Iz = CalcSecondMomentZ(b1, tf1, tw, h, b2, tf2);
    p.IzTopFlange = CalcSecondMomentZ(b1, tf1, 0, 0, 0, 0);
    p.IzBottomFlange = CalcSecondMomentZ(b2, tf2, 0, 0, 0, 0);
    p.GIt = CalcTorsionStiffness(b1, tf1, tw, h, b2, tf2);
    p.EIw = CalcWarpingStiffness(b1, tf1, h, b2, tf2);
    p.Mass = CalcMassPerMetre(b1, tf1, tw, h, b2, tf2);
    p.Reserved3 = 0;
    p.Reserved4 = 0;
    p.EzEl = CalcCentroidHeight(b1, tf1, tw, h, b2, tf2);
    const double zc = p.EzEl;

    // 10.-11.
    p.WplZTopFlange = ToSingle(double(b1) * b1 * tf1 / 4);
    p.WplZBottomFlange = ToSingle(double(b2) * b2 * tf2 / 4);
    p.WelY1 = ToSingle(double(p.Iy) / (double(h) - zc));
    p.WelY2 = ToSingle(double(p.Iy) / zc);
    p.WelYMin = p.WelY1 < p.WelY2 ? p.WelY1 : p.WelY2;

    // 12.-16. Warping, shear centre, load point and mono-symmetry.
    const double hs = double(h) - tf1 / 2.0 - tf2 / 2.0;
    const double if1 = p.IzTopFlange, if2 = p.IzBottomFlange;
    p.Iw = ToSingle(hs * hs * if1 * if2 / (if1 + if2));
    const double betaT = if1 / (if1 + if2), betaB = if2 / (if1 + if2);
    // Height of the shear centre above the centroid. Equal flanges give betaT = 0.5, so
    // 700x300x15x25 gives 12.5 + 337.5 - 350 = 0.
    p.Zs = ToSingle(tf2 / 2.0 + hs * betaT - zc);
    p.Zg = ToSingle(LoadPointHeight(m, h, tf2, zc, p.Zs));
    // ZjPos takes the top flange's share as the compressed flange and ZjNeg the bottom flange's;
    // equal flanges give zero for both.
    p.ZjPos = ToSingle(MonoSymmetryTerm(betaT, hs));
    p.ZjNeg = ToSingle(MonoSymmetryTerm(betaB, hs));
    p.IzLoadedFlange = m.Project.CraneType == 1 ? p.IzTopFlange : p.IzBottomFlange;

    // withResults is false because the resistances are computed later, in CalcSection.
    if (!SectionValuesFinite(p, false)) {
        p = before;
        return NotRepresentable(name);
    }
    return {};
}

}  // namespace tavrik
