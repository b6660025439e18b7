/*
 * Reads a Digest challenge from a header value and computes the matching answer with MD5. Realm
 * and nonce are kept just as the server sent them, because the answer both hashes and echoes them
 * and the server checks one against the other.
 */
#include "app/common/network/digest_challenge.h"

#include "app/common/md5_hex.h"

#include <QRegularExpression>
#include <QString>

#include <cstdio>

namespace network {

std::optional<DigestChallenge> DigestChallenge::parse(const std::string& value)
{
    const QString text = QString::fromStdString(value);
    const qsizetype start = text.toLower().indexOf("digest");
    if (start < 0)
        return std::nullopt;
    static const QRegularExpression parameter(R"re((\w+)\s*=\s*(?:"([^"]*)"|([^\s,]+)))re");
    DigestChallenge challenge;
    bool hasNonce = false;
    QString qopList;
    auto matches = parameter.globalMatch(text, start + 6);
    while (matches.hasNext()) {
        const auto match = matches.next();
        const QString name = match.captured(1).toLower();
        // Group 2 is the quoted form and group 3 the bare one. The start offset tells a quoted
        // empty value, as in realm="", from a group that took no part in the match.
        const std::string parameterValue =
            (match.capturedStart(2) >= 0 ? match.captured(2) : match.captured(3)).toStdString();
        if (name == "realm")
            challenge.realm = parameterValue;
        else if (name == "nonce") {
            challenge.nonce = parameterValue;
            hasNonce = true;
        } else if (name == "opaque")
            challenge.opaque = parameterValue;
        else if (name == "algorithm")
            challenge.algorithm = parameterValue;
        else if (name == "qop")
            qopList = QString::fromStdString(parameterValue);
    }
    // Without a nonce there is nothing to answer; a missing realm just stays empty.
    if (!hasNonce)
        return std::nullopt;
    // A missing algorithm means MD5. SHA-256 or MD5-sess is refused, since answer computes plain
    // MD5 only.
    if (challenge.algorithm && QString::fromStdString(*challenge.algorithm).toUpper() != "MD5")
        return std::nullopt;
    // The server may offer a list: "auth,auth-int" gives "auth".
    for (const QString& entry : qopList.split(','))
        if (entry.trimmed().toLower() == "auth")
            challenge.qop = "auth";
    return challenge;
}

std::string DigestChallenge::answer(const std::string& user, const std::string& password,
                                    const std::string& method, const std::string& uri,
                                    int nonceCount, const std::string& cnonce) const
{
    const std::string ha1 = common::md5Hex(user + ":" + realm + ":" + password);
    const std::string ha2 = common::md5Hex(method + ":" + uri);
    // Eight hex digits and the terminator: count 10 becomes "0000000a". The same text goes into
    // the hash and the header, which have to agree.
    char nc[9];
    std::snprintf(nc, sizeof nc, "%08x", static_cast<unsigned>(nonceCount));
    // With qop the count and cnonce enter the hash; without it neither is hashed or sent.
    const std::string response =
        qop ? common::md5Hex(ha1 + ":" + nonce + ":" + nc + ":" + cnonce + ":" + *qop + ":" + ha2)
            : common::md5Hex(ha1 + ":" + nonce + ":" + ha2);
    std::string header = "Digest username=\"" + user + "\", realm=\"" + realm + "\", nonce=\"" +
                         nonce + "\", uri=\"" + uri + "\", response=\"" + response + "\"";
    if (algorithm)
        header += ", algorithm=" + *algorithm;
    if (opaque)
        header += ", opaque=\"" + *opaque + "\"";
    if (qop)
        header += ", qop=auth, nc=" + std::string(nc) + ", cnonce=\"" + cnonce + "\"";
    return header;
}

} // namespace network
