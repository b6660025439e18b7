/*
 * Builds the configuration the core runs from a profile's own configuration and the user's state,
 * and writes it as YAML with its digest, counts, warning and pending provider file moves. The work
 * is a fixed series of steps over one JSON tree, each overwriting what earlier ones left, so their
 * order decides which source wins. Rules are put together near the end, and the text is written
 * last. The synchronous entry copies the raw configuration; the task moves it, builds on a worker,
 * frees the tree on another pool job and then moves the files.
 */
#include "app/profile_build/profile_build.h"

#include "app/common/md5_hex.h"
#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"
#include "app/models/quelt_config/core_booleans.h"
#include "app/models/quelt_config/dialer_graph.h"
#include "app/models/quelt_config/dns_policy.h"
#include "app/models/quelt_config/listener_keys.h"
#include "app/models/record/yaml_writer.h"
#include "app/profile_build/profile_providers.h"
#include "reactive/run_in_background.h"

#include <QThreadPool>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

namespace profile_build {
namespace {

using models::MakeRealProfileState;
using models::PatchQueltConfig;
using records::Json;

bool isMapAt(const Json& map, std::string_view key)
{
    const auto it = map.find(key);
    return it != map.end() && it->is_object();
}

// The section as a map of its own: a copy when it is one, else an empty map.
Json mapAt(const Json& map, std::string_view key)
{
    // The section is returned by value, so callers can change it freely and must store it back for
    // the change to count. A section of another shape is treated like a missing one.
    return isMapAt(map, key) ? map[std::string(key)] : Json::object();
}

bool isAbsentOrNull(const Json& map, std::string_view key)
{
    const auto it = map.find(key);
    return it == map.end() || it->is_null();
}

void addEntries(Json& target, const Json& entries)
{
    for (auto it = entries.begin(); it != entries.end(); ++it)
        target[it.key()] = it.value();
}

template <typename E>
std::string wire(E value)
{
    return std::string(records::toWire(value));
}

void setControllerKeys(Json& config, const PatchQueltConfig& patch, bool safeMode)
{
    // The controller gets an address only with a secret and outside safe mode. With the secret
    // "abc" in safe mode the address is empty, though the secret is still written.
    const bool open = !safeMode && !patch.secret.empty();
    config["external-controller"] = open ? wire(patch.externalController) : std::string();
    config["secret"] = patch.secret;
    // The other ways to reach the controller are blanked, so a profile cannot open one of its own
    // beside the address set above.
    config["external-controller-tls"] = "";
    config["external-controller-unix"] = "";
    config["external-controller-pipe"] = "";
}

// The core refuses an interface list it cannot split.
void disableBlankIptables(Json& config)
{
    if (!isMapAt(config, "iptables"))
        return;
    const Json& iptables = config["iptables"];
    const auto inbound = iptables.find("inbound-interface");
    if (inbound == iptables.end() || !inbound->is_string())
        return;
    const auto& name = inbound->get_ref<const std::string&>();
    // A name such as "eth0 eth1" holds a blank, so the whole section gives way to a disabled one.
    // This assignment ends the life of the text that name refers to, so nothing may read it
    // afterwards.
    if (name.find_first_of(" \t") != std::string::npos)
        config["iptables"] = Json{{"enable", false}};
}

void setInterfaceName(Json& config, const PatchQueltConfig& patch)
{
    switch (patch.interfaceNameMode) {
    case models::InterfaceNameMode::Clear:
        config["interface-name"] = "";
        break;
    case models::InterfaceNameMode::Follow:
        // The profile's own interface name, or its absence, stays as it is.
        break;
    case models::InterfaceNameMode::Custom:
        config["interface-name"] = patch.interfaceName;
        break;
    }
}

void setGeneralKeys(Json& config, const PatchQueltConfig& patch,
                    const std::vector<std::string>& authentication)
{
    config["log-level"] = wire(patch.logLevel);
    // Set first so that they take this place in the key order.
    config["port"] = 0;
    config["socks-port"] = 0;
    config["keep-alive-interval"] = patch.keepAliveInterval;
    config["keep-alive-idle"] = patch.keepAliveIdle;
    config["disable-keep-alive"] = patch.disableKeepAlive;
    config["routing-mark"] = patch.routingMark;
    config["mixed-port"] = patch.mixedPort;
    config["port"] = patch.port;
    config["socks-port"] = patch.socksPort;
    config["redir-port"] = patch.redirPort;
    config["tproxy-port"] = patch.tproxyPort;
    config["find-process-mode"] = wire(patch.findProcessMode);
    config["allow-lan"] = patch.allowLan;
    config["authentication"] = authentication;
    // Replaces the profile's list, so no address prefix it names is exempt from the authentication
    // set above.
    config["skip-auth-prefixes"] = Json::array();
    config["mode"] = wire(patch.mode);
}

Json buildTun(const Json& config, const MakeRealProfileState& state)
{
    Json tun = mapAt(config, "tun");
    // Set before the two layers below, so either of them may replace it. Where both hold the same
    // key, the patch wins over the overrides because it is added last.
    tun["dns-hijack"] = Json::array({"any:53"});
    addEntries(tun, state.overrides.tun.toOverrideMap(state.overrides.tunOverrideKeys));
    addEntries(tun, state.realPatchConfig.tun.toCoreMap());
    // Set after both layers, so neither can turn it off.
    tun["auto-detect-interface"] = true;
    if (state.bypassPrivateRoute) {
        const auto existing = tun.find("route-exclude-address");
        // An existing list is kept and the private ranges follow it, with no check for duplicates.
        // A value that is not a list is dropped.
        Json ranges = existing != tun.end() && existing->is_array() ? *existing : Json::array();
        for (const std::string& range : models::privateRouteRanges())
            ranges.push_back(range);
        tun["route-exclude-address"] = std::move(ranges);
    }
    return tun;
}

// The core reads sniffed ports as texts only. A protocol written with no body ("QUIC:") is an
// empty configuration, as everywhere null stands for absent.
void portsAsTexts(Json& sniffer)
{
    if (!isMapAt(sniffer, "sniff"))
        return;
    // The loop assigns values in place and adds no protocol, so its iterators stay valid.
    for (auto protocol = sniffer["sniff"].begin(); protocol != sniffer["sniff"].end(); ++protocol) {
        if (protocol->is_null())
            *protocol = Json::object();
        // The keys are added from the innermost outwards, so the error can give the whole path
        // from sniffer through sniff to the protocol.
        if (!protocol->is_object())
            throw records::wrongKind("an object", *protocol)
                .underKey(protocol.key())
                .underKey("sniff")
                .underKey("sniffer");
        const auto ports = protocol->find("ports");
        if (ports == protocol->end() || !ports->is_array())
            continue;
        for (Json& port : *ports) {
            // The number 443 becomes "443", while a range already written as the text "8000-9000"
            // is left alone.
            if (port.is_number_integer())
                port = port.dump();
        }
    }
}

void applySniffer(Json& config, const models::ProfileOverrides& overrides)
{
    const Json projection = overrides.sniffer.toCoreMap(overrides.snifferOverrideKeys);
    // With no override chosen the profile's sniffer section is not merged, and a profile without
    // one gets none. Ports are still converted below, as the profile may have written them as
    // numbers.
    if (!projection.empty())
        config["sniffer"] = models::mergeSnifferOverrides(mapAt(config, "sniffer"), projection);
    if (isMapAt(config, "sniffer"))
        portsAsTexts(config["sniffer"]);
}

// Writes the mitm section and returns the rule lines of the modules. They cannot go into the
// configuration yet, because the rules list is replaced as a whole at the end of the build.
std::vector<std::string> applyMitm(Json& config, const MakeRealProfileState& state,
                                   const MitmModuleParser& parseModule)
{
    std::vector<models::MitmModuleLists> modules;
    modules.reserve(state.mitmModules.size());
    for (const models::MitmModuleSource& source : state.mitmModules)
        modules.push_back(parseModule(source));
    auto [rules, lines] = models::buildMitmRules(state.realPatchConfig.mitm.hostname, modules);
    config["mitm"] = state.realPatchConfig.mitm.toCoreMap(rules);
    return std::move(lines);
}

// A provider of the profile replaces an injected one of the same name in the injected place.
void injectProviders(Json& config, const std::string& section, const Json& injected)
{
    if (!injected.is_object() || injected.empty())
        return;
    // Starting from the injected map keeps its order: injected a=1, b=2 and the profile's b=3, c=4
    // give a=1, b=3, c=4.
    Json providers = injected;
    if (isMapAt(config, section))
        addEntries(providers, config[section]);
    config[section] = std::move(providers);
}

Json& requireMap(Json& config, const std::string& key)
{
    // Indexing adds a null for a missing key, which the check then refuses. Callers therefore put
    // an empty map in place of an absent or null section first.
    Json& value = config[key];
    if (!value.is_object())
        throw records::wrongKind("an object", value).underKey(key);
    return value;
}

void applyHosts(Json& config, const PatchQueltConfig& patch)
{
    if (isAbsentOrNull(config, "hosts"))
        config["hosts"] = Json::object();
    Json& hosts = requireMap(config, "hosts");
    for (const auto& [host, value] : patch.hosts) {
        std::vector<std::string> addresses = models::policyServers(value);
        // Two or more addresses are written as a list; with one or none, the user's text goes in
        // unchanged. Either way it replaces the profile's entry for the same host.
        if (addresses.size() >= 2)
            hosts[host] = std::move(addresses);
        else
            hosts[host] = value;
    }
}

// What a profile without DNS of its own starts from.
Json defaultDnsMap()
{
    using enum models::DnsOverrideKey;
    models::Dns dns;
    dns.enable = true;
    dns.enhancedMode = models::DnsMode::FakeIp;
    // Only these three keys are taken, so the other defaults of the DNS model do not reach the
    // profile's section.
    return dns.toCoreMap({Enable, EnhancedMode, Nameserver});
}

void applyDns(Json& config, const MakeRealProfileState& state)
{
    Json dns = mapAt(config, "dns");
    const auto enable = dns.find("enable");
    // Anything but a plain true, including a missing key, counts as a profile without working DNS
    // and brings in the defaults. A profile with enable set to true keeps its own values at this
    // step.
    if (enable == dns.end() || *enable != true)
        dns = models::mergeDnsOverrides(dns, defaultDnsMap());
    const auto keepEmpty =
        state.keepEmptyDnsOverrides ? models::KeepEmpty::Yes : models::KeepEmpty::No;
    // The user's overrides are merged after the defaults, so they apply whether or not the
    // defaults were needed.
    dns = models::mergeDnsOverrides(
        dns, state.overrides.dns.toCoreMap(state.overrides.dnsOverrideKeys, keepEmpty));
    config["dns"] = std::move(dns);
}

void applyNtp(Json& config, const models::ProfileOverrides& overrides)
{
    const Json projection = models::ntpOverridesMap(overrides.ntp, overrides.ntpOverrideKeys);
    // Returning here keeps a profile without this section from gaining an empty one.
    if (projection.empty())
        return;
    Json ntp = mapAt(config, "ntp");
    addEntries(ntp, projection);
    config["ntp"] = std::move(ntp);
}

void appendSystemDns(Json& config)
{
    Json& dns = config["dns"];
    Json servers = isAbsentOrNull(dns, "nameserver") ? Json::array() : dns["nameserver"];
    if (!servers.is_array())
        throw records::wrongKind("a list", servers).underKey("nameserver").underKey("dns");
    if (std::find(servers.begin(), servers.end(), Json("system://")) != servers.end())
        return;
    servers.push_back("system://");
    dns["nameserver"] = std::move(servers);
}

// Must run after the DNS and NTP steps, since it overwrites keys that the profile or the overrides
// may have set there.
void applySafeMode(Json& config)
{
    config["listeners"] = Json::array();
    config["tunnels"] = Json::array();
    config["ss-config"] = "";
    config["vmess-config"] = "";
    config["tuic-server"] = Json{{"enable", false}};
    config["iptables"] = Json{{"enable", false}};
    config["dns"]["listen"] = "";
    // Indexing a missing section would create it, so only an existing map is touched.
    if (isMapAt(config, "ntp"))
        config["ntp"]["write-to-system"] = false;
}

std::vector<std::string> profileRuleLines(const Json& config)
{
    std::vector<std::string> lines;
    if (isAbsentOrNull(config, "rules"))
        return lines;
    const Json& rules = config["rules"];
    if (!rules.is_array())
        throw records::wrongKind("a list", rules).underKey("rules");
    lines.reserve(rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // The index goes into the error, so a bad entry in a long list can be found.
        if (!rules[i].is_string())
            throw records::wrongKind("a text", rules[i]).atIndex(i).underKey("rules");
        lines.push_back(rules[i].get<std::string>());
    }
    return lines;
}

bool targetsMatch(const models::Rule& rule)
{
    return rule.ruleTarget && models::upperAscii(*rule.ruleTarget) == "MATCH";
}

// Added rules aimed at the placeholder "MATCH" go where the profile's final rule goes.
std::vector<std::string> addedRuleLines(const MakeRealProfileState& state,
                                        const std::vector<std::string>& profileLines)
{
    std::optional<std::string> target;
    // A blank target counts as none, and the lookup in the profile's own lines is tried instead.
    if (state.matchTarget && !models::trimmed(*state.matchTarget).empty())
        target = models::trimmed(*state.matchTarget);
    // The profile's lines are searched only when an added rule uses the placeholder.
    if (!target && std::any_of(state.addedRules.begin(), state.addedRules.end(), targetsMatch))
        target = models::lastMatchTarget(profileLines);
    std::vector<std::string> lines;
    lines.reserve(state.addedRules.size());
    // Each rule is copied, as its target may be rewritten while the state stays unchanged.
    for (models::Rule rule : state.addedRules) {
        // If the target is "Proxy", an added rule aimed at MATCH is written with Proxy. With no
        // target found, the word MATCH stays in the line.
        if (target && targetsMatch(rule))
            rule.ruleTarget = target;
        lines.push_back(rule.toLine());
    }
    return lines;
}

std::vector<std::string> ruleLines(const Json& config, const MakeRealProfileState& state)
{
    std::vector<std::string> lines;
    // A non-empty list of rules in the state stands alone: neither the profile's rules nor the
    // added ones are used. An empty list counts as no list.
    if (state.rules && !state.rules->empty()) {
        lines.reserve(state.rules->size());
        for (const models::Rule& rule : *state.rules)
            lines.push_back(rule.toLine());
        return lines;
    }
    lines = profileRuleLines(config);
    if (state.addedRules.empty())
        return lines;
    // The core takes the first rule that matches, so added rules must precede the profile's to
    // have effect. This call reads lines and therefore has to come before they are moved out
    // below.
    std::vector<std::string> added = addedRuleLines(state, lines);
    added.insert(added.end(), std::make_move_iterator(lines.begin()),
                 std::make_move_iterator(lines.end()));
    return added;
}

std::int64_t listLength(const Json& config, std::string_view key)
{
    const auto it = config.find(key);
    return it != config.end() && it->is_array() ? static_cast<std::int64_t>(it->size()) : 0;
}

// The definitions as the core reads them; only those with boolean words are copied, into
// converted, which must outlive the answer.
std::vector<const Json*> proxiesWithCoreBooleans(const std::vector<const Json*>& definitions,
                                                 std::vector<Json>& converted)
{
    std::vector<const Json*> proxies = definitions;
    // Growing converted may move its elements, so their addresses are taken only after the loop.
    // If entries 1 and 4 change, they end up pointing at converted[0] and converted[1]; this
    // pairing needs converted to arrive empty.
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < proxies.size(); ++i) {
        if (std::optional<Json> proxy = models::proxyWithCoreBooleans(*proxies[i])) {
            converted.push_back(std::move(*proxy));
            changed.push_back(i);
        }
    }
    for (std::size_t k = 0; k < changed.size(); ++k)
        proxies[changed[k]] = &converted[k];
    return proxies;
}

// What a build's text was written from: for a large profile it takes milliseconds to free, so
// the caller chooses where that happens.
struct ProfileBuildTree {
    Json config;
    std::vector<Json> convertedProxies;
};

struct ProfileBuildOutcome {
    models::MadeRealProfile made;
    ProfileBuildTree tree;
};

// The build over a configuration of its own: state.rawConfig is not read, so a caller that
// owns the state hands its configuration over instead of having it copied.
ProfileBuildOutcome buildFromRawConfig(Json rawConfig, const MakeRealProfileState& state,
                                       const MitmModuleParser& parseModule)
{
    const PatchQueltConfig& patch = state.realPatchConfig;
    if (!rawConfig.is_object())
        throw records::wrongKind("an object", rawConfig);
    std::vector<Json> convertedProxies;
    std::vector<const Json*> proxies;
    if (state.proxyDefinitions) {
        // The empty list holds the key's place while the definitions stay in the state. They are
        // passed to the YAML writer through pointers, so a large list is neither copied into the
        // tree nor walked by the conversion below.
        rawConfig["proxies"] = Json::array();
        proxies = proxiesWithCoreBooleans(state.proxyDefinitions->definitions, convertedProxies);
    }
    Json config = models::withCoreBooleans(std::move(rawConfig));
    std::optional<std::string> warning;
    // Done before the settings write their ports, so that only what the subscription brought is
    // stripped.
    if (state.profileType == models::ProfileType::Url)
        warning = models::stripListenerKeys(config);

    setControllerKeys(config, patch, state.safeMode);
    disableBlankIptables(config);
    config["external-ui"] = "";
    setInterfaceName(config, patch);
    config["external-ui-url"] = "";
    // General overrides come before the general keys, so a key present in both takes its value
    // from setGeneralKeys.
    addEntries(config, patch.generalOverrides());
    setGeneralKeys(config, patch, state.authentication);
    config["tun"] = buildTun(config, state);
    config["geo-auto-update"] = patch.geoAutoUpdate;
    config["geo-update-interval"] = patch.geoUpdateInterval;
    applySniffer(config, state.overrides);
    const std::vector<std::string> moduleRuleLines = applyMitm(config, state, parseModule);
    if (isAbsentOrNull(config, "profile"))
        config["profile"] = Json::object();

    // The profile's providers are confined before the injected ones join, so the injected ones do
    // not pass through this step.
    std::vector<models::ProviderFileMove> moves = confineProviders(
        config, "proxy-providers", {state.profilesPath, state.profileId, "proxies"});
    for (models::ProviderFileMove& move :
         confineProviders(config, "rule-providers", {state.profilesPath, state.profileId, "rules"}))
        moves.push_back(std::move(move));
    injectProviders(config, "proxy-providers", state.injectedProxyProviders);
    injectProviders(config, "rule-providers", state.injectedRuleProviders);

    // An absent or null section was filled in above, so this throws only for a profile section of
    // another shape.
    requireMap(config, "profile")["store-selected"] = false;
    config["geox-url"] = models::geoXUrlToMap(patch.geoXUrl);
    config["global-ua"] = patch.globalUa.value_or(state.defaultUA);
    applyHosts(config, patch);
    applyDns(config, state);
    applyNtp(config, state.overrides);
    if (state.appendSystemDns)
        appendSystemDns(config);
    if (state.safeMode)
        applySafeMode(config);

    std::vector<std::string> lines = ruleLines(config, state);
    // Without groups in the state the profile's own groups stay.
    if (state.proxyGroups && !state.proxyGroups->empty()) {
        Json groups = Json::array();
        for (const models::ProxyGroup& group : *state.proxyGroups)
            groups.push_back(group.toCoreMap());
        config["proxy-groups"] = std::move(groups);
    }
    Json rules = Json::array();
    // Module rules come first, ahead of the user's and the profile's, so they are matched first.
    for (const std::string& line : moduleRuleLines)
        rules.push_back(line);
    for (std::string& line : lines)
        rules.push_back(std::move(line));
    config["rules"] = std::move(rules);

    ProfileBuildOutcome outcome;
    models::MadeRealProfile& made = outcome.made;
    made.yaml = state.proxyDefinitions ? records::toYaml(config, {"proxies", proxies})
                                       : records::toYaml(config);
    made.md5 = common::md5Hex(made.yaml);
    // With separate definitions the list in config is empty, so the count comes from the pointers.
    // The rules count includes the module rules.
    made.counts = {listLength(config, "proxy-groups"),
                   state.proxyDefinitions ? static_cast<std::int64_t>(proxies.size())
                                          : listLength(config, "proxies"),
                   listLength(config, "rules")};
    made.warning = std::move(warning);
    made.providerFileMoves = std::move(moves);
    // The tree is handed over only now, because the writer and the counts above still read it.
    outcome.tree = {std::move(config), std::move(convertedProxies)};
    return outcome;
}

// Nothing waits on the tree's going, so the build's caller is not held up by it.
void releaseBuildTreeOnWorker(ProfileBuildTree tree)
{
    // The pool takes a copyable function, and sharing the tree means that copying the closure
    // never copies the tree. The local pointer is moved in, so the reset on the worker drops the
    // last reference.
    auto held = std::make_shared<ProfileBuildTree>(std::move(tree));
    QThreadPool::globalInstance()->start([held = std::move(held)]() mutable { held.reset(); });
}

} // namespace

models::MadeRealProfile makeRealProfile(const MakeRealProfileState& state,
                                        const MitmModuleParser& parseModule)
{
    // The raw configuration is copied to leave the caller's state whole, and the tree is freed on
    // the calling thread.
    return buildFromRawConfig(state.rawConfig, state, parseModule).made;
}

QCoro::Task<models::MadeRealProfile> makeRealProfileTask(models::MakeRealProfileState state,
                                                         MitmModuleParser parseModule)
{
    auto build = [parseModule = std::move(parseModule)](MakeRealProfileState input) {
        // The worker owns its input, so the configuration can be moved out. The build then reads
        // the rest of input but not this field.
        Json rawConfig = std::move(input.rawConfig);
        ProfileBuildOutcome outcome = buildFromRawConfig(std::move(rawConfig), input, parseModule);
        releaseBuildTreeOnWorker(std::move(outcome.tree));
        return std::move(outcome.made);
    };
    models::MadeRealProfile made =
        co_await reactive::runInBackground(std::move(build), std::move(state));
    // Reached only when the build did not throw, so a failed build leaves the provider files where
    // they were.
    moveProviderFiles(made.providerFileMoves);
    co_return made;
}

} // namespace profile_build
