/*
 * Tells a configuration of the core from other YAML by its top-level keys, and turns a negative
 * answer into a coded failure that names the keys found instead. requireConfiguration reads and
 * parses the file, asks holdsConfiguration, and builds the message only when the answer is no. A
 * file that cannot be opened or parsed passes silently, so a return without a throw does not prove
 * that the file is a configuration.
 */
#include "app/profile_build/configuration_document.h"

#include "app/models/record/coded_failure.h"
#include "app/models/record/yaml_reader.h"
#include "app/profile_build/profile_build_codes.h"

#include <QFile>

#include <array>
#include <string_view>

namespace profile_build {
namespace {

// The top-level keys of the core's configuration, as its configuration editor knows them.
constexpr std::array<std::string_view, 60> kConfigurationKeys = {
    "mixed-port",
    "port",
    "socks-port",
    "redir-port",
    "tproxy-port",
    "ss-config",
    "vmess-config",
    "inbound-tfo",
    "inbound-mptcp",
    "allow-lan",
    "bind-address",
    "lan-allowed-ips",
    "lan-disallowed-ips",
    "authentication",
    "skip-auth-prefixes",
    "mode",
    "log-level",
    "ipv6",
    "unified-delay",
    "tcp-concurrent",
    "find-process-mode",
    "global-ua",
    "keep-alive-interval",
    "keep-alive-idle",
    "disable-keep-alive",
    "interface-name",
    "routing-mark",
    "etag-support",
    "external-controller",
    "external-controller-routing-mark",
    "external-controller-cors",
    "secret",
    "external-ui",
    "external-ui-name",
    "external-ui-url",
    "external-doh-server",
    "profile",
    "geodata-mode",
    "geodata-loader",
    "geosite-matcher",
    "geo-auto-update",
    "geo-update-interval",
    "geox-url",
    "hosts",
    "tls",
    "experimental",
    "dns",
    "tun",
    "sniffer",
    "ntp",
    "listeners",
    "tunnels",
    "tuic-server",
    "iptables",
    "proxies",
    "proxy-groups",
    "proxy-providers",
    "rule-providers",
    "rules",
    "sub-rules",
};

// The log names a few of the keys found; a document may hold thousands.
constexpr std::size_t kNamedKeys = 5;

bool isConfigurationKey(std::string_view key)
{
    // The comparison is exact and case-sensitive: "rules" is found, "Rules" is not.
    return std::ranges::find(kConfigurationKeys, key) != kConfigurationKeys.end();
}

} // namespace

bool holdsConfiguration(const records::Json& document)
{
    if (!document.is_object())
        return false;
    // One known key is enough, whatever its value, so a mapping with nothing but an empty
    // "proxies" still counts.
    for (const auto& [key, value] : document.items()) {
        if (isConfigurationKey(key))
            return true;
    }
    return false;
}

void requireConfiguration(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    records::Json document;
    try {
        document = records::readYaml(std::string_view(text.constData(), text.size()));
    } catch (const records::YamlError&) {
        return;
    }
    if (holdsConfiguration(document))
        return;
    std::string keys;
    std::size_t named = 0;
    if (document.is_object()) {
        for (const auto& [key, value] : document.items()) {
            // The counter reaches five at the sixth key: a to f read "a, b, c, d, e, ...", while
            // exactly five keys end without the dots.
            if (named++ == kNamedKeys) {
                keys += ", ...";
                break;
            }
            keys += (keys.empty() ? "" : ", ") + key;
        }
    }
    // "none" covers both an empty mapping and a document that is no mapping at all.
    throw records::CodedFailure(codes::kNoProxyFound,
                                "The subscription holds no configuration (top-level keys: " +
                                    (keys.empty() ? std::string("none") : keys) + ")");
}

} // namespace profile_build
