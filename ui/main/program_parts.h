#pragma once
#include "shared/subsystems.h"

namespace tavrik::ui {

// The program's parts as the main window starts them: every dialog, the
// calculation and the drawings that are built in.
Subsystems ProgramParts();

}  // namespace tavrik::ui
