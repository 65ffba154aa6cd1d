// TEST-ONLY STAND-IN for the section engine (core/geometry), so that the
// tests can link the whole calculation run before that engine exists.
// Handles rolled table sections only: copies the table row of the
// designation and sets the flange second moments b^3 t / 12. Delete this
// file when core/geometry provides RecomputeProfile.
#include "geometry/section.h"

namespace tavrik {

SectionCheck RecomputeProfile(Model& m, ProfileRec& profile) {
    if (IsWeldedSeries(profile.Series)) return {false, "welded sections are not handled by the test stand-in"};
    const auto& table = m.Tables.ProfileTable;
    for (int k = table.lbound(); k <= table.ubound(); ++k) {
        const ProfileRec& row = table[k];
        if (row.Name != profile.Name) continue;
        ProfileRec p = profile;
        p.Series = row.Series;
        p.Name = row.Name;
        p.H = row.H;
        p.B1 = row.B1;
        p.B2 = row.B2;
        p.Tf1 = row.Tf1;
        p.Tf2 = row.Tf2;
        p.Tw = row.Tw;
        p.A = row.A;
        p.Mass = row.Mass;
        p.Iy = row.Iy;
        p.Iz = row.Iz;
        p.IzTopFlange = p.B1 * p.B1 * p.B1 * p.Tf1 / 12;
        p.IzBottomFlange = p.B2 * p.B2 * p.B2 * p.Tf2 / 12;
        p.IzLoadedFlange = m.Project.CraneType == 1 ? p.IzTopFlange : p.IzBottomFlange;
        m.Work.CurrentProfile = p;
        profile = p;
        return {};
    }
    return {false, "the profile " + profile.Name + " is not in the profile table"};
}

}  // namespace tavrik
