#include "app/xboard/services/endpoints/bootstrap_decryptor.h"

#include "app/xboard/config/envelope_labels.h"
#include "app/xboard/util/aes_gcm.h"

#include <QString>

#include <exception>

namespace xbpanel {
namespace {

BootstrapDecryptResult failed(BootstrapDecryptFailure failure)
{
    return {std::nullopt, failure};
}

} // namespace

RawDecryptResult BootstrapDecryptor::open(const std::string& aad,
                                          const std::string& encrypted) const
{
    if (!m_key)
        return {std::nullopt, BootstrapDecryptFailure::NoKey};
    const QByteArray text = QString::fromStdString(encrypted).trimmed().toLatin1();
    const auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    const std::optional<SealedBox> box = decoded ? SealedBox::split(decoded.decoded) : std::nullopt;
    if (!box)
        return {std::nullopt, BootstrapDecryptFailure::MalformedCiphertext};
    std::optional<QByteArray> plaintext = aesGcmOpen(*m_key, *box, QByteArray::fromStdString(aad));
    if (!plaintext)
        return {std::nullopt, BootstrapDecryptFailure::DecryptError};
    return {std::move(plaintext), std::nullopt};
}

BootstrapDecryptResult BootstrapDecryptor::decrypt(const BootstrapEnvelope& envelope) const
{
    if (envelope.schemaVersion < 1)
        return failed(BootstrapDecryptFailure::SchemaIncompatible);
    const RawDecryptResult opened = open(kBootstrapEnvelopeLabel, envelope.encrypted);
    if (!opened.plaintext)
        return failed(*opened.failure);
    // The JSON reader refuses malformed UTF-8, so a plaintext that is not UTF-8 fails here too.
    const records::Json document =
        records::Json::parse(opened.plaintext->toStdString(), nullptr, false);
    if (!document.is_object())
        return failed(BootstrapDecryptFailure::PayloadParseError);
    BootstrapPayload payload;
    try {
        payload = BootstrapPayload::fromJson(document).sanitized();
    } catch (const std::exception&) {
        return failed(BootstrapDecryptFailure::PayloadParseError);
    }
    if (!payload.isUsable())
        return failed(BootstrapDecryptFailure::PayloadEmpty);
    return {std::move(payload), std::nullopt};
}

} // namespace xbpanel
