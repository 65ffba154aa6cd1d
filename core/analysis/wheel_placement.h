#pragma once
// Puts the wheel train on the girder for one load step: the position of each
// of the eight wheels, the span it stands in and its distances to that
// span's supports.
#include <array>

#include "model/model.h"

namespace tavrik {

// What the placement reads, gathered once per analysis. Index 0 unused.
struct PlacementInput {
    int n = 0;
    std::array<Single, 31> supportX{};  // 0..n
    std::array<Single, 31> spanLength{};  // 1..n
    Single loadPosition = 0;
    Single minCraneDistance = 0;
    bool constantGap = false;           // ConstantCraneDistance exactly 1.0
    std::array<Single, 9> spacing{};    // 1..6
    std::array<Single, 9> v{}, h{};     // 1..8
};

PlacementInput MakePlacementInput(const Model& m);

// First wheel of crane 2: MinCraneDistance + WheelX(4) + 200 j (no j for a
// constant gap), as a 32-bit float.
inline Single Crane2FirstWheelX(Single minCraneDistance, Single x4, int j, bool constantGap) {
    if (constantGap) return static_cast<Single>(static_cast<double>(minCraneDistance) + static_cast<double>(x4));
    const std::int32_t step = 200 * static_cast<std::int32_t>(j);
    return static_cast<Single>(static_cast<double>(minCraneDistance) + static_cast<double>(x4) +
                               static_cast<double>(step));
}

// Crane 2 alone with its first wheel at x5 (wheels 5..8 of wheelX).
void PlaceCrane2(const PlacementInput& in, Single x5, std::array<Single, 9>& wheelX, WheelSetRec& crane2);

// Places the train at train step i and crane-2 step j.
void PlaceTrain(const PlacementInput& in, int i, int j, std::array<Single, 9>& wheelX, WheelSetRec& crane1,
                WheelSetRec& crane2);

// The analysis' own form: fills WheelX, Crane1Wheels and Crane2Wheels of
// m.Analysis from the design loads and spacings of the current limit state.
void PlaceWheelLoads(Model& m, std::int32_t i, std::int32_t j, Single loadPosition);

}  // namespace tavrik
