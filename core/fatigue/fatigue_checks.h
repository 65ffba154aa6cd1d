#pragma once
// The fatigue detail checks (EN 1993-1-9 with the damage-equivalent factors
// of EN 1991-3). Each check re-dimensions and fills the row table and the
// governing row of its own detail number (FatNRows, FatNGov); the two crane
// types share them. Rows: 1 label, 2 equation with numbers, 3 ratio "0.000",
// 4 criterion and place. A ratio that cannot be formed ends the run with an
// AnalysisError naming the detail and the place.
#include "fatigue/fatigue_rules.h"
#include "fatigue/stress_sets.h"
#include "model/model.h"

namespace tavrik {

// The factors of the load passes of a run: pass 1 (crane 1, the one wheel
// train or the hoist), pass 2 (crane 2), pass 12 (both cranes together).
struct FatigueFactors {
    PassFactors pass1, pass2, pass12;
};

// ---- Overhead crane. One crane reads set 1; independent sets 1 and 2;
// simultaneous sets 1, 2 and 12 at the same place. ----

// Detail 1 "Rail to topflange": top-flange range, per span.
void CheckFatigueRailToTopFlange(Model& m, FatigueConfig c);
// Detail 2 "Stiffener to bottom flange": bottom-flange range at each
// support, at an inner one the worse of the two span ends.
void CheckFatigueStiffenerToBottomFlange(Model& m, FatigueConfig c);
// Detail 3 "Top flange/web": the local stress of the heaviest wheel over
// l_eff (12.5 % rail head wear) and the web shear range plus the local
// shear, per span. Writes the worn rail into CurrentRail and leaves the last
// span's section in CurrentProfile.
void CheckFatigueTopFlangeWeb(Model& m, const FatigueFactors& f, FatigueConfig c);
// Detail 4 "Bottom flange/web": web shear range (in the welds W2 when they
// are fillet welds), per span.
void CheckFatigueBottomFlangeWeb(Model& m, FatigueConfig c);
// Detail 5 "Beam Splice": bottom-flange range at the station of each
// switched-on splice 1..4; a splice at an inner support takes the worse of
// the two span ends there.
void CheckFatigueSplice(Model& m, FatigueConfig c);
// Detail 6 "Support Point": the support stress range, per support (over
// the smaller area of an inner support's two spans).
void CheckFatigueSupportPoint(Model& m, FatigueConfig c);

// ---- Monorail (set 1 of the hoist's pass). ----

// Detail 1 "Edge of support": top-flange range at each support.
void CheckFatigueMonorailEdgeOfSupport(Model& m);
// Detail 2 "Support to top flange": the support stress range.
void CheckFatigueMonorailSupportToTopFlange(Model& m);
// Detail 3 "Top flange/web at support": reaction range over the bearing
// spread through the top flange, with the web shear beside the support.
void CheckFatigueMonorailTopFlangeWebAtSupport(Model& m, const FatigueFactors& f);
// Detail 4 "Top flange/web": web shear range (in the welds W3 when they are
// fillet welds) at stations 2 to 20 of every span.
void CheckFatigueMonorailTopFlangeWeb(Model& m);
// Detail 5 "Beam Splice": bottom-flange range at each switched-on splice.
void CheckFatigueMonorailSplice(Model& m);
// Detail 6 "Bottom flange/web": transverse bending of the bottom flange under
// a wheel (EN 1993-6 Table 5.2) with the web shear range, per span.
void CheckFatigueMonorailBottomFlangeWeb(Model& m, const FatigueFactors& f);

}  // namespace tavrik
