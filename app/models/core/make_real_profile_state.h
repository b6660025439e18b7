#pragma once

#include "app/enum/profile_enums.h"
#include "app/models/mitm/mitm_module_source.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/quelt_config/profile_overrides.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/quelt_config/rule.h"
#include "app/models/record/json_codec.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace models {

struct ProxyDefinitions;

// Everything one build of a profile's core configuration reads. The build runs on a worker,
// which gets its own copy; the large lists of a custom profile are shared instead, read-only,
// with the setup state they come from.
struct MakeRealProfileState {
    template <typename T>
    using SharedList = std::shared_ptr<const std::vector<T>>;

    std::string profilesPath;
    std::int64_t profileId = 0;
    // The profile's configuration as read, keys in document order.
    records::Json rawConfig = records::Json::object();
    PatchQueltConfig realPatchConfig;
    ProfileOverrides overrides;
    bool bypassPrivateRoute = false;
    bool keepEmptyDnsOverrides = false;
    bool appendSystemDns = false;
    // Replace the profile's own groups and rules when not empty (custom profiles); none is
    // empty.
    SharedList<ProxyGroup> proxyGroups;
    SharedList<Rule> rules;
    // A custom profile's "proxies" section, written from where the setup state holds it instead
    // of being copied into rawConfig, whose own section it replaces.
    std::shared_ptr<const ProxyDefinitions> proxyDefinitions;
    // Go in front of the profile's own rules.
    std::vector<Rule> addedRules;
    std::string defaultUA;
    // "user:password" entries.
    std::vector<std::string> authentication;
    records::Json injectedProxyProviders = records::Json::object();
    records::Json injectedRuleProviders = records::Json::object();
    std::optional<std::string> matchTarget;
    bool safeMode = false;
    std::vector<MitmModuleSource> mitmModules;
    // A downloaded profile may not open listeners or change the system on its own.
    ProfileType profileType = ProfileType::File;
};

// The lengths of the built configuration's lists.
struct ConfigCounts {
    std::int64_t groups = 0;
    std::int64_t proxies = 0;
    std::int64_t rules = 0;

    friend bool operator==(const ConfigCounts&, const ConfigCounts&) = default;
};

// A built configuration: the YAML text for the core, its digest and its sizes.
// A provider file an older build named by its URL alone, to move to its current name.
struct ProviderFileMove {
    std::string from;
    std::string to;

    friend bool operator==(const ProviderFileMove&, const ProviderFileMove&) = default;
};

struct MadeRealProfile {
    ConfigCounts counts;
    // MD5 of the YAML text, 32 lower-case hex digits.
    std::string md5;
    std::string yaml;
    // Set when keys of a downloaded profile were left out.
    std::optional<std::string> warning;
    // For the caller to make, off the build: the build itself touches no file.
    std::vector<ProviderFileMove> providerFileMoves;

    friend bool operator==(const MadeRealProfile&, const MadeRealProfile&) = default;
};

} // namespace models
