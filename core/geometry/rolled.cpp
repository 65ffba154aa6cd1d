/*
 * Takes a rolled I-section from the project's profile table and derives the working properties the
 * table does not hold. GetProfileFromTable finds the first row of the requested designation,
 * refuses it through CheckTableRow when its plates or catalogue values describe no section, and
 * otherwise copies it into m.Work.CurrentProfile. CalcRolledSectionProperties then works on that
 * record in place, placing the centroid and plastic axis at h/2. The lookup must run first: the
 * property step reads H, B1, Tw, Tf1, R, A and Iy from the copied row and checks nothing itself.
 */
#include <cmath>

#include "geometry/section.h"
#include "geometry/section_checks.h"
#include "geometry/section_detail.h"
#include "geometry/section_names.h"
#include "geometry/welded.h"

namespace tavrik {
namespace {

// A table row the section procedures can work with: a real I-section and the
// catalogue values they use as they stand.
SectionCheck CheckTableRow(const ProfileRec& row) {
    SectionCheck check =
        CheckPlateGeometry(row.Name, row.H, row.B1, row.B2, row.Tw, row.Tf1, row.Tf2, row.R);
    if (!check.ok) return check;
    const struct {
        const char* what;
        Single v;
        bool positive;
    } values[] = {{"A", row.A, true},      {"Ix", row.Iy, true},     {"Zx", row.WplY, true},
                  {"Iy", row.Iz, true},    {"Kv", row.It, false},    {"Iw", row.Iw, false},
                  {"Wy", row.WelZ, false}, {"g", row.Mass, false}};
    for (const auto& v : values) {
        // A, the strong-axis second moment, the plastic modulus and the weak-axis second moment
        // must be above zero; the torsion and warping constants, WelZ and mass may be zero but not
        // negative. The isfinite test is what refuses NaN, since both comparisons are false for
        // it.
        const bool bad = !std::isfinite(v.v) || v.v < 0 || (v.positive && v.v == 0);
        if (bad)
            return {false, "Section " + row.Name + ": the profile table gives " + v.what + " = " +
                               ShortNumberText(v.v) + ", which no section has."};
    }
    return {};
}

}  // namespace

SectionCheck GetProfileFromTable(Model& m, const std::string& name) {
    const DynArray<ProfileRec>& table = m.Tables.ProfileTable;
    // Rows are scanned in order and the first with an equal name wins, so later rows with the same
    // name are never reached.
    for (int i = table.lbound(); i <= table.ubound(); ++i) {
        const ProfileRec& row = table[i];
        if (row.Name != name) continue;
        SectionCheck check = CheckTableRow(row);
        if (!check.ok) return check;
        // Only the listed fields are overwritten; any other field of CurrentProfile, such as
        // Reinforced and ReinfText, keeps its earlier value.
        ProfileRec& p = m.Work.CurrentProfile;
        p.Series = row.Series;
        p.CType = row.CType;
        p.Fab = row.Fab;
        p.Name = row.Name;
        p.H = row.H;
        p.B1 = row.B1;
        p.B2 = row.B2;
        p.Tf1 = row.Tf1;
        p.Tf2 = row.Tf2;
        p.Tw = row.Tw;
        p.R = row.R;
        p.A = row.A;
        p.Mass = row.Mass;
        p.Iy = row.Iy;
        p.WplY = row.WplY;
        p.Iz = row.Iz;
        p.WelZ = row.WelZ;
        p.It = row.It;
        p.Iw = row.Iw;
        p.GIt = row.GIt;
        p.EIw = row.EIw;
        p.TableIndex = static_cast<Integer>(i);
        p.DisplayName = p.Name;
        return {};
    }
    if (name.empty())
        return {false, "A rolled section without a designation cannot be taken from the profile table."};
    return {false, "Section " + name + ": the profile table holds no section of this name."};
}

void CalcRolledSectionProperties(Model& m) {
    ProfileRec& p = m.Work.CurrentProfile;
    const double h = p.H, b1 = p.B1, b2 = p.B2, tw = p.Tw, tf1 = p.Tf1, tf2 = p.Tf2, r = p.R;

    // 1. The lookup has just reset the name to the plain designation.
    if (IsTrue(p.Reinforced)) p.DisplayName += p.ReinfText;

    // 2.-3.
    p.RolledFlag = 1;
    p.TfMax = p.Tf2 > p.Tf1 ? p.Tf2 : p.Tf1;
    p.EzPl = ToSingle(h / 2);
    p.Hw = ToSingle(h - tf1 - tf2);
    p.D = ToSingle(double(p.Hw) - 2 * r);
    // Example: b1 = 300, r = 27 and tw = 15 give c = 150 - 27 - 7.5 = 115.5 mm.
    p.CTop = ToSingle(b1 / 2 - r - tw / 2);
    p.CBottom = ToSingle(b2 / 2 - r - tw / 2);

    // 4.-6. Doubly symmetric: the shear centre is the centroid.
    p.Zs = 0;
    p.Zg = ToSingle(detail::LoadPointHeight(m, h, tf2, h / 2, 0));
    p.ZjPos = 0;
    p.ZjNeg = 0;

    // 7. Shear area of a rolled I-section, EN 1993-1-1 6.2.6(3)a.
    p.Av = ToSingle(double(p.A) - 2 * b1 * tf1 + (tw + 2 * r) * tf1);

    // 8.
    p.EzEl = ToSingle(h / 2);
    // With EzEl = h/2 both distances are h/2, so WelY1 and WelY2 come out equal.
    p.WelY1 = ToSingle(double(p.Iy) / (h - double(p.EzEl)));
    p.WelY2 = ToSingle(double(p.Iy) / double(p.EzEl));
    p.WelYMin = p.WelY1 >= p.WelY2 ? p.WelY2 : p.WelY1;

    // 9.-11.
    p.IzTopFlange = CalcSecondMomentZ(p.B1, p.Tf1, 0, 0, 0, 0);
    p.IzBottomFlange = CalcSecondMomentZ(p.B2, p.Tf2, 0, 0, 0, 0);
    p.WplZTopFlange = ToSingle(b1 * b1 * tf1 / 4);
    p.WplZBottomFlange = ToSingle(b2 * b2 * tf2 / 4);
    // Crane type 1 takes the top flange; every other value takes the bottom flange.
    p.IzLoadedFlange = m.Project.CraneType != 1 ? p.IzBottomFlange : p.IzTopFlange;
}

}  // namespace tavrik
