#pragma once
// The ULS checks that combine forces: the section check (bending about both
// axes with shear), the lateral-torsional buckling check and, under a
// monorail, the von Mises stress of the bottom flange. Their ratio depends
// on My, Mz and Vz of one and the same crane position together, and its
// greatest value need not lie where My is greatest, so the ULS walk
// evaluates it at every position and station it visits and keeps, per span,
// the position of the greatest ratio beside the envelopes.
//
// The ratios are the checks' own (the checks supply this object; the
// analysis cannot include them). Forces as the envelopes hold them: 32-bit
// values in N mm and N. A ratio is the value the check row shows, never
// negative; one the check cannot form (a divisor that is not positive) is
// +infinity, and the check then ends the run naming the span.
#include "model/model.h"

namespace tavrik {

class InteractionRatios {
public:
    virtual ~InteractionRatios() = default;

    // Section check at a station of span `span` (1..n): My >= 0 is judged
    // with the positive-moment resistance, My < 0 with the negative one.
    virtual Single Section(int span, Single My, Single Vz, Single Mz) const = 0;
    // Not below Section(span, My', Vz', Mz') for any My' of the sign with
    // |My'| <= my, |Vz'| <= vz and |Mz'| <= mz (my, vz, mz >= 0), where Mz'
    // is exactly 0 only if `mzMayVanish`: a station without Mz has a form of
    // its own, whose ratio need not stay below that of a small Mz.
    virtual Single SectionBound(int span, bool positive, Single my, Single vz, Single mz, bool mzMayVanish) const = 0;

    // Span-moment buckling case at a station with My >= 0. Never falls as My
    // or |Mz| grows, so its value at the greatest magnitudes bounds it.
    virtual Single SpanBuckling(int span, Single My, Single Mz) const = 0;

    // Support-moment buckling case of a position whose governing end moment
    // myG is negative (GoverningEnd): with My at mid-span (kLtbMidStation),
    // My at the other end and Mz at the governing end.
    virtual Single SupportBuckling(int span, Single myG, Single myMid, Single myO, Single mzG) const = 0;

    // What some positions hold at one end of a span taken as the governing
    // end: the greatest |My| and |Mz| there, the least My at the other end,
    // and whether My at mid-span can be above 0 and can be 0 or below.
    struct SupportRange {
        Single myG = 0, mzG = 0;
        Single myOLeast = 0;
        bool reverses = true, hogs = true;
    };
    // False only if no such position has a support-moment buckling ratio
    // above `record`.
    virtual bool SupportMayExceed(int span, const SupportRange& range, Single record) const = 0;

    // Whether the girder carries a monorail, whose bottom flange is checked
    // for its von Mises stress; only then are the two below asked.
    virtual bool FlangeStresses() const = 0;
    // sigma_vM / fy of the bottom flange at a station.
    virtual Single FlangeStress(int span, Single My, Single Mz) const = 0;
    // Not below FlangeStress(span, My', Mz') for myLo <= My' <= myHi and
    // |Mz'| <= mz.
    virtual Single FlangeStressBound(int span, Single myLo, Single myHi, Single mz) const = 0;
};

// The station whose My the support-moment buckling case reads between the
// span's ends: mid-span (x = L / 2), the moment the C factors' moment
// diagrams are defined by, and a station that stays itself when the girder
// is entered from its other end.
inline constexpr int kLtbMidStation = 11;

// The end of span i (1..n) whose hogging moment the buckling record keeps,
// from the end moments of one position: span 1 (also the only span) its
// right end, the last of several spans its left end, an inner span the lower
// of its two (the right one when they are equal). False when that moment is
// not negative (an inner span: when neither is). g and o: stations 1 or 21,
// the governing end and the other.
inline bool GoverningEnd(int i, int n, Single my1, Single my21, int& g, int& o) {
    if (i == 1) {
        g = 21;
        o = 1;
        return my21 < 0;
    }
    if (i == n) {
        g = 1;
        o = 21;
        return my1 < 0;
    }
    if (my1 >= 0 && my21 >= 0) return false;
    const bool left = my1 < my21;
    g = left ? 1 : 21;
    o = left ? 21 : 1;
    return true;
}

// Reference form of the search: folds the position whose values stand in
// UlsMyCur, UlsVzCur, UlsMzCur, UlsVyCur (and the wheel sets) into the
// interaction records of m.Results. A record is replaced only by a strictly
// greater ratio, so of equal ratios the first position in the walk's order
// stays, and within a position the lower station. Where wheels stand on a
// station (shear_sides.h), the section check is judged with the shear
// on either side of them and takes the greater ratio, the shear as counted
// when both are equal; its record keeps the Vz and Vy of that side. The
// other forms do not read the shear.
void UpdateInteractionULS(Model& m, const InteractionRatios& ratios);

}  // namespace tavrik
