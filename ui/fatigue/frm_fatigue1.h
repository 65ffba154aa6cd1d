#pragma once
// The fatigue-detail dialog of an overhead crane ("Fatigue - Overhead
// crane"): the runway girder's fatigue details, which of the six are assessed, their detail categories, the welds W1 to W3, the
// beam splices, and the bearing length and stiffener thickness at the supports.
#include "fatigue/fatigue_dialog.h"

namespace tavrik::ui {

class FrmFatigue1 : public FatigueDialog {
    Q_OBJECT
public:
    explicit FrmFatigue1(DialogHost& host);
};

}  // namespace tavrik::ui
