#include "xboard_sdk/core/auth/token_manager.h"

#include "xboard_sdk/core/auth/token_storage.h"
#include "xboard_sdk/core/logging/sdk_logger.h"

#include <QPointer>

namespace xboard {
namespace {

long long& revisionCounter()
{
    static long long counter = 0;
    return counter;
}

} // namespace

std::string toText(AuthState state)
{
    return state == AuthState::Authenticated ? "AuthState.authenticated"
                                             : "AuthState.unauthenticated";
}

std::string toText(AuthSessionChangeReason reason)
{
    switch (reason) {
    case AuthSessionChangeReason::SignedIn:
        return "AuthSessionChangeReason.signedIn";
    case AuthSessionChangeReason::SignedOut:
        return "AuthSessionChangeReason.signedOut";
    case AuthSessionChangeReason::Expired:
        break;
    }
    return "AuthSessionChangeReason.expired";
}

TokenManager::TokenManager(std::shared_ptr<TokenStorage> storage) : m_storage(std::move(storage))
{
    m_ready = reactive::SharedCompleter<void>::start(initializeTokenState());
    m_operations = std::make_unique<SerialQueue>(m_ready);
}

TokenManager::~TokenManager() = default;

long long TokenManager::nextRevision()
{
    return ++revisionCounter();
}

void TokenManager::resetRevisionCounter()
{
    revisionCounter() = 0;
}

QCoro::Task<void> TokenManager::initializeTokenState()
{
    // Runs from the constructor; the storage outlives it because the manager owns it.
    auto storage = m_storage;
    QPointer<TokenManager> self(this);
    std::optional<std::string> token;
    try {
        co_await storage->init();
        token = co_await storage->readToken();
    } catch (const std::exception& error) {
        SdkLogger::error("[TokenManager] _initializeTokenState failed", std::string(error.what()));
        co_return;
    }
    if (!self || !token || token->empty())
        co_return;
    m_token = std::move(token);
    m_snapshot = {nextRevision(), AuthState::Authenticated};
    Q_EMIT stateChanged(AuthState::Authenticated);
}

void TokenManager::transition(AuthState state, AuthSessionChangeReason reason)
{
    const AuthSessionSnapshot previous = m_snapshot;
    m_snapshot = {nextRevision(), state};
    if (previous.state != state)
        Q_EMIT stateChanged(state);
    Q_EMIT sessionChanged({previous, m_snapshot, reason});
}

QCoro::Task<std::optional<std::string>> TokenManager::getToken()
{
    // A copy: QCoro's return_value moves from any non-const lvalue it is given, a member too.
    return m_operations->run<std::optional<std::string>>(
        [this]() -> QCoro::Task<std::optional<std::string>> {
            co_return std::optional<std::string>(m_token);
        });
}

QCoro::Task<AuthRequestCredentials> TokenManager::credentials()
{
    return m_operations->run<AuthRequestCredentials>(
        [this]() -> QCoro::Task<AuthRequestCredentials> {
            co_return AuthRequestCredentials{m_token, m_snapshot.revision};
        });
}

QCoro::Task<std::optional<AuthSessionSnapshot>> TokenManager::setTokenIfCurrent(std::string token,
                                                                                long long expected)
{
    return m_operations->run<std::optional<AuthSessionSnapshot>>(
        [this, token = std::move(token),
         expected]() -> QCoro::Task<std::optional<AuthSessionSnapshot>> {
            if (m_snapshot.revision != expected)
                co_return std::nullopt;
            std::string normalized = token;
            if (normalized.starts_with("Bearer "))
                normalized.erase(0, 7);
            co_await m_storage->writeToken(normalized);
            const bool empty = normalized.empty();
            m_token = std::move(normalized);
            transition(empty ? AuthState::Unauthenticated : AuthState::Authenticated,
                       AuthSessionChangeReason::SignedIn);
            // QCoro's task moves from a non-const lvalue given to co_return, so the member
            // leaves through a copy.
            const AuthSessionSnapshot current = m_snapshot;
            co_return current;
        });
}

QCoro::Task<bool> TokenManager::clearTokenIfCurrent(long long expected)
{
    return m_operations->run<bool>([this, expected]() -> QCoro::Task<bool> {
        if (m_snapshot.revision != expected)
            co_return false;
        std::exception_ptr storageFailure;
        try {
            co_await m_storage->deleteToken();
        } catch (...) {
            storageFailure = std::current_exception();
        }
        m_token.reset();
        transition(AuthState::Unauthenticated, AuthSessionChangeReason::SignedOut);
        if (storageFailure)
            std::rethrow_exception(storageFailure);
        co_return true;
    });
}

QCoro::Task<bool> TokenManager::expireSession(long long revision)
{
    return m_operations->run<bool>([this, revision]() -> QCoro::Task<bool> {
        if (m_snapshot.revision != revision || m_snapshot.state != AuthState::Authenticated)
            co_return false;
        try {
            co_await m_storage->deleteToken();
        } catch (const std::exception& error) {
            SdkLogger::error("[TokenManager] expired session storage deletion failed",
                             std::string(error.what()));
        }
        m_token.reset();
        transition(AuthState::Unauthenticated, AuthSessionChangeReason::Expired);
        co_return true;
    });
}

} // namespace xboard
