// The monorail's six fatigue details, on the stress-range set of the
// hoist's one load pass.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "checks/check_rows.h"
#include "checks/wheel_load.h"
#include "fatigue/fatigue_block.h"
#include "fatigue/fatigue_checks.h"
#include "fatigue/set_access.h"
#include "files/number_format.h"
#include "geometry/section_checks.h"

namespace tavrik {
namespace {

constexpr int kStations = 21;

const FatigueDetailName& kDetail1 = kMonorailDetails[0];
const FatigueDetailName& kDetail2 = kMonorailDetails[1];
const FatigueDetailName& kDetail3 = kMonorailDetails[2];
const FatigueDetailName& kDetail4 = kMonorailDetails[3];
const FatigueDetailName& kDetail5 = kMonorailDetails[4];
const FatigueDetailName& kDetail6 = kMonorailDetails[5];

// A normal-stress detail with one row per support: D^3 of the range that
// `range` gives for support j.
template <class Range>
void SupportDetail(Model& m, const FatigueDetailName& d, const char* label, Integer cat, Range range) {
    const ProjectRecord& p = m.Project;
    ResultsRec& r = m.Results;
    const int n = p.NumSpans;
    RedimFatigueRows(r, d.number, n + 1);
    for (int j = 1; j <= n + 1; ++j) {
        RequireFatigueFactors(d, "support", j, p, "the detail category dSigc", cat);
        const Single dSig = range(j);
        WritePlaceRow(r, d, "support", j, label, RangeTerm(p, dSig, cat, 3) + " = ",
                      std::pow(DamageRatio(p, dSig, cat), 3), SupportPlace(j));
    }
    ChooseFatigueGoverning(r, d.number);
}

// The web shear range of set 1 at (span, station), in the two throats of a
// fillet weld when there is one.
Single WeldShear(const ResultsRec& r, const FatigueWeld& w, double tw, int span, int station) {
    return ShearInWeld(w, r.Fls1.FlsTauWebRangeEnv(span, station, 1), tw);
}

}  // namespace

void CheckFatigueMonorailEdgeOfSupport(Model& m) {
    const ProjectRecord& p = m.Project;
    const ResultsRec& r = m.Results;
    const int n = p.NumSpans;
    const Integer cat = MonorailFatigueBlock{p.FatigueBlockMonorail}.FatR1Cat();
    // Each support reads the top flange at the end of a span beside it, in
    // that span's own section. An inner support ends two spans whose
    // sections may differ: the worse end governs (the ratio grows with the
    // range), the right one of equals, whichever end of the girder the user
    // calls span 1.
    SupportDetail(m, kDetail1, "1: IR =[dSigE2/dSigc]^3 = ", cat, [&](int j) {
        auto top = [&r](int span, int station) -> Single { return r.Fls1.FlsSigTopRangeEnv(span, station, 1); };
        return WorseSupportEnd(j, n, TieEnd::Right, top);
    });
}

void CheckFatigueMonorailSupportToTopFlange(Model& m) {
    const ResultsRec& r = m.Results;
    SupportDetail(m, kDetail2, "2: IR = [dSigE2/dSigc]^3 = ",
                  MonorailFatigueBlock{m.Project.FatigueBlockMonorail}.FatR2Cat(),
                  [&r](int j) { return r.Fls1.FlsSupportSigRange[j]; });
}

void CheckFatigueMonorailTopFlangeWebAtSupport(Model& m, const FatigueFactors& f) {
    const ProjectRecord& p = m.Project;
    ResultsRec& r = m.Results;
    const int n = p.NumSpans;
    const MonorailFatigueBlock block{p.FatigueBlockMonorail};
    const Integer catSigma = block.FatR3CatSigma(), catTau = block.FatR3CatTau();
    const FatigueWeld w2 = block.RW2();
    const double e = block.RWBearingLength();
    const double ls = f.pass1.lambdaSigma;
    RedimFatigueRows(r, 3, n + 1);
    for (int s = 1; s <= n + 1; ++s) {
        RequireFatigueFactors(kDetail3, "support", s, p, "the detail category dSigc", catSigma);
        RequireFatigueFactors(kDetail3, "support", s, p, "the detail category dTauc", catTau);
        // The support worked as the end of one span beside it: that span's
        // section carries the reaction and its web the shear at that end.
        auto end = [&](int span, int station) {
            const ProfileRec& sec = p.SpanProfile[span];
            const double tf = sec.Tf1, tw = sec.Tw;
            RequireWeld(kDetail3, "support", s, w2, "W2", tw);
            // The bearing spread through the top flange.
            const double Lb = e + 2 * tf;
            const double A = w2.Fillet() ? 2 * w2.Throat() * Lb : tw * Lb;
            RequireFatigueDivisor(kDetail3, "support", s, "the loaded area of the web A", A);
            const double dSig = std::fabs(ls * r.FlsRzMax1[s] / A - ls * r.FlsRzMin1[s] / A);
            const Single dTau = WeldShear(r, w2, tw, span, station);
            ConfigRatio row;
            row.ratio = FiniteFatigueRatio(
                kDetail3, "support", s,
                std::pow(DamageRatio(p, dSig, catSigma), 3) + std::pow(DamageRatio(p, dTau, catTau), 5));
            row.equation = StressTerm(p, Num1(dSig), catSigma, 3) + " + " + RangeTerm(p, dTau, catTau, 5) + " = ";
            return row;
        };
        // With one section on both sides only the shear differs, and the
        // larger shear governs, the right one of equals as ever.
        const ConfigRatio row = WorseSupportEnd(s, n, TieEnd::Right, end);
        WritePlaceRow(r, kDetail3, "support", s, "3: IR = [dSigE2/dSigc]^3 + [dTauE2/dTauc]^5 = ", row.equation,
                      row.ratio, SupportPlace(s));
    }
    ChooseFatigueGoverning(r, 3);
}

void CheckFatigueMonorailTopFlangeWeb(Model& m) {
    const ProjectRecord& p = m.Project;
    ResultsRec& r = m.Results;
    const int n = p.NumSpans;
    const MonorailFatigueBlock block{p.FatigueBlockMonorail};
    const Integer cat = block.FatR4CatTau();
    const FatigueWeld w3 = block.RW3();
    RedimFatigueRows(r, 4, n);
    for (int i = 1; i <= n; ++i) {
        m.Work.CurrentProfile = p.SpanProfile[i];
        const double tw = m.Work.CurrentProfile.Tw;
        RequireFatigueFactors(kDetail4, "span", i, p, "the detail category dTauc", cat);
        RequireWeld(kDetail4, "span", i, w3, "W3", tw);
        StationSearch search;
        // The span's ends over the supports are assessed by detail 3.
        for (int k = 2; k <= kStations - 1; ++k) {
            const Single dTau = WeldShear(r, w3, tw, i, k);
            const double ratio = FiniteFatigueRatio(kDetail4, "span", i, std::pow(DamageRatio(p, dTau, cat), 5));
            if (search.Takes(ratio))
                search.Write(r.Fat4Rows, i, "4: IR = [dTauE2/dTauc]^5 = ", BracketedRangeTerm(p, dTau, cat, 5) + " = ",
                             FormatNumber(ratio, "0.000"), SpanPlace(i, p.SpanLength[i], k));
        }
    }
    ChooseFatigueGoverning(r, 4);
}

void CheckFatigueMonorailSplice(Model& m) {
    CheckSplices(m, m.Project.FatigueBlockMonorail, kDetail5, FatigueConfig::OneCrane);
}

void CheckFatigueMonorailBottomFlangeWeb(Model& m, const FatigueFactors& f) {
    const ProjectRecord& p = m.Project;
    ResultsRec& r = m.Results;
    const int n = p.NumSpans;
    const MonorailFatigueBlock block{p.FatigueBlockMonorail};
    const Integer catSigma = block.FatR6CatSigma(), catTau = block.FatR6CatTau();
    const FatigueWeld w4 = block.RW4();
    RedimFatigueRows(r, 6, n);
    // One wheel's load on the flange, with the fatigue dynamic factor like
    // every other fatigue load.
    const double Fw = r.PsiFat1 * MonorailWheelLoadOnFlange(p);
    for (int i = 1; i <= n; ++i) {
        m.Work.CurrentProfile = p.SpanProfile[i];
        const ProfileRec& sec = m.Work.CurrentProfile;
        RequireFatigueFactors(kDetail6, "span", i, p, "the detail category dSigc", catSigma);
        RequireFatigueFactors(kDetail6, "span", i, p, "the detail category dTauc", catTau);
        RequireFatigueDivisor(kDetail6, "span", i, "the bottom flange width less the web, b - tw",
                              static_cast<double>(sec.B2) - sec.Tw);
        RequireFatigueDivisor(kDetail6, "span", i, "the bottom flange thickness tf", sec.Tf2);
        RequireWeld(kDetail6, "span", i, w4, "W4", sec.Tw);
        // EN 1993-6 Table 5.2: transverse bending at the web root.
        const auto mu = static_cast<Single>(2 * p.MonorailWheelN / (sec.B2 - sec.Tw));
        const auto cy0 = static_cast<Single>(LocalBendingCoefficients(mu).cy0);
        const double tf = sec.Tf2;
        const Single sig = ToSingle(f.pass1.lambdaSigmaLoc * std::fabs(cy0 * Fw / (tf * tf)));
        const double Dsig3 = std::pow(DamageRatio(p, sig, catSigma), 3);
        const std::string normal = RangeTerm(p, sig, catSigma, 3) + "+";
        StationSearch search;
        for (int k = 1; k <= kStations; ++k) {
            const Single dTau = WeldShear(r, w4, sec.Tw, i, k);
            const double ratio =
                FiniteFatigueRatio(kDetail6, "span", i, Dsig3 + std::pow(DamageRatio(p, dTau, catTau), 5));
            if (search.Takes(ratio))
                search.Write(r.Fat6Rows, i, "6: IR = [dSigE2/dSigc]^3+[dTauE2/dTauc]^5 = ",
                             normal + BracketedRangeTerm(p, dTau, catTau, 5) + " = ", FormatNumber(ratio, "0.000"),
                             SpanPlace(i, p.SpanLength[i], k));
        }
    }
    ChooseFatigueGoverning(r, 6);
}

}  // namespace tavrik
