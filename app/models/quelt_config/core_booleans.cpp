/*
 * Turns words such as "yes" and "off" into JSON booleans, but only at places listed in a table, so
 * that the same word used as a name or other text stays as it is. withCoreBooleans walks every
 * table path through a whole configuration, while proxyWithCoreBooleans applies just the proxy
 * keys to one proxy. Both share the recursive convertAt and the word list in coreBooleanWord.
 */
#include "app/models/quelt_config/core_booleans.h"

#include "app/models/common/ascii_case.h"

#include <algorithm>
#include <string>
#include <vector>

namespace models {
namespace {

using records::Json;

// Where the core reads booleans: a path of keys, "*" standing for every entry of a list or
// map, and the boolean keys of the map found there.
struct BooleanKeys {
    std::vector<std::string_view> path;
    std::vector<std::string_view> keys;
};

// Must stay above kBooleanKeys, which copies it during initialisation; objects in one source file
// are initialised in the order they are defined.
const std::vector<std::string_view> kProxyBooleanKeys = {"udp", "tls",   "skip-cert-verify",
                                                         "tfo", "mptcp", "udp-over-tcp"};

// An empty path means the top level of the configuration. The provider override entry spells out
// its own list because, unlike a proxy, it has no "tls".
const std::vector<BooleanKeys> kBooleanKeys = {
    {{},
     {"allow-lan", "ipv6", "unified-delay", "tcp-concurrent", "disable-keep-alive", "geodata-mode",
      "geo-auto-update"}},
    {{"dns"},
     {"enable", "ipv6", "use-hosts", "use-system-hosts", "prefer-h3", "respect-rules",
      "direct-nameserver-follow-policy"}},
    {{"dns", "fallback-filter"}, {"geoip"}},
    {{"tun"},
     {"enable", "auto-route", "auto-redirect", "auto-detect-interface", "strict-route",
      "endpoint-independent-nat", "gso"}},
    {{"sniffer"}, {"enable", "override-destination", "force-dns-mapping", "parse-pure-ip"}},
    {{"sniffer", "sniff", "*"}, {"override-destination"}},
    {{"ntp"}, {"enable", "write-to-system"}},
    {{"profile"}, {"store-selected", "store-fake-ip"}},
    {{"proxies", "*"}, kProxyBooleanKeys},
    {{"proxy-groups", "*"},
     {"lazy", "hidden", "disable-udp", "include-all", "include-all-proxies",
      "include-all-providers"}},
    {{"proxy-providers", "*", "health-check"}, {"enable", "lazy"}},
    {{"proxy-providers", "*", "override"},
     {"udp", "skip-cert-verify", "tfo", "mptcp", "udp-over-tcp"}},
};

using Segment = std::vector<std::string_view>::const_iterator;

// Follows one path segment per call and changes values in place. For {"dns": {"enable": "yes"}}
// and the path "dns", the first call steps into the map, the second finds the path used up and
// sets "enable" to true. Missing keys and nodes of another kind end the walk silently.
void convertAt(Json& node, Segment segment, Segment end, const std::vector<std::string_view>& keys)
{
    if (segment == end) {
        if (!node.is_object())
            return;
        for (const std::string_view key : keys) {
            const auto value = node.find(key);
            // Real booleans are left alone, and so is text such as "true", for which
            // coreBooleanWord has no answer.
            if (value == node.end() || !value->is_string())
                continue;
            if (const auto word = coreBooleanWord(value->get_ref<const std::string&>()))
                *value = *word;
        }
        return;
    }
    if (*segment == "*") {
        if (node.is_object() || node.is_array()) {
            for (Json& entry : node)
                convertAt(entry, segment + 1, end, keys);
        }
        return;
    }
    if (!node.is_object())
        return;
    if (const auto next = node.find(*segment); next != node.end())
        convertAt(*next, segment + 1, end, keys);
}

} // namespace

std::optional<bool> coreBooleanWord(std::string_view text)
{
    const std::string word = lowerAscii(text);
    if (word == "yes" || word == "on" || word == "y")
        return true;
    if (word == "no" || word == "off" || word == "n")
        return false;
    return std::nullopt;
}

Json withCoreBooleans(Json config)
{
    for (const BooleanKeys& entry : kBooleanKeys)
        convertAt(config, entry.path.begin(), entry.path.end(), entry.keys);
    return config;
}

std::optional<Json> proxyWithCoreBooleans(const Json& proxy)
{
    if (!proxy.is_object())
        return std::nullopt;
    const bool changes = std::ranges::any_of(kProxyBooleanKeys, [&](std::string_view key) {
        const auto value = proxy.find(key);
        // The optional is tested for presence, so "no" counts as a change although the boolean it
        // holds is false.
        return value != proxy.end() && value->is_string() &&
               coreBooleanWord(value->get_ref<const std::string&>());
    });
    if (!changes)
        return std::nullopt;
    Json converted = proxy;
    // An empty path makes convertAt treat the proxy itself as the map that holds the keys.
    const std::vector<std::string_view> here;
    convertAt(converted, here.begin(), here.end(), kProxyBooleanKeys);
    return converted;
}

} // namespace models
