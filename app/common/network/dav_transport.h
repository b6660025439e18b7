#pragma once

#include "app/common/network/digest_challenge.h"
#include "app/common/network/http_exchange.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QUrl>

#include <optional>
#include <set>
#include <string>

namespace network {

// True when uri is an http or https address with a host, the only addresses a WebDAV server is
// reached at.
[[nodiscard]] bool isDavAddress(const std::string& uri);

// The HTTP side of the WebDAV client: resolves paths under the configured address, answers
// Basic or Digest authentication, and follows redirects itself so that credentials never
// leave the configured origin. Any status outside the accepted set ends in DAVException.
class DAVTransport final {
public:
    // Throws a CodedFailure kDavAddressInvalid for an address that does not parse. An untrusted
    // certificate is left to `certificateRule`, which must outlive the transport; none refuses
    // it.
    DAVTransport(const std::string& uri, std::string user, std::string password,
                 const HttpOverrides* certificateRule);

    struct Call {
        QByteArray method;
        std::string path;
        std::set<int> accepted;
        QByteArray body;
        bool collection = false;
        HttpHeaders headers;
    };

    [[nodiscard]] QCoro::Task<HttpResponse> request(Call call);

    [[nodiscard]] QUrl resolve(const std::string& path, bool collection) const;

private:
    [[nodiscard]] std::optional<QByteArray> authorization(const QByteArray& method,
                                                          const QUrl& target, const QUrl& first);
    bool acceptChallenge(const HttpResponse& response);

    std::string m_user;
    std::string m_password;
    QUrl m_base;
    const HttpOverrides* m_certificateRule;
    QNetworkAccessManager m_client;
    std::optional<DigestChallenge> m_challenge;
    int m_nonceCount = 0;
};

} // namespace network
