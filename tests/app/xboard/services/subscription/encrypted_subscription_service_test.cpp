/*
 * Drives the encrypted subscription download through a scripted HTTP client and a virtual clock,
 * so candidate order, attempt limits and the total budget can be checked to the millisecond
 * without waiting. The fixture's download helper starts the request, lets the event loop run, then
 * moves the clock in 100 ms steps until the task ends, while the client logs which URL was asked
 * for and when. URL rewriting and failure mapping are checked as plain tables without the fixture.
 * The size cap is tested against a real loopback server instead, because there the release HTTP
 * client has to take part.
 */
#include "app/xboard/services/subscription/encrypted_subscription_service.h"

#include "app/common/network/http_client_exception.h"
#include "app/xboard/services/release_http_client.h"
#include "tests/support/await_task.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/panel/sealed_envelopes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using enum EncryptedSubscriptionFailure;
using test::keyFilledWith;
using test::sealedEnvelope;

const AesKey kSubscriptionKey = keyFilledWith(9);
// Odd spacing and a comment: the bytes must come back exactly as sealed.
const std::string kConfiguration = "proxies:   # kept as written\n  - {name: a, type: ss}\n";

// Produces the text a panel would send: the plaintext sealed under the key with the subscription
// label, dumped as JSON. Passing another key gives a well-formed envelope that the service under
// test cannot open.
QByteArray sealedSubscription(const std::string& plaintext, const AesKey& key = kSubscriptionKey)
{
    return QByteArray::fromStdString(
        sealedEnvelope(key, plaintext, kSubscriptionEnvelopeLabel).toJson().dump());
}

// Answers by URL with a status and body, or hangs until its token is cancelled; records the
// virtual time of every request.
class SubscriptionScriptedClient final : public BoundedHttpClient {
public:
    struct Answer {
        int status = 200;
        QByteArray body{};
        bool hang = false;
    };

    explicit SubscriptionScriptedClient(reactive::VirtualTimerService& timers) : m_timers(timers) {}

    std::map<std::string, Answer> answers;
    // Kept in starting order, so an index tells which candidate went first and the time tells when
    // its group or worker got to it.
    std::vector<std::pair<std::string, reactive::Milliseconds>> requests;
    int open = 0;
    // Requests whose token was still live when another one started.
    int mostOpen = 0;

    // An answer is looked up when the request starts, and a URL without one gets a 404, so a test
    // need not script candidates that are meant to fail. The timeout and size arguments are
    // ignored: a hanging request ends through its token alone, which makes the service's own
    // cut-off the thing being measured.
    QCoro::Task<network::HttpResponse> get(QUrl url, reactive::CancelToken cancel,
                                           std::chrono::milliseconds, qint64) override
    {
        const std::string key = url.toString().toStdString();
        requests.emplace_back(key, m_timers.now());
        const auto found = answers.find(key);
        const Answer answer = found == answers.end() ? Answer{.status = 404} : found->second;
        // Tokens are dropped here on cancellation, not when their request returns, so mostOpen is
        // a true count of parallel requests when the attempts end by being cancelled, as the
        // hanging ones do.
        std::erase_if(m_live, [](const auto& token) { return token.isCancelled(); });
        m_live.push_back(cancel);
        mostOpen = std::max(mostOpen, int(m_live.size()));
        ++open;
        // The token is polled once per 100 ms of virtual time, so a cancelled request leaves this
        // loop at its next wake-up and needs the clock to keep moving.
        while (answer.hang && !cancel.isCancelled())
            co_await m_timers.sleep(100ms);
        // Lowered before the throw below, so open returns to zero for cancelled requests as well
        // as answered ones.
        --open;
        if (cancel.isCancelled())
            throw network::HttpClientException(network::HttpFailureType::Cancelled,
                                               cancel.reason());
        network::HttpResponse response;
        response.statusCode = answer.status;
        response.body = answer.body;
        co_return response;
    }

private:
    reactive::VirtualTimerService& m_timers;
    std::vector<reactive::CancelToken> m_live;
};

class EncryptedSubscriptionTest : public ::testing::Test {
protected:
    reactive::VirtualTimerService timers;
    // Must stay declared before service: the service's initializer fills this pointer, and a later
    // declaration would set it back to null afterwards. The service owns the client; this is just
    // a view of it.
    SubscriptionScriptedClient* client = nullptr;
    EncryptedSubscriptionService service{
        BootstrapDecryptor(kSubscriptionKey),
        [this] {
            auto scripted = std::make_unique<SubscriptionScriptedClient>(timers);
            client = scripted.get();
            return scripted;
        }(),
        timers};

    // Runs one download to its end and returns the result. The limit of 1000 turns of 100 ms gives
    // 100 s of virtual time, well beyond the 40 s the race may take, so a stuck download ends the
    // loop instead of hanging the test run.
    EncryptedSubscriptionResult download(std::vector<BootstrapEndpoint> endpoints,
                                         bool vpnActive = false, reactive::CancelToken cancel = {},
                                         std::function<void()> onTurn = {})
    {
        auto pending = test_support::start(service.download("https://panel.example/s/abc", cancel,
                                                            std::move(endpoints), vpnActive));
        for (int turn = 0; turn < 1000 && !pending->done; ++turn) {
            // Several rounds per turn let continuations that queue further work settle before the
            // clock moves; otherwise a follow-up request could be logged one step late.
            for (int round = 0; round < 4; ++round)
                QCoreApplication::processEvents();
            // Called before the clock advances, so a callback that waits for 1000 ms first acts on
            // the turn that begins at exactly that time.
            if (onTurn)
                onTurn();
            timers.advance(100ms);
        }
        return pending->get();
    }
};

// The word "encrypted" goes in before the last path segment, and the result takes its host and
// scheme from the endpoint when that is usable. Without a path segment or a host there is nothing
// to rewrite and the result is empty.
TEST(EncryptedSubscribeUrl, RewritesThePathOntoTheCandidate)
{
    struct Case {
        const char* name;
        std::string subscribeUrl;
        std::optional<std::string> endpoint;
        std::optional<std::string> expected;
    };
    // Ports follow a precedence: one written in the endpoint wins (8080 over 8443), otherwise the
    // subscribe URL's port is carried over (8443), unless it is the default of the new scheme, as
    // 443 is once http becomes https. A base path is not doubled: endpoint path /s with /s/abc
    // gives /s/encrypted/abc.
    const Case cases[] = {
        {"own host keeps query", "https://p.example/api/v1/client/subscribe/TOKEN?flag=1",
         std::nullopt, "https://p.example/api/v1/client/subscribe/encrypted/TOKEN?flag=1"},
        {"base path put in front", "https://p.example/s/abc", "https://sub.example/base",
         "https://sub.example/base/s/encrypted/abc"},
        {"base path already leading", "https://p.example/s/abc", "https://sub.example/s",
         "https://sub.example/s/encrypted/abc"},
        {"single segment, trailing slash", " https://p.example/abc/ ", "https://sub.example/",
         "https://sub.example/encrypted/abc"},
        {"explicit endpoint port", "https://p.example:8443/s/abc", "http://sub.example:8080",
         "http://sub.example:8080/s/encrypted/abc"},
        {"subscribe port kept", "https://p.example:8443/s/abc", "https://sub.example",
         "https://sub.example:8443/s/encrypted/abc"},
        {"default port of new scheme dropped", "http://p.example:443/s/abc", "https://sub.example",
         "https://sub.example/s/encrypted/abc"},
        {"unusable endpoint ignored", "https://p.example/s/abc", "not a url",
         "https://p.example/s/encrypted/abc"},
        {"no path", "https://p.example/", "https://sub.example/base", std::nullopt},
        {"no host", "/s/abc", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncryptedSubscriptionService::encryptedSubscribeUrl(c.subscribeUrl, c.endpoint),
                  c.expected);
    }
}

// A known panel code in the body decides first, even under status 200; the status is consulted
// when no such code can be read.
TEST(EncryptedSubscriptionFailureOf, MapsPanelCodesBeforeStatuses)
{
    struct Case {
        int status;
        const char* body;
        EncryptedSubscriptionFailure expected;
    };
    // Codes are read leniently: the string "40304" counts as a number and 40305.9 is cut to 40305.
    // A JSON array or a non-numeric code holds no code, so 502 falls back to Network and 302 to
    // Unknown.
    const Case cases[] = {
        {403, R"({"code": 40301})", Unauthorized},
        {403, R"({"code": 40303})", Unauthorized},
        {403, R"({"code": "40304"})", SubscriptionExpired},
        {400, R"({"code": 40305.9})", NoActivePlan},
        {403, R"({"code": 40307})", TrafficExhausted},
        {200, R"({"code": 50001})", ServerNotConfigured},
        {403, "forbidden", Network},
        {404, "", Network},
        {502, R"([40301])", Network},
        {400, "", Unknown},
        {302, R"({"code": "x"})", Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        EXPECT_EQ(subscriptionFailureOf(c.status, c.body), c.expected);
    }
    EXPECT_EQ(toString(TrafficExhausted), "EncryptedSubscriptionFailure.trafficExhausted");
}

// The 502 from the first host makes the service move on, and the second answer is wrapped in a
// callback(...) call to show that the envelope is found inside other text. Three endpoints lead to
// two requests because the first is listed twice.
TEST_F(EncryptedSubscriptionTest, OpensTheFirstWorkingCandidateByteForByte)
{
    client->answers["https://a.example/s/encrypted/abc"] = {.status = 502};
    client->answers["https://b.example/base/s/encrypted/abc"] = {
        .body = "callback(" + sealedSubscription(kConfiguration) + ");"};
    const EncryptedSubscriptionResult result =
        download({{"https://a.example", BootstrapRegion::Cn},
                  {"https://a.example", BootstrapRegion::Cn},
                  {"https://b.example/base", BootstrapRegion::Cn}});
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(result.bytes.toStdString(), kConfiguration);
    EXPECT_EQ(result.url, "https://b.example/base/s/encrypted/abc");
    EXPECT_EQ(client->requests.size(), 2u) << "a duplicated endpoint is tried once";
}

// Opening the envelope is not enough: the plaintext must be UTF-8 YAML with a list of proxies, or
// with proxy-providers as the last check shows. Whatever fails on the way is reported as
// DecryptFailed, although the HTTP status was 200.
TEST_F(EncryptedSubscriptionTest, RejectsWhatIsNotACoreConfiguration)
{
    struct Case {
        const char* name;
        QByteArray body;
    };
    // The first three bodies are sealed with the right key, so they get as far as the content
    // check; the other three have no envelope that this service can open.
    const Case cases[] = {
        {"yaml list", sealedSubscription("- proxies\n")},
        {"proxies as a mapping", sealedSubscription("proxies: {a: 1}\n")},
        {"not utf-8", sealedSubscription("proxies: [\xff]\n")},
        {"wrong key", sealedSubscription(kConfiguration, keyFilledWith(1))},
        {"no envelope", "hello"},
        {"empty body", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client->answers["https://a.example/s/encrypted/abc"] = {.body = c.body};
        EXPECT_EQ(download({{"https://a.example", BootstrapRegion::Cn}}).failure, DecryptFailed);
    }
    client->answers["https://a.example/s/encrypted/abc"] = {
        .body = sealedSubscription("proxy-providers: {p: {type: http}}\n")};
    EXPECT_TRUE(download({{"https://a.example", BootstrapRegion::Cn}}).isSuccess());
}

// The statuses 500 and 400 alone would map to Network and Unknown. The panel code 40307 in the
// middle answer must survive both the failure before it and the one after it.
TEST_F(EncryptedSubscriptionTest, ADefinitiveRefusalWinsOverTransientFailures)
{
    client->answers["https://a.example/s/encrypted/abc"] = {.status = 500};
    client->answers["https://b.example/s/encrypted/abc"] = {.status = 403,
                                                            .body = R"({"code":40307})"};
    client->answers["https://c.example/s/encrypted/abc"] = {.status = 400};
    const EncryptedSubscriptionResult result =
        download({{"https://a.example", BootstrapRegion::Cn},
                  {"https://b.example", BootstrapRegion::Cn},
                  {"https://c.example", BootstrapRegion::Cn}});
    EXPECT_EQ(result.failure, TrafficExhausted);
    EXPECT_EQ(client->requests.size(), 3u) << "a refusal does not stop the other candidates";
}

TEST_F(EncryptedSubscriptionTest, OverseasGroupGetsHalfTheBudgetWhenAVpnIsOn)
{
    client->answers["https://o.example/s/encrypted/abc"] = {.hang = true};
    for (const char* host : {"c1", "c2", "c3"})
        client->answers["https://" + std::string(host) + ".example/s/encrypted/abc"] = {.hang =
                                                                                            true};
    // The overseas host is listed second but must be asked first, since the VPN flag is true. The
    // endpoint of Unknown region belongs to the later group along with the Cn ones.
    const EncryptedSubscriptionResult result =
        download({{"https://c1.example", BootstrapRegion::Cn},
                  {"https://o.example", BootstrapRegion::Overseas},
                  {"https://c2.example", BootstrapRegion::Unknown},
                  {"https://c3.example", BootstrapRegion::Cn}},
                 true);
    EXPECT_EQ(result.failure, Network);
    ASSERT_EQ(client->requests.size(), 4u) << "each attempt is cut at 5 s";
    EXPECT_EQ(client->requests[0].first, "https://o.example/s/encrypted/abc");
    EXPECT_EQ(client->requests[0].second, 0ms);
    // The overseas group has one attempt of 5 s; the others start when it has failed.
    EXPECT_EQ(client->requests[1].second, 5000ms);
    // Two workers serve the second group: c1 and c2 start together at 5 s, and c3 has to wait
    // until one of them is cut at 10 s.
    EXPECT_EQ(client->requests[2].second, 5000ms);
    EXPECT_EQ(client->requests[3].second, 10000ms);
    EXPECT_EQ(client->mostOpen, 2);
}

TEST_F(EncryptedSubscriptionTest, TheRaceEndsWithinItsBudget)
{
    std::vector<BootstrapEndpoint> endpoints;
    for (int i = 0; i < 40; ++i) {
        const std::string url = "https://h" + std::to_string(i) + ".example";
        client->answers[url + "/s/encrypted/abc"] = {.hang = true};
        // Odd numbers become Overseas and even ones Cn, which gives 20 candidates per group, more
        // than either half of the budget can try.
        endpoints.push_back({url, i % 2 ? BootstrapRegion::Overseas : BootstrapRegion::Cn});
    }
    const reactive::Milliseconds start = timers.now();
    EXPECT_EQ(download(endpoints, true).failure, Network);
    // The extra 100 ms is one step of the download helper, which may still advance the clock after
    // the task has finished.
    EXPECT_LE(timers.now() - start, 40100ms);
    // Two workers of 5 s attempts: 20 s of overseas candidates, then 20 s of the others.
    EXPECT_EQ(client->requests.size(), 8u + 8u);
    // Indexes 0 to 7 belong to the overseas half (4 rounds of 5 s with 2 workers), so index 8 is
    // the first attempt of the other group, and h0 is its first candidate.
    EXPECT_EQ(client->requests[8].first, "https://h0.example/s/encrypted/abc");
    EXPECT_EQ(client->open, 0) << "every attempt was cancelled";
}

// The cancel comes one second into the first attempt. The second host has no scripted answer, so
// asking it would still show up as a second logged request.
TEST_F(EncryptedSubscriptionTest, CancellingDuringTheFirstGroupSkipsTheSecond)
{
    client->answers["https://o.example/s/encrypted/abc"] = {.hang = true};
    reactive::CancelToken cancel;
    const EncryptedSubscriptionResult result =
        download({{"https://o.example", BootstrapRegion::Overseas},
                  {"https://c.example", BootstrapRegion::Cn}},
                 true, cancel, [&] {
                     if (timers.now() >= 1000ms)
                         cancel.cancel("session ended");
                 });
    EXPECT_FALSE(result.isSuccess());
    ASSERT_EQ(client->requests.size(), 1u);
    // Well below the 5 s cut of an attempt, so it must have been the token that ended the download
    // and not the timeout.
    EXPECT_LT(timers.now(), 2000ms);
}

// The same valid envelope is served at both sizes, so the length alone decides. At 32 MiB the
// download succeeds; one byte more is refused as DecryptFailed rather than as a network failure.
TEST(EncryptedSubscriptionSizeCap, AcceptsExactly32MiBAndNotOneByteMore)
{
    network_test::LocalHttpServer server;
    const std::string sealed = sealedSubscription(kConfiguration).toStdString();
    // The wanted size travels in the path: /N/s/abc is rewritten to /N/s/encrypted/abc, and the
    // pattern reads N back.
    server.server.Get(R"(/(\d+)/s/encrypted/abc)", [&](const auto& request, auto& response) {
        const std::size_t size = std::stoul(request.matches[1]);
        std::string body = sealed;
        // Trailing spaces are harmless to a JSON document, so padding changes the size without
        // spoiling the envelope.
        body.resize(size, ' ');
        response.set_content(body, "application/octet-stream");
    });
    server.start();
    reactive::VirtualTimerService timers;
    EncryptedSubscriptionService service(BootstrapDecryptor(kSubscriptionKey),
                                         createReleaseHttpClient(), timers);
    for (const qint64 size :
         {EncryptedSubscriptionService::kMaxBytes, EncryptedSubscriptionService::kMaxBytes + 1}) {
        SCOPED_TRACE(size);
        // With no endpoints given, the service falls back to the subscribe URL's own host, which
        // is the local server.
        const EncryptedSubscriptionResult result = test_support::resultOf(
            service.download(server.url("/" + std::to_string(size) + "/s/abc"), {}, {}, false));
        EXPECT_EQ(result.failure, size == EncryptedSubscriptionService::kMaxBytes
                                      ? std::nullopt
                                      : std::optional(DecryptFailed));
    }
}

} // namespace
} // namespace xbpanel
