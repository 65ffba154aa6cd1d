/*
 * Collects the span profiles that differ by display name, in order of first appearance, numbers
 * every span by its place in that list, and picks the reference profile.
 */
#include "diagrams/distinct_profiles.h"

#include <algorithm>

namespace tavrik {

void BuildDistinctProfileList(Model& m) {
    DynArray<ProfileRec>& spans = m.Project.SpanProfile;
    DynArray<ProfileRec>& list = m.Work.DistinctProfiles;
    // Only spans that have a record take part (a span array shorter than
    // NumSpans comes from a damaged file).
    const int n = std::min<int>(m.Project.NumSpans, spans.ubound());

    // The list keeps at least one entry even with no spans: span 1's record when it exists.
    list.redim(1, 1);
    if (spans.inRange(1)) list[1] = spans[1];
    auto find = [&list](const Text& name) {
        for (int j = 1; j <= list.ubound(); ++j)
            if (list[j].DisplayName == name) return j;
        return 0;
    };
    for (int i = 2; i <= n; ++i) {
        if (find(spans[i].DisplayName) != 0) continue;
        list.redimPreserve(list.ubound() + 1);
        list[list.ubound()] = spans[i];
    }
    // Spans A, B, A give the list A, B and the numbers 1, 2, 1.
    for (int i = 1; i <= n; ++i) spans[i].DistinctProfileNo = static_cast<Single>(find(spans[i].DisplayName));

    const int k = list.ubound();
    Integer reference = 1;
    if (k > 1) {
        auto first = [&](auto pred) {
            for (int j = 1; j <= k; ++j)
                if (pred(list[j])) return j;
            return 0;
        };
        int j = first([](const ProfileRec& p) { return IsTrue(p.Reinforced); });
        if (j == 0) j = first([](const ProfileRec& p) { return p.Series == "Iu"; });
        if (j == 0) j = first([](const ProfileRec& p) { return p.Series == "Is"; });
        // The reference is the first reinforced profile, else the first of series Iu, else Is,
        // else profile 1; a single profile is always the reference.
        reference = static_cast<Integer>(j == 0 ? 1 : j);
    }
    m.Work.ReferenceProfileIndex = reference;
}

}  // namespace tavrik
