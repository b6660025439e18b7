#pragma once

#include "app/xboard/config/xboard_config.h"

#include <QByteArray>

#include <optional>

namespace xbpanel {

inline constexpr qsizetype kGcmNonceLength = 12;
inline constexpr qsizetype kGcmTagLength = 16;

// The parts of an AES-256-GCM sealed box: nonce | ciphertext | tag.
struct SealedBox {
    QByteArray nonce;
    QByteArray ciphertext;
    QByteArray tag;

    // None when the bytes are shorter than a nonce and a tag.
    [[nodiscard]] static std::optional<SealedBox> split(const QByteArray& bytes);
    [[nodiscard]] QByteArray joined() const { return nonce + ciphertext + tag; }
};

// AES-256-GCM with 12-byte nonces and 16-byte tags. Opening answers none for any failure:
// a wrong key, altered bytes, a nonce or tag of another length.
[[nodiscard]] std::optional<QByteArray> aesGcmOpen(const AesKey& key, const SealedBox& box,
                                                   const QByteArray& aad = {});
// Seals under the given 12-byte nonce.
[[nodiscard]] SealedBox aesGcmSeal(const AesKey& key, const QByteArray& nonce,
                                   const QByteArray& plaintext, const QByteArray& aad = {});
// Seals under a fresh nonce from the system's secure random source.
[[nodiscard]] SealedBox aesGcmSealFresh(const AesKey& key, const QByteArray& plaintext,
                                        const QByteArray& aad = {});

[[nodiscard]] QByteArray sha256(const QByteArray& bytes);
// Bytes from the system's secure random source.
[[nodiscard]] QByteArray secureRandomBytes(qsizetype count);

} // namespace xbpanel
