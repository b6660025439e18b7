/*
 * Sets up a TestPanel to answer as a small local backend with a sealed configuration, a sealed
 * subscription, orders, articles and notices. The constructor scripts the fixed replies, then
 * answerOrders and answerContent add the rest: `script` serves a reply built beforehand, `respond`
 * computes one from the request. Order state lives in one shared Orders object behind a mutex;
 * save, checkout and cancel change it, while detail, check and fetch read it. Links in the replies
 * are built from the panel's own base URL, so a client that follows them comes back here.
 */
#include "tests/support/panel/local_panel.h"

#include "app/xboard/config/envelope_labels.h"
#include "app/xboard/models/bootstrap_envelope.h"
#include "app/xboard/util/aes_gcm.h"

#include <QUrlQuery>

namespace xboard::testing {
namespace {

// Used both in the `subscribe_url` handed out and in the path of the sealed subscription, so the
// two stay in step.
constexpr char kSubscriptionToken[] = "local";
// These numbers go out as they stand, in an order's `status` and as the whole data of the check
// reply.
constexpr int kOrderPending = 0;
constexpr int kOrderCancelled = 2;
constexpr int kOrderCompleted = 3;
// A fixed moment keeps the replies the same from run to run; the added notice is stamped 60 later.
constexpr long long kCreatedAt = 1700000000;

// Three nodes the stand-in core lists and dials directly, a group to pick them in and a hidden
// one inside it. The rule mode lists only the groups the core reports as not hidden, so each
// group says which it is.
constexpr char kSubscriptionYaml[] =
    "proxies:\n"
    "  - {name: 香港 01, type: ss, server: 127.0.0.1, port: 10001, cipher: aes-128-gcm, "
    "password: local}\n"
    "  - {name: 日本 01, type: ss, server: 127.0.0.1, port: 10002, cipher: aes-128-gcm, "
    "password: local}\n"
    "  - {name: 美国 01, type: ss, server: 127.0.0.1, port: 10003, cipher: aes-128-gcm, "
    "password: local}\n"
    "proxy-groups:\n"
    "  - {name: 节点选择, type: select, hidden: false, proxies: [自动选择, 香港 01, 日本 01, 美国 "
    "01]}\n"
    "  - {name: 自动选择, type: select, hidden: true, proxies: [香港 01, 日本 01, 美国 01]}\n"
    "rules:\n"
    "  - MATCH,节点选择\n";

// The common wrapper of a successful reply. Null data is kept as an explicit `data: null`, which
// is how the version reply says there is nothing to offer.
Json ok(const Json& data)
{
    return Json{{"status", "success"}, {"message", "操作成功"}, {"data", data}};
}

// Seals the plaintext with AES-GCM, then puts the joined box, in Base64, into a JSON envelope. The
// result is text, so a caller that needs Json parses it back. The configuration and the
// subscription each pass a label of their own.
std::string sealed(const LocalPanel::Key& key, const std::string& plaintext, const char* label)
{
    const xbpanel::SealedBox box =
        xbpanel::aesGcmSealFresh(key, QByteArray::fromStdString(plaintext), label);
    return xbpanel::BootstrapEnvelope{1, box.joined().toBase64().toStdString()}.toJson().dump();
}

// Percent escapes are decoded, so `%541001` reads as `T1001`. A missing name gives an empty
// string, which matches no order or article and so ends in a refusal.
std::string queryValue(const RecordedRequest& request, const char* name)
{
    return QUrlQuery(QString::fromStdString(request.query))
        .queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded)
        .toStdString();
}

// A JSON body's field, else the form field of the same name.
std::string bodyValue(const RecordedRequest& request, const char* name)
{
    // A JSON value that is not a string is returned as its JSON text: the number 7 becomes "7".
    const Json body = request.jsonBody();
    if (body.is_object() && body.contains(name))
        return body[name].is_string() ? body[name].get<std::string>() : body[name].dump();
    return QUrlQuery(QString::fromStdString(request.body))
        .queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded)
        .toStdString();
}

Json article(long long id, const std::string& category, const std::string& title,
             const std::string& body)
{
    return Json{{"id", id},     {"category", category},     {"title", title},
                {"body", body}, {"updated_at", kCreatedAt}, {"show", 1},
                {"sort", id},   {"language", "zh-CN"}};
}

// Built once on first use and read by both the list and the fetch handler, so an id found in the
// catalogue can also be fetched.
const std::vector<Json>& articles()
{
    static const std::vector<Json> all{
        article(1, "官方客户端", "Windows 客户端入门",
                "<h2>连接</h2><p>登录后在首页点击连接按钮，即可使用套餐中的节点。</p>"),
        article(2, "官方客户端", "切换节点与测速",
                "<p>在「节点」页选择分组中的节点，点击测速查看延迟。</p>"),
        article(3, "常见问题", "无法连接怎么办", "<p>请先在「我的」中刷新信息，再重新连接。</p>")};
    return all;
}

} // namespace

// The account's orders by trade number, in the order they were saved.
struct LocalPanel::Orders {
    // Each order handler locks this before it touches the other members. find() takes no lock
    // itself: its caller must already hold the mutex, which the same thread cannot lock twice.
    std::mutex mutex;
    std::map<std::string, Json> byTradeNo;
    // Keeps the saving order, which the map cannot: it sorts numbers as text, with T10000 ahead of
    // T1002.
    std::vector<std::string> saved;
    int next = 1001;

    // Returns a copy, or a null Json for an unknown number; the handlers test for that null to
    // refuse the request.
    Json find(const std::string& tradeNo)
    {
        const auto found = byTradeNo.find(tradeNo);
        return found == byTradeNo.end() ? Json() : found->second;
    }
};

LocalPanel::LocalPanel(const Key& key, int port)
    : m_panel(TestPanel::Scheme::Http, port), m_orders(std::make_shared<Orders>())
{
    const std::string base = m_panel.baseUrl();
    const Json bootstrap{{"api_endpoints", Json::array({{{"url", base + "/"}, {"region", "cn"}}})},
                         {"subscription_endpoints", Json::array({base})}};
    m_panel.script("GET /config.json", Script::text(200, sealed(key, bootstrap.dump(),
                                                                xbpanel::kBootstrapEnvelopeLabel)));
    // Starts from the panel's default reply and replaces one field, so the rest of the account
    // data stays as other users of TestPanel see it.
    Json subscribe = TestPanel::defaultBody("GET /api/v1/user/getSubscribe");
    subscribe["data"]["subscribe_url"] = base + "/s/" + kSubscriptionToken;
    m_panel.script("GET /api/v1/user/getSubscribe", Script::json(subscribe));
    m_panel.script(std::string("GET /s/encrypted/") + kSubscriptionToken,
                   Script::json(Json::parse(
                       sealed(key, kSubscriptionYaml, xbpanel::kSubscriptionEnvelopeLabel))));
    // No newer build than this one: a run against this panel is not held up by an offer.
    m_panel.script("GET /api/v1/guest/app/version", Script::json(ok(nullptr)));
    answerOrders();
    answerContent();
}

LocalPanel::~LocalPanel() = default;

void LocalPanel::answerOrders()
{
    // The handlers hold the shared pointer and not `this`, so the orders live as long as any
    // handler that uses them.
    const std::shared_ptr<Orders> orders = m_orders;
    const Json plan = TestPanel::defaultBody("GET /api/v1/user/plan/fetch")["data"][0];
    m_panel.respond("POST /api/v1/user/order/save", [orders, plan](const RecordedRequest& request) {
        const std::string period = bodyValue(request, "period");
        // Held from taking the number to recording the order, so two saves at once get different
        // numbers and `saved` stays in number order.
        std::lock_guard lock(orders->mutex);
        // The first order is T1001, the next T1002.
        const std::string tradeNo = "T" + std::to_string(orders->next++);
        // The period names the plan field that holds its price. If that field is absent, null or
        // otherwise not an integer, the monthly price is charged; an empty period takes this path
        // and is then recorded as `month_price`.
        const long long price = plan.value(period, Json()).is_number_integer()
                                    ? plan[period].get<long long>()
                                    : plan["month_price"].get<long long>();
        orders->byTradeNo[tradeNo] =
            Json{{"plan_id", plan["id"]},
                 {"trade_no", tradeNo},
                 {"total_amount", price},
                 {"balance_amount", 0},
                 {"surplus_amount", nullptr},
                 {"discount_amount", nullptr},
                 {"surplus_credit", nullptr},
                 {"handling_amount", nullptr},
                 {"period", period.empty() ? std::string("month_price") : period},
                 {"status", kOrderPending},
                 {"created_at", kCreatedAt},
                 {"plan",
                  {{"id", plan["id"]},
                   {"name", plan["name"]},
                   {"onetime_price", nullptr},
                   {"content", plan["content"]}}}};
        orders->saved.push_back(tradeNo);
        return Script::json(ok(tradeNo));
    });
    m_panel.respond("GET /api/v1/user/order/detail", [orders](const RecordedRequest& request) {
        std::lock_guard lock(orders->mutex);
        const Json order = orders->find(queryValue(request, "trade_no"));
        return order.is_null() ? Script::refusal(400, "Order does not exist")
                               : Script::json(ok(order));
    });
    // Answers with the bare status number and not the order: 0 after saving, 3 after checkout, 2
    // after cancelling.
    m_panel.respond("GET /api/v1/user/order/check", [orders](const RecordedRequest& request) {
        std::lock_guard lock(orders->mutex);
        const Json order = orders->find(queryValue(request, "trade_no"));
        return order.is_null() ? Script::refusal(400, "Order does not exist")
                               : Script::json(ok(order["status"]));
    });
    m_panel.respond("GET /api/v1/user/order/fetch", [orders](const RecordedRequest&) {
        std::lock_guard lock(orders->mutex);
        // Made an array from the start, so an account without orders gets `[]` and not null.
        Json listed = Json::array();
        // Walks backwards to list the newest first: after saving T1001 and T1002, T1002 leads.
        for (auto saved = orders->saved.rbegin(); saved != orders->saved.rend(); ++saved)
            listed.push_back(orders->byTradeNo[*saved]);
        return Script::json(ok(listed));
    });
    // Paying completes the order at once: the checkout page the browser opens is this panel's.
    const std::string base = m_panel.baseUrl();
    m_panel.respond(
        "POST /api/v1/user/order/checkout", [orders, base](const RecordedRequest& request) {
            const std::string tradeNo = bodyValue(request, "trade_no");
            std::lock_guard lock(orders->mutex);
            // The check must come before the write below, since indexing the map with an unknown
            // number would create an entry for it.
            if (orders->find(tradeNo).is_null())
                return Script::refusal(400, "Order does not exist");
            orders->byTradeNo[tradeNo]["status"] = kOrderCompleted;
            // Unlike the other order replies, this one has no ok() wrapper: `type` and `data`
            // stand at the top level, with the payment link in `data`.
            return Script::json(Json{{"type", 1}, {"data", base + "/pay?trade_no=" + tradeNo}});
        });
    m_panel.respond("POST /api/v1/user/order/cancel", [orders](const RecordedRequest& request) {
        const std::string tradeNo = bodyValue(request, "trade_no");
        std::lock_guard lock(orders->mutex);
        if (orders->find(tradeNo).is_null())
            return Script::refusal(400, "Order does not exist");
        orders->byTradeNo[tradeNo]["status"] = kOrderCancelled;
        return Script::json(ok(true));
    });
    m_panel.script("GET /pay", Script::text(200, "paid"));
}

void LocalPanel::answerContent()
{
    // Groups the articles by category, leaving out their bodies, which only the fetch reply
    // carries. Indexing a new category gives a null that push_back turns into an array, so
    // articles 1 and 2 share one list and article 3 gets another.
    Json catalogue = Json::object();
    for (const Json& entry : articles()) {
        Json listed = entry;
        listed.erase("body");
        catalogue[entry["category"].get<std::string>()].push_back(listed);
    }
    m_panel.script("GET /api/v1/user/knowledge/list", Script::json(ok(catalogue)));
    m_panel.respond("GET /api/v1/user/knowledge/fetch", [](const RecordedRequest& request) {
        const std::string id = queryValue(request, "id");
        // Ids are compared as text, so a missing or non-numeric id needs no parsing: it matches
        // nothing and falls through to the refusal.
        for (const Json& entry : articles())
            if (std::to_string(entry["id"].get<long long>()) == id)
                return Script::json(ok(entry));
        return Script::refusal(400, "Article does not exist");
    });
    Json notices = TestPanel::defaultBody("GET /api/v1/user/notice/fetch");
    notices["data"].push_back({{"id", 2},
                               {"title", "本地面板已就绪"},
                               {"content", "<p>这是本机测试面板的公告。</p>"},
                               {"show", 1},
                               {"created_at", kCreatedAt + 60},
                               {"updated_at", kCreatedAt + 60}});
    // Set by hand, not counted from `data`, so adding or removing a notice here means changing
    // this too.
    notices["total"] = 2;
    m_panel.script("GET /api/v1/user/notice/fetch", Script::json(notices));
}

} // namespace xboard::testing
