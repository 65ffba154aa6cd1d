#include <cmath>

#include "geometry/section.h"
#include "geometry/section_checks.h"

namespace tavrik {
namespace {

// Limits are formed as 32-bit values before they are compared.
double Limit(double value) { return double(ToSingle(value)); }

// Compressed plate (outstand or whole web): the class-3 limit excludes equality.
Integer CompressedClass(double ratio, double l1, double l2, double l3) {
    if (ratio <= Limit(l1)) return 1;
    if (ratio <= Limit(l2)) return 2;
    if (ratio < Limit(l3)) return 3;
    return 4;
}

// Web in bending, EN 1993-1-1 Table 5.2: alpha from the plastic, psi from
// the elastic neutral axis.
Integer BendingWebClass(double q, double alpha, double psi, double eps) {
    if (alpha > 0.5) {
        if (q <= Limit(396 * eps / (13 * alpha - 1))) return 1;
        if (q <= Limit(456 * eps / (13 * alpha - 1))) return 2;
    } else {
        if (alpha < 0) return 1;
        if (q <= Limit(36 * eps / alpha)) return 1;
        if (q <= Limit(41.5 * eps / alpha)) return 2;
    }
    if (psi > -1) return q <= Limit(42 * eps / (0.67 + 0.33 * psi)) ? 3 : 4;
    return q <= Limit(62 * eps * (1 - psi) * std::sqrt(-psi)) ? 3 : 4;
}

// EN 1993-1-5 4.4, outstand flange with k_sigma = 0.43.
double OutstandRho(double ratio, double eps) {
    const double lambda = ratio / (28.4 * eps * std::sqrt(0.43));
    const double rho = lambda > 0.748 ? (lambda - 0.188) / (lambda * lambda) : 1.0;
    return rho > 1 ? 1.0 : rho;
}

// Internal element with stress ratio psi and buckling factor k.
double InternalRho(double ratio, double psi, double k, double eps) {
    const double lambda = ratio / (28.4 * eps * std::sqrt(k));
    const double rho = lambda > 0.5 + std::sqrt(0.085 - 0.055 * psi)
                           ? (lambda - 0.055 * (3 + psi)) / (lambda * lambda)
                           : 1.0;
    // EN 1993-1-5 4.4(2) caps rho at 1; just above the threshold the formula
    // gives a hair more.
    return rho > 1 ? 1.0 : rho;
}

double WebRho(double q, double psi, double eps) {
    double k;
    if (psi > 0) k = 8.2 / (1.05 + psi);
    else if (psi < -1) k = 5.98 * (1 - psi) * (1 - psi);
    else k = 7.81 - 6.29 * psi + 9.78 * psi * psi;
    return InternalRho(q, psi, k, eps);
}

// Top flange held at its tips by the plates: uniform compression, k = 4.
double PlatedFlangeRho(double ratio, double eps) { return InternalRho(ratio, 1.0, 4.0, eps); }

struct Effective {
    double w1, w2, z;  // top-fibre and bottom-fibre moduli, centroid height
};

// One moment sign. The compressed flange has lost width 2 l (thickness tf,
// mid-plane at zf); the compressed straight web reaches over bc from its
// compressed end, and the neutral axis after the flange reduction fixes its
// stress ratio.
struct WebLoss {
    double g = 0, zm = 0;  // lost length and its mid-height
};

WebLoss WebReduction(double bc, double psi, double q, double eps, double zFromAxis, bool upwards) {
    WebLoss loss;
    // No compressed straight web: nothing of it is lost.
    if (!(bc > 0)) return loss;
    const double rho = WebRho(q, psi, eps);
    const double beff = rho * bc;
    loss.g = (1 - rho) * bc;
    // 0.6 beff next to the neutral axis, 0.4 beff at the compressed end.
    double zl, zu;
    if (upwards) {
        zl = zFromAxis + 0.6 * beff;
        zu = (zFromAxis + bc) - 0.4 * beff;
    } else {
        zl = (zFromAxis - bc) + 0.4 * beff;
        zu = zFromAxis - 0.6 * beff;
    }
    loss.zm = (zu + zl) / 2;
    return loss;
}

Effective EffectiveSide(double area, double iy, double zc, double tw, double h, double flangeRho,
                        double c, double tf, double zf, double bc, double psi, double q, double eps,
                        double z1, bool upwards) {
    const double l = (1 - flangeRho) * c;
    const double dAf = 2 * l * tf;
    const double a1 = area - dAf;
    const WebLoss web = WebReduction(bc, psi, q, eps, z1, upwards);
    const double a2 = a1 - tw * web.g;
    const double z2 = (zc * area - dAf * zf - tw * web.g * web.zm) / a2;
    const double i0 = iy + area * zc * zc - tw * web.g * web.g * web.g / 12 - tw * web.g * web.zm * web.zm -
                      2 * l * tf * tf * tf / 12 - dAf * zf * zf;
    const double ieff = i0 - a2 * z2 * z2;
    return {ieff / (h - z2), ieff / z2, z2};
}

}  // namespace

void ClassifySection(Model& m) {
    ProfileRec& p = m.Work.CurrentProfile;
    const double eps = SteelOf(m, p).eps;
    const double h = p.H, tf1 = p.Tf1, tf2 = p.Tf2, tw = p.Tw, r = p.R, d = p.D;
    const double zc = p.EzEl, zpl = p.EzPl;
    const double zt = h - tf1 - r;  // upper end of the straight web
    const double zb = tf2 + r;      // lower end
    const double q = d / tw;

    // 1.-2. Flanges; plates at its tips make the top flange an internal element.
    const double top = double(p.CTop) / tf1;
    p.FlangeClassTop = IsTrue(p.Reinforced) ? CompressedClass(top, 33 * eps, 38 * eps, 42 * eps)
                                            : CompressedClass(top, 9 * eps, 10 * eps, 14 * eps);
    p.FlangeClassBottom = CompressedClass(double(p.CBottom) / tf2, 9 * eps, 10 * eps, 14 * eps);

    // 3.
    p.WebFatigueClass = q < 120 ? 1 : 4;

    // 4. Positive moment compresses the top.
    if (zpl >= zt) p.WebClassPos = 1;
    else if (zpl <= zb) p.WebClassPos = CompressedClass(q, 33 * eps, 38 * eps, 42 * eps);
    else p.WebClassPos = BendingWebClass(q, (zt - zpl) / d, (zb - zc) / (zt - zc), eps);

    // 5. Negative moment compresses the bottom.
    if (zpl >= zt) p.WebClassNeg = CompressedClass(q, 33 * eps, 38 * eps, 42 * eps);
    else if (zpl <= zb) p.WebClassNeg = 1;
    else p.WebClassNeg = BendingWebClass(q, (zpl - zb) / d, (zc - zt) / (zc - zb), eps);

    // 7.
    p.ClassPos = p.WebClassPos > p.FlangeClassTop ? p.WebClassPos : p.FlangeClassTop;
    p.ClassNeg = p.WebClassNeg > p.FlangeClassBottom ? p.WebClassNeg : p.FlangeClassBottom;
}

void CalcEffectiveSection(Model& m) {
    ProfileRec& p = m.Work.CurrentProfile;
    const double eps = SteelOf(m, p).eps;
    const double h = p.H, tf1 = p.Tf1, tf2 = p.Tf2, tw = p.Tw, r = p.R;
    const double area = p.A, iy = p.Iy, zc = p.EzEl;
    const double c1 = p.CTop, c2 = p.CBottom;
    const double q = double(p.D) / tw;

    // Positive moment: top flange and the web above the neutral axis.
    {
        const double rhoF = IsTrue(p.Reinforced) ? PlatedFlangeRho(c1 / tf1, eps) : OutstandRho(c1 / tf1, eps);
        const double zf = h - tf1 / 2;
        const double dAf = 2 * (1 - rhoF) * c1 * tf1;
        const double z1 = (zc * area - dAf * zf) / (area - dAf);
        const double bc = (h - tf1 - r) - z1;
        const double psi = bc > 0 ? -(z1 - tf2 - r) / bc : 0.0;
        const Effective e = EffectiveSide(area, iy, zc, tw, h, rhoF, c1, tf1, zf, bc, psi, q, eps, z1, true);
        p.WeffPos1 = ToSingle(e.w1);
        p.WeffPos2 = ToSingle(e.w2);
        p.EzEffPos = ToSingle(e.z);
    }
    // Negative moment: bottom flange, always an outstand, and the web below.
    {
        const double rhoF = OutstandRho(c2 / tf2, eps);
        const double zf = tf2 / 2;
        const double dAf = 2 * (1 - rhoF) * c2 * tf2;
        const double z1 = (zc * area - dAf * zf) / (area - dAf);
        const double bc = z1 - tf2 - r;
        const double psi = bc > 0 ? -((h - tf1 - r) - z1) / bc : 0.0;
        const Effective e = EffectiveSide(area, iy, zc, tw, h, rhoF, c2, tf2, zf, bc, psi, q, eps, z1, false);
        p.WeffNeg1 = ToSingle(e.w1);
        p.WeffNeg2 = ToSingle(e.w2);
        p.EzEffNeg = ToSingle(e.z);
    }
}

}  // namespace tavrik
