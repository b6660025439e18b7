#pragma once

#include <optional>
#include <string>

namespace network {

// An HTTP Digest challenge the client can answer: MD5 only, qop "auth" or none.
struct DigestChallenge {
    std::string realm;
    std::string nonce;
    std::optional<std::string> qop;
    std::optional<std::string> opaque;
    std::optional<std::string> algorithm;

    // None for a value that is not a usable Digest challenge.
    [[nodiscard]] static std::optional<DigestChallenge> parse(const std::string& value);

    // The "Digest ..." header value for one request; `cnonce` is fresh per request.
    [[nodiscard]] std::string answer(const std::string& user, const std::string& password,
                                     const std::string& method, const std::string& uri,
                                     int nonceCount, const std::string& cnonce) const;
};

} // namespace network
