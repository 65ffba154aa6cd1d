// Opening the fatigue-detail dialogs: one window of each crane type at a time.
#include "fatigue/show_fatigue_dialog.h"

#include "fatigue/frm_fatigue1.h"
#include "fatigue/frm_fatigue2.h"
#include "shared/dialog_host.h"

namespace tavrik::ui {

void ShowFatigueDialog(DialogHost& host, FatigueKind kind) {
    for (FatigueDialog* d : host.Owner().findChildren<FatigueDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d->Kind() == kind && d->isVisible()) {
            d->raise();
            d->activateWindow();
            return;
        }
    }
    FatigueDialog* d = nullptr;
    if (kind == FatigueKind::Overhead) d = new FrmFatigue1(host);
    else d = new FrmFatigue2(host);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    d->raise();
    d->activateWindow();
}

}  // namespace tavrik::ui
