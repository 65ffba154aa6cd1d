#include "program_parts.h"

#include "analysis/span_check.h"
#include "frm_beam.h"
#include "frm_profile.h"
#include "frm_rail.h"

namespace tavrik::ui {

Subsystems ProgramParts() {
    Subsystems parts;
    parts.profile = [](FrmVelko& w) { ShowProfileDialog(w); };
    parts.beam = [](FrmVelko& w) { ShowBeamDialog(w, CountSpansAndCheck); };
    parts.rail = ShowRailDialog;
    return parts;
}

}  // namespace tavrik::ui
