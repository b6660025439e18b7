/*
 * Runs XboardServiceImpl on an SDK that talks to a scripted TestPanel, and checks both the result
 * and which requests reached the panel. The fixture's SDK, storage, preferences, write order and
 * virtual timers are shared by the services it builds, so a second service sees what an earlier
 * one stored. A test sets the panel's answers first and then makes its call. Calls that must
 * overlap are started without waiting, held open by a hanging answer and released later. The last
 * test needs no panel and covers parsing and grouping rules alone.
 */
#include "app/xboard/client/xboard_service_impl.h"

#include "app/settings/preference_cache.h"
#include "app/xboard/util/user_id_hash.h"
#include "reactive/timer_service.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/panel/test_panel.h"
#include "xboard_sdk/core/auth/token_storage.h"
#include "xboard_sdk/xboard_sdk.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace xbpanel::client {
namespace {

using test_support::resultOf;
using test_support::start;
using test_support::waitUntil;
using xboard::testing::Json;
using xboard::testing::Script;
using xboard::testing::TestPanel;

constexpr char kPlans[] = "GET /api/v1/user/plan/fetch";
constexpr char kOrders[] = "GET /api/v1/user/order/fetch";
constexpr char kOrderDetail[] = "GET /api/v1/user/order/detail";
constexpr char kCreateOrder[] = "POST /api/v1/user/order/save";
constexpr char kCheckout[] = "POST /api/v1/user/order/checkout";
constexpr char kCancel[] = "POST /api/v1/user/order/cancel";
constexpr char kLogin[] = "POST /api/v1/passport/auth/login";
constexpr char kGuestConfig[] = "GET /api/v1/guest/comm/config";

// Keeps the token in memory and lets a test act at the moment it is written.
class RecordingTokenStorage final : public xboard::TokenStorage {
public:
    std::optional<std::string> token;
    std::vector<std::string> log;
    std::function<void()> onWrite;

    QCoro::Task<void> init() override { co_return; }
    QCoro::Task<std::optional<std::string>> readToken() override { co_return token; }
    QCoro::Task<void> writeToken(std::string value) override
    {
        log.push_back("write " + value);
        token = value;
        // Runs after the log entry and the new value are in place, so a callback that ends the
        // login attempt acts on a token that is already stored.
        if (onWrite)
            onWrite();
        co_return;
    }
    QCoro::Task<void> deleteToken() override
    {
        log.push_back("delete");
        token.reset();
        co_return;
    }
};

Json ok(const Json& data)
{
    return Json{{"status", "success"}, {"message", "操作成功"}, {"data", data}};
}

Json orderWith(const std::string& tradeNo, int status)
{
    Json order = TestPanel::defaultBody(kOrderDetail)["data"];
    order["trade_no"] = tradeNo;
    order["status"] = status;
    return order;
}

class XboardServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.requireToken("user-token");
        initialize(panel.baseUrl());
        storage->token = "user-token";
    }

    void initialize(const std::string& baseUrl)
    {
        storage->token = "user-token";
        xboard::InitializeOptions options;
        options.baseUrl = baseUrl;
        options.customStorage = storage;
        // Delays asked for through this port end at once, so SDK waits cost the tests no real
        // time.
        options.ports.delay = [](std::chrono::milliseconds) -> QCoro::Task<void> { co_return; };
        resultOf(sdk.initialize(std::move(options)));
    }

    // Builds a new service on each call over the same SDK, preferences, write order and timers.
    // Two calls give two objects that share stored state but not each other's memory.
    std::shared_ptr<XboardServiceImpl> service(bool withFailOver = true)
    {
        XboardServiceImpl::Setup setup;
        setup.sdk = &sdk;
        setup.preferences = &preferences;
        setup.writeOrder = writeOrder;
        setup.timers = &timers;
        if (withFailOver) {
            setup.failOver = [this]() -> QCoro::Task<void> {
                ++failOvers;
                sdk.switchBaseUrl(panel.baseUrl());
                co_return;
            };
        }
        return XboardServiceImpl::create(std::move(setup));
    }

    template <typename T>
    static std::string messageOf(const XbResult<T>& result)
    {
        return result.isSuccess() ? "success" : result.error().userMessage();
    }

    TestPanel panel;
    std::shared_ptr<RecordingTokenStorage> storage = std::make_shared<RecordingTokenStorage>();
    xboard::XBoardSDK sdk;
    // Order matters from here: the store takes its path from the folder, the cache is built from
    // the store, and members are initialised in declaration order. Destruction runs in reverse, so
    // the folder outlives both.
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    std::shared_ptr<SubscriptionWriteOrder> writeOrder = std::make_shared<SubscriptionWriteOrder>();
    // Time stands still until a test calls advance, so a timeout fires at a chosen moment.
    reactive::VirtualTimerService timers;
    int failOvers = 0;
};

TEST_F(XboardServiceTest, ReadsTheGuestConfigurationAndEveryPlan)
{
    const auto panelService = service();
    const auto plans = resultOf(panelService->getPlans());
    ASSERT_TRUE(plans.isSuccess()) << plans.error().text();
    ASSERT_EQ(plans.value().size(), 2u);
    EXPECT_EQ(plans.value()[0].prices.size(), 4u);
    EXPECT_EQ(plans.value()[1].prices,
              (std::vector<PricePlan>{{xboard::PlanPeriod::Onetime, 9.9}}));

    const auto suffixes = resultOf(panelService->getEmailSuffixes());
    ASSERT_TRUE(suffixes.isSuccess()) << suffixes.error().text();
    EXPECT_EQ(suffixes.value(), (std::vector<std::string>{"gmail.com", "qq.com"}));
}

TEST_F(XboardServiceTest, FailuresReachTheUserAsOneSentence)
{
    const auto panelService = service();
    const auto login = [&] {
        return messageOf(resultOf(panelService->login("a@b.com", "password1", {})));
    };
    const auto plans = [&] { return messageOf(resultOf(panelService->getPlans())); };
    struct Case {
        const char* name;
        const char* route;
        Script script;
        std::function<std::string()> call;
        std::string expected;
    };
    // Status alone doesn't choose the sentence. The same 429 web page reads as a general outage
    // for plans but as a rate limit for login, and a refusal that names 5 minutes passes that wait
    // on. The 400 reason reaches the user unchanged, while the 422 text is replaced.
    const Case cases[] = {
        {"html page", kPlans, Script::html(429), plans,
         "服务暂时不可用，请稍后重试。如问题持续，请向客服反馈此问题。"},
        {"rate limit with minutes", kLogin, Script::refusal(429, "请 5 分钟后重试"), login,
         "请求过于频繁，请 5 分钟后重试"},
        {"html page on a rate limit", kLogin, Script::html(429), login, "请求过于频繁，请稍后重试"},
        {"validation", kOrders, Script::refusal(422, "The given data was invalid."),
         [&] { return messageOf(resultOf(panelService->getOrders())); }, "请检查输入项"},
        {"refused with a reason", kCancel, Script::refusal(400, "Insufficient balance"),
         [&] { return messageOf(resultOf(panelService->cancelOrder("T1"))); },
         "Insufficient balance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.queue(c.route, c.script);
        EXPECT_EQ(c.call(), c.expected);
    }
    // A plain refusal is the panel's answer: nothing was left in doubt to check.
    EXPECT_EQ(panel.hits(kOrderDetail), 0);
}

// Mutations exclude each other by group: while a creation is pending, a checkout is turned away
// before any request goes out, but a commission withdrawal goes through. The group is free again
// once the creation has finished, even in doubt, as the later yearly order shows.
TEST_F(XboardServiceTest, ASecondMutationOfABusyGroupIsRefusedAtOnce)
{
    const auto panelService = service();
    panel.queue(kCreateOrder, Script::hanging());
    auto first = start(panelService->createOrder(1, xboard::PlanPeriod::Monthly, std::nullopt));
    // Waits until the panel holds the creation, so the checkout below surely meets a call in
    // flight.
    ASSERT_TRUE(waitUntil([&] { return panel.waitingHangs() == 1; }));

    const auto busy = resultOf(panelService->checkout("T1001", "3"));
    ASSERT_FALSE(busy.isSuccess());
    EXPECT_EQ(busy.error().userMessage(), "上一项操作仍在处理或核对，请勿重复提交。");
    EXPECT_EQ(panel.hits(kCheckout), 0);
    const auto otherGroup = resultOf(panelService->withdrawCommission("me@pay", "alipay"));
    EXPECT_TRUE(otherGroup.isSuccess()) << otherGroup.error().text();

    // The held creation comes back without a trade number: in doubt, so the order list is read
    // and the user is told where to look instead of being given a guess.
    panel.releaseHangs();
    ASSERT_TRUE(waitUntil([&] { return first->done; }));
    const XbResult<std::string> created = first->get();
    ASSERT_FALSE(created.isSuccess());
    EXPECT_EQ(created.error(),
              XbDomainError(XbUnconfirmed{"操作结果尚未确认。已刷新订单列表，请前往“我的订单”核对，"
                                          "勿重复下单。 如问题持续，请向客服反馈此问题。",
                                          "createOrder"}));
    EXPECT_EQ(panel.hits(kOrders), 1);
    EXPECT_EQ(resultOf(panelService->createOrder(1, xboard::PlanPeriod::Yearly, "SAVE")).value(),
              "2024010112345");
    EXPECT_EQ(panel.requests(kCreateOrder).back().jsonBody()["period"], "year_price");
}

// When a mutation's answer is lost or can't be read, the service reads the order and lets its
// status decide. Status 3 settles the dropped checkout as paid, and status 2 settles the
// cancellation that was answered with false as done.
TEST_F(XboardServiceTest, AnOrderInDoubtIsSettledByReadingIt)
{
    const auto panelService = service();
    panel.queue(kCheckout, Script::dropped());
    panel.queue(kOrderDetail, Script::json(ok(orderWith("T1001", 3))));
    const auto paid = resultOf(panelService->checkout("T1001", "3"));
    ASSERT_TRUE(paid.isSuccess()) << paid.error().text();
    EXPECT_TRUE(std::holds_alternative<CheckoutPaid>(paid.value()));

    // No order detail is queued here; the panel's default order settles nothing, so the result
    // stays unconfirmed.
    panel.queue(kCheckout, Script::json(Json{{"type", 9}, {"data", nullptr}}));
    const auto unreadable = resultOf(panelService->checkout("T1001", "3"));
    ASSERT_FALSE(unreadable.isSuccess());
    EXPECT_TRUE(unreadable.error().is<XbUnconfirmed>());
    EXPECT_NE(unreadable.error().message().find("请检测该订单的最新状态，勿重复支付或取消。"),
              std::string::npos);

    panel.queue(kCancel, Script::json(ok(false)));
    panel.queue(kOrderDetail, Script::json(ok(orderWith("T1001", 2))));
    const auto cancelled = resultOf(panelService->cancelOrder("T1001"));
    ASSERT_TRUE(cancelled.isSuccess()) << cancelled.error().text();
    EXPECT_TRUE(cancelled.value());
    // One detail read for each of the three calls above. A higher count would mean that the
    // service reads an order repeatedly.
    EXPECT_EQ(panel.hits(kOrderDetail), 3);
}

// Ending the session while a read is held makes the late answer worthless: the caller gets the
// stale error although the panel replied, and nothing is cached. The service stays ended, so the
// next call fails without a request.
TEST_F(XboardServiceTest, AnEndedSessionAnswersTheStaleFailure)
{
    const auto panelService = service();
    panel.queue("GET /api/v1/user/getSubscribe", Script::hanging());
    auto reading = start(panelService->getSubscription());
    ASSERT_TRUE(waitUntil([&] { return panel.waitingHangs() == 1; }));
    panelService->invalidateSession();
    panel.releaseHangs();
    ASSERT_TRUE(waitUntil([&] { return reading->done; }));
    const XbResult<XbDomainSubscription> stale = reading->get();
    ASSERT_FALSE(stale.isSuccess());
    EXPECT_EQ(stale.error(), staleSessionError());
    EXPECT_EQ(stale.error().message(), "请求所属会话已结束");
    EXPECT_EQ(stale.error().userMessage(), "网络异常，请检查网络后重试");
    EXPECT_FALSE(SubscriptionCache(preferences, std::make_shared<SubscriptionWriteOrder>())
                     .storedText(userIdHashOf("user-token")));

    const int sent = panel.totalHits();
    EXPECT_EQ(resultOf(panelService->getPlans()).error(), staleSessionError());
    EXPECT_EQ(panel.totalHits(), sent);

    const auto inactive = service();
    EXPECT_EQ(resultOf(inactive->getTutorials([] { return false; })).error(), staleSessionError());
    EXPECT_EQ(panel.totalHits(), sent);
}

// Nothing was sent before the detach, so the total count must be exactly zero, not just unchanged.
TEST_F(XboardServiceTest, ADetachedServiceAnswersStaleWithoutAsking)
{
    const auto panelService = service();
    panelService->detach();
    EXPECT_EQ(resultOf(panelService->getSubscription()).error(), staleSessionError());
    EXPECT_EQ(resultOf(panelService->getPlans()).error(), staleSessionError());
    EXPECT_EQ(panel.totalHits(), 0);
    EXPECT_FALSE(SubscriptionCache(preferences, std::make_shared<SubscriptionWriteOrder>())
                     .storedText(userIdHashOf("user-token")));
}

TEST_F(XboardServiceTest, ASubscriptionReadLeavesAMaskedCopyForItsUser)
{
    const auto read = resultOf(service()->getSubscription());
    ASSERT_TRUE(read.isSuccess()) << read.error().text();
    EXPECT_EQ(read.value().email, "user@example.com");
    EXPECT_EQ(read.value().usedBytes, 3072);
    const auto cached = SubscriptionCache(preferences, std::make_shared<SubscriptionWriteOrder>())
                            .storedText(userIdHashOf("user-token"));
    ASSERT_TRUE(cached);
    const auto copy = XbDomainSubscription::fromJson(Json::parse(*cached));
    EXPECT_EQ(copy.email, "us***@example.com");
    EXPECT_EQ(copy.uuid, "5f0c-uui***");

    // A different service object does the logout, so it has to find the copy through shared state
    // and not through anything held from the read.
    const auto out = resultOf(service()->logout());
    EXPECT_TRUE(out.isSuccess());
    EXPECT_FALSE(SubscriptionCache(preferences, std::make_shared<SubscriptionWriteOrder>())
                     .storedText(userIdHashOf("user-token")));
    EXPECT_FALSE(storage->token);
}

TEST_F(XboardServiceTest, ALoginKeepsItsTokenOnlyWhileTheAttemptLives)
{
    storage->token.reset();
    // clearToken is given the revision of the current session. The log is emptied afterwards, so
    // it holds the login's own writes and nothing from this reset.
    resultOf(sdk.clearToken(sdk.currentSession().revision));
    storage->log.clear();

    bool active = true;
    // Ends the attempt in the middle of the token write. Until then the predicate answers true, so
    // the service has to ask again after writing and undo the write, which the log shows as a
    // write followed by a delete.
    storage->onWrite = [&] { active = false; };
    const auto abandoned =
        resultOf(service()->login(" User@Example.COM ", "password1", [&] { return active; }));
    ASSERT_FALSE(abandoned.isSuccess());
    EXPECT_EQ(abandoned.error(), staleSessionError());
    EXPECT_EQ(storage->log, (std::vector<std::string>{"write secret-auth-token", "delete"}));
    EXPECT_EQ(panel.requests(kLogin).at(0).jsonBody()["email"], "user@example.com");

    storage->onWrite = {};
    storage->log.clear();
    // The callback has the last word on a login. A refusal counts as a stale session and an
    // exception as a failed save; neither may leave a token in storage, while true keeps it.
    const Establish refuse = [](std::string) -> QCoro::Task<bool> { co_return false; };
    EXPECT_EQ(resultOf(service()->login("a@b.com", "password1", {}, refuse)).error(),
              staleSessionError());
    EXPECT_FALSE(storage->token);
    const Establish fail = [](std::string) -> QCoro::Task<bool> {
        throw std::runtime_error("no session");
        // Never reached, but it makes the lambda a coroutine. Without it the exception would leave
        // the call itself instead of being carried by the task.
        co_return true;
    };
    EXPECT_EQ(resultOf(service()->login("a@b.com", "password1", {}, fail)).error().userMessage(),
              "登录信息保存失败，请重试");
    EXPECT_FALSE(storage->token);

    const Establish accept = [](std::string) -> QCoro::Task<bool> { co_return true; };
    const auto signedIn = resultOf(service()->login("a@b.com", "password1", {}, accept));
    ASSERT_TRUE(signedIn.isSuccess()) << signedIn.error().text();
    EXPECT_EQ(storage->token, "secret-auth-token");
}

TEST_F(XboardServiceTest, AReadFailingOnTheNetworkIsRetriedOnceAfterFailOver)
{
    // A separate SDK whose address is meant to be dead, so that its first request fails on the
    // network level.
    xboard::XBoardSDK deadSdk;
    xboard::InitializeOptions options;
    options.baseUrl = "http://127.0.0.1:1";
    options.useMemoryStorage = true;
    options.ports.delay = [](std::chrono::milliseconds) -> QCoro::Task<void> { co_return; };
    resultOf(deadSdk.initialize(std::move(options)));
    panel.script(kPlans, Script::json(TestPanel::defaultBody(kPlans)));

    XboardServiceImpl::Setup setup;
    setup.sdk = &deadSdk;
    setup.preferences = &preferences;
    setup.writeOrder = std::make_shared<SubscriptionWriteOrder>();
    setup.failOver = [&]() -> QCoro::Task<void> {
        ++failOvers;
        deadSdk.switchBaseUrl(panel.baseUrl());
        co_return;
    };
    // The failed read runs the fail-over once, which moves the SDK to the panel, and the repeated
    // read then succeeds.
    const auto recovered = resultOf(XboardServiceImpl::create(setup)->getPlans());
    EXPECT_TRUE(recovered.isSuccess());
    EXPECT_EQ(failOvers, 1);

    deadSdk.switchBaseUrl("http://127.0.0.1:1");
    // Now the SDK has a recovery list of its own, holding one dead address. The service must then
    // leave its fail-over callback alone: the read fails and the count stays at 1, although this
    // is a new service.
    deadSdk.httpService().configureRecovery(
        [] { return std::vector<std::string>{"http://127.0.0.1:1"}; }, [](const std::string&) {});
    const auto failed = resultOf(XboardServiceImpl::create(setup)->getPlans());
    EXPECT_FALSE(failed.isSuccess());
    EXPECT_EQ(failOvers, 1);
}

TEST_F(XboardServiceTest, ListsAndFiguresReadAsTheScreensShowThem)
{
    const auto panelService = service();
    Json orders = Json::array();
    for (int index = 0; index < 35; ++index)
        orders.push_back(orderWith("T" + std::to_string(index), 0));
    panel.script(kOrders, Script::json(Json{{"status", "success"}, {"data", orders}}));
    const auto page = resultOf(panelService->getOrders());
    ASSERT_TRUE(page.isSuccess()) << page.error().text();
    EXPECT_EQ(page.value().items.size(), 20u);
    EXPECT_EQ(page.value().page, 1);
    EXPECT_EQ(page.value().pageSize, 20);
    EXPECT_EQ(page.value().total, 35);

    // A refused coupon is an answer and not a failure, so the result is a success holding no
    // coupon.
    panel.queue("POST /api/v1/user/coupon/check", Script::refusal(422, "优惠券无效"));
    const auto coupon = resultOf(panelService->checkCoupon("NOPE", 1, xboard::PlanPeriod::Monthly));
    ASSERT_TRUE(coupon.isSuccess());
    EXPECT_EQ(coupon.value(), std::nullopt);
    EXPECT_EQ(resultOf(panelService->checkCoupon("Welcome", 1, xboard::PlanPeriod::Monthly))
                  .value()
                  ->code,
              "Welcome");

    const auto invite = resultOf(panelService->getInviteInfo());
    ASSERT_TRUE(invite.isSuccess()) << invite.error().text();
    EXPECT_EQ(invite.value(), (XbInviteInfo{"INVITE1", 3, 3, 12, 10, 12, 2.5}));

    Json catalogue = Json::object();
    for (const std::string category : {"官方客户端", "官方客户端 Windows", "其他"}) {
        // The right side is evaluated before the new key is inserted, so the ids run 1, 2, 3. Only
        // id 1 may come back, so a category that merely starts with the wanted name is dropped
        // too.
        catalogue[category] = Json::array({{{"id", catalogue.size() + 1},
                                            {"category", category},
                                            {"title", "t"},
                                            {"updated_at", 1}}});
    }
    panel.script("GET /api/v1/user/knowledge/list", Script::json(ok(catalogue)));
    const auto tutorials = resultOf(panelService->getTutorials({}));
    ASSERT_TRUE(tutorials.isSuccess()) << tutorials.error().text();
    ASSERT_EQ(tutorials.value().size(), 1u);
    EXPECT_EQ(tutorials.value()[0].id, 1);

    Json notices = TestPanel::defaultBody("GET /api/v1/user/notice/fetch");
    notices["data"].push_back(notices["data"][0]);
    notices["data"][1]["show"] = 0;
    panel.script("GET /api/v1/user/notice/fetch", Script::json(notices));
    EXPECT_EQ(resultOf(panelService->getNotices()).value().size(), 1u);
}

TEST_F(XboardServiceTest, TransferAmountsAreCheckedBeforeAnythingIsSent)
{
    const auto panelService = service();
    // Each value is not positive, not finite or, like 12.345, finer than a cent. NaN needs special
    // care, since every ordering comparison with it is false and a plain test for amount <= 0
    // would let it pass.
    for (const double amount :
         {0.0, -1.0, std::numeric_limits<double>::infinity(), 12.345, std::nan("")}) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(messageOf(resultOf(panelService->transferCommissionToBalance(amount))),
                  "请输入有效的划转金额，最多两位小数");
    }
    EXPECT_EQ(panel.hits("POST /api/v1/user/transfer"), 0);
    EXPECT_TRUE(resultOf(panelService->transferCommissionToBalance(0.01)).value());
    EXPECT_TRUE(resultOf(panelService->transferCommissionToBalance(100000000)).value());
    const auto sent = panel.requests("POST /api/v1/user/transfer");
    ASSERT_EQ(sent.size(), 2u);
    // Amounts travel as whole cents: 0.01 becomes 1 and 100000000 becomes 10000000000. The second
    // is beyond 32 bits, so the conversion needs a wider integer.
    EXPECT_EQ(sent[0].jsonBody()["transfer_amount"], 1);
    EXPECT_EQ(sent[1].jsonBody()["transfer_amount"], 10000000000);
}

TEST_F(XboardServiceTest, AnUnconfirmedInviteCodeIsLookedForNotGeneratedAgain)
{
    const auto panelService = service();
    Json used = TestPanel::defaultBody("GET /api/v1/user/invite/fetch");
    used["data"]["codes"][0]["status"] = true;
    panel.script("GET /api/v1/user/invite/fetch", Script::json(used));
    panel.script("GET /api/v1/user/invite/save", Script::json(ok(false)));
    const auto first = resultOf(panelService->generateInviteCode());
    ASSERT_FALSE(first.isSuccess());
    EXPECT_NE(first.error().message().find("请刷新邀请码核对；本次会话不会自动重复生成。"),
              std::string::npos);
    // Keeps the count instead of a fixed number, so the test doesn't depend on how often the first
    // call asked. The second call must add none: it finds the unused INVITE1 in the list and
    // returns that.
    const int generations = panel.hits("GET /api/v1/user/invite/save");

    panel.script("GET /api/v1/user/invite/fetch",
                 Script::json(TestPanel::defaultBody("GET /api/v1/user/invite/fetch")));
    const auto second = resultOf(panelService->generateInviteCode());
    ASSERT_TRUE(second.isSuccess()) << second.error().text();
    EXPECT_EQ(second.value(), "INVITE1");
    EXPECT_EQ(panel.hits("GET /api/v1/user/invite/save"), generations);
}

TEST_F(XboardServiceTest, ASlowGuestConfigurationLeavesTheTutorialWithoutItsBase)
{
    const auto panelService = service();
    panel.queue(kGuestConfig, Script::hanging());
    auto detail = start(panelService->getTutorialDetail(4, {}));
    ASSERT_TRUE(waitUntil([&] {
        return panel.waitingHangs() == 1 && panel.hits("GET /api/v1/user/knowledge/fetch") == 1;
    }));
    // Lets pending events run, so a detail that didn't wait for the configuration would already be
    // done here.
    test_support::drainIdle();
    EXPECT_FALSE(detail->done);
    // Three seconds of virtual time end the wait, and the tutorial comes back without a base
    // address instead of failing.
    timers.advance(std::chrono::seconds(3));
    ASSERT_TRUE(waitUntil([&] { return detail->done; }));
    const XbResult<XbTutorialDetail> bare = detail->get();
    ASSERT_TRUE(bare.isSuccess()) << bare.error().text();
    EXPECT_EQ(bare.value(), (XbTutorialDetail{4, "<p>步骤</p>", std::nullopt}));

    panel.releaseHangs();
    const auto based = resultOf(panelService->getTutorialDetail(4, {}));
    ASSERT_TRUE(based.isSuccess()) << based.error().text();
    EXPECT_EQ(based.value().baseUrl, "https://panel.example.com/");
    // The second detail asks for the configuration again, so a read that timed out isn't kept as
    // the answer.
    EXPECT_EQ(panel.hits(kGuestConfig), 2);
}

TEST(XboardServiceRules, AmountsAddressesAndGroups)
{
    struct Amount {
        const char* text;
        std::optional<long long> cents;
    };
    // Text is trimmed and must then be plain digits with at most two decimals and a value above
    // zero; exponents and a bare trailing point are refused. The highest accepted value is
    // 9007199254740991 cents, which is 2^53 - 1, and one cent more is refused.
    const Amount amounts[] = {{"10.0", 1000},
                              {"0.5", 50},
                              {" 0.01 ", 1},
                              {"12.345", {}},
                              {"1e3", {}},
                              {"0", {}},
                              {"-1", {}},
                              {"90071992547409.91", 9007199254740991},
                              {"90071992547409.92", {}},
                              {"1.", {}}};
    for (const Amount& a : amounts) {
        SCOPED_TRACE(a.text);
        EXPECT_EQ(parseAmountCents(a.text), a.cents);
    }
    struct Address {
        const char* text;
        std::optional<std::string> base;
    };
    // A usable address is trimmed, ends in a slash and loses its query and fragment: /docs?x=1#top
    // becomes /docs/. Port 0, user information, an ftp scheme and a missing scheme each give no
    // address.
    const Address addresses[] = {
        {" https://panel.example.com ", "https://panel.example.com/"},
        {"http://panel.example.com:8080/docs?x=1#top", "http://panel.example.com:8080/docs/"},
        {"https://panel.example.com:0/", {}},
        {"https://user@panel.example.com/", {}},
        {"ftp://panel.example.com/", {}},
        {"panel.example.com", {}},
        {"", {}},
    };
    for (const Address& a : addresses) {
        SCOPED_TRACE(a.text);
        EXPECT_EQ(normalizeBaseUrl(a.text), a.base);
    }
    // The group name decides which calls exclude each other. A mutation can have a group named
    // after itself, as register does, and a read such as getPlans has none.
    EXPECT_EQ(mutationGroupOf("checkout"), "orders");
    EXPECT_EQ(mutationGroupOf("transferCommissionToBalance"), "commission");
    EXPECT_EQ(mutationGroupOf("register"), "register");
    EXPECT_EQ(mutationGroupOf("getPlans"), std::nullopt);
}

} // namespace
} // namespace xbpanel::client
