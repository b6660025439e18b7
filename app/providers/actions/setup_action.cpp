/*
 * Turns the current profile and settings into a configuration, sends it to the core and works out
 * when that must be done again. applyProfile queues a setup, which finds the profile, settles TUN
 * authorisation, builds, and then either skips the push because the digest is unchanged or sends
 * it and refreshes groups and providers. The digest and counts in the global state and the
 * snapshot kept here describe the last setup; they are cleared before a push and filled in once
 * the core accepts it. Scheduled applies and updates reach the same paths through the debouncer.
 * Because the object may go away during a wait, the coroutines watch m_lifetime and check it
 * before using members again.
 */
#include "app/providers/actions/setup_action.h"

#include "app/common/common_print.h"
#include "app/common/debouncer.h"
#include "app/common/message_exception.h"
#include "app/common/safe_file_write.h"
#include "app/core/core_codes.h"
#include "app/core/core_handler_interface.h"
#include "app/core/native/script_evaluator.h"
#include "app/core/spill_files.h"
#include "app/l10n/app_localizations.h"
#include "app/models/record/coded_exception.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/presentation/guarded_run.h"
#include "app/providers/actions/profile_files_port.h"
#include "app/providers/actions/proxies_port.h"
#include "app/providers/build_switches.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/external_providers.h"
#include "app/providers/global_state.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/setup_state_provider.h"
#include "app/settings/app_path.h"

#include "app/models/record/coded_failure.h"
#include "app/providers/providers_codes.h"
#include "reactive/container.h"
#include "reactive/run_in_background.h"
#include "reactive/spawn.h"

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <algorithm>
#include <stdexcept>

namespace providers {
namespace {

using namespace std::chrono_literals;

// Bounds on the debounce delay of a scheduled apply, which otherwise equals the last setup's
// duration: after a setup of 300 ms the delay is 2 s, after one of 4 s it is 4 s, and after one of
// 25 s it is 10 s.
constexpr reactive::Milliseconds kShortestApplyDelay = 2s;
constexpr reactive::Milliseconds kLongestApplyDelay = 10s;

std::string describe(const std::exception_ptr& error)
{
    return presentation::describeError(error);
}

// The core's own message when it refused the configuration.
std::optional<std::string> rejection(const std::exception_ptr& error)
{
    // Rethrowing is the way to learn the type behind an exception_ptr. Code and owner must both
    // match, so an equal code from another owner is not taken for a refusal; other standard
    // exceptions give nullopt.
    try {
        std::rethrow_exception(error);
    } catch (const records::CodedException& exception) {
        if (exception.code() == core::codes::kConfigRejected.code &&
            exception.owner() == core::codes::kConfigRejected.owner)
            return exception.message();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Fills only the ports left empty, so a caller's own functions are kept. The default setupState
// holds the container by reference, so the container must outlive the ports.
SetupActionPorts withDefaults(SetupActionPorts ports, reactive::Container& container)
{
    if (!ports.evaluateScript)
        ports.evaluateScript = [](std::string configJson, std::string script) {
            return core::evaluateScript(std::move(configJson), std::move(script));
        };
    if (!ports.setupState)
        ports.setupState = [&container](std::optional<std::int64_t> profileId) {
            return container.future(setupStateProvider(profileId));
        };
    return ports;
}

} // namespace

// Members are initialised in the order the class declares them, so m_ports must be declared before
// m_build, which takes the paths, rule sets and already defaulted script evaluator from it.
SetupAction::SetupAction(reactive::Container& container, common::Debouncer& debouncer,
                         GlobalState& global, SetupActionPorts ports)
    : m_container(container), m_debouncer(debouncer), m_global(global),
      m_ports(withDefaults(std::move(ports), container)),
      m_build(container, global, {m_ports.paths, m_ports.ruleSets, m_ports.evaluateScript})
{}

SetupAction::~SetupAction()
{
    // The debounced callbacks capture this, so a pending one must not fire after the object is
    // gone.
    m_debouncer.cancel(common::FunctionTag::ApplyProfile);
    m_debouncer.cancel(common::FunctionTag::UpdateConfig);
}

QCoro::Task<bool> SetupAction::applyProfile(ApplyRequest request)
{
    // The request is copied into the queued function, since the setup may start after the caller's
    // own request has gone. The result is also true when the digest matched and nothing was sent.
    auto queued = m_setupScheduler.run<SetupResult>([this, request] { return setup(request); });
    SetupResult result = co_await std::move(queued);
    // Outside the queue: the restart re-applies through it and must not wait on this run.
    if (result == SetupResult::HandoffToCoreRestart) {
        auto restarting = handOff();
        result = co_await std::move(restarting) ? SetupResult::Completed : SetupResult::Failed;
    }
    co_return result != SetupResult::Failed;
}

QCoro::Task<bool> SetupAction::handOff()
{
    const auto alive = m_lifetime.watch();
    try {
        auto restarting = m_ports.restartCore();
        co_return co_await std::move(restarting);
    } catch (...) {
        // authorizeTunIfNeeded asks only in the None state. Left at Authorized after a failed
        // restart, the next setup would take TUN as ready and never try the restart again.
        if (alive.isAlive())
            m_container.notifier(authorizedTunEnableProvider)
                ->setState(models::TunAuthorizationState::None);
        throw;
    }
}

QCoro::Task<SetupAction::SetupResult> SetupAction::setup(ApplyRequest request)
{
    const auto alive = m_lifetime.watch();
    auto finding = currentProfile();
    const std::optional<models::Profile> profile = co_await std::move(finding);
    if (!alive.isAlive())
        co_return SetupResult::Failed;
    common::commonPrint().log("setup ===> " + (profile ? profile->displayLabel() : "null"));

    // The user's own setting is read here, not realPatchConfig, which reports TUN as off until it
    // is authorised and so would keep the question from being asked.
    const models::PatchQueltConfig overlay = m_container.read(patchQueltConfigProvider);
    auto authorizing = authorizeTunIfNeeded(overlay.tun.enable);
    // False means authorisation has just been granted and the core must restart first, so this run
    // ends before building anything.
    if (!co_await std::move(authorizing))
        co_return SetupResult::HandoffToCoreRestart;
    if (!alive.isAlive())
        co_return SetupResult::Failed;

    // The clock starts after the download and the authorisation, so a slow answer to the prompt
    // does not lengthen later apply delays.
    const reactive::Milliseconds started = m_container.timers().now();
    // Read after authorisation, whose result decides whether TUN stays on, and before the build,
    // so that the snapshot holds the values the build was given.
    const models::PatchQueltConfig realPatch = realPatchConfig();
    const models::NetworkProps network = m_container.read(networkSettingProvider);
    // guardedRun hands back only the built profile, so the state that was read comes out through
    // this shared slot. It stays null when the read fails.
    auto read = std::make_shared<std::shared_ptr<const models::SetupState>>();
    presentation::GuardOptions buildGuard;
    buildGuard.title = "build profile";
    auto building = presentation::guardedRun(
        buildRemembering(realPatch, profile ? std::optional(profile->id) : std::nullopt, read),
        m_global.dialogs(), std::move(buildGuard));
    std::optional<BuiltProfile> built = co_await std::move(building);
    if (!alive.isAlive())
        co_return SetupResult::Failed;

    // A failed build does not end the run: a push without a base and with empty text still goes to
    // the core, and the result is Failed even when the core takes it.
    Push push;
    push.params.base = built ? built->base : std::nullopt;
    push.params.selectedMap = m_container.read(selectedMapProvider);
    push.params.options = m_container.read(coreOptionsProvider);
    // Without a complete build there is no snapshot, and isSetupCurrent then answers false.
    if (built && *read)
        push.snapshot = Snapshot{*read, realPatch, network, parametersKey()};
    push.yaml = built ? std::move(built->yaml) : std::string();
    push.md5 = built ? built->md5 : std::string();
    push.counts = built ? built->counts : models::ConfigCounts{};
    push.profileId = profile ? std::optional(profile->id) : std::nullopt;
    push.preloadInvoke = request.preloadInvoke;

    // Different inputs can build the same text. The snapshot is still replaced, or isSetupCurrent
    // would go on reporting a change that makes no difference to the core, and the preload still
    // runs because the caller relies on it.
    if (built && m_global.lastAppliedDigest == push.md5 && request.force == Force::No) {
        replaceLastSnapshot(push.snapshot);
        m_global.lastAppliedCounts = built->counts;
        if (request.preloadInvoke) {
            auto preload = request.preloadInvoke();
            co_await std::move(preload);
        }
        co_return SetupResult::Completed;
    }

    // Cleared before sending, so that a failed push leaves nothing to match. If digest A was
    // applied and B then fails, going back to A sends A again instead of skipping it.
    replaceLastSnapshot(std::nullopt);
    m_global.lastAppliedDigest.reset();
    m_global.lastAppliedCounts.reset();
    // runWithLoading answers only with a bool, so pushKeeping leaves the exception here for the
    // rethrow below.
    auto failure = std::make_shared<std::exception_ptr>();
    const std::optional<models::LoadingTag> tag =
        request.silence ? std::nullopt : std::optional(models::LoadingTag::Proxies);
    auto pushing = m_global.runWithLoading(pushKeeping(std::move(push), failure), tag, true);
    const bool pushed = co_await std::move(pushing);
    if (!alive.isAlive())
        co_return SetupResult::Failed;
    // Failed pushes are timed too, so the next scheduled delay follows the latest attempt.
    m_lastSetupDuration = m_container.timers().now() - started;
    // A caller that gave a preload receives the exception itself; the others only see Failed.
    if (!pushed && request.preloadInvoke)
        std::rethrow_exception(*failure);
    co_return pushed&& built ? SetupResult::Completed : SetupResult::Failed;
}

// The current profile; a current id that names no profile falls back to the first profile, and
// a url profile without its file is downloaded first.
QCoro::Task<std::optional<models::Profile>> SetupAction::currentProfile()
{
    std::optional<models::Profile> profile = m_container.read(currentProfileProvider);
    const std::optional<std::int64_t> currentId = m_container.read(currentProfileIdProvider);
    if (!profile && currentId) {
        const Profiles profiles = m_container.read(profilesProvider);
        if (!profiles.empty()) {
            common::commonPrint().log("profile " + std::to_string(*currentId) +
                                          " is missing, falling back to " +
                                          std::to_string(profiles.front().id),
                                      models::LogLevel::Warning);
            // The fallback is written back, so later reads of the current id name the profile that
            // is being set up. With id 7 missing and profiles 3 and 5 stored in that order, 3
            // becomes current.
            m_container.notifier(currentProfileIdProvider)->setState(profiles.front().id);
            profile = profiles.front();
        }
    }
    if (!profile || profile->type != models::ProfileType::Url ||
        QFileInfo::exists(m_ports.paths.profilePath(profile->id)))
        co_return profile;
    auto downloading = presentation::guardedRun(download(*profile), m_global.dialogs());
    std::optional<models::Profile> downloaded = co_await std::move(downloading);
    // After a failed download the profile is returned as it was, and the setup goes on with it.
    co_return downloaded ? downloaded : profile;
}

QCoro::Task<models::Profile> SetupAction::download(models::Profile profile)
{
    const auto alive = m_lifetime.watch();
    ProfileFilesPort& files = m_ports.profileFiles;
    // Captures the port rather than this, so the check does not depend on the action while the
    // download runs; the port itself must outlive it.
    profile_build::ProfileFileCheck check = [&files](QString path, std::string ageSecretKey) {
        return files.resolveProfileFile(std::move(path), std::move(ageSecretKey));
    };
    // Worked out before the profile is moved into the update.
    const QString target = m_ports.paths.profilePath(profile.id);
    auto updating = profile_build::profile_files::updateFromUrl(
        std::move(profile), m_ports.download, std::move(check), target);
    models::Profile updated = co_await std::move(updating);
    // The stored profile changes only while the action lives, but the caller gets the updated one
    // either way.
    if (alive.isAlive())
        m_ports.storeDownload(updated);
    co_return updated;
}

// True means the caller may go on, with or without TUN; false means the core must be restarted
// first. The question is put only when TUN is wanted, safe mode is off and the state is None.
QCoro::Task<bool> SetupAction::authorizeTunIfNeeded(bool tunEnabled)
{
    auto& state = *m_container.notifier(authorizedTunEnableProvider);
    if (!tunEnabled || m_container.read(safeModeProvider) ||
        state.state() != models::TunAuthorizationState::None)
        co_return true;
    const auto alive = m_lifetime.watch();
    // Set before the wait, so a second call made while the prompt is open does not ask again, and
    // realPatchConfig keeps TUN off until the answer is in.
    state.setState(models::TunAuthorizationState::Unauthorized);
    auto authorizing = m_ports.authorizeCore();
    const core::AuthorizeCode code = co_await std::move(authorizing);
    // True here does not mean authorised; the callers check their own lifetime next and stop.
    if (!alive.isAlive())
        co_return true;
    auto& authorization = *m_container.notifier(authorizedTunEnableProvider);
    if (code == core::AuthorizeCode::Error || code == core::AuthorizeCode::Declined) {
        authorization.setState(models::TunAuthorizationState::None);
        // The user's setting is switched off along with the state. With the state back at None and
        // TUN still wanted, the next setup would ask again.
        m_container.notifier(patchQueltConfigProvider)
            ->updatePatchQueltConfig([](const models::PatchQueltConfig& current) {
                models::PatchQueltConfig changed = current;
                changed.tun.enable = false;
                return changed;
            });
        // A refusal of the user's own needs no error of its own.
        if (code == core::AuthorizeCode::Error)
            m_global.dialogs().showBanner(m_global.dialogs().words().tunAuthorizationFailed(),
                                          presentation::BannerLevel::Error);
        co_return true;
    }
    authorization.setState(models::TunAuthorizationState::Authorized);
    // AuthorizeCode::None lets the setup continue at once; the codes that remain call for a
    // restart.
    co_return code == core::AuthorizeCode::None;
}

QCoro::Task<BuiltProfile>
SetupAction::buildRemembering(models::PatchQueltConfig realPatch,
                              std::optional<std::int64_t> profileId,
                              std::shared_ptr<std::shared_ptr<const models::SetupState>> read)
{
    // The build gets the same state object that is kept, so the snapshot later compares against
    // exactly what was built from.
    auto reading = m_ports.setupState(profileId);
    *read = co_await std::move(reading);
    auto building = m_build.build(std::move(realPatch), *read);
    co_return co_await std::move(building);
}

QCoro::Task<std::string> SetupAction::previewProfileYaml(std::int64_t profileId)
{
    // An unknown id gives empty text without a message. A preview that fails is reported by
    // guardedRun and gives empty text as well.
    if (!m_container.read(profileProvider(profileId)))
        co_return std::string();
    auto previewing = presentation::guardedRun(preview(profileId), m_global.dialogs());
    const std::optional<std::string> text = co_await std::move(previewing);
    co_return text.value_or(std::string());
}

// A profile with a base needs the core to lay the overlay over it; the core writes what it built
// to a spill file, which is read (and so deleted) on a worker. A file the core names anywhere but
// its spill folder is never read.
QCoro::Task<std::string> SetupAction::preview(std::int64_t profileId)
{
    const auto alive = m_lifetime.watch();
    auto reading = m_ports.setupState(profileId);
    std::shared_ptr<const models::SetupState> state = co_await std::move(reading);
    if (!alive.isAlive())
        co_return std::string();
    // Uses the user's settings as they stand, so the preview shows TUN on even when
    // realPatchConfig would turn it off.
    auto building = m_build.build(m_container.read(patchQueltConfigProvider), std::move(state));
    BuiltProfile built = co_await std::move(building);
    // Without a base the built text is already the whole configuration, so the core is not needed.
    if (!built.base || !alive.isAlive())
        co_return std::move(built.yaml);
    auto merging = coreHandlerOf(m_container).profileBuild(std::move(*built.base));
    const std::string path = co_await std::move(merging);
    const QString spilled = QString::fromStdString(path);
    if (!core::SpillFiles::inDataFolder(m_ports.paths.dataDirPath()).isSpillFile(spilled))
        throw core::CoreMethodException(core::codes::kSpillError,
                                        "Core wrote a file outside its spill directory: " +
                                            spilled.toStdString());
    auto readingSpill = reactive::runInBackground(&core::SpillFiles::readSpilledText, spilled);
    co_return co_await std::move(readingSpill);
}

QCoro::Task<void> SetupAction::pushKeeping(Push push, std::shared_ptr<std::exception_ptr> failure)
{
    try {
        // The parameter hides the method of the same name, hence this->push. The rethrow below
        // lets the loading wrapper see the failure as well.
        auto pushing = this->push(std::move(push));
        co_await std::move(pushing);
    } catch (...) {
        *failure = std::current_exception();
        throw;
    }
}

QCoro::Task<void> SetupAction::push(Push push)
{
    const auto alive = m_lifetime.watch();
    // The file must be in place before the core is told to set up. With a base, the configuration
    // travels in the parameters and the file is left alone.
    if (!push.params.base)
        common::writeRebuiltFile(m_ports.paths.configFilePath(),
                                 QByteArray::fromStdString(push.yaml));
    if (push.profileId)
        makeProviderFolders(*push.profileId);
    // co_await is not allowed inside a catch handler, so the failure is kept and dealt with after
    // it.
    std::exception_ptr failure;
    try {
        auto sending = sendSetup(push.params, push.preloadInvoke);
        co_await std::move(sending);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive.isAlive())
        co_return;
    if (failure) {
        const std::optional<std::string> refused = rejection(failure);
        // A failure other than a refusal passes on unchanged, with digest, counts and snapshot
        // still cleared.
        if (!refused)
            std::rethrow_exception(failure);
        // After a refusal the counts are set to their defaults rather than left unset, and groups
        // and providers are refreshed. That refresh is guarded, so its own failure cannot take the
        // place of the refusal message thrown below.
        m_global.lastAppliedCounts = models::ConfigCounts{};
        auto refreshing = presentation::guardedRun(afterStep(), m_global.dialogs());
        co_await std::move(refreshing);
        throw common::MessageException(
            presentation::configRejectedText(*refused, m_global.dialogs().words()));
    }
    // Recorded before the refresh: the core has accepted the configuration, so if only the refresh
    // fails, the next unforced apply of the same digest need not send it again.
    m_global.lastAppliedDigest = push.md5;
    m_global.lastAppliedCounts = push.counts;
    replaceLastSnapshot(std::move(push.snapshot));
    auto refreshing = afterStep();
    co_await std::move(refreshing);
}

// Sends "config.setup" and runs the preload at the same moment; either failing fails both as
// one error, the core's refusal kept as it is when it alone failed.
QCoro::Task<void> SetupAction::sendSetup(models::SetupParams params,
                                         std::function<QCoro::Task<void>()> preloadInvoke)
{
    // QCoro tasks start running when they are called, so the setup request and the preload are
    // both under way before the first wait.
    auto sending = coreHandlerOf(m_container).configSetup(std::move(params));
    std::optional<QCoro::Task<void>> preloading;
    if (preloadInvoke)
        preloading.emplace(preloadInvoke());
    std::exception_ptr setupFailure;
    std::exception_ptr preloadFailure;
    try {
        co_await std::move(sending);
    } catch (...) {
        setupFailure = std::current_exception();
    }
    // Awaited even when the setup has failed, so the preload is finished before this returns and
    // its error is not lost.
    if (preloading) {
        try {
            co_await std::move(*preloading);
        } catch (...) {
            preloadFailure = std::current_exception();
        }
    }
    // The joined text reads "setup error; preload error". The new code is not the core's refusal
    // code, so push passes this failure on as it is instead of treating it as a refusal.
    if (setupFailure && preloadFailure)
        throw records::CodedFailure(providers::codes::kSetupAndPreloadFailed,
                                    describe(setupFailure) + "; " + describe(preloadFailure));
    if (setupFailure)
        std::rethrow_exception(setupFailure);
    if (preloadFailure)
        std::rethrow_exception(preloadFailure);
}

// The replaced state may hold the last reference to a large custom profile's rows, read on the
// database thread; freeing them would hold this thread up for tens of milliseconds, and nothing
// waits on their going, so a worker lets them go.
void SetupAction::replaceLastSnapshot(std::optional<Snapshot> next)
{
    // The member already holds its new value before the old state is let go. The state is moved
    // into the worker's function, not copied, so that no reference stays behind on this thread.
    std::optional<Snapshot> previous = std::exchange(m_lastSetupSnapshot, std::move(next));
    if (previous && previous->state)
        QThreadPool::globalInstance()->start(
            [state = std::move(previous->state)]() mutable { state.reset(); });
}

QCoro::Task<void> SetupAction::afterStep()
{
    const auto alive = m_lifetime.watch();
    auto groups = m_ports.proxies.updateGroups();
    co_await std::move(groups);
    // Checked between the two refreshes because the second one goes through m_container.
    if (!alive.isAlive())
        co_return;
    auto providers = m_container.notifier(providersProvider)->refresh();
    co_await std::move(providers);
}

// A file-system failure here leaves the core to report missing providers; the push goes on.
void SetupAction::makeProviderFolders(std::int64_t profileId)
{
    const QString root =
        m_ports.paths.profilesPath() + QStringLiteral("/providers/") + QString::number(profileId);
    // Profile 12 gets providers/12/proxies and providers/12/rules under the profiles folder.
    // mkpath also succeeds for a folder that exists, so running this at each push does no harm.
    for (const QString& leaf : {QStringLiteral("proxies"), QStringLiteral("rules")}) {
        const QString folder = root + u'/' + leaf;
        if (!QDir().mkpath(folder))
            common::commonPrint().log("provider directories unavailable: cannot create " +
                                          folder.toStdString(),
                                      models::LogLevel::Warning);
    }
}

void SetupAction::scheduleApplyProfile(Force force)
{
    // Force is kept across calls that the debouncer merges: a forced call followed by an unforced
    // one within the delay still gives one forced apply.
    m_pendingForce = m_pendingForce || force == Force::Yes;
    const reactive::Milliseconds delay =
        std::clamp(m_lastSetupDuration, kShortestApplyDelay, kLongestApplyDelay);
    m_debouncer.call(
        common::FunctionTag::ApplyProfile,
        [this] {
            ApplyRequest request;
            // Taking the flag also clears it, so the next scheduled apply starts unforced. Being
            // silent, the run passes no loading tag.
            request.force = std::exchange(m_pendingForce, false) ? Force::Yes : Force::No;
            request.silence = true;
            reactive::spawn(applyProfile(std::move(request)), "applyProfile");
        },
        delay);
}

void SetupAction::cancelScheduledApply()
{
    m_debouncer.cancel(common::FunctionTag::ApplyProfile);
    // Otherwise a cancelled forced apply would make the next scheduled one forced.
    m_pendingForce = false;
}

QCoro::Task<bool> SetupAction::isSetupCurrent()
{
    // No snapshot means that no setup is known to be in force, as after a failed push, so the
    // answer is false and reapplyUnlessCurrent applies again.
    if (!m_lastSetupSnapshot)
        co_return false;
    const auto alive = m_lifetime.watch();
    const std::optional<std::int64_t> profileId = m_container.read(currentProfileIdProvider);
    std::shared_ptr<const models::SetupState> state;
    try {
        auto reading = m_ports.setupState(profileId);
        state = co_await std::move(reading);
    } catch (const std::exception&) {
        // A state that cannot be read counts as changed, which leaves the setup itself to report
        // the error.
        co_return false;
    }
    // A setup may have cleared the snapshot during the wait, so it is tested again before it is
    // dereferenced.
    if (!alive.isAlive() || !m_lastSetupSnapshot)
        co_return false;
    // Must be made of the same parts in the same way as in setup, or equal settings would compare
    // as different.
    const Snapshot now{std::move(state), realPatchConfig(),
                       m_container.read(networkSettingProvider), parametersKey()};
    co_return now == *m_lastSetupSnapshot;
}

// Sends the changed settings without building the profile again. Digest and snapshot are left
// alone, so isSetupCurrent still compares with the last full setup.
QCoro::Task<void> SetupAction::updateConfig()
{
    const auto alive = m_lifetime.watch();
    const models::PatchQueltConfig overlay = m_container.read(patchQueltConfigProvider);
    auto authorizing = authorizeTunIfNeeded(overlay.tun.enable);
    if (!co_await std::move(authorizing)) {
        // The restart applies the whole configuration again, so a separate update would add
        // nothing.
        auto restarting = handOff();
        co_await std::move(restarting);
        co_return;
    }
    if (!alive.isAlive())
        co_return;
    models::UpdateParams params = models::toUpdateParams(
        realPatchConfig(), m_container.read(networkSettingProvider).authentication.toCredentials(),
        m_container.read(coreOptionsProvider));
    auto updating = coreHandlerOf(m_container).configUpdate(std::move(params));
    co_await std::move(updating);
}

void SetupAction::scheduleUpdateConfig()
{
    // Has a tag of its own, so a pending update and a pending apply do not replace each other.
    m_debouncer.call(common::FunctionTag::UpdateConfig, [this] { return guardedUpdateConfig(); });
}

QCoro::Task<void> SetupAction::guardedUpdateConfig()
{
    auto guarded = presentation::guardedRun(updateConfig(), m_global.dialogs());
    co_await std::move(guarded);
}

void SetupAction::reapplyIfChanged()
{
    m_container.runAfterFrame(
        [this] { reactive::spawn(reapplyUnlessCurrent(), "reapplyIfChanged"); });
}

QCoro::Task<void> SetupAction::reapplyUnlessCurrent()
{
    const auto alive = m_lifetime.watch();
    auto asking = isSetupCurrent();
    // The wait stands first in the condition, so the lifetime is tested after it and not before.
    if (co_await std::move(asking) || !alive.isAlive())
        co_return;
    auto applying = applyProfile(ApplyRequest{});
    co_await std::move(applying);
}

void SetupAction::reapplyStandardProfile()
{
    const std::optional<models::Profile> profile = m_container.read(currentProfileProvider);
    // Custom profiles, and profiles extended in another way such as by a script, are passed over.
    if (profile && profile->type != models::ProfileType::Custom &&
        profile->extendType == models::ExtendType::Standard)
        scheduleApplyProfile(Force::No);
}

QCoro::Task<bool> SetupAction::fullSetup()
{
    // Before initialisation there is nothing to set up, and that counts as success.
    if (!m_container.read(initProvider))
        co_return true;
    // Jobs are cancelled before their data is emptied, so that they do not fill it with old
    // results again.
    m_ports.proxies.cancelDelayJobs();
    m_container.notifier(delayDataSourceProvider)->setState({});
    ApplyRequest request;
    request.force = Force::Yes;
    // Started here and awaited only after the lists are cleared, so old logs, requests and DNS
    // queries go without waiting for the core.
    auto applying = applyProfile(std::move(request));
    m_container.notifier(logsProvider)->clear();
    m_container.notifier(requestsProvider)->clear();
    m_container.notifier(dnsQueriesProvider)->clear();
    m_container.notifier(dnsQueryCountProvider)->setState(0);
    m_container.notifier(requestCountProvider)->setState(0);
    try {
        co_return co_await std::move(applying);
    } catch (const std::exception& error) {
        // A standard exception from the apply ends here as a logged warning and false, so callers
        // need only look at the result.
        common::commonPrint().log(std::string("fullSetup ===> ") + error.what(),
                                  models::LogLevel::Warning);
        co_return false;
    }
}

void SetupAction::changeMode(models::Mode mode)
{
    m_container.notifier(patchQueltConfigProvider)
        ->updatePatchQueltConfig([mode](const models::PatchQueltConfig& current) {
            models::PatchQueltConfig changed = current;
            changed.mode = mode;
            return changed;
        });
    // Only global mode moves the current group, to "GLOBAL"; the other modes leave it as it was.
    if (mode == models::Mode::Global)
        m_ports.proxies.updateCurrentGroupName("GLOBAL");
}

// Safe mode turns TUN off and closes the controller; otherwise TUN stays on only once
// authorised, and the controller stays open only with a secret.
models::PatchQueltConfig SetupAction::realPatchConfig() const
{
    // Works on a copy, so the user's stored choice is kept: TUN set to on is sent as off in safe
    // mode and takes effect again once safe mode ends and it is authorised.
    models::PatchQueltConfig patch = m_container.read(patchQueltConfigProvider);
    if (m_container.read(safeModeProvider)) {
        patch.tun.enable = false;
        patch.externalController = models::ExternalControllerStatus::Close;
        return patch;
    }
    patch.tun.enable = patch.tun.enable && m_container.read(authorizedTunEnableProvider) ==
                                               models::TunAuthorizationState::Authorized;
    if (patch.secret.empty())
        patch.externalController = models::ExternalControllerStatus::Close;
    return patch;
}

// Changes only with the core options.
models::SetupParams SetupAction::parametersKey() const
{
    // The other fields keep their defaults, so snapshots compare only the options here. A new
    // entry in the selected map, though sent with a push, does not make a setup out of date.
    models::SetupParams key;
    key.options = m_container.read(coreOptionsProvider);
    return key;
}

} // namespace providers
