#pragma once
#include <string>

#include "model/model.h"

namespace tavrik {

// Copies the first rail of the rail table whose designation equals `name`
// (exact, case-sensitive) into CurrentRail. A name the table does not hold
// returns false and leaves CurrentRail unchanged.
bool SelectRailByName(Model& m, const std::string& name);

}  // namespace tavrik
