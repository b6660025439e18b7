#pragma once

#include "reactive/shared_completer.h"
#include "xboard_sdk/core/auth/token_storage.h"

#include <memory>

namespace xboard {

class PreferenceStore;

// Keeps the token under the preference key "xboard_token". Loading starts at construction;
// every operation waits for it.
class SharedPreferencesTokenStorage final : public TokenStorage {
public:
    static constexpr const char* kKey = "xboard_token";

    explicit SharedPreferencesTokenStorage(std::shared_ptr<PreferenceStore> store);

    QCoro::Task<void> init() override;
    QCoro::Task<std::optional<std::string>> readToken() override;
    QCoro::Task<void> writeToken(std::string token) override;
    QCoro::Task<void> deleteToken() override;

private:
    static QCoro::Task<void> load(std::shared_ptr<PreferenceStore> store);

    std::shared_ptr<PreferenceStore> m_store;
    reactive::SharedCompleter<void> m_ready;
};

} // namespace xboard
