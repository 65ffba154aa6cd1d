// Windows that fit a small screen: a dialog whose contents need more room
// than the screen's free area gets scroll bars, can be resized, and keeps
// every control (the Close button, the last column of a list) reachable.
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "../dialog_fixture.h"
#include "sections/frm_prof_reinf.h"
#include "sections/frm_profile.h"
#include "shared/screen_fit.h"

using namespace tavrik;
using namespace tavrik::ui;
using namespace tavrik::ui::test;

namespace {

const QRect kSmallScreen(0, 0, 1024, 768);

// Large fonts make the profile dialog wider than a 1024-pixel screen, as
// on the machine where it was seen 1186 pixels wide.
class ScreenFit : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        normalFont = QApplication::font();
        QFont large = normalFont;
        large.setPointSizeF(normalFont.pointSizeF() * 1.6);
        QApplication::setFont(large);
    }
    void TearDown() override {
        QApplication::setFont(normalFont);
        DialogTest::TearDown();
    }
    // `inner` lies wholly within the visible part of the scroll area once
    // the area has scrolled to it.
    static bool Reachable(QScrollArea* scroll, QWidget* inner) {
        scroll->ensureWidgetVisible(inner, 0, 0);
        Settle();
        const QRect r(inner->mapTo(scroll->viewport(), QPoint(0, 0)), inner->size());
        return scroll->viewport()->rect().contains(r);
    }
    QFont normalFont;
};

TEST_F(ScreenFit, ProfileDialogTakesScrollBarsOnASmallScreen) {
    FrmProfile d(*w, w.get());
    d.layout()->activate();
    const QSize natural = d.size();
    ASSERT_GT(natural.width(), kSmallScreen.width()) << "the fonts do not make the dialog too wide";

    FitInArea(d, kSmallScreen);
    Show(d);
    EXPECT_LE(d.frameGeometry().width(), kSmallScreen.width());
    EXPECT_LE(d.frameGeometry().height(), kSmallScreen.height());
    EXPECT_TRUE(kSmallScreen.contains(d.frameGeometry()));
    // It can be resized (up to what shows everything).
    EXPECT_LT(d.minimumWidth(), kSmallScreen.width());
    EXPECT_GE(d.maximumWidth(), natural.width());

    auto* scroll = d.findChild<QScrollArea*>(QStringLiteral("screenFit"));
    ASSERT_NE(scroll, nullptr);
    auto* close = In<QPushButton>(d, "Command1");
    auto* results = In<QTreeWidget>(d, "lstResult");
    EXPECT_TRUE(Reachable(scroll, close));
    EXPECT_TRUE(Reachable(scroll, results));
    EXPECT_EQ(results->headerItem()->text(2), QStringLiteral("Unit"));
    EXPECT_LE(results->header()->sectionViewportPosition(2) + results->header()->sectionSize(2),
              results->viewport()->width() + 1);

    // The controls work as before.
    close->click();
    Settle();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(ScreenFit, ADialogThatFitsStaysAsItIs) {
    FrmProfile profile(*w, w.get());
    FrmProfReinf d(m, profile);
    d.layout()->activate();
    const QSize natural = d.size();
    ASSERT_LT(natural.width(), 900);
    FitInArea(d, kSmallScreen);
    EXPECT_EQ(d.findChild<QScrollArea*>(QStringLiteral("screenFit")), nullptr);
    EXPECT_EQ(d.size(), natural);
}

// The window manager may place a window partly off the screen: it moves in.
TEST_F(ScreenFit, AWindowBeyondAnEdgeMovesIn) {
    QWidget window;
    window.resize(400, 300);
    window.move(900, 700);
    FitInArea(window, kSmallScreen);
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_LE(window.x() + 400 + 16, kSmallScreen.right() + 1);
    EXPECT_LE(window.y() + 300 + 40, kSmallScreen.bottom() + 1);
}

}  // namespace
