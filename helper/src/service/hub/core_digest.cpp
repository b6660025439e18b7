#include "helper/src/service/hub/core_digest.h"

#include "helper/src/platform/core_file.h"
#include "helper/src/platform/lower_hex.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace helper {

std::string sha256Hex(CoreFile& file)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA256 is not available");
    std::array<char, 4096> chunk;
    for (;;) {
        const std::size_t count = file.read(chunk.data(), chunk.size());
        if (count == 0)
            break;
        EVP_DigestUpdate(context.get(), chunk.data(), count);
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest.data(), &length);

    return lowerHex(std::span(digest.data(), length));
}

} // namespace helper
