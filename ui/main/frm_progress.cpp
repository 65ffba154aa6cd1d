// The progress window of a calculation.
#include "main/frm_progress.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "files/codepage.h"

namespace tavrik::ui {

// The window deletes itself when closed, so a later run needs a new one; the bar runs from 0 to
// 100.
FrmProgress::FrmProgress(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("Calculating..."));
    setAttribute(Qt::WA_DeleteOnClose);

    txt_ = new QPlainTextEdit(this);
    txt_->setObjectName(QStringLiteral("txt"));
    txt_->setReadOnly(true);
    cmdOK_ = new QPushButton(QStringLiteral("Close"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setRange(0, 100);
    bar_->setValue(0);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(txt_, 1);
    lay->addWidget(bar_);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cmdOK_);
    lay->addLayout(row);
    resize(420, 300);

    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);
    SetLog("Text1", 0);
}

void FrmProgress::SetLog(const std::string& text, int percent) {
    KeepLog(text, percent);
    ShowLog();
}

void FrmProgress::KeepLog(const std::string& text, int percent) {
    log_ = text;
    // Values outside 0..100 are clamped: -5 is kept as 0, and 130 as 100.
    percent_ = std::clamp(percent, 0, 100);
}

void FrmProgress::ShowLog() {
    std::string shown;
    shown.reserve(log_.size());
    // CR LF and a lone CR both become one LF: "a\r\nb\rc" shows as "a\nb\nc".
    for (std::size_t i = 0; i < log_.size(); ++i) {
        if (log_[i] == '\r') {
            shown += '\n';
            if (i + 1 < log_.size() && log_[i + 1] == '\n') ++i;
        } else {
            shown += log_[i];
        }
    }
    // Cp1252ToUtf8 is applied before QString::fromStdString, which reads UTF-8.
    const QString text = QString::fromStdString(Cp1252ToUtf8(shown));
    // Text unchanged since the last call is left alone, so a repeated report neither resets nor
    // redraws the view; new text scrolls to its end.
    if (txt_->toPlainText() != text) {
        txt_->setPlainText(text);
        txt_->verticalScrollBar()->setValue(txt_->verticalScrollBar()->maximum());
    }
    // The bar would paint itself at once at every new percent; it is
    // painted with the log instead, when the window is next painted.
    if (bar_->value() != percent_) {
        bar_->setUpdatesEnabled(false);
        bar_->setValue(percent_);
        bar_->setUpdatesEnabled(true);
        bar_->update();
    }
}

// After KeepLog this can lag the kept value until ShowLog runs.
int FrmProgress::Percent() const { return bar_->value(); }

void FrmProgress::OpenOver(const QWidget* over) {
    // Only the first showing centres the window over `over`; later calls keep it where the user
    // left it.
    if (!placed_ && over) {
        placed_ = true;
        QRect r(QPoint(0, 0), frameGeometry().size());
        r.moveCenter(over->frameGeometry().center());
        move(r.topLeft());
    }
    show();
    raise();
    activateWindow();
}

void FrmProgress::SetBusy(bool busy) {
    busy_ = busy;
    cmdOK_->setEnabled(!busy);
}

void FrmProgress::closeEvent(QCloseEvent* e) {
    // While busy, a close by any route is refused and the window stays.
    if (busy_) {
        e->ignore();
        return;
    }
    e->accept();
    // The handler runs only for an accepted close.
    if (onClosed_) onClosed_();
}

}  // namespace tavrik::ui
