#pragma once

#include "app/models/quelt_config/rename_map.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/record_errors.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace models {

enum class GroupType { Selector, URLTest, Fallback, LoadBalance, Relay };

constexpr auto wireTable(GroupType)
{
    using enum GroupType;
    return records::wires<GroupType>({{Selector, "select"},
                                      {URLTest, "url-test"},
                                      {Fallback, "fallback"},
                                      {LoadBalance, "load-balance"},
                                      {Relay, "relay"}});
}

// "Selector", "URLTest", ...: how the core names a group's type when it reports a proxy.
[[nodiscard]] std::string_view groupTypeName(GroupType type);
[[nodiscard]] std::optional<GroupType> groupTypeOfName(std::string_view name);

enum class LoadBalanceStrategy { ConsistentHashing, RoundRobin, StickySessions };

constexpr auto wireTable(LoadBalanceStrategy)
{
    using enum LoadBalanceStrategy;
    return records::wires<LoadBalanceStrategy>({{ConsistentHashing, "consistent-hashing"},
                                                {RoundRobin, "round-robin"},
                                                {StickySessions, "sticky-sessions"}});
}

// The member editor's kinds of entries, in the editor's default order.
enum class MemberKind { Proxy, Provider, AllProxies, AllProviders, Filter, ExcludeFilter };

// A policy of baseTargetNames, which the core provides itself. A group may not take one of these
// names; an empty fallback may name one.
[[nodiscard]] bool isReservedOutbound(std::string_view name);

// Group keys kept as text whatever type a quick edit or an import wrote them with.
inline constexpr std::string_view kGroupTextKeys[] = {"name",           "url",
                                                      "filter",         "exclude-filter",
                                                      "exclude-type",   "expected-status",
                                                      "hash-key",       "default-selected",
                                                      "empty-fallback", "icon"};

// A quick edit's text that reads, but not as a mapping with a name and a type: the editor
// tells the user so in words of its own rather than with this message.
class NotAGroupMapping final : public records::ArgumentError {
public:
    NotAGroupMapping() : ArgumentError("Not a proxy group mapping") {}
};

// A proxy group of a custom profile: an outbound the core resolves among listed proxies,
// provider proxies and filtered sets.
struct ProxyGroup {
    std::optional<std::int64_t> profileId;
    std::int64_t id = 0;
    std::string name;
    GroupType type = GroupType::Selector;
    std::optional<std::vector<std::string>> proxies;
    std::optional<std::vector<std::string>> use;
    // Provider name to the index in proxies before which its proxies go.
    std::optional<records::OrderedMap<std::string, std::int64_t>> usePosition;
    std::optional<std::int64_t> interval;
    std::optional<bool> lazy;
    std::optional<bool> disableUDP;
    std::optional<std::string> url;
    std::optional<std::int64_t> timeout;
    std::optional<std::int64_t> maxFailedTimes;
    // Patterns joined by a backtick.
    std::optional<std::string> filter;
    std::optional<std::string> excludeFilter;
    std::optional<std::string> excludeType;
    std::optional<std::string> expectedStatus;
    std::optional<std::int64_t> tolerance;
    std::optional<LoadBalanceStrategy> strategy;
    std::optional<std::string> hashKey;
    std::optional<std::string> defaultSelected;
    std::optional<std::string> emptyFallback;
    std::optional<bool> includeAllProxies;
    std::optional<bool> includeAllProviders;
    std::optional<bool> hidden;
    std::optional<std::string> icon;
    std::optional<std::string> order;
    // The member editor's order of sections; absent for the default order.
    std::optional<std::vector<std::string>> memberLayout;

    static constexpr auto fields()
    {
        using R = ProxyGroup;
        using records::field;
        return records::fields(
            "ProxyGroup", field("profileId", &R::profileId), field("id", &R::id),
            field("name", &R::name), field("type", &R::type), field("proxies", &R::proxies),
            field("use", &R::use), field("usePosition", "use-position", &R::usePosition),
            field("interval", &R::interval), field("lazy", &R::lazy),
            field("disableUDP", "disable-udp", &R::disableUDP), field("url", &R::url),
            field("timeout", &R::timeout),
            field("maxFailedTimes", "max-failed-times", &R::maxFailedTimes),
            field("filter", &R::filter),
            field("excludeFilter", "exclude-filter", &R::excludeFilter),
            field("excludeType", "exclude-type", &R::excludeType),
            field("expectedStatus", "expected-status", &R::expectedStatus),
            field("tolerance", &R::tolerance), field("strategy", &R::strategy),
            field("hashKey", "hash-key", &R::hashKey),
            field("defaultSelected", "default-selected", &R::defaultSelected),
            field("emptyFallback", "empty-fallback", &R::emptyFallback),
            field("includeAllProxies", "include-all-proxies", &R::includeAllProxies),
            field("includeAllProviders", "include-all-providers", &R::includeAllProviders),
            field("hidden", &R::hidden), field("icon", &R::icon), field("order", &R::order),
            field("memberLayout", &R::memberLayout));
    }

    // A missing or null "id" takes newId(). "include-all": true sets both include flags.
    // Throws records::JsonTypeError for a value of the wrong kind or a missing "name" or
    // "type", records::ArgumentError for an unknown "type" or "strategy".
    [[nodiscard]] static ProxyGroup fromJson(const records::Json& json,
                                             const std::function<std::int64_t()>& newId);
    // Every key, absent values as null.
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ProxyGroup&, const ProxyGroup&) = default;

    // The group as the core's "proxy-groups" entry: only what is set and means something for
    // its type.
    [[nodiscard]] records::Json toCoreMap() const;
    // The core map as YAML: the text of the group's quick edit.
    [[nodiscard]] std::string toYaml() const;
    // Provider positions within the proxies, negative ones raised to 0; none for providers
    // that go after the last proxy. Absent when none is left.
    [[nodiscard]] std::optional<records::OrderedMap<std::string, std::int64_t>>
    usePositions() const;
    // The listed proxies and providers, empty where none are listed.
    [[nodiscard]] const std::vector<std::string>& listedProxies() const;
    [[nodiscard]] const std::vector<std::string>& listedProviders() const;
    [[nodiscard]] std::string effectiveEmptyFallback() const;

    // The quick edit: the group as the YAML mapping the user typed. Keys shown in the core map
    // and deleted from the text are cleared; keys never shown stay. Throws NotAGroupMapping,
    // records::YamlError or the reading errors of fromJson.
    [[nodiscard]] ProxyGroup applyYaml(std::string_view text) const;

    // Members, the default selection and the empty fallback take their new names.
    [[nodiscard]] ProxyGroup renameProxies(const RenameMap& names) const;

    // The chain from this group through member groups back to itself, or none. Only proxies
    // lists are followed.
    [[nodiscard]] std::optional<std::vector<std::string>>
    loopPath(const std::vector<ProxyGroup>& groups) const;
};

// Group name to its members.
using GroupMembers = std::unordered_map<std::string, const std::vector<std::string>*>;

// Depth-first from start through member groups: the first path back to start, which begins
// and ends with it, or none.
[[nodiscard]] std::optional<std::vector<std::string>> groupLoopPath(const std::string& start,
                                                                    const GroupMembers& members);

// The stored row of a group: the column values and the definition of the other options.
struct ProxyGroupRow {
    std::int64_t id = 0;
    std::int64_t profileId = 0;
    std::string name;
    std::string type;
    std::optional<std::vector<std::string>> proxies;
    std::optional<std::vector<std::string>> use;
    // Compact JSON of the options that are set, in field order.
    std::string definition;
    std::optional<std::string> order;

    friend bool operator==(const ProxyGroupRow&, const ProxyGroupRow&) = default;
};

// The group's own profile id wins over profileId; the given order wins over the group's.
[[nodiscard]] ProxyGroupRow toRow(const ProxyGroup& group,
                                  std::optional<std::int64_t> profileId = std::nullopt,
                                  std::optional<std::string> order = std::nullopt);
// A damaged stored option is dropped and reported rather than losing the group.
[[nodiscard]] ProxyGroup fromRow(const ProxyGroupRow& row);

// What the group falls back to when it has no member: its own choice, else "COMPATIBLE".
[[nodiscard]] std::string emptyFallbackOf(const ProxyGroup& group);

// Member editing.
[[nodiscard]] ProxyGroup withMembers(const ProxyGroup& group, MemberKind kind,
                                     const std::vector<std::string>& names);
// Filter texts split at backticks, empty pieces dropped.
[[nodiscard]] std::vector<std::string> filterPatterns(const std::optional<std::string>& text);
// Provider positions from the editor's ordered entries: a provider takes the number of proxy
// entries before it, unless it comes after the last proxy.
[[nodiscard]] ProxyGroup
applyMembers(const ProxyGroup& group,
             const std::vector<std::pair<MemberKind, std::string>>& entries);
// The editor's list: before each proxy, the providers placed there, in use order; providers
// without a position after the last proxy.
[[nodiscard]] std::vector<std::pair<MemberKind, std::string>>
memberEntries(const ProxyGroup& group);

} // namespace models
