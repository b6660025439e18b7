#include "app/xboard/services/crash_reports/sentry_http_runtime.h"

#include "app/xboard/services/crash_reports/sentry_errors.h"
#include "tests/support/await_task.h"
#include "tests/support/http/local_http_server.h"

#include <gtest/gtest.h>

#include <mutex>

namespace xbpanel {
namespace {

using test_support::resultOf;

TEST(SentryEndpoint, ReadsTheStoreUrlAndKeyFromTheDsn)
{
    struct Case {
        const char* dsn;
        const char* store;
        const char* key;
    };
    const Case cases[] = {
        {"https://0123abcd@reports.example/42", "https://reports.example/api/42/store/",
         "0123abcd"},
        {"http://k@127.0.0.1:9000/base/7/", "http://127.0.0.1:9000/base/api/7/store/", "k"},
        {"https://reports.example/42", nullptr, nullptr},
        {"https://k@reports.example/project", nullptr, nullptr},
        {"ftp://k@reports.example/1", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dsn);
        const auto endpoint = SentryEndpoint::fromDsn(c.dsn);
        ASSERT_EQ(endpoint.has_value(), c.store != nullptr);
        if (endpoint) {
            EXPECT_EQ(endpoint->storeUrl.toString().toStdString(), c.store);
            EXPECT_EQ(endpoint->publicKey, c.key);
        }
    }
}

TEST(SentryHttpRuntime, PostsEventsWithScopeToTheLocalService)
{
    network_test::LocalHttpServer service;
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> received;
    service.server.Post(
        "/api/42/store/", [&](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            received.emplace_back(request.get_header_value("X-Sentry-Auth"), request.body);
            response.set_content("{}", "application/json");
        });
    service.start();

    SentryHttpRuntime runtime{nullptr};
    resultOf(
        runtime.init({.dsn = "http://publickey@127.0.0.1:" + std::to_string(service.port()) + "/42",
                      .release = "ombrel@0.0.1+42",
                      .environment = "ombrel"}));
    runtime.setTag("flavor.id", "ombrel");
    runtime.addBreadcrumb({.message = "wrong password",
                           .category = "sdk.http.business_rejection",
                           .type = "http",
                           .timestamp = "2026-01-01T00:00:00.000Z"});
    runtime.capture({.error = ReportedError{"Exception", "boom"},
                     .stackTrace = "frame",
                     .where = "auth establish"});
    test_support::processUntil([&] {
        const std::lock_guard lock(mutex);
        return !received.empty();
    });

    const std::lock_guard lock(mutex);
    EXPECT_NE(received[0].first.find("sentry_key=publickey"), std::string::npos);
    const records::Json event = records::Json::parse(received[0].second);
    EXPECT_EQ(event["release"], "ombrel@0.0.1+42");
    EXPECT_EQ(event["environment"], "ombrel");
    EXPECT_EQ(event["level"], "error");
    EXPECT_EQ(event["tags"]["flavor.id"], "ombrel");
    EXPECT_EQ(event["tags"]["swallowed.where"], "auth establish");
    EXPECT_EQ(event["exception"]["values"][0]["value"], "boom");
    EXPECT_EQ(event["breadcrumbs"]["values"][0]["message"], "wrong password");
    EXPECT_EQ(event["event_id"].get<std::string>().size(), 32u);
}

TEST(SentryHttpRuntime, RefusesAMalformedDsnAndAStartAfterClose)
{
    SentryHttpRuntime runtime{nullptr};
    EXPECT_THROW(resultOf(runtime.init({.dsn = "not a dsn"})), SentryStateError);
    resultOf(runtime.init({.dsn = "https://k@reports.invalid/1"}));
    resultOf(runtime.close());
    EXPECT_NO_THROW(runtime.capture({.message = "after close"}));
    EXPECT_THROW(resultOf(runtime.init({.dsn = "https://k@reports.invalid/1"})), SentryStateError);
}

} // namespace
} // namespace xbpanel
