#pragma once
// The platform's modal interactions (message boxes, file dialogs, the
// desktop's URL handler) behind one interface, so that tests can answer them
// without blocking. Every window and dialog of the program uses Services().
#include <QString>
#include <QUrl>
#include <functional>

class QMessageBox;
class QPrinter;
class QWidget;

namespace tavrik::ui {

inline const QString kAppTitle = QStringLiteral("Tavrik EC");

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class Answer { Yes, No, Cancel };

// The program's verdict on a PDF file name chosen in the printer dialog.
struct OutputVerdict {
    // The message that refuses the name; empty when the file may be written.
    QString refusal;
    // The file that is made when it is not the name itself (a link to
    // nothing leads to the file it names); empty otherwise.
    QString madeAt;
};
using OutputJudge = std::function<OutputVerdict(const QString& file)>;

class UiServices {
public:
    virtual ~UiServices() = default;
    // A message box titled "Tavrik EC" with a single OK button.
    virtual void Message(QWidget* parent, const QString& text, MsgIcon icon) = 0;
    // A message box with Yes, No and Cancel; closing it counts as Cancel.
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& text, MsgIcon icon) = 0;
    // The open dialog for an existing file; empty when cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& folder,
                                 const QString& filter) = 0;
    // The save dialog (asks before overwriting); empty when cancelled.
    virtual QString SaveFileName(QWidget* parent, const QString& initialPath,
                                 const QString& filter, const QString& defaultSuffix) = 0;
    // Hands a web or mail address to the desktop; false when it cannot.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // The print dialog for `printer`; false when cancelled. A PDF file name
    // that `judge` refuses keeps the dialog open with the refusal shown.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer, const OutputJudge& judge) = 0;
    // The system's warning sound for a command that has nothing to do.
    virtual void Beep();
};

// A message box of the program: its title, icon and buttons, and the text
// shown as it stands (a typed value or a file name that looks like markup is
// not rendered as rich text).
void SetUpMessageBox(QMessageBox& box, const QString& text, MsgIcon icon);

// The real dialogs.
class QtUiServices : public UiServices {
public:
    void Message(QWidget* parent, const QString& text, MsgIcon icon) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& text, MsgIcon icon) override;
    QString OpenFileName(QWidget* parent, const QString& folder, const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& initialPath, const QString& filter,
                         const QString& defaultSuffix) override;
    bool OpenUrl(const QUrl& url) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer, const OutputJudge& judge) override;
};

// The services in use; the real dialogs unless a test installed others.
UiServices& Services();
// Installs `s` (nullptr: the real dialogs again). The caller keeps ownership.
void SetServices(UiServices* s);

}  // namespace tavrik::ui
