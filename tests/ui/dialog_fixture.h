#pragma once
// The section, span and rail dialogs over a main window with the program's
// parts, the messages answered by the test.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "main/program_parts.h"
#include "shared/picture_box.h"
#include "window_fixture.h"

namespace tavrik::ui::test {

// An image of one colour only.
inline bool Blank(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != img.pixel(0, 0)) return false;
    return true;
}

class DialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure()) return;
        Open(ProgramParts());
    }

    template <class T>
    static T* In(QWidget& dialog, const char* name) {
        T* c = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    static void Show(QWidget& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Settle();
    }

    static void TypeInto(QLineEdit* box, const QString& text, QWidget* to) { Type(box, text, to); }

    // Runs `act` on the modal dialog of type D once the next command has shown
    // it; `act` closes it. Returns a flag telling whether it was found.
    template <class D>
    std::shared_ptr<bool> WhileModal(std::function<void(D&)> act) {
        auto found = std::make_shared<bool>(false);
        QTimer::singleShot(0, [found, act] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!d) {
                // Never leave a modal loop running in a test.
                if (QWidget* other = QApplication::activeModalWidget()) other->close();
                return;
            }
            *found = true;
            act(*d);
        });
        return found;
    }

    // The main window shows the results of a run: a diagram, a summary and
    // the result nodes; Calculate is off.
    void ResultsShown() {
        m.Status.ResultsValid = kTrue;
        w->EnableCalculate(false);
        w->ShowTreeViewResults();
        w->lstViewDetailed().addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("row")}));
        w->picRes().Draw([](DrawSurface& s) { s.Line(0, 0, 300, 150); });
        ASSERT_FALSE(Blank(w->picRes().Image()));
        ASSERT_TRUE(HasResultNodes());
    }

    QStringList MessageTexts() const {
        QStringList out;
        for (const ShownMessage& s : services.messages) out << s.text;
        return out;
    }

    // Column `col` of every row of a report list.
    static QStringList Column(const QTreeWidget& list, int col) {
        QStringList out;
        for (int i = 0; i < list.topLevelItemCount(); ++i) out << list.topLevelItem(i)->text(col);
        return out;
    }
};

}  // namespace tavrik::ui::test
