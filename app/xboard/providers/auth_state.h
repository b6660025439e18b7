#pragma once

#include "app/models/record/wire_enum.h"

#include "reactive/notifier.h"
#include "reactive/shared_completer.h"

#include <QCoroTask>
#include <QMetaObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace xboard {
class XBoardSDK;
struct AuthSessionChange;
} // namespace xboard

namespace xbpanel {

enum class AuthState { Unauthenticated, Authenticating, Authenticated };

constexpr auto wireTable(AuthState)
{
    using enum AuthState;
    return records::wires<AuthState>({{Unauthenticated, "unauthenticated"},
                                      {Authenticating, "authenticating"},
                                      {Authenticated, "authenticated"}});
}

// The token without a leading "Bearer" scheme (any case) and the blanks after it.
[[nodiscard]] std::optional<std::string> normalizeToken(const std::optional<std::string>& token);

// The application's one answer to "is the user signed in to the panel". It follows the client
// library's sessions, so that a session the library ends signs the application out; it numbers
// login attempts, so that a slow or abandoned attempt never overwrites a newer one; and it
// signs out as one guarded operation whose cleanups cannot block the state change, which comes
// first. Main thread only.
class AuthStateNotifier final : public reactive::Notifier<AuthState>,
                                public std::enable_shared_from_this<AuthStateNotifier> {
public:
    ~AuthStateNotifier() override;

    void bindSdkSessions(xboard::XBoardSDK& sdk);
    void unbindSdkSessions();
    void applyState(AuthState state);

    int beginAttempt();
    [[nodiscard]] bool isCurrentAttempt(int attempt) const;
    void finishAttempt(int attempt);
    // Accepts the library's current session as the signed-in one; false when the attempt was
    // overtaken, the token differs from the stored one or the library is not signed in.
    QCoro::Task<bool> establishSession(std::optional<int> attempt = std::nullopt,
                                       std::optional<std::string> token = std::nullopt);
    // Concurrent calls share one sign-out.
    QCoro::Task<void> signOut(bool expired, bool tokenAlreadyCleared = false);
    QCoro::Task<void> logout() { return signOut(false); }
    // Completes once the sign-out under way, if any, has ended; at once when none runs. A login
    // waits for it, so that the old session's cleanups cannot remove the new one's state.
    QCoro::Task<void> signOutSettled();

    // Changes whenever a signed-in session begins or ends; asynchronous work compares it before
    // it applies a result.
    [[nodiscard]] long long sessionRevision() const { return m_sessionRevision; }
    [[nodiscard]] const std::optional<std::string>& boundUserIdHash() const
    {
        return m_boundUserIdHash;
    }

protected:
    AuthState build(reactive::Ref& ref) override;

private:
    [[nodiscard]] xboard::XBoardSDK* facade() const;
    void onSessionChanged(const xboard::AuthSessionChange& change);
    QCoro::Task<void> runSignOut(bool expired, bool tokenAlreadyCleared);

    reactive::Container* m_container = nullptr;
    xboard::XBoardSDK* m_sdk = nullptr;
    QMetaObject::Connection m_sessionListener;
    long long m_sessionRevision = 0;
    int m_attempt = 0;
    std::optional<long long> m_boundSessionRevision;
    std::optional<std::string> m_boundUserIdHash;
    std::optional<reactive::SharedCompleter<void>> m_pendingSignOut;
};

// Counts the times a session expired; the panel shell tells the user when it moves while
// signed out.
class AuthExpiryNotice final : public reactive::Notifier<int> {
public:
    // Adds one and answers the count before.
    int notify();

protected:
    int build(reactive::Ref&) override { return 0; }
};

extern const reactive::NotifierProvider<AuthStateNotifier> authStateProvider;
extern const reactive::NotifierProvider<AuthExpiryNotice> authExpiryNoticeProvider;

// Awaits one sign-out cleanup step; its failure is reported under label, never passed on.
QCoro::Task<void> runAuthCleanupStep(std::string label, std::function<QCoro::Task<void>()> step);

} // namespace xbpanel
