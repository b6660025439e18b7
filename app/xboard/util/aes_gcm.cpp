/*
 * Seals and opens byte arrays with AES-256-GCM through OpenSSL, and supplies the digest and random
 * bytes that go with it. Opening and sealing both get a fresh cipher context, pass through the
 * same start-up step, run the text, then finish with the tag: checked when opening, fetched when
 * sealing. No state outlives a call. Opening answers a failed step with none, while sealing
 * throws.
 */
#include "app/xboard/util/aes_gcm.h"
#include "app/models/record/coded_failure.h"
#include "app/xboard/models/xboard_codes.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace xbpanel {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The owning pointer frees the context on every early return and throw in the callers. An
// allocation failure throws, so it is not mistaken for the empty answer that means a box did not
// open.
CipherContext newContext()
{
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw std::bad_alloc();
    return context;
}

// Read-only view: constData() does not detach, so no copy is made of a shared array.
auto bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

// Writable view: data() detaches first, so OpenSSL writes into this array's own buffer and not
// into one shared with another QByteArray.
auto bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

// Starts a cipher over the key and a 12-byte nonce and feeds the additional data.
bool begin(EVP_CIPHER_CTX* context, int encrypt, const AesKey& key, const QByteArray& nonce,
           const QByteArray& aad)
{
    int length = 0;
    // The order is fixed: the cipher is chosen first, then the nonce length, and only then are key
    // and nonce loaded, because the nonce is read with the length in force. Additional data must
    // go in before any text; the null output pointer marks it as such.
    return EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt) == 1 &&
           EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, int(nonce.size()), nullptr) == 1 &&
           EVP_CipherInit_ex(context, nullptr, nullptr, key.data(), bytes(nonce), encrypt) == 1 &&
           (aad.isEmpty() ||
            EVP_CipherUpdate(context, nullptr, &length, bytes(aad), int(aad.size())) == 1);
}

} // namespace

std::optional<SealedBox> SealedBox::split(const QByteArray& bytes)
{
    // The shortest accepted input is 12 + 16 = 28 bytes and gives an empty ciphertext. With 40
    // bytes, the nonce is bytes 0 to 11, the ciphertext 12 to 23 and the tag 24 to 39.
    if (bytes.size() < kGcmNonceLength + kGcmTagLength)
        return std::nullopt;
    return SealedBox{
        .nonce = bytes.first(kGcmNonceLength),
        .ciphertext = bytes.mid(kGcmNonceLength, bytes.size() - kGcmNonceLength - kGcmTagLength),
        .tag = bytes.last(kGcmTagLength),
    };
}

std::optional<QByteArray> aesGcmOpen(const AesKey& key, const SealedBox& box, const QByteArray& aad)
{
    // The box is a plain struct that can be filled without split(), and OpenSSL itself would take
    // other nonce lengths and shorter tags, so both sizes are checked here.
    if (box.nonce.size() != kGcmNonceLength || box.tag.size() != kGcmTagLength)
        return std::nullopt;
    CipherContext context = newContext();
    if (!begin(context.get(), 0, key, box.nonce, aad))
        return std::nullopt;
    QByteArray plaintext(box.ciphertext.size(), Qt::Uninitialized);
    int length = 0;
    if (!box.ciphertext.isEmpty() &&
        EVP_DecryptUpdate(context.get(), bytes(plaintext), &length, bytes(box.ciphertext),
                          int(box.ciphertext.size())) != 1)
        return std::nullopt;
    // The control call takes a non-const pointer, so it is given a local copy of the tag.
    QByteArray tag = box.tag;
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, int(tag.size()), bytes(tag)) != 1)
        return std::nullopt;
    int finalLength = 0;
    // The decrypted bytes are unverified until this call compares the tag, which must be set
    // beforehand. Returning the plaintext any earlier would hand out altered data.
    if (EVP_DecryptFinal_ex(context.get(), bytes(plaintext) + length, &finalLength) != 1)
        return std::nullopt;
    plaintext.truncate(length + finalLength);
    return plaintext;
}

SealedBox aesGcmSeal(const AesKey& key, const QByteArray& nonce, const QByteArray& plaintext,
                     const QByteArray& aad)
{
    // A wrong length is a caller's mistake, hence a logic_error and not a coded failure. The
    // caller must also never use one nonce twice under the same key, since that breaks GCM.
    if (nonce.size() != kGcmNonceLength)
        throw std::logic_error("AES-GCM needs a 12-byte nonce");
    CipherContext context = newContext();
    SealedBox box{.nonce = nonce,
                  .ciphertext = QByteArray(plaintext.size(), Qt::Uninitialized),
                  .tag = QByteArray(kGcmTagLength, Qt::Uninitialized)};
    int length = 0;
    int finalLength = 0;
    // The chain stops at the first failing step. The tag exists only after the final call, so it
    // is fetched last.
    const bool sealed =
        begin(context.get(), 1, key, nonce, aad) &&
        (plaintext.isEmpty() || EVP_EncryptUpdate(context.get(), bytes(box.ciphertext), &length,
                                                  bytes(plaintext), int(plaintext.size())) == 1) &&
        EVP_EncryptFinal_ex(context.get(), bytes(box.ciphertext) + length, &finalLength) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, int(kGcmTagLength),
                            bytes(box.tag)) == 1;
    if (!sealed)
        throw records::CodedFailure(xbpanel::codes::kSealFailed, "AES-GCM sealing failed");
    box.ciphertext.truncate(length + finalLength);
    return box;
}

SealedBox aesGcmSealFresh(const AesKey& key, const QByteArray& plaintext, const QByteArray& aad)
{
    return aesGcmSeal(key, secureRandomBytes(kGcmNonceLength), plaintext, aad);
}

QByteArray sha256(const QByteArray& data)
{
    QByteArray digest(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    SHA256(bytes(data), std::size_t(data.size()), bytes(digest));
    return digest;
}

QByteArray secureRandomBytes(qsizetype count)
{
    QByteArray random(count, Qt::Uninitialized);
    // A failure throws, because the array is uninitialised and must not pass for random bytes. A
    // count of zero gives an empty array without asking the source.
    if (count > 0 && RAND_bytes(bytes(random), int(count)) != 1)
        throw records::CodedFailure(xbpanel::codes::kRandomSourceFailed,
                                    "The secure random source failed");
    return random;
}

} // namespace xbpanel
