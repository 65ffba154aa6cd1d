#pragma once
// Section properties, classes and resistances of rolled, welded and
// reinforced I-sections. Every procedure works on m.Work.CurrentProfile and
// reads the project (steel, crane type, load level) and the tables.
#include <string>

#include "model/model.h"

namespace tavrik {

struct SectionCheck {
    bool ok = true;
    std::string message;  // why the section was refused, naming it
};

// Welded "Is"/"Iu" section from its plates. Refuses a geometrically
// impossible section before computing anything from it.
SectionCheck CalcWeldedSectionProperties(Model& m);
// Copies the table row of that designation into CurrentProfile; a name the
// table does not hold is refused (CurrentProfile unchanged).
SectionCheck GetProfileFromTable(Model& m, const std::string& name);
void CalcRolledSectionProperties(Model& m);
void CalcReinforcedSectionProperties(Model& m);
void ClassifySection(Model& m);
void CalcEffectiveSection(Model& m);
// Reinforcement (when present), classification, class-4 effective section,
// resistances. Refuses impossible reinforcement plates.
SectionCheck CalcSection(Model& m);
// Bending and shear resistances from the classes; the last step of CalcSection.
void CalcSectionResistance(Model& m);
void MarkUsedProfiles(Model& m);

// Copies `profile` into CurrentProfile, runs the welded calculation or the
// table lookup and rolled calculation, then CalcSection, and copies the
// result back. On failure `profile` is left as it was.
SectionCheck RecomputeProfile(Model& m, ProfileRec& profile);

}  // namespace tavrik
