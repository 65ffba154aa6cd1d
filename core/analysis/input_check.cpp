#include "analysis/input_check.h"

#include <cmath>
#include <string>

#include "analysis/factor_ranges.h"
#include "analysis/span_check.h"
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

// Values a dialog box refused stay stored until corrected; the run refuses
// them with the same rule the box applies.
LoadCheck Refused(const FactorRule* r, const ProjectRecord& p) {
    if (!r) return {};
    return {false, OutOfRangeMessage(*r, r->Stored(p))};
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
    if (loads.ok) loads = Refused(FirstDesignFactorOutOfRange(p), p);
    if (loads.ok) loads = Refused(FirstCFactorOutOfRange(p), p);
    if (!loads.ok) {
        r.ok = false;
        r.messages.push_back(loads.message);
    }
    return r;
}

}  // namespace tavrik
