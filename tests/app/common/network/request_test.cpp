#include "app/common/network/request.h"

#include "app/common/content_disposition.h"
#include "app/common/network/http_client_exception.h"
#include "app/common/network/network_failure.h"
#include "app/common/network/remote_uri.h"
#include "app/common/network/response_too_large_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/models/record/coded_failure.h"
#include "tests/support/await_task.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>

namespace {

using namespace std::chrono_literals;
using network::HttpClientException;
using network::HttpFailureType;
using test_support::errorOf;
using test_support::resultOf;

network::Request makeRequest(std::chrono::milliseconds silence = 20s)
{
    return network::Request({.proxyState = {},
                             .userAgent = [] { return std::string("Ombrel/v1"); },
                             .silence = silence});
}

HttpFailureType failureType(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpClientException& clientError) {
        return clientError.type();
    }
}

TEST(RequestDownload, SendsUserInfoAsBasicHeaderOnThatOriginOnly)
{
    network_test::LocalHttpServer other;
    std::mutex mutex;
    std::string authorizationElsewhere = "unset";
    other.server.Get("/moved", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        authorizationElsewhere = request.get_header_value("Authorization");
        response.set_content("moved body", "text/plain");
    });
    other.start();

    network_test::LocalHttpServer server;
    std::string seenAuthorization;
    std::string seenAgent;
    server.server.Get("/sub", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        seenAuthorization = request.get_header_value("Authorization");
        seenAgent = request.get_header_value("User-Agent");
        response.set_header("subscription-userinfo", "upload=1; download=2; total=3");
        response.set_header("content-disposition", "attachment; filename*=UTF-8''my%20sub.yaml");
        response.set_content("proxies: []", "text/yaml");
    });
    server.server.Get("/away", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(other.url("/moved", "localhost"));
    });
    server.start();

    network::Request request = makeRequest();
    const auto response = resultOf(request.getFileResponseForUrl(
        "http://user:p@ss@127.0.0.1:" + std::to_string(server.port()) + "/sub"));
    EXPECT_EQ(response.body, "proxies: []");
    EXPECT_EQ(seenAuthorization, "Basic " + QByteArray("user:p@ss").toBase64().toStdString());
    EXPECT_EQ(seenAgent, "Ombrel/v1");
    EXPECT_EQ(response.header("subscription-userinfo"), "upload=1; download=2; total=3");
    EXPECT_EQ(common::fileNameFromContentDisposition(
                  response.header("content-disposition").value().toStdString()),
              "my sub.yaml");

    const auto redirected = resultOf(request.getTextResponseForUrl(
        "http://user:secret@127.0.0.1:" + std::to_string(server.port()) + "/away"));
    EXPECT_EQ(redirected.body, "moved body");
    EXPECT_EQ(authorizationElsewhere, "");
}

TEST(RequestDownload, TimesOutOnSilenceButNotOnASlowSteadyBody)
{
    network_test::LocalHttpServer server;
    server.server.Get("/silent", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [](size_t, httplib::DataSink& sink) {
                                                  std::this_thread::sleep_for(1500ms);
                                                  sink.done();
                                                  return true;
                                              });
    });
    // Binary bodies, because the server would hold compressed text chunks back.
    server.server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        auto sent = std::make_shared<int>(0);
        response.set_chunked_content_provider("application/octet-stream",
                                              [sent](size_t, httplib::DataSink& sink) {
                                                  std::this_thread::sleep_for(100ms);
                                                  sink.write("x", 1);
                                                  if (++*sent == 12)
                                                      sink.done();
                                                  return true;
                                              });
    });
    server.server.Get("/gone", [](const httplib::Request&, httplib::Response& response) {
        response.status = 503;
    });
    server.start();

    network::Request request = makeRequest(400ms);
    EXPECT_EQ(resultOf(request.getFileResponseForUrl(server.url("/slow"))).body,
              QByteArray(12, 'x'));

    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    const auto silent = errorOf(request.getFileResponseForUrl(server.url("/silent")));
    ASSERT_TRUE(silent);
    EXPECT_EQ(failureType(silent), HttpFailureType::ReceiveTimeout);
    EXPECT_EQ(network::networkErrorMessage(silent, *messages),
              "The request timed out. Check your network or proxy, then try again");

    const auto gone = errorOf(request.getFileResponseForUrl(server.url("/gone")));
    EXPECT_EQ(network::networkErrorMessage(gone, *messages),
              "The server ran into a problem (HTTP 503). Try again later");
}

TEST(RequestDownload, FailsWhenTheDecompressedBodyIsCutShort)
{
    // Qt stops inflating a body far larger than what came over the wire, so the reply ends with
    // an error after the status arrived; what was read by then must not pass as the whole body.
    const std::string json = "{\"padding\":\"" + std::string(16 * 1024 * 1024, 'a') + "\"}";
    network_test::LocalHttpServer server;
    server.server.Get("/big", [&json](const httplib::Request&, httplib::Response& response) {
        response.set_content(json, "application/json");
    });
    server.start();

    network::Request request = makeRequest();
    const auto cut = errorOf(request.getTextResponseForUrl(server.url("/big")));
    ASSERT_TRUE(cut);
    EXPECT_EQ(failureType(cut), HttpFailureType::Unknown);
}

TEST(RequestDownload, RefusesABodyPastItsLimitWhileItArrives)
{
    // An endless body: only the limit can end this download. The server still stops on its
    // own after a bounded amount, so a broken limit fails the test instead of hanging it.
    constexpr std::size_t kServerStopsAt = 64 * 1024 * 1024;
    auto sent = std::make_shared<std::atomic<std::size_t>>(0);
    network_test::LocalHttpServer server;
    server.server.Get("/endless", [sent](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider(
            "application/octet-stream", [sent](size_t, httplib::DataSink& sink) {
                const std::string chunk(16 * 1024, 'x');
                if (*sent >= kServerStopsAt || !sink.write(chunk.data(), chunk.size()))
                    return false;
                *sent += chunk.size();
                return true;
            });
    });
    server.server.Get("/exact", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(4096, 'y'), "application/octet-stream");
    });
    server.start();

    network::Request request(
        {.proxyState = {}, .userAgent = {}, .silence = 20s, .maxBodyBytes = 256 * 1024});
    const auto tooLarge = [](std::exception_ptr error) -> std::optional<qint64> {
        try {
            std::rethrow_exception(error);
        } catch (const network::ResponseTooLargeException& refused) {
            return refused.maxBytes();
        } catch (...) {
            return std::nullopt;
        }
    };
    EXPECT_EQ(tooLarge(errorOf(request.getFileResponseForUrl(server.url("/endless")))), 256 * 1024);

    // A caller's own limit applies when it is the smaller one; exactly the limit passes.
    EXPECT_EQ(resultOf(request.getFileResponseForUrl(server.url("/exact"), 4096)).body.size(),
              4096);
    EXPECT_EQ(tooLarge(errorOf(request.getFileResponseForUrl(server.url("/exact"), 4095))), 4095);
}

TEST(RequestDownload, RefusesAddressesThatAreNotHttp)
{
    network::Request request = makeRequest();
    for (const char* url : {"ftp://host/file", "file:///etc/passwd", "ws://host/x", "http://"}) {
        SCOPED_TRACE(url);
        EXPECT_THROW(resultOf(request.getFileResponseForUrl(url)), records::CodedFailure);
    }
}

TEST(RemoteUri, DecodesUserInfoPartsAndKeepsInvalidEscapes)
{
    struct Case {
        const char* name;
        const char* url;
        std::optional<QByteArray> authorization;
    };
    const Case cases[] = {
        {"escaped colon", "http://a%3Ab:c@h/x", "Basic " + QByteArray("a:b:c").toBase64()},
        {"invalid escape", "http://a%zz:c@h/x", "Basic " + QByteArray("a%zz:c").toBase64()},
        {"no user info", "https://h/x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = network::remoteTargetFromText(c.url);
        EXPECT_EQ(target.authorization, c.authorization);
        EXPECT_TRUE(target.url.userInfo().isEmpty());
    }
}

TEST(ProxyRule, GoesThroughTheCoreOnlyWhileItRuns)
{
    const network::ProxyState running{.started = true,
                                      .suspended = false,
                                      .mixedPort = 7890,
                                      .user = std::nullopt,
                                      .password = ""};
    network::ProxyState authenticated = running;
    authenticated.user = "u";
    authenticated.password = "p";
    network::ProxyState suspended = running;
    suspended.suspended = true;
    struct Case {
        const char* host;
        std::optional<network::ProxyState> state;
        const char* expected;
    };
    const Case cases[] = {
        {"127.0.0.1", running, "DIRECT"},
        {"localhost", running, "PROXY localhost:7890"},
        {"example.com", authenticated, "PROXY u:p@localhost:7890"},
        {"example.com", suspended, "DIRECT"},
        {"example.com", std::nullopt, "DIRECT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(network::proxyDirective(c.host, c.state), c.expected);
    }
}

} // namespace
