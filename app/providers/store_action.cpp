#include "app/providers/store_action.h"

#include "app/common/common_print.h"
#include "app/common/debouncer.h"
#include "app/core/core_handler_interface.h"
#include "app/providers/actions/exit_port.h"
#include "app/providers/config_provider.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/settings/app_path.h"
#include "app/settings/clear_app_data.h"
#include "app/settings/preferences.h"

#include "reactive/container.h"
#include "reactive/run_in_background.h"

#include <QDateTime>

#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace providers {
namespace {

// The profile id a providers folder entry is named after: a whole number of at least 1.
std::optional<std::int64_t> profileIdOfFolder(const std::string& name)
{
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc() || end != name.data() + name.size() || id < 1)
        return std::nullopt;
    return id;
}

std::filesystem::path pathOf(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

StoreAction::StoreAction(reactive::Container& container, common::Debouncer& debouncer,
                         settings::Preferences& preferences, models::PasswordForm passwordForm,
                         StoreActionPorts ports)
    : m_container(container), m_debouncer(debouncer), m_preferences(preferences),
      m_passwordForm(std::move(passwordForm)), m_ports(std::move(ports))
{}

StoreAction::~StoreAction()
{
    m_debouncer.cancel(common::FunctionTag::SavePreferences);
}

void StoreAction::savePreferences()
{
    m_debouncer.call(common::FunctionTag::SavePreferences, [this] { return saveConfig(); });
}

QCoro::Task<void> StoreAction::saveConfig()
{
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    nlohmann::ordered_json document = m_container.read(configProvider).toJson(m_passwordForm);
    // A failed save is not retried: the holders keep their values and the next change saves
    // the whole document again. The preferences cache reports an unreadable file once.
    const bool saved = co_await m_preferences.saveConfig(std::move(document));
    if (!alive.isAlive())
        co_return;
    if (saved) {
        m_unsavedReported = false;
        co_return;
    }
    const bool diskFull = co_await m_preferences.lastSaveFoundDiskFull();
    if (!alive.isAlive() || !diskFull || m_unsavedReported || !m_ports.reportDiskFull)
        co_return;
    m_unsavedReported = true;
    m_ports.reportDiskFull();
}

settings::AppPath& StoreAction::paths() const
{
    if (!m_ports.paths)
        throw std::logic_error("StoreAction was built without the data folder");
    return *m_ports.paths;
}

QCoro::Task<void> StoreAction::clearEffect(std::int64_t profileId)
{
    core::CoreHandlerInterface* handler = m_container.read(coreHandlerProvider);
    try {
        co_await handler->profileClearEffect(profileId);
    } catch (const std::exception& error) {
        common::commonPrint().log("clearEffect(" + std::to_string(profileId) +
                                      ") failed: " + error.what(),
                                  models::LogLevel::Warning);
    }
}

QCoro::Task<void> StoreAction::shakeFiles()
{
    if (!m_ports.storedFiles)
        throw std::logic_error("StoreAction was built without the database");
    auto stored = m_ports.storedFiles();
    profile_build::ProfileFilesInUse inUse = co_await std::move(stored);
    for (const models::Profile& profile : m_container.read(profilesProvider))
        inUse.profileIds.insert(profile.id);
    if (!inUse.startedAt.isValid())
        inUse.startedAt = QDateTime::currentDateTimeUtc();
    settings::AppPath* folders = &paths();
    const QStringList unused = co_await reactive::runInBackground(
        [folders](profile_build::ProfileFilesInUse files) {
            return profile_build::unusedProfileFiles(*folders, files);
        },
        std::move(inUse));
    for (const QString& entry : unused) {
        std::error_code error;
        std::filesystem::remove_all(pathOf(entry), error);
        if (error)
            common::commonPrint().log("delete " + entry.toStdString() +
                                          " failed: " + error.message(),
                                      models::LogLevel::Warning);
    }
}

std::set<std::int64_t> StoreAction::profileIdsToClear() const
{
    std::set<std::int64_t> ids;
    for (const models::Profile& profile : m_container.read(profilesProvider))
        ids.insert(profile.id);
    const std::filesystem::path folder = pathOf(paths().providersPath());
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder, error)))
        return ids;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!entry->is_directory(error) || entry->is_symlink(error))
            continue;
        if (const auto id = profileIdOfFolder(entry->path().filename().string()))
            ids.insert(*id);
    }
    if (error)
        throw std::filesystem::filesystem_error("list providers folder", folder, error);
    return ids;
}

QCoro::Task<void> StoreAction::clearData()
{
    m_debouncer.cancel(common::FunctionTag::SavePreferences);
    if (!m_ports.exit)
        throw std::logic_error("StoreAction was built without the exit sequence");
    const std::set<std::int64_t> ids = profileIdsToClear();
    std::vector<QCoro::Task<void>> clears;
    for (const std::int64_t id : ids)
        clears.push_back(clearEffect(id));
    for (QCoro::Task<void>& clear : clears)
        co_await std::move(clear);
    auto wipe = settings::clearAppData(m_preferences, paths(), m_ports.closeDatabase);
    co_await std::move(wipe);
    auto exiting = m_ports.exit->requestExit(SaveSettings::No);
    co_await std::move(exiting);
}

} // namespace providers
