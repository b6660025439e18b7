#pragma once

#include <QCoroTask>

#include <optional>
#include <string>

namespace xboard {

// The host's key-value preference store, as the token storage needs it.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual QCoro::Task<void> load() = 0;
    [[nodiscard]] virtual std::optional<std::string> getString(const std::string& key) const = 0;
    virtual QCoro::Task<void> setString(std::string key, std::string value) = 0;
    virtual QCoro::Task<void> remove(std::string key) = 0;
};

} // namespace xboard
