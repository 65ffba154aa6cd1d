#include "shared/ui_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPrintDialog>
#include <utility>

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

// The platform's printer dialog, with the program's judgement of the PDF
// file name before the dialog's own test of it when Print is pressed. That
// test opens the named file for appending, which waits for good on a named
// pipe, and removes a name that did not exist before, which for a link to
// nothing removes the link and leaves the file made through it.
class ProgramPrintDialog : public QPrintDialog {
public:
    ProgramPrintDialog(QPrinter& printer, QWidget* parent, OutputJudge judge)
        : QPrintDialog(&printer, parent), judge_(std::move(judge)) {
        // The Print button answers to the program first, which then hands
        // the name on to the dialog's own test. A dialog whose parts are not
        // found works as it comes.
        auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (!judge_ || !buttons || !FileField()) return;
        disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
        connect(buttons, &QDialogButtonBox::accepted, this, [this] { PrintPressed(); });
    }

    // The printer takes the name as the user chose it, also when the
    // dialog's test was shown the file a link leads to.
    void accept() override {
        RestoreChosenName();
        QPrintDialog::accept();
    }

private:
    // The PDF file name; enabled while the PDF printer is chosen.
    QLineEdit* FileField() const { return findChild<QLineEdit*>(QStringLiteral("filename")); }

    void PrintPressed() {
        QLineEdit* field = FileField();
        if (field && field->isEnabled()) {
            // The printer gets a name without a folder in the home folder;
            // the field shows it so, so that the dialog's test opens the
            // same file.
            QString name = field->text();
            if (!name.isEmpty() && QDir::isRelativePath(name)) {
                name = QDir::homePath() + QLatin1Char('/') + name;
                field->setText(name);
            }
            const OutputVerdict verdict = judge_(name);
            if (!verdict.refusal.isEmpty()) {
                Services().Message(this, verdict.refusal, MsgIcon::Exclamation);
                field->setFocus(Qt::OtherFocusReason);
                return;
            }
            // A link to nothing: the dialog tests the file that will be
            // made, which its test creates and removes again, and not the
            // link, which it would remove.
            if (!verdict.madeAt.isEmpty() && verdict.madeAt != name) {
                chosen_ = name;
                field->setText(verdict.madeAt);
            }
        }
        // The dialog's own handler of the Print button: its tests, then
        // accept(); without it (another Qt), accept() alone.
        if (!QMetaObject::invokeMethod(this, "_q_checkFields", Qt::DirectConnection)) accept();
        RestoreChosenName();
    }

    void RestoreChosenName() {
        if (chosen_.isNull()) return;
        if (QLineEdit* field = FileField()) field->setText(chosen_);
        chosen_ = QString();
    }

    OutputJudge judge_;
    QString chosen_;  // the name chosen while the field shows another
};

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

bool QtUiServices::ChoosePrinter(QWidget* parent, QPrinter& printer, const OutputJudge& judge) {
    ProgramPrintDialog dlg(printer, parent, judge);
    return dlg.exec() == QDialog::Accepted;
}

void UiServices::Beep() { QApplication::beep(); }

UiServices& Services() {
    static QtUiServices real;
    return g_installed ? *g_installed : real;
}

void SetServices(UiServices* s) { g_installed = s; }

}  // namespace tavrik::ui
