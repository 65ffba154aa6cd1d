#pragma once
// The damage-equivalent stress-range sets of the fatigue load passes: the
// normal stresses at the top and bottom flange and the web shear at the 21
// stations of every span (maximum, minimum, range), their per-span extremes,
// and the stress range over the bearing area of every support. Stresses in
// MPa, tension positive.
#include "model/model.h"

namespace tavrik {

// The damage-equivalent factors lambda of EN 1991-3 2.12 for one load pass:
// global, and local (times n^(1/3) and n^(1/5), n the wheel count).
struct PassFactors {
    Single lambdaSigma = 0, lambdaTau = 0;
    Single lambdaSigmaLoc = 0, lambdaTauLoc = 0;
};

// Every array of the set dimensioned for n spans and zero: stations
// (1 To 20 n + 1, 1 To 21, 1 To 3), spans (1 To 20 n + 1, 1 To 6), supports
// (1 To n + 1), FlsSupportSigMin included.
void RedimStressSet(FatigueStressSet& set, int n);

// Area of web and stiffeners over the bearing at support k of the overhead
// crane (mm2), with the section of the span beside it; at an inner support
// the smaller of the areas of its two spans. A stiffener narrower than
// 30 mm plus the web adds nothing; an area that is not positive ends the
// run naming the support.
double OverheadSupportArea(const Model& m, int support);

// Overhead crane: the set of one pass from the FLS envelopes just analysed
// and the pass's reaction pair.
void CalcFatigueStresses(Model& m, FatigueStressSet& set, const PassFactors& f, const DynArray<Single>& rzMax,
                         const DynArray<Single>& rzMin);

// The monorail's bearing area (mm2): 2 a e with a fillet weld W1, else t e.
double MonorailSupportArea(const Model& m);

// Monorail: set 1 with the stresses of the largest and smallest reaction at
// every support over the one bearing area, and their range.
void CalcFatigueStressesMonorail(Model& m, const PassFactors& f);

// Ends the run on the first stress of a set that is not a finite number
// (stations span by span, then the spans' extremes, then the supports),
// naming the stress, `whose` pass it is ("crane 1") and the place.
void RequireFiniteStressSet(const Model& m, const FatigueStressSet& set, const char* whose);

}  // namespace tavrik
