#pragma once

#include <QCoroTask>

#include <optional>
#include <string>

namespace xboard {

// Where the access token persists. Every operation may fail by throwing.
class TokenStorage {
public:
    virtual ~TokenStorage() = default;
    // Completes when the storage can be used.
    virtual QCoro::Task<void> init() = 0;
    virtual QCoro::Task<std::optional<std::string>> readToken() = 0;
    virtual QCoro::Task<void> writeToken(std::string token) = 0;
    virtual QCoro::Task<void> deleteToken() = 0;
};

} // namespace xboard
