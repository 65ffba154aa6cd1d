/*
 * Tests the recent-files list kept in an INI file: each added file goes to the front, only four
 * are kept, a file is listed once even under another spelling or through a link, and Promote moves
 * an opened file up past only the entries above it. Each test gets a fresh INI file in its own
 * temporary folder. RecentFiles is built anew from the same QSettings for every call, so each
 * check reads what the store holds rather than state kept in one object.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "main/recent_files.h"

using namespace tavrik::ui;

namespace {

class RecentFileList : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")),
                                               QSettings::IniFormat);
    }
    // Reads the four slots one by one, empty ones included, whereas Shown leaves out empty slots
    // and repeats.
    QStringList Entries() const {
        QStringList out;
        for (int k = 1; k <= 4; ++k) out << recent().Entry(k);
        return out;
    }
    // A fresh object on each call, so what one call leaves is seen by the next only through the
    // settings.
    RecentFiles recent() const { return RecentFiles(*settings); }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
};

TEST_F(RecentFileList, FirstRunHasNoEntries) {
    EXPECT_TRUE(recent().Shown().isEmpty());
}

TEST_F(RecentFileList, SavingFiveFilesKeepsTheLastFourNewestFirst) {
    for (const char* f : {"A", "B", "C", "D", "E"}) recent().Add(QString::fromLatin1(f));
    EXPECT_EQ(Entries(), (QStringList{"E", "D", "C", "B"}));
    EXPECT_EQ(recent().Shown(), (QStringList{"E", "D", "C", "B"}));
}

TEST_F(RecentFileList, SavingTheSameFileTwiceListsItOnce) {
    recent().Add("A");
    recent().Add("A");
    EXPECT_EQ(recent().Shown(), (QStringList{"A"}));
}

// One file under several names: a folder reached through a link, a link to
// the file, "." and ".." on the way, and a file not written yet.
TEST_F(RecentFileList, EachFileIsListedOnceUnderTheNameUsedLast) {
    const QString d = dir.filePath(QStringLiteral("d"));
    ASSERT_TRUE(QDir().mkpath(d + QStringLiteral("/sub")));
    QFile(d + QStringLiteral("/hall.tvrx")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(d, dir.filePath(QStringLiteral("link"))));
    ASSERT_TRUE(QFile::link(d + QStringLiteral("/hall.tvrx"), dir.filePath(QStringLiteral("alias.tvrx"))));
    struct Case {
        QString first, again;
    };
    const QString hall = d + QStringLiteral("/hall.tvrx");
    const QString unsaved = d + QStringLiteral("/new.tvrx");
    const Case cases[] = {
        {hall, hall},
        {hall, d + QStringLiteral("/./hall.tvrx")},
        {hall, d + QStringLiteral("/sub/../hall.tvrx")},
        {hall, dir.filePath(QStringLiteral("link/hall.tvrx"))},
        {hall, dir.filePath(QStringLiteral("alias.tvrx"))},
        {unsaved, d + QStringLiteral("/sub/.././new.tvrx")},
    };
    for (const Case& c : cases) {
        // Clearing the store lets each case start from an empty list.
        settings->clear();
        recent().Add(QStringLiteral("/p/a.tvrx"));
        recent().Add(c.first);
        recent().Add(QStringLiteral("/p/b.tvrx"));
        recent().Add(c.again);
        // After adding a, first, b and again, the list is again, b, a: the entry under the first
        // name is dropped rather than kept as a fourth, which the empty fourth slot confirms.
        EXPECT_EQ(recent().Shown(), (QStringList{c.again, "/p/b.tvrx", "/p/a.tvrx"})) << c.again.toStdString();
        EXPECT_TRUE(recent().Entry(4).isEmpty());
        // Opening it under its first name moves it up the same way.
        recent().Promote(c.first, recent().Shown());
        EXPECT_EQ(recent().Shown(), (QStringList{c.first, "/p/b.tvrx", "/p/a.tvrx"})) << c.first.toStdString();
    }
}

TEST_F(RecentFileList, AStoreThatListsAFileTwiceShowsItOnce) {
    // As an earlier version left it after saving A twice.
    const char* stored[] = {"A", "A", "B", "C"};
    // Written straight into the store's keys, bypassing Add, so the duplicate reaches the list as
    // stored.
    for (int k = 1; k <= 4; ++k)
        settings->setValue(QStringLiteral("Recent Files/RecentFile%1").arg(k), QString::fromLatin1(stored[k - 1]));
    EXPECT_EQ(recent().Shown(), (QStringList{"A", "B", "C"}));
    recent().Add("D");
    // The stored second A takes no slot: D goes in front and A, B, C follow, with no repeat
    // pushing C out.
    EXPECT_EQ(Entries(), (QStringList{"D", "A", "B", "C"}));
}

TEST_F(RecentFileList, OpeningMovesOnlyTheEntriesAboveIt) {
    for (const char* f : {"D", "C", "B", "A"}) recent().Add(QString::fromLatin1(f));
    ASSERT_EQ(Entries(), (QStringList{"A", "B", "C", "D"}));
    struct Case {
        const char* opened;
        QStringList after;
    };
    // Opening C from A, B, C, D puts C first, moves A and B down one and leaves D fourth.
    const Case cases[] = {
        {"A", {"A", "B", "C", "D"}},  // first: nothing moves
        {"B", {"B", "A", "C", "D"}},
        {"C", {"C", "A", "B", "D"}},  // third: the first two move down, the fourth stays
        {"D", {"D", "A", "B", "C"}},
        {"X", {"X", "A", "B", "C"}},  // not listed: all move down
    };
    for (const Case& k : cases) {
        settings->clear();
        // Adding D, C, B, A in that order leaves A first.
        for (const char* f : {"D", "C", "B", "A"}) recent().Add(QString::fromLatin1(f));
        recent().Promote(QString::fromLatin1(k.opened), recent().Shown());
        EXPECT_EQ(Entries(), k.after) << k.opened;
    }
}

TEST_F(RecentFileList, ComparisonIsExactAndCaseSensitive) {
    recent().Add("b.tvrx");
    recent().Add("a.tvrx");
    // B.tvrx differs from b.tvrx only by case, so it is treated as a new file put in front and
    // b.tvrx stays listed.
    recent().Promote("B.tvrx", recent().Shown());
    EXPECT_EQ(recent().Shown(), (QStringList{"B.tvrx", "a.tvrx", "b.tvrx"}));
}

TEST_F(RecentFileList, EntriesBeyondFourInTheStoreAreNotShown) {
    for (int k = 1; k <= 7; ++k)
        settings->setValue(QStringLiteral("Recent Files/RecentFile%1").arg(k),
                           QStringLiteral("/p/f%1.tvrx").arg(k));
    // Seven keys are stored but only the first four are read; adding a file then pushes f4 out.
    EXPECT_EQ(recent().Shown().size(), 4);
    recent().Add("/p/new.tvrx");
    EXPECT_EQ(recent().Shown(),
              (QStringList{"/p/new.tvrx", "/p/f1.tvrx", "/p/f2.tvrx", "/p/f3.tvrx"}));
}

TEST_F(RecentFileList, UsesTheSectionAndKeysOfTheStore) {
    recent().Add("/home/u/Documents/hall.tvrx");
    EXPECT_EQ(settings->value("Recent Files/RecentFile1").toString(),
              QStringLiteral("/home/u/Documents/hall.tvrx"));
    // Syncing writes the INI file, so a second QSettings reading it confirms the section and key
    // names on disk.
    settings->sync();
    QSettings reread(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    EXPECT_EQ(reread.value("Recent Files/RecentFile1").toString(),
              QStringLiteral("/home/u/Documents/hall.tvrx"));
}

}  // namespace
