#pragma once

#include "xboard_sdk/core/async/serial_queue.h"
#include "xboard_sdk/core/auth/auth_session.h"

#include <QObject>

#include <memory>

namespace xboard {

class TokenStorage;

// Keeps the access token, persists it and numbers every session change with a process-wide
// revision. All operations run one at a time in call order, after the initial load.
class TokenManager final : public QObject {
    Q_OBJECT

public:
    explicit TokenManager(std::shared_ptr<TokenStorage> storage);
    ~TokenManager() override;

    // Completes when the stored token has been loaded (never fails).
    [[nodiscard]] reactive::SharedCompleter<void> ready() const { return m_ready; }
    [[nodiscard]] const AuthSessionSnapshot& snapshot() const { return m_snapshot; }
    [[nodiscard]] AuthState state() const { return m_snapshot.state; }

    QCoro::Task<std::optional<std::string>> getToken();
    QCoro::Task<AuthRequestCredentials> credentials();
    // The new snapshot, or none when the session changed since `expected`.
    QCoro::Task<std::optional<AuthSessionSnapshot>> setTokenIfCurrent(std::string token,
                                                                      long long expected);
    QCoro::Task<bool> clearTokenIfCurrent(long long expected);
    // Ends the session of `revision` as expired; false when it is no longer current.
    QCoro::Task<bool> expireSession(long long revision);

    // The revision counter is shared by every manager of the process; tests start it over.
    static void resetRevisionCounter();

Q_SIGNALS:
    void stateChanged(xboard::AuthState state);
    void sessionChanged(const xboard::AuthSessionChange& change);

private:
    static long long nextRevision();
    QCoro::Task<void> initializeTokenState();
    void transition(AuthState state, AuthSessionChangeReason reason);

    std::shared_ptr<TokenStorage> m_storage;
    std::optional<std::string> m_token;
    AuthSessionSnapshot m_snapshot;
    reactive::SharedCompleter<void> m_ready;
    std::unique_ptr<SerialQueue> m_operations;
};

} // namespace xboard
