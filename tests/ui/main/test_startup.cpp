/*
 * Tests start-up loading of the CSV tables from a folder: with a table missing,
 * LoadTablesAndDefault fails and leaves one critical message naming the file, while the delivered
 * tables load without messages into the default project.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../fake_services.h"
#include "main/startup.h"

using namespace tavrik;
using namespace tavrik::ui;
using tavrik::ui::test::FakeServices;

namespace {

TEST(StartUp, AMissingTableStopsWithAMessageNamingTheFile) {
    FakeServices services;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two of the three tables are there; the steel grades are missing.
    for (const char* f : {"Euprof.csv", "Rail.csv"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRIK_DATA_DIR "/") + QString::fromLatin1(f),
                                dir.filePath(QString::fromLatin1(f))));
    Model m;
    // Euprof.csv and Rail.csv are present, so only the missing ECmat.csv can cause the failure.
    EXPECT_FALSE(LoadTablesAndDefault(m, dir.path()));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("ECmat.csv")));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Critical);
}

TEST(StartUp, TheDeliveredTablesGiveTheDefaultProject) {
    FakeServices services;
    Model m;
    ASSERT_TRUE(LoadTablesAndDefault(m, QStringLiteral(TAVRIK_DATA_DIR)));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(m.Status.ProjectFileName, "test.tvrx");
    EXPECT_EQ(m.Project.MaterialName, "S355");
}

}  // namespace
