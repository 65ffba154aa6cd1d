#pragma once
// The girder check made before a calculation and when the span dialog
// closes: spans counted, gaps and missing profiles or lengths refused, and
// fatigue splices that no longer lie on the girder switched off.
#include <string>
#include <vector>

#include "model/model.h"

namespace tavrik {

struct InputCheckResult {
    bool ok = true;
    // Each message is shown in its own box (exclamation icon, OK button), in
    // this order. Windows-1252 text.
    std::vector<std::string> messages;
};

// Sets NumSpans and SpansChecked and cleans the splice selections, also when
// it refuses the input (those changes stay in the project).
InputCheckResult CheckInput(Model& m);

// Values a box refused stay stored; a run refuses them. Checks fyk, the
// span lengths and section dimensions, plates beyond the grade table's 80 mm,
// the crane loads of the project's crane type, the design factors and
// deflection limits, and the typed C factors; the first failing value's
// message names the field and its rule (a plate: the span and the element).
// ok when everything is in range.
InputCheckResult CheckStoredRanges(const Model& m);

}  // namespace tavrik
