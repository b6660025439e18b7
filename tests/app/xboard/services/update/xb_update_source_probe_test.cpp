#include "app/xboard/services/update/xb_update_source_probe.h"

#include "app/xboard/services/release_http_client.h"
#include "app/xboard/services/update/update_sample_client.h"
#include "app/xboard/services/update/update_source_order.h"
#include "app/xboard/services/update/xb_update_region_lookup.h"
#include "app/xboard/services/update/xb_update_source_ranking.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/http/local_http_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace xbpanel {
namespace {

using test_support::waitUntil;

// Mirrors and an address echo on loopback; "/hang" answers only once released.
class Mirrors {
public:
    Mirrors()
    {
        const auto serve = [this](const char* path, int status, std::string body,
                                  const char* type) {
            m_server.server.Get(path, [this, status, body, type](const httplib::Request& request,
                                                                 httplib::Response& response) {
                {
                    std::lock_guard lock(m_mutex);
                    m_ranges.push_back(request.get_header_value("Range") + "|" +
                                       request.get_header_value("Accept-Encoding"));
                }
                response.status = status;
                response.set_content(body, type);
            });
        };
        serve("/page", 200, "<!DOCTYPE html><p>moved</p>", "text/html");
        serve("/page-as-file", 206, " \n\t<HTML><body>login</body>", "application/octet-stream");
        serve("/json", 200, std::string(64, '{'), "application/json; charset=utf-8");
        serve("/file", 206, std::string("MZ\x90\0", 4) + std::string(5000, 'x'),
              "application/octet-stream");
        serve("/file2", 200, "MZ installer", "application/x-msdownload");
        serve("/big", 200, std::string(1024 * 1024, 'b'), "application/octet-stream");
        serve("/echo", 200, R"({"ip":"203.0.113.7","country_code":"cn"})", "application/json");
        m_server.server.Get("/hang", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_mutex);
            m_release.wait(lock, [this] { return m_released; });
            response.set_content("MZ late", "application/octet-stream");
        });
        m_server.start();
    }
    ~Mirrors()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_release.notify_all();
    }

    [[nodiscard]] std::string url(const char* path) const { return m_server.url(path); }
    [[nodiscard]] std::vector<std::string> requests()
    {
        std::lock_guard lock(m_mutex);
        return m_ranges;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_release;
    bool m_released = false;
    std::vector<std::string> m_ranges;
    // Last, so that it stops, and the handlers it runs return, before what they use ends.
    network_test::LocalHttpServer m_server;
};

// Counts the answers that came back, so that a test can wait for one instead of for a time.
class CountingSampleClient final : public UpdateSampleClient {
public:
    explicit CountingSampleClient(std::shared_ptr<UpdateSampleClient> inner)
        : m_inner(std::move(inner))
    {}

    QCoro::Task<UpdateSample> sample(QUrl url, reactive::CancelToken cancel) override
    {
        auto sampling = m_inner->sample(std::move(url), std::move(cancel));
        UpdateSample answer = co_await std::move(sampling);
        ++answered;
        co_return answer;
    }

    int answered = 0;

private:
    std::shared_ptr<UpdateSampleClient> m_inner;
};

class UpdateSourceProbeTest : public ::testing::Test {
protected:
    Mirrors mirrors;
    reactive::VirtualTimerService timers;
    std::shared_ptr<UpdateSampleClient> client = createUpdateSampleClient();

    std::unique_ptr<XbUpdateSourceProbe> newProbe()
    {
        return std::make_unique<XbUpdateSourceProbe>(client, timers);
    }
};

TEST_F(UpdateSourceProbeTest, MirrorsThatDeliverAFileComeFirstAndPagesAreTriedLast)
{
    const auto probe = newProbe();
    const std::vector<std::string> urls{mirrors.url("/page"), mirrors.url("/page-as-file"),
                                        mirrors.url("/json"), mirrors.url("/page"),
                                        mirrors.url("/file"), mirrors.url("/missing")};
    const auto ranked = test_support::resultOf(probe->probe(urls));

    EXPECT_EQ(ranked, (std::vector<std::string>{mirrors.url("/file"), mirrors.url("/page"),
                                                mirrors.url("/page-as-file"), mirrors.url("/json"),
                                                mirrors.url("/missing")}));
    EXPECT_EQ(test_support::resultOf(probe->probe({mirrors.url("/file2")})), ranked);
    for (const std::string& seen : mirrors.requests())
        EXPECT_EQ(seen, "bytes=0-102399|identity");
    EXPECT_FALSE(probe->isOpen());
}

TEST_F(UpdateSourceProbeTest, MirrorsSilentUntilTheBudgetEndsKeepTheOrderGiven)
{
    const auto probe = newProbe();
    const std::vector<std::string> urls{mirrors.url("/hang?a"), mirrors.url("/hang?b"),
                                        mirrors.url("/file")};
    auto ranked = test_support::start(probe->probe(urls));
    test_support::drainIdle();
    EXPECT_FALSE(ranked->done);
    EXPECT_TRUE(probe->isOpen());

    timers.advance(XbUpdateSourceProbe::kBudget);
    ASSERT_TRUE(waitUntil([&] { return ranked->done; }));
    EXPECT_EQ(ranked->get(), urls);

    auto empty = test_support::resultOf(newProbe()->probe({}));
    EXPECT_TRUE(empty.empty());
}

TEST_F(UpdateSourceProbeTest, CancellingEndsTheRunAtOnceWithWhatIsKnown)
{
    const auto counting = std::make_shared<CountingSampleClient>(client);
    const auto probe = std::make_unique<XbUpdateSourceProbe>(counting, timers);
    auto ranked = test_support::start(probe->probe({mirrors.url("/hang"), mirrors.url("/file")}));
    ASSERT_TRUE(waitUntil([&] { return counting->answered == 1; }));
    probe->cancel();
    ASSERT_TRUE(waitUntil([&] { return ranked->done; }));
    EXPECT_EQ(ranked->get(),
              (std::vector<std::string>{mirrors.url("/file"), mirrors.url("/hang")}));
}

TEST_F(UpdateSourceProbeTest, TheClientReadsOnlyTheSampleOfALargeAnswer)
{
    const UpdateSample sample = test_support::resultOf(
        client->sample(QUrl(QString::fromStdString(mirrors.url("/big"))), {}));
    EXPECT_EQ(sample.status, 200);
    EXPECT_EQ(sample.contentType, "application/octet-stream");
    EXPECT_EQ(sample.body.size(), 102'400);
}

TEST(OrderDownloadSources, PutsTheRegionsMirrorsFirstAndShufflesEachGroup)
{
    xboard::AppUpdateModel update;
    update.downloads = {{" https://a.example/x ", "cn"},    {"https://b.example/x", "overseas"},
                        {"https://c.example/x", "cn"},      {"ftp://bad.example/x", "cn"},
                        {"https://d.example/x", "mirror"},  {"https://a.example/x", "overseas"},
                        {"https://e.example/x", "overseas"}};
    const auto reversed = [](std::vector<std::string>& group) {
        std::reverse(group.begin(), group.end());
    };
    const std::string a = "https://a.example/x", b = "https://b.example/x",
                      c = "https://c.example/x", d = "https://d.example/x",
                      e = "https://e.example/x";
    struct Case {
        const char* name;
        std::string modelRegion;
        std::optional<std::string> country;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"china by country", "overseas", "cn", {c, a, e, b, d}},
        {"abroad by country", "cn", "US", {e, b, c, a, d}},
        {"no country, model region", "cn", std::nullopt, {c, a, e, b, d}},
        {"malformed country, model region", "overseas", "C1", {e, b, c, a, d}},
        {"unknown region keeps the model order", "unknown", std::nullopt, {a, b, c, d, e}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        update.region = row.modelRegion;
        EXPECT_EQ(orderDownloadSources(update, row.country, reversed), row.expected);
    }
}

class UpdateSourceRankingTest : public UpdateSourceProbeTest {
protected:
    std::shared_ptr<BoundedHttpClient> echoClient = createReleaseHttpClient();

    std::unique_ptr<XbUpdateRegionLookup> newLookup(const char* echoPath)
    {
        return std::make_unique<XbUpdateRegionLookup>(
            echoClient, timers,
            std::vector<XbExitIpSource>{
                {QUrl(QString::fromStdString(mirrors.url(echoPath))), "ip", "country_code"}});
    }
};

TEST_F(UpdateSourceRankingTest, TheCountryOrdersTheMirrorsAndTheProbeLiftsThoseThatWork)
{
    xboard::AppUpdateModel update;
    update.region = "overseas";
    update.downloads = {{mirrors.url("/file2"), "overseas"},
                        {mirrors.url("/page"), "cn"},
                        {mirrors.url("/file"), "cn"}};
    XbUpdateSourceRanking ranking([this] { return newLookup("/echo"); },
                                  [this] { return newProbe(); }, [](std::vector<std::string>&) {});

    EXPECT_EQ(test_support::resultOf(ranking.rank(update)),
              (std::vector<std::string>{mirrors.url("/file"), mirrors.url("/file2"),
                                        mirrors.url("/page")}));
}

TEST_F(UpdateSourceRankingTest, ALookupWithoutAnswerInThreeSecondsOrCancelledGivesNoCountry)
{
    const auto silent = newLookup("/hang");
    auto country = test_support::start(silent->lookup());
    test_support::drainIdle();
    EXPECT_FALSE(country->done);
    timers.advance(XbUpdateRegionLookup::kLimit);
    ASSERT_TRUE(waitUntil([&] { return country->done; }));
    EXPECT_EQ(country->get(), std::nullopt);

    const auto cancelled = newLookup("/echo");
    auto none = test_support::start(cancelled->lookup());
    cancelled->cancel();
    ASSERT_TRUE(waitUntil([&] { return none->done; }));
    EXPECT_EQ(none->get(), std::nullopt);
}

} // namespace
} // namespace xbpanel
