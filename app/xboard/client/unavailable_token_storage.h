#pragma once

#include "xboard_sdk/core/auth/token_storage.h"

namespace xbpanel::client {

// The storage of a build without a usable key: no login survives the run.
class UnavailableTokenStorage final : public xboard::TokenStorage {
public:
    QCoro::Task<void> init() override;
    QCoro::Task<std::optional<std::string>> readToken() override;
    // Both throw TokenStorageError "Token storage configuration unavailable".
    QCoro::Task<void> writeToken(std::string token) override;
    QCoro::Task<void> deleteToken() override;
};

} // namespace xbpanel::client
