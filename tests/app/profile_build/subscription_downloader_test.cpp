/*
 * Downloads a subscription over HTTP from a local server and follows it into the profile and its
 * file. The response headers supply the label and the traffic figures, and the body is written to
 * the given path once the check passed in has raised no objection.
 */
#include "app/profile_build/subscription_downloader.h"

#include "tests/support/await_task.h"
#include "tests/support/http/local_http_server.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using test_support::resultOf;

TEST(SubscriptionDownloader, UpdatesAProfileFromARealServer)
{
    network_test::LocalHttpServer server;
    server.server.Get("/sub", [](const httplib::Request&, httplib::Response& response) {
        // The same header is sent twice, and the fields of both are merged with the later one
        // winning: upload 1 comes from the first, total 30 from the second, and download is 5, not
        // 2.
        response.set_header("subscription-userinfo", "upload=1; download=2");
        response.set_header("subscription-userinfo", "total=30; download=5");
        response.set_header("content-disposition", "attachment; filename*=UTF-8''Home%20Net");
        response.set_content("proxies: []\n", "text/yaml");
    });
    server.start();

    network::Request request({.proxyState = {},
                              .userAgent = [] { return std::string("Pelaxon/1.0"); },
                              .silence = std::chrono::seconds(20)});
    QTemporaryDir folder;
    const QString path = folder.filePath("1.yaml");
    // Stands in for the configuration check; no value means no complaint.
    auto accept = [](QString, std::string) -> QCoro::Task<std::optional<std::string>> {
        co_return std::nullopt;
    };
    // The label is empty, which leaves room for the name in the content-disposition header.
    const models::Profile profile = models::Profile::create(1, "", server.url("/sub"));

    const models::Profile updated = resultOf(profile_build::profile_files::updateFromUrl(
        profile, network::subscriptionDownloader(request), accept, path));

    EXPECT_EQ(updated.label, "Home Net");
    ASSERT_TRUE(updated.subscriptionInfo.has_value());
    EXPECT_EQ(updated.subscriptionInfo->upload, 1);
    EXPECT_EQ(updated.subscriptionInfo->download, 5);
    EXPECT_EQ(updated.subscriptionInfo->total, 30);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "proxies: []\n");
}

} // namespace
