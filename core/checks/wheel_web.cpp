// The web of every span under the heaviest wheel of the overhead crane(s):
// EN 1993-6 5.7.1 with the resistance to transverse forces of EN 1993-1-5
// section 6, load type (a), transverse stiffeners at the supports only.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_error.h"
#include "checks/check_rows.h"
#include "checks/design_checks.h"
#include "checks/wheel_load.h"
#include "geometry/section.h"
#include "geometry/section_checks.h"
#include "loads/crane_use.h"

namespace tavrik {
namespace {

constexpr const char* kCheck = kWheelOnWebCheck;
constexpr double kE = 210000.0;
constexpr double kWear = 0.25;  // head wear assumed for the static checks

WebResistance WebWithM2(double leff, double hw, double tw, double tf, double b, double a, double fy,
                        double gammaM1, bool withM2) {
    WebResistance w;
    w.kF = 6 + 2 * (hw / a) * (hw / a);
    // EN 1993-6 5.7.1(1): the stiff bearing length is what the rail's
    // effective loaded length leaves beyond both faces of the flange, however
    // short (a floor at t_f would lengthen it and overstate the resistance).
    w.ss = std::fmax(leff - 2 * tf, 0.0);
    w.m1 = b / tw;
    w.m2 = withM2 ? 0.02 * (hw / tf) * (hw / tf) : 0.0;
    w.ly = w.ss + 2 * tf * (1 + std::sqrt(w.m1 + w.m2));
    if (w.ly > a) w.ly = a;
    w.Fcr = 0.9 * w.kF * kE * tw * tw * tw / hw;
    w.lambdaF = std::sqrt(w.ly * tw * fy / w.Fcr);
    w.chiF = 0.5 / w.lambdaF;
    if (w.chiF > 1.0) w.chiF = 1.0;
    w.FRd = fy * w.chiF * w.ly * tw / gammaM1 / 1000;
    return w;
}

}  // namespace

WornRail WearRail(const RailRec& r, double wear) {
    WornRail w;
    const double Ax = r.Ax, Hr = r.Hr, Kr = r.Kr;
    if (r.Id == "A") {
        const double strip = wear * r.H3;
        const double dA = strip * Kr;
        w.area = Ax - dA;
        w.z = (Ax * (Hr - r.E1) - dA * (Hr - strip / 2)) / w.area;
        const double d = Hr - strip / 2 - w.z;
        w.I = r.Iy - Kr * strip * strip * strip / 12 - dA * d * d;
        w.height = Hr - strip;
    } else {
        const double dA = wear * Hr * Kr;
        const double h = (1 - wear) * Hr;
        w.area = Ax - dA;
        w.z = h / 2;
        w.I = static_cast<double>(r.Br) * h * h * h / 12;
        w.height = h;
    }
    return w;
}

double EffectiveLoadedLength(const WornRail& w, const RailRec& rec, Integer mounting, double b, double tf,
                             double tw) {
    double beff = rec.Br + w.height + tf;
    if (beff > b) beff = b;
    const double zc = (beff * tf * tf / 2 + w.area * (tf + w.z)) / (beff * tf + w.area);
    const double Ifeff = beff * tf * tf * tf / 12;
    const double dr = tf + w.z - zc, df = zc - tf / 2;
    const double Irf = w.I + Ifeff + w.area * dr * dr + beff * tf * df * df;
    // EN 1993-6 Table 5.1.
    if (mounting == 1) return 3.25 * std::cbrt(Irf / tw);
    if (mounting == 2) return 3.25 * std::cbrt((w.I + Ifeff) / tw);
    return 4.25 * std::cbrt((w.I + Ifeff) / tw);
}

WebResistance WebTransverseResistance(double leff, double hw, double tw, double tf, double b, double a,
                                      double fy, double gammaM1) {
    // EN 1993-1-5 6.5 (1): m2 is taken when lambda_F > 0.5, otherwise 0, so
    // a stocky web is recomputed without it.
    const WebResistance w = WebWithM2(leff, hw, tw, tf, b, a, fy, gammaM1, true);
    if (w.lambdaF > 0.5) return w;
    return WebWithM2(leff, hw, tw, tf, b, a, fy, gammaM1, false);
}

void CheckWheelLoadOnWeb(Model& m) {
    const ProjectRecord& P = m.Project;
    ResultsRec& R = m.Results;
    RailRec& rail = m.Work.CurrentRail;
    const int n = P.NumSpans;
    R.WheelRows.redim(1, n, 1, 4);
    R.WheelGov.redim(1, 6);

    // Each crane's heaviest wheel with that crane's own dynamic factor.
    double crane1 = 0, crane2 = 0;
    for (int w = 1; w <= 4; ++w) crane1 = std::max(crane1, static_cast<double>(P.WheelVk[w]));
    for (int w = 5; w <= 8; ++w) crane2 = std::max(crane2, static_cast<double>(UsedWheelVk(P, w)));
    double heaviest = P.Psi1V * crane1;
    if (crane2 > 0) heaviest = std::max(heaviest, P.Psi2V * crane2);
    const Single FzEd = ToSingle(P.GammaULS * heaviest);

    const WornRail worn = WearRail(rail, kWear);
    if (!(std::isfinite(worn.area) && worn.area > 0 && std::isfinite(worn.I) && worn.I > 0))
        throw AnalysisError(std::string(kCheck) + ": the rail \"" + rail.Designation +
                            "\" with 25 % head wear has no area or second moment left. Check the rail.");
    rail.AxWorn = static_cast<Single>(worn.area);
    rail.IyWorn = static_cast<Single>(worn.I);

    std::vector<Single> ratios(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const ProfileRec& p = P.SpanProfile[i];
        RequirePositive(kCheck, i, "the web thickness tw", p.Tw);
        RequirePositive(kCheck, i, "the web height hw", p.Hw);
        RequirePositive(kCheck, i, "the top flange thickness tf", p.Tf1);
        RequirePositive(kCheck, i, "the span length L", P.SpanLength[i]);
        RequirePositive(kCheck, i, "gammaM1", P.GammaM1);
        const Single fy = SteelOf(m, p).fy;  // lowered for plates over 40 mm
        RequirePositive(kCheck, i, "fy", fy);
        const double leff = EffectiveLoadedLength(worn, rail, P.RailMounting, p.B1, p.Tf1, p.Tw);
        const WebResistance w =
            WebTransverseResistance(leff, p.Hw, p.Tw, p.Tf1, p.B1, P.SpanLength[i], fy, P.GammaM1);
        const Single FRd = ToSingle(w.FRd);
        RequirePositive(kCheck, i, "the web resistance Fz,Rd", FRd);
        const Single ratio = FiniteRatio(kCheck, i, static_cast<double>(FzEd) / static_cast<double>(FRd));
        ratios[static_cast<std::size_t>(i - 1)] = ratio;
        SetRatioRow(R.WheelRows, i, "IR = Fz,Ed/Fz,Rd = ", Num1(FzEd) + "/" + Num1(FRd) + " = ", ratio,
                    "(Ch 5.7.1/EN 1993-6)");
    }
    GoverningByRatio(R.WheelRows, ratios, 4, R.WheelGov);
}

}  // namespace tavrik
