#include "program_parts.h"

namespace tavrik::ui {

Subsystems ProgramParts() {
    Subsystems parts;
    return parts;
}

}  // namespace tavrik::ui
