/*
 * Builds the FrmVelko main window over a model loaded from the data folder and drives it as a user
 * would. SetUp prepares the model, the settings file and an empty documents folder. A test then
 * calls Open, optionally with its own Subsystems, before using any lookup or typing helper,
 * because those all go through the window. TearDown destroys the window and closes whatever other
 * top-level widgets a test left open.
 */
#pragma once
// A main window on the delivered tables and the default project, with a
// settings store in a temporary folder and the dialogs answered by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "fake_services.h"
#include "files/table_files.h"
#include "main/frm_velko.h"
#include "model/default_project.h"
#include "shared/input_box.h"

namespace tavrik::ui::test {

// Runs the event loop several times, so events posted while earlier ones were being handled, such
// as focus changes and queued slots, are processed as well.
inline void Settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The model needs the tables before SetDefaultProject fills in its project.
        ASSERT_TRUE(LoadTables(TAVRIK_DATA_DIR, m.Tables).ok);
        SetDefaultProject(m);
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")),
                                               QSettings::IniFormat);
        // The documents folder of the test's own home (see main.cpp).
        docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Empties the documents folder so that files saved by an earlier test cannot show up in
        // this one.
        QDir(docs).removeRecursively();
    }
    void TearDown() override {
        if (w) {
            w->hide();
            w.reset();
        }
        // Closes any window still open after the main one is gone, such as a dialog a test never
        // answered.
        for (QWidget* tl : QApplication::topLevelWidgets()) tl->close();
        Settle();
    }

    void Open(Subsystems sub = {}) {
        w = std::make_unique<FrmVelko>(m, *settings, std::move(sub));
        w->show();
        // An ASSERT here only returns from Open, so the calling test carries on even if the window
        // never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        Settle();
    }

    template <class T>
    T* Child(const char* name) {
        // Looks the widget up by object name; a missing child records a test failure but null is
        // still returned to the caller.
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QTreeWidgetItem* Root() { return w->TreeView1().topLevelItem(0); }
    QStringList ChildTexts(QTreeWidgetItem* item) {
        QStringList out;
        for (int i = 0; i < item->childCount(); ++i) out << item->child(i)->text(0);
        return out;
    }
    QTreeWidgetItem* Find(const QString& text) {
        // Searches every level of the tree for an item whose text matches exactly, and keeps the
        // first hit.
        auto items = w->TreeView1().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }
    bool HasResultNodes() { return Find(QStringLiteral("Results")) != nullptr; }
    void ChooseGrade(const QString& name) {
        auto* cbo = Child<QComboBox>("cbofyk");
        const int i = cbo->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        cbo->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it
        // is emitted here by hand to reach the window's handler.
        emit cbo->activated(i);
        Settle();
    }
    // Types into a box and moves the focus on to `to`, as a user does.
    static void Type(QLineEdit* box, const QString& text, QWidget* to) {
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        box->setText(text);
        // setText clears the modified flag, so the flag is set again so that the window treats the
        // text as edited.
        box->setModified(true);
        // Moving the focus away is what makes the box report that editing has finished.
        to->setFocus(Qt::MouseFocusReason);
        Settle();
    }

    Model m;
    QTemporaryDir dir;
    QString docs;
    FakeServices services;
    std::unique_ptr<QSettings> settings;
    // Declared last so that it is destroyed before the settings and the model it was built on.
    std::unique_ptr<FrmVelko> w;
};

}  // namespace tavrik::ui::test
