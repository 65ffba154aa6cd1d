#include "shared/ui_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace tavrik::ui {
namespace {

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Critical: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

UiServices* g_installed = nullptr;

}  // namespace

void SetUpMessageBox(QMessageBox& box, const QString& text, MsgIcon icon) {
    box.setIcon(ToQt(icon));
    box.setWindowTitle(kAppTitle);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

void QtUiServices::Message(QWidget* parent, const QString& text, MsgIcon icon) {
    QMessageBox box(parent);
    SetUpMessageBox(box, text, icon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

Answer QtUiServices::AskYesNoCancel(QWidget* parent, const QString& text, MsgIcon icon) {
    QMessageBox box(parent);
    SetUpMessageBox(box, text, icon);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

QString QtUiServices::OpenFileName(QWidget* parent, const QString& folder,
                                   const QString& filter) {
    QFileDialog dlg(parent, QString(), folder, filter);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().constFirst();
}

QString QtUiServices::SaveFileName(QWidget* parent, const QString& initialPath,
                                   const QString& filter, const QString& defaultSuffix) {
    QFileDialog dlg(parent, QString(), QString(), filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(defaultSuffix);
    dlg.selectFile(initialPath);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().constFirst();
}

bool QtUiServices::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool QtUiServices::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

void UiServices::Beep() { QApplication::beep(); }

UiServices& Services() {
    static QtUiServices real;
    return g_installed ? *g_installed : real;
}

void SetServices(UiServices* s) { g_installed = s; }

}  // namespace tavrik::ui
