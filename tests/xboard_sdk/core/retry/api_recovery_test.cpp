/*
 * Runs requests against local test panels to check what happens after a failed attempt, with a
 * virtual clock in place of real waiting. With recovery configured, a request moves from one
 * candidate address to the next, and a failing address, or one route on it, is left out for a
 * while. Without recovery, a read is repeated on the same address after a back-off, and a
 * state-changing request is sent once. Each panel counts its hits per route, which shows where a
 * request went.
 */
#include "tests/support/drain_idle.h"
#include "tests/support/panel/test_panel.h"
#include "tests/support/panel/transport_harness.h"
#include "xboard_sdk/core/exceptions/xboard_exception.h"

#include <gtest/gtest.h>

namespace xboard {
namespace {

using namespace std::chrono_literals;
using testing::resultOf;
using testing::Script;
using testing::TestPanel;
using testing::TransportHarness;

constexpr const char* kUserInfoCall = "GET /api/v1/user/info";
constexpr const char* kPlansCall = "GET /api/v1/user/plan/fetch";

// Three panels are offered as candidates in the order a, b, c, while the harness starts on b. A
// request therefore tries b first, then a, then c.
class ApiRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness.signIn("t");
        // The first callback supplies the candidate addresses. The second is told which address
        // gave a usable answer, and the tests read that from answered.
        harness.http->configureRecovery(
            [this] {
                return std::vector<std::string>{a.baseUrl(), b.baseUrl(), c.baseUrl()};
            },
            [this](const std::string& url) { answered.push_back(url); });
    }

    // The candidates in the order they were asked for route.
    std::string order(const std::string& route) const
    {
        std::string out;
        // Each digit is a hit count, in the fixed panel order a, b, c. "210" means two requests
        // reached a, one reached b and none reached c.
        for (const auto* panel : {&a, &b, &c})
            out += std::to_string(panel->hits(route));
        return out;
    }

    TestPanel a;
    TestPanel b;
    TestPanel c;
    TransportHarness harness{b.baseUrl()};
    HttpService& http = *harness.http;
    std::vector<std::string> answered;
};

TEST_F(ApiRecoveryTest, AnEndpointWideFailureMovesOnInOrderAndCoolsTheEndpointDown)
{
    // A 503 with a JSON body and a 502 with an HTML page both count against the whole endpoint, so
    // the request passes b and a and ends at c.
    b.script(kUserInfoCall, Script::json({{"message", "busy"}}, 503));
    a.script(kUserInfoCall, Script::html(502));
    const Json reply = resultOf(http.get("/api/v1/user/info"));
    EXPECT_EQ(reply["success"], true);
    EXPECT_EQ(order(kUserInfoCall), "111");
    EXPECT_EQ(b.requests(kUserInfoCall).size(), 1u);
    EXPECT_EQ(answered, std::vector<std::string>{c.baseUrl()});
    EXPECT_FALSE(http.isEndpointAvailable(b.baseUrl()));
    EXPECT_FALSE(http.isEndpointAvailable(a.baseUrl()));

    // Other routes now skip the cooled endpoints too.
    resultOf(http.get("/api/v1/user/plan/fetch"));
    EXPECT_EQ(order(kPlansCall), "001");

    // The cool-down ends after 60 s on the clock.
    harness.clock.advance(60s);
    EXPECT_TRUE(http.isEndpointAvailable(b.baseUrl()));
}

TEST_F(ApiRecoveryTest, ARefusalOfThePanelEndsTheLoopAtOnce)
{
    b.script(kUserInfoCall, Script::refusal(400, "bad request"));
    EXPECT_THROW(resultOf(http.get("/api/v1/user/info")), ApiException);
    // A 400 refusal is an answer from a working panel, so neither a nor c is asked and b stays
    // available.
    EXPECT_EQ(order(kUserInfoCall), "010");
    EXPECT_TRUE(http.isEndpointAvailable(b.baseUrl()));
}

TEST_F(ApiRecoveryTest, ARouteFailureCoolsDownOnlyThatRoute)
{
    b.script(kUserInfoCall, Script::text(404, "Not Found"));
    resultOf(http.get("/api/v1/user/info"));
    EXPECT_EQ(order(kUserInfoCall), "110");
    EXPECT_TRUE(http.isEndpointAvailable(b.baseUrl()));
    resultOf(http.get("/api/v1/user/plan/fetch"));
    // The earlier success on a did not move the starting point: another route still begins at b.
    EXPECT_EQ(order(kPlansCall), "010");
    resultOf(http.get("/api/v1/user/info"));
    // User info is still cooled down on b, so this second call goes straight to a.
    EXPECT_EQ(order(kUserInfoCall), "210");
}

TEST_F(ApiRecoveryTest, WithEveryCandidateCooledItFailsWithoutSending)
{
    for (auto* panel : {&a, &b, &c})
        panel->script(kUserInfoCall, Script::json({{"message", "down"}}, 504));
    EXPECT_THROW(resultOf(http.get("/api/v1/user/info")), EndpointException);
    try {
        resultOf(http.get("/api/v1/user/plan/fetch"));
        // Reached when no exception comes. FAIL throws nothing here, so the catch below cannot
        // hide it.
        FAIL();
    } catch (const NetworkException& error) {
        EXPECT_EQ(error.message(), "No available API within request budget");
    }
    // The failures on user info cooled down all three endpoints, so the plan request finds no
    // candidate and reaches no panel.
    EXPECT_EQ(order(kPlansCall), "000");
}

TEST_F(ApiRecoveryTest, EachHangingAttemptIsCutAfterFiveSeconds)
{
    for (auto* panel : {&a, &b, &c})
        panel->script(kUserInfoCall, Script::hanging());
    auto request = testing::start(http.get("/api/v1/user/info"));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        // The clock may move only after the attempt has reached a panel, or the time would pass
        // before that attempt is being timed. The count adds up over the loop because a hang still
        // counts after it was cut.
        ASSERT_TRUE(testing::waitUntil(
            [&] { return a.waitingHangs() + b.waitingHangs() + c.waitingHangs() == attempt; }));
        harness.clock.advance(4999ms);
        test_support::drainIdle();
        // At 4999 ms the next candidate must not have been asked yet. The last millisecond
        // completes the 5 seconds and lets the loop go on.
        EXPECT_EQ(a.waitingHangs() + b.waitingHangs() + c.waitingHangs(), attempt);
        harness.clock.advance(1ms);
    }
    ASSERT_TRUE(testing::waitUntil([&] { return request->done; }));
    EXPECT_THROW(request->get(), NetworkException);
    EXPECT_EQ(order(kUserInfoCall), "111");
}

TEST_F(ApiRecoveryTest, ANonRepeatableRequestAimedOffTheCandidatesIsNotSent)
{
    // This address is not among the candidates, so a POST is held back instead of being sent to a
    // different panel than the one selected.
    http.switchBaseUrl("http://127.0.0.1:9/");
    try {
        resultOf(http.post("/api/v1/user/order/save", Json::object()));
        FAIL();
    } catch (const RequestNotDispatchedException& error) {
        EXPECT_EQ(error.message(), "API配置已更新，本次请求尚未发送，请稍后重试。");
    }
}

TEST(ApiRecoveryCandidates, UrlsDifferingOnlyByTrailingSlashesAreOneCandidate)
{
    reactive::VirtualTimerService clock;
    ApiRecovery recovery(
        [] {
            return std::vector<std::string>{"https://a/", "https://a", "", "https://b//"};
        },
        [](const std::string&) {}, clock);
    EXPECT_EQ(recovery.candidates(), (std::vector<std::string>{"https://a", "https://b"}));
    EXPECT_TRUE(recovery.isCandidateEndpoint("https://b/"));
}

TEST(RetryWithoutRecovery, RepeatsAReadAfterTheBackOffWindows)
{
    struct Case {
        int jitter;
        std::chrono::milliseconds first;
        std::chrono::milliseconds second;
    };
    // The jitter is added to base delays of 300 ms and 800 ms: with 400 the waits become 700 ms
    // and 1200 ms.
    for (const Case& c : {Case{0, 300ms, 800ms}, Case{400, 700ms, 1200ms}}) {
        SCOPED_TRACE(c.jitter);
        TestPanel panel;
        TransportHarness harness(panel.baseUrl(), {}, c.jitter);
        harness.signIn("t");
        // Queued replies are used up one by one, so two failures are followed by the panel's
        // normal success on the third request.
        panel.queue(kUserInfoCall, Script::json({{"message", "bad gateway"}}, 502));
        panel.queue(kUserInfoCall, Script::json({{"message", "bad gateway"}}, 502));
        auto request = testing::start(harness.http->get("/api/v1/user/info"));

        for (int sent = 1; sent <= 2; ++sent) {
            // A recorded delay shows that the back-off has been requested. Moving the clock
            // earlier would miss it.
            ASSERT_TRUE(
                testing::waitUntil([&] { return harness.delays.size() == std::size_t(sent); }));
            const auto delay = harness.delays.back();
            EXPECT_EQ(delay, sent == 1 ? c.first : c.second);
            harness.clock.advance(delay - 1ms);
            test_support::drainIdle();
            EXPECT_EQ(panel.hits(kUserInfoCall), sent);
            harness.clock.advance(1ms);
            ASSERT_TRUE(testing::waitUntil([&] { return panel.hits(kUserInfoCall) == sent + 1; }));
        }
        ASSERT_TRUE(testing::waitUntil([&] { return request->done; }));
        EXPECT_EQ(request->get()["success"], true);
        EXPECT_EQ(panel.hits(kUserInfoCall), 3);
    }
}

TEST(RetryWithoutRecovery, NeverRepeatsAStateChangingRequest)
{
    TestPanel panel;
    TransportHarness harness(panel.baseUrl());
    harness.signIn("t");
    panel.script("POST /api/v1/user/order/save", Script::json({{"message", "bad gateway"}}, 502));
    EXPECT_THROW(resultOf(harness.http->post("/api/v1/user/order/save", Json::object())),
                 EndpointException);
    EXPECT_EQ(panel.hits("POST /api/v1/user/order/save"), 1);
    // The POST is not even scheduled for a repeat, since the order may have been created despite
    // the 502.
    EXPECT_TRUE(harness.delays.empty());
}

} // namespace
} // namespace xboard
