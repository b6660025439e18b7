/*
 * Runs an HTTP or HTTPS server on the loopback address that plays the panel for tests. A GET or
 * POST goes to handle(), which records the request and then picks one answer: a scripted one, a
 * token refusal, a responder's, a built-in default or a 404. Routes are plain "METHOD /path"
 * strings, and the same string is the key of each table. The test's thread and the server's
 * threads share their state in Shared under its mutex, so a test may script answers and read
 * records while requests are running.
 */
#include "tests/support/panel/test_panel.h"

#include "tests/support/http/self_signed_certificate.h"

#include <httplib.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <deque>
#include <stdexcept>

namespace xboard::testing {
namespace {

// Also the base of ungroupedPlan(), so a key added or changed here shows in both plans unless that
// function overrides it.
Json plan()
{
    return Json{{"id", 1},
                {"group_id", 1},
                {"transfer_enable", 100},
                {"name", "基础套餐"},
                {"tags", {"热门"}},
                {"speed_limit", nullptr},
                {"show", 1},
                {"content", "说明"},
                {"onetime_price", nullptr},
                {"month_price", 1500},
                {"quarter_price", 4000},
                {"half_year_price", nullptr},
                {"year_price", 15000},
                {"two_year_price", nullptr},
                {"three_year_price", nullptr},
                {"reset_price", 500},
                {"capacity_limit", nullptr},
                {"device_limit", 3},
                {"sell", 1},
                {"renew", 1},
                {"reset_traffic_method", 0},
                {"sort", 1},
                {"created_at", 1700000000},
                {"updated_at", 1700000000}};
}

// A plan outside every group, as a real panel allows; it sells once and has no period prices.
Json ungroupedPlan()
{
    Json ungrouped = plan();
    ungrouped["id"] = 2;
    ungrouped["group_id"] = nullptr;
    ungrouped["name"] = "流量包";
    ungrouped["onetime_price"] = 990;
    // Only the periods priced in plan() need clearing, as the half-year, two-year and three-year
    // prices are null there already. A period that gets a price in plan() must be added here too,
    // or this plan stops being one without period prices.
    for (const char* key : {"month_price", "quarter_price", "year_price", "reset_price"})
        ungrouped[key] = nullptr;
    return ungrouped;
}

// Only the trade number varies. The default order detail is built once for T1001, so it names
// T1001 whatever trade number the query asks for; a test that needs another one scripts the route
// or gives it a responder.
Json order(const std::string& tradeNo)
{
    return Json{
        {"plan_id", 1},
        {"trade_no", tradeNo},
        {"total_amount", 1500},
        {"balance_amount", 0},
        {"surplus_amount", nullptr},
        {"discount_amount", nullptr},
        {"surplus_credit", nullptr},
        {"handling_amount", nullptr},
        {"period", "month_price"},
        {"status", 0},
        {"created_at", 1700000000},
        {"plan",
         {{"id", 1}, {"name", "基础套餐"}, {"onetime_price", nullptr}, {"content", "说明"}}}};
}

Json ok(const Json& data)
{
    return Json{{"status", "success"}, {"message", "操作成功"}, {"data", data}};
}

// The answers used when a test sets nothing for a route. Bodies differ in envelope on purpose of
// their route: some go through ok(), others are written out whole, so a new entry must carry its
// complete body.
const std::map<std::string, Json>& defaults()
{
    // Built on the first call, which C++ makes safe between threads, and const from then on.
    static const std::map<std::string, Json> table{
        {"POST /api/v1/passport/auth/login", ok({{"token", "panel-token"},
                                                 {"auth_data", "Bearer secret-auth-token"},
                                                 {"is_admin", 0}})},
        {"POST /api/v1/passport/auth/register",
         ok({{"token", "panel-token"}, {"auth_data", "Bearer registered-token"}})},
        {"POST /api/v1/passport/comm/sendEmailVerify", ok(true)},
        {"POST /api/v1/passport/auth/forget", ok(true)},
        {"GET /api/v1/user/info", ok({{"email", "user@example.com"},
                                      {"transfer_enable", 107374182400},
                                      {"last_login_at", 1700000000},
                                      {"created_at", 1690000000},
                                      {"banned", 0},
                                      {"remind_expire", 1},
                                      {"remind_traffic", 1},
                                      {"expired_at", 1800000000},
                                      {"balance", 250},
                                      {"commission_balance", 1200},
                                      {"plan_id", 1},
                                      {"discount", nullptr},
                                      {"commission_rate", nullptr},
                                      {"telegram_id", nullptr},
                                      {"uuid", "5f0c-uuid"},
                                      {"avatar_url", nullptr}})},
        {"GET /api/v1/user/getSubscribe",
         ok({{"plan_id", 1},
             {"token", "sub-token"},
             {"expired_at", 1800000000},
             {"u", 1024},
             {"d", 2048},
             {"transfer_enable", 107374182400},
             {"email", "user@example.com"},
             {"uuid", "5f0c-uuid"},
             {"plan", {{"id", 1}, {"name", "基础套餐"}}},
             {"subscribe_url", "https://sub.example.com/api/v1/client/subscribe?token=sub-token"},
             {"reset_day", 12}})},
        // A bare "success" envelope.
        {"GET /api/v1/user/plan/fetch",
         Json{{"success", true}, {"data", Json::array({plan(), ungroupedPlan()})}}},
        {"GET /api/v1/user/order/fetch",
         Json{{"status", "success"},
              {"data", Json::array({order("T1001"), order("T1002")})},
              {"total", 2}}},
        {"GET /api/v1/user/order/detail", ok(order("T1001"))},
        {"POST /api/v1/user/order/save", ok("2024010112345")},
        {"POST /api/v1/user/order/checkout",
         Json{{"type", 1}, {"data", "https://pay.example.com/checkout"}}},
        {"POST /api/v1/user/order/cancel", ok(true)},
        {"GET /api/v1/user/order/check", ok(0)},
        {"GET /api/v1/user/order/getPaymentMethod",
         ok(Json::array({{{"id", 3},
                          {"name", "支付宝"},
                          {"handling_fee_percent", "1.5"},
                          {"icon", nullptr},
                          {"is_available", true}}}))},
        {"POST /api/v1/user/coupon/check", ok({{"id", 7},
                                               {"name", "新人券"},
                                               {"code", "WELCOME"},
                                               {"type", 1},
                                               {"value", 500},
                                               {"limit_plan_ids", nullptr},
                                               {"limitPeriod", nullptr},
                                               {"show", 1},
                                               {"started_at", 1700000000},
                                               {"ended_at", 1900000000}})},
        {"GET /api/v1/user/invite/fetch",
         ok({{"codes", Json::array({{{"user_id", 1},
                                     {"code", "INVITE1"},
                                     {"pv", 0},
                                     {"status", false},
                                     {"created_at", 1700000000},
                                     {"updated_at", 1700000000}}})},
             {"stat", {3, 1200, 300, 10}}})},
        {"GET /api/v1/user/invite/save", ok(true)},
        // A bare list, the shape without any envelope.
        {"GET /api/v1/user/invite/details", Json::array({{{"id", 1},
                                                          {"order_amount", 1500},
                                                          {"trade_no", "T1001"},
                                                          {"get_amount", 150},
                                                          {"created_at", 1700000000}}})},
        {"GET /api/v1/user/comm/config", ok({{"withdraw_methods", {"alipay", "usdt"}},
                                             {"withdraw_close", 0},
                                             {"currency", "CNY"},
                                             {"currency_symbol", "¥"}})},
        {"POST /api/v1/user/transfer", ok(true)},
        {"POST /api/v1/user/ticket/withdraw", ok(true)},
        // A page of a paginated list.
        {"GET /api/v1/user/notice/fetch",
         Json{{"current_page", 1},
              {"per_page", 50},
              {"total", 1},
              {"last_page", 1},
              {"data", Json::array({{{"id", 1},
                                     {"title", "公告"},
                                     {"content", "内容"},
                                     {"show", 1},
                                     {"created_at", 1700000000},
                                     {"updated_at", 1700000000}}})}}},
        {"GET /api/v1/user/knowledge/fetch", Json{{"success", true},
                                                  {"data",
                                                   {{"id", 4},
                                                    {"title", "教程"},
                                                    {"body", "<p>步骤</p>"},
                                                    {"updated_at", 1700000000}}}}},
        {"GET /api/v1/user/knowledge/list",
         ok({{"Windows", Json::array({{{"id", 4},
                                       {"category", "Windows"},
                                       {"title", "教程"},
                                       {"updated_at", 1700000000}}})}})},
        {"GET /api/v1/guest/share/url", ok({{"enabled", true},
                                            {"primary_url", "https://share.example.com"},
                                            {"backup_url", "https://backup.example.com"}})},
        {"GET /api/v1/guest/comm/config", ok({{"tos_url", nullptr},
                                              {"is_email_verify", 1},
                                              {"is_invite_force", 0},
                                              {"email_whitelist_suffix", {"gmail.com", "qq.com"}},
                                              {"is_captcha", 0},
                                              // As a panel sends it once its settings are saved.
                                              {"recaptcha_v3_score_threshold", "0.5"},
                                              {"app_description", "面板"},
                                              {"app_url", "https://panel.example.com"}})},
        {"GET /api/v1/guest/app/version",
         ok({{"version_code", 43},
             {"version_name", "0.0.2"},
             {"region", "cn"},
             {"downloads",
              Json::array({{{"url", "https://cdn.example.com/app.exe"}, {"region", "cn"}}})},
             {"sha256", "abc123"},
             {"changelog", "修复"},
             {"force", false}})},
    };
    return table;
}

// The path carries no query, so "/a?x=1" and "/a?x=2" asked with GET are both the route "GET /a".
// A script cannot tell them apart; a responder can, from the recorded query.
std::string routeOf(const httplib::Request& request)
{
    return request.method + " " + request.path;
}

} // namespace

Script Script::json(const Json& body, int status)
{
    Script script;
    script.status = status;
    script.body = body.dump();
    return script;
}

// The HTTP status and the "fail" in the body are independent, and there is no "data" key.
Script Script::refusal(int status, const std::string& message)
{
    return json(Json{{"status", "fail"}, {"message", message}}, status);
}

// The failure shows only in the body: a client that looks at the HTTP status alone takes this for
// a success.
Script Script::fail200(const std::string& message)
{
    return refusal(200, message);
}

Script Script::html(int status)
{
    Script script;
    script.status = status;
    script.contentType = "text/html";
    script.body =
        "<!DOCTYPE html>\n<html><head><title>Error</title></head><body>down</body></html>";
    return script;
}

Script Script::text(int status, const std::string& body)
{
    Script script;
    script.status = status;
    script.contentType = "text/plain";
    script.body = body;
    return script;
}

// Status and body keep their defaults, and those are what the client receives once the request is
// released.
Script Script::hanging()
{
    Script script;
    script.hang = true;
    return script;
}

// The body is not used, as handle() returns before it would set one.
Script Script::dropped()
{
    Script script;
    script.dropConnection = true;
    return script;
}

// A missing header gives an empty string, so it looks the same as one sent empty.
std::string RecordedRequest::header(const std::string& name) const
{
    const auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

// The mutex guards every field here. The server's threads change them in handle() while the test's
// thread scripts and reads.
struct TestPanel::Shared {
    mutable std::mutex mutex;
    std::condition_variable released;
    // Each release lets go of the requests held then; until a hanging script is given again, the
    // ones that come later pass too, so a request still on its way when released is not held.
    std::uint64_t releases = 0;
    bool releasedUntilRearmed = false;
    // Requests blocked in handle() at this moment; it goes down again as each one wakes.
    int waiting = 0;
    // Answers used once each, in the order they were queued.
    std::map<std::string, std::deque<Script>> queued;
    // One standing answer per route, which stays after use.
    std::map<std::string, Script> sticky;
    std::map<std::string, Responder> responders;
    std::map<std::string, std::vector<RecordedRequest>> recorded;
    // While empty, no request is checked for a token.
    std::optional<std::string> token;
};

// Returns only when the server accepts requests. A failed bind throws before the thread is
// started, so no running thread is left behind by the exception.
TestPanel::TestPanel(Scheme scheme, int port)
    : m_shared(std::make_shared<Shared>()), m_scheme(scheme)
{
    if (scheme == Scheme::Https) {
        // The object's address keeps apart the directories of two panels alive at once in one
        // process.
        m_certificateDir = QDir::tempPath().toStdString() + "/xboard-panel-" +
                           std::to_string(reinterpret_cast<std::uintptr_t>(this));
        QDir().mkpath(QString::fromStdString(m_certificateDir));
        const CertificateFiles files = makeSelfSignedCertificate(m_certificateDir);
        m_server = std::make_unique<httplib::SSLServer>(files.certificatePath.c_str(),
                                                        files.keyPath.c_str());
    } else {
        m_server = std::make_unique<httplib::Server>();
    }
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(&request, &response);
    };
    // The pattern matches each path, so an unknown one is recorded too before it gets its 404.
    // Only these two kinds of handler exist: a PUT, for example, does not reach handle() and is
    // not counted.
    m_server->Get(".*", handler);
    m_server->Post(".*", handler);
    // Both branches end in a port or a value that is not positive. A fixed port is given back when
    // the bind succeeds and becomes -1 when it fails; port 0 yields the number the system chose.
    m_port = port == 0 ? m_server->bind_to_any_port("127.0.0.1")
                       : (m_server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (m_port <= 0)
        throw std::runtime_error("test panel cannot bind");
    // The socket is bound already, so the port is known before the thread begins.
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() is a no-op until the accept loop runs, so a panel stopped early would never end.
    while (!m_server->is_running())
        std::this_thread::yield();
}

// The order matters. A handler still held would keep its server thread busy, and the join would
// wait for it without end, so the holds go first. The handlers use this object, so it must outlive
// the thread, and the certificate directory goes only after the server has ended. A scripted delay
// in progress is still slept out.
TestPanel::~TestPanel()
{
    releaseHangs();
    m_server->stop();
    m_thread.join();
    if (!m_certificateDir.empty())
        QDir(QString::fromStdString(m_certificateDir)).removeRecursively();
}

std::string TestPanel::baseUrl() const
{
    return std::string(m_scheme == Scheme::Https ? "https" : "http") +
           "://127.0.0.1:" + std::to_string(m_port);
}

// Replaces the route's earlier standing answer and serves each later request, except while queued
// answers remain.
void TestPanel::script(const std::string& route, Script script)
{
    std::lock_guard lock(m_shared->mutex);
    // Only a hanging script turns holding on again. After a release the flag is true: a plain
    // answer leaves it true, while a hanging one makes it false, so the next request that draws a
    // hanging script waits.
    m_shared->releasedUntilRearmed = m_shared->releasedUntilRearmed && !script.hang;
    m_shared->sticky[route] = std::move(script);
}

// The responder runs inside handle() with the mutex held. It must not call a method of this panel
// that locks, such as hits() or script(), because the mutex is not recursive. It is asked only
// when the route has no queued or standing answer and the token check passes.
void TestPanel::respond(const std::string& route, Responder responder)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->responders[route] = std::move(responder);
}

// Queued answers go before the standing one. With A standing and B and C queued, four requests get
// B, C, A and A.
void TestPanel::queue(const std::string& route, Script script)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->releasedUntilRearmed = m_shared->releasedUntilRearmed && !script.hang;
    m_shared->queued[route].push_back(std::move(script));
}

// Concerns only paths under /api/v1/user/, and of those only the ones without a scripted answer.
// The Authorization header must equal "Bearer " plus this token exactly.
void TestPanel::requireToken(const std::string& token)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->token = token;
}

void TestPanel::releaseHangs()
{
    std::lock_guard lock(m_shared->mutex);
    // A waiter compares this counter with the value it saw on arrival. It therefore still leaves
    // if a new hanging script clears the flag below before it has woken, which a flag alone would
    // not ensure.
    ++m_shared->releases;
    m_shared->releasedUntilRearmed = true;
    m_shared->released.notify_all();
}

// A request is counted on arrival, before its answer is chosen, so one that is held, refused or
// dropped counts as well. The count does not show that the client has its answer.
int TestPanel::hits(const std::string& route) const
{
    std::lock_guard lock(m_shared->mutex);
    const auto it = m_shared->recorded.find(route);
    return it == m_shared->recorded.end() ? 0 : static_cast<int>(it->second.size());
}

// Includes requests to routes that were answered with 404.
int TestPanel::totalHits() const
{
    std::lock_guard lock(m_shared->mutex);
    int total = 0;
    for (const auto& [route, requests] : m_shared->recorded)
        total += static_cast<int>(requests.size());
    return total;
}

// Lets a test wait until a request is really held before it acts. A request that is merely delayed
// is not included.
int TestPanel::waitingHangs() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->waiting;
}

// Returns a copy in order of arrival, so requests that come in later do not change what the caller
// holds.
std::vector<RecordedRequest> TestPanel::requests(const std::string& route) const
{
    std::lock_guard lock(m_shared->mutex);
    const auto it = m_shared->recorded.find(route);
    return it == m_shared->recorded.end() ? std::vector<RecordedRequest>{} : it->second;
}

// A null result means that the route has no default, and handle() goes on to its 404; a default
// body must therefore not be null itself.
Json TestPanel::defaultBody(const std::string& route)
{
    const auto it = defaults().find(route);
    return it == defaults().end() ? Json() : it->second;
}

// Runs on the server's threads. It records, chooses and, for a hanging script, waits under the
// lock; the delay and the writing of the response come after the lock is gone and use only the
// local copy of the script.
void TestPanel::handle(const void* rawRequest, void* rawResponse)
{
    const auto& request = *static_cast<const httplib::Request*>(rawRequest);
    auto& response = *static_cast<httplib::Response*>(rawResponse);
    const std::string route = routeOf(request);
    Script script;
    {
        // A unique_lock, because the wait below has to give up the mutex and take it again.
        std::unique_lock lock(m_shared->mutex);
        RecordedRequest recorded{request.method, request.path, "", request.body, {}};
        // The query is kept as sent, without decoding: "/a?x=1&y=2" gives "x=1&y=2". Without a
        // question mark it stays empty.
        const auto query = request.target.find('?');
        if (query != std::string::npos)
            recorded.query = request.target.substr(query + 1);
        // When a header name comes more than once, the last value read replaces the earlier ones.
        for (const auto& [name, value] : request.headers)
            recorded.headers[name] = value;
        // Stored before an answer is chosen, so the record does not depend on the outcome. A copy
        // goes in, as a responder is given the local one below.
        m_shared->recorded[route].push_back(recorded);

        // Creates an empty queue for a route seen for the first time, which counts as nothing
        // queued.
        auto& queued = m_shared->queued[route];
        const std::string authorization = request.get_header_value("Authorization");
        // The first match wins, and the order is part of the contract: queued and standing scripts
        // come before the token check, so a test can script a user route without signing in.
        // Responders and defaults come after it and see only requests that passed.
        if (!queued.empty()) {
            script = queued.front();
            queued.pop_front();
        } else if (m_shared->sticky.contains(route)) {
            // Copied, not moved, since the next request needs it again.
            script = m_shared->sticky[route];
        } else if (m_shared->token && request.path.starts_with("/api/v1/user/") &&
                   authorization != "Bearer " + *m_shared->token) {
            script = Script::refusal(403, "未登录或登陆已过期");
        } else if (const auto responder = m_shared->responders.find(route);
                   responder != m_shared->responders.end()) {
            script = responder->second(recorded);
        } else if (const Json body = defaultBody(route); !body.is_null()) {
            // The default is sent with the status that json() takes when none is given.
            script = Script::json(body);
        } else {
            script = Script::text(404, "Not Found");
        }
        // Checked for whichever source the script came from, a responder included. After a release
        // a hanging script passes straight through, until script() or queue() is given a hanging
        // one.
        if (script.hang && !m_shared->releasedUntilRearmed) {
            // Read under the lock, so no release can slip in between this and the wait. Arriving
            // when the counter is 2, the request waits until it differs; a release makes it 3 and
            // the request goes on, and a second release before it wakes changes nothing.
            const std::uint64_t seen = m_shared->releases;
            ++m_shared->waiting;
            // The mutex is free during the wait, so other requests are served and releaseHangs()
            // can get in. The condition is tested again at each wake, so a wake without a release
            // does not let the request go.
            m_shared->released.wait(lock, [this, seen] { return m_shared->releases != seen; });
            --m_shared->waiting;
        }
    }
    // Slept without the lock, so a slow answer does not hold up other routes or the test. For a
    // hanging script the delay starts after the release.
    if (script.delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(script.delayMs));
    response.status = script.status;
    if (script.dropConnection) {
        // The response announces 1024 bytes, but the provider returns false at its first call and
        // writes none. httplib then gives up the connection, so the client sees a body cut short
        // instead of a complete answer.
        response.set_content_provider(1024, "application/json",
                                      [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.set_content(script.body, script.contentType);
}

} // namespace xboard::testing
