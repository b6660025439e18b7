#include "app/database/backup/interrupted_restores.h"

#include "app/common/restore_journal.h"
#include "app/common/safe_file_write.h"
#include "app/database/backup/restore_marks.h"
#include "app/database/sql/connection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A restore killed after it placed its files: the device had profile 1, the archive brings
// profiles 1 and 2.
class InterruptedRestoreTest : public ::testing::Test {
protected:
    InterruptedRestoreTest()
    {
        common::writeFileSafely(data("profiles/1.yaml"), "device one");
        common::writeFileSafely(places.stagingDir + "/profiles/1.yaml", "backup one");
        common::writeFileSafely(places.stagingDir + "/profiles/2.yaml", "backup two");
    }

    [[nodiscard]] QString data(const QString& relative) const
    {
        return places.dataDir + "/" + relative;
    }
    [[nodiscard]] std::string databasePath() const
    {
        return dir.filePath("app.sqlite").toStdString();
    }
    int resolve()
    {
        return database::resolveInterruptedRestores(dir.filePath("temp"), places.dataDir,
                                                    QString::fromStdString(databasePath()));
    }

    QTemporaryDir dir;
    common::RestorePlaces places{dir.filePath("temp/backup1"), dir.filePath("temp/backup1/staging"),
                                 dir.filePath("data")};
};

TEST_F(InterruptedRestoreTest, TheCommitOfTheMarkDecidesWhetherThePlacedFilesStand)
{
    const struct Case {
        const char* name;
        bool committed;
        QByteArray one;
        QByteArray two;
    } cases[] = {
        {"rows committed", true, "backup one", "backup two"},
        {"rows not committed", false, "device one", "<missing>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::writeFileSafely(data("profiles/1.yaml"), "device one");
        QFile::remove(data("profiles/2.yaml"));
        const auto journal =
            common::RestoreJournal::open(places, {"profiles/1.yaml", "profiles/2.yaml", "gone"});
        journal.place(places.stagingDir);
        {
            auto connection = database::Connection::open(databasePath());
            connection->transaction([&](database::Connection& t) {
                database::writeRestoreMark(t, c.committed ? journal.mark() : "another restore");
            });
        }

        EXPECT_EQ(resolve(), 1);

        EXPECT_EQ(contentOf(data("profiles/1.yaml")), c.one);
        EXPECT_EQ(contentOf(data("profiles/2.yaml")), c.two);
        EXPECT_FALSE(QFile::exists(places.workDir + "/" + common::kRestoreJournalName));
        auto connection = database::Connection::open(databasePath());
        EXPECT_FALSE(database::hasRestoreMark(*connection, "another restore"));
        EXPECT_EQ(resolve(), 0) << "resolved once";
    }
}

TEST_F(InterruptedRestoreTest, WithoutADatabaseNoRestoreCommittedAndNoneIsCreated)
{
    common::RestoreJournal::open(places, {"profiles/1.yaml", "profiles/2.yaml"})
        .place(places.stagingDir);

    EXPECT_EQ(resolve(), 1);

    EXPECT_EQ(contentOf(data("profiles/1.yaml")), "device one");
    EXPECT_FALSE(QFile::exists(data("profiles/2.yaml")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(databasePath())));
}

TEST_F(InterruptedRestoreTest, AJournalNamingAPathOutsideTheDataFolderIsRefusedAndStays)
{
    common::writeFileSafely(dir.filePath("outside.yaml"), "not ours");
    const QString journalPath = places.workDir + "/" + common::kRestoreJournalName;
    const struct Case {
        const char* name;
        QByteArray journal;
    } cases[] = {
        {"parent folder", R"({"mark":"m","entries":[{"path":"../outside.yaml","existed":false}]})"},
        {"absolute", R"({"mark":"m","entries":[{"path":"/outside.yaml","existed":false}]})"},
        {"backslash", R"({"mark":"m","entries":[{"path":"..\\outside.yaml","existed":false}]})"},
        {"drive", R"({"mark":"m","entries":[{"path":"C:outside.yaml","existed":false}]})"},
        {"no mark", R"({"entries":[]})"},
        {"torn", R"({"mark":"m","entries":[)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::writeFileSafely(journalPath, c.journal);

        EXPECT_THROW(resolve(), std::runtime_error);

        EXPECT_TRUE(QFile::exists(journalPath));
        EXPECT_EQ(contentOf(dir.filePath("outside.yaml")), "not ours");
    }
    EXPECT_THROW(static_cast<void>(common::RestoreJournal::open(places, {"../outside.yaml"})),
                 std::runtime_error);
    EXPECT_EQ(contentOf(dir.filePath("outside.yaml")), "not ours");
}

} // namespace
