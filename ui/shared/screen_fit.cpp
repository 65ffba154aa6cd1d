#include "shared/screen_fit.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace tavrik::ui {
namespace {

// Room for a usual title bar and border while the real frame is unknown.
const QSize kFrameAllowance(16, 40);

// Moves the window's contents into a scroll area that fills the window.
bool WrapInScrollArea(QWidget& w) {
    if (w.findChild<QScrollArea*>(QStringLiteral("screenFit"), Qt::FindDirectChildrenOnly)) return true;
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("screenFit"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    if (auto* main = qobject_cast<QMainWindow*>(&w)) {
        QWidget* central = main->takeCentralWidget();
        if (!central) {
            delete scroll;
            return false;
        }
        scroll->setWidget(central);
        main->setCentralWidget(scroll);
        return true;
    }
    QLayout* layout = w.layout();
    if (!layout) {
        delete scroll;
        return false;
    }
    // The body takes the window's layout over, and with it every control.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("screenFitBody"));
    body->setLayout(layout);
    scroll->setWidget(body);
    auto* outer = new QVBoxLayout(&w);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    return true;
}

class ScreenFitter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType type = w->windowType();
        if (!w->isWindow() || (type != Qt::Window && type != Qt::Dialog) || w->property("screenFitted").toBool())
            return false;
        FitOnItsScreen(*w);
        return false;
    }
};

}  // namespace

void FitInArea(QWidget& w, const QRect& area) {
    if (area.isEmpty()) return;
    w.setProperty("screenFitted", true);
    QSize frame = w.frameGeometry().size() - w.geometry().size();
    if (frame.isEmpty()) frame = kFrameAllowance;
    const QSize room = (area.size() - frame).expandedTo(QSize(200, 150));
    if (w.layout()) w.layout()->activate();
    const QSize natural = w.testAttribute(Qt::WA_Resized) ? w.size() : w.sizeHint().expandedTo(w.minimumSize());
    const auto within = [&room](QSize s) { return s.width() <= room.width() && s.height() <= room.height(); };
    if (!within(natural)) {
        QSize fitted = natural;
        // Scroll bars only where the contents cannot shrink to the room.
        const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
        if (!within(least) && WrapInScrollArea(w)) {
            w.setMinimumSize(0, 0);
            // Never larger than what shows everything.
            const int bar = w.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &w);
            w.setMaximumSize(natural + QSize(bar, bar));
            // The bar of one direction takes room from the other: where
            // there is room for it, the contents keep their size there and
            // scroll in one direction only.
            if (natural.height() > room.height()) fitted.rwidth() += bar;
            if (natural.width() > room.width()) fitted.rheight() += bar;
        }
        w.resize(fitted.boundedTo(room));
    }
    // Within the area, the frame included.
    QRect f(w.pos(), w.size() + frame);
    if (f.right() > area.right()) f.moveRight(area.right());
    if (f.bottom() > area.bottom()) f.moveBottom(area.bottom());
    if (f.left() < area.left()) f.moveLeft(area.left());
    if (f.top() < area.top()) f.moveTop(area.top());
    if (f.topLeft() != w.pos()) w.move(f.topLeft());
}

void FitOnItsScreen(QWidget& w) {
    QScreen* s = w.screen();
    if (!s) s = QGuiApplication::primaryScreen();
    if (s) FitInArea(w, s->availableGeometry());
}

void FitWindowsOnScreen() {
    static ScreenFitter* fitter = nullptr;
    if (fitter || !qApp) return;
    fitter = new ScreenFitter(qApp);
    qApp->installEventFilter(fitter);
}

}  // namespace tavrik::ui
