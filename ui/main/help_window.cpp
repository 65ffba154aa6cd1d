// The help window.
#include "main/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tavrik::ui {

// The window is top-level even when given a parent, and it stays hidden until ShowPage is called.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Tavrik EC Help"));
    browser_ = new QTextBrowser(this);
    // Links to outside addresses open in the system's browser rather than in this window.
    browser_->setOpenExternalLinks(true);

    auto* contents = new QPushButton(QStringLiteral("Contents"), this);
    auto* index = new QPushButton(QStringLiteral("Index"), this);
    auto* back = new QPushButton(QStringLiteral("Back"), this);
    connect(contents, &QPushButton::clicked, this, [this] { ShowPage(kHelpContentsPage); });
    connect(index, &QPushButton::clicked, this, [this] { ShowPage(kHelpIndexPage); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    // Back follows the browser's history, so it starts disabled and becomes enabled once there is
    // a page to return to.
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    back->setEnabled(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addWidget(index);
    bar->addWidget(back);
    bar->addStretch(1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(bar);
    lay->addWidget(browser_, 1);
    resize(640, 560);
}

// The window is shown, raised and activated after the page loads, so a window already open or
// buried behind others comes to the front.
void HelpWindow::ShowPage(const QString& url) {
    browser_->setSource(QUrl(url));
    show();
    raise();
    activateWindow();
}

}  // namespace tavrik::ui
