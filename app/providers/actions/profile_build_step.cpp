#include "app/providers/actions/profile_build_step.h"

#include "app/common/common_print.h"
#include "app/common/md5_hex.h"
#include "app/common/message_exception.h"
#include "app/common/read_text_file.h"
#include "app/core/core_handler_interface.h"
#include "app/models/common/stored_item_paths.h"
#include "app/models/common/trimmed_text.h"
#include "app/models/core/profile_base.h"
#include "app/models/quelt_config/dialer_graph.h"
#include "app/models/record/json_parse.h"
#include "app/profile_build/profile_build.h"
#include "app/providers/actions/rule_sets_port.h"
#include "app/providers/build_switches.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/settings_holders.h"
#include "app/settings/app_path.h"

#include "reactive/container.h"

#include <algorithm>
#include <stdexcept>

namespace providers {
namespace {

void addUnique(std::vector<std::string>& names, const std::string& name)
{
    if (std::ranges::find(names, name) == names.end())
        names.push_back(name);
}

std::vector<std::string> usedProxyProviders(const models::SetupState& state)
{
    std::vector<std::string> used;
    for (const models::ProxyGroup& group : state.proxyGroups) {
        if (group.use) {
            for (const std::string& name : *group.use)
                addUnique(used, name);
        }
    }
    return used;
}

std::vector<std::string> usedRuleSets(const models::SetupState& state, bool custom)
{
    std::vector<std::string> used;
    for (const models::Rule& rule : state.rules) {
        for (const std::string& name : rule.referencedRuleSets())
            addUnique(used, name);
    }
    if (custom) {
        for (const std::string& name : state.overrides.referencedRuleSets())
            addUnique(used, name);
    }
    return used;
}

// The target of the base's last MATCH rule that has one.
std::optional<std::string> baseMatchTarget(const std::vector<std::string>& matchRules)
{
    for (auto line = matchRules.rbegin(); line != matchRules.rend(); ++line) {
        models::Rule rule;
        try {
            rule = models::Rule::parse(*line, 0);
        } catch (const std::exception&) {
            continue;
        }
        if (rule.ruleAction == models::RuleAction::Match && rule.ruleTarget &&
            !rule.ruleTarget->empty())
            return rule.ruleTarget;
    }
    return std::nullopt;
}

// The definitions point into the setup state's proxies, so they keep it alive.
struct ProxySection {
    std::shared_ptr<const models::SetupState> state;
    models::ProxyDefinitions definitions;
};

// The overlay is built from the base's configuration, so a list the core left in it is counted
// there already; only the lists the core kept back are added from the base's counts.
models::ConfigCounts withBaseCounts(const models::ConfigCounts& overlay,
                                    const models::ProfileBase& base)
{
    const records::Json& config = base.config.value;
    const auto keptBack = [&config](const char* key, std::int64_t count) {
        return config.is_object() && config.contains(key) ? 0 : count;
    };
    return {overlay.groups + keptBack("proxy-groups", base.proxyGroups),
            overlay.proxies + keptBack("proxies", base.proxies),
            overlay.rules + keptBack("rules", base.rules)};
}

} // namespace

ProfileBuildStep::ProfileBuildStep(reactive::Container& container, GlobalState& global,
                                   ProfileBuildPorts ports)
    : m_container(container), m_global(global), m_ports(std::move(ports))
{}

QCoro::Task<BuiltProfile>
ProfileBuildStep::build(models::PatchQueltConfig realPatchConfig,
                        std::shared_ptr<const models::SetupState> setupState)
{
    const models::SetupState& state = *setupState;
    // Without a profile the overlay is laid over nothing, so that the core still listens where
    // the settings and the desktop's proxy say it does.
    const std::int64_t profileId = state.profileId.value_or(0);
    const models::NetworkProps network = m_container.read(networkSettingProvider);
    const bool custom = state.profileType == models::ProfileType::Custom;
    std::optional<std::string> script;
    if (!custom && state.extendType == models::ExtendType::Script)
        script = scriptText(state);
    const bool runsScript = script && !script->empty();

    std::optional<models::ProfileBase> base;
    records::Json rawConfig = records::Json::object();
    std::shared_ptr<const models::ProxyDefinitions> proxyDefinitions;
    if (custom) {
        auto proxies = std::make_shared<ProxySection>(
            setupState, models::customProxyDefinitions(state.appProxies, state.proxyDialers,
                                                       state.proxyGroups));
        for (const models::DroppedDialer& dropped : proxies->definitions.dropped)
            common::commonPrint().log(dropped.logLine(), models::LogLevel::Warning);
        proxyDefinitions = {proxies, &proxies->definitions};
    } else if (runsScript) {
        auto scripted = scriptedConfig(profileId, *script);
        rawConfig = co_await std::move(scripted);
    } else if (state.profileId) {
        auto reading = coreHandlerOf(m_container).profileBase(profileFile(profileId));
        base = co_await std::move(reading);
        rawConfig = base->config.value;
        rawConfig.erase("rule");
    }

    models::MakeRealProfileState input;
    input.profilesPath = m_ports.paths.profilesPath().toStdString();
    input.profileId = profileId;
    input.rawConfig = std::move(rawConfig);
    input.realPatchConfig = std::move(realPatchConfig);
    input.overrides = state.overrides;
    input.bypassPrivateRoute = network.bypassPrivateRoute;
    input.keepEmptyDnsOverrides = !custom;
    input.appendSystemDns = network.appendSystemDns;
    if (custom) {
        // Each list keeps the whole setup state alive, so nothing is copied for the worker.
        input.proxyGroups = {setupState, &state.proxyGroups};
        input.rules = {setupState, &state.rules};
        input.proxyDefinitions = std::move(proxyDefinitions);
    }
    input.addedRules = state.addedRules;
    input.defaultUA = m_global.defaultUA();
    input.authentication = network.authentication.toCredentials();
    // Only a custom profile has groups and rules here, so only it can use providers.
    const std::vector<std::string> proxyProviders = usedProxyProviders(state);
    std::vector<std::string> ruleSets = usedRuleSets(state, custom);
    if (!proxyProviders.empty() || !ruleSets.empty()) {
        input.injectedProxyProviders = injectedProxyProviders(state, proxyProviders);
        auto preparing = injectedRuleProviders(state, std::move(ruleSets));
        input.injectedRuleProviders = co_await std::move(preparing);
    }
    const bool matchTargetSet = state.matchTarget && !models::trimmed(*state.matchTarget).empty();
    input.matchTarget =
        !base || matchTargetSet ? state.matchTarget : baseMatchTarget(base->matchRules);
    input.safeMode = m_container.read(safeModeProvider);
    input.mitmModules = state.mitmModules;
    input.profileType = state.profileType;

    auto making = profile_build::makeRealProfileTask(std::move(input));
    models::MadeRealProfile made = co_await std::move(making);
    BuiltProfile built;
    built.yaml = std::move(made.yaml);
    if (!base) {
        built.counts = made.counts;
        built.md5 = std::move(made.md5);
        co_return built;
    }
    built.base = models::SetupBase{profileFile(profileId), built.yaml};
    built.counts = withBaseCounts(made.counts, *base);
    built.md5 = common::md5Hex(made.md5 + base->digest);
    co_return built;
}

QCoro::Task<records::Json> ProfileBuildStep::scriptedConfig(std::int64_t profileId,
                                                            std::string script)
{
    auto reading = coreHandlerOf(m_container).configRead(profileFile(profileId));
    records::Json config = co_await std::move(reading);
    if (config.contains("rule")) {
        config["rules"] = std::move(config["rule"]);
        config.erase("rule");
    }
    if (!config.contains("proxy-providers"))
        config["proxy-providers"] = records::Json::object();
    std::string answer;
    try {
        auto evaluating = m_ports.evaluateScript(config.dump(), std::move(script));
        answer = co_await std::move(evaluating);
    } catch (const std::exception& error) {
        throw common::MessageException(error.what());
    }
    records::Json result;
    try {
        result = records::parseJson(answer);
    } catch (const std::exception&) {
        result = nullptr;
    }
    if (!result.is_object())
        throw common::MessageException("script did not return a configuration object");
    co_return result;
}

records::Json ProfileBuildStep::injectedProxyProviders(const models::SetupState& state,
                                                       const std::vector<std::string>& used) const
{
    records::Json providers = records::Json::object();
    for (const auto& [name, profileId] : state.profileProviders) {
        if (std::ranges::find(used, name) == used.end())
            continue;
        records::Json provider = {{"type", "file"}, {"path", profileFile(profileId)}};
        if (const auto* options = state.overrides.proxyProviders.find(name)) {
            const records::Json given = options->toCoreMap();
            for (const auto& [key, value] : given.items())
                provider[key] = value;
        }
        providers[name] = std::move(provider);
    }
    return providers;
}

QCoro::Task<records::Json> ProfileBuildStep::injectedRuleProviders(const models::SetupState& state,
                                                                   std::vector<std::string> used)
{
    records::Json providers = records::Json::object();
    const std::string dataDir = m_ports.paths.dataDirPath().toStdString() + "/";
    for (const models::QueltProvider& stored : state.queltProviders) {
        if (std::ranges::find(used, stored.label) == used.end())
            continue;
        auto preparing = m_ports.ruleSets.prepareRuleSet(stored);
        const models::QueltProvider provider = co_await std::move(preparing);
        const bool compilable = provider.isCompilable();
        records::Json entry = records::Json::object();
        entry["type"] = "file";
        entry["path"] = dataDir + models::coreProviderPath(provider);
        entry["behavior"] =
            records::toWire(provider.behavior.value_or(models::RuleProviderBehavior::Domain));
        entry["format"] = compilable ? std::string("mrs")
                                     : std::string(records::toWire(provider.format.value_or(
                                           models::RuleProviderFormat::Text)));
        providers[provider.label] = std::move(entry);
    }
    co_return providers;
}

std::optional<std::string> ProfileBuildStep::scriptText(const models::SetupState& state) const
{
    if (!state.script)
        return std::nullopt;
    return common::readTextFile(m_ports.paths.dataDirPath() + u'/' +
                                QString::fromStdString(models::scriptPath(*state.script)));
}

std::string ProfileBuildStep::profileFile(std::int64_t profileId) const
{
    return m_ports.paths.profilePath(profileId).toStdString();
}

} // namespace providers
