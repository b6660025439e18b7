/*
 * Fetches a user's subscription and installs it as that user's one profile, for the length of a
 * single session. A call to sync passes through runSync and syncOnce, which get the address,
 * download the content and queue install; the outcome then decides on a retry or on pending
 * cleanups. Any await may let the session end, so the steps ask isCurrent or ownerHolds again
 * after suspending and answer Skipped when it has. m_inFlight allows one sync at a time, and
 * m_generation makes older retries void. Ending the session stops all this and removes the user's
 * profiles.
 */
#include "app/xboard/sync/xboard_subscription_service.h"

#include "app/models/record/has_code.h"
#include "app/xboard/client/xboard_service.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/recovery/profile_sync_errors.h"
#include "app/xboard/services/subscription/encrypted_subscription_service.h"
#include "app/xboard/storage/owned_profile_release.h"
#include "app/xboard/storage/profile_sync_port.h"
#include "app/xboard/storage/xboard_database.h"
#include "app/xboard/sync/owned_profile_removal.h"
#include "app/xboard/sync/pending_profile_cleanups.h"
#include "app/xboard/util/user_id_hash.h"
#include "xboard_sdk/core/auth/token_storage.h"

#include "reactive/spawn.h"
#include "reactive/stack_trace.h"

#include <QDebug>
#include <QUrl>

#include <stdexcept>

namespace xbpanel {
namespace {

void reportSyncFailure(std::exception_ptr error, const std::string& where)
{
    SentryBootstrap::captureSwallowed(error, reactive::StackTrace::capture().text(), where);
}

XbSyncOutcome outcomeOfDownloadFailure(EncryptedSubscriptionFailure failure)
{
    switch (failure) {
    case EncryptedSubscriptionFailure::Unauthorized:
        return XbSyncOutcome::AuthExpired;
    case EncryptedSubscriptionFailure::SubscriptionExpired:
        return XbSyncOutcome::SubscriptionExpired;
    case EncryptedSubscriptionFailure::TrafficExhausted:
        return XbSyncOutcome::TrafficExhausted;
    case EncryptedSubscriptionFailure::NoActivePlan:
        return XbSyncOutcome::NoSubscription;
    // Network failures land here too; syncOnce marks them as retryable separately.
    default:
        return XbSyncOutcome::Failed;
    }
}

// Scheme, host and an explicitly named port; empty without a host.
std::string originOf(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url));
    if (parsed.host().isEmpty())
        return {};
    std::string origin = parsed.scheme().toStdString() + "://" + parsed.host().toStdString();
    // QUrl answers -1 when the address names no port. Port 8443 gives an origin ending in ":8443";
    // path and query are left out in either case.
    if (parsed.port() != -1)
        origin += ":" + std::to_string(parsed.port());
    return origin;
}

} // namespace

std::shared_ptr<XboardSubscriptionService> XboardSubscriptionService::create(Setup setup)
{
    // The methods call shared_from_this, which throws unless a shared_ptr owns the object, so
    // instances have to be made here.
    return std::shared_ptr<XboardSubscriptionService>(
        new XboardSubscriptionService(std::move(setup)));
}

XboardSubscriptionService::XboardSubscriptionService(Setup setup)
    : m_setup(std::move(setup)),
      m_timers(m_setup.timers ? *m_setup.timers : reactive::TimerService::system())
{}

XboardSubscriptionService::~XboardSubscriptionService() = default;

// The revision is the one read when the sync began. A later revision, a disposal or a closed
// session each make the work stale for good.
bool XboardSubscriptionService::isCurrent(long long revision) const
{
    return !m_disposed && !m_sessionClosed && m_setup.revision() == revision;
}

QCoro::Task<bool> XboardSubscriptionService::ownerHolds(std::string userIdHash, long long revision)
{
    if (!isCurrent(revision))
        co_return false;
    const std::optional<std::string> token = co_await m_setup.tokens->readToken();
    // Reading the token suspends, so the session is checked again afterwards. The hash comparison
    // also catches a token that now belongs to another user.
    co_return isCurrent(revision) && token && !token->empty() && userIdHashOf(token) == userIdHash;
}

QCoro::Task<XbSyncOutcome> XboardSubscriptionService::sync(SyncForce force, SyncRetry retry)
{
    const auto self = shared_from_this();
    if (m_disposed || m_sessionClosed)
        co_return XbSyncOutcome::Skipped;
    // A second caller shares the running sync and its outcome. With SyncForce::Yes it also asks
    // for another pass, which runSync makes before the shared outcome is completed.
    if (m_inFlight) {
        if (force == SyncForce::Yes)
            m_rerunRequested = true;
        co_return co_await m_inFlight->future();
    }
    m_retryTimer.cancel();
    // A sync that is not a retry starts the count afresh. The new generation stops a retry that
    // has already fired and is still waiting for its session check.
    if (retry == SyncRetry::No) {
        ++m_generation;
        m_retryCount = 0;
    }
    const long long revision = m_setup.revision();
    const reactive::Milliseconds startedAt = m_timers.now();
    reactive::SharedCompleter<XbSyncOutcome> completer;
    // Set before the first suspension, so no other call can slip in and start a second sync.
    m_inFlight = completer;

    std::optional<std::string> owner;
    XbSyncOutcome outcome = XbSyncOutcome::Failed;
    try {
        outcome = co_await runSync(revision, owner);
    } catch (...) {
        reportSyncFailure(std::current_exception(), "subscription sync (unexpected)");
        outcome = XbSyncOutcome::Failed;
    }
    if (isCurrent(revision) && m_setup.reportOutcome) {
        try {
            m_setup.reportOutcome(outcome, revision);
        } catch (const std::exception&) {
            // The sink's trouble is not the sync's.
        }
    }
    // Cleared before the waiters are completed, so one that calls sync again at once starts a new
    // run and does not join the finished one.
    m_inFlight.reset();
    m_rerunRequested = false;
    completer.complete(outcome);
    qInfo().noquote() << QString::fromStdString(
        "[Subscription] sync stage=" + m_stage +
        " result=" + std::string(records::toWire(outcome)) +
        " ms=" + std::to_string((m_timers.now() - startedAt).count()) +
        " retry=" + std::to_string(m_retryCount));
    // owner is empty when no usable token was found; then there is no account to retry for.
    if (outcome == XbSyncOutcome::Failed && owner)
        scheduleRetry(*owner, revision);
    // Started without waiting, so callers get their outcome before old accounts are cleaned up.
    if (outcome == XbSyncOutcome::Ok && owner)
        reactive::spawn(afterSuccessfulSync(*owner), "subscription pending session cleanup");
    co_return outcome;
}

QCoro::Task<XbSyncOutcome> XboardSubscriptionService::runSync(long long revision,
                                                              std::optional<std::string>& owner)
{
    const std::optional<std::string> token = co_await m_setup.tokens->readToken();
    if (!token || token->empty() || !isCurrent(revision))
        co_return XbSyncOutcome::Skipped;
    // Filled in before syncOnce, so that sync knows the account even when the pass throws.
    owner = userIdHashOf(token);
    XbSyncOutcome outcome = co_await syncOnce(*owner, revision);
    // At most one extra pass is made per sync, and only while the same user still holds the
    // session.
    if (m_rerunRequested && co_await ownerHolds(*owner, revision)) {
        m_rerunRequested = false;
        outcome = co_await syncOnce(*owner, revision);
    }
    co_return outcome;
}

QCoro::Task<XbSyncOutcome> XboardSubscriptionService::syncOnce(std::string userIdHash,
                                                               long long revision)
{
    // Reset for each pass, so that the retry decision rests on the last pass alone.
    m_lastFailureRetryable = false;
    m_stage = "get_url";
    if (!co_await ownerHolds(userIdHash, revision))
        co_return XbSyncOutcome::Skipped;
    const XbResult<std::string> url = co_await m_setup.panel->getSubscribeUrl();
    if (!co_await ownerHolds(userIdHash, revision))
        co_return XbSyncOutcome::Skipped;
    if (!url.isSuccess())
        co_return co_await outcomeWithoutUrl(url.error().is<xboard::NetworkError>(), userIdHash,
                                             revision);

    m_stage = "download_decrypt";
    const bool vpnActive = m_setup.vpnActive && m_setup.vpnActive();
    const SubscriptionReporter reporter =
        m_setup.makeReporter ? m_setup.makeReporter() : SubscriptionReporter{};
    // Each download gets its own token; the copy in m_download is what dispose cancels.
    const reactive::CancelToken cancel;
    m_download = cancel;
    const std::vector<BootstrapEndpoint> endpoints =
        m_setup.endpoints ? m_setup.endpoints() : std::vector<BootstrapEndpoint>{};
    const EncryptedSubscriptionResult downloaded =
        co_await m_setup.download->download(url.value(), cancel, endpoints, vpnActive);
    if (!co_await ownerHolds(userIdHash, revision))
        co_return XbSyncOutcome::Skipped;
    if (downloaded.failure) {
        m_lastFailureRetryable = *downloaded.failure == EncryptedSubscriptionFailure::Network;
        co_return outcomeOfDownloadFailure(*downloaded.failure);
    }

    const auto self = shared_from_this();
    const QByteArray bytes = downloaded.bytes;
    // The account's queue keeps install apart from a removal for the same user. The closure holds
    // self and its own copies, so it stays valid however long it waits for its turn.
    const XbSyncOutcome installed = co_await m_setup.index->mutationQueue().run<XbSyncOutcome>(
        ProfileMutationQueue::Key(m_setup.flavorId, userIdHash),
        [self, bytes, userIdHash, revision] { return self->install(bytes, userIdHash, revision); });
    if (installed != XbSyncOutcome::Ok)
        co_return installed;

    const std::string origin = originOf(downloaded.url);
    // The origin is reported only if the VPN was in the same state before the download and after
    // the install. On before and off after, for example, reports nothing, since the download
    // cannot be tied to one state.
    const bool vpnUnchanged = (m_setup.vpnActive && m_setup.vpnActive()) == vpnActive;
    if (!origin.empty() && vpnUnchanged && reporter)
        reporter(origin);
    m_stage = "complete";
    co_return XbSyncOutcome::Ok;
}

// Asks for the subscription itself to find out why there was no address. Without a plan, or with a
// total of 0 bytes, the answer is NoSubscription; with a plan and a total above 0 it is Failed,
// and a retry follows only if the first error was a network one.
QCoro::Task<XbSyncOutcome> XboardSubscriptionService::outcomeWithoutUrl(bool networkFailure,
                                                                        std::string userIdHash,
                                                                        long long revision)
{
    m_lastFailureRetryable = networkFailure;
    const XbResult<XbDomainSubscription> subscription = co_await m_setup.panel->getSubscription();
    if (!co_await ownerHolds(userIdHash, revision))
        co_return XbSyncOutcome::Skipped;
    if (!subscription.isSuccess()) {
        co_return subscription.error().is<xboard::UnauthorizedError>() ? XbSyncOutcome::AuthExpired
                                                                       : XbSyncOutcome::Failed;
    }
    const XbDomainSubscription& plan = subscription.value();
    co_return !plan.planId || plan.totalBytes == 0 ? XbSyncOutcome::NoSubscription
                                                   : XbSyncOutcome::Failed;
}

QCoro::Task<XbSyncOutcome>
XboardSubscriptionService::install(QByteArray bytes, std::string userIdHash, long long revision)
{
    std::optional<std::int64_t> reserved;
    std::exception_ptr failure;
    try {
        if (!co_await ownerHolds(userIdHash, revision))
            co_return XbSyncOutcome::Skipped;
        m_stage = "lookup_profile";
        const std::vector<std::int64_t> ids =
            co_await m_setup.index->idsForOwner(m_setup.flavorId, userIdHash);
        if (!co_await ownerHolds(userIdHash, revision))
            co_return XbSyncOutcome::Skipped;
        std::optional<std::int64_t> chosen;
        // Prefers the lowest id the application still has. With ids 3, 7 and 9 of which it has 7
        // and 9, 7 is chosen; if it has none of them, 3 is used again.
        for (const std::int64_t id : ids) {
            if (!chosen && m_setup.hasProfile && m_setup.hasProfile(id))
                chosen = id;
        }
        if (!chosen && !ids.empty())
            chosen = ids.front();
        const ProfileRecoveryOwner owner{m_setup.flavorId, userIdHash};
        // The other ids must go before the reservation: the insert guard aborts while another row
        // of the same user exists, even when the chosen id has a row already.
        for (const std::int64_t id : ids) {
            if (id == chosen)
                continue;
            if (!co_await ownerHolds(userIdHash, revision))
                co_return XbSyncOutcome::Skipped;
            co_await m_setup.port->removeProfile(id, owner);
            co_await m_setup.index->remove(id);
        }
        if (!co_await ownerHolds(userIdHash, revision))
            co_return XbSyncOutcome::Skipped;
        m_stage = "write_apply_profile";
        const auto self = shared_from_this();
        ProfileSyncPort::Reserve reserve = [self, userIdHash, revision,
                                            &reserved](std::int64_t id) -> QCoro::Task<void> {
            if (!co_await self->ownerHolds(userIdHash, revision))
                throw ProfileSyncCancelled();
            self->m_stage = "reserve_index";
            co_await self->m_setup.index->reserve(id, self->m_setup.flavorId, userIdHash);
            // Noted right after the row is written and before the next session check, so that a
            // cancellation from here on still leads to undo.
            reserved = id;
            if (!co_await self->ownerHolds(userIdHash, revision))
                throw ProfileSyncCancelled();
            self->m_stage = "write_apply_profile";
        };
        ProfileSyncPort::IsCurrent isCurrentNow = [self, revision] {
            return self->isCurrent(revision);
        };
        const std::int64_t written = co_await m_setup.port->putProfile(
            std::move(reserve), std::move(isCurrentNow), kProfileLabel, chosen, owner, bytes);
        // The session may have ended while the profile was being written; then the new profile is
        // taken out again.
        if (co_await ownerHolds(userIdHash, revision))
            co_return XbSyncOutcome::Ok;
        co_await undo(written, userIdHash);
        co_return XbSyncOutcome::Skipped;
    } catch (...) {
        // co_await is not allowed in a handler, so the exception is carried out and the cleanup
        // below can suspend.
        failure = std::current_exception();
    }
    enum class InstallError { Cancelled, ValidationUnavailable, Other };
    InstallError kind = InstallError::Other;
    if (records::hasCode(failure, codes::kProfileSyncCancelled))
        kind = InstallError::Cancelled;
    else if (records::hasCode(failure, codes::kProfileValidationUnavailable))
        kind = InstallError::ValidationUnavailable;
    // Any failure after the reservation counts as a cancellation once the session has ended.
    // Without a reservation there is no new row to undo.
    if (kind == InstallError::Cancelled ||
        (reserved && !co_await ownerHolds(userIdHash, revision))) {
        if (reserved)
            co_await undo(*reserved, userIdHash);
        co_return XbSyncOutcome::Skipped;
    }
    const bool unavailable = kind == InstallError::ValidationUnavailable;
    m_lastFailureRetryable = unavailable;
    // While retries are left, an unavailable validation is not reported, because a later attempt
    // may succeed. Other errors are reported at once and not retried.
    if (!unavailable || m_retryCount >= kMaxRetries)
        reportSyncFailure(failure, "subscription putProfile (validation/persistence)");
    co_return XbSyncOutcome::Failed;
}

// Errors are reported and not thrown, so install still answers Skipped. If removing the profile
// fails, the index row stays and the id can be found later.
QCoro::Task<void> XboardSubscriptionService::undo(std::int64_t profileId, std::string userIdHash)
{
    std::exception_ptr failure;
    const ProfileRecoveryOwner owner{m_setup.flavorId, userIdHash};
    try {
        co_await m_setup.port->removeProfile(profileId, owner);
        co_await m_setup.index->remove(profileId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        reportSyncFailure(failure, "subscription undo");
}

void XboardSubscriptionService::scheduleRetry(std::string userIdHash, long long revision)
{
    if (!isCurrent(revision) || !m_lastFailureRetryable || m_retryCount >= kMaxRetries)
        return;
    ++m_generation;
    m_pendingRetry = PendingRetry{std::move(userIdHash), revision};
    // The delay is read before the count goes up, so the first retry uses entry 0. The check above
    // keeps the index below kMaxRetries, and kRetryDelays needs at least that many entries.
    const reactive::Milliseconds delay = kRetryDelays[m_retryCount];
    ++m_retryCount;
    // The timer holds only a weak pointer, so a waiting retry does not keep the service alive.
    m_retryTimer = m_timers.schedule(delay, [weak = weak_from_this()] {
        if (const auto self = weak.lock())
            reactive::spawn(self->firePendingRetry(), "subscription retry");
    });
}

void XboardSubscriptionService::retryNow()
{
    // Only brings a waiting retry forward: without a pending timer, or during a sync, it does
    // nothing.
    if (!m_retryTimer.isPending() || m_inFlight)
        return;
    m_retryTimer.cancel();
    reactive::spawn(firePendingRetry(), "subscription retry");
}

QCoro::Task<void> XboardSubscriptionService::firePendingRetry()
{
    const auto self = shared_from_this();
    // Taken before the token is read; if a new sync or dispose raises it meanwhile, the comparison
    // below fails and this retry ends.
    const long long generation = m_generation;
    // Emptying the member as it is read means that a retry can be used once.
    const std::optional<PendingRetry> pending = std::exchange(m_pendingRetry, std::nullopt);
    if (!pending)
        co_return;
    bool holds = false;
    try {
        holds = co_await ownerHolds(pending->userIdHash, pending->revision);
    } catch (const std::exception&) {
        qInfo() << "[Subscription] retry session_check_failed";
        co_return;
    }
    // SyncRetry::Yes keeps the retry count, so repeated failures reach the limit.
    if (holds && generation == m_generation && isCurrent(pending->revision))
        co_await sync(SyncForce::No, SyncRetry::Yes);
}

QCoro::Task<void> XboardSubscriptionService::afterSuccessfulSync(std::string userIdHash)
{
    const auto self = shared_from_this();
    if (!m_setup.pendingCleanups)
        co_return;
    const std::shared_ptr<PendingProfileCleanups> pending = m_setup.pendingCleanups;
    // The account comes off the list first, because its profile was just installed and is in use.
    // retry is given the same account as the one to pass over.
    co_await pending->forget(userIdHash);
    co_await pending->retry(userIdHash);
}

// Nothing is awaited here: a running sync finds itself stale at its next check, and a running
// download is told to cancel.
void XboardSubscriptionService::dispose()
{
    m_disposed = true;
    ++m_generation;
    m_retryTimer.cancel();
    if (m_download && !m_download->isCancelled())
        m_download->cancel("session ended");
}

QCoro::Task<void> XboardSubscriptionService::cleanupSession(std::string userIdHash)
{
    const auto self = shared_from_this();
    m_sessionClosed = true;
    dispose();
    m_rerunRequested = false;
    // Without a real account there are no profiles to look up, so closing the session is all that
    // is done.
    if (userIdHash.empty() || userIdHash == kAnonymousOwner)
        co_return;
    if (m_cleanupOwner && *m_cleanupOwner != userIdHash)
        throw std::logic_error("Session cleanup owner changed");
    // The first call starts the cleanup and later calls for the same account wait for that one. A
    // different account is refused above, since one service serves one session.
    if (!m_cleanup) {
        m_cleanupOwner = userIdHash;
        m_cleanup = reactive::SharedCompleter<void>::start(runCleanup(userIdHash));
    }
    const reactive::SharedCompleter<void> cleanup = *m_cleanup;
    co_await cleanup;
}

QCoro::Task<void> XboardSubscriptionService::runCleanup(std::string userIdHash)
{
    const auto self = shared_from_this();
    XboardDatabase& index = *m_setup.index;
    ProfileSyncPort& port = *m_setup.port;
    const std::string flavorId = m_setup.flavorId;
    const std::shared_ptr<PendingProfileCleanups> pending = m_setup.pendingCleanups;
    // Remembers the account before the failure is passed on, so that a later start removes
    // what this one could not.
    std::function<QCoro::Task<void>()> removal = [self, &index, &port, flavorId, userIdHash,
                                                  pending]() -> QCoro::Task<void> {
        std::exception_ptr failure;
        try {
            co_await removeOwnedProfiles(index, port, flavorId, userIdHash);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure)
            co_return;
        if (pending)
            co_await pending->remember(userIdHash);
        std::rethrow_exception(failure);
    };
    // With work for this account already queued, waiting could hold up the sign-out. The current
    // profile is released now and the removal takes its turn afterwards; if it fails, the caller
    // is not told, but the account is remembered.
    if (index.mutationQueue().isQueued(flavorId, userIdHash)) {
        co_await releaseOwnedCurrentProfile(index, port, flavorId, userIdHash);
        reactive::spawn(index.mutationQueue().run<void>(
                            ProfileMutationQueue::Key(flavorId, userIdHash), std::move(removal)),
                        "subscription deferred session cleanup");
        co_return;
    }
    QCoro::Task<void> queued = index.mutationQueue().run<void>(
        ProfileMutationQueue::Key(flavorId, userIdHash), std::move(removal));
    co_await std::move(queued);
}

QCoro::Task<void> XboardSubscriptionService::endSession()
{
    const auto self = shared_from_this();
    m_sessionClosed = true;
    dispose();
    // The account is known only from the stored token, so this must run before the token is
    // cleared. The session is closed first, so no new sync can start during the read.
    const std::optional<std::string> token = co_await m_setup.tokens->readToken();
    co_await cleanupSession(userIdHashOf(token));
}

} // namespace xbpanel
