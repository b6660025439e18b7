#pragma once

#include "app/models/core/make_real_profile_state.h"
#include "app/models/core/setup_base.h"
#include "app/models/core/setup_state.h"
#include "app/models/quelt_config/patch_quelt_config.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace settings {
class AppPath;
} // namespace settings
namespace reactive {
class Container;
}

namespace providers {

class GlobalState;
class RuleSetsPort;

// Runs a script's main over the JSON text of a configuration and answers the JSON text of what
// it returned.
using ScriptEvaluator =
    std::function<QCoro::Task<std::string>(std::string configJson, std::string script)>;

// A profile's configuration as a setup hands it to the core: the whole text, or, for a profile
// the core reads itself, the overlay laid over its file (the base).
struct BuiltProfile {
    std::optional<models::SetupBase> base;
    models::ConfigCounts counts;
    std::string md5;
    std::string yaml;
    friend bool operator==(const BuiltProfile&, const BuiltProfile&) = default;
};

struct ProfileBuildPorts {
    settings::AppPath& paths;
    RuleSetsPort& ruleSets;
    ScriptEvaluator evaluateScript;
};

// Gathers what one profile's configuration depends on and builds it on a background worker.
// A subscription or file profile becomes an overlay over its own file, which the core reads and
// digests itself, so large subscriptions are never parsed twice; its digest mixes the
// overlay's with the file's, so a changed file changes it. Custom and script-extended profiles
// become the whole configuration, as is the overlay alone when no profile is current.
class ProfileBuildStep final {
public:
    ProfileBuildStep(reactive::Container& container, GlobalState& global, ProfileBuildPorts ports);

    // Errors of the core's reads, the script and the builder reach the caller. The state is
    // shared, so a large custom profile is not copied for the caller's record of the run.
    QCoro::Task<BuiltProfile> build(models::PatchQueltConfig realPatchConfig,
                                    std::shared_ptr<const models::SetupState> setupState);

private:
    QCoro::Task<records::Json> scriptedConfig(std::int64_t profileId, std::string script);
    QCoro::Task<records::Json> injectedRuleProviders(const models::SetupState& state,
                                                     std::vector<std::string> used);
    [[nodiscard]] records::Json injectedProxyProviders(const models::SetupState& state,
                                                       const std::vector<std::string>& used) const;
    [[nodiscard]] std::optional<std::string> scriptText(const models::SetupState& state) const;
    [[nodiscard]] std::string profileFile(std::int64_t profileId) const;

    reactive::Container& m_container;
    GlobalState& m_global;
    ProfileBuildPorts m_ports;
};

} // namespace providers
