#pragma once
// Section properties, classes and resistances of rolled, welded and
// reinforced I-sections. Every procedure works on m.Work.CurrentProfile and
// reads the project (steel, crane type, load level) and the tables.
#include <string>

#include "model/model.h"

namespace tavrik {

struct SectionCheck {
    bool ok = true;
    // Why the section was refused, naming it; Windows-1252 bytes like the
    // section names it quotes.
    std::string message;
};

// Welded "Is"/"Iu" section from its plates, with its generated name. Refuses
// a geometrically impossible section (flanges as thick as the height, a web
// or outstand of no width, plates not lower than H/2) before writing anything.
SectionCheck CalcWeldedSectionProperties(Model& m);
// Copies the first table row of that designation into CurrentProfile; a name
// the table does not hold, or a row that is no section, is refused by name
// (CurrentProfile unchanged).
SectionCheck GetProfileFromTable(Model& m, const std::string& name);
void CalcRolledSectionProperties(Model& m);
void CalcReinforcedSectionProperties(Model& m);
void ClassifySection(Model& m);
void CalcEffectiveSection(Model& m);
// Reinforcement (when present), classification, class-4 effective section,
// resistances. Refuses impossible plates and unusable steel or design factors
// before anything is changed; a result beyond the 32-bit range is refused
// with CurrentProfile put back as it came in.
SectionCheck CalcSection(Model& m);
// Bending and shear resistances from the classes; the last step of CalcSection.
void CalcSectionResistance(Model& m);
void MarkUsedProfiles(Model& m);

// Copies `profile` into CurrentProfile, runs the welded calculation or the
// table lookup and rolled calculation, then CalcSection, and copies the
// result back. On failure `profile` and CurrentProfile are left as they were.
SectionCheck RecomputeProfile(Model& m, ProfileRec& profile);

// Rolled steel loses yield strength with thickness: the grade table gives fyk
// up to 40 mm and from 40 to 80 mm. A section's classes and resistances use
// the value of its thickest plate (flange, web or reinforcement plate).
inline constexpr Single kThinPlateLimit = 40;   // mm, the table's first range
inline constexpr Single kThickPlateLimit = 80;  // mm, the table's last range

struct PlateThickness {
    const char* element = "";  // "the top flange tf1", ...
    Single t = 0;              // mm
};
// The thickest plate of `p`; an "Is" takes tf1 for both flanges.
PlateThickness ThickestPlate(const ProfileRec& p);

struct SectionSteel {
    Single fy = 0;   // MPa
    Single eps = 0;  // sqrt(235 / fy)
};
// fy and epsilon of a section: the project's fyk and m.Work.Epsilon, unless
// the thickest plate is over 40 mm and the project's grade is a row of the
// steel-grade table with a value for 40 to 80 mm; then the lower of fyk and
// that value. A typed fyk of no table grade ("General") stays as typed.
SectionSteel SteelOf(const Model& m, const ProfileRec& p);

// Empty, or why the section cannot be computed with the project's grade: a
// plate over 80 mm, for which the grade table holds no yield strength.
std::string ThickPlateRefusal(const Model& m, const ProfileRec& p);

}  // namespace tavrik
