/*
 * Tests the DNS queries page by adding queries straight to the provider or by sending a lookup
 * through the core, then reading the texts on screen and their positions. The search and the cache
 * button are reached through the page frame's state rather than by tapping. Clearing the cache is
 * asynchronous: the tests press the button and then wait for a banner or a log line. Sizes take
 * effect when the page is shown, so a test sets size before it calls showQueries.
 */
#include "app/views/dns_queries/dns_queries_view.h"

#include "tests/app/views/connection/requests_page_fixture.h"

#include "app/common/common_print.h"

#include "toolkit/widgets/scroll_controller.h"

#include <QTcpServer>

#include <algorithm>

namespace views::dns_queries {
namespace {

using namespace std::chrono_literals;

// 2026-12-20 09:00:00 UTC in nanoseconds.
constexpr std::int64_t kMorning = 1'797'757'200LL * 1'000'000'000LL;

// The DNS queries page on the real state container, with the stand-in core answering its calls.
class DnsQueriesViewTest : public connection_test::RequestsPage {
protected:
    // The switches go on to the base fixture, so a derived fixture can change how the core
    // behaves. The sink collects the page's log lines, including those written after the page is
    // gone.
    explicit DnsQueriesViewTest(QStringList switches = {}) : RequestsPage(0, std::move(switches))
    {
        logger.setSink([this](const models::Log& log) { logged.push_back(log); });
    }

    void showQueries(toolkit::ScrollController* scroll = nullptr)
    {
        // A fresh tree: the navigator's key of a new page is not taken over by the old one.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        showPage(std::make_shared<DnsQueriesView>(container, scroll, &logger));
        step(400ms);
    }
    void add(models::DnsQuery query)
    {
        container.notifier(providers::dnsQueriesProvider)->add(query);
    }
    // An answered A query for the domain, `second` seconds into the morning.
    [[nodiscard]] static models::DnsQuery answered(std::string domain, int second = 0)
    {
        models::DnsQuery query;
        query.domain = std::move(domain);
        query.type = "A";
        query.initiator = models::DnsQueryInitiator::Rule;
        query.upstream = "udp://1.1.1.1:53";
        query.answers = {"203.0.113.5"};
        query.rcode = "NOERROR";
        query.delay = 12;
        // Converts the offset to nanoseconds: second 3 gives kMorning plus 3,000,000,000.
        // Different seconds give the time sorting an unambiguous order.
        query.time = {kMorning + second * 1'000'000'000LL, 0};
        return query;
    }
    void search(const QString& text)
    {
        pageFrame().searchState->onSearch(text);
        step(400ms);
    }
    // Presses the first action of the page frame and returns at once. The result comes later, so
    // callers have to wait for it.
    void clearCache() { pageFrame().actions.front().onPressed->operator()(); }
    [[nodiscard]] std::optional<double> top(const QString& text)
    {
        const auto found = find(text);
        return found ? std::optional<double>(found->bounds.top()) : std::nullopt;
    }
    common::CommonPrint logger;
    std::vector<models::Log> logged;

    // The domains from the top down.
    [[nodiscard]] QStringList domainOrder(const QStringList& domains)
    {
        // Sorts by the top edge on screen. A domain that is not shown counts as 1e9 and goes to
        // the end instead of being dropped, so the result does not prove that each one is visible.
        QStringList ordered = domains;
        std::sort(ordered.begin(), ordered.end(), [&](const QString& a, const QString& b) {
            return top(a).value_or(1e9) < top(b).value_or(1e9);
        });
        return ordered;
    }
};

TEST_F(DnsQueriesViewTest, EmptyNoResultsAndTheTagsOfAQuery)
{
    showQueries();
    EXPECT_TRUE(shows("No DNS queries yet"));

    size = {600, 720};
    models::DnsQuery fine = answered("fine.example");
    models::DnsQuery lower = answered("lower.example");
    // Differs from the usual code in case only, which is enough to make it appear as a tag.
    lower.rcode = "noerror";
    models::DnsQuery failed = answered("failed.example");
    // The answers set by the helper stay in place, so this query has both an error and an answer
    // to choose from.
    failed.error = "i/o timeout";
    failed.cached = true;
    add(fine);
    add(lower);
    add(failed);
    showQueries();
    EXPECT_TRUE(shows("203.0.113.5"));
    EXPECT_TRUE(shows("noerror")) << "only the exact NOERROR is no tag";
    EXPECT_FALSE(shows("NOERROR"));
    EXPECT_TRUE(shows("i/o timeout")) << "an error wins over the answers";
    EXPECT_TRUE(shows("Cache"));

    // The words are matched separately, ignoring case and extra blanks: "FAILED" is in the domain
    // and "timeout" in the error text.
    search("  FAILED   timeout ");
    EXPECT_TRUE(shows("failed.example"));
    EXPECT_FALSE(shows("fine.example"));
    search("nothing matches");
    EXPECT_TRUE(shows("No matching results"));
}

TEST_F(DnsQueriesViewTest, ALookupThroughTheCoresProxyIsListedWithItsAnswer)
{
    const quint16 mixedPort = serveThroughCore();
    QTcpServer origin;
    // Port 0 lets the system choose a free port, which is then read back for the tunnel's target.
    ASSERT_TRUE(origin.listen(QHostAddress::LocalHost, 0));
    showQueries();

    const auto client = tunnel(mixedPort, "localhost:" + QByteArray::number(origin.serverPort()));
    waitFor([&] { return shows("localhost"); });
    // The machine's hosts file answers: it may map localhost to ::1 as well, in either order.
    const QStringList loopback{"127.0.0.1", "::1", "127.0.0.1, ::1", "::1, 127.0.0.1"};
    EXPECT_TRUE(std::ranges::any_of(loopback, [&](const QString& answer) { return shows(answer); }))
        << textsIn(QRectF(QPointF(), size)).join(" | ").toStdString();
    EXPECT_FALSE(shows("No DNS queries yet"));
}

TEST_F(DnsQueriesViewTest, TheLayoutFollowsTheWidthAndTimeSortsThreeWays)
{
    add(answered("a.example", 1));
    add(answered("b.example", 2));
    add(answered("c.example", 3));
    // The table starts at exactly 720, one pixel above the first case. The source column needs
    // more room: it is absent at 720 and present at 1000.
    const struct {
        double width;
        bool table;
        bool source;
    } cases[] = {{719, false, false}, {720, true, false}, {1000, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        size = {c.width, 720};
        showQueries();
        EXPECT_EQ(shows("Domain"), c.table);
        EXPECT_EQ(shows("Source"), c.source);
    }
    // The page of the last case is still open at width 1000, so the sorting below works on the
    // table.
    const QStringList domains{"a.example", "b.example", "c.example"};
    EXPECT_EQ(domainOrder(domains), (QStringList{"c.example", "b.example", "a.example"}))
        << "the newest at the top";
    // The search for "Time" is limited to the top 170 pixels, where the table's header is. The
    // first tap keeps the newest on top, the second puts the oldest there, and the third brings
    // back the newest.
    tapText("Time", QRectF(0, 0, size.width(), 170));
    EXPECT_EQ(domainOrder(domains), (QStringList{"c.example", "b.example", "a.example"}));
    tapText("Time", QRectF(0, 0, size.width(), 170));
    EXPECT_EQ(domainOrder(domains), (QStringList{"a.example", "b.example", "c.example"}));
    tapText("Time", QRectF(0, 0, size.width(), 170));
    EXPECT_EQ(domainOrder(domains), (QStringList{"c.example", "b.example", "a.example"}));
}

TEST_F(DnsQueriesViewTest, ClearingTheCacheSaysSoAndAHostsControllerOutlivesThePage)
{
    // The controller belongs to the test and starts at the largest possible offset. It is declared
    // before the page is shown and has to remain usable after the page is gone.
    toolkit::ScrollController scroll(std::numeric_limits<double>::max());
    add(answered("held.example"));
    showQueries(&scroll);
    clearCache();
    waitFor([&] { return !presenter->banners.empty(); });
    EXPECT_EQ(presenter->bannerTexts(), (std::vector<std::string>{"DNS cache cleared"}));
    EXPECT_EQ(calls(core::CoreMethod::DnsClearCache), 1);

    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    step(100ms);
    // Replacing the content must detach the page from the controller without disposing of it.
    EXPECT_FALSE(scroll.hasClients());
    scroll.jumpTo(0); // still usable: the page left it to its host
}

class FailingDnsCache : public DnsQueriesViewTest {
protected:
    // With this switch the core answers the clearing call with an error, while the rest of the
    // fixture stays the same.
    FailingDnsCache()
        : DnsQueriesViewTest(
              {QStringLiteral("OMBREL_STANDIN_ERROR=dns.clearCache=core_unavailable")})
    {}
};

TEST_F(FailingDnsCache, AFailedClearShowsTheErrorAndLeavingFirstShowsNothing)
{
    showQueries();
    clearCache();
    waitFor([&] { return !presenter->banners.empty(); });
    EXPECT_EQ(presenter->bannerTexts(), (std::vector<std::string>{"Failed to clear DNS cache"}));
    // Compares the prefix only, so the wording of the error behind it may vary.
    const auto isFailure = [](const models::Log& log) {
        return log.payload.starts_with("[APP] clearDnsCache error: ");
    };
    const auto failuresLogged = [&] {
        return std::count_if(logged.begin(), logged.end(), isFailure);
    };
    const auto line = std::find_if(logged.begin(), logged.end(), isFailure);
    ASSERT_NE(line, logged.end());
    EXPECT_EQ(line->logLevel, models::LogLevel::Debug) << "an unavailable core";

    // The page is removed right after the press, with no step in between, so the call is still
    // under way when the page goes.
    clearCache();
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    // The failure still arrives and is logged after the page is gone, but shows nothing.
    waitFor([&] { return failuresLogged() == 2; });
    // Leaves time for a late banner to appear; counting directly after the log line could miss it.
    // The one banner left is from the first attempt.
    step(500ms);
    EXPECT_EQ(calls(core::CoreMethod::DnsClearCache), 2);
    EXPECT_EQ(presenter->banners.size(), 1u) << "a page that is gone shows no banner";
}

} // namespace
} // namespace views::dns_queries
