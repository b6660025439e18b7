#include "app/common/network/self_update.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using network::setupAssetSuffix;

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(SelfUpdateTest, OnlyASetupInstallationOnWindowsHasASuffix)
{
    QTemporaryDir installed;
    QTemporaryDir portable;
    touch(installed.filePath("unins000.exe"));
    const struct {
        const char* kernel;
        const char* cpu;
        const QTemporaryDir& folder;
        std::optional<std::string> expected;
    } cases[] = {
        {"winnt", "x86_64", installed, "windows-amd64-setup.exe"},
        {"winnt", "arm64", installed, "windows-arm64-setup.exe"},
        {"winnt", "i386", installed, std::nullopt},
        {"winnt", "x86_64", portable, std::nullopt},
        {"linux", "x86_64", installed, std::nullopt},
    };
    for (const auto& row : cases)
        EXPECT_EQ(setupAssetSuffix(row.kernel, row.cpu, row.folder.path()), row.expected)
            << row.kernel << " " << row.cpu;
}

TEST(SelfUpdateTest, TheResolverIsReplaceable)
{
    EXPECT_EQ(network::resolveSelfUpdateSuffix(), std::nullopt);
    auto previous = network::setSelfUpdateSuffixResolver(
        [] { return std::optional<std::string>("linux-amd64.AppImage"); });
    EXPECT_EQ(network::resolveSelfUpdateSuffix(), "linux-amd64.AppImage");
    network::setSelfUpdateSuffixResolver(std::move(previous));
    EXPECT_EQ(network::resolveSelfUpdateSuffix(), std::nullopt);
}

TEST(SelfUpdateTest, ClearingRemovesTheFolderOrAFileInItsPlace)
{
    QTemporaryDir root;
    const QString folder = root.filePath("update");
    ASSERT_TRUE(QDir().mkpath(folder + "/nested"));
    touch(folder + "/nested/Ombrel-1.2.0-windows-amd64-setup.exe");
    network::clearUpdateDownloads(folder);
    EXPECT_FALSE(QFileInfo::exists(folder));

    touch(folder);
    network::clearUpdateDownloads(folder);
    EXPECT_FALSE(QFileInfo::exists(folder));

    network::clearUpdateDownloads(folder);
    EXPECT_TRUE(QFileInfo::exists(root.path()));
}

} // namespace
