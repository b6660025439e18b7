#pragma once

#include "app/xboard/services/subscription/subscription_session_closer.h"

#include "xboard_sdk/core/auth/token_storage.h"

#include <QCoroTask>

#include <optional>
#include <stdexcept>
#include <string>

namespace xbpanel::testing {

// Keeps the panel token in memory, so that a test signs in without the system's key store.
class MemoryTokenStorage final : public xboard::TokenStorage {
public:
    std::optional<std::string> token;
    // Makes the next deletions fail, as a locked key store would.
    bool deletionsFail = false;

    QCoro::Task<void> init() override { co_return; }
    // A copy: QCoro's return_value moves from any non-const lvalue it is given, a member too.
    QCoro::Task<std::optional<std::string>> readToken() override
    {
        co_return std::optional<std::string>(token);
    }
    QCoro::Task<void> writeToken(std::string value) override
    {
        token = value;
        co_return;
    }
    QCoro::Task<void> deleteToken() override
    {
        if (deletionsFail)
            throw std::runtime_error("the key store is locked");
        token.reset();
        co_return;
    }
};

// Ends a session without touching any profile.
class SilentSessionCloser final : public SubscriptionSessionCloser {
public:
    QCoro::Task<void> cleanupSession(std::string) override { co_return; }
    QCoro::Task<void> endSession() override { co_return; }
};

} // namespace xbpanel::testing
