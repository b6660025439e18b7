#include "xboard_sdk/core/auth/shared_preferences_token_storage.h"

#include "xboard_sdk/core/auth/preference_store.h"
#include "xboard_sdk/core/logging/sdk_logger.h"

namespace xboard {

SharedPreferencesTokenStorage::SharedPreferencesTokenStorage(std::shared_ptr<PreferenceStore> store)
    : m_store(std::move(store)), m_ready(reactive::SharedCompleter<void>::start(load(m_store)))
{}

QCoro::Task<void> SharedPreferencesTokenStorage::load(std::shared_ptr<PreferenceStore> store)
{
    try {
        co_await store->load();
    } catch (const std::exception& error) {
        SdkLogger::error("[SharedPreferencesTokenStorage] init failed", std::string(error.what()));
        throw;
    }
}

QCoro::Task<void> SharedPreferencesTokenStorage::init()
{
    co_await m_ready;
}

QCoro::Task<std::optional<std::string>> SharedPreferencesTokenStorage::readToken()
{
    try {
        co_await m_ready;
        co_return m_store->getString(kKey);
    } catch (const std::exception& error) {
        SdkLogger::error("[SharedPreferencesTokenStorage] readToken failed",
                         std::string(error.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<void> SharedPreferencesTokenStorage::writeToken(std::string token)
{
    try {
        co_await m_ready;
        co_await m_store->setString(kKey, std::move(token));
    } catch (const std::exception& error) {
        SdkLogger::error("[SharedPreferencesTokenStorage] writeToken failed",
                         std::string(error.what()));
        throw;
    }
}

QCoro::Task<void> SharedPreferencesTokenStorage::deleteToken()
{
    try {
        co_await m_ready;
        co_await m_store->remove(kKey);
    } catch (const std::exception& error) {
        SdkLogger::error("[SharedPreferencesTokenStorage] deleteToken failed",
                         std::string(error.what()));
        throw;
    }
}

} // namespace xboard
