#include "app/core/helper_client.h"

#include "app/common/common_print.h"
#include "app/common/network/http_client_exception.h"
#include "app/common/network/http_exchange.h"
#include "app/common/network/http_response.h"
#include "app/core/core_codes.h"
#include "app/core/core_manifest.h"
#include "app/core/helper_exception.h"
#include "helper/include/helper_wire.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrlQuery>

namespace core {

namespace {

using namespace std::chrono_literals;

constexpr auto kPingReplyLimit = 2s;
constexpr auto kStartReplyLimit = 15s;
constexpr auto kStopReplyLimit = 6s;
constexpr const char* kPingDeadlineReason = "helper ping deadline exceeded";

QByteArray wire(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string protocolOf(const network::HttpResponse& response)
{
    const auto header = response.header(wire(helper_wire::kProtocolHeader));
    return header ? header->toStdString() : std::string("null");
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// A text body decoded as a JSON object; none for anything else.
std::optional<records::Json> decodeJsonMap(const QByteArray& body)
{
    auto document =
        records::Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    return document;
}

std::optional<QString> utf8Text(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The helper answers with the path it runs from. Windows paths ignore letter case and accept
// either separator; elsewhere paths compare exactly.
bool sameExecutablePath(const QString& reported, const QString& expected)
{
    const QString a = QDir::cleanPath(QDir::fromNativeSeparators(reported));
    const QString b = QDir::cleanPath(QDir::fromNativeSeparators(expected));
#ifdef _WIN32
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

void checkSessionId(const std::string& sessionId)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9a-f]{32}\\z"));
    if (!pattern.match(QString::fromStdString(sessionId)).hasMatch())
        throw HelperException(core::codes::kInvalidSessionId,
                              "Core session ID must be 128-bit lowercase hexadecimal");
}

records::Json responseMap(const network::HttpResponse& response, const std::string& operation)
{
    if (response.statusCode != 200)
        throw HelperException(core::codes::kUnexpectedStatus,
                              "Helper " + operation + " returned HTTP " +
                                  std::to_string(response.statusCode),
                              response.body.toStdString());
    auto map = decodeJsonMap(response.body);
    if (!map)
        throw HelperException(core::codes::kHelperInvalidResponse,
                              "Helper returned an invalid " + operation + " response",
                              response.body.toStdString());
    return *map;
}

// An error reply with the helper's JSON error body keeps the helper's code, message and
// details; anything else is a transport failure of the operation.
HelperException toHelperException(const network::HttpResponse& response,
                                  const std::string& operation)
{
    if (const auto body = decodeJsonMap(response.body)) {
        const auto code = body->find(helper_wire::kCodeKey);
        const auto message = body->find(helper_wire::kMessageKey);
        if (code != body->end() && code->is_string() && message != body->end() &&
            message->is_string()) {
            std::optional<records::Json> details;
            if (const auto found = body->find(helper_wire::kDetailsKey); found != body->end())
                details = *found;
            return HelperException(codes::fromHelper(code->get<std::string>()),
                                   message->get<std::string>(), std::move(details));
        }
    }
    return HelperException(
        core::codes::kHelperTransportError, "Helper " + operation + " request failed",
        "HTTP " + std::to_string(response.statusCode) + ": " + response.body.toStdString());
}

HelperException transportFailure(const network::HttpClientException& error,
                                 const std::string& operation)
{
    return HelperException(core::codes::kHelperTransportError,
                           "Helper " + operation + " request failed", std::string(error.what()));
}

HelperStopResponse parseStopResponse(const records::Json& map, const std::string& sessionId)
{
    const auto id = map.find(helper_wire::kSessionIdKey);
    const auto stopped = map.find(helper_wire::kStoppedKey);
    const auto reason = map.find(helper_wire::kReasonKey);
    const bool sameSession = id != map.end() && id->is_string() && *id == sessionId;
    if (sameSession && stopped != map.end() && stopped->is_boolean()) {
        if (stopped->get<bool>() && reason == map.end())
            return HelperStopResponse{true};
        if (!stopped->get<bool>() && reason != map.end() &&
            *reason == helper_wire::kReasonNotRunning)
            return HelperStopResponse{false};
    }
    throw HelperException(core::codes::kHelperInvalidResponse,
                          "Helper returned an invalid stop response");
}

} // namespace

struct HelperClient::Request {
    QByteArray method;
    QString path;
    QUrlQuery query;
    QByteArray body;
    reactive::Milliseconds receiveTimeout;
    reactive::CancelToken cancel;
};

HelperClientSetup HelperClientSetup::forApplication(QString applicationDirectory,
                                                    HelperLocation location)
{
    HelperClientSetup setup;
    setup.helperPath = [applicationDirectory] {
        return QDir(applicationDirectory)
            .filePath(QString::fromLatin1(wire(helper_wire::kServiceName)) +
#ifdef _WIN32
                      QStringLiteral(".exe")
#else
                      QString()
#endif
            );
    };
    setup.readCoreSha256 = [applicationDirectory] {
        return readManifestCoreSha256(applicationDirectory);
    };
    setup.baseUrl = [location] {
        const int port = readHelperPort(location);
        if (port != 0 && !isHelperListener(location, port))
            throw network::HttpClientException(network::HttpFailureType::ConnectionError,
                                               "The listener on port " + std::to_string(port) +
                                                   " is not the helper service");
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    };
    setup.ownerKey = [location] { return readOwnerKey(location); };
    return setup;
}

HelperClient::HelperClient(HelperClientSetup setup, reactive::TimerService& timers)
    : m_setup(std::move(setup)), m_timers(timers),
      m_network(std::make_unique<QNetworkAccessManager>())
{
    // Requests to the helper never pass through a system or application proxy.
    m_network->setProxy(QNetworkProxy::NoProxy);
}

HelperClient::~HelperClient() = default;

std::string HelperClient::coreSha256()
{
    if (m_cachedCoreSha256)
        return *m_cachedCoreSha256;
    std::string digest;
    try {
        digest = m_setup.readCoreSha256().value_or(std::string());
    } catch (const std::exception&) {
        digest.clear();
    }
    if (!digest.empty())
        m_cachedCoreSha256 = digest;
    return digest;
}

QCoro::Task<network::HttpResponse> HelperClient::send(Request request)
{
    QUrl url = m_setup.baseUrl();
    url.setPath(request.path);
    url.setQuery(request.query);
    network::HttpRequestSpec spec;
    spec.method = request.method;
    spec.url = url;
    spec.body = request.body;
    if (!request.body.isEmpty())
        spec.headers.append(qMakePair(QByteArray("content-type"), QByteArray("application/json")));
    // Read again for every request: a new installation makes a new key.
    if (const auto key = m_setup.ownerKey ? m_setup.ownerKey() : std::nullopt)
        spec.headers.append(
            qMakePair(wire(helper_wire::kOwnerKeyHeader), QByteArray::fromStdString(*key)));
    spec.silence = request.receiveTimeout;
    spec.cancel = request.cancel;
    co_return co_await network::HttpExchange::send(*m_network, std::move(spec));
}

QCoro::Task<HelperReadiness> HelperClient::ping(LogFailure logFailure,
                                                std::optional<reactive::Milliseconds> timeout)
{
    if (timeout && timeout->count() <= 0)
        co_return HelperReadiness::NotReady;
    reactive::CancelToken cancel;
    auto deadlinePassed = std::make_shared<bool>(false);
    reactive::TimerHandle deadline;
    if (timeout)
        deadline = m_timers.schedule(*timeout, [cancel, deadlinePassed]() mutable {
            *deadlinePassed = true;
            cancel.cancel("deadline");
        });

    const std::string digest = coreSha256();
    if (digest.empty()) {
        warn("Core manifest is missing or invalid", logFailure);
        co_return HelperReadiness::ManifestMissing;
    }
    try {
        QUrlQuery query;
        query.addQueryItem(QString::fromLatin1(wire(helper_wire::kPingDigestKey)),
                           QString::fromStdString(digest));
        Request request{"GET",           QString::fromLatin1(wire(helper_wire::kPingPath)),
                        query,           {},
                        kPingReplyLimit, cancel};
        const network::HttpResponse response = co_await send(std::move(request));
        co_return response.statusCode == 200 ? readinessFromOk(response, logFailure)
                                             : readinessFromStatus(response, logFailure);
    } catch (const std::exception& error) {
        warn(std::string("helper ping failed: ") +
                 (*deadlinePassed ? kPingDeadlineReason : error.what()),
             logFailure);
    }
    co_return HelperReadiness::NotReady;
}

HelperReadiness HelperClient::readinessFromOk(const network::HttpResponse& response,
                                              LogFailure logFailure) const
{
    const auto text = utf8Text(response.body);
    if (!text) {
        warn("helper ping returned invalid response", logFailure);
        return HelperReadiness::NotReady;
    }
    const std::string protocol = protocolOf(response);
    if (protocol != helper_wire::kProtocolVersion) {
        warn("helper protocol mismatch: " + protocol, logFailure);
        return HelperReadiness::NotReady;
    }
    if (!sameExecutablePath(text->trimmed(), m_setup.helperPath())) {
        warn("helper executable path mismatch", logFailure);
        return HelperReadiness::NotReady;
    }
    return HelperReadiness::Ready;
}

HelperReadiness HelperClient::readinessFromStatus(const network::HttpResponse& response,
                                                  LogFailure logFailure)
{
    const std::string protocol = protocolOf(response);
    if (response.statusCode != 409) {
        warn("helper ping returned HTTP " + std::to_string(response.statusCode) + " (protocol " +
                 protocol + ")",
             logFailure);
        return HelperReadiness::NotReady;
    }
    const auto body = decodeJsonMap(response.body);
    const auto code = body ? body->find(helper_wire::kCodeKey) : records::Json::const_iterator();
    if (body && code != body->end() && *code == helper_wire::kCodeCoreSha256Mismatch)
        warn("Helper Core SHA256 mismatch", logFailure);
    else if (protocol == helper_wire::kProtocolVersion)
        warn("helper could not access the Core executable", logFailure);
    else
        warn("helper returned an unrecognized conflict (protocol " + protocol + ")", logFailure);
    return HelperReadiness::NotReady;
}

QCoro::Task<HelperStartResponse> HelperClient::startCore(std::string address, std::string sessionId)
{
    checkSessionId(sessionId);
    network::HttpResponse response;
    try {
        const records::Json body{{helper_wire::kAddressKey, address},
                                 {helper_wire::kSessionIdKey, sessionId}};
        Request request{"POST",
                        QString::fromLatin1(wire(helper_wire::kStartPath)),
                        {},
                        QByteArray::fromStdString(body.dump()),
                        kStartReplyLimit,
                        {}};
        response = co_await send(std::move(request));
    } catch (const network::HttpClientException& error) {
        throw transportFailure(error, "start");
    } catch (const std::exception& error) {
        throw HelperException(core::codes::kHelperTransportError,
                              "Unable to start Core through Helper", std::string(error.what()));
    }
    if (!isSuccess(response.statusCode))
        throw toHelperException(response, "start");
    const records::Json map = responseMap(response, "start");
    const auto id = map.find(helper_wire::kSessionIdKey);
    const auto pid = map.find(helper_wire::kPidKey);
    if (id == map.end() || *id != sessionId || pid == map.end() || !pid->is_number_integer() ||
        pid->get<std::int64_t>() <= 0)
        throw HelperException(core::codes::kHelperInvalidResponse,
                              "Helper returned an invalid start response");
    co_return HelperStartResponse{sessionId, pid->get<std::int64_t>()};
}

QCoro::Task<HelperStopResponse> HelperClient::stopCore(std::string sessionId)
{
    checkSessionId(sessionId);
    network::HttpResponse response;
    try {
        const records::Json body{{helper_wire::kSessionIdKey, sessionId}};
        Request request{"POST",
                        QString::fromLatin1(wire(helper_wire::kStopPath)),
                        {},
                        QByteArray::fromStdString(body.dump()),
                        kStopReplyLimit,
                        {}};
        response = co_await send(std::move(request));
    } catch (const network::HttpClientException& error) {
        throw transportFailure(error, "stop");
    } catch (const std::exception& error) {
        throw HelperException(core::codes::kHelperTransportError,
                              "Unable to stop Core through Helper", std::string(error.what()));
    }
    if (response.statusCode == 409) {
        if (const auto body = decodeJsonMap(response.body)) {
            const auto reason = body->find(helper_wire::kReasonKey);
            if (reason != body->end() && reason->is_string())
                throw HelperException(codes::fromHelper(reason->get<std::string>()),
                                      "Helper refused to stop the requested Core session", *body);
        }
    }
    if (!isSuccess(response.statusCode))
        throw toHelperException(response, "stop");
    co_return parseStopResponse(responseMap(response, "stop"), sessionId);
}

void HelperClient::warn(const std::string& text, LogFailure logFailure)
{
    if (logFailure == LogFailure::Yes)
        common::commonPrint().log(text, models::LogLevel::Warning);
}

} // namespace core
