#include "app/settings/preferences.h"

#include "app/common/common_codes.h"
#include "app/common/common_print.h"
#include "app/common/installation.h"
#include "app/models/record/coded_exception.h"
#include "app/settings/app_path.h"

#include <QCoroFuture>

namespace settings {
namespace {

const std::string kConfigKey = "config";
const std::string kVersionKey = "version";
const std::string kUpgradeVersionKey = "upgradeVersion";
const std::string kQueltConfigKey = "quelt_config";
const std::string kAppliedConfigMd5Key = "applied_config_md5";

} // namespace

Preferences::Preferences(AtomicFilePreferencesStore& store) : m_store(store) {}

QCoro::Task<PreferenceCache*> Preferences::cache()
{
    if (m_cache)
        co_return m_cache.get();
    if (!m_opening.isValid())
        m_opening = m_store.getAll();
    const records::Result<PreferenceValues> initial = co_await m_opening;
    // Concurrent first callers all wake here; the first one builds the cache.
    if (!m_cache)
        m_cache = std::make_unique<PreferenceCache>(m_store, initial);
    co_return m_cache.get();
}

QCoro::Task<bool> Preferences::isAvailable()
{
    PreferenceCache* preferences = co_await cache();
    co_return preferences->isAvailable();
}

QCoro::Task<std::int64_t> Preferences::getVersion()
{
    PreferenceCache* preferences = co_await cache();
    co_return preferences->getInt(kVersionKey).value_or(0);
}

QCoro::Task<void> Preferences::setVersion()
{
    PreferenceCache* preferences = co_await cache();
    co_await preferences->setInt(kVersionKey, kCurrentVersion);
}

QCoro::Task<std::int64_t> Preferences::getUpgradeVersion()
{
    PreferenceCache* preferences = co_await cache();
    co_return preferences->getInt(kUpgradeVersionKey).value_or(0);
}

QCoro::Task<void> Preferences::setUpgradeVersion()
{
    PreferenceCache* preferences = co_await cache();
    co_await preferences->setInt(kUpgradeVersionKey, kLatestUpgradeVersion);
}

QCoro::Task<std::optional<nlohmann::ordered_json>> Preferences::getConfigMap()
{
    return readJson(kConfigKey, "getConfigMap error ");
}

QCoro::Task<std::optional<nlohmann::ordered_json>> Preferences::getQueltConfigMap()
{
    return readJson(kQueltConfigKey, "getQueltConfigMap error ");
}

QCoro::Task<bool> Preferences::isConfigDamaged()
{
    PreferenceCache* preferences = co_await cache();
    try {
        const std::optional<std::string> text = preferences->getString(kConfigKey);
        if (!text)
            co_return false;
        co_return !nlohmann::ordered_json::parse(*text).is_object();
    } catch (const std::exception&) {
        co_return true;
    }
}

QCoro::Task<std::optional<QString>> Preferences::keepDamagedCopy()
{
    PreferenceCache* preferences = co_await cache();
    m_damagedCopy = co_await preferences->moveFileAside();
    // A copy: co_return moves from whatever it is given, a member included.
    std::optional<QString> copy = m_damagedCopy;
    co_return copy;
}

QCoro::Task<std::optional<nlohmann::ordered_json>> Preferences::readJson(std::string key,
                                                                         std::string failurePrefix)
{
    PreferenceCache* preferences = co_await cache();
    try {
        const std::optional<std::string> text = preferences->getString(key);
        if (!text)
            co_return std::nullopt;
        co_return nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::ordered_json::parse_error& error) {
        // The parser's message quotes the text around the fault, and settings hold passwords.
        common::commonPrint().log(failurePrefix + "the stored text is not JSON (at byte " +
                                      std::to_string(error.byte) + ")",
                                  models::LogLevel::Warning);
    } catch (const std::exception& error) {
        common::commonPrint().log(failurePrefix + error.what(), models::LogLevel::Warning);
    }
    co_return std::nullopt;
}

QCoro::Task<void> Preferences::clearQueltConfig()
{
    PreferenceCache* preferences = co_await cache();
    co_await preferences->remove(kQueltConfigKey);
}

QCoro::Task<bool> Preferences::saveConfig(nlohmann::ordered_json config)
{
    PreferenceCache* preferences = co_await cache();
    co_return co_await preferences->setString(kConfigKey, config.dump());
}

QCoro::Task<bool> Preferences::lastSaveFoundDiskFull()
{
    const std::exception_ptr failure = co_await m_store.lastWriteFailure();
    if (!failure)
        co_return false;
    try {
        std::rethrow_exception(failure);
    } catch (const records::CodedException& error) {
        co_return error.code() == common::codes::kDiskFull.code;
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<std::optional<std::string>> Preferences::getAppliedConfigMd5()
{
    PreferenceCache* preferences = co_await cache();
    co_return preferences->getString(kAppliedConfigMd5Key);
}

QCoro::Task<void> Preferences::clearPreferences()
{
    PreferenceCache* preferences = co_await cache();
    co_await preferences->clear();
}

} // namespace settings
