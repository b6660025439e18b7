/*
 * Tests how an IP address is classified by asking six services, first the reading of single
 * replies and then the staged lookup across them. The table test feeds canned bodies to the
 * reader. The lookup tests point each service at a local server with a fixed reply or at a
 * listener that stays silent, and move a virtual clock by hand. Handlers on the HTTP server's
 * threads share the replies and the served count under a mutex, while the other counters change on
 * the test's own event loop. Replies must be set before the lookup starts.
 */
#include "app/common/network/ip_quality_lookup.h"

#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/http/local_http_server.h"

#include "reactive/timer_service.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

namespace network {
namespace {

using models::IpQualitySource;
using models::IpType;
using Status = IpQualitySourceStatus;
using std::chrono::milliseconds;

// Taken from a range reserved for documentation. The canned bodies repeat it literally, in the
// detection replies even as a JSON key, so a change here has to be made there too.
constexpr const char* kAddress = "203.0.113.9";

TEST(IpQualityReplies, EachServiceIsReadByItsOwnRules)
{
    using enum IpQualitySource;
    // A row with a failure expects the reader to throw that status, and its remaining fields are
    // not looked at. Otherwise fields left out are still checked at their defaults: the row "field
    // query hosting before mobile" names only the type, so organization and ASN must come back
    // empty.
    struct Case {
        const char* name;
        IpQualitySource source;
        const char* body;
        std::optional<Status> failure;
        IpType type = IpType::Residential;
        // True where the reply names no type and residential is merely assumed, as with the empty
        // object given to ProxyCheck.
        bool inferred = false;
        std::optional<std::string> organization = {};
        std::optional<std::int64_t> asn = {};
        // Compared with isTor and isVpn only, so the row whose reply sets just "proxy" leaves it
        // false.
        bool proxyVpnTor = false;
    };
    // Besides the type, the rows fix how values are picked. The ASN may be a number or the digits
    // after "AS", so "AS64500 Uni" gives 64500 and 99 stays 99. An empty "org" gives way to "isp",
    // and a company without type or name gives way to the network entry. Hosting wins over mobile
    // and over a company type of "isp".
    const Case cases[] = {
        {"echo of another address", IpApi, R"({"ip":"198.51.100.1","type":"isp"})",
         Status::IpMismatch},
        {"echo with business type",
         IpApi,
         R"({"ip":"203.0.113.9","type":"education","aso":"Uni","asn":"AS64500 Uni"})",
         {},
         IpType::Business,
         false,
         "Uni",
         64500},
        {"echo with an unknown type", IpApi, R"({"ip":"203.0.113.9","type":"cafe"})",
         Status::NoType},
        {"field query refused", IpQualityScore, R"({"status":"fail"})", Status::Failed},
        {"field query assumes residential",
         IpQualityScore,
         R"({"status":"success","org":"","isp":"Home ISP","as":"AS7 x","proxy":true})",
         {},
         IpType::Residential,
         true,
         "Home ISP",
         7},
        {"field query hosting before mobile",
         IpQualityScore,
         R"({"status":"success","hosting":true,"mobile":true})",
         {},
         IpType::Hosting},
        {"risk query data centre",
         ProxyCheck,
         R"({"risk":{"is_datacenter":true,"is_proxy":true,"is_vpn":true,"is_tor":true},
             "isp":{"isp":"DC","asn":99}})",
         {},
         IpType::Hosting,
         false,
         "DC",
         99,
         true},
        {"risk query without sub-objects", ProxyCheck, R"({})", {}, IpType::Residential, true},
        {"privacy hosting overrides the company type",
         IpData,
         R"({"company":{"type":"isp","name":"Co"},"privacy":{"is_hosting":true}})",
         {},
         IpType::Hosting,
         false,
         "Co"},
        {"privacy falls back to the network type",
         IpData,
         R"({"company":{},"asn":{"type":"business","name":"Net","asn":"AS12"}})",
         {},
         IpType::Business,
         false,
         "Net",
         12},
        {"privacy without a type", IpData, R"({"company":{"type":""}})", Status::NoType},
        {"detection denied", AbuseIpDb, R"({"status":"denied"})", Status::RateLimited},
        {"detection error", AbuseIpDb, R"({"status":"error"})", Status::Failed},
        {"detection wireless",
         AbuseIpDb,
         R"({"status":"warning","203.0.113.9":{"network":{"type":"Wireless",
             "organisation":"Mob","asn":"AS5"}}})",
         {},
         IpType::Mobile,
         false,
         "Mob",
         5},
        {"detection of hosting",
         AbuseIpDb,
         R"({"status":"ok","203.0.113.9":{"network":{"type":"Business"},
             "detections":{"hosting":true,"proxy":true,"vpn":true,"tor":true}}})",
         {},
         IpType::Hosting,
         false,
         {},
         {},
         true},
        {"company mobile",
         IpRegistry,
         R"({"is_mobile":true,"asn":{"org":"M","asn":3}})",
         {},
         IpType::Mobile,
         false,
         "M",
         3},
        {"company data centre wins",
         IpRegistry,
         R"({"is_datacenter":true,"is_mobile":true,"company":{"type":"isp"}})",
         {},
         IpType::Hosting},
        {"not an object", IpRegistry, R"([1])", Status::Failed},
        {"not JSON", IpApi, "<html>", Status::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const IpQualityAnswer answer = readIpQualityReply(c.source, kAddress, c.body);
            // Reached only if nothing was thrown, so a row that expects a failure stops here and
            // prints the answer it got.
            ASSERT_FALSE(c.failure) << "answered " << answer.quality.toString();
            EXPECT_EQ(answer.quality.ip, kAddress);
            EXPECT_EQ(answer.quality.source, c.source);
            EXPECT_EQ(answer.quality.type, c.type);
            EXPECT_EQ(answer.inferred, c.inferred);
            EXPECT_EQ(answer.quality.organization, c.organization);
            EXPECT_EQ(answer.quality.asn, c.asn);
            EXPECT_EQ(answer.quality.isTor, c.proxyVpnTor);
            EXPECT_EQ(answer.quality.isVpn, c.proxyVpnTor);
        } catch (const IpQualitySourceFailure& failure) {
            // Guards the dereference below, as a row without an expected failure has no status to
            // compare.
            ASSERT_TRUE(c.failure) << "failed with " << failure.what();
            EXPECT_EQ(failure.status(), *c.failure);
        }
    }
}

// The six services on one local server, each under its own path prefix, with a fixed reply;
// a service without a reply is pointed at a listener that accepts and never answers.
class IpQualityLookupTest : public ::testing::Test {
protected:
    struct Reply {
        int status = 200;
        std::string body;
    };

    IpQualityLookupTest()
    {
        // The digit in the path is the number of the service, so a request under /s3/ is answered
        // with the reply stored for IpQualitySource(3). at() never misses here, because lookup()
        // sends services without a reply to the silent listener.
        services.server.Get(R"(/s(\d)/.*)",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                const auto source = IpQualitySource(std::stoi(request.matches[1]));
                                std::lock_guard lock(mutex);
                                ++served;
                                const Reply reply = replies.at(source);
                                response.status = reply.status;
                                response.set_content(reply.body, "application/json");
                            });
        services.start();
        // The server counts a request before its reply reaches the client; the clock may only
        // move on once the client has read every reply, or a loaded machine sees timeouts.
        QObject::connect(&client, &QNetworkAccessManager::finished, [this] { ++finished; });
        silent.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&silent, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time. The sockets are neither read nor answered, and a disconnect therefore means
            // that the client closed its side.
            while (QTcpSocket* socket = silent.nextPendingConnection()) {
                ++silentConnections;
                QObject::connect(socket, &QTcpSocket::disconnected, [this] { ++silentClosed; });
            }
        });
    }

    // Call it before lookup(), which decides by the presence of a reply where each service is
    // sent.
    void reply(IpQualitySource source, int status, std::string body)
    {
        std::lock_guard lock(mutex);
        replies[source] = {status, std::move(body)};
    }

    std::shared_ptr<test_support::Pending<models::IpQuality>> lookup()
    {
        IpQualityLookupOptions options;
        // Stages and time-outs run on the virtual clock, so they pass only when a test advances
        // it.
        options.timers = &timers;
        for (int index = 0; index < 6; ++index) {
            const auto source = IpQualitySource(index);
            options.endpoints.origins[source] =
                replies.contains(source)
                    ? QString::fromStdString(services.url("/s" + std::to_string(index)))
                    : QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
        }
        return test_support::start(lookupIpQuality(client, kAddress, cancel, options));
    }

    int servedCount()
    {
        std::lock_guard lock(mutex);
        return served;
    }

    void advance(milliseconds step)
    {
        // Moving the clock fires the timers that are due; draining the event loop afterwards lets
        // the work they started take effect before the caller checks anything.
        timers.advance(step);
        test_support::drainIdle();
    }

    network_test::LocalHttpServer services;
    QTcpServer silent;
    int silentConnections = 0;
    int silentClosed = 0;
    std::mutex mutex;
    std::map<IpQualitySource, Reply> replies;
    int served = 0;
    // Counts replies the client is through with, while served counts requests the server has seen.
    // Tests wait for both before moving the clock.
    int finished = 0;
    reactive::VirtualTimerService timers;
    reactive::CancelToken cancel;
    // Declared last and so destroyed first, while the clock and the counters are still there.
    QNetworkAccessManager client;
};

// The lookup opens with three requests. One gives a definite type here, so the two silent ones
// must be closed by the client.
TEST_F(IpQualityLookupTest, ADefiniteAnswerEndsTheLookupAndAbortsTheOtherRequests)
{
    reply(IpQualitySource::IpQualityScore, 200, R"({"status":"success","hosting":true})");
    const auto pending = lookup();
    test_support::processUntil([&] { return pending->done && silentClosed == 2; });
    EXPECT_EQ(pending->get().type, IpType::Hosting);
    EXPECT_EQ(pending->get().source, IpQualitySource::IpQualityScore);
    EXPECT_EQ(silentConnections, 2);

    // Ten more seconds would start every later stage if the answer had not ended the lookup;
    // unchanged counts show that none began.
    advance(milliseconds(10'000));
    EXPECT_EQ(servedCount(), 1);
    EXPECT_EQ(silentConnections, 2);
}

// The only usable answer is an assumed residential type, so the lookup keeps looking for a
// definite one. ProxyCheck has no reply and hangs from the start, which keeps the lookup open
// until its time-out.
TEST_F(IpQualityLookupTest, AnInferredAnswerWaitsForEveryStageAndASilentServiceTimesOut)
{
    reply(IpQualitySource::IpApi, 200, R"({"ip":"198.51.100.1"})");
    reply(IpQualitySource::IpQualityScore, 200, R"({"status":"success","isp":"Home"})");
    reply(IpQualitySource::IpData, 500, "");
    reply(IpQualitySource::IpRegistry, 200, R"({})");
    reply(IpQualitySource::AbuseIpDb, 200, R"({"status":"denied"})");
    const auto pending = lookup();
    test_support::processUntil(
        [&] { return servedCount() == 2 && finished == 2 && silentConnections == 1; });
    test_support::drainIdle();
    for (const int served : {3, 4, 5}) {
        SCOPED_TRACE(served);
        // Each later service starts one second after the one before: the count is still 2 before
        // the first step, then 3, 4 and 5 after one, two and three seconds.
        EXPECT_EQ(servedCount(), served - 1);
        timers.advance(milliseconds(1'000));
        test_support::processUntil([&] { return servedCount() == served && finished == served; });
        test_support::drainIdle();
    }
    // The clock stands at 3,000 ms, so this reaches 7,999 ms with the lookup still open. One
    // millisecond more makes 8,000 ms, the time-out of the silent request sent at the start, and
    // the assumed answer is released.
    advance(milliseconds(4'999));
    EXPECT_FALSE(pending->done);
    timers.advance(milliseconds(1));
    test_support::processUntil([&] { return pending->done; });
    EXPECT_EQ(pending->get().source, IpQualitySource::IpQualityScore);
    EXPECT_EQ(pending->get().type, IpType::Residential);
    EXPECT_EQ(pending->get().organization, "Home");
}

// The clock never moves in this test, so the later services must be asked as soon as the earlier
// ones have failed, without waiting for their stage timers.
TEST_F(IpQualityLookupTest, EveryServiceFailingListsEachWithItsReasonInSourceOrder)
{
    reply(IpQualitySource::IpApi, 200, R"({"ip":"198.51.100.1","type":"isp"})");
    reply(IpQualitySource::IpQualityScore, 200, R"({"status":"fail"})");
    reply(IpQualitySource::ProxyCheck, 429, "");
    reply(IpQualitySource::IpData, 200, R"({})");
    reply(IpQualitySource::AbuseIpDb, 200, R"({"status":"denied"})");
    reply(IpQualitySource::IpRegistry, 503, "");
    const auto pending = lookup();
    test_support::processUntil([&] { return pending->done; });
    try {
        pending->get();
        FAIL() << "the lookup answered";
    } catch (const IpQualityLookupException& failure) {
        // HTTP 429 and a "denied" body both count as rate limiting, and 503 as a plain failure.
        // The list follows the order of the services, whichever reply came in first.
        EXPECT_EQ(failure.describe(), "ipApi ipMismatch, ipQualityScore failed, proxyCheck "
                                      "rateLimited, ipData noType, abuseIpDb rateLimited, "
                                      "ipRegistry failed");
    }
}

TEST_F(IpQualityLookupTest, CancellingAbortsTheRequests)
{
    const auto pending = lookup();
    // No reply was set, so all services are silent and only the three of the opening stage have
    // connected.
    test_support::processUntil([&] { return silentConnections == 3; });
    cancel.cancel("gone");
    test_support::processUntil([&] { return pending->done && silentClosed == 3; });
    EXPECT_TRUE(pending->error);
}

} // namespace
} // namespace network
