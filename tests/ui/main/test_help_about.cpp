/*
 * Tests the help, about and progress windows. Commands go to the main window through the
 * WindowTest fixture, and the resulting top-level windows are found by object name and checked
 * against expected texts. Opening a link from the about box goes through the fixture's services
 * object. That object records the URLs it opens and the messages it shows, and it can be told that
 * opening fails. The help pages are read straight from the resource files so their links and
 * wording can be checked. The progress window is built and tested on its own.
 */
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTreeWidgetItemIterator>

#include "../window_fixture.h"
#include "main/frm_about.h"
#include "main/frm_progress.h"
#include "main/help_window.h"
#include "main/program_parts.h"

using namespace tavrik;
using namespace tavrik::ui;
using namespace tavrik::ui::test;
using Cmd = FrmVelko::Command;

namespace {

// Returns the first visible top-level widget with the given object name, cast to T. Returns null
// when no such widget is visible or when the match is not a T, so a hidden window left over from
// an earlier step counts as absent.
template <class T>
T* TopLevel(const char* name) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String(name) && t->isVisible()) return qobject_cast<T*>(t);
    return nullptr;
}

class HelpAndAbout : public WindowTest {};

TEST_F(HelpAndAbout, ContentsAndIndexOpenInTheHelpWindow) {
    Open();
    w->Execute(Cmd::HelpContents);
    // The window is looked up right after Execute, so the command must have shown it by the time
    // Execute returns.
    auto* help = TopLevel<HelpWindow>("helpWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Browser()->source(), QUrl(kHelpContentsPage));
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("Project files")));

    // HelpSearch reuses the window opened above and only switches its page to the index.
    w->Execute(Cmd::HelpSearch);
    EXPECT_EQ(TopLevel<HelpWindow>("helpWindow"), help);  // the same window
    EXPECT_EQ(help->Browser()->source(), QUrl(kHelpIndexPage));
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("Recent files")));

    // Every link of the index leads to a page of the help.
    QFile index(QStringLiteral(":/help/index.html"));
    // The index is read raw so that its href attributes can be scanned. If the resource is
    // missing, ASSERT ends the test here.
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(index.readAll());
    // An unreadable contents page gives an empty string, which makes every anchor check below fail
    // instead of aborting the test.
    const QString contents = [] {
        QFile f(QStringLiteral(":/help/contents.html"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }();
    // Only links of the form href="contents.html#anchor" are matched, and the anchor must be made
    // of word characters. Links to any other page are not checked.
    QRegularExpression link(QStringLiteral("href=\"contents.html#(\\w+)\""));
    int links = 0;
    // links is raised by the loop's increment step once per match, so after the loop it holds the
    // number of matching links.
    for (auto it = link.globalMatch(html); it.hasNext(); ++links) {
        const QString anchor = it.next().captured(1);
        // An anchor counts as present when the contents page holds name="anchor". For example, a
        // link to contents.html#open needs name="open" in contents.html.
        EXPECT_TRUE(contents.contains(QStringLiteral("name=\"%1\"").arg(anchor))) << anchor.toStdString();
    }
    // Guards against the pattern matching nothing, which would let the loop above pass without
    // checking anything.
    EXPECT_GT(links, 10);
}

// The help describes what the program does: a command or a tree entry that
// is disabled in the program as it is put together is not presented.
TEST_F(HelpAndAbout, HelpPresentsNoDisabledCommandOrEntry) {
    // Opens with ProgramParts(), so commands and tree entries are enabled or disabled as in the
    // assembled program.
    Open(ProgramParts());
    QString help;
    // Both pages are joined into one string, so a single search covers either page.
    for (const char* page : {":/help/contents.html", ":/help/index.html"}) {
        QFile f(QString::fromLatin1(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << page;
        help += QString::fromUtf8(f.readAll());
    }
    // Print and report wording is forbidden only when PrintULS is unavailable.
    if (!w->Available(Cmd::PrintULS)) {
        EXPECT_FALSE(help.contains(QStringLiteral("Print"))) << "the printed report";
        // The \b anchors match the whole words report or reports in any case, but not longer words
        // such as reporting.
        const QRegularExpression report(QStringLiteral("\\breports?\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
        EXPECT_FALSE(help.contains(report)) << "the printed report";
    }
    // Result nodes are added first, so they are also covered by the disabled-item check.
    w->ShowTreeViewResults();
    int disabled = 0;
    for (QTreeWidgetItemIterator it(&w->TreeView1()); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        // Enabled items are skipped. The visible text of each disabled item must not appear
        // anywhere in the help.
        if (item->flags() & Qt::ItemIsEnabled) continue;
        ++disabled;
        EXPECT_FALSE(help.contains(item->text(0))) << item->text(0).toStdString();
    }
    // The sum is zero only when no tree item was disabled and PrintULS is unavailable, and that
    // case fails the test.
    EXPECT_GT(disabled + static_cast<int>(w->Available(Cmd::PrintULS)), 0) << "nothing left to check";
}

TEST_F(HelpAndAbout, AboutBoxIsModelessAndOpensItsLinks) {
    Open();
    w->Execute(Cmd::HelpAbout);
    auto* about = TopLevel<FrmAbout>("frmabout");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Tavrik EC "));
    // The box is modeless, so the main window's actions stay usable while it is open, as the
    // FileNew check confirms.
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("ab1"))->text(), QStringLiteral("Tavrik EC "));
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("ab2"))->text(),
              QStringLiteral("Crane supporting Structures according to Eurocode 1993-6"));
    EXPECT_TRUE(w->ActionOf(Cmd::FileNew)->isEnabled());

    // Both links go to services. Opening succeeds at this point, so no message may be recorded.
    about->OpenWebLink();
    about->OpenMailLink();
    ASSERT_EQ(services.urls.size(), 2u);
    EXPECT_EQ(services.urls[0], QUrl(kWebAddress));
    // The mail link is the mail address with the mailto: scheme in front.
    EXPECT_EQ(services.urls[1], QUrl(QStringLiteral("mailto:") + kMailAddress));
    EXPECT_TRUE(services.messages.empty());

    // A desktop that cannot open the link.
    services.urlOpens = false;
    auto* web = about->findChild<QLabel*>(QStringLiteral("ab5"));
    // A left-button release at local point (2,2) is what triggers the link. The same event object
    // is sent again to the title below.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), web->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(web, &release);
    // With opening refused, the release produces exactly one exclamation message.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral(" There was an error when trying to open a default browser "));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);

    // The link is underlined while the mouse is over it.
    QEvent enter(QEvent::Enter);
    // Enter and Leave events switch underlining of the label's font on and off.
    QApplication::sendEvent(web, &enter);
    EXPECT_TRUE(web->font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(web, &leave);
    EXPECT_FALSE(web->font().underline());

    // A click on the title closes the box.
    auto* title = about->findChild<QLabel*>(QStringLiteral("ab1"));
    // A release on the title label closes the box. After Settle, the box is no longer a visible
    // top-level window.
    QApplication::sendEvent(title, &release);
    Settle();
    EXPECT_EQ(TopLevel<FrmAbout>("frmabout"), nullptr);
}

TEST(ProgressWindow, StartsWithItsTextAndShowsTheLogAndBar) {
    FrmProgress p;
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Calculating..."));
    // A new progress window starts with the log Text1, which is also what the text box shows.
    EXPECT_EQ(p.Log(), "Text1");
    auto* txt = p.findChild<QPlainTextEdit*>(QStringLiteral("txt"));
    auto* bar = p.findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
    ASSERT_TRUE(txt && bar);
    EXPECT_EQ(txt->toPlainText(), QStringLiteral("Text1"));
    EXPECT_EQ(p.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(), QStringLiteral("Close"));

    // SetLog takes a log with carriage-return line ends and a percentage. The box shows each \r\n
    // pair and the trailing lone \r as one newline, while Log() returns the string unchanged.
    p.SetLog("Text1\r\nCalculating ULS ...37%\r\nCalculation FLS finnished  - 00:00:03\r", 37);
    EXPECT_EQ(txt->toPlainText(),
              QStringLiteral("Text1\nCalculating ULS ...37%\nCalculation FLS finnished  - 00:00:03\n"));
    EXPECT_EQ(bar->value(), 37);
    EXPECT_EQ(p.Log(), "Text1\r\nCalculating ULS ...37%\r\nCalculation FLS finnished  - 00:00:03\r");
    // A percentage above 100 is clamped on the bar, so 140 shows as 100.
    p.SetLog("x", 140);
    EXPECT_EQ(bar->value(), 100);
}

}  // namespace
