#pragma once
// The load-step table's window: one result list filled once when the window
// is made. Modeless, without an owner, one at a time.
#include <QWidget>

#include "model/model.h"

class QTreeWidget;

namespace tavrik::ui {

class FrmTemp : public QWidget {
    Q_OBJECT
public:
    explicit FrmTemp(Model& model, QWidget* parent = nullptr);

    Model& model() { return m_; }
    QTreeWidget& lstViewTemp() { return *list_; }

private:
    Model& m_;
    QTreeWidget* list_ = nullptr;
};

// Opens the window, or brings the open one forward with the table it shows.
FrmTemp* ShowLoadStepTable(Model& m);

}  // namespace tavrik::ui
