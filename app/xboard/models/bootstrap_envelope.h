#pragma once

#include "app/models/record/json_codec.h"

#include <optional>
#include <string>

namespace xbpanel {

// A sealed bootstrap document: base64 of nonce | ciphertext | tag, with its layout version.
struct BootstrapEnvelope {
    long long schemaVersion = 1;
    std::string encrypted;

    bool operator==(const BootstrapEnvelope&) const = default;

    // The envelope's own form, exactly {"schema_version", "encrypted"}: what the local cache
    // and the fallback asset hold. Reading needs a number and a text (BootstrapFormatError).
    [[nodiscard]] static BootstrapEnvelope fromJson(const records::Json& object);
    [[nodiscard]] records::Json toJson() const;
    [[nodiscard]] std::string toString() const;
};

// A JSON object naming its ciphertext and version under any of the accepted keys, matched
// without regard to case; none when there is no text ciphertext.
[[nodiscard]] std::optional<BootstrapEnvelope> envelopeFromJsonText(const std::string& text);
// Bare base64 (whitespace, URL-safe letters and missing padding tolerated) of at least a
// nonce and a tag; version 1 with the normalised text.
[[nodiscard]] std::optional<BootstrapEnvelope> envelopeFromBase64Text(const std::string& text);

} // namespace xbpanel
