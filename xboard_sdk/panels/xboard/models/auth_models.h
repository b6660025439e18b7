#pragma once

#include "xboard_sdk/core/json.h"

#include <optional>
#include <string>

namespace xboard {

// The login reply's data; the access token is "auth_data" when present, else "token".
struct LoginData {
    std::optional<std::string> token;
    std::optional<std::string> authData;
    std::optional<Json> user;

    bool operator==(const LoginData&) const = default;
    [[nodiscard]] static LoginData fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::size_t hash() const;
};

struct VerificationCodeResponse {
    bool success = false;
    std::optional<std::string> message;

    bool operator==(const VerificationCodeResponse&) const = default;
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::size_t hash() const;
};

} // namespace xboard
