// Reading and writing the core settings overlay with DNS, TUN and sniffer sections of a large
// profile, against the bare cost of loading the same YAML and dumping it as JSON.
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/quelt_config/sniffer.h"
#include "app/models/record/yaml_reader.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <string>

namespace {

// The three kinds of entry take turns, giving 667, 667 and 666 of them.
constexpr int kPolicyEntries = 2000;

std::string largeProfile()
{
    // The text has to end with the open nameserver-policy key: the entries added below are
    // indented by four spaces and so become its children.
    std::string text = R"(mixed-port: 7890
mode: rule
log-level: info
allow-lan: true
find-process-mode: always
unified-delay: true
external-controller: 127.0.0.1:9090
secret: 0123456789abcdefABCDEF0123456789
general-override-keys: [unified-delay, ipv6]
hosts: {router.lan: 192.168.1.1, nas.lan: 192.168.1.2}
tun:
  enable: true
  stack: mixed
  mtu: 1500
  route-exclude-address: [192.168.0.0/16, fc00::/7]
tun-override: &tun
  mtu: 1500
  strict-route: true
  dns-hijack: [any:53, tcp://any:53]
  include-uid: [1000, 1001]
  exclude-dst-port: [5353]
tun-override-keys: [mtu, strict-route, dns-hijack]
sniffer:
  enable: true
  force-domain: ['+.netflix.com', 'rule-set:streaming']
  skip-domain: ['Mijia Cloud', '+.push.apple.com']
  sniff:
    HTTP: {ports: [80, 8080-8880], override-destination: true}
    TLS: {ports: [443, 8443]}
    QUIC:
dns:
  enable: true
  ipv6: false
  enhanced-mode: fake-ip
  fake-ip-range: 198.18.0.1/16
  fake-ip-filter: ['*.lan', '+.local', 'rule-set:private']
  default-nameserver: [223.5.5.5, 119.29.29.29]
  nameserver: ['https://doh.pub/dns-query', 'tls://223.5.5.5:853#🇭🇰 HK&h3=true']
  fallback-filter: {geoip: true, geoip-code: CN, ipcidr: [240.0.0.0/4]}
  nameserver-policy:
)";
    for (int i = 0; i < kPolicyEntries; ++i) {
        const std::string n = std::to_string(i);
        if (i % 3 == 0)
            text += "    'rule-set:list" + n + ",extra" + n + "': 'https://dns" + n +
                    ".example/dns-query, tls://10.0." + std::to_string(i % 250) + ".1#Proxy " + n +
                    "&h3=true'\n";
        else if (i % 3 == 1)
            text += "    '+.site" + n + ".example': tls://1.1.1.1; tls://8.8.8.8\n";
        else
            text += "    'geosite:group" + n + "': 192.0.2." + std::to_string(i % 250) + "\n";
    }
    return text;
}

// Converts without interpreting: every scalar stays a string, so mtu becomes "1500" and not a
// number. That keeps the baseline down to loading, copying and dumping.
nlohmann::ordered_json plainJson(const YAML::Node& node)
{
    switch (node.Type()) {
    case YAML::NodeType::Map: {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        // An ordered object is stored as a vector of pairs. Appending to it directly skips the
        // search for an existing key that the [] operator makes, which would grow quadratically
        // over the 2,000 policy entries. In return, the keys have to be unique already.
        auto& entries = object.get_ref<nlohmann::ordered_json::object_t&>();
        for (const auto& entry : node)
            entries.emplace_back(entry.first.Scalar(), plainJson(entry.second));
        return object;
    }
    case YAML::NodeType::Sequence: {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& element : node)
            list.push_back(plainJson(element));
        return list;
    }
    case YAML::NodeType::Scalar:
        return node.Scalar();
    // A key without a value, such as QUIC in the profile, becomes null.
    default:
        return nullptr;
    }
}

void BareYamlLoadAndJsonDump(benchmark::State& state)
{
    const std::string text = largeProfile();
    for (auto _ : state) {
        // Loading, conversion and dumping are all timed; only building the text is left out.
        const YAML::Node document = YAML::Load(text);
        const std::string dumped = plainJson(document).dump();
        benchmark::DoNotOptimize(dumped.data());
    }
}
BENCHMARK(BareYamlLoadAndJsonDump)->Unit(benchmark::kMillisecond);

// Runs the same text through the typed models in both directions, so its distance from the
// baseline is what the models and the project's own reader add or save.
void ReadAndWriteCoreSettings(benchmark::State& state)
{
    using namespace models;
    const std::string text = largeProfile();
    for (auto _ : state) {
        const records::Json document = records::readYaml(text);
        const PatchQueltConfig overlay = PatchQueltConfig::fromJson(document);
        const Sniffer sniffer = Sniffer::fromJson(document["sniffer"]);
        records::Json written = overlay.toJson();
        // Set after toJson, because these two entries must end up in the form toCoreJson gives,
        // whatever the overlay wrote under the same keys.
        written["dns"] = overlay.dns.toCoreJson();
        written["sniffer"] = sniffer.toCoreJson();
        const std::string dumped = written.dump();
        benchmark::DoNotOptimize(dumped.data());
    }
}
BENCHMARK(ReadAndWriteCoreSettings)->Unit(benchmark::kMillisecond);

} // namespace
