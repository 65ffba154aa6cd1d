#pragma once
// Answers the program's message boxes and dialogs in the tests and keeps
// what they were asked.
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include "shared/ui_services.h"

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tavrik::ui::test {

struct ShownMessage {
    QString text;
    MsgIcon icon;
};

class FakeServices : public UiServices {
public:
    FakeServices() { SetServices(this); }
    ~FakeServices() override { SetServices(nullptr); }

    void Message(QWidget*, const QString& text, MsgIcon icon) override {
        messages.push_back({text, icon});
        if (whileShown) whileShown();
    }
    Answer AskYesNoCancel(QWidget*, const QString& text, MsgIcon icon) override {
        questions.push_back({text, icon});
        if (answers.empty()) return Answer::Cancel;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    QString OpenFileName(QWidget*, const QString& folder, const QString& filter) override {
        openFolder = folder;
        openFilter = filter;
        ++openDialogs;
        return openChoice;
    }
    QString SaveFileName(QWidget*, const QString& initialPath, const QString& filter,
                         const QString& suffix) override {
        saveInitial = initialPath;
        saveFilter = filter;
        saveSuffix = suffix;
        ++saveDialogs;
        return saveChoice;
    }
    bool OpenUrl(const QUrl& url) override {
        urls.push_back(url);
        return urlOpens;
    }
    bool ChoosePrinter(QWidget*, QPrinter& printer, const OutputJudge&) override {
        ++printDialogs;
        printOffered = printer.outputFileName();
        printOfferedToFile = printer.outputFormat() == QPrinter::PdfFormat;
        if (printAccepted && choosePrinter) choosePrinter(printer);
        return printAccepted;
    }
    void Beep() override { ++beeps; }

    std::vector<ShownMessage> messages;
    // Runs while a message is "shown", as a real message box would run.
    std::function<void()> whileShown;
    std::vector<ShownMessage> questions;
    std::deque<Answer> answers;
    QString openChoice, saveChoice;
    QString openFolder, openFilter, saveInitial, saveFilter, saveSuffix;
    int openDialogs = 0, saveDialogs = 0;
    std::vector<QUrl> urls;
    bool urlOpens = true;
    int printDialogs = 0;
    bool printAccepted = false;
    // The PDF file the last printer dialog offered, and whether it opened
    // on the PDF printer.
    QString printOffered;
    bool printOfferedToFile = false;
    // What the user sets in an accepted printer dialog.
    std::function<void(QPrinter&)> choosePrinter;
    int beeps = 0;
};

}  // namespace tavrik::ui::test
