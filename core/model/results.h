#pragma once
// Results of a calculation run. Filled by the analysis, the checks and the
// fatigue assessment; nothing copies, clears or saves the record as a whole.
#include "model/vb_types.h"

namespace tavrik {

struct ResultsRec {
};

}  // namespace tavrik
