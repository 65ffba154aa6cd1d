/*
 * Tests the recent-files list against a QSettings store kept in an INI file inside a temporary
 * folder. Every call to recent() builds a fresh RecentFiles on that store, so adding, promoting
 * and reading only agree through what the list writes to the store. The cases cover the four-entry
 * limit with the newest first, duplicates being kept, promotion of an opened file, exact
 * case-sensitive matching, extra stored keys being ignored, and the section and key names that
 * reach the file on disk.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "recent_files.h"

using namespace tavrik::ui;

namespace {

class RecentFileList : public ::testing::Test {
protected:
    // Stops the test if the temporary folder could not be made, since the INI file lives inside
    // it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")),
                                               QSettings::IniFormat);
    }
    // Reads slots 1 to 4 in order, giving a fixed-length list that checks each entry's slot and
    // not just which names are visible.
    QStringList Entries() const {
        QStringList out;
        for (int k = 1; k <= 4; ++k) out << recent().Entry(k);
        return out;
    }
    RecentFiles recent() const { return RecentFiles(*settings); }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
};

TEST_F(RecentFileList, FirstRunHasNoEntries) {
    EXPECT_TRUE(recent().Shown().isEmpty());
}

TEST_F(RecentFileList, SavingFiveFilesKeepsTheLastFourNewestFirst) {
    // Each Add puts the name first; once E is added the oldest, A, has dropped off, so four
    // remain.
    for (const char* f : {"A", "B", "C", "D", "E"}) recent().Add(QString::fromLatin1(f));
    EXPECT_EQ(Entries(), (QStringList{"E", "D", "C", "B"}));
    EXPECT_EQ(recent().Shown(), (QStringList{"E", "D", "C", "B"}));
}

TEST_F(RecentFileList, SavingTheSameFileTwiceListsItTwice) {
    // The second Add of the same name does not replace the first; it adds a second entry.
    recent().Add("A");
    recent().Add("A");
    EXPECT_EQ(recent().Shown(), (QStringList{"A", "A"}));
}

TEST_F(RecentFileList, OpeningMovesOnlyTheEntriesAboveIt) {
    for (const char* f : {"D", "C", "B", "A"}) recent().Add(QString::fromLatin1(f));
    ASSERT_EQ(Entries(), (QStringList{"A", "B", "C", "D"}));
    struct Case {
        const char* opened;
        QStringList after;
    };
    const Case cases[] = {
        {"A", {"A", "B", "C", "D"}},  // first: nothing moves
        {"B", {"B", "A", "C", "D"}},
        {"C", {"C", "A", "B", "D"}},  // third: the first two move down, the fourth stays
        {"D", {"D", "A", "B", "C"}},
        {"X", {"X", "A", "B", "C"}},  // not listed: all move down
    };
    for (const Case& k : cases) {
        // Clears the store so each case starts again from A, B, C, D and not from the previous
        // case's result.
        settings->clear();
        for (const char* f : {"D", "C", "B", "A"}) recent().Add(QString::fromLatin1(f));
        // Promote is given the opened name together with the list as currently shown.
        recent().Promote(QString::fromLatin1(k.opened), recent().Shown());
        EXPECT_EQ(Entries(), k.after) << k.opened;
    }
}

TEST_F(RecentFileList, ComparisonIsExactAndCaseSensitive) {
    recent().Add("b.tvrx");
    recent().Add("a.tvrx");
    // B.tvrx differs from b.tvrx only in case, so it counts as a new name: it goes first and both
    // stored names move down.
    recent().Promote("B.tvrx", recent().Shown());
    EXPECT_EQ(recent().Shown(), (QStringList{"B.tvrx", "a.tvrx", "b.tvrx"}));
}

TEST_F(RecentFileList, EntriesBeyondFourInTheStoreAreNotShown) {
    // Writes seven entries straight into the store under the list's own keys, without going
    // through Add.
    for (int k = 1; k <= 7; ++k)
        settings->setValue(QStringLiteral("Recent Files/RecentFile%1").arg(k),
                           QStringLiteral("/p/f%1.tvrx").arg(k));
    EXPECT_EQ(recent().Shown().size(), 4);
    // After Add, only the new name and the first three stored files are shown; f4 to f7 do not
    // come back.
    recent().Add("/p/new.tvrx");
    EXPECT_EQ(recent().Shown(),
              (QStringList{"/p/new.tvrx", "/p/f1.tvrx", "/p/f2.tvrx", "/p/f3.tvrx"}));
}

TEST_F(RecentFileList, UsesTheSectionAndKeysOfTheStore) {
    recent().Add("/home/u/Documents/hall.tvrx");
    EXPECT_EQ(settings->value("Recent Files/RecentFile1").toString(),
              QStringLiteral("/home/u/Documents/hall.tvrx"));
    // Syncs to disk and reopens the file with a separate QSettings, so the check proves the entry
    // reached the INI file and is not only held in memory.
    settings->sync();
    QSettings reread(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    EXPECT_EQ(reread.value("Recent Files/RecentFile1").toString(),
              QStringLiteral("/home/u/Documents/hall.tvrx"));
}

}  // namespace
