#include "program_parts.h"

#include "frm_load.h"
#include "frm_load_runway.h"

namespace tavrik::ui {

Subsystems ProgramParts() {
    Subsystems parts;
    parts.loadOverhead = FrmLoad::Run;
    parts.loadMonorail = FrmLoadRunway::Run;
    return parts;
}

}  // namespace tavrik::ui
