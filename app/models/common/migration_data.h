#pragma once

#include "app/models/common/stored_item.h"
#include "app/models/profile/disabled_rule.h"
#include "app/models/profile/profile.h"
#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/quelt_config/rule.h"
#include "app/models/record/json_codec.h"

#include <optional>
#include <vector>

namespace models {

// What a settings migration or a restore carries: the settings document and the rows that
// move into the database. A plain migration fills only the document; the conversion of the
// first storage layout fills the document, rules, scripts, profiles and disabled rules.
struct MigrationData {
    std::optional<records::Json> configMap;
    std::vector<Rule> rules;
    std::vector<Script> scripts;
    std::vector<Profile> profiles;
    std::vector<DisabledRule> disabledRules;
    std::vector<ProxyGroup> proxyGroups;
    std::vector<QueltProvider> queltProviders;
    std::vector<CustomProxy> customProxies;
    std::vector<ProxyDialer> proxyDialers;
    std::vector<MitmModule> mitmModules;

    friend bool operator==(const MigrationData&, const MigrationData&) = default;
};

} // namespace models
