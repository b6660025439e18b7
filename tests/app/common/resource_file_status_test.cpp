/*
 * Builds small folders on disk and checks what the status list and the file time say about them.
 * The status list is positional: it gives one optional entry per expected file, empty where no
 * regular file stands, so the test reads it by index. ruleProvider supplies records whose id and
 * url together decide the file name, which lets both tests place a file exactly where the code
 * under test looks for it.
 */
#include "app/common/resource_file_status.h"
#include "app/common/rule_provider_file_time.h"

#include "app/common/md5_hex.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

models::QueltProvider ruleProvider(std::int64_t id, std::string url)
{
    models::QueltProvider provider;
    provider.id = id;
    provider.url = std::move(url);
    return provider;
}

TEST(ResourceFileStatus, ListsGeoDataThenRuleProvidersThenScriptsInOrder)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath("rules");
    QDir(home.path()).mkpath("scripts");
    // The files are 4, 2 and 1 bytes long, so an entry in the wrong place shows by its size.
    write(home.filePath("ASN.mmdb"), "1234");
    const std::string digest = common::md5Hex("5@https://rules.test/list");
    write(home.filePath("rules/") + QString::fromStdString(digest), "12");
    write(home.filePath("scripts/9.js"), "1");
    QDir(home.path()).mkpath("GEOSITE.dat");

    const auto status = common::resourceFileStatus(
        {home.path(),
         home.filePath("rules"),
         {ruleProvider(5, "https://rules.test/list"), ruleProvider(6, "https://rules.test/gone")},
         {9, 10},
         home.filePath("scripts")});

    // Four geo data files, two rule providers and two scripts: providers start at index 4, scripts
    // at 6.
    ASSERT_EQ(status.size(), 8u);
    EXPECT_FALSE(status[0]);
    ASSERT_TRUE(status[1]);
    EXPECT_EQ(status[1]->size, 4);
    EXPECT_FALSE(status[3]) << "a folder is no file";
    ASSERT_TRUE(status[4]);
    EXPECT_EQ(status[4]->size, 2);
    EXPECT_FALSE(status[5]);
    ASSERT_TRUE(status[6]);
    EXPECT_EQ(status[6]->size, 1);
    EXPECT_FALSE(status[7]);
}

TEST(RuleProviderFileTime, IsTheFilesModificationTimeAndNoneWithoutProviderOrFile)
{
    QTemporaryDir home;
    const models::QueltProvider stored = ruleProvider(5, "https://rules.test/list");
    const QString path = home.filePath(QString::fromStdString(stored.fileName()));
    write(path, "payload");
    // A fixed past time cannot be mistaken for the moment the file was written.
    const QDateTime written = QDateTime::fromString("2024-03-01T08:30:00Z", Qt::ISODate);
    {
        // ReadWrite keeps the payload, and the block closes the file before its time is read.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }

    EXPECT_EQ(common::ruleProviderFileTime(stored, home.path()),
              models::DateTime::fromMillisecondsSinceEpoch(written.toMSecsSinceEpoch()));
    EXPECT_EQ(common::ruleProviderFileTime(std::nullopt, home.path()), std::nullopt);
    // Another url names another file, which was never downloaded.
    EXPECT_EQ(
        common::ruleProviderFileTime(ruleProvider(5, "https://rules.test/other"), home.path()),
        std::nullopt);
}

} // namespace
