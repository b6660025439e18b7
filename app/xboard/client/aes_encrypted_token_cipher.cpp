#include "app/xboard/client/aes_encrypted_token_cipher.h"

#include "app/xboard/models/xboard_codes.h"
#include "app/xboard/util/aes_gcm.h"

#include <QStringDecoder>

namespace xbpanel::client {

std::string AesEncryptedSharedPrefsTokenStorage::encrypt(const std::string& token) const
{
    return aesGcmSealFresh(m_key, QByteArray::fromStdString(token))
        .joined()
        .toBase64()
        .toStdString();
}

records::Result<std::string>
AesEncryptedSharedPrefsTokenStorage::decrypt(const std::string& blob) const
{
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(blob),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const std::optional<SealedBox> box = decoded ? SealedBox::split(decoded.decoded) : std::nullopt;
    const std::optional<QByteArray> plaintext = box ? aesGcmOpen(m_key, *box) : std::nullopt;
    using Decrypted = records::Result<std::string>;
    if (!plaintext)
        return Decrypted::failure(codes::kTokenDecryptFailed, "Stored token does not decrypt");
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(*plaintext);
    if (utf8.hasError())
        return Decrypted::failure(codes::kTokenDecryptFailed, "Stored token is not UTF-8");
    return text.toStdString();
}

} // namespace xbpanel::client
