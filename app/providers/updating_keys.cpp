#include "app/providers/updating_keys.h"

#include "app/providers/runtime_holders.h"

namespace providers {

std::set<std::string> UpdatingKeys::build(reactive::Ref& ref)
{
    ref.listen(coreStatusProvider,
               [this](const models::CoreStatus*, const models::CoreStatus& status) {
                   if (status == models::CoreStatus::Connected)
                       return;
                   std::vector<std::string> coreKeys;
                   for (const auto& [key, scope] : m_scopes) {
                       if (scope == UpdatingScope::Core)
                           coreKeys.push_back(key);
                   }
                   removeKeys(coreKeys);
               });
    return {};
}

std::int64_t UpdatingKeys::acquire(const std::string& key, UpdatingScope scope)
{
    const std::int64_t token = ++m_counter;
    m_holders[key].insert(token);
    m_scopes[key] = scope;
    if (!state().contains(key)) {
        std::set<std::string> keys = state();
        keys.insert(key);
        setState(std::move(keys));
    }
    return token;
}

void UpdatingKeys::release(const std::string& key, std::int64_t token)
{
    const auto holders = m_holders.find(key);
    if (holders == m_holders.end())
        return;
    holders->second.erase(token);
    if (holders->second.empty())
        removeKeys({key});
}

void UpdatingKeys::removeKeys(const std::vector<std::string>& keys)
{
    if (keys.empty())
        return;
    std::set<std::string> remaining = state();
    for (const std::string& key : keys) {
        m_holders.erase(key);
        m_scopes.erase(key);
        remaining.erase(key);
    }
    if (remaining.size() != state().size())
        setState(std::move(remaining));
}

bool UpdatingKeys::isCoreScoped(const std::string& key) const
{
    const auto scope = m_scopes.find(key);
    return scope != m_scopes.end() && scope->second == UpdatingScope::Core;
}

} // namespace providers
