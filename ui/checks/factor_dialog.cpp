// What the design-factor and the buckling dialogs share.
#include "checks/factor_dialog.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "shared/dialog_host.h"
#include "shared/input_box.h"
#include "shared/ui_services.h"

namespace tavrik::ui {

FactorDialog::FactorDialog(DialogHost& host, QWidget* owner, const char* objectName, const QString& title,
                           bool rebuildTree)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      host_(host), m_(host.model()), rebuildTree_(rebuildTree) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    setModal(true);
}

NumericBox* FactorDialog::FactorBox(QWidget* parent, const char* name, Single ProjectRecord::*field,
                                    const char* pattern) {
    auto* box = new NumericBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->SetPattern(pattern);
    ProjectRecord& p = m_.Project;
    box->SetStore([&p, field](float v) { p.*field = v; });
    if (const FactorRule* rule = RuleOf(field))
        box->SetRule([rule](float v) { return rule->Accepts(v); }, QString::fromLatin1(rule->boxRule));
    box->setAlignment(Qt::AlignRight);
    // Room for a factor or a limit with a few digits to spare.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000.000")) + 12);
    boxes_.emplace_back(field, box);
    return box;
}

NumericBox* FactorDialog::BoxOf(Single ProjectRecord::*field) const {
    for (const auto& [f, box] : boxes_)
        if (f == field) return box;
    return nullptr;
}

QPushButton* FactorDialog::CloseButton(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the boxes; no button is the dialog's default.
    b->setAutoDefault(false);
    b->setDefault(false);
    connect(b, &QPushButton::clicked, this, &QWidget::close);
    return b;
}

QLabel* FactorDialog::Label(QWidget* parent, const char* text, const char* name) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setTextFormat(Qt::PlainText);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

QGroupBox* FactorDialog::Frame(QWidget* parent, const char* name, const char* caption) {
    auto* f = new QGroupBox(QString::fromLatin1(caption), parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

bool FactorDialog::CommitFocusedBox() {
    auto* box = qobject_cast<InputBox*>(focusWidget());
    if (!box || box->window() != this || !box->isModified()) return true;
    return box->Commit();
}

void FactorDialog::closeEvent(QCloseEvent* e) {
    // A box left by a shortcut or the close box still holds what was typed;
    // a refusal shows its own message.
    if (!CommitFocusedBox()) {
        e->ignore();
        return;
    }
    if (const FactorRule* refused = FirstRefused()) {
        e->ignore();
        Services().Message(this, QString::fromLatin1(refused->boxRule), MsgIcon::Exclamation);
        NumericBox* box = BoxOf(refused->field);
        if (box && box->isEnabled()) box->setFocus(Qt::OtherFocusReason);
        return;
    }
    host_.Invalidate();
    if (rebuildTree_) host_.ShowTreeView();
    e->accept();
    QDialog::done(QDialog::Accepted);
}

// Escape closes as the Close button does: there is no Cancel.
void FactorDialog::reject() { close(); }

}  // namespace tavrik::ui
