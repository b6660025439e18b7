#include "app/common/stored_item_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(StoredItemFiles, WritesAtomicallyAndCopiesOnlyExistingSources)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("scripts/deep/1.js");
    common::writeFileSafely(target, "first");
    common::writeFileSafely(target, "second");
    EXPECT_EQ(contentOf(target), "second");
    EXPECT_EQ(QDir(dir.filePath("scripts/deep")).entryList(QDir::Files), QStringList{"1.js"});

    const QString missing = dir.filePath("nowhere/source.js");
    EXPECT_FALSE(common::copyFileSafely(missing, dir.filePath("copy.js")));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(QFile::exists(dir.filePath("copy.js")));
    EXPECT_TRUE(common::copyFileSafely(target, dir.filePath("copies/copy.js")));
    EXPECT_EQ(contentOf(dir.filePath("copies/copy.js")), "second");

    EXPECT_EQ(common::readStoredText(target), "second");
    EXPECT_FALSE(common::readStoredText(missing));
    const auto info = common::readFileInfo(target);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->size, 6);
    EXPECT_TRUE(info->lastModified);
    EXPECT_FALSE(common::readFileInfo(dir.filePath("scripts")));
}

} // namespace
