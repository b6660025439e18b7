#pragma once

#include <optional>
#include <string>

namespace xboard {

enum class AuthState { Unauthenticated, Authenticated };
enum class AuthSessionChangeReason { SignedIn, SignedOut, Expired };

// "AuthState.unauthenticated", "AuthSessionChangeReason.signedIn", ...
[[nodiscard]] std::string toText(AuthState state);
[[nodiscard]] std::string toText(AuthSessionChangeReason reason);

// Names one session: every sign-in, sign-out and expiry gives a new, larger revision.
struct AuthSessionSnapshot {
    long long revision = 0;
    AuthState state = AuthState::Unauthenticated;
    bool operator==(const AuthSessionSnapshot&) const = default;
};

struct AuthSessionChange {
    AuthSessionSnapshot previous;
    AuthSessionSnapshot current;
    AuthSessionChangeReason reason = AuthSessionChangeReason::SignedIn;
    bool operator==(const AuthSessionChange&) const = default;
};

// The token and the revision it belongs to, read together.
struct AuthRequestCredentials {
    std::optional<std::string> token;
    long long revision = 0;
};

} // namespace xboard
