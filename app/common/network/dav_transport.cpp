/*
 * Sends WebDAV requests under a configured base address and sees each through authentication and
 * redirects to an accepted status or an exception. A request loops: headers are rebuilt for the
 * current target, the answer is checked, and a Digest challenge or a redirect starts another turn.
 * The last challenge and its use count stay in the object, so later requests answer it from their
 * first try.
 */
#include "app/common/network/dav_transport.h"

#include "app/common/network/dav_exception.h"
#include "app/common/network/network_codes.h"
#include "app/models/record/coded_failure.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <stdexcept>

namespace network {

namespace {

constexpr std::chrono::milliseconds kSilence{60000};
constexpr int kMaxRedirects = 5;

// 301, 302, 307 and 308 repeat the request at the new place; 303 asks for a GET of another
// resource, which would not carry out a PUT or MKCOL, so it ends the request as a failure.
bool repeatsRequest(int status)
{
    return status == 301 || status == 302 || status == 307 || status == 308;
}

std::string cnonce()
{
    QByteArray bytes(8, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return bytes.toHex().toStdString();
}

} // namespace

bool isDavAddress(const std::string& uri)
{
    // StrictMode makes malformed text invalid where the tolerant default would try to repair it.
    const QUrl address(QString::fromStdString(uri).trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.host().isEmpty() &&
           (scheme == "http" || scheme == "https");
}

DAVTransport::DAVTransport(const std::string& uri, std::string user, std::string password,
                           const HttpOverrides* certificateRule)
    : m_user(std::move(user)), m_password(std::move(password)),
      m_base(QString::fromStdString(uri).trimmed(), QUrl::StrictMode),
      m_certificateRule(certificateRule)
{
    if (!isDavAddress(uri))
        throw records::CodedFailure(codes::kDavAddressInvalid, "Invalid WebDAV address: " + uri);
}

QUrl DAVTransport::resolve(const std::string& path, bool collection) const
{
    // Splitting without empty parts avoids doubled slashes: base path "/dav/" and "/Ombrel/a.zip"
    // give "/dav/Ombrel/a.zip". Of the base address only scheme, host, port and path are used; a
    // query is dropped.
    QStringList segments;
    for (const QString& piece : m_base.path().split('/', Qt::SkipEmptyParts))
        segments.append(piece);
    for (const QString& piece : QString::fromStdString(path).split('/', Qt::SkipEmptyParts))
        segments.append(piece);
    QUrl url;
    url.setScheme(m_base.scheme());
    url.setHost(m_base.host());
    url.setPort(m_base.port());
    url.setPath("/" + segments.join('/') + (collection && !segments.isEmpty() ? "/" : ""));
    return url;
}

std::optional<QByteArray> DAVTransport::authorization(const QByteArray& method, const QUrl& target,
                                                      const QUrl& first)
{
    // The comparison is with the request's first target, not with the hop before. An empty user
    // and password together mean that no header is sent.
    if (!sameOrigin(target, first) || (m_user.empty() && m_password.empty()))
        return std::nullopt;
    if (!m_challenge)
        return "Basic " + QByteArray::fromStdString(m_user + ":" + m_password).toBase64();
    // The count rises with each use of the nonce, as Digest requires. The uri that is hashed has
    // to be the encoded path and query of the request itself.
    ++m_nonceCount;
    std::string uri = target.path(QUrl::FullyEncoded).toStdString();
    if (target.hasQuery())
        uri += "?" + target.query(QUrl::FullyEncoded).toStdString();
    return QByteArray::fromStdString(
        m_challenge->answer(m_user, m_password, method.toStdString(), uri, m_nonceCount, cnonce()));
}

bool DAVTransport::acceptChallenge(const HttpResponse& response)
{
    for (const auto& [name, value] : response.headers) {
        if (name != "www-authenticate")
            continue;
        if (auto challenge = DigestChallenge::parse(value.toStdString())) {
            m_challenge = std::move(challenge);
            // A new nonce starts its own count, so the next answer sends 1.
            m_nonceCount = 0;
            return true;
        }
    }
    return false;
}

QCoro::Task<HttpResponse> DAVTransport::request(Call call)
{
    const QUrl first = resolve(call.path, call.collection);
    QUrl target = first;
    // One Digest retry per request: an expired nonce gets replaced, while a wrong password ends in
    // DAVException instead of looping.
    bool digestRetried = false;
    for (int attempt = 0;; ++attempt) {
        // The spec is moved into send, so each turn builds a new one from the call.
        HttpRequestSpec spec;
        spec.method = call.method;
        spec.url = target;
        spec.body = call.body;
        spec.silence = kSilence;
        spec.certificateRule = m_certificateRule;
        spec.headers = call.headers;
        if (auto header = authorization(call.method, target, first))
            spec.headers.append({"authorization", *header});
        HttpResponse response = co_await HttpExchange::send(m_client, std::move(spec));
        if (call.accepted.contains(response.statusCode))
            co_return response;
        if (response.statusCode == 401 && !digestRetried && acceptChallenge(response)) {
            digestRetried = true;
            continue;
        }
        const QByteArray location = response.header("location").value_or(QByteArray());
        const QUrl next = QUrl::fromEncoded(location, QUrl::StrictMode);
        // Attempts 0 to 4 may follow a redirect, so a redirect in the sixth answer is a failure. A
        // Digest retry uses up one of these attempts.
        if (repeatsRequest(response.statusCode) && !location.isEmpty() && next.isValid() &&
            attempt < kMaxRedirects) {
            // A relative location is resolved against the current target, so "/b" keeps the host
            // of the last hop.
            target = target.resolved(next);
            continue;
        }
        throw DAVException(call.method.toStdString(), call.path, response.statusCode,
                           response.reasonPhrase.toStdString());
    }
}

} // namespace network
