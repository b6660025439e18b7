#include "app/xboard/services/endpoints/bootstrap_fetcher.h"

#include "app/common/installation.h"
#include "app/common/network/http_client_exception.h"
#include "app/common/network/response_too_large_exception.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/release_http_client.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/panel/sealed_envelopes.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <map>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using test::keyFilledWith;
using test::kUsablePayload;
using test::sealedEnvelope;

const AesKey kKey = keyFilledWith(5);

// Answers by URL: a status and body, a connection failure, or nothing ever (until cancelled).
class ScriptedClient final : public BoundedHttpClient {
public:
    struct Answer {
        int status = 200;
        QByteArray body{};
        bool hang = false;
        bool connectionError = false;
    };

    explicit ScriptedClient(reactive::VirtualTimerService& timers) : m_timers(timers) {}

    std::map<std::string, Answer> answers;
    std::map<std::string, int> calls;
    int openRequests = 0;

    QCoro::Task<network::HttpResponse> get(QUrl url, reactive::CancelToken cancel,
                                           std::chrono::milliseconds, qint64) override
    {
        const std::string key = url.toString().toStdString();
        ++calls[key];
        const Answer answer = answers[key];
        ++openRequests;
        struct Open {
            int& count;
            ~Open() { --count; }
        };
        const Open open{openRequests};
        while (answer.hang && !cancel.isCancelled())
            co_await m_timers.sleep(100ms);
        if (cancel.isCancelled())
            throw network::HttpClientException(network::HttpFailureType::Cancelled,
                                               cancel.reason());
        if (answer.connectionError)
            throw network::HttpClientException(network::HttpFailureType::ConnectionError,
                                               "refused");
        network::HttpResponse response;
        response.statusCode = answer.status;
        response.body = answer.body;
        co_return response;
    }

private:
    reactive::VirtualTimerService& m_timers;
};

class BootstrapFetcherTest : public ::testing::Test {
protected:
    reactive::VirtualTimerService timers;
    ScriptedClient client{timers};
    SentryBootstrap sentry{nullptr};
    common::Installation<SentryBootstrap> sentryInstalled{sentry};

    QByteArray document(const AesKey& key = kKey)
    {
        return QByteArray::fromStdString(sealedEnvelope(key, kUsablePayload).toJson().dump());
    }
    std::optional<BootstrapFetchResult> fetch(std::vector<std::string> urls,
                                              reactive::Milliseconds* took = nullptr)
    {
        BootstrapFetcher fetcher(BootstrapDecryptor(kKey), client, timers);
        const reactive::Milliseconds start = timers.now();
        auto pending = test_support::start(fetcher.fetch(std::move(urls)));
        for (int turn = 0; turn < 2000 && !pending->done; ++turn) {
            QCoreApplication::processEvents();
            timers.advance(100ms);
        }
        if (took)
            *took = timers.now() - start;
        return pending->get();
    }
};

TEST_F(BootstrapFetcherTest, A404MovesOnWithoutARetry)
{
    client.answers["https://one/config.json"] = {.status = 404, .body = "missing"};
    client.answers["https://two/config.json"] = {.body = document()};
    const auto result = fetch({"https://one/config.json", "https://two/config.json"});
    ASSERT_TRUE(result && result->payload);
    EXPECT_EQ(result->url, "https://two/config.json");
    EXPECT_EQ(result->parsePath, "json_envelope");
    EXPECT_EQ(client.calls["https://one/config.json"], 1);
    EXPECT_EQ(sentry.tag("bootstrap.envelope_source"), "remote");
    EXPECT_EQ(sentry.tag("bootstrap.parse_path"), "json_envelope");
}

TEST_F(BootstrapFetcherTest, AHangingUrlGetsTwoAttemptsOfFiveSeconds)
{
    client.answers["https://hang/config.json"] = {.hang = true};
    client.answers["https://good/config.json"] = {.body = document()};
    reactive::Milliseconds took{};
    const auto result = fetch({"https://hang/config.json", "https://good/config.json"}, &took);
    ASSERT_TRUE(result && result->payload);
    EXPECT_EQ(client.calls["https://hang/config.json"], 2);
    EXPECT_GE(took, 10s);
    EXPECT_LT(took, 11s);
}

TEST_F(BootstrapFetcherTest, TheWholeFetchEndsAfterThirtySecondsWithNothingInFlight)
{
    std::vector<std::string> urls;
    for (int i = 0; i < 5; ++i) {
        urls.push_back("https://hang" + std::to_string(i) + "/config.json");
        client.answers[urls.back()] = {.hang = true};
    }
    reactive::Milliseconds took{};
    EXPECT_FALSE(fetch(urls, &took));
    EXPECT_GE(took, 30s);
    EXPECT_LT(took, 31s);
    test_support::drainIdle();
    timers.advance(1s);
    EXPECT_EQ(client.openRequests, 0);
    EXPECT_EQ(client.calls[urls[3]], 0);
}

TEST_F(BootstrapFetcherTest, ConnectionFailuresRetryOnce)
{
    client.answers["https://down/config.json"] = {.connectionError = true};
    EXPECT_FALSE(fetch({"https://down/config.json"}));
    EXPECT_EQ(client.calls["https://down/config.json"], 2);
}

TEST_F(BootstrapFetcherTest, AnotherKeyFailsEveryUrlWithDecryptError)
{
    client.answers["https://a/config.json"] = {.body = document(keyFilledWith(6))};
    client.answers["https://b/config.json"] = {
        .body = QByteArray::fromStdString(
            "\"" + sealedEnvelope(keyFilledWith(6), kUsablePayload).encrypted + "\"")};
    const auto result = fetch({"https://a/config.json", "https://b/config.json"});
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->payload);
    EXPECT_EQ(result->failure, BootstrapDecryptFailure::DecryptError);
    EXPECT_EQ(sentry.tag("bootstrap.decryption_failure"), "decrypt_error");
}

TEST(BoundedResponse, AcceptsTheLimitAndRefusesOneByteMore)
{
    network_test::LocalHttpServer server;
    server.server.Get("/exact", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(kMaxBootstrapBytes, 'a'), "application/octet-stream");
    });
    server.server.Get("/over", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(kMaxBootstrapBytes + 1, 'a'), "application/octet-stream");
    });
    server.server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
    });
    server.start();
    QNetworkAccessManager manager;
    const auto exact = test_support::resultOf(readBoundedResponse(
        manager, QUrl(QString::fromStdString(server.url("/exact"))), {}, kMaxBootstrapBytes));
    EXPECT_EQ(exact.body.size(), kMaxBootstrapBytes);
    reactive::CancelToken token;
    try {
        (void)test_support::resultOf(readBoundedResponse(
            manager, QUrl(QString::fromStdString(server.url("/over"))), token, kMaxBootstrapBytes));
        FAIL() << "expected the body to be refused";
    } catch (const network::ResponseTooLargeException& error) {
        EXPECT_STREQ(error.what(), "Response exceeds 10485760 decoded bytes");
    }
    EXPECT_EQ(token.reason(), "Bounded response reader finished");
    const auto missing = test_support::resultOf(readBoundedResponse(
        manager, QUrl(QString::fromStdString(server.url("/missing"))), {}, kMaxBootstrapBytes));
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_THROW(
        (void)test_support::resultOf(readBoundedResponse(manager, QUrl("http://x"), {}, 0)),
        std::logic_error);
}

} // namespace
} // namespace xbpanel
