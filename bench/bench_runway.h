#pragma once
// The long runway several benchmarks measure: 30 spans of 12000 mm, two
// independent four-wheel cranes.
#include <string>

#include "model/model.h"

namespace tavrik::bench {

// Spans and crane loads of the runway on top of the default project;
// `fractional`: every wheel distance 0.3 mm longer, so that crane 2's 32-bit
// positions fall into several families along the girder.
inline void SetRunway(ProjectRecord& p, bool fractional = false) {
    for (int i = 1; i <= 30; ++i) p.SpanLength[i] = 12000;
    p.NumCranes = 2;
    p.CraneOperation = 1;
    p.ConstantCraneDistance = 0;
    const float spacing[] = {1200, 3600, 1200, 1200, 3600, 1200};
    for (int k = 1; k <= 6; ++k) p.WheelSpacing[k] = spacing[k - 1] + (fractional ? 0.3f : 0.0f);
    for (int w = 1; w <= 8; ++w) {
        p.WheelVk[w] = w <= 4 ? 120.0f : 90.0f;
        p.WheelHk[w] = w <= 4 ? 12.0f : 9.0f;
    }
    p.MinCraneDistance = 1000;
    p.GangwayLoad = 1.5f;
}

// The profile table's row of that name, or nullptr.
inline const ProfileRec* TableRow(const Model& m, const std::string& name) {
    const auto& t = m.Tables.ProfileTable;
    for (int k = t.lbound(); k <= t.ubound(); ++k)
        if (t[k].Name == name) return &t[k];
    return nullptr;
}

}  // namespace tavrik::bench
