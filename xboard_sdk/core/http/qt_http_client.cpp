#include "xboard_sdk/core/http/qt_http_client.h"

#include "reactive/timer_service.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace xboard {
namespace {

enum class Phase { Connecting, Sending, Receiving };

// Watches one reply: which phase it is in and whether a time-out aborted it.
struct ReplyWatch {
    Phase phase = Phase::Connecting;
    std::optional<TransportFailureKind> timedOut;
    reactive::TimerHandle timer;
};

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const
    {
        if (reply)
            reply->deleteLater();
    }
};

bool isNetworkLayerError(QNetworkReply::NetworkError error)
{
    // Qt numbers connection-level failures below 100 and proxy failures from 101 to 199;
    // whatever status line may have arrived, no complete response did.
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

const char* timeoutMessage(TransportFailureKind kind)
{
    switch (kind) {
    case TransportFailureKind::ConnectTimeout:
        return "Connection timeout";
    case TransportFailureKind::SendTimeout:
        return "Send timeout";
    default:
        return "Receive timeout";
    }
}

HttpReply failure(TransportFailureKind kind, std::string message)
{
    HttpReply reply;
    reply.failureKind = kind;
    reply.failureMessage = std::move(message);
    return reply;
}

HttpReply classify(QNetworkReply& reply, const ReplyWatch& watch,
                   const reactive::CancelToken& cancel)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (watch.timedOut)
        return failure(*watch.timedOut, timeoutMessage(*watch.timedOut));
    if (error == QNetworkReply::OperationCanceledError)
        return failure(TransportFailureKind::Cancelled,
                       cancel.isCancelled() ? cancel.reason() : "Request cancelled");
    if (error == QNetworkReply::SslHandshakeFailedError)
        return failure(TransportFailureKind::BadCertificate,
                       "Bad certificate: " + reply.errorString().toStdString());
    if (error == QNetworkReply::TimeoutError)
        return failure(TransportFailureKind::ReceiveTimeout, "Receive timeout");
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isNetworkLayerError(error) || !status.isValid()) {
        const auto kind = error == QNetworkReply::NoError || isNetworkLayerError(error)
                              ? TransportFailureKind::ConnectionError
                              : TransportFailureKind::Unknown;
        return failure(kind, "Connection error: " + reply.errorString().toStdString());
    }
    HttpReply response;
    response.status = status.toInt();
    response.body = reply.readAll();
    return response;
}

} // namespace

const char* transportFailureKindName(TransportFailureKind kind)
{
    switch (kind) {
    case TransportFailureKind::ConnectTimeout:
        return "connectionTimeout";
    case TransportFailureKind::SendTimeout:
        return "sendTimeout";
    case TransportFailureKind::ReceiveTimeout:
        return "receiveTimeout";
    case TransportFailureKind::BadCertificate:
        return "badCertificate";
    case TransportFailureKind::ConnectionError:
        return "connectionError";
    case TransportFailureKind::Cancelled:
        return "cancel";
    case TransportFailureKind::Unknown:
        break;
    }
    return "unknown";
}

QtHttpClient::QtHttpClient(reactive::TimerService& timers)
    : m_timers(timers), m_manager(std::make_unique<QNetworkAccessManager>()),
      m_acceptBadCertificate(std::make_shared<std::function<bool()>>([] { return false; }))
{
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_manager->setAutoDeleteReplies(false);
}

QtHttpClient::~QtHttpClient() = default;

void QtHttpClient::setBadCertificateCallback(std::function<bool()> accept)
{
    *m_acceptBadCertificate = std::move(accept);
}

QCoro::Task<HttpReply> QtHttpClient::send(HttpRequest request, reactive::CancelToken cancel)
{
    if (cancel.isCancelled())
        co_return failure(TransportFailureKind::Cancelled, cancel.reason());

    QNetworkRequest native(request.url);
    native.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::ManualRedirectPolicy);
    // HTTP/2 would multiplex onto a kept connection; every request gets its own instead.
    native.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    native.setRawHeader("Connection", "close");
    for (const auto& [name, value] : request.headers)
        native.setRawHeader(name, value);

    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(
        m_manager->sendCustomRequest(native, request.method, request.body));
    QNetworkReply* raw = reply.get();
    QPointer<QNetworkReply> guard(raw);
    auto watch = std::make_shared<ReplyWatch>();
    reactive::TimerService& timers = m_timers;
    auto arm = [&timers, guard, watch](std::chrono::milliseconds delay, TransportFailureKind kind) {
        watch->timer = timers.schedule(delay, [guard, watch, kind] {
            if (!guard || guard->isFinished())
                return;
            watch->timedOut = kind;
            guard->abort();
        });
    };
    const HttpTimeouts timeouts = request.timeouts;
    arm(timeouts.connect, TransportFailureKind::ConnectTimeout);

    QObject::connect(raw, &QNetworkReply::uploadProgress, raw, [=](qint64 sent, qint64) {
        if (watch->phase == Phase::Connecting && sent > 0) {
            watch->phase = Phase::Sending;
            arm(timeouts.send, TransportFailureKind::SendTimeout);
        }
    });
    QObject::connect(raw, &QNetworkReply::requestSent, raw, [=] {
        watch->phase = Phase::Receiving;
        arm(timeouts.receive, TransportFailureKind::ReceiveTimeout);
    });
    auto activity = [=] {
        if (watch->phase == Phase::Receiving)
            arm(timeouts.receive, TransportFailureKind::ReceiveTimeout);
    };
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, activity);
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, activity);
    auto accept = m_acceptBadCertificate;
    QObject::connect(raw, &QNetworkReply::sslErrors, raw, [raw, accept] {
        if ((*accept)())
            raw->ignoreSslErrors();
    });
    const int listener = cancel.onCancel([guard] {
        if (guard && !guard->isFinished())
            guard->abort();
    });

    if (!raw->isFinished())
        co_await qCoro(raw, &QNetworkReply::finished);
    cancel.removeListener(listener);
    watch->timer.cancel();
    co_return classify(*raw, *watch, cancel);
}

} // namespace xboard
