/*
 * Checks prepareCoreHome on a temporary tree with an asset folder and a home folder. SetUp writes
 * one placeholder for each name in kGeoDataFiles, and the tests change what is present on either
 * side before they make the call. Each placeholder contains its own file name, so reading it back
 * shows that the right asset landed under the right name.
 */
#include "app/common/core_home.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using test_support::readFile;
using test_support::writeFile;

class CoreHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        QDir(m_root.path()).mkpath(QStringLiteral("assets/data"));
        for (const auto name : common::kGeoDataFiles)
            writeFile(assetPath(QString::fromUtf8(name.data(), name.size())),
                      "placeholder " + QByteArray(name.data(), name.size()));
    }

    QString assetDir() const { return m_root.filePath(QStringLiteral("assets/data")); }
    QString assetPath(const QString& name) const { return QDir(assetDir()).filePath(name); }
    // SetUp does not create this folder, so a test that needs something in it beforehand makes it
    // first.
    QString homeDir() const { return m_root.filePath(QStringLiteral("home/Pelaxon")); }

    QTemporaryDir m_root;
};

TEST_F(CoreHome, CreatesTheFolderAndPlacesEveryGeoFile)
{
    const auto params = common::prepareCoreHome(homeDir(), assetDir(), 22631);
    EXPECT_EQ(params.homeDir, QDir(homeDir()).absolutePath().toStdString());
    EXPECT_EQ(params.version, 22631);
    for (const auto name : common::kGeoDataFiles) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(readFile(QDir(homeDir()).filePath(QString::fromUtf8(name.data(), name.size()))),
                  "placeholder " + QByteArray(name.data(), name.size()));
    }
}

TEST_F(CoreHome, KeepsGeoFilesTheCoreAlreadyHas)
{
    QDir().mkpath(homeDir());
    // Differs from the placeholder, so a copy over the existing file would show.
    writeFile(QDir(homeDir()).filePath(QStringLiteral("GEOSITE.dat")), "updated by the core");
    (void)common::prepareCoreHome(homeDir(), assetDir(), 0);
    EXPECT_EQ(readFile(QDir(homeDir()).filePath(QStringLiteral("GEOSITE.dat"))),
              "updated by the core");
}

TEST_F(CoreHome, FailsWhenAnAssetIsMissing)
{
    QFile::remove(assetPath(QStringLiteral("ASN.mmdb")));
    EXPECT_THROW((void)common::prepareCoreHome(homeDir(), assetDir(), 0),
                 common::CoreHomeException);
    // A file already at home is kept, so an empty one left by the failure would stand in the way
    // of a later copy.
    EXPECT_FALSE(QFile::exists(QDir(homeDir()).filePath(QStringLiteral("ASN.mmdb"))));
}

} // namespace
