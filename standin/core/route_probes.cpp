/*
 * Resolves which node a proxy name leads to, and sends HTTP requests whose answers are reported
 * together with that route. Both probes ask the router for the route once, before the first
 * request, and read the epochs as each result is built. The outbound probe tries its URLs one
 * after another until one succeeds, while the service probe sends its requests side by side and
 * answers when the last is in. State that must outlive a call sits in shared pointers held by the
 * network callbacks. The route check sends nothing and only asks the router again.
 */
#include "standin/core/route_probes.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QUrl>

#include <memory>

namespace standin {

namespace {

using Json = nlohmann::ordered_json;

// Bounds the walk in routeThrough, since groups that select each other would otherwise never reach
// a node.
constexpr int kMaxGroupDepth = 16;

bool isReachable(const QUrl& url)
{
    if (qEnvironmentVariableIsSet("OMBREL_STANDIN_ALLOW_REMOTE"))
        return true;
    return url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost") ||
           url.host() == QLatin1String("::1");
}

// The first group of that name, or null. The pointer leads into config, so it is valid only while
// config stays alive and unchanged.
const Json* groupNamed(const Json& config, const std::string& name)
{
    const auto groups = config.find("proxy-groups");
    if (groups == config.end() || !groups->is_array())
        return nullptr;
    for (const Json& group : *groups)
        if (group.is_object() && group.value("name", "") == name)
            return &group;
    return nullptr;
}

std::string ruleTarget(const Json& config)
{
    for (const Json& rule : config.value("rules", Json::array())) {
        const std::string text = rule.is_string() ? rule.get<std::string>() : std::string();
        // rfind from position 0 is a prefix test, and 6 is the length of the prefix: "MATCH,Proxy"
        // gives "Proxy".
        if (text.rfind("MATCH,", 0) == 0)
            return text.substr(6);
    }
    for (const Json& group : config.value("proxy-groups", Json::array()))
        if (group.is_object() && group.contains("name"))
            return group["name"].get<std::string>();
    return "DIRECT";
}

// Missing and non-string values both come back empty, which as a proxy name means the rules'
// choice.
std::string argumentText(const Json& arguments, const char* key)
{
    const auto found = arguments.find(key);
    return found != arguments.end() && found->is_string() ? found->get<std::string>()
                                                          : std::string();
}

Json hit(const std::string& host, const std::string& proxy, const std::string& exit)
{
    return {{"host", host}, {"proxy", proxy}, {"exit", exit}};
}

const char* serviceStatus(const QNetworkReply& response)
{
    // Without an HTTP answer the attribute is unset and converts to 0; an expired transfer timeout
    // then shows up as a cancelled operation.
    const int status = response.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0)
        return response.error() == QNetworkReply::OperationCanceledError ||
                       response.error() == QNetworkReply::TimeoutError
                   ? "timeout"
                   : "failed";
    if (status >= 200 && status <= 299)
        return "available";
    if (status == 403)
        return "blocked";
    if (status == 451)
        return "unsupported-region";
    return "unavailable";
}

} // namespace

// Walks from group to group until a name is no group. With "A" set to group "B", and "B"
// unselected with first member "n1", the path is A, B, n1: the exit is n1 and the chains read n1,
// B, A.
Route routeThrough(const Json& config, const std::map<std::string, std::string>& selected,
                   const std::string& proxyName)
{
    const std::string proxy = proxyName.empty() ? ruleTarget(config) : proxyName;
    std::vector<std::string> path{proxy};
    // A cycle stops after 16 steps, and the name reached by then counts as the exit.
    for (int depth = 0; depth < kMaxGroupDepth; ++depth) {
        const Json* group = groupNamed(config, path.back());
        if (!group)
            break;
        const auto chosen = selected.find(path.back());
        const Json members = group->value("proxies", Json::array());
        std::string next = chosen != selected.end() ? chosen->second
                           : members.empty()        ? std::string("DIRECT")
                                                    : members.front().get<std::string>();
        path.push_back(std::move(next));
    }
    return {proxy, path.back(), std::vector<std::string>(path.rbegin(), path.rend())};
}

RouteProbes::RouteProbes(Router router, Epochs epochs)
    : m_router(std::move(router)), m_epochs(std::move(epochs))
{}

void RouteProbes::probeOutboundIp(const Json& arguments, Reply reply)
{
    auto attempt = std::make_shared<OutboundAttempt>();
    attempt->route = m_router(argumentText(arguments, "proxy-name"));
    for (const Json& url : arguments.value("urls", Json::array()))
        if (url.is_string())
            attempt->urls.emplace_back(QString::fromStdString(url.get<std::string>()));
    attempt->timeout = arguments.value("timeout", 6000);
    attempt->reply = std::move(reply);
    tryNextSource(std::move(attempt));
}

// Sends one request at a time and is called again from the finished handler after a failure, until
// a URL succeeds or the list runs out. The handler's copy of the shared pointer keeps the attempt
// alive in between.
void RouteProbes::tryNextSource(std::shared_ptr<OutboundAttempt> attempt)
{
    while (attempt->next < attempt->urls.size() && !isReachable(attempt->urls[attempt->next]))
        ++attempt->next;
    if (attempt->next == attempt->urls.size())
        return answerOutbound(*attempt, QUrl(), {}, 0, "no IP-information service answered");
    const QUrl url = attempt->urls[attempt->next++];
    QNetworkRequest request(url);
    request.setTransferTimeout(attempt->timeout);
    QElapsedTimer timer;
    timer.start();
    QNetworkReply* response = m_network.get(request);
    connect(response, &QNetworkReply::finished, this, [this, attempt, response, url, timer] {
        response->deleteLater();
        const int status = response->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299)
            return tryNextSource(attempt);
        // At least 1, so that a fast answer is not mistaken for the 0 reported on failure.
        answerOutbound(*attempt, url, response->readAll().toStdString(),
                       std::max<qint64>(1, timer.elapsed()), std::nullopt);
    });
}

// Failure is also answered with a JSON object, not a CoreError: the URL, body and host are then
// empty strings and "error" is added.
void RouteProbes::answerOutbound(OutboundAttempt& attempt, const QUrl& url, std::string body,
                                 std::int64_t delay, std::optional<std::string> error) const
{
    const auto [coreEpoch, routeVersion] = m_epochs();
    const std::string host = url.host().toStdString();
    Json result = {{"url", url.toString().toStdString()},
                   {"body", std::move(body)},
                   {"delay", delay},
                   {"chains", attempt.route.chains},
                   {"core-epoch", coreEpoch},
                   {"route-version", routeVersion},
                   {"hits", Json::array({hit(host, attempt.route.proxy, attempt.route.exit)})},
                   {"node-hits", Json::array({hit(host, attempt.route.exit, attempt.route.exit)})}};
    if (error)
        result["error"] = *error;
    attempt.reply(std::move(result));
}

void RouteProbes::probeServices(const Json& arguments, Reply reply)
{
    // Shared by the handlers of one call: each fills its own slot and lowers left, and whoever
    // brings it to 0 sends the reply.
    struct Round {
        Json items = Json::array();
        std::size_t left = 0;
        Reply reply;
    };
    const Route route = m_router(argumentText(arguments, "proxy-name"));
    const int timeout = arguments.value("timeout", 10000);
    const QString base = qEnvironmentVariable("OMBREL_STANDIN_SERVICE_URL");
    // Holds its own copy of the route, because the handlers run after this call has returned.
    const auto item = [this, route](const std::string& name, const QUrl& url, const char* status,
                                    std::string region, std::int64_t delay) {
        const auto [coreEpoch, routeVersion] = m_epochs();
        return Json{
            {"name", name},
            {"status", status},
            {"region", std::move(region)},
            {"delay", delay},
            {"chains", route.chains},
            {"checked-at", QDateTime::currentMSecsSinceEpoch()},
            {"core-epoch", coreEpoch},
            {"route-version", routeVersion},
            {"hits", Json::array({hit(url.host().toStdString(), route.proxy, route.exit)})}};
    };
    std::vector<std::string> names;
    for (const Json& name : arguments.value("names", Json::array()))
        if (name.is_string())
            names.push_back(name.get<std::string>());
    // Arguments are read before the reply is taken, so that a bad one is answered as an error.
    auto round = std::make_shared<Round>();
    round->reply = std::move(reply);
    // Null placeholders give each name a slot, so that answers arriving in any order still land at
    // the index of their name.
    for (std::size_t index = 0; index < names.size(); ++index)
        round->items.push_back(nullptr);
    round->left = names.size();
    if (names.empty())
        return round->reply(round->items);
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string name = names[index];
        const QUrl url(base + QLatin1Char('/') + QString::fromStdString(name));
        if (base.isEmpty() || !isReachable(url)) {
            round->items[index] = item(name, url, "failed", {}, 0);
            // Reaches 0 here when no request is outstanding, as when all names are unreachable;
            // the reply then runs before probeServices returns.
            if (--round->left == 0)
                round->reply(round->items);
            continue;
        }
        QNetworkRequest request(url);
        request.setTransferTimeout(timeout);
        QElapsedTimer timer;
        timer.start();
        QNetworkReply* response = m_network.get(request);
        connect(response, &QNetworkReply::finished, this,
                [round, response, index, name, url, timer, item] {
                    response->deleteLater();
                    const char* status = serviceStatus(*response);
                    // A view compares the characters; == on two const char pointers would compare
                    // addresses.
                    const bool available = std::string_view(status) == "available";
                    round->items[index] =
                        item(name, url, status, response->rawHeader("x-region").toStdString(),
                             available ? std::max<qint64>(1, timer.elapsed()) : 0);
                    if (--round->left == 0)
                        round->reply(round->items);
                });
    }
}

// An empty list holds, while an entry that is not an array does not. After the first failed hit
// the router is not asked again for that list.
RouteProbes::Json RouteProbes::checkRoutes(const Json& arguments) const
{
    Json held = Json::array();
    for (const Json& hits : arguments.value("routes", Json::array())) {
        bool holds = hits.is_array();
        for (const Json& one : hits.is_array() ? hits : Json::array())
            holds = holds && one.is_object() &&
                    m_router(argumentText(one, "proxy")).exit == argumentText(one, "exit");
        held.push_back(holds);
    }
    const auto [coreEpoch, routeVersion] = m_epochs();
    return {{"core-epoch", coreEpoch}, {"route-version", routeVersion}, {"held", held}};
}

} // namespace standin
