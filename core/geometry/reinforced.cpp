#include <cmath>
#include <limits>

#include "geometry/section.h"
#include "geometry/section_checks.h"
#include "geometry/section_detail.h"

namespace tavrik {
namespace {

struct Strip {
    double w, t, zb;  // width, height, bottom level
    double top() const { return zb + t; }
    double mid() const { return zb + t / 2; }
};

}  // namespace

void CalcReinforcedSectionProperties(Model& m) {
    ProfileRec& p = m.Work.CurrentProfile;
    const double h = p.H, b1 = p.B1, b2 = p.B2, tw = p.Tw, tf1 = p.Tf1, tf2 = p.Tf2;
    const double hr = p.PlateH, tr = p.PlateT, hw = p.Hw;
    const double zc = p.EzEl, area = p.A;

    // 1.-5. Two plates hr x tr hanging from the mid-plane of the top flange.
    const double ap = 2 * hr * tr;
    const double zp = h - tf1 / 2 - hr / 2;
    const double zcNew = (zc * area + zp * ap) / (area + ap);
    p.Iy = ToSingle(double(p.Iy) + area * (zc - zcNew) * (zc - zcNew) + 2 * tr * detail::Cube(hr) / 12 +
                    ap * (zp - zcNew) * (zp - zcNew));
    p.A = ToSingle(area + ap);
    // The plates weigh as much as the plates of a welded section.
    p.Mass = ToSingle(double(p.Mass) + ap * 1000 * detail::kSteelDensity);
    p.EzEl = ToSingle(zcNew);
    const double zcs = p.EzEl;
    p.WelY1 = ToSingle(double(p.Iy) / (h - zcs));
    p.WelY2 = ToSingle(double(p.Iy) / zcs);
    p.WelYMin = p.WelY1 < p.WelY2 ? p.WelY1 : p.WelY2;

    // 6.-7. Torsion and the weak axis: the plates stand at b1/2 + tr/2.
    p.It = ToSingle(double(p.It) + 2 * hr * detail::Cube(tr) / 3);
    const double arm = b1 / 2 + tr / 2;
    const double dI = 2 * (detail::Cube(tr) * hr / 12 + arm * arm * tr * hr);
    p.Iz = ToSingle(double(p.Iz) + dI);
    p.IzTopFlange = ToSingle(double(p.IzTopFlange) + dI);

    // 8.-13. Warping, shear centre, load point and mono-symmetry.
    const double hs = h - tf1 / 2 - tf2 / 2;
    const double if1 = p.IzTopFlange, if2 = p.IzBottomFlange;
    p.Iw = ToSingle(hs * hs * if1 * if2 / (if1 + if2));
    const double betaT = if1 / (if1 + if2), betaB = if2 / (if1 + if2);
    p.EIw = ToSingle(210000 * (if1 * (hs * betaB) * (hs * betaB) + if2 * (hs * betaT) * (hs * betaT)));
    p.Zs = ToSingle(tf2 / 2 + hs * betaT - zcs);
    p.Zg = ToSingle(detail::LoadPointHeight(m, h, tf2, zcs, p.Zs));
    p.ZjPos = ToSingle(detail::MonoSymmetryTerm(betaT, hs));
    p.ZjNeg = ToSingle(detail::MonoSymmetryTerm(betaB, hs));
    p.IzLoadedFlange = m.Project.CraneType == 1 ? p.IzTopFlange : p.IzBottomFlange;

    // 14.
    p.WplZTopFlange = ToSingle(double(p.WplZTopFlange) + hr * tr * (b1 + tr));

    // 15. Plastic neutral axis by a stepped search over five strips.
    const Strip tallPlates[] = {
        {b1, tf1 / 2, h - tf1 / 2},                  // upper half of the top flange
        {b1 + 2 * tr, tf1 / 2, h - tf1},             // lower half with the plates beside it
        {tw + 2 * tr, hr - tf1 / 2, h - tf1 / 2 - hr},  // web between the plates
        {tw, hw - (hr - tf1 / 2), tf2},              // web below the plates
        {b2, tf2, 0},                                // bottom flange
    };
    // Plates shorter than half the flange end beside the flange: strips of
    // negative height would misplace the axis when it lies in the flange.
    const Strip shortPlates[] = {
        {b1, tf1 / 2, h - tf1 / 2},              // upper half of the top flange
        {b1 + 2 * tr, hr, h - tf1 / 2 - hr},     // flange with the plates beside it
        {b1, tf1 / 2 - hr, h - tf1},             // flange below the plates
        {tw, hw, tf2},                           // web
        {b2, tf2, 0},                            // bottom flange
    };
    const Strip(&strips)[5] = hr >= tf1 / 2 ? tallPlates : shortPlates;
    double total = 0;
    for (const Strip& s : strips) total += s.w * s.t;
    const auto areaBelow = [&](double z) {
        double s = 0;
        for (const Strip& st : strips) {
            if (st.top() <= z) s += st.w * st.t;
            else if (st.zb < z) s += st.w * (z - st.zb);
        }
        return s;
    };
    // The level is a 32-bit value stepped by 0.1; it drifts from exact tenths
    // as the stored sums round, which the stored results keep.
    Single z = 2.0f;
    double below = 0;
    bool found = true;
    while (below < total / 2) {
        const Single next = ToSingle(double(z) + 0.1);
        if (!(next > z) || double(next) > h) {  // past the top, or too large to step
            found = false;
            break;
        }
        z = next;
        below = areaBelow(z);
    }
    if (!found) {
        // No level found: leave values that the section calculation refuses.
        p.EzPl = p.WplY = std::numeric_limits<Single>::quiet_NaN();
        return;
    }
    const double zpl = z;
    double wpl = 0;
    for (const Strip& s : strips) {
        if (s.zb < zpl && zpl < s.top())
            wpl += s.w * (zpl - s.zb) * (zpl - s.zb) / 2 + s.w * (s.top() - zpl) * (s.top() - zpl) / 2;
        else if (s.zb >= zpl)
            wpl += s.w * s.t * (s.mid() - zpl);
        else
            wpl += s.w * s.t * (zpl - s.mid());
    }
    p.EzPl = z;
    p.WplY = ToSingle(wpl);
}

}  // namespace tavrik
