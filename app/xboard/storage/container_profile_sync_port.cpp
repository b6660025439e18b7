/*
 * Puts a profile's file and database row in place together, and takes them away again. putProfile
 * reserves the id, prepares the file and hands it to install, which has the core judge the
 * candidate before committing it, then stores the row and selects the profile. The session can end
 * during a wait, so a put checks it repeatedly: a failure in a live session rolls the file back,
 * one in an ended session removes the profile. Removal first goes through releaseProfile, where
 * callers for one id share the release recorded in m_releases.
 */
#include "app/xboard/storage/container_profile_sync_port.h"

#include "app/common/message_exception.h"
#include "app/common/profile_label.h"
#include "app/core/core_codes.h"
#include "app/core/core_method_exception.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/recovery/profile_entries.h"
#include "app/xboard/services/recovery/profile_recovery_sweep.h"
#include "app/xboard/services/recovery/xb_profile_file_write.h"
#include "app/xboard/storage/database_busy_retry.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace xbpanel {
namespace {

constexpr char kCleanupWhere[] = "subscription temporary file cleanup";
constexpr char kRecoveryWhere[] = "subscription profile recovery; backup retained";

// Codes of a core that cannot judge a file right now, as opposed to one that refused it.
bool isCoreUnavailable(const core::CoreMethodException& error)
{
    static constexpr std::array<std::string_view, 4> kUnavailable{
        core::codes::kNoResponse.code, core::codes::kCoreUnavailable.code,
        core::codes::kTransportDisconnected.code, core::codes::kTransportError.code};
    return std::find(kUnavailable.begin(), kUnavailable.end(), error.code()) != kUnavailable.end();
}

void cleanUpReporting(XbProfileFileWrite& write)
{
    // cleanUp hands its error back instead of throwing, so a leftover temporary file is reported
    // but does not change the outcome of the put.
    if (const std::exception_ptr error = write.cleanUp())
        SentryBootstrap::captureSwallowed(error, std::nullopt, kCleanupWhere);
}

} // namespace

ContainerProfileSyncPort::ContainerProfileSyncPort(ProfileSyncHost& host, RetryPause pause)
    : m_host(host), m_pause(std::move(pause))
{}

bool ContainerProfileSyncPort::sessionIsCurrent(const IsCurrent& isCurrent) const
{
    // The host is asked first, so isCurrent is not called once the host is gone. An empty
    // isCurrent sets no condition of its own.
    return m_host.isAlive() && (!isCurrent || isCurrent());
}

EnsureCurrent ContainerProfileSyncPort::ensureCurrentFor(IsCurrent isCurrent) const
{
    // The returned check holds a plain pointer to this port and must not be called after the port
    // is destroyed.
    return [this, isCurrent = std::move(isCurrent)] {
        if (!sessionIsCurrent(isCurrent))
            throw ProfileSyncCancelled();
    };
}

models::Profile ContainerProfileSyncPort::profileToWrite(const std::string& label,
                                                         std::optional<std::int64_t> chosenId)
{
    if (chosenId) {
        const std::vector<models::Profile> profiles = m_host.profiles();
        const auto existing = std::find_if(profiles.begin(), profiles.end(),
                                           [&](const auto& p) { return p.id == *chosenId; });
        if (existing != profiles.end()) {
            // Working on a copy of the stored profile keeps its other fields, such as the age key
            // that validation needs.
            models::Profile profile = *existing;
            profile.label = label;
            return profile;
        }
    }
    // A chosen id without a stored profile is still used: with 7 chosen and no profile 7, the new
    // profile gets id 7.
    return models::Profile::create(chosenId.value_or(m_host.newProfileId()), label);
}

QCoro::Task<std::int64_t> ContainerProfileSyncPort::putProfile(Reserve reserve, IsCurrent isCurrent,
                                                               std::string label,
                                                               std::optional<std::int64_t> chosenId,
                                                               ProfileRecoveryOwner owner,
                                                               QByteArray content)
{
    const EnsureCurrent ensureCurrent = ensureCurrentFor(isCurrent);
    ensureCurrent();
    const models::Profile profile = profileToWrite(label, chosenId);
    // The id is reserved before anything is written under it. The wait may outlast the session,
    // hence the second check.
    co_await reserve(profile.id);
    ensureCurrent();

    const QString path = m_host.profilePath(profile.id);
    // Stays empty when prepare throws, so the failure paths below test it before touching the
    // write.
    std::optional<XbProfileFileWrite> write;
    std::exception_ptr failure;
    try {
        write.emplace(XbProfileFileWrite::prepare(content, ensureCurrent, owner, path, m_pause));
        co_await install(*write, profile, owner, isCurrent);
    } catch (const std::exception&) {
        // C++ allows no co_await inside a catch block, so the error is kept and the recovery that
        // has to wait runs after it.
        failure = std::current_exception();
    }
    if (!failure) {
        cleanUpReporting(*write);
        co_return profile.id;
    }

    if (sessionIsCurrent(isCurrent)) {
        if (write) {
            try {
                // An error of the rollback itself is only reported; the caller gets the failure
                // that caused it.
                write->rollback();
            } catch (const std::exception&) {
                SentryBootstrap::captureSwallowed(std::current_exception(), std::nullopt,
                                                  kRecoveryWhere);
            }
            cleanUpReporting(*write);
        }
        std::rethrow_exception(failure);
    }
    // The session ended: nothing of this profile may stay, so the old content is not put back
    // into a file that is about to go.
    if (write)
        write->markCommitted();
    // A failed removal is held until the temporary files are cleaned up, then passed on in place
    // of the cancellation.
    std::exception_ptr removal;
    try {
        co_await removeProfile(profile.id, owner);
    } catch (const std::exception&) {
        removal = std::current_exception();
    }
    if (write)
        cleanUpReporting(*write);
    if (removal)
        std::rethrow_exception(removal);
    throw ProfileSyncCancelled();
}

QCoro::Task<void> ContainerProfileSyncPort::install(XbProfileFileWrite& write,
                                                    models::Profile profile,
                                                    ProfileRecoveryOwner owner, IsCurrent isCurrent)
{
    const EnsureCurrent ensureCurrent = ensureCurrentFor(isCurrent);
    // Validation runs on the candidate path, so content the core refuses ends the put before
    // commit. An empty answer means accepted; a text is the reason for refusal.
    const std::optional<std::string> refusal =
        co_await validate(write.candidatePath(), profile.ageSecretKey, isCurrent);
    if (refusal)
        throw common::MessageException(*refusal);

    co_await write.commit();
    profile.lastUpdateDate = models::DateTime::now();
    if (!sessionIsCurrent(isCurrent))
        throw ProfileSyncCancelled();
    // The label is made unique against the list as it stands now, after the waits for validation
    // and commit.
    profile = common::withUniqueLabel(m_host.profiles(), profile);
    // Captures the profile by value, so each retry writes the same row, with the same label and
    // update date.
    std::function<QCoro::Task<void>()> storeRow = [this, profile] {
        return m_host.upsertProfileRow(profile);
    };
    co_await retryWhileDatabaseBusy<void>(ensureCurrent, std::move(storeRow), m_pause);
    ensureCurrent();

    // Only a stored row makes the file final; until then a failure in a live session can still
    // roll it back.
    write.markCommitted();
    m_host.invalidateProfiles();
    ensureCurrent();
    m_host.setCurrentProfileId(profile.id);
    if (m_host.isInitialised())
        m_host.scheduleApplyProfile();
    sweepProfileRecovery(owner, m_host.profilePath(profile.id), ensureCurrent,
                         write.recoveryDirectory());
}

QCoro::Task<std::optional<std::string>>
ContainerProfileSyncPort::validate(QString candidate, std::string ageSecretKey, IsCurrent isCurrent)
{
    std::exception_ptr failure;
    std::optional<std::string> unavailable;
    try {
        co_return co_await m_host.resolveProfileFile(candidate, ageSecretKey);
    } catch (const core::CoreTimeoutException& error) {
        unavailable = error.what();
        failure = std::current_exception();
    } catch (const core::CoreMethodException& error) {
        if (isCoreUnavailable(error))
            unavailable = error.what();
        failure = std::current_exception();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // Checked before the error is sorted, so an ended session shows up as a cancellation and not
    // as a core error.
    if (!sessionIsCurrent(isCurrent))
        throw ProfileSyncCancelled();
    // A timeout or, say, the code kNoResponse ends here; a core error with a code outside the list
    // is rethrown unchanged.
    if (unavailable)
        throw ProfileValidationUnavailable(*unavailable);
    std::rethrow_exception(failure);
}

QCoro::Task<void> ContainerProfileSyncPort::removeProfile(std::int64_t profileId,
                                                          ProfileRecoveryOwner owner)
{
    // Releasing comes first, so a core running this profile is stopped before its file goes. The
    // row goes last: an error in an earlier step leaves it in place.
    co_await releaseProfile(profileId);
    const QString path = m_host.profilePath(profileId);
    profile_entries::deleteIfPresent(path);
    sweepProfileRecovery(owner, path);
    co_await m_host.deleteProfileRow(profileId);
    if (m_host.isAlive())
        m_host.invalidateProfiles();
}

QCoro::Task<void> ContainerProfileSyncPort::releaseProfile(std::int64_t profileId)
{
    if (const auto running = m_releases.find(profileId); running != m_releases.end()) {
        // Copied out of the map, because the caller that started the release erases the entry
        // while this one may still be waiting.
        const reactive::SharedCompleter<void> joined = running->second;
        co_await joined;
        co_return;
    }
    const auto release = reactive::SharedCompleter<void>::start(deselect(profileId));
    // Recorded before the wait below, so a second call for the same id joins this release instead
    // of stopping the core again.
    m_releases.emplace(profileId, release);
    std::exception_ptr failure;
    try {
        co_await release;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // Looked up afresh after the wait, and erased only if it is still this release. This happens
    // on failure too, so a later call starts a new attempt.
    if (const auto entry = m_releases.find(profileId);
        entry != m_releases.end() && entry->second == release)
        m_releases.erase(entry);
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> ContainerProfileSyncPort::deselect(std::int64_t profileId)
{
    // With profile 5 current, releasing 7 ends here and leaves the core running.
    if (!m_host.isAlive() || m_host.currentProfileId() != profileId)
        co_return;
    if (m_host.isCoreRunning())
        co_await m_host.stopCore();
    // The selection can change while the core stops: if 5 was being released and 8 is current by
    // now, 8 stays selected.
    if (m_host.isAlive() && m_host.currentProfileId() == profileId)
        m_host.setCurrentProfileId(std::nullopt);
}

} // namespace xbpanel
