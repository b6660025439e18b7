/*
 * Moves a proxy group between its forms: the JSON record, the core's map, the YAML of the quick
 * edit, the stored row and the editor's member list. Both the quick edit and the row reader
 * assemble a JSON object and pass it through fromJson, so the checks there cover either path. The
 * core map is narrower than the record, and applyYaml uses that difference to tell a deleted
 * option from one the user never saw. Provider positions may be stale in a group; usePositions
 * filters them against the current lists wherever they are shown or written for the core. Edits
 * return changed copies and leave their input alone.
 */
#include "app/models/quelt_config/proxy_group.h"

#include "app/models/quelt_config/proxy_definition.h"
#include "app/models/quelt_config/rule_target.h"
#include "app/models/record/tolerant_decoding.h"
#include "app/models/record/yaml_reader.h"
#include "app/models/record/yaml_writer.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>
#include <unordered_set>

namespace models {
namespace {

using records::Json;

// Indexed by the numeric value of GroupType, so the order here must follow the enum. These names
// differ from the wire texts: a Selector is "Selector" here but "select" in JSON and YAML.
constexpr std::string_view kTypeNames[] = {"Selector", "URLTest", "Fallback", "LoadBalance",
                                           "Relay"};

// The stored row keeps these in columns of their own.
constexpr std::string_view kColumnKeys[] = {"profileId", "id",  "name", "type",
                                            "proxies",   "use", "order"};

bool hasText(const std::optional<std::string>& text)
{
    return text && !text->empty();
}

bool hasList(const std::optional<std::vector<std::string>>& list)
{
    return list && !list->empty();
}

// Treats null like a missing key, so that a group without a name or type is refused with an error
// that carries the key.
void requirePresent(const Json& json, std::string_view key)
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        throw records::wrongKind("a text", Json()).underKey(key);
}

} // namespace

std::string_view groupTypeName(GroupType type)
{
    return kTypeNames[static_cast<std::size_t>(type)];
}

std::optional<GroupType> groupTypeOfName(std::string_view name)
{
    // The comparison is exact, so "select" or "selector" finds nothing.
    for (std::size_t i = 0; i < std::size(kTypeNames); ++i) {
        if (kTypeNames[i] == name)
            return static_cast<GroupType>(i);
    }
    return std::nullopt;
}

bool isReservedOutbound(std::string_view name)
{
    return std::ranges::find(baseTargetNames(), name) != baseTargetNames().end();
}

ProxyGroup ProxyGroup::fromJson(const Json& json, const std::function<std::int64_t()>& newId)
{
    const records::JsonReader in(json);
    requirePresent(json, "name");
    requirePresent(json, "type");
    ProxyGroup group = fields().read(json);
    if (!in.find("id"))
        group.id = newId();
    // Runs after the fields are read, so "include-all": true overrides an explicit
    // "include-all-proxies": false. The key has no field of its own and is written back as the two
    // separate flags.
    const Json* includeAll = in.find("include-all");
    if (includeAll && *includeAll == true) {
        group.includeAllProxies = true;
        group.includeAllProviders = true;
    }
    return group;
}

Json ProxyGroup::toCoreMap() const
{
    Json map = Json::object();
    map["name"] = name;
    map["type"] = std::string(records::toWire(type));
    // Empty lists and empty texts count as unset and are left out, here and below.
    if (hasList(proxies))
        map["proxies"] = *proxies;
    if (hasList(use))
        map["use"] = *use;
    if (const auto positions = usePositions())
        map["use-position"] = records::encodeJson(*positions);
    if (hasText(url))
        map["url"] = *url;
    // Presence alone decides for these numbers, so an interval of 0 is still written.
    for (const auto& [key, value] : {std::pair{"interval", interval}, std::pair{"timeout", timeout},
                                     std::pair{"max-failed-times", maxFailedTimes}}) {
        if (value)
            map[key] = *value;
    }
    if (hasText(emptyFallback))
        map["empty-fallback"] = *emptyFallback;
    if (lazy)
        map["lazy"] = *lazy;
    if (disableUDP)
        map["disable-udp"] = *disableUDP;
    for (const auto& [key, value] :
         {std::pair{"filter", &filter}, std::pair{"exclude-filter", &excludeFilter},
          std::pair{"exclude-type", &excludeType}, std::pair{"expected-status", &expectedStatus}}) {
        if (hasText(*value))
            map[key] = **value;
    }
    // Unlike lazy or hidden, a false include flag is left out just like an absent one.
    if (includeAllProxies == true)
        map["include-all-proxies"] = true;
    if (includeAllProviders == true)
        map["include-all-providers"] = true;
    if (hidden)
        map["hidden"] = *hidden;
    if (hasText(icon))
        map["icon"] = *icon;
    // From here on options depend on the type. A tolerance held by a Selector group stays in the
    // record without reaching the core, so it is still there if the type changes back.
    if (type == GroupType::URLTest && tolerance)
        map["tolerance"] = *tolerance;
    if (type == GroupType::Selector && hasText(defaultSelected))
        map["default-selected"] = *defaultSelected;
    if (type == GroupType::LoadBalance) {
        if (strategy)
            map["strategy"] = std::string(records::toWire(*strategy));
        // An unset strategy also differs from RoundRobin, so the hash key is written in that case
        // too.
        if (strategy != LoadBalanceStrategy::RoundRobin && hasText(hashKey))
            map["hash-key"] = *hashKey;
    }
    return map;
}

std::string ProxyGroup::toYaml() const
{
    return records::toYaml(toCoreMap());
}

namespace {

// Gives the two accessors below something lasting to refer to when a list is absent. Otherwise
// they return a reference into the group, which is valid no longer than the group and its list.
const std::vector<std::string> kNoNames;

} // namespace

const std::vector<std::string>& ProxyGroup::listedProxies() const
{
    return proxies ? *proxies : kNoNames;
}

const std::vector<std::string>& ProxyGroup::listedProviders() const
{
    return use ? *use : kNoNames;
}

std::optional<records::OrderedMap<std::string, std::int64_t>> ProxyGroup::usePositions() const
{
    if (!use || !usePosition)
        return std::nullopt;
    const auto count = static_cast<std::int64_t>(proxies ? proxies->size() : 0);
    records::OrderedMap<std::string, std::int64_t> positions;
    // Walking the use list rather than the stored map leaves out positions of providers that are
    // no longer listed.
    for (const auto& provider : *use) {
        const std::int64_t* position = usePosition->find(provider);
        // A position equal to the proxy count means "after the last proxy" and is dropped. With
        // two proxies, -1 becomes 0, 1 stays 1, and 2 is left out.
        if (position && *position < count)
            positions.set(provider, std::max<std::int64_t>(*position, 0));
    }
    if (positions.empty())
        return std::nullopt;
    return positions;
}

std::string ProxyGroup::effectiveEmptyFallback() const
{
    return hasText(emptyFallback) ? *emptyFallback : "COMPATIBLE";
}

ProxyGroup ProxyGroup::applyYaml(std::string_view text) const
{
    const Json parsed = records::readYaml(text);
    // A name may be typed as a bare number, such as 123, since it is turned into text further
    // down; a type must already be text.
    const auto isUsable = [&](std::string_view key, bool numberAllowed) {
        const auto it = parsed.find(key);
        return it != parsed.end() && (it->is_string() || (numberAllowed && it->is_number()));
    };
    if (!parsed.is_object() || !isUsable("name", true) || !isUsable("type", false))
        throw NotAGroupMapping();

    const Json shown = toCoreMap();
    const Json all = toJson();
    Json map = Json::object();
    // Carries over what the user could not see. A deleted "hidden" line was in the shown map, so
    // it is not carried and the option clears; a tolerance on a Selector was not shown, so it
    // survives. "use-position" is left out because the shown map may hold just part of it: without
    // the key in the text, all positions go.
    for (const auto& [key, value] : all.items()) {
        if (!shown.contains(key) && key != "use-position")
            map[key] = value;
    }
    for (const auto& [key, value] : parsed.items())
        map[key] = value;
    // YAML reads "expected-status: 204" as a number, which the text field would reject as the
    // wrong kind. Nulls stay null, so they still clear the option.
    for (const std::string_view key : kGroupTextKeys) {
        const auto it = map.find(key);
        if (it != map.end() && !it->is_null() && !it->is_string())
            *it = textForm(*it);
    }
    // Members can have names that read as numbers. A value that is not a list is left as it is for
    // fromJson to judge.
    for (const char* key : {"proxies", "use"}) {
        const auto it = map.find(key);
        if (it != map.end() && it->is_array()) {
            for (Json& entry : *it)
                entry = textForm(entry);
        }
    }
    // Entries that do not give an integer are dropped one by one instead of failing the edit. If
    // the value is not a mapping, positions stays null and clears them all.
    if (parsed.contains("use-position")) {
        const Json& raw = parsed["use-position"];
        Json positions;
        if (raw.is_object()) {
            positions = Json::object();
            for (const auto& [provider, value] : raw.items()) {
                if (const auto position = integerOfText(textForm(value)))
                    positions[provider] = *position;
            }
        }
        map["use-position"] = std::move(positions);
    }
    // The id, and below it the profile id and order, come from this group whatever the text says,
    // so a quick edit cannot move the group or take over another one.
    map["id"] = id;
    ProxyGroup result = fromJson(map, [this] { return id; });
    result.profileId = profileId;
    result.order = order;
    // Must follow the read, because the positions are checked against the edited proxies and use
    // lists.
    result.usePosition = result.usePositions();
    return result;
}

// The group's own name and its providers are not touched, so renaming a group needs a separate
// change to its name.
ProxyGroup ProxyGroup::renameProxies(const RenameMap& names) const
{
    ProxyGroup copy = *this;
    if (copy.proxies) {
        for (std::string& member : *copy.proxies)
            member = renamed(names, member);
    }
    if (copy.defaultSelected)
        copy.defaultSelected = renamed(names, *copy.defaultSelected);
    if (copy.emptyFallback)
        copy.emptyFallback = renamed(names, *copy.emptyFallback);
    return copy;
}

std::optional<std::vector<std::string>>
ProxyGroup::loopPath(const std::vector<ProxyGroup>& groups) const
{
    static const std::vector<std::string> kNone;
    GroupMembers members;
    for (const auto& group : groups) {
        // The list may hold the stored copy of this group. It is skipped by id so that the members
        // being edited count, not the saved ones.
        if (group.id != id)
            members[group.name] = group.proxies ? &*group.proxies : &kNone;
    }
    // Set last, so this group also wins over another one with the same name. The map holds
    // pointers into the groups and this object, which outlive the search.
    members[name] = proxies ? &*proxies : &kNone;

    return groupLoopPath(name, members);
}

// Start must be a key of members, since the lookup throws otherwise, and the member pointers must
// not be null. With A: [B, C], B: [D], C: [A] and D no group, B is entered and popped again, then
// C leads back, giving A, C, A. A group listing itself gives A, A.
std::optional<std::vector<std::string>> groupLoopPath(const std::string& start,
                                                      const GroupMembers& members)
{
    std::unordered_set<std::string> visited;
    std::vector<std::string> path{start};
    const std::function<bool(const std::string&)> search = [&](const std::string& node) {
        for (const auto& member : *members.at(node)) {
            if (member == start) {
                path.push_back(member);
                return true;
            }
            // Plain proxies are not keys of the map and end the branch. Visited groups stay marked
            // after backtracking, so no group is searched twice and loops that bypass start cannot
            // recurse forever.
            if (!members.contains(member) || !visited.insert(member).second)
                continue;
            path.push_back(member);
            if (search(member))
                return true;
            path.pop_back();
        }
        return false;
    };
    if (search(start))
        return path;
    return std::nullopt;
}

ProxyGroupRow toRow(const ProxyGroup& group, std::optional<std::int64_t> profileId,
                    std::optional<std::string> order)
{
    // The row needs a profile id, so the caller must pass one when the group has none.
    assert(group.profileId || profileId);
    ProxyGroupRow row;
    row.id = group.id;
    row.profileId = group.profileId ? *group.profileId : *profileId;
    row.name = group.name;
    row.type = std::string(records::toWire(group.type));
    row.proxies = group.proxies;
    row.use = group.use;
    row.order = order ? order : group.order;
    const Json all = group.toJson();
    Json options = Json::object();
    // Nulls are skipped, and so are keys with their own column, which keeps one stored source for
    // those values; fromRow puts them back.
    for (const auto& [key, value] : all.items()) {
        if (!value.is_null() && std::ranges::find(kColumnKeys, key) == std::end(kColumnKeys))
            options[key] = value;
    }
    row.definition = options.dump();
    return row;
}

ProxyGroup fromRow(const ProxyGroupRow& row)
{
    constexpr std::string_view kLabel = "proxy group options";
    // A definition that does not parse, or is not an object, gives way to an empty one, so the
    // group can still be built from its columns.
    Json map = records::decodeOrDefault(
        kLabel,
        [&] {
            Json options = Json::parse(row.definition);
            if (!options.is_object())
                throw records::wrongKind("an object", options);
            return options;
        },
        [] { return Json::object(); });
    // The columns are laid over every candidate, so that repairs only ever drop options.
    const auto withColumns = [&row](Json json) {
        json["profileId"] = row.profileId;
        json["id"] = row.id;
        json["name"] = row.name;
        json["type"] = row.type;
        json["proxies"] = records::encodeJson(row.proxies);
        json["use"] = records::encodeJson(row.use);
        json["order"] = records::encodeJson(row.order);
        return json;
    };
    return records::decodeTolerant(
        [&](const Json& options) {
            // The columns always supply an id, so the callback merely fills the parameter.
            return ProxyGroup::fromJson(withColumns(options), [&] { return row.id; });
        },
        map, kLabel);
}

std::string emptyFallbackOf(const ProxyGroup& group)
{
    return group.emptyFallback && !group.emptyFallback->empty() ? *group.emptyFallback
                                                                : std::string("COMPATIBLE");
}

// An empty names list clears the setting instead of storing an empty value. For the two "all"
// kinds only emptiness matters, not the names themselves. Provider positions are left as they are,
// even when the lists change under them.
ProxyGroup withMembers(const ProxyGroup& group, MemberKind kind,
                       const std::vector<std::string>& names)
{
    ProxyGroup copy = group;
    const bool empty = names.empty();
    const auto joined = [&]() -> std::optional<std::string> {
        if (empty)
            return std::nullopt;
        std::string text;
        // The backtick goes between names only, so "HK" and "US" become "HK`US", which
        // filterPatterns splits again.
        for (std::size_t i = 0; i < names.size(); ++i)
            text += (i > 0 ? "`" : "") + names[i];
        return text;
    };
    switch (kind) {
    case MemberKind::Proxy:
        copy.proxies = empty ? std::nullopt : std::optional(names);
        break;
    case MemberKind::Provider:
        copy.use = empty ? std::nullopt : std::optional(names);
        break;
    case MemberKind::AllProxies:
        copy.includeAllProxies = empty ? std::nullopt : std::optional(true);
        break;
    case MemberKind::AllProviders:
        copy.includeAllProviders = empty ? std::nullopt : std::optional(true);
        break;
    case MemberKind::Filter:
        copy.filter = joined();
        break;
    case MemberKind::ExcludeFilter:
        copy.excludeFilter = joined();
        break;
    }
    return copy;
}

std::vector<std::string> filterPatterns(const std::optional<std::string>& text)
{
    std::vector<std::string> patterns;
    if (!text)
        return patterns;
    std::size_t start = 0;
    // The end is clamped to the text size, so the last piece needs no backtick after it, and the
    // step past the end stops the loop. For "a``b" the pieces are "a", an empty one that is
    // dropped, and "b".
    while (start <= text->size()) {
        const std::size_t end = std::min(text->find('`', start), text->size());
        if (end > start)
            patterns.push_back(text->substr(start, end - start));
        start = end + 1;
    }
    return patterns;
}

// Changes positions alone; the proxies and use lists must be set separately, with withMembers.
ProxyGroup applyMembers(const ProxyGroup& group,
                        const std::vector<std::pair<MemberKind, std::string>>& entries)
{
    // The total is needed before the walk to tell whether a provider still has a proxy after it.
    // For proxy A, provider P, proxy B, provider Q the total is 2: P gets 1, while Q is reached
    // with 2 seen and gets no position.
    const auto proxyCount = std::ranges::count_if(
        entries, [](const auto& entry) { return entry.first == MemberKind::Proxy; });
    records::OrderedMap<std::string, std::int64_t> positions;
    std::int64_t seen = 0;
    for (const auto& [kind, memberName] : entries) {
        if (kind == MemberKind::Proxy)
            ++seen;
        else if (kind == MemberKind::Provider && seen < proxyCount)
            positions.set(memberName, seen);
    }
    std::optional<records::OrderedMap<std::string, std::int64_t>> result;
    if (!positions.empty())
        result = std::move(positions);
    if (result == group.usePosition)
        return group;
    ProxyGroup copy = group;
    copy.usePosition = std::move(result);
    return copy;
}

std::vector<std::pair<MemberKind, std::string>> memberEntries(const ProxyGroup& group)
{
    const std::vector<std::string> none;
    const auto& proxies = group.proxies ? *group.proxies : none;
    const auto& providers = group.use ? *group.use : none;
    const auto positions = group.usePositions();
    const auto count = static_cast<std::int64_t>(proxies.size());
    std::vector<std::pair<MemberKind, std::string>> entries;
    // Runs one step past the last proxy so that providers without a position come out at the end.
    // With proxies A, B, providers P, Q and P at 1, the list is A, P, B, Q. The filtered positions
    // lie between 0 and count - 1, so no listed provider is lost.
    for (std::int64_t i = 0; i <= count; ++i) {
        for (const auto& provider : providers) {
            const std::int64_t* position = positions ? positions->find(provider) : nullptr;
            if ((position ? *position : count) == i)
                entries.emplace_back(MemberKind::Provider, provider);
        }
        if (i < count)
            entries.emplace_back(MemberKind::Proxy, proxies[static_cast<std::size_t>(i)]);
    }
    return entries;
}

} // namespace models
