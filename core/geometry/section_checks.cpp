/*
 * Builds the refusals that stop a section calculation before impossible plates, reinforcement or
 * design factors reach the property formulas, and the finiteness test run after them. Each check
 * returns its first failed condition as a SectionCheck whose message starts with "Section <name>:
 * ", or a default SectionCheck, which is ok, when all conditions hold. Dimensions are tested in a
 * fixed order, so each derived length is formed only from values already known to be finite and
 * positive. SectionValuesFinite and NotRepresentable are used together when a calculation has
 * produced a value beyond the 32-bit range.
 */
#include "geometry/section_checks.h"

#include <cmath>

#include "files/number_format.h"
#include "geometry/section_names.h"

namespace tavrik {
namespace {

SectionCheck Refuse(const Text& name, const std::string& why) {
    return {false, "Section " + name + ": " + why};
}

// A length to 0.01 mm without trailing zeros: "145 mm", "-2.5 mm".
std::string Mm(double v) {
    // Example: text 145.00 loses its zeros and then the point, giving "145 mm", and 2.50 gives
    // "2.5 mm". Text without a point is left whole, so the zeros of 100 are kept.
    std::string t = FormatNumber(v, "0.00");
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t + " mm";
}

// NaN fails both tests, so it is refused like zero or a negative value.
bool PositiveFinite(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

SectionCheck CheckPlateGeometry(const Text& name, Single h, Single b1, Single b2, Single tw,
                                Single tf1, Single tf2, Single r) {
    const struct {
        const char* what;
        Single v;
    } dims[] = {{"the height h", h},          {"the top flange width b1", b1},
                {"the bottom flange width b2", b2}, {"the web thickness tw", tw},
                {"the top flange thickness tf1", tf1}, {"the bottom flange thickness tf2", tf2}};
    for (const auto& d : dims)
        if (!PositiveFinite(d.v))
            return Refuse(name, std::string(d.what) + " = " + ShortNumberText(d.v) + " mm is not a positive length.");
    // A root radius of zero is allowed, unlike the other dimensions.
    if (!std::isfinite(r) || r < 0)
        return Refuse(name, "the root radius r = " + ShortNumberText(r) + " mm is not a length.");
    const double hw = double(h) - double(tf1) - double(tf2);
    // Example: h = 50 with tf1 = tf2 = 25 gives hw = 0 and is refused; the negated comparison
    // would also refuse NaN.
    if (!(hw > 0))
        return Refuse(name, "the flanges tf1 + tf2 = " + Mm(double(tf1) + double(tf2)) +
                                " leave no web within the height h = " + Mm(h) + ".");
    // r is taken off both ends of the web: h = 700, tf1 = tf2 = 25 and r = 27 give d = 650 - 54 =
    // 596 mm.
    const double d = hw - 2.0 * double(r);
    if (!(d > 0))
        return Refuse(name, "the straight web depth d = h - tf1 - tf2 - 2r = " + Mm(d) + " is not positive.");
    const double c1 = double(b1) / 2 - double(r) - double(tw) / 2;
    if (!(c1 > 0))
        return Refuse(name, "the top flange outstand c = b1/2 - r - tw/2 = " + Mm(c1) + " is not positive.");
    const double c2 = double(b2) / 2 - double(r) - double(tw) / 2;
    if (!(c2 > 0))
        return Refuse(name, "the bottom flange outstand c = b2/2 - r - tw/2 = " + Mm(c2) + " is not positive.");
    return {};
}

SectionCheck CheckReinforcementPlates(const Text& name, Single h, Single tf1, Single tf2, Single hr,
                                      Single tr) {
    if (!PositiveFinite(hr))
        return Refuse(name, "the reinforcement plate height hr = " + ShortNumberText(hr) + " mm is not a positive length.");
    if (!PositiveFinite(tr))
        return Refuse(name, "the reinforcement plate thickness tr = " + ShortNumberText(tr) + " mm is not a positive length.");
    // hr equal to H/2 is refused as well; with h = 700 the plates must be lower than 350 mm.
    if (!(double(hr) < double(h) / 2))
        return Refuse(name, "the reinforcement plates (hr = " + Mm(hr) +
                                ") must be lower than half the section height (H/2 = " + Mm(double(h) / 2) + ").");
    // The plates hang from the mid-plane of the top flange.
    if (double(h) - double(tf1) / 2 - double(hr) < double(tf2))
        return Refuse(name, "the reinforcement plates (hr = " + Mm(hr) + ") reach into the bottom flange.");
    return {};
}

SectionCheck CheckDesignValues(const Text& name, const Model& m) {
    const ProjectRecord& P = m.Project;
    const struct {
        const char* what;
        Single v;
    } values[] = {{"the yield strength fyk", P.Fyk}, {"epsilon = sqrt(235 / fyk)", m.Work.Epsilon},
                  {"the shear factor eta", P.EtaShear}, {"gamma_M0", P.GammaM0},
                  {"gamma_M1", P.GammaM1}};
    for (const auto& v : values)
        if (!PositiveFinite(v.v))
            return Refuse(name, std::string(v.what) + " = " + ShortNumberText(v.v) + " is not a positive number.");
    return {};
}

// A withResults of false suits a record whose resistances are not yet formed, as after the welded
// property step.
bool SectionValuesFinite(const ProfileRec& p, bool withResults) {
    const Single geometry[] = {
        p.B2, p.Tf2, p.R, p.TfMax, p.A, p.It, p.Iy, p.Iz, p.IzLoadedFlange, p.IzTopFlange,
        p.IzBottomFlange, p.Iw, p.GIt, p.EIw, p.Mass, p.EzEl, p.EzPl, p.Hw, p.D, p.CTop,
        p.CBottom, p.Av, p.WelY1, p.WelY2, p.WelYMin, p.WplY, p.WplZTopFlange,
        p.WplZBottomFlange, p.Zs, p.Zg, p.ZjPos, p.ZjNeg};
    for (Single v : geometry)
        if (!std::isfinite(v)) return false;
    if (!withResults) return true;
    const Single results[] = {p.WyPos,  p.WyNeg,      p.VzRd,          p.VplzRd,
                              p.MyRdPos, p.MyRdPosTop, p.MyRdPosBottom, p.MyRdNeg,
                              p.MyRdNegTop, p.MyRdNegBottom, p.MzRd};
    for (Single v : results)
        if (!std::isfinite(v)) return false;
    // The effective section is only formed, and only read, for class 4.
    if (p.ClassPos == 4 || p.ClassNeg == 4) {
        // These fields are tested only when either class is 4, so whatever values they hold in a
        // class 1 to 3 record cannot make it fail.
        const Single effective[] = {p.WeffPos1, p.WeffPos2, p.EzEffPos,
                                    p.WeffNeg1, p.WeffNeg2, p.EzEffNeg};
        for (Single v : effective)
            if (!std::isfinite(v)) return false;
    }
    return true;
}

SectionCheck NotRepresentable(const Text& name) {
    return Refuse(name, "its properties lie beyond the range of the program's numbers.");
}

}  // namespace tavrik
