#pragma once
// The ranges a check reads of the stress-range sets at one place: set 1,
// then set 2 (two cranes), then set 12 (two cranes acting simultaneously).
// Sets a configuration does not read give 0 and are not touched.
#include <array>

#include "fatigue/fatigue_rules.h"
#include "model/model.h"

namespace tavrik {

using StationArray = DynArray3D<Single> FatigueStressSet::*;
using SupportArray = DynArray<Single> FatigueStressSet::*;

inline std::array<Single, 3> StationRanges(const ResultsRec& r, FatigueConfig c, StationArray a, int span,
                                           int station) {
    std::array<Single, 3> v{};
    v[0] = (r.Fls1.*a)(span, station, 1);
    if (c != FatigueConfig::OneCrane) v[1] = (r.Fls2.*a)(span, station, 1);
    if (c == FatigueConfig::Simultaneous) v[2] = (r.Fls12.*a)(span, station, 1);
    return v;
}

inline std::array<Single, 3> SupportRanges(const ResultsRec& r, FatigueConfig c, SupportArray a, int support) {
    std::array<Single, 3> v{};
    v[0] = (r.Fls1.*a)[support];
    if (c != FatigueConfig::OneCrane) v[1] = (r.Fls2.*a)[support];
    if (c == FatigueConfig::Simultaneous) v[2] = (r.Fls12.*a)[support];
    return v;
}

// Detail 5, the beam splices of either crane type: the bottom-flange range
// at the station of each switched-on splice 1..4 of the block; a splice at
// an inner support is worked at the end of both spans there.
void CheckSplices(Model& m, const FatigueBlockRec& b, const FatigueDetailName& d, FatigueConfig c);

}  // namespace tavrik
