#pragma once
// The third input block of every report: the picture of the girder's
// reference section, one row per distinct profile of the spans (design
// moment and shear resistance, section classes), the dead-load and end-post
// line and, for an overhead crane, the rail line.
#include <string>

#include "model/profile.h"
#include "report/report_grid.h"

namespace tavrik {

// The lines the report's sequence adds below the PrintPosY the block leaves,
// to the rule under the block.
inline constexpr Single kRuleBelowProfileBlock = 8.5F;

// Leaves PrintPosY 1.5 lines below its entry line, where the report's
// sequence adds kRuleBelowProfileBlock lines and a rule under the block.
// With more profiles than fit above that rule (six for an overhead crane,
// seven for a monorail) it leaves PrintPosY so much lower that the rule and
// the next block come below its last line.
void PrintProfileData(Report& r);

// The section picture a profile is shown with ("picHEA", "picIur2", ...),
// empty for a series that has none.
std::string ProfilePictureName(const ProfileRec& p);

}  // namespace tavrik
