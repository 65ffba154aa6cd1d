#pragma once
// The fatigue-detail dialog of a monorail ("Fatigue - Monorail"): the
// girder's fatigue details, which of the six are assessed, their detail categories, the welds W1 to W4, the bearing length
// and support plate thickness, and the beam splices.
#include "fatigue/fatigue_dialog.h"

namespace tavrik::ui {

class FrmFatigue2 : public FatigueDialog {
    Q_OBJECT
public:
    explicit FrmFatigue2(DialogHost& host);

protected:
    // Closing by the Close button drops the splice detail when no splice
    // is selected.
    void CloseClicked() override;
};

}  // namespace tavrik::ui
