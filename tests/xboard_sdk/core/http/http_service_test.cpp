/*
 * Drives HttpService against a scripted panel and checks what goes over the wire, how replies
 * become values or exceptions, and when a session ends. The fixture wires the panel, the transport
 * harness and the service together; a test scripts a route, awaits a call and then looks at the
 * exception, the panel's hit count or the token state. Time is virtual, so time-outs pass only
 * when a test advances the harness clock. Tests of overlapping work start tasks without awaiting
 * them and poll until they are done.
 */
#include "tests/support/panel/test_panel.h"
#include "tests/support/panel/transport_harness.h"
#include "xboard_sdk/core/exceptions/xboard_exception.h"

#include <gtest/gtest.h>

namespace xboard {
namespace {

using testing::resultOf;
using testing::Script;
using testing::TestPanel;
using testing::TransportHarness;

constexpr const char* kUserInfo = "GET /api/v1/user/info";
constexpr const char* kOrderSave = "POST /api/v1/user/order/save";

// Awaits the task and returns the expected exception for further checks. Types derived from
// Exception are caught too, but the returned copy holds only the Exception part, so tests that
// must tell exact types apart catch by reference themselves.
template <typename Exception, typename Task>
Exception expectFailure(Task task)
{
    try {
        resultOf(std::move(task));
    } catch (const Exception& error) {
        return error;
    } catch (const std::exception& other) {
        // Records which exception came instead before rethrowing it, so the report names the real
        // cause.
        ADD_FAILURE() << "unexpected exception: " << other.what();
        throw;
    }
    ADD_FAILURE() << "no exception";
    // There is no Exception to return here, and the fatal assertions of GoogleTest work only in
    // functions returning void, so throwing is what stops the test.
    throw std::logic_error("no exception");
}

// A storage whose writes wait until the test opens the gate.
class GatedStorage final : public TokenStorage {
public:
    QCoro::Task<void> init() override { co_return; }
    QCoro::Task<std::optional<std::string>> readToken() override { co_return std::nullopt; }
    // Suspends the writer until gate.complete(), which keeps a token change half done for as long
    // as a test needs.
    QCoro::Task<void> writeToken(std::string) override { co_await gate; }
    QCoro::Task<void> deleteToken() override { co_return; }
    reactive::SharedCompleter<void> gate;
};

class HttpServiceTest : public ::testing::Test {
protected:
    // The order of these members matters: the harness needs the panel's address and http refers
    // into the harness. Destruction runs in reverse, so the client goes before the panel it talks
    // to.
    TestPanel panel;
    TransportHarness harness{panel.baseUrl()};
    HttpService& http = *harness.http;
};

TEST_F(HttpServiceTest, NormalisesEachAnswerShapeOfThePanel)
{
    struct Case {
        const char* name;
        const char* path;
        // The complete key list of the normalised reply in order, written as a JSON array; a
        // changed order fails the row as surely as a missing key.
        const char* firstKeys;
    };
    const Case cases[] = {
        {"status envelope", "/api/v1/user/info",
         R"(["success","status","message","data","total"])"},
        {"success envelope", "/api/v1/user/plan/fetch", R"(["success","data"])"},
        {"page", "/api/v1/user/notice/fetch",
         R"(["success","data","total","current_page","per_page","last_page"])"},
        {"bare list", "/api/v1/user/invite/details?current=1&page_size=50",
         R"(["success","data"])"},
    };
    harness.signIn("t");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json reply = resultOf(http.get(c.path));
        Json keys = Json::array();
        for (const auto& item : reply.items())
            keys.push_back(item.key());
        EXPECT_EQ(keys.dump(), c.firstKeys);
        EXPECT_EQ(reply["success"], true);
    }
}

TEST_F(HttpServiceTest, SendsFixedHeadersTheTokenAndNoKeptConnection)
{
    // Given with its prefix on purpose: the header checked below must hold "Bearer abc" and not a
    // doubled "Bearer Bearer abc".
    harness.signIn("Bearer abc");
    resultOf(http.get("/api/v1/user/info"));
    resultOf(http.get("/api/v1/guest/comm/config"));
    const auto user = panel.requests(kUserInfo).at(0);
    EXPECT_EQ(user.header("Connection"), "close");
    EXPECT_EQ(user.header("Accept"), "application/json");
    EXPECT_EQ(user.header("Content-Type"), "application/json");
    EXPECT_EQ(user.header("User-Agent"), HttpConfig{}.userAgent);
    EXPECT_EQ(user.header("Authorization"), "Bearer abc");
    // The guest path carries no token although the session is signed in.
    EXPECT_EQ(panel.requests("GET /api/v1/guest/comm/config").at(0).header("Authorization"), "");
}

TEST_F(HttpServiceTest, NeverFollowsARedirect)
{
    Script redirect = Script::text(302, "");
    panel.script("POST /api/v1/user/order/cancel", redirect);
    const auto error = expectFailure<EndpointException>(
        http.post("/api/v1/user/order/cancel", Json{{"trade_no", "T1"}}));
    EXPECT_EQ(error.statusCode(), 302);
    // One hit in total rules out a second request to a redirect target as well as a repeat of the
    // POST.
    EXPECT_EQ(panel.totalHits(), 1);
}

TEST_F(HttpServiceTest, AnHtmlPageWithStatus200IsAnEndpointFailure)
{
    // The status alone would pass as success; the HTML body is what makes this a failure, and the
    // exception still carries 200.
    panel.script(kOrderSave, Script::html(200));
    const auto error = expectFailure<EndpointException>(http.post("/api/v1/user/order/save", {}));
    EXPECT_EQ(error.statusCode(), 200);
    EXPECT_NE(error.message().find("HTTP 200"), std::string::npos);
}

TEST_F(HttpServiceTest, AMissingRouteIsAnEndpointFailureAndAMissingRecordARefusal)
{
    harness.signIn("t");
    // The fixed text replaces whatever the body said when the route itself is missing; only a
    // refusal from the panel keeps its own message.
    const std::string unavailable =
        "服务暂时不可用，请稍后重试（HTTP 404）。如问题持续，请向客服反馈此问题。";
    struct Case {
        const char* name;
        Script reply;
        const char* type;
        std::string message;
    };
    // All three rows answer 404. The JSON text about a route that could not be found and the plain
    // page mean the endpoint is missing, while a panel refusal such as "订单不存在" means that the
    // record is, and becomes an ApiException.
    const Case cases[] = {
        {"json route",
         Script::json({{"message", "The route api/v1/user/info could not be found."}}, 404),
         "EndpointException", unavailable},
        {"plain page", Script::text(404, "Not Found"), "EndpointException", unavailable},
        {"missing record", Script::refusal(404, "订单不存在"), "ApiException", "订单不存在"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.script(kUserInfo, c.reply);
        try {
            resultOf(http.get("/api/v1/user/info"));
            FAIL() << "no failure";
        } catch (const XBoardException& error) {
            // Caught by reference to the base, so typeName() reports the type actually thrown.
            EXPECT_STREQ(error.typeName(), c.type);
            EXPECT_EQ(error.message(), c.message);
            EXPECT_EQ(error.statusCode(), 404);
        }
    }
}

TEST_F(HttpServiceTest, AReplyOf200WithStatusFailIsReturnedAndNotClassified)
{
    int rejections = 0;
    SdkLogger::setOnBusinessRejection([&](const SdkBusinessRejection&) { ++rejections; });
    // The panel says "fail" under HTTP 200. Such a reply comes back as a value, so a caller has to
    // look at "success" itself or pass it through HttpService::requireSuccess.
    panel.script("POST /api/v1/passport/auth/login", Script::fail200("邮箱或密码错误"));
    const Json reply = resultOf(http.post("/api/v1/passport/auth/login", Json{{"email", "a"}}));
    EXPECT_EQ(reply["success"], false);
    EXPECT_EQ(rejections, 0);
}

TEST_F(HttpServiceTest, ReportsAnExpectedRefusalWithTheUnmodifiedBody)
{
    std::vector<SdkBusinessRejection> rejections;
    SdkLogger::setOnBusinessRejection(
        [&](const SdkBusinessRejection& r) { rejections.push_back(r); });
    panel.script("POST /api/v1/passport/auth/login",
                 Script::refusal(400, "Incorrect email or password"));
    const auto error =
        expectFailure<ApiException>(http.post("/api/v1/passport/auth/login", Json{{"email", "a"}}));
    EXPECT_EQ(error.statusCode(), 400);
    EXPECT_EQ(error.message(), "Incorrect email or password");
    ASSERT_EQ(rejections.size(), 1u);
    EXPECT_EQ(rejections[0].reason, "business_rule");
    EXPECT_EQ(rejections[0].method, "POST");
    EXPECT_EQ(rejections[0].path, "/api/v1/passport/auth/login");
    // The logger gets the body as the panel sent it: it has no "success" key and none of the null
    // fields that normalising adds.
    EXPECT_EQ(rejections[0].response.dump(),
              R"({"status":"fail","message":"Incorrect email or password"})");
}

TEST_F(HttpServiceTest, ARequestOfAReplacedSessionIsNeverSent)
{
    auto storage = std::make_shared<GatedStorage>();
    TokenManager tokens(storage);
    // A separate service with its own token manager, because the harness's manager does not use
    // the gated storage; the virtual clock is shared.
    HttpService gated(panel.baseUrl(), {}, tokens, TransportPorts{&harness.clock, {}, {}, {}});
    // The order is the point of the test: the login stops inside its storage write, the request
    // starts while revision 0 is still current, and opening the gate then replaces that session
    // under the waiting request.
    auto login = testing::start(tokens.setTokenIfCurrent("new", 0));
    auto request = testing::start(gated.get("/api/v1/user/info"));
    storage->gate.complete();
    ASSERT_TRUE(testing::waitUntil([&] { return login->done && request->done; }));
    try {
        request->get();
        FAIL() << "the stale request succeeded";
    } catch (const RequestNotDispatchedException& error) {
        EXPECT_EQ(error.message(), "Request belongs to a replaced authentication session");
        EXPECT_FALSE(error.wasDispatched());
    }
    // The exception alone would not prove it; the panel must not have seen anything either.
    EXPECT_EQ(panel.totalHits(), 0);
}

TEST_F(HttpServiceTest, ARequestOutsideItsValidityScopeIsNeverSent)
{
    bool valid = false;
    // Kept as a named local because a coroutine lambda reads its captures from the closure object,
    // which has to outlive the running task.
    auto body = [&]() -> QCoro::Task<Json> { co_return co_await http.get("/api/v1/user/info"); };
    // The scope is already invalid when the request inside it is about to leave, so it fails
    // before sending.
    const auto error = expectFailure<RequestNotDispatchedException>(
        http.runWithValidity<Json>(body, [&] { return valid; }));
    EXPECT_EQ(error.message(), "请求已失效，尚未发送");
    EXPECT_EQ(panel.totalHits(), 0);
}

TEST_F(HttpServiceTest, AStaleScopeStillWaitingLeavesOtherRequestsAlone)
{
    reactive::SharedCompleter<void> answer;
    // Stays suspended on answer and sends nothing, so its scope is still open while the next
    // request runs.
    auto body = [&]() -> QCoro::Task<Json> {
        co_await answer;
        co_return Json();
    };
    auto overtaken = testing::start(http.runWithValidity<Json>(body, [] { return false; }));
    // Issued outside the stale scope: the validity check must follow its own call chain and not
    // whatever happens to run at the same time.
    EXPECT_NO_THROW(resultOf(http.get("/api/v1/user/info")));
    EXPECT_EQ(panel.hits(kUserInfo), 1);
    answer.complete();
    // Lets the suspended task finish before answer and body, which it still uses, go out of scope.
    ASSERT_TRUE(testing::waitUntil([&] { return overtaken->done; }));
}

TEST_F(HttpServiceTest, AnUnauthorisedReplyExpiresTheSessionOnceForConcurrentRequests)
{
    harness.signIn("t");
    int expiries = 0;
    QObject::connect(harness.tokens.get(), &TokenManager::sessionChanged,
                     [&](const AuthSessionChange& change) {
                         // The comparison adds 1 or 0, so the sign-in and other changes are not
                         // counted.
                         expiries += change.reason == AuthSessionChangeReason::Expired;
                     });
    panel.script(kUserInfo, Script::refusal(401, "Unauthenticated."));
    // Both requests start under the same session before either is answered. Each fails with
    // AuthException, but the second finds the session already expired, so expiries stays at 1.
    auto first = testing::start(http.get("/api/v1/user/info"));
    auto second = testing::start(http.get("/api/v1/user/info"));
    ASSERT_TRUE(testing::waitUntil([&] { return first->done && second->done; }));
    EXPECT_THROW(first->get(), AuthException);
    EXPECT_THROW(second->get(), AuthException);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(harness.tokens->state(), AuthState::Unauthenticated);
}

TEST_F(HttpServiceTest, AForbiddenReplyExpiresTheSessionOnlyWhenItSaysTheLoginExpired)
{
    struct Case {
        const char* name;
        const char* message;
        bool expires;
    };
    const Case cases[] = {{"expired", "未登录或登陆已过期", true}, {"other", "forbidden", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeated for each row, because the first row ends the session and the second must start
        // signed in to show that it stays so.
        harness.signIn("t");
        panel.script(kUserInfo, Script::refusal(403, c.message));
        try {
            resultOf(http.get("/api/v1/user/info"));
            FAIL();
        } catch (const XBoardException& error) {
            // The same 403 becomes a different exception by its message, in step with whether the
            // session ends.
            EXPECT_STREQ(error.typeName(), c.expires ? "AuthException" : "ApiException");
        }
        EXPECT_EQ(harness.tokens->state() == AuthState::Unauthenticated, c.expires);
    }
}

TEST_F(HttpServiceTest, AnUnauthorisedLoginNeverExpiresTheSession)
{
    harness.signIn("t");
    panel.script("POST /api/v1/passport/auth/login", Script::refusal(401, "Unauthenticated."));
    EXPECT_THROW(resultOf(http.post("/api/v1/passport/auth/login", Json{{"email", "a"}})),
                 AuthException);
    // A 401 from the login path speaks about the credentials just sent, so the existing session
    // must survive it.
    EXPECT_EQ(harness.tokens->state(), AuthState::Authenticated);
}

TEST_F(HttpServiceTest, AClosedConnectionIsANetworkFailureWithoutStatus)
{
    panel.script(kOrderSave, Script::dropped());
    const auto error = expectFailure<NetworkException>(http.post("/api/v1/user/order/save", {}));
    EXPECT_STREQ(error.typeName(), "NetworkException");
    // No reply arrived, so the status is empty rather than 0.
    EXPECT_FALSE(error.statusCode());
}

TEST_F(HttpServiceTest, AHangingReplyIsCutByTheReceiveTimeOut)
{
    panel.script(kOrderSave, Script::hanging());
    auto request = testing::start(http.post("/api/v1/user/order/save", {}));
    // The request has reached the panel, which now holds it without answering.
    ASSERT_TRUE(testing::waitUntil([&] { return panel.waitingHangs() == 1; }));
    // The receive limit starts when the client has seen its request go out; let that signal
    // arrive before the clock moves.
    testing::settle(std::chrono::milliseconds(300));
    // Stops one millisecond short of the limit: 4999 must leave the request pending, and the
    // further 1 makes 5000 and cuts it.
    harness.clock.advance(std::chrono::milliseconds(4999));
    // Gives a time-out that fired too early the chance to show, without which the check below
    // would prove little.
    testing::settle();
    EXPECT_FALSE(request->done);
    harness.clock.advance(std::chrono::milliseconds(1));
    if (!testing::waitUntil([&] { return request->done; }, std::chrono::seconds(2))) {
        // Under heavy load the client may have seen its request go out only after the clock
        // moved; its limit then runs from that later moment.
        harness.clock.advance(std::chrono::milliseconds(5000));
        ASSERT_TRUE(testing::waitUntil([&] { return request->done; }));
    }
    try {
        request->get();
        FAIL();
    } catch (const NetworkException& error) {
        EXPECT_EQ(error.message(), "Receive timeout");
    }
}

TEST_F(HttpServiceTest, LogsNeverCarryTheTokenAndCutLongBodies)
{
    const std::string token = "tok-7f3a9c1e5b";
    harness.signIn(token);
    // Places the token in free text and under a key of its own, and adds 5000 characters so that
    // the body has to be cut.
    panel.script(kUserInfo, Script::json(Json{{"message", "Bearer " + token},
                                              {"auth_data", token},
                                              {"padding", std::string(5000, 'x')}},
                                         500));
    panel.script("GET /api/v1/user/getSubscribe",
                 Script::json(Json{{"status", "fail"},
                                   {"message", "x"},
                                   {"subscribe_url", "https://s/?token=" + token}},
                              400));
    // A repeat after the 500 would wait on the virtual clock, which this test does not move.
    EXPECT_THROW(resultOf(http.get("/api/v1/user/info", Json{{"_skip_retry", true}})),
                 EndpointException);
    EXPECT_THROW(resultOf(http.get("/api/v1/user/getSubscribe")), ApiException);
    // Without any log line the loop below would pass without checking anything.
    ASSERT_FALSE(harness.logs.empty());
    for (const std::string& line : harness.logs) {
        EXPECT_EQ(line.find(token), std::string::npos) << line.substr(0, 200);
        // The padding alone has 5000 characters, so a line below 2300 shows that the body was cut.
        EXPECT_LT(line.size(), 2300u);
    }
}

TEST(HttpServiceTls, ABadCertificateIsRefusedWithoutRetryOrResponse)
{
    TestPanel panel(TestPanel::Scheme::Https);
    TransportHarness harness(panel.baseUrl());
    harness.signIn("t");
    // The retry would wait on the virtual clock, which nobody moves: finishing proves none.
    const auto error = expectFailure<NetworkException>(harness.http->get("/api/v1/user/info"));
    EXPECT_STREQ(error.typeName(), "NetworkException");
    EXPECT_FALSE(error.statusCode());
    // The connection fails during the TLS handshake, before any request, and with it the token, is
    // sent.
    EXPECT_EQ(panel.totalHits(), 0);
}

} // namespace
} // namespace xboard
