#pragma once

#include "xboard_sdk/core/auth/token_storage.h"

namespace xboard {

// Keeps the token for the life of the process only.
class MemoryTokenStorage final : public TokenStorage {
public:
    QCoro::Task<void> init() override { co_return; }
    // A copy: QCoro's return_value moves from any non-const lvalue it is given, a member too.
    QCoro::Task<std::optional<std::string>> readToken() override
    {
        co_return std::optional<std::string>(m_token);
    }
    QCoro::Task<void> writeToken(std::string token) override
    {
        m_token = std::move(token);
        co_return;
    }
    QCoro::Task<void> deleteToken() override
    {
        m_token.reset();
        co_return;
    }

private:
    std::optional<std::string> m_token;
};

} // namespace xboard
