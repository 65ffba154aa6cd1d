// The load-step table's window.
#include "tables/frm_temp.h"

#include <QPointer>
#include <QTreeWidget>

#include "tables/load_steps.h"
#include "tables/result_list.h"
#include "tables/window_support.h"

namespace tavrik::ui {
namespace {

QPointer<FrmTemp> g_window;

}  // namespace

FrmTemp::FrmTemp(Model& model, QWidget* parent) : QWidget(parent, Qt::Window), m_(model) {
    setObjectName(QStringLiteral("frmTemp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Form1"));
    // The list keeps its designed size when the window is resized.
    resize(TwipsRect(0, 0, 10290, 5955).size());
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstViewTemp"));
    list_->setGeometry(TwipsRect(0, 0, 10050, 5640));
    ShowTable(WriteLoadStepList(m_), *list_);
}

FrmTemp* ShowLoadStepTable(Model& m) { return ShowSingleWindow(g_window, m); }

}  // namespace tavrik::ui
