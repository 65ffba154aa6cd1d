#pragma once
#include "fatigue/fatigue_input.h"

namespace tavrik::ui {

class DialogHost;

// Opens the fatigue-detail dialog of a crane type modeless over the main
// window, or brings an open one forward.
void ShowFatigueDialog(DialogHost& host, FatigueKind kind);

}  // namespace tavrik::ui
