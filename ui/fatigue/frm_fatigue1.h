#pragma once
// The fatigue details of an overhead-crane runway girder: which of the six
// details are assessed, their detail categories, the welds W1 to W3, the
// beam splices, and the bearing length and stiffener thickness at the supports.
#include "fatigue/fatigue_dialog.h"

namespace tavrik::ui {

class FrmFatigue1 : public FatigueDialog {
    Q_OBJECT
public:
    explicit FrmFatigue1(DialogHost& host);
};

}  // namespace tavrik::ui
