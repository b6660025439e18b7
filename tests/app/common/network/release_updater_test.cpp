#include "app/common/network/release_updater.h"

#include "app/common/network/release_versions.h"
#include "app/models/record/coded_failure.h"
#include "tests/support/await_task.h"
#include "tests/support/http/local_http_server.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

namespace {

using test_support::resultOf;

TEST(CompareVersions, OrdersByPartsThenBuild)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"1.2.10", "1.2.9", 1},
        {"1.2", "1.2.0", 0},
        {"1.2.3+5", "1.2.3+4", 1},
        {"1.2.3", "1.2.3+1", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(network::compareVersions(c.a, c.b), c.expected);
    }
    EXPECT_THROW((void)network::compareVersions("1.3.0-beta", "1.2.0"), records::CodedFailure);
}

TEST(ChecksumForAsset, ReadsBothSha256sumFormsAndTheFirstLine)
{
    const std::string digest(64, 'A');
    const std::string other(64, 'b');
    EXPECT_EQ(network::checksumForAsset(digest + "  app.exe\n" + other + "  app.exe\n", "app.exe"),
              std::string(64, 'a'));
    EXPECT_EQ(network::checksumForAsset("x\r\n" + other + " *./app.exe\r\n", "app.exe"), other);
    EXPECT_EQ(network::checksumForAsset(other + "  app.exe.sig\n", "app.exe"), std::nullopt);
}

// The expectation comes from the build files, as the program's own version must.
TEST(ReleaseUpdater, TheProgramsCheckComparesWithTheVersionItWasBuiltAs)
{
    std::string latest = "v" PELAXON_EXPECTED_VERSION;
    network_test::LocalHttpServer server;
    server.server.Get(
        "/repos/me/app/releases/latest", [&](const httplib::Request&, httplib::Response& response) {
            response.set_content("{\"tag_name\":\"" + latest + "\"}", "application/json");
        });
    server.start();
    const QUrl host(QString::fromStdString(server.url("")));
    network::ReleaseUpdater updater =
        network::ReleaseUpdater::forThisBuild({host, host, "me/app"}, nullptr);

    EXPECT_FALSE(resultOf(updater.checkForUpdate()));
    latest += "+1";
    EXPECT_TRUE(resultOf(updater.checkForUpdate()));
}

TEST(ReleaseUpdater, FindsANewerReleaseAndDownloadsTheVerifiedInstaller)
{
    const QByteArray installer(300000, 'i');
    const std::string digest =
        QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex().toStdString();
    network_test::LocalHttpServer server;
    server.server.Get(
        "/repos/me/app/releases/latest",
        [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    server.server.Get("/me/app/releases/latest",
                      [](const httplib::Request&, httplib::Response& response) {
                          response.status = 302;
                          response.set_header("Location", "/me/app/releases/tag/v1.3.0");
                      });
    server.server.Get("/me/app/releases/download/v1.3.0/SHA256SUMS",
                      [&](const httplib::Request&, httplib::Response& response) {
                          response.set_content(digest + " *./Ombrel-1.3.0-linux.bin\n" +
                                                   std::string(64, '0') + "  Ombrel-bad.bin\n",
                                               "text/plain");
                      });
    server.server.Get(R"(/me/app/releases/download/v1\.3\.0/(Ombrel-.*))",
                      [&](const httplib::Request&, httplib::Response& response) {
                          response.set_content(installer.toStdString(), "application/octet-stream");
                      });
    server.start();

    const QUrl host(QString::fromStdString(server.url("")));
    network::ReleaseUpdater updater({host, host, "me/app"}, "1.2.9", nullptr);
    const auto release = resultOf(updater.checkForUpdate());
    ASSERT_TRUE(release);
    EXPECT_EQ((*release)["tag_name"], "v1.3.0");
    network::ReleaseUpdater current({host, host, "me/app"}, "1.3.0", nullptr);
    EXPECT_FALSE(resultOf(current.checkForUpdate()));

    QTemporaryDir dir;
    const std::string path = resultOf(updater.downloadRelease(
        {}, dir.path().toStdString(), "Ombrel-1.3.0-linux.bin", "v1.3.0", {}));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), installer);

    for (const char* asset :
         {"Ombrel-bad.bin", "Ombrel-missing.bin", "../Ombrel-1.3.0-linux.bin"}) {
        SCOPED_TRACE(asset);
        EXPECT_THROW(
            resultOf(updater.downloadRelease({}, dir.path().toStdString(), asset, "v1.3.0", {})),
            network::ReleaseNotVerifiedException);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("Ombrel-bad.bin")));
}

} // namespace
