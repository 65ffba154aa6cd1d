#pragma once
#include "model/model.h"

namespace tavrik {

// The three forms of the load-combination texts. Each builder overwrites
// CombTextULS, CombTextSLS and CombTextFLS of the working set.
enum class CombTextForm {
    Dialog,   // crane-load dialogs
    Gangway,  // design-factor dialog: the distributed load qk is named
    Report,   // printed report: gangway form without the leading labels
};

void BuildCombTexts(const ProjectRecord& p, WorkingSet& w, CombTextForm form);

}  // namespace tavrik
