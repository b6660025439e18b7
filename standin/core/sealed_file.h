#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <optional>
#include <string>

namespace standin {

// The stand-in's form of an age-encrypted file. It is not encryption: the armored body is an
// HMAC-SHA256 of the text under the secret key, then the text, so that opening it needs the key
// it was sealed with and a wrong key is refused, as the real core refuses it. Tests seal their
// fixtures with the same function.
inline constexpr const char* kSealBegin = "-----BEGIN AGE ENCRYPTED FILE-----";
inline constexpr const char* kSealEnd = "-----END AGE ENCRYPTED FILE-----";
inline constexpr int kSealTagSize = 32;

inline QByteArray sealTag(const QByteArray& text, const std::string& key)
{
    return QMessageAuthenticationCode::hash(text, QByteArray::fromStdString(key),
                                            QCryptographicHash::Sha256);
}

inline QByteArray sealFile(const QByteArray& text, const std::string& key)
{
    const QByteArray body = (sealTag(text, key) + text).toBase64();
    QByteArray armored = QByteArray(kSealBegin) + '\n';
    for (qsizetype at = 0; at < body.size(); at += 64)
        armored += body.mid(at, 64) + '\n';
    return armored + kSealEnd + '\n';
}

// The text, or none when the content is not sealed or the key is not the one it was sealed with.
inline std::optional<QByteArray> openSealedFile(const QByteArray& content, const std::string& key)
{
    const QByteArray trimmed = content.trimmed();
    if (!trimmed.startsWith(kSealBegin) || !trimmed.endsWith(kSealEnd))
        return std::nullopt;
    const QByteArray body =
        trimmed.mid(qsizetype(qstrlen(kSealBegin)),
                    trimmed.size() - qsizetype(qstrlen(kSealBegin)) - qsizetype(qstrlen(kSealEnd)));
    const auto decoded = QByteArray::fromBase64Encoding(
        body.simplified().replace(' ', QByteArray()), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < kSealTagSize)
        return std::nullopt;
    const QByteArray text = decoded.decoded.mid(kSealTagSize);
    if (decoded.decoded.left(kSealTagSize) != sealTag(text, key))
        return std::nullopt;
    return text;
}

} // namespace standin
