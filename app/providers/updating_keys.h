#pragma once

#include "reactive/notifier.h"
#include "reactive/provider.h"

#include <QCoroTask>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace providers {

// Where a marked update runs: in the application, or in the core, which is to report its end.
enum class UpdatingScope { Local, Core };

// The items long-running updates work on, by key ("profile_" + id, "provider_" + name, ...),
// so that screens can mark exactly those items and batches can skip them. Several updates may
// hold one key; it stays until the last releases it. Keys of the core scope are dropped as
// soon as the core is no longer connected, since no end will be reported for them.
class UpdatingKeys final : public reactive::Notifier<std::set<std::string>> {
public:
    // A token for release(); the scope of the latest acquisition wins.
    [[nodiscard]] std::int64_t acquire(const std::string& key,
                                       UpdatingScope scope = UpdatingScope::Local);
    // A token that no longer holds its key changes nothing.
    void release(const std::string& key, std::int64_t token);
    void removeKeys(const std::vector<std::string>& keys);

    // Core-scoped keys held now, for the sweep of keys whose end never came.
    [[nodiscard]] bool isCoreScoped(const std::string& key) const;

protected:
    std::set<std::string> build(reactive::Ref& ref) override;

private:
    std::map<std::string, std::set<std::int64_t>> m_holders;
    std::map<std::string, UpdatingScope> m_scopes;
    std::int64_t m_counter = 0;
};

inline const reactive::NotifierProvider<UpdatingKeys> updatingKeysProvider{
    reactive::Lifetime::Kept};

// Whether an update holds the key; lives while a screen watches it.
inline const reactive::ProviderFamily<bool, std::string> isUpdatingProvider{
    [](reactive::Ref& ref, const std::string& key) {
        return ref.watch(updatingKeysProvider.select(
            [key](const std::set<std::string>& keys) { return keys.contains(key); }));
    }};

// Holds key while task runs, also when it fails.
template <typename T>
QCoro::Task<T> withUpdatingKey(reactive::Container& container, std::string key, QCoro::Task<T> task,
                               UpdatingScope scope = UpdatingScope::Local)
{
    const std::int64_t token = container.notifier(updatingKeysProvider)->acquire(key, scope);
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            container.notifier(updatingKeysProvider)->release(key, token);
            co_return;
        } else {
            T result = co_await std::move(task);
            container.notifier(updatingKeysProvider)->release(key, token);
            co_return result;
        }
    } catch (...) {
        container.notifier(updatingKeysProvider)->release(key, token);
        throw;
    }
}

} // namespace providers
