/*
 * Sends one HTTP request through Qt and delivers the answer as a coroutine result, and builds a
 * redirect-following fetch on top of that. send() wires a reply to three things that can stop it
 * early: the caller's cancel token, a silence timer and a body limit. Each of them aborts the
 * reply, so control comes back through the same finished signal, and the checks after the wait
 * work out which one it was. Their order therefore matters: body limit first, then a missing
 * status, then a transfer cut short after the status. fetchFollowingRedirects() calls send() once
 * per hop and decides anew which headers that hop may carry.
 */
#include "app/common/network/http_exchange.h"

#include "app/common/network/http_client_exception.h"
#include "app/common/network/http_overrides.h"
#include "app/common/network/response_too_large_exception.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslError>
#include <QTimer>

namespace network {

namespace {

// Ends a reply on every way out of send(), exceptions included. Disconnecting comes first because
// abort() emits signals, and the handlers refer to locals of send() that are already gone by then.
// Deletion is deferred since this may run inside one of the reply's own signals.
struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const
    {
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
};

// The port written in the address, else 443 for https and 80 for any other scheme. An https
// address without a port and one with :443 thus compare equal.
int effectivePort(const QUrl& url)
{
    return url.port(url.scheme().toLower() == "https" ? 443 : 80);
}

// The first error that carries a certificate names the issuer; the result is empty when none does.
QString issuerOf(const QList<QSslError>& errors)
{
    for (const QSslError& error : errors) {
        if (!error.certificate().isNull())
            return error.certificate().issuerDisplayName();
    }
    return {};
}

// A length header is only a claim; beyond this the body grows as it arrives.
constexpr qint64 kMaxReservedBody = qint64(256) * 1024 * 1024;

// Other 3xx answers, such as 304, are not followed and go to the caller's status test.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The error Qt raises for an answer's status alone; such an answer is whole and its body may
// be what the caller reads, so only a different error means the transfer broke off.
QNetworkReply::NetworkError errorQtRaisesForStatus(int status)
{
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        // 500, 501 and 503 have returned above, so 502 lands here. This test has to precede the
        // next one, which would also match it. A 402 falls to the next, and a 200 expects no error
        // at all.
        if (status > 500)
            return QNetworkReply::UnknownServerError;
        if (status >= 400)
            return QNetworkReply::UnknownContentError;
        return QNetworkReply::NoError;
    }
}

} // namespace

// Path, query and user info play no part. The same host under http and https counts as two
// origins.
bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().toLower() == b.scheme().toLower() &&
           a.host().toLower() == b.host().toLower() && effectivePort(a) == effectivePort(b);
}

QCoro::Task<HttpResponse> HttpExchange::send(QNetworkAccessManager& manager, HttpRequestSpec spec)
{
    // A token cancelled beforehand fails here, before anything is handed to the manager.
    if (spec.cancel.isCancelled())
        throw HttpClientException(HttpFailureType::Cancelled, "The request was cancelled");
    QNetworkRequest request(spec.url);
    // Keeps Qt from following a 3xx itself, which would resend the headers without the origin
    // check in fetchFollowingRedirects().
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : spec.headers)
        request.setRawHeader(name, value);
    // Outlives the reply, whose handlers append to it.
    QByteArray body;
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(
        manager.sendCustomRequest(request, spec.method, spec.body));
    // The guarded pointer turns null once Qt deletes the reply, so a late cancel does nothing.
    // Otherwise abort() finishes the reply and wakes the wait below, where isCancelled() tells
    // this case from a time-out.
    const int cancelListener = spec.cancel.onCancel([raw = QPointer<QNetworkReply>(reply.get())] {
        if (raw)
            raw->abort();
    });
    // Declared after the reply and so run before its deleter, on return as well as on a throw.
    const auto forgetCancel = qScopeGuard([&] { spec.cancel.removeListener(cancelListener); });
    if (spec.progress)
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), spec.progress);
    // With no rule nothing answers sslErrors, and Qt then refuses the connection. The decision has
    // to be made inside the handler, as Qt goes on with the handshake when it returns. The rule is
    // held as a plain pointer and must outlive the request.
    if (const HttpOverrides* rule = spec.certificateRule) {
        QNetworkReply* raw = reply.get();
        QObject::connect(raw, &QNetworkReply::sslErrors, raw,
                         [raw, rule, url = spec.url](const QList<QSslError>& errors) {
                             if (rule->acceptsUntrustedCertificate(url.host(), effectivePort(url),
                                                                   issuerOf(errors)))
                                 raw->ignoreSslErrors(errors);
                         });
    }
    // Any bytes moving in either direction restart the clock, so a slow but steady transfer
    // never times out; the abort reads as a time-out because the caller did not cancel.
    QTimer silence;
    silence.setSingleShot(true);
    silence.setInterval(spec.silence);
    QObject::connect(&silence, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    // Starting a running timer begins its interval again: with 20000 ms, a byte at 19 s moves the
    // deadline to 39 s.
    const auto restart = [&silence] { silence.start(); };
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &silence, restart);
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, &silence, restart);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &silence, restart);
    // Started before any signal arrives, so a connection that never opens is also bounded.
    silence.start();
    // Taking the body as it arrives overlaps the copy with the transfer and frees Qt's buffers
    // as it goes, so a large download is held once in memory rather than twice.
    QObject::connect(
        reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&body, raw = reply.get()] {
            const qint64 length = raw->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            // A missing length header reads as 0 and reserves nothing. Above 256 MiB the body
            // simply grows by appending.
            if (length > 0 && length <= kMaxReservedBody)
                body.reserve(length);
        });
    bool tooLarge = false;
    // The limit is tested before appending, so the body never exceeds it: with a limit of 100 and
    // 60 bytes held, a chunk of 40 is taken and one of 41 aborts. The flag is set before abort(),
    // which can finish the reply at once, and it stays set so later chunks are dropped.
    const auto take = [&body, &tooLarge, limit = spec.maxBodyBytes](QNetworkReply& raw) {
        const QByteArray chunk = raw.readAll();
        if (tooLarge || (limit && body.size() + chunk.size() > *limit)) {
            tooLarge = true;
            raw.abort();
            return;
        }
        body.append(chunk);
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(),
                     [&take, raw = reply.get()] { take(*raw); });
    // A reply that has already finished will not emit the signal again, and waiting for it would
    // never end.
    if (!reply->isFinished())
        co_await qCoro(reply.get(), &QNetworkReply::finished);
    // Collects what arrived after the last readyRead, under the same limit.
    take(*reply);
    // Checked before the reply's own error, because the abort made by the limit would otherwise be
    // reported as a silence time-out. The flag is only set when a limit exists, so the dereference
    // has a value.
    if (tooLarge)
        throw ResponseTooLargeException(*spec.maxBodyBytes);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status no HTTP answer arrived.
    if (!status.isValid() || status.toInt() <= 0)
        throw HttpClientException::fromReply(*reply, spec.cancel.isCancelled());
    // A transfer that broke off after the status (connection lost, or Qt refusing to inflate a
    // body far larger than what came over the wire) leaves a cut body that must not pass as
    // the whole answer.
    if (reply->error() != QNetworkReply::NoError &&
        reply->error() != errorQtRaisesForStatus(status.toInt()))
        throw HttpClientException::fromReply(*reply, spec.cancel.isCancelled());

    HttpResponse response;
    response.statusCode = status.toInt();
    response.reasonPhrase =
        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    // HttpResponse::header() compares names exactly, so they are lowered here once.
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.append({name.toLower(), value});
    response.body = std::move(body);
    co_return response;
}

// Each hop copies the spec, so the cancel token and limits apply to every request; the silence
// time and body limit count per hop, not in total.
QCoro::Task<HttpResponse> fetchFollowingRedirects(QNetworkAccessManager& manager,
                                                  HttpRequestSpec spec,
                                                  std::function<bool(int)> acceptStatus)
{
    const QUrl first = spec.url;
    const HttpHeaders headers = spec.headers;
    for (int redirects = 0;; ++redirects) {
        HttpRequestSpec attempt = spec;
        attempt.headers.clear();
        // The filter starts from the original headers on each hop. A chain that leaves the first
        // origin and returns sends "authorization", withholds it, then sends it again.
        for (const auto& header : headers)
            if (header.first.toLower() != "authorization" || sameOrigin(attempt.url, first))
                attempt.headers.append(header);
        HttpResponse response = co_await HttpExchange::send(manager, attempt);
        const auto location = response.header("location");
        // An accepted status ends the chain even if it is a redirect. A redirect without a usable
        // location is also final and is judged by the predicate.
        if (!isRedirect(response.statusCode) || !location || location->isEmpty() ||
            acceptStatus(response.statusCode)) {
            if (!acceptStatus(response.statusCode))
                throw HttpClientException(HttpFailureType::BadResponse,
                                          "Unexpected status " +
                                              std::to_string(response.statusCode),
                                          response.statusCode);
            co_return response;
        }
        // Tested after the answer: hops 0 to 5 make six requests at most, and a sixth redirect
        // answer fails whether or not the addresses repeat.
        if (redirects == 5)
            throw HttpClientException(HttpFailureType::Unknown, "Redirect loop detected");
        // Resolved against the current address, not the first: a location of "c" received at /a/b
        // leads to /a/c. The scheme is checked afterwards, when a relative location has taken over
        // the current one.
        const QUrl next = spec.url.resolved(QUrl::fromEncoded(*location));
        const QString scheme = next.scheme().toLower();
        if (scheme != "http" && scheme != "https")
            throw HttpClientException(HttpFailureType::Unknown,
                                      "Redirect to an unsupported address: " +
                                          next.toDisplayString().toStdString());
        spec.url = next;
    }
}

} // namespace network
