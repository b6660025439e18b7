#pragma once

#include <optional>
#include <string>

namespace xbpanel {

inline constexpr char kAnonymousOwner[] = "anon";

// Names one panel account without revealing its token: "anon" without a token, else the first
// 8 hexadecimal digits (lower case) of the SHA-256 digest of the token's UTF-8 bytes. A leading
// "Bearer" scheme (any case) and white space are not part of the token. Everything kept per
// account is keyed by this one function.
[[nodiscard]] std::string userIdHashOf(const std::optional<std::string>& accessToken);

} // namespace xbpanel
