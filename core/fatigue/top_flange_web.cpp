// Overhead-crane fatigue detail 3, the weld W1 of the top flange to the web
// under the rail: the local vertical stress of a wheel spread over l_eff
// (EN 1993-6 5.7.1) and the web shear range with a local shear of 0.4 times
// the wheel's stress, IR = D_sigma^3 + D_tau^5 per crane term.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_error.h"
#include "checks/check_rows.h"
#include "checks/wheel_load.h"
#include "fatigue/fatigue_block.h"
#include "fatigue/fatigue_checks.h"
#include "files/number_format.h"
#include "geometry/section_checks.h"
#include "loads/crane_use.h"

namespace tavrik {
namespace {

constexpr int kStations = 21;
// Head wear of the rail assumed for fatigue (half the wear of the static
// check): the rail is worn on average over the crane's life.
constexpr double kFatigueWear = 0.125;

const FatigueDetailName& kDetail3 = kOverheadDetails[2];
const char* const kLabels3[3] = {"3: IR = [dSigE2/dSigc]^3+[dTauE2/dTauc]^5 = ", "3: IR = ",
                                 "3: IR = D1^3 + D1^5 + D2^3 + D2^5 + D12^3 + D12^5 = "};

// One crane term: its wheel load, its local factors and its set.
struct CraneTerm {
    double F = 0;  // kN
    PassFactors factors;
    const FatigueStressSet* set = nullptr;
};

double Heaviest(const ProjectRecord& p, int first, int last) {
    double v = 0;
    for (int w = first; w <= last; ++w) v = std::max(v, static_cast<double>(p.WheelVk[w]));
    return v;
}

std::vector<CraneTerm> Terms(const Model& m, const FatigueFactors& f, FatigueConfig c) {
    const ProjectRecord& p = m.Project;
    const ResultsRec& r = m.Results;
    const double crane1 = Heaviest(p, 1, 4), crane2 = Heaviest(p, 5, 8);
    switch (c) {
        case FatigueConfig::OneCrane: {
            // Both cranes as one train: the heaviest wheel of the train, so a
            // heavier crane-2 wheel is not left out.
            const double heaviest = RunsAsOneTrain(p) ? std::max(crane1, crane2) : crane1;
            return {{r.PsiFat1 * heaviest, f.pass1, &r.Fls1}};
        }
        case FatigueConfig::Independent:
            return {{r.PsiFat1 * crane1, f.pass1, &r.Fls1}, {r.PsiFat2 * crane2, f.pass2, &r.Fls2}};
        case FatigueConfig::Simultaneous: {
            // The heaviest wheel on the rail with its own crane's dynamic
            // factor: a crane with the slightly lighter wheel but the larger
            // factor still puts the greater load on the flange.
            const double F = std::max(r.PsiFat1 * crane1, r.PsiFat2 * crane2);
            return {{F, f.pass1, &r.Fls1}, {F, f.pass2, &r.Fls2}, {F, f.pass12, &r.Fls12}};
        }
    }
    return {};
}

}  // namespace

void CheckFatigueTopFlangeWeb(Model& m, const FatigueFactors& f, FatigueConfig c) {
    const ProjectRecord& p = m.Project;
    ResultsRec& r = m.Results;
    RailRec& rail = m.Work.CurrentRail;
    const int n = p.NumSpans;
    const OverheadFatigueBlock block{p.FatigueBlockOverhead};
    const Integer catSigma = block.Fat3CatSigma(), catTau = block.Fat3CatTau();
    const FatigueWeld w1 = block.W1();
    RedimFatigueRows(r, 3, n);

    const WornRail worn = WearRail(rail, kFatigueWear);
    if (!(std::isfinite(worn.area) && worn.area > 0 && std::isfinite(worn.I) && worn.I > 0))
        throw AnalysisError(kDetail3.Text() + ": the rail \"" + rail.Designation +
                            "\" with 12.5 % head wear has no area or second moment left. Check the rail.");
    rail.AxWorn = ToSingle(worn.area);
    rail.IyWorn = ToSingle(worn.I);

    const std::vector<CraneTerm> terms = Terms(m, f, c);
    const std::size_t T = terms.size();
    std::vector<Single> sigLoc(T), tauLoc(T);
    std::vector<double> shear(T), Ds(T), Dt(T);
    for (int i = 1; i <= n; ++i) {
        m.Work.CurrentProfile = p.SpanProfile[i];
        const ProfileRec& sec = m.Work.CurrentProfile;
        RequireFatigueFactors(kDetail3, "span", i, p, "the detail category dSigc", catSigma);
        RequireFatigueFactors(kDetail3, "span", i, p, "the detail category dTauc", catTau);
        RequireFatigueDivisor(kDetail3, "span", i, "the web thickness tw", sec.Tw);
        RequireFatigueDivisor(kDetail3, "span", i, "the top flange thickness tf", sec.Tf1);
        const double leff = EffectiveLoadedLength(worn, rail, p.RailMounting, sec.B1, sec.Tf1, sec.Tw);
        RequireFatigueDivisor(kDetail3, "span", i, "the effective loaded length leff", leff);
        // With fillet welds every stress is the stress in their two throats.
        double ts = sec.Tw, scale = 1;
        if (w1.Fillet()) {
            RequireFatigueDivisor(kDetail3, "span", i, "the throat a of weld W1", w1.Throat());
            ts = 2.0 * w1.Throat();
            scale = sec.Tw / ts;
        }
        for (std::size_t t = 0; t < T; ++t) {
            const double F = terms[t].F;
            sigLoc[t] = ToSingle(1000 * F * terms[t].factors.lambdaSigmaLoc / leff / ts);
            tauLoc[t] = ToSingle(0.4 * terms[t].factors.lambdaTauLoc * 1000 * F / leff / ts);
        }
        StationSearch search;
        for (int k = 1; k <= kStations; ++k) {
            double sum = 0;
            for (std::size_t t = 0; t < T; ++t) {
                shear[t] = scale * terms[t].set->FlsTauWebRangeEnv(i, k, 1);
                Ds[t] = DamageRatio(p, sigLoc[t], catSigma);
                Dt[t] = DamageRatio(p, shear[t] + tauLoc[t], catTau);
                sum += std::pow(Ds[t], 3) + std::pow(Dt[t], 5);
            }
            std::string text;
            double offered = 0;
            if (c == FatigueConfig::Independent) {
                // Held as a 32-bit value, which a finite sum can still overflow.
                const auto ratio = static_cast<Single>(FiniteFatigueRatio(kDetail3, "span", i, ToSingle(sum)));
                text = Ratio3(ratio);
                offered = ShownRatio(text);
            } else {
                const double ratio = FiniteFatigueRatio(kDetail3, "span", i, sum);
                text = FormatNumber(ratio, "0.000");
                offered = c == FatigueConfig::OneCrane ? ratio : ShownRatio(text);
            }
            if (!search.Takes(offered)) continue;
            std::string equation;
            if (c == FatigueConfig::Simultaneous) {
                for (std::size_t t = 0; t < T; ++t)
                    equation += (t ? " + " : "") + FormatNumber(Ds[t], "0.000") + "^3 + " +
                                FormatNumber(Dt[t], "0.000") + "^5";
                equation += " = ";
            } else {
                for (std::size_t t = 0; t < T; ++t)
                    equation += (t ? "+" : "") + RangeTerm(p, sigLoc[t], catSigma, 3) + "+" +
                                StressTerm(p, "(" + Num1(shear[t]) + "+" + Num1(tauLoc[t]) + ")", catTau, 5);
                equation += "=";
            }
            search.Write(r.Fat3Rows, i, kLabels3[static_cast<int>(c)], std::move(equation), std::move(text),
                         SpanPlace(i, p.SpanLength[i], k));
        }
    }
    ChooseFatigueGoverning(r, 3);
}

}  // namespace tavrik
