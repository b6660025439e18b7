/*
 * Delivers crash events as JSON posts to the store address derived from the DSN. A successful init
 * creates the client state, setTag and addBreadcrumb fill it, and capture builds a document from
 * it and spawns a post. Each post shares ownership of that state, so closing or destroying the
 * runtime cancels the common token instead of freeing what a post still uses. Without a client
 * those calls do nothing, and after a close init refuses. A report that fails is logged and not
 * sent again.
 */
#include "app/xboard/services/crash_reports/sentry_http_runtime.h"

#include "app/common/network/http_exchange.h"
#include "app/xboard/services/crash_reports/sentry_errors.h"
#include "reactive/cancel_token.h"
#include "reactive/spawn.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QUuid>

#include <deque>
#include <map>

namespace xbpanel {
namespace {

constexpr const char* kClientName = "pelaxon/0.1.0";
constexpr std::chrono::milliseconds kPostSilence{10000};

std::string eventId()
{
    // Id128 gives 32 hex digits without braces or dashes, the form the service expects for an
    // event id.
    return QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

std::string nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

records::Json breadcrumbJson(const SentryBreadcrumb& breadcrumb)
{
    return {{"timestamp", breadcrumb.timestamp}, {"type", breadcrumb.type},
            {"category", breadcrumb.category},   {"level", records::toWire(breadcrumb.level)},
            {"message", breadcrumb.message},     {"data", breadcrumb.data}};
}

} // namespace

// The started client's scope, shared with its posts in flight, which it outlives.
struct SentryClientState {
    SentryEndpoint endpoint;
    SentryOptions options;
    std::map<std::string, std::string> tags;
    std::deque<SentryBreadcrumb> breadcrumbs;
    // Kept in the shared state so that it lives until the last post ends, even after close has
    // dropped the runtime's own pointer.
    QNetworkAccessManager manager;
    reactive::CancelToken cancel;
    int postsInFlight = 0;
};

namespace {

QCoro::Task<void> post(std::shared_ptr<SentryClientState> client, network::HttpRequestSpec spec)
{
    ++client->postsInFlight;
    // Lowers the count on every way out, exceptions included; a missed decrement would use up a
    // place under kMaxPostsInFlight for good. The reference stays valid because the coroutine's
    // parameter outlives its locals.
    struct InFlight {
        SentryClientState& client;
        ~InFlight() { --client.postsInFlight; }
    };
    const InFlight inFlight{*client};
    try {
        const network::HttpResponse response =
            co_await network::HttpExchange::send(client->manager, std::move(spec));
        if (response.statusCode < 200 || response.statusCode > 299)
            qDebug() << "[Sentry] the service refused a report with status" << response.statusCode;
    } catch (const std::exception& error) {
        qDebug() << "[Sentry] a report was not delivered:" << error.what();
    }
}

} // namespace

// Splits the path at its last slash into a prefix and a numeric project. "/team/42/" loses its
// trailing slash, splits at index 5 and becomes "/team/api/42/store/"; "/42" has an empty prefix
// and becomes "/api/42/store/". A path without a project is refused.
std::optional<SentryEndpoint> SentryEndpoint::fromDsn(const std::string& dsn)
{
    const QUrl url(QString::fromStdString(dsn), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "https" && url.scheme() != "http") ||
        url.host().isEmpty() || url.userName().isEmpty())
        return std::nullopt;
    QString path = url.path();
    while (path.endsWith('/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf('/');
    const QString project = path.mid(slash + 1);
    bool numeric = false;
    project.toLongLong(&numeric);
    if (slash < 0 || !numeric)
        return std::nullopt;
    // Built from single parts so that the key stays out of the address; capture sends it in a
    // header. A DSN without a port reports -1, which setPort takes as no port.
    QUrl store;
    store.setScheme(url.scheme());
    store.setHost(url.host());
    store.setPort(url.port());
    store.setPath(path.left(slash) + "/api/" + project + "/store/");
    return SentryEndpoint{store, url.userName().toStdString()};
}

SentryHttpRuntime::SentryHttpRuntime(const network::HttpOverrides* certificateRule)
    : m_certificateRule(certificateRule)
{}

SentryHttpRuntime::~SentryHttpRuntime()
{
    if (m_client)
        m_client->cancel.cancel("Crash-report client destroyed");
}

// The endpoint is checked before the client exists, so a malformed DSN leaves the runtime without
// one. Each successful init begins with an empty scope, and SentryBootstrap supplies the tags
// afterwards.
QCoro::Task<void> SentryHttpRuntime::init(SentryOptions options)
{
    if (m_closed)
        throw SentryStateError("Sentry client cannot start again after it was closed");
    const std::optional<SentryEndpoint> endpoint = SentryEndpoint::fromDsn(options.dsn);
    if (!endpoint)
        throw SentryStateError(
            "Sentry client initialisation did not complete: the DSN is malformed");
    m_client = std::make_shared<SentryClientState>();
    m_client->endpoint = *endpoint;
    m_client->options = std::move(options);
    co_return;
}

QCoro::Task<void> SentryHttpRuntime::close()
{
    // Set even when no client was created, so closing after a failed init also rules out another
    // start.
    m_closed = true;
    if (m_client)
        m_client->cancel.cancel("Crash-report client closed");
    m_client.reset();
    co_return;
}

void SentryHttpRuntime::setTag(const std::string& key, const std::string& value)
{
    if (m_client)
        m_client->tags[key] = value;
}

void SentryHttpRuntime::addBreadcrumb(SentryBreadcrumb breadcrumb)
{
    if (!m_client)
        return;
    m_client->breadcrumbs.push_back(std::move(breadcrumb));
    // The oldest entry goes first, keeping the latest kMaxBreadcrumbs.
    if (m_client->breadcrumbs.size() > kMaxBreadcrumbs)
        m_client->breadcrumbs.pop_front();
}

void SentryHttpRuntime::capture(SentryEvent event)
{
    // At the limit a report is dropped, not queued, so a burst of failures cannot pile up posts.
    if (!m_client || m_client->postsInFlight >= kMaxPostsInFlight)
        return;
    const SentryClientState& client = *m_client;
    // A copy, so the tag of this one event does not stick to later ones.
    records::Json tags(client.tags);
    if (event.where)
        tags["swallowed.where"] = *event.where;
    records::Json document = {{"event_id", eventId()},
                              {"timestamp", nowText()},
                              {"platform", "native"},
                              {"level", records::toWire(event.level)},
                              {"release", client.options.release},
                              {"tags", tags}};
    if (client.options.environment)
        document["environment"] = *client.options.environment;
    if (event.message)
        document["message"] = {{"formatted", *event.message}};
    // The nested braces make "values" an array holding one object with type and value.
    if (event.error)
        document["exception"] = {
            {"values", {{{"type", event.error->type}, {"value", event.error->value}}}}};
    if (!event.stackTrace.empty())
        document["extra"] = {{"stack_trace", event.stackTrace}};
    records::Json breadcrumbs = records::Json::array();
    for (const SentryBreadcrumb& breadcrumb : client.breadcrumbs)
        breadcrumbs.push_back(breadcrumbJson(breadcrumb));
    document["breadcrumbs"] = {{"values", breadcrumbs}};

    network::HttpRequestSpec spec;
    spec.method = "POST";
    spec.url = client.endpoint.storeUrl;
    spec.headers = {{"content-type", "application/json"},
                    {"x-sentry-auth",
                     QByteArray("Sentry sentry_version=7, sentry_client=") + kClientName +
                         ", sentry_key=" + QByteArray::fromStdString(client.endpoint.publicKey)}};
    // The replace handler turns invalid UTF-8 into the replacement character; the default one
    // would throw and lose the report.
    spec.body = QByteArray::fromStdString(
        document.dump(-1, ' ', false, records::Json::error_handler_t::replace));
    spec.silence = kPostSilence;
    // The token is shared by the client's posts, so one cancel in close or the destructor reaches
    // them all.
    spec.cancel = client.cancel;
    spec.certificateRule = m_certificateRule;
    reactive::spawn(post(m_client, std::move(spec)), "crash report post");
}

} // namespace xbpanel
