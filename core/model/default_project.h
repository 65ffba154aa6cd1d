#pragma once
#include "model/model.h"

namespace tavrik {

// Builds the project the program starts with and that File > New sets again.
// Sets only the fields it lists; every other field keeps its value. Needs the
// tables loaded (it copies profile row 49, steel grade 2 and rail 7).
void SetDefaultProject(Model& m);

}  // namespace tavrik
