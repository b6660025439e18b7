/*
 * Runs the start switch, the mode cycle, the traffic refresh and the program's own update. An
 * update passes from a release record through offerUpdate to downloadUpdate, which admits one
 * download and keeps its cancel token, and on to download, which moves updateDownloadStateProvider
 * from empty to downloading, then to ready or back to empty. installUpdate and dismissUpdate act
 * only on the ready state. Coroutines that use members after a wait watch m_lifetime first and
 * stop, or leave the members alone, once the object is gone.
 */
#include "app/providers/actions/common_action.h"

#include "app/common/common_print.h"
#include "app/common/network/release_updater.h"
#include "app/common/network/self_update.h"
#include "app/core/core_failure_levels.h"
#include "app/core/core_handler_interface.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/presentation/guarded_run.h"
#include "app/providers/actions/exit_port.h"
#include "app/providers/actions/running_switch.h"
#include "app/providers/actions/update_progress.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/global_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include <QDir>

#include <array>
#include <variant>

namespace providers {
namespace {

constexpr std::array kModeCycle{models::Mode::Rule, models::Mode::Global, models::Mode::Direct};

// A failed refresh call counts as no sample; the core being away is not worth a warning.
QCoro::Task<std::optional<models::Traffic>> trafficOrNone(QCoro::Task<models::Traffic> call)
{
    // Catching here keeps one failed call from throwing out of refreshTraffic's first await, which
    // would skip the result of the other.
    try {
        co_return co_await std::move(call);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        common::commonPrint().log("updateTraffic error: " + presentation::describeError(error),
                                  core::coreFailureLogLevel(error));
    }
    co_return std::nullopt;
}

// The notes are optional: a missing body, or one that is null or otherwise not a string, gives
// none, and the offer is still made.
std::optional<std::string> releaseNotes(const records::Json& release)
{
    const auto body = release.find("body");
    if (body == release.end() || !body->is_string())
        return std::nullopt;
    return body->get<std::string>();
}

} // namespace

// Takes the neighbour in kModeCycle and wraps at the end: Direct is last, so it yields Rule. A
// mode that is not in the array comes back unchanged.
models::Mode nextMode(models::Mode mode)
{
    const auto* found = std::ranges::find(kModeCycle, mode);
    if (found == kModeCycle.end())
        return mode;
    const auto* next = std::next(found);
    return next == kModeCycle.end() ? kModeCycle.front() : *next;
}

// For example, "v1.2.3" and "setup.exe" give "Ombrel-1.2.3-setup.exe". Only one leading lower-case
// "v" is dropped.
std::string updateInstallerName(std::string_view tag, std::string_view suffix)
{
    if (tag.starts_with('v'))
        tag.remove_prefix(1);
    return "Ombrel-" + std::string(tag) + "-" + std::string(suffix);
}

CommonAction::CommonAction(reactive::Container& container, GlobalState& global,
                           CommonActionPorts ports)
    : m_container(container), m_global(global), m_ports(std::move(ports))
{}

QCoro::Task<void> CommonAction::toggleRunning()
{
    const bool start = !m_container.read(isStartProvider);
    // Yes needs both a start and an initProvider that still reads false; a stop passes No whatever
    // the state of initialisation.
    const Initialize initialize =
        start && !m_container.read(initProvider) ? Initialize::Yes : Initialize::No;
    auto switching = presentation::guardedRun(
        m_ports.running.switchRunning(start ? RunIntent::Start : RunIntent::Stop, initialize),
        m_global.dialogs());
    co_await std::move(switching);
}

void CommonAction::cycleMode()
{
    // The next mode is worked out from the config the updater is handed, and the copy carries the
    // other fields over unchanged.
    m_container.notifier(patchQueltConfigProvider)
        ->updatePatchQueltConfig([](const models::PatchQueltConfig& current) {
            models::PatchQueltConfig changed = current;
            changed.mode = nextMode(current.mode);
            return changed;
        });
}

QCoro::Task<void> CommonAction::updateTraffic()
{
    // Nothing is awaited between this test and setting the flag, so a second call on the same
    // thread cannot slip in between.
    if (m_isUpdatingTraffic)
        co_return;
    m_isUpdatingTraffic = true;
    const auto alive = m_lifetime.watch();
    auto refreshing = refreshTraffic();
    co_await std::move(refreshing);
    if (alive.isAlive())
        m_isUpdatingTraffic = false;
}

QCoro::Task<void> CommonAction::refreshTraffic()
{
    const auto alive = m_lifetime.watch();
    core::CoreHandlerInterface& core = coreHandlerOf(m_container);
    const bool onlyProxy = m_container.read(appSettingProvider).onlyStatisticsProxy;
    // Both are asked before either is awaited, so one slow answer does not delay the other.
    auto current = trafficOrNone(core.trafficCurrent(onlyProxy));
    auto total = trafficOrNone(core.trafficTotal(onlyProxy));
    const std::optional<models::Traffic> sample = co_await std::move(current);
    const std::optional<models::Traffic> sum = co_await std::move(total);
    if (!alive.isAlive())
        co_return;
    if (sample)
        m_container.notifier(trafficsProvider)->add(*sample);
    if (sum)
        m_container.notifier(totalTrafficProvider)->setState(*sum);
}

QCoro::Task<bool> CommonAction::checkUpdateAutomatically()
{
    if (!m_container.read(appSettingProvider).autoCheckUpdate)
        co_return false;
    const auto alive = m_lifetime.watch();
    std::optional<records::Json> release;
    // Covers the check alone: a failure while the update is being offered further down still
    // reaches the caller.
    try {
        auto checking = m_ports.releases.checkForUpdate();
        release = co_await std::move(checking);
    } catch (...) {
        common::commonPrint().log("checkForUpdate failed: " +
                                      presentation::describeError(std::current_exception()),
                                  models::LogLevel::Warning);
        co_return false;
    }
    if (!alive.isAlive())
        co_return false;
    auto offering = offerUpdate(release, UserCheck::No);
    co_await std::move(offering);
    // True means that a release was found, whatever the user answered. It comes after the dialog
    // is closed and a download accepted there has ended.
    co_return release.has_value();
}

QCoro::Task<void> CommonAction::offerUpdate(std::optional<records::Json> release, UserCheck isUser)
{
    const l10n::AppLocalizations& messages = m_global.dialogs().words();
    if (!release) {
        // An automatic check that found nothing stays silent; only a user who asked gets a dialog.
        if (isUser == UserCheck::No)
            co_return;
        auto telling = m_global.dialogs().show(messages.checkUpdateError(), messages.checkUpdate());
        co_await std::move(telling);
        co_return;
    }
    const auto alive = m_lifetime.watch();
    // Unlike the notes, the tag is required: it labels the offer and forms the installer's name.
    const std::string tag = release->at("tag_name").get<std::string>();
    // With a suffix the offer leads to a download inside the program, without one to the release
    // page in the browser. The confirm button is worded to match.
    const std::optional<std::string> suffix = network::resolveSelfUpdateSuffix();
    presentation::Confirmation offer;
    offer.title = messages.discoverNewVersion();
    offer.release = presentation::ReleaseNotes{tag, releaseNotes(*release)};
    offer.confirmText = suffix ? messages.update() : messages.goDownload();
    if (isUser == UserCheck::No)
        offer.cancelText = messages.noLongerRemind();
    auto asking = m_global.dialogs().confirm(std::move(offer));
    const std::optional<bool> answer = co_await std::move(asking);
    // No answer is not the same as a refusal: it changes nothing, while a refusal of an automatic
    // offer also switches the automatic checks off below.
    if (!alive.isAlive() || !answer)
        co_return;
    if (!*answer) {
        if (isUser == UserCheck::No)
            m_container.notifier(appSettingProvider)->update([](models::AppSettingProps props) {
                props.autoCheckUpdate = false;
                return props;
            });
        co_return;
    }
    if (!suffix) {
        m_ports.openLink(m_ports.releases.latestReleasePage());
        co_return;
    }
    auto downloading = downloadUpdate(tag, updateInstallerName(tag, *suffix));
    co_await std::move(downloading);
}

QCoro::Task<void> CommonAction::updateDownloadTest()
{
    const std::optional<std::string> suffix = network::resolveSelfUpdateSuffix();
    // Ends the test before the release is fetched. downloadUpdate looks at the state again, since
    // another download may begin during the fetch.
    if (!suffix ||
        !std::holds_alternative<std::monostate>(m_container.read(updateDownloadStateProvider)))
        co_return;
    const auto alive = m_lifetime.watch();
    auto fetching =
        m_global.runWithLoading(m_ports.releases.latestRelease(), models::LoadingTag::CheckUpdate,
                                false, m_global.dialogs().words().updateDownloadTest());
    const std::optional<records::Json> release = co_await std::move(fetching);
    if (!alive.isAlive() || !release)
        co_return;
    const std::string tag = release->at("tag_name").get<std::string>();
    auto downloading = downloadUpdate(tag, updateInstallerName(tag, *suffix));
    co_await std::move(downloading);
}

QCoro::Task<void> CommonAction::downloadUpdate(std::string tag, std::string fileName)
{
    // A ready update refuses a new download just as a running one does: download empties the
    // folder, which would remove the installer that the ready state points to.
    if (!std::holds_alternative<std::monostate>(m_container.read(updateDownloadStateProvider)))
        co_return;
    const auto alive = m_lifetime.watch();
    const reactive::CancelToken token;
    // This copy is how cancelUpdateDownload reaches the running download.
    m_updateCancelToken = token;
    auto downloading = download(token, std::move(tag), std::move(fileName));
    try {
        co_await std::move(downloading);
    } catch (...) {
        // Cleared before the exception goes on, so that a later cancel does not act on a download
        // that has already ended.
        if (alive.isAlive() && m_updateCancelToken == token)
            m_updateCancelToken.reset();
        throw;
    }
    // A newer download's token stays: only this download's own is cleared.
    if (alive.isAlive() && m_updateCancelToken == token)
        m_updateCancelToken.reset();
}

QCoro::Task<void> CommonAction::download(reactive::CancelToken token, std::string tag,
                                         std::string fileName)
{
    const auto alive = m_lifetime.watch();
    auto& state = *m_container.notifier(updateDownloadStateProvider);
    // Set before the first wait, so that a second request already finds the state taken.
    state.setState(models::UpdateDownloading{tag, 0, 0});
    const l10n::AppLocalizations& messages = m_global.dialogs().words();
    m_global.dialogs().showBanner(messages.updateDownloadStarted(),
                                  presentation::BannerLevel::Info);
    clearDownloads();
    QDir().mkpath(m_ports.updateFolder);

    // The callback given to downloadRelease holds its own reference, so the reporter lives as long
    // as it may be called. A report that comes after this object is gone is dropped.
    auto progress = std::make_shared<UpdateProgress>(
        [this, alive, tag](std::int64_t received, std::int64_t total) {
            if (alive.isAlive())
                m_container.notifier(updateDownloadStateProvider)
                    ->setState(models::UpdateDownloading{tag, received, total});
        });
    std::exception_ptr failure;
    std::string path;
    try {
        auto fetching = m_ports.releases.downloadRelease(
            token, m_ports.updateFolder.toStdString(), fileName, tag,
            [progress](qint64 received, qint64 total) { progress->report(received, total); });
        path = co_await std::move(fetching);
    } catch (...) {
        // Only kept here, because co_await is not allowed inside a catch block and the failure
        // dialog below has to be awaited.
        failure = std::current_exception();
    }
    if (!alive.isAlive())
        co_return;
    if (!failure) {
        m_container.notifier(updateDownloadStateProvider)
            ->setState(models::UpdateReady{tag, std::move(path)});
        // The banner can be used long after this coroutine has ended, so its handler checks for
        // itself that the object still exists. installUpdate then reads the state again, and does
        // nothing if the update was dismissed meanwhile.
        m_global.dialogs().showBanner(messages.updateReadyTip(), presentation::BannerLevel::Success,
                                      [this, alive] {
                                          if (alive.isAlive())
                                              reactive::spawn(installUpdate(), "installUpdate");
                                      });
        co_return;
    }
    // Emptied before the failure is shown, so a new download can be started while that dialog is
    // open.
    m_container.notifier(updateDownloadStateProvider)->setState(std::monostate{});
    clearDownloads();
    // A cancelled download is cleaned up like a failed one, but is neither logged nor shown.
    if (token.isCancelled())
        co_return;
    common::commonPrint().log("Update download failed: " + presentation::describeError(failure),
                              models::LogLevel::Warning);
    auto showing = showDownloadFailure(
        presentation::localizedErrorText(failure, messages, m_global.dialogs().coreStart()));
    co_await std::move(showing);
}

QCoro::Task<void> CommonAction::showDownloadFailure(std::string message)
{
    auto offering =
        presentation::offerManualDownload(std::move(message), m_ports.releases.latestReleasePage(),
                                          m_global.dialogs(), m_ports.openLink);
    co_await std::move(offering);
}

// Only asks for the cancellation. The state and the files are cleared by download once its wait
// ends with a failure; with no download running, nothing happens.
void CommonAction::cancelUpdateDownload()
{
    if (m_updateCancelToken)
        m_updateCancelToken->cancel({});
}

void CommonAction::dismissUpdate()
{
    // A running download is left alone here; cancelUpdateDownload is the way to end one. The state
    // is dropped before the files, so that it never names an installer already removed.
    if (!std::holds_alternative<models::UpdateReady>(m_container.read(updateDownloadStateProvider)))
        return;
    m_container.notifier(updateDownloadStateProvider)->setState(std::monostate{});
    clearDownloads();
}

QCoro::Task<void> CommonAction::installUpdate()
{
    // A copy, so that the pointer taken from it stays valid even if the provider's state is
    // replaced.
    const models::UpdateDownload state = m_container.read(updateDownloadStateProvider);
    const auto* ready = std::get_if<models::UpdateReady>(&state);
    if (!ready)
        co_return;
    // There are three outcomes: no value leaves the update ready and ends quietly, true saves the
    // settings and exits, and false offers the manual download instead.
    const std::optional<bool> started = m_ports.startInstaller(ready->installerPath);
    if (!started)
        co_return;
    if (*started) {
        auto exiting = m_ports.exit.requestExit(SaveSettings::Yes);
        co_await std::move(exiting);
        co_return;
    }
    auto showing = showDownloadFailure(m_global.dialogs().words().updateInstallFailed());
    co_await std::move(showing);
}

void CommonAction::clearDownloads() const
{
    network::clearUpdateDownloads(m_ports.updateFolder);
}

} // namespace providers
