#pragma once
// Refusals of sections that no calculation can be made for, and the guard
// that keeps non-finite values out of a section record.
#include <limits>
#include <string>

#include "geometry/section.h"

namespace tavrik {

// Nearest 32-bit value; values beyond its range become +-infinity (a plain
// cast would be undefined there). Inline: the checks' ratios call it for
// every crane position the ULS walk tries.
inline Single ToSingle(double v) {
    constexpr double kMax = std::numeric_limits<Single>::max();
    if (v > kMax) return std::numeric_limits<Single>::infinity();
    if (v < -kMax) return -std::numeric_limits<Single>::infinity();
    return static_cast<Single>(v);
}

// Plate I-section: every dimension positive and finite, the flanges thinner
// than the height together, a straight web depth d = h - tf1 - tf2 - 2r and
// both flange outstands c = b/2 - r - tw/2 greater than zero.
SectionCheck CheckPlateGeometry(const Text& name, Single h, Single b1, Single b2, Single tw,
                                Single tf1, Single tf2, Single r);
// Reinforcement plates hr x tr beside the top flange: positive and finite,
// lower than half the section height and ending above the bottom flange.
SectionCheck CheckReinforcementPlates(const Text& name, Single h, Single tf1, Single tf2,
                                      Single hr, Single tr);
// Steel and design factors that the classes and resistances divide by.
SectionCheck CheckDesignValues(const Text& name, const Model& m);
// Every number that the property procedures write is finite; with
// `withResults` also the resistances and, for class 4, the effective section.
bool SectionValuesFinite(const ProfileRec& p, bool withResults);
SectionCheck NotRepresentable(const Text& name);

}  // namespace tavrik
