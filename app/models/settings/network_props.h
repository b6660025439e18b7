#pragma once

#include "app/models/record/record_fields.h"
#include "app/models/settings/password_form.h"

#include <string>
#include <vector>

namespace models {

// The user name and password the proxy core asks of its clients.
struct AuthenticationProps {
    bool enable = false;
    std::string username;
    // Plain in memory; the JSON form holds the stored form of the password.
    std::string password;

    static constexpr auto fields()
    {
        using R = AuthenticationProps;
        using records::field;
        return records::fields("AuthenticationProps", field("enable", &R::enable),
                               field("username", &R::username),
                               field("password", &R::password).secret());
    }
    [[nodiscard]] static AuthenticationProps fromJson(const records::Json& json,
                                                      const PasswordForm& form);
    [[nodiscard]] records::Json toJson(const PasswordForm& form) const;
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const AuthenticationProps&, const AuthenticationProps&) = default;

    // "user:password" when enabled with a user name (an empty password still counts), else
    // nothing.
    [[nodiscard]] std::vector<std::string> toCredentials() const;
};

// The system proxy and what it bypasses, private routes, system DNS and authentication.
struct NetworkProps {
    bool systemProxy = true;
    std::vector<std::string> bypassDomain = defaultBypassDomain();
    bool bypassPrivateRoute = true;
    bool autoSetSystemDns = true;
    bool appendSystemDns = false;
    AuthenticationProps authentication;

    // Local and private host patterns, in the order the system proxy receives them.
    [[nodiscard]] static const std::vector<std::string>& defaultBypassDomain();

    static constexpr auto fields()
    {
        using R = NetworkProps;
        using records::field;
        return records::fields("NetworkProps", field("systemProxy", &R::systemProxy),
                               field("bypassDomain", &R::bypassDomain),
                               field("bypassPrivateRoute", &R::bypassPrivateRoute),
                               field("autoSetSystemDns", &R::autoSetSystemDns),
                               field("appendSystemDns", &R::appendSystemDns),
                               field("authentication", &R::authentication));
    }
    [[nodiscard]] static NetworkProps fromJson(const records::Json& json, const PasswordForm& form);
    [[nodiscard]] records::Json toJson(const PasswordForm& form) const;
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const NetworkProps&, const NetworkProps&) = default;
};

} // namespace models
