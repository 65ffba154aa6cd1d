// The bottom flange of a monorail girder under the hoist's wheels: its
// resistance (EN 1993-6 6.7) and the von Mises stress of the local bending
// stresses (EN 1993-6 5.8, Table 5.2) with the global bending stresses
// (EN 1993-6 7.5).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "checks/check_rows.h"
#include "checks/design_checks.h"
#include "checks/wheel_load.h"
#include "geometry/section.h"
#include "geometry/section_checks.h"

namespace tavrik {
namespace {

constexpr const char* kResistanceCheck = kFlangeResistanceCheck;
constexpr const char* kStressCheck = kFlangeStressCheck;
const double kSqrt2 = std::sqrt(2.0);

// The maximum starts at 0, so when no wheel load is positive the result is 0.
double LargestHoistWheel(const ProjectRecord& p) {
    double v = 0;
    for (int w = 1; w <= 4; ++w) v = std::max(v, static_cast<double>(p.WheelVk[w]));
    return v;
}

// von Mises of a plane stress state.
double VonMises(Single sx, double sy) {
    // sx arrives rounded to Single and is widened before squaring.
    const double x = sx;
    return std::sqrt(x * x + sy * sy - x * sy);
}

}  // namespace

// cx2 alone is rounded through Single; cy2 is 0 for every mu.
FlangeCoefficients LocalBendingCoefficients(Single mu) {
    const double u = mu;
    FlangeCoefficients c;
    c.cx0 = 0.05 - 0.58 * u + 0.148 * std::exp(3.015 * u);
    c.cx1 = 2.23 - 1.49 * u + 1.39 * std::exp(-18.33 * u);
    c.cx2 = static_cast<Single>(0.73 - 1.58 * u + 2.91 * std::exp(-6 * u));
    c.cy0 = -2.11 + 1.977 * u + 0.0076 * std::exp(6.53 * u);
    c.cy1 = 10.108 - 7.408 * u - 10.108 * std::exp(-1.364 * u);
    c.cy2 = 0;
    return c;
}

// Multiplying by 1000 turns the kN of WheelVk into N, and FlangeStressPointsOf divides that by
// tf^2 to get MPa.
double MonorailWheelLoadOnFlange(const ProjectRecord& p) { return LargestHoistWheel(p) * 1000 / 2; }

void CheckBottomFlangeResistance(Model& m) {
    const ProjectRecord& P = m.Project;
    ResultsRec& R = m.Results;
    const int n = P.NumSpans;
    // Both result tables are resized on every call to match the current span count.
    R.WheelRows.redim(1, n, 1, 4);
    R.WheelGov.redim(1, 6);

    // The design wheel load includes gammaULS and the dynamic factor psi1V; FzEd, half of it, is
    // what one side of the flange carries.
    const Single FEd = ToSingle(LargestHoistWheel(P) * P.GammaULS * P.Psi1V);
    const auto FzEd = static_cast<Single>(FEd / 2.0);
    double xw = 0;
    // xw is the largest of the three wheel spacings and feeds the choice of the effective length
    // below.
    for (int s = 1; s <= 3; ++s) xw = std::max(xw, static_cast<double>(P.WheelSpacing[s]));

    std::vector<Single> ratios(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const ProfileRec p = P.SpanProfile[i];
        RequirePositive(kResistanceCheck, i, "gammaM0", P.GammaM0);
        const Single fy = SteelOf(m, p).fy;  // lowered for plates over 40 mm
        RequirePositive(kResistanceCheck, i, "fy", fy);
        RequirePositive(kResistanceCheck, i, "the bottom flange thickness tf", p.Tf2);
        RequirePositive(kResistanceCheck, i, "the second moment Iy", p.Iy);
        const double b = p.B2, tw = p.Tw, r = p.R, wn = P.MonorailWheelN, tf = p.Tf2;
        const bool rolled = p.Fab == "R";
        // Example: a rolled flange with b = 200, tw = 10, r = 15 and n = 20 gives m = 95 - 12 - 20
        // = 63 mm.
        const double lever = rolled ? 0.5 * (b - tw) - 0.8 * r - wn : 0.5 * (b - tw) - 0.8 * kSqrt2 * r - wn;
        // The negated test also stops a NaN lever arm.
        if (!(lever > 0))
            FailCheck(kResistanceCheck, i,
                      std::string("the lever arm m = 0.5 (b - tw) - ") + (rolled ? "0.8 r" : "0.8 sqrt(2) r") +
                          " - n = " + Num1(lever) + " mm of the wheel load on the bottom flange is not positive. "
                          "The distance n (" + Num1(wn) + " mm) does not fit this flange.");
        const double reach = 4 * kSqrt2 * (lever + wn);
        // Example: with m + n = 83 the reach is 4 * sqrt(2) * 83 ≈ 469.5. A spacing xw = 300 falls
        // short of it, so leff = 2 * sqrt(2) * 83 + 150 ≈ 384.8 mm.
        const auto leff = static_cast<Single>(xw >= reach ? reach : 2 * kSqrt2 * (lever + wn) + 0.5 * xw);

        const double Iy = p.Iy, ez = p.EzEl;
        // Column 1 of the span envelopes holds the largest and smallest ULS My. The global stress
        // at the extreme fibre uses the larger of the two magnitudes.
        const auto s1 = static_cast<Single>(R.UlsMyMaxSpan(i, 1) / Iy * ez);
        const auto s2 = static_cast<Single>(std::fabs(R.UlsMyMinSpan(i, 1) / Iy * ez));
        const Single sigma = s1 > s2 ? s1 : s2;
        const double fyd = static_cast<double>(fy) / static_cast<double>(P.GammaM0);
        // Ff0 is in N, because tf^2 in mm^2 times leff in mm times MPa divided by m in mm gives N.
        const Single Ff0 = ToSingle(tf * tf * static_cast<double>(leff) * fyd / (4 * lever));
        const double used = static_cast<double>(sigma) / fyd;
        // The global stress lowers the resistance by 1 - (sigma / fyd)^2; at half of fyd, Ff0
        // keeps 75 %. Dividing by 1000 gives kN to match FzEd.
        const Single FfRd = ToSingle(static_cast<double>(Ff0) * (1 - used * used) / 1000);

        Single ratio;
        std::string label, numbers;
        // A zero or negative FfRd would make the plain ratio meaningless or negative, so that case
        // takes the other form.
        if (FfRd > 0) {
            ratio = FiniteRatio(kResistanceCheck, i, static_cast<double>(FzEd) / static_cast<double>(FfRd));
            label = "IR = Fz,Ed/Ff,Rd = ";
            numbers = Num1(FzEd) + "/" + Num1(FfRd) + " = ";
        } else {
            // Global bending has taken the flange's whole strength: shown in
            // the equivalent form Fz,Ed/Ff,Rd,0 + (sigma/(fy/gM0))^2, which
            // reads as a failure also where no wheel load acts.
            RequirePositive(kResistanceCheck, i, "Ff,Rd,0", Ff0);
            const double Ff0kN = static_cast<double>(Ff0) / 1000;
            ratio = FiniteRatio(kResistanceCheck, i, static_cast<double>(FzEd) / Ff0kN + used * used);
            // The floor makes the row read as a failure even when FzEd is 0 and sigma equals fyd
            // exactly, which gives a ratio of exactly 1.
            if (ratio < 1.001f) ratio = 1.001f;
            label = "IR = Fz,Ed/Ff,Rd,0 + (Sigf,Ed/(fy/gM0))^2 = ";
            numbers = Num1(FzEd) + "/" + Num1(Ff0kN) + " + (" + Num1(sigma) + "/" + Num1(fyd) + ")^2 = ";
        }
        ratios[static_cast<std::size_t>(i - 1)] = ratio;
        SetRatioRow(R.WheelRows, i, label, numbers, ratio, "(Ch 6.7/EN 1993-6)");
    }
    GoverningByRatio(R.WheelRows, ratios, 4, R.WheelGov);
}

FlangeStressPoints FlangeStressPointsOf(const ProjectRecord& P, const ProfileRec& p) {
    FlangeStressPoints s;
    const double F = MonorailWheelLoadOnFlange(P);
    // Starting at the beam length means that with all spacings at 0 a second wheel counts as close
    // only if 1.5 b exceeds the beam length.
    double xmin = P.BeamLength;
    for (int k = 1; k <= 3; ++k)
        if (P.WheelSpacing[k] != 0) xmin = std::min(xmin, static_cast<double>(P.WheelSpacing[k]));
    const double b = p.B2, tw = p.Tw, tf = p.Tf2, r = p.R, wn = P.MonorailWheelN;
    // Local stresses at the underside, signed as Table 5.2 gives them.
    const auto mu = static_cast<Single>(2 * wn / (b - tw));
    const FlangeCoefficients c = LocalBendingCoefficients(mu);
    const double unit = F / (tf * tf);
    const double sx[3] = {c.cx0 * unit, c.cx1 * unit, c.cx2 * unit};
    const double sy[3] = {c.cy0 * unit, c.cy1 * unit, c.cy2 * unit};
    const double arm[3] = {tw / 2 + r, b / 2 - wn, b / 2};
    // Example: b = 200 gives 300, so any nonzero spacing under 300 mm doubles both local stresses.
    const bool close = static_cast<Single>(1.5 * b) > xmin;  // a second wheel closer than 1.5 b
    for (int k = 0; k < 3; ++k) {
        s.sx[k] = close ? 2 * sx[k] : sx[k];
        s.sy[k] = close ? 2 * sy[k] : sy[k];
        s.arm[k] = arm[k];
    }
    // The local stresses come from the characteristic wheel load, so this factor turns the ULS
    // moments back to the characteristic level in FlangeVonMises.
    s.f = static_cast<Single>(static_cast<double>(P.Psi1V) * static_cast<double>(P.GammaULS));
    s.Iy = p.Iy;
    s.lever = p.EzEl - tf / 2;
    s.IzFlange = p.IzBottomFlange;
    return s;
}

double FlangeVonMises(const FlangeStressPoints& s, double My, double Mz) {
    // Global stresses at the characteristic level.
    const double sg = My / s.f / s.Iy * s.lever;
    double worst = 0;
    for (int k = 0; k < 3; ++k) {
        // The stress from Mz grows with each point's distance from the web, and both signs are
        // tried below.
        const double sz = std::fabs(Mz / s.f / s.IzFlange * s.arm[k]);
        for (double sign : {1.0, -1.0}) {
            // The combined longitudinal stress is rounded to Single before VonMises squares it.
            const auto x = static_cast<Single>(s.sx[k] + (sg + sign * sz));
            worst = std::max(worst, VonMises(x, s.sy[k]));
        }
    }
    return worst;
}

void CheckFlangeLocalStresses(Model& m) {
    const ProjectRecord& P = m.Project;
    ResultsRec& R = m.Results;
    const int n = P.NumSpans;
    R.MisesRows.redim(1, n, 1, 4);
    R.MisesGov.redim(1, 6);

    // This is the same product that FlangeStressPointsOf stores; it is checked positive here
    // because FlangeVonMises divides by it.
    const auto f = static_cast<Single>(static_cast<double>(P.Psi1V) * static_cast<double>(P.GammaULS));
    // The crane position and station of the greatest stress when the ULS
    // analysis kept it; else the span's largest and smallest moment, each
    // with its own Mz.
    const bool kept = &KeptOrEnvelope(R.UlsMisesSpan, R.UlsMyMaxSpan, n) == &R.UlsMisesSpan;
    std::vector<Single> ratios(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const ProfileRec p = P.SpanProfile[i];
        RequirePositive(kStressCheck, i, "b - tw of the bottom flange", static_cast<double>(p.B2) - p.Tw);
        RequirePositive(kStressCheck, i, "the bottom flange thickness tf", p.Tf2);
        RequirePositive(kStressCheck, i, "the second moment Iy", p.Iy);
        RequirePositive(kStressCheck, i, "the second moment of the bottom flange Iz", p.IzBottomFlange);
        RequirePositive(kStressCheck, i, "psi1V x gammaULS", f);
        const Single fy = SteelOf(m, p).fy;
        RequirePositive(kStressCheck, i, "fy", fy);

        const FlangeStressPoints points = FlangeStressPointsOf(P, p);
        double worst = 0;
        if (kept) {
            worst = FlangeVonMises(points, R.UlsMisesSpan(i, 1), R.UlsMisesSpan(i, 3));
        } else {
            // Between the two moments the stress along the flange takes
            // every value, and sigma_vM is convex in it: both ends count.
            for (const DynArray2D<Single>* rec : {&R.UlsMyMaxSpan, &R.UlsMyMinSpan})
                worst = std::max(worst, FlangeVonMises(points, (*rec)(i, 1), (*rec)(i, 3)));
        }
        const Single svm = ToSingle(worst);
        // The ratio uses fy with no partial factor, as the row label fyk shows.
        const Single ratio = FiniteRatio(kStressCheck, i, static_cast<double>(svm) / static_cast<double>(fy));
        ratios[static_cast<std::size_t>(i - 1)] = ratio;
        SetRatioRow(R.MisesRows, i, "IR = SigvM/fyk = ", Num1(svm) + "/" + Num1(fy) + " = ", ratio,
                    "(Ch 5.8/7.5/EN 1993-6)");
    }
    GoverningByRatio(R.MisesRows, ratios, 4, R.MisesGov);
}

}  // namespace tavrik
