/*
 * Builds keys and bootstrap envelopes for tests: the plaintext is sealed under the given key and
 * label, and the joined box is stored in the envelope as Base64 text.
 */
#pragma once

#include "app/xboard/config/envelope_labels.h"
#include "app/xboard/models/bootstrap_envelope.h"
#include "app/xboard/util/aes_gcm.h"

#include <string>

namespace xbpanel::test {

// The same byte gives the same key, so another byte gives a key that does not match.
inline AesKey keyFilledWith(std::uint8_t byte)
{
    AesKey key;
    key.fill(byte);
    return key;
}

inline BootstrapEnvelope sealedEnvelope(const AesKey& key, const std::string& plaintext,
                                        const char* label = kBootstrapEnvelopeLabel)
{
    const SealedBox box = aesGcmSealFresh(key, QByteArray::fromStdString(plaintext), label);
    return {1, box.joined().toBase64().toStdString()};
}

inline const std::string kUsablePayload = R"({
    "api_endpoints": [{"url": "https://api.one/", "region": "cn"}],
    "subscription_endpoints": ["https://sub.one"],
    "next_bootstrap_urls": ["https://next.one/config.json"]})";

} // namespace xbpanel::test
