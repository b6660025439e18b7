#pragma once

#include "app/models/record/json_codec.h"

#include <functional>
#include <string>
#include <string_view>

namespace models {

// Turns a WebDAV password into its stored form and back. The codec belongs to the settings
// layer; the record only says where it applies.
using PasswordTransform = std::function<std::string(std::string_view)>;

// The WebDAV backup target, stored in the settings document with a scrambled password.
struct DAVProps {
    std::string uri;
    std::string user;
    std::string password;
    std::string fileName = "backup.zip";

    // "uri" and "user" are required; the stored password is handed to unscramble.
    [[nodiscard]] static DAVProps fromJson(const records::Json& json,
                                           const PasswordTransform& unscramble);
    // The password is written as scramble gives it.
    [[nodiscard]] records::Json toJson(const PasswordTransform& scramble) const;
    // Never shows the password.
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] std::size_t hash() const;
    friend bool operator==(const DAVProps&, const DAVProps&) = default;
};

} // namespace models
