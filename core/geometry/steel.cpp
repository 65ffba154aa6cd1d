/*
 * Chooses the yield strength a section is designed with from its thickest plate and the project's
 * steel grade. ThickestPlate feeds both SteelOf, which lowers fy for plates over 40 mm, and
 * ThickPlateRefusal, which stops plates over 80 mm. Both consult TableGrade, so only a table grade
 * with both strengths positive changes anything.
 */
#include <cmath>

#include "files/number_format.h"
#include "geometry/section.h"

namespace tavrik {
namespace {

// The grade row the project names, when it gives strengths of its own; a
// name the table does not hold counts as "General" with the typed fyk.
const SteelGradeRec* TableGrade(const Model& m) {
    const auto& grades = m.Tables.SteelGrades;
    for (int i = grades.lbound(); i <= grades.ubound(); ++i) {
        const SteelGradeRec& g = grades[i];
        if (g.MatName != m.Project.MaterialName) continue;
        // The first row with the project's name decides; a row missing either strength counts as
        // "General", and the search does not go on.
        return g.Fyk1 > 0 && g.Fyk2 > 0 ? &g : nullptr;
    }
    return nullptr;
}

}  // namespace

PlateThickness ThickestPlate(const ProfileRec& p) {
    const bool is = p.Series == "Is";
    const PlateThickness plates[] = {{"the top flange tf1", p.Tf1},
                                     {"the bottom flange tf2", is ? p.Tf1 : p.Tf2},
                                     {"the web tw", p.Tw},
                                     {"the reinforcement plates tr", IsTrue(p.Reinforced) ? p.PlateT : 0.0f}};
    PlateThickness thickest = plates[0];
    // Strictly greater keeps the earlier entry on a tie, so equal flanges and web report the top
    // flange.
    for (const PlateThickness& t : plates)
        if (t.t > thickest.t) thickest = t;
    return thickest;
}

SectionSteel SteelOf(const Model& m, const ProfileRec& p) {
    SectionSteel s{m.Project.Fyk, m.Work.Epsilon};
    if (!(ThickestPlate(p).t > kThinPlateLimit)) return s;
    const SteelGradeRec* grade = TableGrade(m);
    // Only a lower value is taken. Example: fyk 355 with 335 for 40 to 80 mm gives fy = 335 and
    // eps = sqrt(235/335) ≈ 0.838.
    if (!grade || !(grade->Fyk2 < s.fy)) return s;
    s.fy = grade->Fyk2;
    s.eps = static_cast<Single>(std::sqrt(235.0 / static_cast<double>(s.fy)));
    return s;
}

std::string ThickPlateRefusal(const Model& m, const ProfileRec& p) {
    const PlateThickness t = ThickestPlate(p);
    if (!(t.t > kThickPlateLimit) || !TableGrade(m)) return {};
    return "Section " + p.DisplayName + ": " + t.element + " = " + FormatGeneral(t.t) +
           " mm is thicker than 80 mm; the steel grade table gives " + m.Project.MaterialName +
           " no yield strength for it. Choose thinner plates, or the grade General with the yield strength "
           "of these plates.";
}

}  // namespace tavrik
