/*
 * Two fixed tables of FactorRule entries, each naming a ProjectRecord field by member pointer with
 * its bounds, its openness and three message texts, back both the dialogs and the run. The range
 * checks walk a table in order and return the first entry whose stored value fails Accepts, so the
 * failure reported is the earliest one in dialog-box order. OutOfRangeMessage then builds the
 * run's text from that entry's name and rule.
 */
#include "analysis/factor_ranges.h"

#include <array>
#include <cfloat>

#include "files/number_format.h"

namespace tavrik {
namespace {

using P = ProjectRecord;

// Only the ULS and SLS load factors are open ranges: a stored 0 or 4.0 fails, 3.99 passes. Every
// other entry is closed, so 0.5 and 1.5 both pass for gammaM0.
const std::array<FactorRule, 13> kDesignFactors = {{
    {&P::GammaM0, 0.5f, 1.5f, false, " 0.5 <= gammam0 <=1.5 ", "The partial factor gammaM0", "from 0.5 to 1.5"},
    {&P::GammaM1, 0.5f, 1.5f, false, " 0.5 <= gammam1 <=1.5 ", "The partial factor gammaM1", "from 0.5 to 1.5"},
    {&P::GammaMf, 0.5f, 1.5f, false, " 0.5 <= gammaMf <=1.5 ", "The partial factor gammaMf", "from 0.5 to 1.5"},
    {&P::EtaShear, 1.0f, 1.2f, false, " 1 <= neta <=1.2 ", "The shear factor eta", "from 1 to 1.2"},
    {&P::LambdaLT0Rolled, 0.1f, 0.8f, false, " 0.1 <= lamdaLT0 <= 0.8 ", "lamdaLT,0 of rolled I-sections",
     "from 0.1 to 0.8"},
    {&P::BetaRolled, 0.1f, 1.0f, false, " 0.1 <= beta <= 1 ", "beta of rolled I-sections", "from 0.1 to 1"},
    {&P::LambdaLT0Welded, 0.1f, 0.8f, false, " 0.1 <= lamdaLT0 <= 0.8 ", "lamdaLT,0 of welded I-sections",
     "from 0.1 to 0.8"},
    {&P::BetaWelded, 0.1f, 1.0f, false, " 0.1 <= beta <= 1 ", "beta of welded I-sections", "from 0.1 to 1"},
    {&P::GammaULS, 0.0f, 4.0f, true, " 0 < Loadfactor < 4.0 ", "The ULS load factor",
     "greater than 0 and less than 4.0"},
    {&P::GammaSLS, 0.0f, 4.0f, true, " 0 < Loadfactor < 4.0 ", "The SLS load factor",
     "greater than 0 and less than 4.0"},
    {&P::GammaFf, 0.5f, 1.5f, false, " 0.5 <= gammaFf <=1.5 ", "The FLS load factor gammaFf", "from 0.5 to 1.5"},
    {&P::DeflLimitZ, 200.0f, 2000.0f, false, " L/200  <= Deformation <= L/2000  ",
     "n of the vertical deflection limit dz <= L/n", "from 200 to 2000"},
    {&P::DeflLimitY, 200.0f, 2000.0f, false, " L/200  <= Deformation <= L/2000  ",
     "n of the horizontal deflection limit dy <= L/n", "from 200 to 2000"},
}};

// These box messages are shared by the end-span and inner-span rows, so both kinds of span show
// the same text.
constexpr const char* kC1 = " C1 >= 1.0";
constexpr const char* kC2 = " C2 >= 0.3";
constexpr const char* kC3 = " C3 >= 0.3";

// The first three are the end span's lateral-load factors.
const std::array<FactorRule, 10> kCFactors = {{
    {&P::C1EndPos, 1.0f, FLT_MAX, false, kC1, "C1 of an end span under lateral load", ">= 1.0"},
    {&P::C2EndPos, 0.3f, FLT_MAX, false, kC2, "C2 of an end span under lateral load", ">= 0.3"},
    {&P::C3EndPos, 0.3f, FLT_MAX, false, kC3, "C3 of an end span under lateral load", ">= 0.3"},
    {&P::C1MidPos, 1.0f, FLT_MAX, false, kC1, "C1 of an inner span under lateral load", ">= 1.0"},
    {&P::C2MidPos, 0.3f, FLT_MAX, false, kC2, "C2 of an inner span under lateral load", ">= 0.3"},
    {&P::C3MidPos, 0.3f, FLT_MAX, false, kC3, "C3 of an inner span under lateral load", ">= 0.3"},
    {&P::C1EndNeg, 1.0f, FLT_MAX, false, kC1, "C1 of an end span under end moment", ">= 1.0"},
    {&P::C3EndNeg, 0.3f, FLT_MAX, false, kC3, "C3 of an end span under end moment", ">= 0.3"},
    {&P::C1MidNeg, 1.0f, FLT_MAX, false, kC1, "C1 of an inner span under end moment", ">= 1.0"},
    {&P::C3MidNeg, 0.3f, FLT_MAX, false, kC3, "C3 of an inner span under end moment", ">= 0.3"},
}};

// The scan stops at the first rule whose stored value it rejects; an empty span of rules yields
// nullptr.
const FactorRule* FirstFailing(std::span<const FactorRule> rules, const ProjectRecord& p) {
    for (const FactorRule& r : rules)
        if (!r.Accepts(r.Stored(p))) return &r;
    return nullptr;
}

}  // namespace

// The bounds are already Single, so a typed 1.2f stored in EtaShear meets hi exactly and passes.
bool FactorRule::Accepts(Single v) const {
    // Written so that NaN fails every comparison; infinity fails the upper bound.
    return open ? (v > lo && v < hi) : (v >= lo && v <= hi);
}

std::span<const FactorRule> DesignFactorRules() { return kDesignFactors; }
std::span<const FactorRule> CFactorRules() { return kCFactors; }

// Matches by member-pointer equality, searching the design table before the C table.
const FactorRule* RuleOf(Single ProjectRecord::*field) {
    for (std::span<const FactorRule> rules : {DesignFactorRules(), CFactorRules()})
        for (const FactorRule& r : rules)
            if (r.field == field) return &r;
    return nullptr;
}

const FactorRule* FirstDesignFactorOutOfRange(const ProjectRecord& p) { return FirstFailing(kDesignFactors, p); }

const FactorRule* FirstCFactorOutOfRange(const ProjectRecord& p) {
    // With the defaults on, nothing is checked, even C factors stored outside their ranges.
    if (IsTrue(p.DefaultCFactors)) return nullptr;
    std::span<const FactorRule> used = kCFactors;
    // first(3) keeps C1EndPos, C2EndPos and C3EndPos only because they lead kCFactors; a NumSpans
    // of 0 or below is treated the same as one span.
    if (p.NumSpans <= 1) used = used.first(3);
    return FirstFailing(used, p);
}

// For example: "The shear factor eta must be from 1 to 1.2 (stored value " followed by
// FormatGeneral's text of the value and ")".
std::string OutOfRangeMessage(const FactorRule& r, Single stored) {
    return std::string(r.name) + " must be " + r.rule + " (stored value " + FormatGeneral(stored) + ")";
}

}  // namespace tavrik
