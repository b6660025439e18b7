// The YAML writer on a large core configuration against yaml-cpp's emitter on the same tree,
// building a profile's configuration end to end against a bare yaml-cpp load and emit, and
// building the proxies views' groups from a large core listing.
#include "app/models/record/yaml_reader.h"
#include "app/models/record/yaml_writer.h"
#include "app/profile_build/profile_build.h"
#include "app/profile_build/proxy_groups.h"

#include <benchmark/benchmark.h>
#include <yaml-cpp/yaml.h>

#include <string>

namespace {

using records::Json;

// The sizes fit together: 500 groups of 20 members name 10,000 proxies, so each proxy belongs to
// exactly one group, and 50,000 rules give each group 100.
constexpr int kProxies = 10'000;
constexpr int kGroups = 500;
constexpr int kRules = 50'000;

// Names a proxy by its index. Groups refer to proxies by name, so equal indexes have to give equal
// text. The name starts with eight bytes outside ASCII, so the writers meet multi-byte text in
// every name. The space after \xB0 also ends that escape: a hex digit there would be read as part
// of it.
std::string proxyName(int i)
{
    return "\xF0\x9F\x87\xAD\xF0\x9F\x87\xB0 Hong Kong " + std::to_string(i);
}

// Depends on nothing but the constants above, so the four benchmarks that call it work on the same
// tree.
Json largeConfiguration()
{
    Json proxies = Json::array();
    for (int i = 0; i < kProxies; ++i) {
        // The inner lists are pairs that begin with a string, which is what makes the JSON library
        // build an object and not an array. The password holds ": " and " #", which YAML would
        // take for a mapping and a comment unless the writer quotes the value.
        proxies.push_back({{"name", proxyName(i)},
                           {"type", "ss"},
                           {"server", "hk" + std::to_string(i) + ".example.com"},
                           {"port", 10'000 + i},
                           {"cipher", "aes-128-gcm"},
                           {"password", "p@ss: #" + std::to_string(i)},
                           {"udp", true}});
    }
    Json groups = Json::array();
    for (int g = 0; g < kGroups; ++g) {
        Json members = Json::array();
        // Takes 20 consecutive names: group 3 gets proxies 60 to 79. The modulo matters only if
        // the groups outgrow the proxies; a group 500 would start again at proxy 0.
        for (int m = 0; m < 20; ++m)
            members.push_back(proxyName((g * 20 + m) % kProxies));
        groups.push_back({{"name", "Group " + std::to_string(g)},
                          {"type", g % 2 ? "url-test" : "select"},
                          {"proxies", members},
                          {"url", "https://cp.example/generate_204"},
                          {"interval", 300}});
    }
    Json rules = Json::array();
    // Rules go round the groups in turn: rule 1234 points to Group 234.
    for (int i = 0; i < kRules; ++i)
        rules.push_back("DOMAIN-SUFFIX,site" + std::to_string(i) + ".example.com,Group " +
                        std::to_string(i % kGroups));
    // The script value spans several lines, so the writers also have to deal with line breaks
    // inside a string.
    return {{"mixed-port", 7890},
            {"mode", "rule"},
            {"log-level", "info"},
            {"proxies", proxies},
            {"proxy-groups", groups},
            {"rules", rules},
            {"script", "function main(config) {\n  return config;\n}\n"}};
}

// Copies the JSON tree into yaml-cpp nodes by recursion, keeping the scalar types, so that
// yaml-cpp's emitter is given the same content as the project's writer.
YAML::Node toNode(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::object: {
        YAML::Node node(YAML::NodeType::Map);
        // node[key] searches the keys already present, which stays cheap because no map of this
        // tree has more than seven.
        for (const auto& [key, value] : json.items())
            node[key] = toNode(value);
        return node;
    }
    case Json::value_t::array: {
        YAML::Node node(YAML::NodeType::Sequence);
        for (const Json& item : json)
            node.push_back(toNode(item));
        return node;
    }
    case Json::value_t::string:
        return YAML::Node(json.get<std::string>());
    case Json::value_t::boolean:
        return YAML::Node(json.get<bool>());
    // Both integer kinds pass through a signed 64-bit value; the largest number in this tree is
    // the port 19,999.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return YAML::Node(json.get<std::int64_t>());
    case Json::value_t::number_float:
        return YAML::Node(json.get<double>());
    // JSON null ends up here and becomes a YAML null.
    default:
        return YAML::Node();
    }
}

void BM_YamlWriter(benchmark::State& state)
{
    const Json configuration = largeConfiguration();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string yaml = records::toYaml(configuration);
        // The size outlives the loop so that the counter can report it; comparing it with the
        // emitter's counter shows how far the two outputs differ in length.
        bytes = yaml.size();
        benchmark::DoNotOptimize(yaml.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_YamlWriter)->Unit(benchmark::kMillisecond);

void BM_YamlCppEmitter(benchmark::State& state)
{
    // Converted once, ahead of the loop, so the figure covers emitting alone.
    const YAML::Node configuration = toNode(largeConfiguration());
    std::size_t bytes = 0;
    for (auto _ : state) {
        // An emitter keeps what it has written, so each round needs a new one; a reused one would
        // add a further document to the same buffer.
        YAML::Emitter out;
        out << configuration;
        bytes = out.size();
        benchmark::DoNotOptimize(out.c_str());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_YamlCppEmitter)->Unit(benchmark::kMillisecond);

// The settings and overrides of a user who has changed a little of everything.
models::MakeRealProfileState buildSettings()
{
    models::MakeRealProfileState state;
    state.profilesPath = "/nonexistent/profiles";
    state.profileId = 1;
    state.defaultUA = "Pelaxon/1.0";
    state.keepEmptyDnsOverrides = true;
    state.bypassPrivateRoute = true;
    state.realPatchConfig.secret = "s3cret";
    state.realPatchConfig.externalController = models::ExternalControllerStatus::Open;
    state.realPatchConfig.hosts.set("router.lan", "192.168.1.1, 192.168.1.2");
    state.overrides.dns.enable = true;
    // Three DNS keys are listed although only enable is assigned above; the other two fields keep
    // the defaults of their type.
    state.overrides.dnsOverrideKeys = {models::DnsOverrideKey::Enable,
                                       models::DnsOverrideKey::Nameserver,
                                       models::DnsOverrideKey::FakeIpFilter};
    state.overrides.sniffer.enable = true;
    state.overrides.snifferOverrideKeys = {models::SnifferOverrideKey::Enable};
    state.overrides.tun.mtu = 1400;
    state.overrides.tunOverrideKeys = {models::TunOverrideKey::Mtu};
    state.addedRules = {models::Rule::parse("DOMAIN,added.example,MATCH", 1)};
    return state;
}

// Read the profile's YAML, lay the settings and overrides over it, write it and digest it.
void BM_ProfileBuildEndToEnd(benchmark::State& state)
{
    // Made before timing starts, by the same calls as in the yaml-cpp load and emit benchmark, so
    // both read identical text.
    const std::string profile = records::toYaml(largeConfiguration());
    models::MakeRealProfileState input = buildSettings();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Reading is part of the timed work. Only rawConfig is replaced in each round; the
        // settings stay as buildSettings left them.
        input.rawConfig = records::readYaml(profile);
        const models::MadeRealProfile made = profile_build::makeRealProfile(input);
        bytes = made.yaml.size();
        benchmark::DoNotOptimize(made.md5.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ProfileBuildEndToEnd)->Unit(benchmark::kMillisecond);

// The floor: yaml-cpp reading and writing the same document with nothing done in between.
void BM_YamlCppLoadAndEmit(benchmark::State& state)
{
    const std::string profile = records::toYaml(largeConfiguration());
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Loaded anew in each round, to match the build above, which also parses its profile every
        // time.
        const YAML::Node node = YAML::Load(profile);
        YAML::Emitter out;
        out << node;
        bytes = out.size();
        benchmark::DoNotOptimize(out.c_str());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_YamlCppLoadAndEmit)->Unit(benchmark::kMillisecond);

// Builds 10,000 proxies with a delay each, followed by 100 selector groups that share them out
// evenly.
models::ComputeGroupsState largeListing(models::ProxiesSortType sortType)
{
    constexpr int kListedProxies = 10'000;
    constexpr int kListedGroups = 100;
    models::ComputeGroupsState state;
    state.sortType = sortType;
    state.defaultTestUrl = "https://cp.example/generate_204";
    // A reference to the map's own entry, so the loop below fills the state directly. The delays
    // are filed under the default test URL, then by proxy name.
    auto& delays = state.delayMap[state.defaultTestUrl];
    for (int i = 0; i < kListedProxies; ++i) {
        const std::string name = proxyName(i);
        state.proxiesData.proxies.set(name, {Json{{"name", name}, {"type", "Shadowsocks"}}});
        state.proxiesData.all.push_back(name);
        // Scatters the delays from -2 to 497: proxy 0 gets -2, proxy 1 gets 417, proxy 2 gets 336.
        // As 7919 and 500 share no factor, any 500 consecutive proxies get different values, so a
        // group has no ties and does not start out sorted.
        delays[name] = (i * 7919) % 500 - 2;
    }
    for (int g = 0; g < kListedGroups; ++g) {
        const std::string name = "Group " + std::to_string(g);
        Json members = Json::array();
        // Group 7 takes proxies 700 to 799; the groups do not overlap and leave no proxy out.
        for (int m = 0; m < kListedProxies / kListedGroups; ++m)
            members.push_back(proxyName(g * (kListedProxies / kListedGroups) + m));
        state.proxiesData.proxies.set(
            name, {Json{{"name", name}, {"type", "Selector"}, {"all", members}}});
        // Groups follow the proxies in the list, which ends with 10,100 names.
        state.proxiesData.all.push_back(name);
    }
    return state;
}

// The sort type arrives as an integer argument and is stored in the listing, which is built once
// and only read while timing.
void BM_BuildGroups(benchmark::State& state)
{
    const auto sortType = static_cast<models::ProxiesSortType>(state.range(0));
    const models::ComputeGroupsState listing = largeListing(sortType);
    for (auto _ : state)
        benchmark::DoNotOptimize(profile_build::buildGroups(listing));
}
BENCHMARK(BM_BuildGroups)
    ->Arg(static_cast<int>(models::ProxiesSortType::None))
    ->Arg(static_cast<int>(models::ProxiesSortType::Name))
    ->Arg(static_cast<int>(models::ProxiesSortType::Delay))
    ->Unit(benchmark::kMillisecond);

} // namespace
