/*
 * Checks the support chat service against a chat window that logs the steps asked of it, with a
 * virtual clock standing in for the session wait. A test starts a request through the fixture's
 * open and runs it to its end with finish, then compares the logged steps and the result. The
 * cases cover joined requests, the session time limit, sign-out during loading, a reset that has
 * to be repeated, and the ways in which no window can be opened.
 */
#include "app/xboard/services/support_chat/crisp_support_service.h"

#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using test_support::waitUntil;

// Records the steps asked of it; the session id shows up after a given number of reads.
class ScriptedChatWindow final : public CrispChatDriver {
public:
    std::vector<std::string> calls;
    // Counts down on each read: with 2, two reads give an empty string and the third gives the
    // session id. Zero means the session is there at once, and 1000 is more than a test gets
    // through.
    int readsBeforeSession = 1;
    bool failReset = false;

    QCoro::Task<void> open(std::string websiteId) override
    {
        calls.push_back("open " + websiteId);
        co_return;
    }
    QCoro::Task<void> reset(std::string websiteId) override
    {
        calls.push_back("reset " + websiteId);
        // The call is logged before the throw, so a failed reset still shows in calls.
        if (failReset)
            throw CrispChatException(CrispChatFailure::resetFailed);
        co_return;
    }
    QCoro::Task<std::optional<std::string>> readSessionId() override
    {
        if (readsBeforeSession-- > 0)
            co_return std::string();
        co_return std::string("session-1");
    }
    QCoro::Task<void> setSessionData(std::string key, std::string value) override
    {
        calls.push_back(key + "=" + value);
        co_return;
    }
    QCoro::Task<void> showChat() override
    {
        calls.push_back("show");
        co_return;
    }
    QCoro::Task<void> closeCurrentQuietly() override
    {
        calls.push_back("close");
        co_return;
    }
};

class CrispSupportTest : public ::testing::Test {
protected:
    reactive::VirtualTimerService timers;
    // The service reads this through a callback, so a test can change it after construction. The
    // surrounding spaces check that the id is trimmed before it reaches the window.
    std::string websiteId = " site-1 ";
    // Declared before service, whose initializer sets it; the other way round, the null default
    // would overwrite the pointer.
    ScriptedChatWindow* window = nullptr;
    CrispSupportService service{[this] {
                                    auto driver = std::make_unique<ScriptedChatWindow>();
                                    window = driver.get();
                                    return driver;
                                }(),
                                timers, [this] { return websiteId; }};

    std::shared_ptr<test_support::Pending<CrispOpenResult>>
    open(std::optional<XbDomainSubscription> subscription = std::nullopt)
    {
        return test_support::start(service.open([] { return true; }, std::move(subscription)));
    }
    // Runs the virtual clock in small steps until the request ends.
    CrispOpenResult finish(const std::shared_ptr<test_support::Pending<CrispOpenResult>>& pending)
    {
        // 400 steps of 100 ms make 40 s of virtual time, enough to pass the 15 s session limit.
        // Pending work is drained before each step so that new timers are set at the current time.
        for (int step = 0; step < 400 && !pending->done; ++step) {
            test_support::drainIdle();
            timers.advance(100ms);
        }
        EXPECT_TRUE(pending->done);
        return pending->get();
    }
};

TEST_F(CrispSupportTest, ASignedInUserGetsOneWindowWithTheAccountInTheChat)
{
    XbDomainSubscription plan;
    plan.email = "ann@example.com";
    // The LL suffix matters: 10 shifted by 30 bits does not fit a 32-bit int. Total minus used is
    // 6 times 2^30 bytes, which the chat shows as 6.00 GB.
    plan.totalBytes = 10LL << 30;
    plan.usedBytes = 4LL << 30;
    window->readsBeforeSession = 2;
    auto first = open(plan);
    // Started while the first request is still loading, so both must share one window: the log
    // below holds a single "open" and a single "show".
    auto second = open(plan);
    EXPECT_EQ(finish(first), CrispOpenResult{});
    EXPECT_EQ(finish(second), CrispOpenResult{});
    // The account data has to be set before the chat is shown. No plan name or expiry was filled
    // in, so those two fields carry their fallback texts, "no plan subscribed" and "no expiry".
    EXPECT_EQ(window->calls,
              (std::vector<std::string>{"open site-1", "Source=Windows(v0.0.1-202611120010)",
                                        "Email=ann@example.com", "Plan=未订阅套餐",
                                        "Expires=无限期", "Traffic=6.00 GB", "show"}));
}

TEST_F(CrispSupportTest, WithoutASessionTheWindowClosesAfterFifteenSeconds)
{
    window->readsBeforeSession = 1000;
    auto pending = open();
    // One second short of the limit the request must still be waiting; finish then carries the
    // clock past it.
    timers.advance(14s);
    test_support::drainIdle();
    EXPECT_FALSE(pending->done);
    EXPECT_EQ(finish(pending), CrispOpenResult{CrispChatFailure::sessionNotReady});
    EXPECT_EQ(window->calls.back(), "close");
}

TEST_F(CrispSupportTest, SigningOutWhileTheChatLoadsCancelsItAndAFailedResetIsRepeatedFirst)
{
    window->readsBeforeSession = 1000;
    window->failReset = true;
    auto pending = open();
    test_support::drainIdle();
    service.resetSession();
    EXPECT_EQ(finish(pending), CrispOpenResult{CrispChatFailure::cancelled});
    // The reset runs in the background after resetSession returns, so its failure has to be waited
    // for before the window is told to behave again.
    ASSERT_TRUE(waitUntil([&] { return service.resetPending(); }));

    window->failReset = false;
    window->readsBeforeSession = 0;
    // Clearing the log makes front() the first step of the new request. It must be the repeated
    // reset, ahead of opening, or the next user could land in the previous session.
    window->calls.clear();
    EXPECT_EQ(finish(open()), CrispOpenResult{});
    EXPECT_EQ(window->calls.front(), "reset site-1");
    EXPECT_FALSE(service.resetPending());
}

TEST_F(CrispSupportTest, WithoutAWebsiteIdOrAWebViewNothingOpensAndTheBrowserIsOffered)
{
    websiteId = "  ";
    EXPECT_EQ(finish(open()), CrispOpenResult{CrispChatFailure::notConfigured});
    EXPECT_TRUE(window->calls.empty());

    // Uses the real platform driver, which here has no web view to offer, so the failure differs
    // from the missing-id case above.
    CrispSupportService onLinux(createPlatformCrispChatDriver(), timers, [] { return "site-1"; });
    auto withoutWebView = test_support::start(onLinux.open([] { return true; }, std::nullopt));
    ASSERT_TRUE(waitUntil([&] { return withoutWebView->done; }));
    EXPECT_EQ(withoutWebView->get(), CrispOpenResult{CrispChatFailure::webViewUnavailable});

    std::vector<QUrl> opened;
    const auto recordingOpener = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    EXPECT_TRUE(openCrispInBrowser(recordingOpener, " site-1 "));
    // A blank id returns false without calling the opener, hence the single recorded URL.
    EXPECT_FALSE(openCrispInBrowser(recordingOpener, ""));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().path(), "/chat/embed/");
    EXPECT_EQ(opened.front().query(), "website_id=site-1");
}

TEST_F(CrispSupportTest, TheModulesLoginChangeReachesTheChatThroughItsPort)
{
    auto driver = std::make_unique<ScriptedChatWindow>();
    // The reference stays valid after the move below, because moving a unique_ptr hands over the
    // pointer and leaves the object in place; the service in ports then keeps it alive.
    ScriptedChatWindow& chat = *driver;
    XboardModulePorts ports;
    ports.supportChat =
        std::make_shared<CrispSupportService>(std::move(driver), timers, [] { return "site-2"; });
    ports.supportChat->resetSession();
    ASSERT_TRUE(waitUntil([&] { return !chat.calls.empty(); }));
    EXPECT_EQ(chat.calls, std::vector<std::string>{"reset site-2"});
}

} // namespace
} // namespace xbpanel
