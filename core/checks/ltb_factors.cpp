/*
 * Sets the default C1, C2 and C3 factors on the project record, evaluates the elastic critical
 * moment from section constants and those factors, and turns a critical moment into chi_LT by one
 * of two curve procedures that the project's LTBCurveCase selects. The sign of the moment decides,
 * through ChooseCase, which flange width and section modulus feed the curve choice and the
 * slenderness. CalcChiLTGeneral and CalcChiLTRolledWelded read Mcr, and Kc for the second, from
 * m.Work.CurrentProfile and write ChiLT back, so that profile must already hold its Mcr.
 */
#include "checks/ltb_factors.h"

#include <cmath>

#include "geometry/section.h"

namespace tavrik {
namespace {

constexpr double kE = 210000.0;
constexpr double kPi = 3.1415927;

// b is the flange width that picks the buckling curve through h/b, and w is the section modulus
// used in the slenderness; both belong to the side that the sign of the moment selects.
struct Case {
    double b, w;
};

Case ChooseCase(const ProfileRec& p, bool positive) {
    return positive ? Case{p.B1, p.WyPos} : Case{p.B2, p.WyNeg};
}

}  // namespace

void SetDefaultCFactors(Model& m) { SetDefaultCFactors(m.Project); }

void SetDefaultCFactors(ProjectRecord& P) {
    // CraneType 1 takes the overhead-crane values; every other value takes the hoist values.
    const bool overhead = P.CraneType == 1;
    if (P.NumSpans == 1) {
        // Simply supported: uniform load (overhead crane) or central point load (hoist).
        P.C1EndPos = overhead ? 1.12f : 1.35f;
        P.C2EndPos = overhead ? 0.45f : 0.59f;
        P.C3EndPos = overhead ? 0.525f : 0.411f;
        return;
    }
    // One end fixed; the support moment as a linear diagram with psi = 0
    // (end spans) and psi = 0.5 (inner spans).
    P.C1EndPos = P.C1MidPos = overhead ? 1.85f : 1.46f;
    P.C2EndPos = P.C2MidPos = overhead ? 1.01f : 0.93f;
    P.C3EndPos = P.C3MidPos = overhead ? 0.64f : 1.53f;
    P.C1EndNeg = 1.77f;
    P.C3EndNeg = 1.0f;
    P.C1MidNeg = 1.31f;
    P.C3MidNeg = 1.0f;
}

double CriticalMoment(double L, double Iz, double It, double Iw, double C1, double C2, double C3, double zg,
                      double zj, bool endMomentForm) {
    // E / 2.6 equals E / (2 (1 + 0.3)), the shear modulus for a Poisson's ratio of 0.3.
    const double G = kE / 2.6;
    const double pi2 = kPi * kPi;
    // These are the bracket terms without the load-height term; when t is 0 the bracket reduces to
    // sqrt(base).
    const double base = Iw / Iz + L * L * G * It / (pi2 * kE * Iz);
    double bracket;
    if (endMomentForm) {
        const double t = C3 * zj;
        bracket = std::sqrt(base + t * t) + t;
    } else {
        const double t = C2 * zg - C3 * zj;
        bracket = std::sqrt(base + t * t) - t;
    }
    // The prefactor falls with L squared, so doubling L divides it by four before the bracket's
    // own change.
    return C1 * pi2 * kE * Iz / (L * L) * bracket;
}

namespace {

Single ChiGeneral(const ProfileRec& p, double fy, Single mcr, bool positive) {
    const Case c = ChooseCase(p, positive);
    const bool welded = IsWeldedSeries(p.Series);
    // Example: H = 500 and b = 200 give h/b = 2.5, which is above 2, so a welded section gets 0.76
    // and a rolled one 0.34.
    const double hb = static_cast<double>(p.H) / c.b;
    // EN 1993-1-1 Tables 6.3 and 6.4: curves a/b rolled, c/d welded.
    const double alpha = welded ? (hb <= 2 ? 0.49 : 0.76) : (hb <= 2 ? 0.21 : 0.34);
    // lambda, and then phi, are rounded to Single before the next step uses them.
    const auto lambda = static_cast<Single>(std::sqrt(c.w * fy / mcr));
    const double l = lambda;
    const auto phi = static_cast<Single>(0.5 * (1 + alpha * (l - 0.2) + l * l));
    const double f = phi;
    auto chi = static_cast<Single>(1 / (f + std::sqrt(f * f - l * l)));
    // The formula gives exactly 1 at l = 0.2: phi = 0.52 and sqrt(0.2704 - 0.04) = 0.48. Below 0.2
    // the result exceeds 1, so it is capped.
    if (chi > 1.0f) chi = 1.0f;
    return chi;
}

Single ChiRolledWelded(const ProjectRecord& P, const ProfileRec& p, double fy, Single mcr, Single kc,
                       bool positive) {
    const Case c = ChooseCase(p, positive);
    const bool welded = IsWeldedSeries(p.Series);
    const double hb = static_cast<double>(p.H) / c.b;
    // EN 1993-1-1 Table 6.5: curves b/c rolled, c/d welded.
    const double alpha = welded ? (hb <= 2 ? 0.49 : 0.76) : (hb <= 2 ? 0.34 : 0.49);
    // The plateau length and beta come from the project record, so each project can set them.
    const double lambda0 = welded ? P.LambdaLT0Welded : P.LambdaLT0Rolled;
    const double beta = welded ? P.BetaWelded : P.BetaRolled;

    const double l = std::sqrt(c.w * fy / mcr);
    const double phi = 0.5 * (1 + alpha * (l - lambda0) + beta * l * l);
    auto chi = static_cast<Single>(1 / (phi + std::sqrt(phi * phi - beta * l * l)));
    if (chi > 1.0f) chi = 1.0f;
    // Moment distribution between the lateral restraints, 6.3.2.3 (2).
    auto f = static_cast<Single>(1 - 0.5 * (1 - static_cast<double>(kc)) * (1 - 2.0 * (l - 0.8) * (l - 0.8)));
    if (f > 1.0f) f = 1.0f;
    chi = static_cast<Single>(static_cast<double>(chi) / static_cast<double>(f));
    // chi is capped both at 1 / lambda^2 and at 1, after the division by f.
    if (chi > 1 / (l * l)) chi = static_cast<Single>(1 / (l * l));
    if (chi > 1.0f) chi = 1.0f;
    return chi;
}

}  // namespace

Single ReductionFactorLT(const ProjectRecord& P, const ProfileRec& p, double fy, Single mcr, Single kc,
                         bool positive) {
    return P.LTBCurveCase == 2 ? ChiGeneral(p, fy, mcr, positive) : ChiRolledWelded(P, p, fy, mcr, kc, positive);
}

void CalcChiLTGeneral(Model& m, bool positive) {
    ProfileRec& p = m.Work.CurrentProfile;
    // Reads the Mcr already stored on the current profile and overwrites ChiLT in place.
    p.ChiLT = ChiGeneral(p, SteelOf(m, p).fy, p.Mcr, positive);
}

void CalcChiLTRolledWelded(Model& m, bool positive) {
    ProfileRec& p = m.Work.CurrentProfile;
    p.ChiLT = ChiRolledWelded(m.Project, p, SteelOf(m, p).fy, p.Mcr, p.Kc, positive);
}

}  // namespace tavrik
