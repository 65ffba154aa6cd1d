// Output files written in full before they take their names: where a chosen
// name leads, which names are free, and placing the finished file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "files/staged_file.h"

using namespace tavrik;
namespace fs = std::filesystem;

namespace {

class StagedOutput : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tavrik-staged-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "elsewhere");
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string P(const std::string& name) const { return (dir / name).string(); }
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string Read(const std::string& path) {
        std::ifstream f(path);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // Every entry of the folder, hidden ones and links included.
    std::vector<std::string> Entries(const std::string& folder = {}) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder.empty() ? dir : dir / folder))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
};

TEST_F(StagedOutput, ANameLeadsThroughItsLinksAndOnlyToAWritableFile) {
    Write(P("elsewhere/real.pdf"), "old");
    fs::create_symlink(dir / "elsewhere/real.pdf", P("abs.pdf"));
    fs::create_symlink("elsewhere/real.pdf", P("rel.pdf"));     // relative to the link's folder
    fs::create_symlink("rel.pdf", P("chain.pdf"));              // a link to a link
    fs::create_symlink("elsewhere/gone.pdf", P("dangling.pdf"));  // names nothing yet
    fs::create_symlink("loop.pdf", P("loop.pdf"));
    fs::create_symlink("elsewhere", P("folderlink.pdf"));
    ASSERT_EQ(::mkfifo(P("pipe.pdf").c_str(), 0600), 0);
    Write(P("locked.pdf"), "old");
    fs::permissions(P("locked.pdf"), fs::perms::owner_read);
    const bool root = ::geteuid() == 0;

    struct Case {
        const char* chosen;
        bool ok;
        std::string path;  // ok: the file written
        const char* why;   // refused: the reason
    };
    const Case cases[] = {
        {"new.pdf", true, P("new.pdf"), ""},
        {"abs.pdf", true, P("elsewhere/real.pdf"), ""},
        {"rel.pdf", true, P("elsewhere/real.pdf"), ""},
        {"chain.pdf", true, P("elsewhere/real.pdf"), ""},
        {"dangling.pdf", true, P("elsewhere/gone.pdf"), ""},
        {"loop.pdf", false, "", "is a chain of links that does not end"},
        {"folderlink.pdf", false, "", "is a folder"},
        {"elsewhere", false, "", "is a folder"},
        {"pipe.pdf", false, "", "is a named pipe"},
        {"locked.pdf", root, P("locked.pdf"), "is read-only"},
    };
    for (const Case& c : cases) {
        const OutputTarget t = ResolveOutputFile(P(c.chosen));
        EXPECT_EQ(t.ok, c.ok) << c.chosen << ": " << t.why;
        if (c.ok) {
            EXPECT_EQ(fs::path(t.path).lexically_normal(), fs::path(c.path)) << c.chosen;
        } else {
            EXPECT_EQ(t.why, c.why) << c.chosen;
        }
    }
    if (fs::is_character_file("/dev/null")) EXPECT_EQ(ResolveOutputFile("/dev/null").why, "is a device");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"abs.pdf", "chain.pdf", "dangling.pdf", "elsewhere", "folderlink.pdf",
                                                   "locked.pdf", "loop.pdf", "pipe.pdf", "rel.pdf"}));
}

TEST_F(StagedOutput, EveryEntryHoldsItsNameALinkToNothingIncluded) {
    Write(P("file.pdf"), "x");
    fs::create_symlink("elsewhere/planted.pdf", P("dangling.pdf"));
    fs::create_directory(P("folder.pdf"));
    EXPECT_TRUE(NameIsFree(P("free.pdf")));
    for (const char* taken : {"file.pdf", "dangling.pdf", "folder.pdf"}) EXPECT_FALSE(NameIsFree(P(taken))) << taken;
}

TEST_F(StagedOutput, TheFinishedFileTakesAFreeNameOrWaitsForAnother) {
    fs::create_symlink("elsewhere/planted.pdf", P("copy (2).pdf"));
    StagedFile staged;
    ASSERT_TRUE(staged.Create(P("copy (2).pdf")));
    EXPECT_EQ(fs::path(staged.path()).parent_path(), dir);
    ASSERT_EQ(::write(staged.fd(), "report", 6), 6);
    // The name a link holds is not taken over, nor written through.
    EXPECT_EQ(staged.Place(P("copy (2).pdf"), false), StagedFile::Commit::NameTaken);
    EXPECT_FALSE(fs::exists(P("elsewhere/planted.pdf")));
    EXPECT_TRUE(fs::is_symlink(P("copy (2).pdf")));
    EXPECT_EQ(staged.Place(P("copy (3).pdf"), false), StagedFile::Commit::Done);
    EXPECT_EQ(Read(P("copy (3).pdf")), "report");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"copy (2).pdf", "copy (3).pdf", "elsewhere"}));
}

TEST_F(StagedOutput, AReplacedFileKeepsItsPermissionsAndADiscardedOneLeavesNothing) {
    Write(P("hall.pdf"), "old");
    fs::permissions(P("hall.pdf"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        StagedFile dropped;
        ASSERT_TRUE(dropped.Create(P("hall.pdf")));
        ASSERT_EQ(::write(dropped.fd(), "half", 4), 4);
    }  // dropped unplaced
    EXPECT_EQ(Read(P("hall.pdf")), "old");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"elsewhere", "hall.pdf"}));

    StagedFile staged;
    ASSERT_TRUE(staged.Create(P("hall.pdf")));
    ASSERT_TRUE(staged.Finish());  // written by name by someone else meanwhile
    Write(staged.path(), "new");
    EXPECT_EQ(staged.Place(P("hall.pdf"), true), StagedFile::Commit::Done);
    EXPECT_EQ(Read(P("hall.pdf")), "new");
    EXPECT_EQ(fs::status(P("hall.pdf")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"elsewhere", "hall.pdf"}));

    StagedFile nowhere;
    EXPECT_FALSE(nowhere.Create(P("no such folder/x.pdf")));
    EXPECT_EQ(nowhere.error(), ENOENT);
}

// After a write that failed without telling why, the file is asked whether
// it can still grow: a file that can is left as it was, and one that cannot
// names the reason the system gives.
TEST_F(StagedOutput, AFileThatCannotGrowNamesTheReason) {
    StagedFile staged;
    ASSERT_TRUE(staged.Create(P("hall.pdf")));
    const std::string text(5000, 'x');
    ASSERT_EQ(::write(staged.fd(), text.data(), text.size()), ssize_t(text.size()));
    EXPECT_EQ(WhyFileCannotGrow(staged.fd()), "");
    EXPECT_EQ(Read(staged.path()), text);  // the byte it tried is gone again

    {
        // Writes past 8000 bytes fail, and the next block after 5000 bytes
        // begins at 8192 (further with larger blocks).
        tavrik::testing::FileSizeLimit limit(8000);
        ASSERT_TRUE(limit.set());
        EXPECT_EQ(WhyFileCannotGrow(staged.fd()), "the file would be larger than the system allows");
    }
    EXPECT_EQ(Read(staged.path()), text);

    // A device that is always full answers every write with ENOSPC.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(WhyFileCannotGrow(full), "the disk is full");
    ::close(full);
}

}  // namespace
