/*
 * Drives the sign-in state from three sides: login attempts, the client library's session changes
 * and sign-out. establishSession binds a user id hash and a library session revision; that pair
 * later decides whether finishAttempt may restore the signed-in state and whether a library event
 * concerns this session. Coroutines that resume after a wait compare the attempt number to learn
 * whether they were overtaken. Sign-out changes the state and drops the binding first, then runs
 * the profile and credential cleanups, whose failures are reported and not passed on.
 */
#include "app/xboard/providers/auth_state.h"

#include "app/xboard/client/xboard_service.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/providers/subscription_triggers.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/subscription/subscription_session_closer.h"
#include "app/xboard/util/user_id_hash.h"
#include "xboard_sdk/core/auth/token_manager.h"
#include "xboard_sdk/xboard_sdk.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "reactive/stack_trace.h"

#include <QObject>
#include <QRegularExpression>
#include <QScopeGuard>

namespace xbpanel {
namespace {

void reportAuthFailure(std::exception_ptr error, const std::string& where)
{
    SentryBootstrap::captureSwallowed(error, reactive::StackTrace::capture().text(), where);
}

} // namespace

// "Bearer abc", "bearer   abc" and "abc" all give "abc", so tokens compare equal with or without
// the scheme. An absent token stays absent, and the anchor keeps a later "Bearer " inside the
// token untouched.
std::optional<std::string> normalizeToken(const std::optional<std::string>& token)
{
    if (!token)
        return std::nullopt;
    static const QRegularExpression bearer(QStringLiteral("^Bearer\\s+"),
                                           QRegularExpression::CaseInsensitiveOption);
    return QString::fromStdString(*token).remove(bearer).toStdString();
}

AuthStateNotifier::~AuthStateNotifier()
{
    QObject::disconnect(m_sessionListener);
}

AuthState AuthStateNotifier::build(reactive::Ref& ref)
{
    // Kept because the methods that run after build have no Ref of their own; it is null until the
    // first build.
    m_container = &ref.container();
    ref.onDispose([this] { unbindSdkSessions(); });
    return AuthState::Unauthenticated;
}

void AuthStateNotifier::bindSdkSessions(xboard::XBoardSDK& sdk)
{
    // Without this, binding a second time would leave the earlier connection in place and deliver
    // changes twice.
    unbindSdkSessions();
    m_sdk = &sdk;
    m_sessionListener =
        QObject::connect(&sdk.authSessionChanges(), &xboard::TokenManager::sessionChanged,
                         [weak = weak_from_this()](const xboard::AuthSessionChange& change) {
                             // The connection holds only a weak pointer, so it does not keep the
                             // notifier alive; the lock keeps it alive while the handler runs.
                             if (const auto self = weak.lock())
                                 self->onSessionChanged(change);
                         });
}

void AuthStateNotifier::unbindSdkSessions()
{
    QObject::disconnect(m_sessionListener);
    m_sdk = nullptr;
}

void AuthStateNotifier::applyState(AuthState state)
{
    setState(state);
    // Each state change here goes through applyState, so crash reports carry the current state's
    // wire name.
    SentryBootstrap::setTag("auth.state", std::string(records::toWire(state)));
}

int AuthStateNotifier::beginAttempt()
{
    const AuthState previous = state();
    // Overtakes the running attempt: if 3 was current, this returns 4 and isCurrentAttempt(3) is
    // false from here on.
    ++m_attempt;
    // The attempt it overtakes may hold a half-made service; the next read starts clean.
    if (previous == AuthState::Authenticating && m_container)
        m_container->invalidate(xboardServiceProvider);
    applyState(AuthState::Authenticating);
    return m_attempt;
}

bool AuthStateNotifier::isCurrentAttempt(int attempt) const
{
    return isMounted() && attempt == m_attempt && state() == AuthState::Authenticating;
}

// Ends an attempt that did not lead to a session. After a successful establishSession the number
// has moved on, so a call made unconditionally at the end of a login changes nothing.
void AuthStateNotifier::finishAttempt(int attempt)
{
    if (!isCurrentAttempt(attempt))
        return;
    // A login tried over a live session falls back to that session, provided the library still
    // reports the bound revision as signed in.
    if (m_boundUserIdHash && m_sdk) {
        const xboard::AuthSessionSnapshot snapshot = m_sdk->currentSession();
        if (snapshot.revision == m_boundSessionRevision &&
            snapshot.state == xboard::AuthState::Authenticated) {
            applyState(AuthState::Authenticated);
            return;
        }
    }
    if (state() != AuthState::Unauthenticated) {
        ++m_sessionRevision;
        applyState(AuthState::Unauthenticated);
    }
    if (facade())
        m_container->invalidate(xboardServiceProvider);
}

// Prefers the bound library object and otherwise asks the container; null before build, after
// unmounting, or when the provider has none.
xboard::XBoardSDK* AuthStateNotifier::facade() const
{
    if (m_sdk)
        return m_sdk;
    return m_container && isMounted() ? m_container->read(xboardSdkProvider) : nullptr;
}

QCoro::Task<bool> AuthStateNotifier::establishSession(std::optional<int> attempt,
                                                      std::optional<std::string> token)
{
    // Keeps the notifier alive across the waits below.
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        if (attempt && !isCurrentAttempt(*attempt))
            co_return false;
        xboard::XBoardSDK* sdk = facade();
        std::optional<xboard::AuthSessionSnapshot> snapshot;
        // With no library object the given token stands for the stored one, so the comparison
        // below passes.
        std::optional<std::string> stored = token;
        if (sdk) {
            // Taken before the first wait and compared again before binding, so a session that
            // changes in between is not accepted.
            snapshot = sdk->currentSession();
            stored = co_await sdk->getToken();
        }
        if (token && normalizeToken(token) != normalizeToken(stored))
            co_return false;
        if (attempt && !isCurrentAttempt(*attempt))
            co_return false;
        // A library that is present must be signed in and hold a token; without one this check
        // does not apply.
        if (snapshot && (snapshot->state != xboard::AuthState::Authenticated || !stored))
            co_return false;
        std::optional<int> expectedAttempt = attempt;
        // Another session is still bound, for example revision 4 while the library is at 5: it is
        // signed out before the new one is bound.
        if (m_boundUserIdHash && (!snapshot || m_boundSessionRevision != snapshot->revision)) {
            QCoro::Task<void> replacing = signOut(false);
            // The task starts running at once and has already raised the attempt number. Attempt 5
            // therefore goes on as 6, while a login begun during the wait makes it 7 and fails the
            // check below. Reading the number after the wait would hide that newer login.
            if (attempt)
                expectedAttempt = m_attempt;
            co_await std::move(replacing);
        }
        // A sign-out begun elsewhere must finish too, or its cleanups would run against the new
        // binding.
        if (m_pendingSignOut)
            co_await *m_pendingSignOut;
        if (!isMounted() || (expectedAttempt && *expectedAttempt != m_attempt))
            co_return false;
        if (sdk && (sdk->currentSession() != *snapshot))
            co_return false;
        const std::string userIdHash = userIdHashOf(normalizeToken(stored));
        const std::optional<long long> revision =
            snapshot ? std::optional(snapshot->revision) : std::nullopt;
        // The same session is already in place, so a repeated call succeeds without raising the
        // counters or rebuilding services.
        if (state() == AuthState::Authenticated && m_boundSessionRevision == revision &&
            m_boundUserIdHash == userIdHash)
            co_return true;
        // The binding and counters are written before the state, so listeners of the state change
        // already see the new owner.
        m_boundUserIdHash = userIdHash;
        m_boundSessionRevision = revision;
        ++m_attempt;
        ++m_sessionRevision;
        m_container->invalidate(subscriptionServiceProvider);
        if (sdk)
            m_container->invalidate(xboardServiceProvider);
        applyState(AuthState::Authenticated);
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    reportAuthFailure(failure, "auth establish");
    co_return false;
}

void AuthStateNotifier::onSessionChanged(const xboard::AuthSessionChange& change)
{
    if (!isMounted() || !m_boundUserIdHash || !m_boundSessionRevision ||
        change.reason == xboard::AuthSessionChangeReason::SignedIn || !m_sdk)
        return;
    const xboard::AuthSessionSnapshot now = m_sdk->currentSession();
    // The event must end the bound session and still be the library's latest word. With revision 7
    // bound, a change from 7 to 8 counts only while the library is at 8 and signed out; if a new
    // login has made it 9, the event is stale.
    if (change.previous.revision != *m_boundSessionRevision ||
        now.revision != change.current.revision || now.state != xboard::AuthState::Unauthenticated)
        return;
    reactive::spawn(signOut(change.reason == xboard::AuthSessionChangeReason::Expired, true),
                    "auth session ended by the client");
}

QCoro::Task<void> AuthStateNotifier::signOut(bool expired, bool tokenAlreadyCleared)
{
    if (m_pendingSignOut)
        return m_pendingSignOut->future();
    // Nothing to end. A login under way or a leftover binding still goes through the full
    // sign-out.
    if (state() == AuthState::Unauthenticated && !m_boundUserIdHash)
        return []() -> QCoro::Task<void> { co_return; }();
    auto completer =
        reactive::SharedCompleter<void>::start(runSignOut(expired, tokenAlreadyCleared));
    // A sign-out that finished without suspending has already cleared the slot. Storing it now
    // would leave a finished one there, and later calls would return it instead of signing out.
    if (!completer.isCompleted())
        m_pendingSignOut = completer;
    return completer.future();
}

QCoro::Task<void> AuthStateNotifier::signOutSettled()
{
    if (!m_pendingSignOut)
        co_return;
    // A copy: the slot is cleared when the sign-out ends, while this waits on it.
    reactive::SharedCompleter<void> pending = *m_pendingSignOut;
    co_await pending;
}

QCoro::Task<void> AuthStateNotifier::runSignOut(bool expired, bool tokenAlreadyCleared)
{
    const auto self = shared_from_this();
    // Only one sign-out runs at a time, so the slot holds this one whenever it holds any.
    const auto clearSlot = qScopeGuard([this] { m_pendingSignOut.reset(); });
    reactive::Container& container = *m_container;
    // Copied because the binding is reset below, while the cleanups still need to know whose
    // session they close.
    const std::optional<std::string> owner = m_boundUserIdHash;
    const std::optional<long long> revision = m_boundSessionRevision;
    std::shared_ptr<client::XboardService> service;
    try {
        // Read before the state changes, so that this is the service of the session being ended.
        // On failure it stays null and the sign-out goes on.
        service = container.read(xboardServiceProvider);
    } catch (...) {
        reportAuthFailure(std::current_exception(), "auth cleanup service");
    }
    std::shared_ptr<client::XboardSessionLifecycle> lifecycle =
        std::dynamic_pointer_cast<client::XboardSessionLifecycle>(service);
    if (lifecycle)
        lifecycle->invalidateSession();
    ++m_sessionRevision;
    ++m_attempt;
    m_boundUserIdHash.reset();
    m_boundSessionRevision.reset();
    applyState(AuthState::Unauthenticated);

    std::shared_ptr<SubscriptionSessionCloser> sync;
    try {
        sync = container.read(subscriptionSessionCloserProvider);
    } catch (...) {
        reportAuthFailure(std::current_exception(), "auth cleanup profiles");
    }
    auto profiles = reactive::SharedCompleter<void>::start(
        runAuthCleanupStep("auth cleanup profiles", [sync, owner]() -> QCoro::Task<void> {
            if (!sync)
                co_return;
            // With a known owner the cleanup names that account; otherwise it just ends the
            // session.
            if (owner)
                co_await sync->cleanupSession(*owner);
            else
                co_await sync->endSession();
        }));
    const bool keepToken = expired || tokenAlreadyCleared;
    auto credentials = reactive::SharedCompleter<void>::start(runAuthCleanupStep(
        "auth cleanup credentials",
        [lifecycle, service, profiles, keepToken, owner, revision]() -> QCoro::Task<void> {
            if (lifecycle) {
                co_await lifecycle->closeSession(keepToken, owner, revision);
            } else if (service && !keepToken) {
                // A plain service logs out only after the profile cleanup has ended; a lifecycle
                // service gets its call without this wait.
                co_await profiles;
                const XbResult<XbNothing> ended = co_await service->logout();
                if (!ended.isSuccess())
                    throw ended.error();
            }
        }));

    container.invalidate(userProfileProvider);
    container.invalidate(pendingOrderProvider);
    container.invalidate(inviteInfoProvider);
    container.invalidate(commissionRecordsProvider);
    container.invalidate(withdrawConfigProvider);
    resetResumeClock(container);
    // Comes after the state change, so listeners of the notice find the user signed out.
    if (expired)
        container.notifier(authExpiryNoticeProvider)->notify();

    // Both steps are already started, and a failed step does not throw here because
    // runAuthCleanupStep catches it.
    co_await profiles;
    co_await credentials;
    if (isMounted()) {
        container.invalidate(subscriptionServiceProvider);
        container.invalidate(xboardServiceProvider);
    }
}

int AuthExpiryNotice::notify()
{
    const int previous = state();
    setState(previous + 1);
    return previous;
}

const reactive::NotifierProvider<AuthStateNotifier> authStateProvider(reactive::Lifetime::Kept);
const reactive::NotifierProvider<AuthExpiryNotice>
    authExpiryNoticeProvider(reactive::Lifetime::Kept);

// Both parameters are taken by value: a step's captures live in the function object, which must
// outlast the wait.
QCoro::Task<void> runAuthCleanupStep(std::string label, std::function<QCoro::Task<void>()> step)
{
    std::exception_ptr failure;
    try {
        co_await step();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        reportAuthFailure(failure, label);
}

} // namespace xbpanel
