#include "app/settings/temporary_file_sweep.h"

#include "app/common/temporary_file_name.h"
#include "tests/support/test_files.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
