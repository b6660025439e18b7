#pragma once

#include "app/models/record/result.h"
#include "app/xboard/config/xboard_config.h"

#include <string>

namespace xbpanel::client {

// The cipher of the fallback token copy: standard base64 of nonce | ciphertext | tag under
// AES-256-GCM with a fresh 12-byte nonce per encryption and no additional data. The key type
// admits only 32 bytes.
class AesEncryptedSharedPrefsTokenStorage final {
public:
    explicit AesEncryptedSharedPrefsTokenStorage(const AesKey& key) : m_key(key) {}

    [[nodiscard]] std::string encrypt(const std::string& token) const;
    // The token, or an error coded kTokenDecryptFailed for a blob that does not open or is not
    // UTF-8: the caller drops such a copy.
    [[nodiscard]] records::Result<std::string> decrypt(const std::string& blob) const;

private:
    AesKey m_key;
};

} // namespace xbpanel::client
