#include "analysis/input_check.h"

#include <cmath>
#include <iterator>
#include <string>

#include "analysis/span_check.h"
#include "files/number_format.h"
#include "geometry/section.h"
#include "loads/load_validation.h"

namespace tavrik {
namespace {

bool HasProfile(const ProjectRecord& p, int i) {
    return p.SpanProfile.inRange(i) && !p.SpanProfile[i].DisplayName.empty();
}

bool InProfileTable(const TableSet& t, const Text& name) {
    for (int k = t.ProfileTable.lbound(); k <= t.ProfileTable.ubound(); ++k)
        if (t.ProfileTable[k].Name == name) return true;
    return false;
}

// Switches off the selected splices that lie beyond the girder. A span
// number below 1 or not a number lies off the girder as well: there is no
// span to hold it.
void CleanSplices(ProjectRecord& p, FatigueBlockRec& b) {
    if (b.Detail5Check != kTrue) return;
    for (int k = 1; k <= 4; ++k) {
        if (!IsTrue(b.SpliceOn[k])) continue;
        const Single span = b.SpliceSpan[k];
        if (!std::isfinite(span) || span > static_cast<Single>(p.NumSpans) || span < 1.0f) {
            b.SpliceOn[k] = kFalse;
            continue;
        }
        const int index = static_cast<int>(std::nearbyint(static_cast<double>(span)));  // half to even
        if (static_cast<double>(b.SpliceDist[k]) > static_cast<double>(p.SpanLength[index]))
            b.SpliceOn[k] = kFalse;
    }
}

void ClearDetailWithoutSplices(FatigueBlockRec& b) {
    bool any = false;
    for (int k = 1; k <= 4; ++k) any = any || IsTrue(b.SpliceOn[k]);
    if (!any) b.Detail5Check = kFalse;
}

// The ranges of the design-factor boxes, both ends included unless the rule
// says otherwise; compared as 32-bit values, as the boxes compare them.
LoadCheck OutOfRange(const char* field, const char* rule, Single stored) {
    return {false, std::string(field) + " must be " + rule + " (stored value " + FormatGeneral(stored) + ")"};
}

bool Within(Single v, Single lo, Single hi) { return v >= lo && v <= hi; }

LoadCheck CheckDesignFactorRanges(const ProjectRecord& p) {
    const struct {
        const char* field;
        Single value, lo, hi;
        const char* rule;
    } factors[] = {
        {"The partial factor gammaM0", p.GammaM0, 0.5f, 1.5f, "from 0.5 to 1.5"},
        {"The partial factor gammaM1", p.GammaM1, 0.5f, 1.5f, "from 0.5 to 1.5"},
        {"The partial factor gammaMf", p.GammaMf, 0.5f, 1.5f, "from 0.5 to 1.5"},
        {"The shear factor eta", p.EtaShear, 1.0f, 1.2f, "from 1 to 1.2"},
        {"lamdaLT,0 of rolled I-sections", p.LambdaLT0Rolled, 0.1f, 0.8f, "from 0.1 to 0.8"},
        {"beta of rolled I-sections", p.BetaRolled, 0.1f, 1.0f, "from 0.1 to 1"},
        {"lamdaLT,0 of welded I-sections", p.LambdaLT0Welded, 0.1f, 0.8f, "from 0.1 to 0.8"},
        {"beta of welded I-sections", p.BetaWelded, 0.1f, 1.0f, "from 0.1 to 1"},
    };
    for (const auto& f : factors)
        if (!Within(f.value, f.lo, f.hi)) return OutOfRange(f.field, f.rule, f.value);
    const struct {
        const char* field;
        Single value;
    } loadFactors[] = {{"The ULS load factor", p.GammaULS}, {"The SLS load factor", p.GammaSLS}};
    for (const auto& f : loadFactors)
        if (!(f.value > 0.0f && f.value < 4.0f)) return OutOfRange(f.field, "greater than 0 and less than 4.0", f.value);
    if (!Within(p.GammaFf, 0.5f, 1.5f)) return OutOfRange("The FLS load factor gammaFf", "from 0.5 to 1.5", p.GammaFf);
    if (!Within(p.DeflLimitZ, 200.0f, 2000.0f))
        return OutOfRange("n of the vertical deflection limit dz <= L/n", "from 200 to 2000", p.DeflLimitZ);
    if (!Within(p.DeflLimitY, 200.0f, 2000.0f))
        return OutOfRange("n of the horizontal deflection limit dy <= L/n", "from 200 to 2000", p.DeflLimitY);
    return {};
}

// The C factors the buckling dialog lets the engineer type. Defaults are
// written by the run itself; with one span the dialog offers only the end
// span's lateral-load factors, the only ones such a girder uses.
LoadCheck CheckCFactorRanges(const ProjectRecord& p) {
    if (IsTrue(p.DefaultCFactors)) return {};
    const struct {
        const char* field;
        Single value, lo;
        const char* rule;
    } factors[] = {
        {"C1 of an end span under lateral load", p.C1EndPos, 1.0f, ">= 1.0"},
        {"C2 of an end span under lateral load", p.C2EndPos, 0.3f, ">= 0.3"},
        {"C3 of an end span under lateral load", p.C3EndPos, 0.3f, ">= 0.3"},
        {"C1 of an inner span under lateral load", p.C1MidPos, 1.0f, ">= 1.0"},
        {"C2 of an inner span under lateral load", p.C2MidPos, 0.3f, ">= 0.3"},
        {"C3 of an inner span under lateral load", p.C3MidPos, 0.3f, ">= 0.3"},
        {"C1 of an end span under end moment", p.C1EndNeg, 1.0f, ">= 1.0"},
        {"C3 of an end span under end moment", p.C3EndNeg, 0.3f, ">= 0.3"},
        {"C1 of an inner span under end moment", p.C1MidNeg, 1.0f, ">= 1.0"},
        {"C3 of an inner span under end moment", p.C3MidNeg, 0.3f, ">= 0.3"},
    };
    const std::size_t used = p.NumSpans <= 1 ? 3 : std::size(factors);
    for (std::size_t k = 0; k < used; ++k) {
        const auto& f = factors[k];
        // Infinity passes a lower bound but is no factor.
        if (!(f.value >= f.lo && std::isfinite(f.value))) return OutOfRange(f.field, f.rule, f.value);
    }
    return {};
}

}  // namespace

InputCheckResult CheckInput(Model& m) {
    ProjectRecord& p = m.Project;
    InputCheckResult r;
    auto refuse = [&r](const std::string& text) {
        r.ok = false;
        r.messages.push_back(text);
    };

    int count = 0;
    while (count < 30 && p.SpanLength[count + 1] != 0) ++count;
    p.NumSpans = static_cast<Integer>(count);
    p.SpansChecked = kTrue;

    if (p.SpanLength[1] == 0) refuse(" First Beam must have a length ");

    bool stopped = false;
    for (int i = 2; i <= 29 && !stopped; ++i)
        if (p.SpanLength[i] == 0 && p.SpanLength[i + 1] != 0) {
            refuse(" An inner beam can't have length = 0 ");
            stopped = true;
        }
    for (int i = 2; i <= 29 && !stopped; ++i)
        if (!HasProfile(p, i) && HasProfile(p, i + 1)) {
            refuse(" An inner beam must have a profile  ");
            stopped = true;
        }
    for (int i = 1; i <= 30 && !stopped; ++i)
        if (!HasProfile(p, i) && p.SpanLength[i] != 0) {
            refuse(" Missing profile  ");
            stopped = true;
        }
    for (int i = 1; i <= 30 && !stopped; ++i)
        if (HasProfile(p, i) && p.SpanLength[i] == 0) {
            refuse(" Missing beam length  ");
            stopped = true;
        }
    // A rolled section is refreshed from the profile table by its designation
    // at every run; one the table no longer holds cannot be computed.
    for (int i = 1; i <= p.NumSpans && !stopped; ++i) {
        const ProfileRec& s = p.SpanProfile[i];
        if (!IsWeldedSeries(s.Series) && !InProfileTable(m.Tables, s.Name)) {
            refuse("Span " + std::to_string(i) + ": the profile \"" + s.Name +
                   "\" is not in the profile table. Choose the span's profile again.");
            stopped = true;
        }
    }

    if (!stopped) {
        CleanSplices(p, p.FatigueBlockMonorail);
        CleanSplices(p, p.FatigueBlockOverhead);
        ClearDetailWithoutSplices(p.FatigueBlockOverhead);
        ClearDetailWithoutSplices(p.FatigueBlockMonorail);
    }
    return r;
}

InputCheckResult CheckStoredRanges(const Model& m) {
    const ProjectRecord& p = m.Project;
    InputCheckResult r;
    if (!(std::isfinite(p.Fyk) && p.Fyk >= 50.0f && p.Fyk <= 2000.0f)) {
        r.ok = false;
        r.messages.push_back(" 50 <= fyk <= 2000 ");
        return r;
    }
    std::string rule;
    if (!CheckStoredSpanValues(m, rule)) {
        r.ok = false;
        r.messages.push_back(rule);
        return r;
    }
    // The grade table ends at 80 mm: a thicker plate has no yield strength.
    for (int i = 1; i <= p.NumSpans && p.SpanProfile.inRange(i); ++i) {
        const std::string why = ThickPlateRefusal(m, p.SpanProfile[i]);
        if (why.empty()) continue;
        r.ok = false;
        r.messages.push_back("Span " + std::to_string(i) + ": " + why);
        return r;
    }
    LoadCheck loads = p.CraneType == 1 ? CheckOverheadCraneLoadRanges(p) : CheckMonorailLoadRanges(p);
    if (loads.ok) loads = CheckDesignFactorRanges(p);
    if (loads.ok) loads = CheckCFactorRanges(p);
    if (!loads.ok) {
        r.ok = false;
        r.messages.push_back(loads.message);
    }
    return r;
}

}  // namespace tavrik
