#pragma once

#include "app/models/record/wire_enum.h"
#include "app/xboard/config/xboard_config.h"
#include "app/xboard/models/bootstrap_envelope.h"
#include "app/xboard/models/bootstrap_payload.h"

#include <QByteArray>

#include <optional>
#include <string>

namespace xbpanel {

// Why an envelope gave no payload; the wire text is what the crash-report tag
// "bootstrap.decryption_failure" carries.
enum class BootstrapDecryptFailure {
    SchemaIncompatible,
    MalformedCiphertext,
    DecryptError,
    PayloadParseError,
    PayloadEmpty,
    NoKey,
};

constexpr auto wireTable(BootstrapDecryptFailure)
{
    using enum BootstrapDecryptFailure;
    return records::wires<BootstrapDecryptFailure>({{SchemaIncompatible, "schema_incompatible"},
                                                    {MalformedCiphertext, "malformed_ciphertext"},
                                                    {DecryptError, "decrypt_error"},
                                                    {PayloadParseError, "payload_parse_error"},
                                                    {PayloadEmpty, "payload_empty"},
                                                    {NoKey, "no_key"}});
}

// Exactly one of the two is set.
struct RawDecryptResult {
    std::optional<QByteArray> plaintext;
    std::optional<BootstrapDecryptFailure> failure;
};

struct BootstrapDecryptResult {
    std::optional<BootstrapPayload> payload;
    std::optional<BootstrapDecryptFailure> failure;
};

// Opens sealed panel documents: base64 of a 12-byte nonce, the ciphertext and a 16-byte tag,
// under AES-256-GCM with a fixed label as additional data.
class BootstrapDecryptor final {
public:
    explicit BootstrapDecryptor(std::optional<AesKey> key) : m_key(key) {}

    [[nodiscard]] RawDecryptResult open(const std::string& aad, const std::string& encrypted) const;
    // Opens with the bootstrap label and reads a usable, sanitized payload.
    [[nodiscard]] BootstrapDecryptResult decrypt(const BootstrapEnvelope& envelope) const;

private:
    std::optional<AesKey> m_key;
};

} // namespace xbpanel
