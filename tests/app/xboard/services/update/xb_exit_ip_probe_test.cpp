#include "app/xboard/services/update/xb_exit_ip_probe.h"

#include "app/xboard/services/release_http_client.h"
#include "tests/support/await_task.h"
#include "tests/support/http/local_http_server.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using test_support::waitUntil;

// Seven echo services on loopback, each answering in its own way.
class EchoServices {
public:
    EchoServices()
    {
        const auto answer = [this](const char* path, int status, std::string body) {
            server.server.Get(path,
                              [status, body](const httplib::Request&, httplib::Response& response) {
                                  response.status = status;
                                  response.set_content(body, "application/json");
                              });
        };
        answer("/fails", 500, R"({"ip":"1.1.1.1","cc":"US"})");
        answer("/html", 200, "<html>not json</html>");
        answer("/bad-ip", 200, R"({"ip":"not an address","cc":"US"})");
        answer("/no-country", 200, R"({"query":" 2001:db8::1 ","countryCode":"USA"})");
        answer("/country", 200, R"({"ip":"203.0.113.7","country":"de"})");
        server.server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_mutex);
            m_release.wait(lock, [this] { return m_released; });
            response.set_content(R"({"ip":"198.51.100.1"})", "application/json");
        });
        server.start();
    }
    ~EchoServices() { releaseSlow(); }

    void releaseSlow()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_release.notify_all();
    }

    [[nodiscard]] XbExitIpSource source(const char* path, std::string ipKey,
                                        std::string countryKey) const
    {
        return {QUrl(QString::fromStdString(server.url(path))), std::move(ipKey),
                std::move(countryKey)};
    }

    network_test::LocalHttpServer server;

private:
    std::mutex m_mutex;
    std::condition_variable m_release;
    bool m_released = false;
};

class ExitIpProbeTest : public ::testing::Test {
protected:
    EchoServices echo;
    reactive::VirtualTimerService timers;
    std::shared_ptr<BoundedHttpClient> client = createReleaseHttpClient();

    std::optional<XbExitIpResult> lookup(std::vector<XbExitIpSource> sources, bool requireCountry)
    {
        XbExitIpProbe probe(client, timers,
                            {.sources = std::move(sources), .requireCountry = requireCountry});
        auto first = test_support::start(probe.run());
        auto second = test_support::start(probe.run());
        EXPECT_TRUE(waitUntil([&] { return first->done && second->done; }));
        EXPECT_EQ(first->get(), second->get());
        return first->get();
    }
};

TEST_F(ExitIpProbeTest, TheFirstUsableAnswerWinsAndUnusableOnesNeverCount)
{
    std::vector<XbExitIpSource> sources{echo.source("/fails", "ip", "cc"),
                                        echo.source("/html", "ip", "cc"),
                                        echo.source("/bad-ip", "ip", "cc"),
                                        echo.source("/no-country", "query", "countryCode"),
                                        echo.source("/country", "ip", "country"),
                                        echo.source("/slow", "ip", "cc"),
                                        echo.source("/missing", "ip", "country_code")};

    EXPECT_EQ(lookup(sources, true), (XbExitIpResult{"203.0.113.7", "DE"}));

    sources.erase(sources.begin() + 4);
    echo.releaseSlow();
    const auto withoutCountry = lookup(sources, false);
    ASSERT_TRUE(withoutCountry);
    EXPECT_TRUE(withoutCountry->ip == "2001:db8::1" || withoutCountry->ip == "198.51.100.1")
        << withoutCountry->ip;
}

TEST_F(ExitIpProbeTest, NoUsableAnswerOrNoSourcesEndWithNone)
{
    EXPECT_EQ(lookup({echo.source("/fails", "ip", "cc"),
                      echo.source("/no-country", "query", "countryCode")},
                     true),
              std::nullopt);
    EXPECT_EQ(lookup({}, false), std::nullopt);
}

TEST_F(ExitIpProbeTest, ASilentSourceIsGivenUpAtTheDeadlineAndDisposeEndsTheRun)
{
    XbExitIpProbe probe(client, timers, {.sources = {echo.source("/slow", "ip", "cc")}});
    auto outcome = test_support::start(probe.run());
    waitUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_FALSE(outcome->done);
    timers.advance(std::chrono::seconds(10));
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->get(), std::nullopt);

    XbExitIpProbe disposed(client, timers, {.sources = {echo.source("/slow", "ip", "cc")}});
    auto early = test_support::start(disposed.run());
    disposed.dispose();
    ASSERT_TRUE(waitUntil([&] { return early->done; }));
    EXPECT_EQ(early->get(), std::nullopt);
}

} // namespace
} // namespace xbpanel
