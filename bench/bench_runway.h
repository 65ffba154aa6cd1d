#pragma once
// The long runway several benchmarks measure: 30 spans of 12000 mm, two
// independent four-wheel cranes.
#include <string>

#include "files/table_files.h"
#include "model/default_project.h"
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

// 30 spans of 12000 mm of HEB 600, two independent four-wheel cranes, all
// six overhead-crane fatigue details with four splices.
inline bool PrepareRunway(Model& m) {
    if (!LoadTables(TAVRIK_DATA_DIR, m.Tables).ok) return false;
    SetDefaultProject(m);
    ProjectRecord& p = m.Project;
    const ProfileRec* heb600 = TableRow(m, "HEB 600");
    if (!heb600) return false;
    SetRunway(p);
    for (int i = 1; i <= 30; ++i) {
        p.SpanProfile[i] = *heb600;
        p.SpanProfile[i].DisplayName = heb600->Name;
    }
    p.Psi2V = p.Psi2H = 1.1f;
    FatigueBlockRec& b = p.FatigueBlockOverhead;
    for (FatigueDetailRec* d : {&b.Detail1, &b.Detail2, &b.Detail3, &b.Detail4, &b.Detail6}) d->Check = kTrue;
    b.Detail5Check = kTrue;
    for (int k = 1; k <= 4; ++k) {
        b.SpliceOn[k] = kTrue;
        b.SpliceSpan[k] = static_cast<Single>(7 * k);
        b.SpliceDist[k] = 3000;
    }
    return true;
}

}  // namespace tavrik::bench
