#pragma once

#include "xboard_sdk/core/http/http_failure.h"
#include "xboard_sdk/core/http/request_options.h"

#include <QCoroTask>

#include <string>

namespace xboard {

class TokenManager;

// Attaches the bearer token to every non-public request, refuses requests of a replaced
// session, and ends the session when the panel says the login expired.
class AuthInterceptor final {
public:
    explicit AuthInterceptor(TokenManager& tokens) : m_tokens(tokens) {}

    [[nodiscard]] static bool isPublicPath(const std::string& path);
    [[nodiscard]] static bool isAuthFailure(const HttpFailure& failure);

    // Throws a not-dispatched cancellation when the request may not be sent.
    QCoro::Task<void> onRequest(RequestOptions& options);
    QCoro::Task<void> onError(RequestOptions options, HttpFailure failure);

private:
    TokenManager& m_tokens;
};

} // namespace xboard
