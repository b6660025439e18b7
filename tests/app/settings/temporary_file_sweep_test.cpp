#include "app/settings/temporary_file_sweep.h"

#include "app/common/delivery_note.h"
#include "app/common/temporary_file_name.h"
#include "app/settings/app_path.h"
#include "tests/support/test_files.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

TEST(TemporaryFileName, MarksAFreshNameBesideTheTarget)
{
    const QString first = common::temporaryPathFor("/data/profiles/42.yaml");
    EXPECT_TRUE(first.startsWith("/data/profiles/42.yaml."));
    EXPECT_TRUE(common::isTemporaryFileName(first.section('/', -1)));
    EXPECT_NE(first, common::temporaryPathFor("/data/profiles/42.yaml"));
    EXPECT_FALSE(common::isTemporaryFileName("42.yaml"));
    EXPECT_FALSE(common::isTemporaryFileName("42.yaml.tmp"));
}

TEST(TemporaryFileSweep, RemovesOnlyMarkedFilesOlderThanTheStart)
{
    QTemporaryDir dir;
    const QDateTime start = QDateTime::currentDateTime();
    struct Case {
        const char* path;
        int ageSeconds;
        bool removed;
    };
    const Case cases[] = {
        {"profiles/42.yaml", 60, false},
        {"profiles/42.yaml.pelaxon-tmp-1a", 60, true},
        {"profiles/42.yaml.pelaxon-tmp-1b", -60, false},
        {"providers/42/.hidden.pelaxon-tmp-1c", 60, true},
        {"providers/42/deep/x.pelaxon-tmp-1d", 60, true},
        {"rules/ads.txt.pelaxon-tmp-1e.mrs", 60, true},
        {"backup.zip.pelaxon-tmp-1f.Xa3b9Q", 60, true},
        {"backup.zip.partial", 60, false},
        {"profiles/42.yaml.check-1", 60, false},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.path);
        test_support::writeFile(path, "x");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(start.addSecs(-c.ageSeconds), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QDir().mkpath(dir.filePath("profiles/folder.pelaxon-tmp-1g")));

    EXPECT_EQ(settings::sweepTemporaryFiles({dir.path(), dir.filePath("missing")}, start), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(QFile::exists(dir.filePath(c.path)), !c.removed);
    }
    EXPECT_TRUE(QDir(dir.filePath("profiles/folder.pelaxon-tmp-1g")).exists());
}

// Sets the time an entry, file or folder, last changed to ageSeconds before now.
void ageEntry(const QString& path, int ageSeconds)
{
    namespace fs = std::filesystem;
    fs::last_write_time(fs::path(path.toStdString()),
                        fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
}

TEST(TemporaryFileSweep, AStartRemovesTheWorkEarlierRunsLeftAndKeepsWhatIsStillNeeded)
{
    QTemporaryDir dir;
    settings::AppPath paths(settings::PlatformFolders{
        .applicationSupport = [&] { return std::optional(dir.filePath("data")); },
        .applicationCache = [&] { return std::optional(dir.filePath("cache")); },
        .downloads = {},
    });
    const QString chosen = dir.filePath("chosen/Ombrel_backup_2026-12-31.zip");
    struct Case {
        const char* path;
        int ageSeconds;
        bool removed;
    };
    const Case cases[] = {
        {"cache/temporary/backup1798744470101462abcdefgh/database.sqlite", 60, true},
        {"cache/temporary/backup1798744470101463abcdefgh/staging/profiles/1.yaml", 60, true},
        {"cache/temporary/temp1798744470101464abcdefgh", 60, true},
        {"cache/temporary/temp1798744470101465abcdefgh", -60, false},
        {"cache/temporary/backup1798744470101466abcdefgh/restore.journal", 60, false},
        {"cache/temporary/update/pelaxon.zip", 60, false},
        {"cache/temporary/backup-notes.txt", 60, false},
        {"data/config.yaml.4242.tmp", 60, true},
        {"data/config.yaml", 60, false},
        {"data/config.yaml.tmp", 60, false},
        {"data/profiles/config.yaml.4242.tmp", 60, false},
        {"chosen/Ombrel_backup_2026-12-31.zip.pelaxon-tmp-1798744470101467abcdefgh", 60, true},
        {"chosen/Ombrel_backup_2026-12-31.zip", 60, false},
        {"chosen/other.zip.pelaxon-tmp-1798744470101468abcdefgh", 60, false},
    };
    for (const Case& c : cases)
        test_support::writeFile(dir.filePath(c.path), "x");
    const QString delivering = dir.filePath("cache/temporary/backup1798744470101469abcdefgh");
    common::writeDeliveryNote(delivering, chosen);
    for (const Case& c : cases) {
        ageEntry(dir.filePath(c.path), c.ageSeconds);
        // A work folder is judged by its own time, which its files set when they were made.
        const QString first = QString(c.path).section('/', 0, 2);
        if (first.startsWith("cache/temporary/backup"))
            ageEntry(dir.filePath(first), c.ageSeconds);
    }
    ageEntry(delivering, 60);

    settings::sweepEarlierRuns(paths, QDateTime::currentDateTime());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(QFile::exists(dir.filePath(c.path)), !c.removed);
    }
    EXPECT_FALSE(QDir(delivering).exists());
    EXPECT_FALSE(QDir(dir.filePath("cache/temporary/backup1798744470101463abcdefgh")).exists());
}

} // namespace
