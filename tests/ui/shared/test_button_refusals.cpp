// The rule of the input windows for their buttons: a button pressed while a
// box holds a value that the box refuses shows the box's rule once, puts
// the focus back in the box and does nothing else. Walked over every button
// of every window that has input boxes, by the mouse and by access keys.
#include <QAbstractButton>
#include <QDialog>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "../dialog_fixture.h"
#include "checks/frm_setup.h"
#include "checks/frm_vipping.h"
#include "fatigue/frm_fatigue1.h"
#include "fatigue/frm_fatigue2.h"
#include "loads/frm_load.h"
#include "loads/frm_load_runway.h"
#include "sections/frm_beam.h"
#include "sections/frm_prof_reinf.h"
#include "sections/frm_profile.h"

namespace tavrik::ui::test {
namespace {

class ButtonRefusals;

// A window with input boxes, shown; `box` refuses `typed` with `rule`.
struct WindowCase {
    const char* name;
    std::function<QWidget*(ButtonRefusals&)> open;
    const char* box;
    const char* typed;
    const char* rule;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class ButtonRefusals : public DialogTest, public ::testing::WithParamInterface<WindowCase> {
public:
    void TearDown() override {
        // A dialog opened over another goes first.
        while (!owned.empty()) owned.pop_back();
        DialogTest::TearDown();
    }
    template <class D, class... Args>
    D* Make(Args&&... args) {
        auto d = std::make_unique<D>(std::forward<Args>(args)...);
        D* raw = d.get();
        owned.push_back(std::move(d));
        Show(*raw);
        return raw;
    }
    FrmVelko& Main() { return *w; }
    Model& Project() { return m; }
    void Grade(const char* name) { ChooseGrade(QString::fromLatin1(name)); }

    // Leaves `typed` in the box, not yet judged, the box with the focus.
    void TypeWithoutLeaving(QWidget& window, InputBox* box, const char* typed) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        box->setText(QString::fromLatin1(typed));
        box->setModified(true);
        services.messages.clear();
    }

    // Presses `button` (or its access key) while the box holds the refused
    // value: the rule once, the focus back in the box, nothing done.
    void ExpectRefusedOnce(QWidget& window, InputBox* box, QAbstractButton* button, bool byKey) {
        const WindowCase& c = GetParam();
        const std::string what = button->objectName().toStdString() + (byKey ? " (access key)" : "");
        TypeWithoutLeaving(window, box, c.typed);
        const bool checked = button->isChecked();
        // A window that the button opened anyway is closed and told.
        QStringList opened;
        QTimer::singleShot(0, [&opened, &window] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != &window && !window.isAncestorOf(modal) && modal != window.parentWidget()) {
                opened << modal->objectName();
                modal->close();
            }
        });
        if (byKey) {
            const QString text = button->text();
            const int amp = text.indexOf(QLatin1Char('&'));
            QTest::keyClick(&window, text.at(amp + 1).toLower().toLatin1(), Qt::AltModifier);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        Settle();
        EXPECT_EQ(MessageTexts(), QStringList{QString::fromLatin1(c.rule)}) << what;
        EXPECT_EQ(QApplication::focusWidget(), box) << what;
        EXPECT_TRUE(window.isVisible()) << what;
        EXPECT_EQ(button->isChecked(), checked) << what;
        EXPECT_TRUE(opened.isEmpty()) << what << " opened " << opened.join(' ').toStdString();
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << what;
    }

    std::vector<std::unique_ptr<QWidget>> owned;
};

TEST_P(ButtonRefusals, EveryButtonShowsTheRuleOnceAndDoesNothing) {
    const WindowCase& c = GetParam();
    QWidget* window = c.open(*this);
    ASSERT_NE(window, nullptr);
    Settle();
    auto* box = In<InputBox>(*window, c.box);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled() && box->isVisible());

    // The box refuses the value when it is left: the rule is the one expected.
    TypeWithoutLeaving(*window, box, c.typed);
    EXPECT_FALSE(box->Commit());
    Settle();
    ASSERT_EQ(MessageTexts(), QStringList{QString::fromLatin1(c.rule)});

    int walked = 0;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->window() != window || !b->isVisible() || !b->isEnabled()) continue;
        ++walked;
        ExpectRefusedOnce(*window, box, b, false);
        if (b->text().contains(QLatin1Char('&')) && !b->text().contains(QStringLiteral("&&")))
            ExpectRefusedOnce(*window, box, b, true);
        if (HasFailure()) break;
    }
    EXPECT_GT(walked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ButtonRefusals,
    ::testing::Values(
        WindowCase{"MainWindow",
                   [](ButtonRefusals& t) -> QWidget* {
                       t.Grade("General");
                       return &t.Main();
                   },
                   "ifyk", "30", " 50 <= fyk <= 2000 "},
        WindowCase{"DesignFactors", [](ButtonRefusals& t) -> QWidget* { return t.Make<FrmSetup>(t.Main()); },
                   "igammam1", "5", " 0.5 <= gammam1 <=1.5 "},
        WindowCase{"Buckling",
                   [](ButtonRefusals& t) -> QWidget* {
                       t.Project().Project.DefaultCFactors = kFalse;
                       return t.Make<FrmVipping>(t.Main(), &t.Main());
                   },
                   "txtC1EndPos", "0.5", " C1 >= 1.0"},
        WindowCase{"Profile",
                   [](ButtonRefusals& t) -> QWidget* {
                       auto* d = t.Make<FrmProfile>(t.Main(), &t.Main());
                       d->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
                       return d;
                   },
                   "iusth", "10", " h >= 50 "},
        WindowCase{"Reinforcement",
                   [](ButtonRefusals& t) -> QWidget* {
                       auto* profile = t.Make<FrmProfile>(t.Main(), &t.Main());
                       auto* d = t.Make<FrmProfReinf>(t.Project(), *profile);
                       d->findChild<QToolButton*>(QStringLiteral("optRePL2"))->click();
                       return d;
                   },
                   "ihr", "5", " 10 < hr < H/2 "},
        WindowCase{"Spans",
                   [](ButtonRefusals& t) -> QWidget* {
                       return t.Make<FrmBeam>(t.Main(), [](Model&, std::vector<std::string>&) { return true; });
                   },
                   "txtBeamLength", "100", " 200 <= Beam length L <= 4000000 "},
        WindowCase{"OverheadCraneLoads", [](ButtonRefusals& t) -> QWidget* { return t.Make<FrmLoad>(t.Main()); },
                   "txtV1", "0", "First wheel for Crane  1 must have a vertical force!"},
        WindowCase{"MonorailLoads",
                   [](ButtonRefusals& t) -> QWidget* {
                       t.Project().Project.CraneType = 2;
                       return t.Make<FrmLoadRunway>(t.Main());
                   },
                   "inn", "3", " n >= 5 "},
        WindowCase{"FatigueOverheadCrane",
                   [](ButtonRefusals& t) -> QWidget* { return t.Make<FrmFatigue1>(t.Main()); }, "txtFat2C1", "161",
                   " 36 <= C-factor <= 160 "},
        WindowCase{"FatigueMonorail",
                   [](ButtonRefusals& t) -> QWidget* {
                       t.Project().Project.CraneType = 2;
                       return t.Make<FrmFatigue2>(t.Main());
                   },
                   "txtFatR1C1", "35", " 36 <= C-factor <= 160 "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrik::ui::test
