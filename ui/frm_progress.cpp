/*
 * Builds a calculation's progress window from a read-only log, a bar from 0 to 100 and a Close
 * button. Each SetLog replaces the whole log, passes it through Cp1252ToUtf8 and scrolls to its
 * end. While SetBusy(true) holds, Close is disabled and closeEvent refuses every close. An
 * accepted close calls the closed handler, after which WA_DeleteOnClose deletes the window.
 */
#include "frm_progress.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "files/codepage.h"

namespace tavrik::ui {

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
    log_ = text;
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone CR and a CR LF pair each become one newline, so "a\r\nb" shows as "a\nb" with no
        // blank line between.
        if (text[i] == '\r') {
            shown += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            shown += text[i];
        }
    }
    txt_->setPlainText(QString::fromStdString(Cp1252ToUtf8(shown)));
    txt_->verticalScrollBar()->setValue(txt_->verticalScrollBar()->maximum());
    // Out-of-range values are clamped, so 150 shows 100, and Percent then returns 100, not 150.
    bar_->setValue(std::clamp(percent, 0, 100));
}

int FrmProgress::Percent() const { return bar_->value(); }

void FrmProgress::SetBusy(bool busy) {
    busy_ = busy;
    cmdOK_->setEnabled(!busy);
}

void FrmProgress::closeEvent(QCloseEvent* e) {
    if (busy_) {
        e->ignore();
        return;
    }
    e->accept();
    if (onClosed_) onClosed_();
}

}  // namespace tavrik::ui
