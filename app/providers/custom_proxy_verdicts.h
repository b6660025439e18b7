#pragma once

#include "app/models/quelt_config/custom_issue.h"
#include "app/models/record/json_codec.h"

#include "reactive/async_provider.h"
#include "reactive/provider.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// What the core and the naming rules say of the custom proxies shared by all custom profiles.
namespace providers {

// The core's verdict per proxy definition: the empty text when it accepted the definition,
// else its reason. Definitions are equal when their maps hold deeply equal entries in any key
// order. Entries are only added, so a definition goes to the core at most once while the cache
// lives. Main thread only.
class ProxyVerdictCache final {
public:
    // The key of a definition, equal for equal definitions. Writing it out costs far more than
    // a look-up: a caller makes it once per definition and uses it for both.
    [[nodiscard]] static std::string keyOf(const records::Json& definition);

    [[nodiscard]] const std::string* find(const std::string& key) const;
    void store(std::string key, std::string verdict);

private:
    std::unordered_map<std::string, std::string> m_verdicts;
};

// One cache object for as long as something watches it; filling it notifies no one.
extern const reactive::Provider<std::shared_ptr<ProxyVerdictCache>> customProxyVerdictsProvider;

// Custom proxy id to the core's reason for refusing its definition, in list order. Only
// definitions the cache lacks are sent ("proxy.validate"), in one call. A failed call stores
// nothing and fails the holder, which recomputes only when the proxy list changes.
extern const reactive::AsyncProvider<std::map<std::int64_t, std::string>>
    customProxyCoreErrorsProvider;

// Custom proxy id to its naming issues and the core's refusal; only proxies with issues. While
// the core's verdicts are unavailable, the last ones known count.
extern const reactive::Provider<std::map<std::int64_t, std::vector<models::CustomIssue>>>
    customProxyListIssuesProvider;

} // namespace providers
