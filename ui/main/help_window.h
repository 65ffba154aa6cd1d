#pragma once
// The help window: the program's HTML help pages, shipped in the resources,
// shown at their contents or their index.
#include <QWidget>

class QTextBrowser;

namespace tavrik::ui {

inline const QString kHelpContentsPage = QStringLiteral("qrc:/help/contents.html");
inline const QString kHelpIndexPage = QStringLiteral("qrc:/help/index.html");

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    void ShowPage(const QString& url);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace tavrik::ui
