/*
 * Turns the bytes of a configuration file into the parts of a custom profile.
 * readCustomProfileImport drives it: the document is parsed and its words made booleans, then
 * providers and proxies are matched with what the context already holds. Both steps yield rename
 * maps, and rules, groups and overrides are read afterwards because their references must be
 * translated through those maps. The context is only read; new sources, proxies and dialer links
 * are handed back in the result. An unreadable document or an unknown rule keyword throws
 * CustomImportException.
 */
#include "app/models/quelt_config/custom_profile_import.h"

#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"
#include "app/models/models_codes.h"
#include "app/models/quelt_config/core_booleans.h"
#include "app/models/quelt_config/listener_keys.h"
#include "app/models/quelt_config/override_extraction.h"
#include "app/models/quelt_config/proxy_definition.h"
#include "app/models/quelt_config/proxy_definition_merge.h"
#include "app/models/record/yaml_reader.h"
#include "app/models/record/yaml_writer.h"

#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>

namespace models {
namespace {

using records::Json;

// One of these at the top level is enough for a document to be accepted.
constexpr std::string_view kImportKeys[] = {
    "proxies", "proxy-groups", "proxy-providers", "rule-providers", "rules",
    "dns",     "ntp",          "sniffer"};

// Changes the map in place. Missing and null values are kept as they are, so that "not set" does
// not turn into text.
void stringify(Json& map, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        const auto it = map.find(key);
        if (it != map.end() && !it->is_null() && !it->is_string())
            *it = textForm(*it);
    }
}

// Bad UTF-8, bad YAML and a document without a known section all give the same Unreadable issue,
// with no subject or message. What comes back is always a map, which sectionOf relies on.
Json readDocument(std::string_view bytes)
{
    // Stateless makes an incomplete sequence at the end of the bytes count as an error instead of
    // being held for a next call. The decoding runs on conversion to QString, so text has to be
    // created before hasError is asked.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError())
        throw CustomImportException(CustomImportIssue::Unreadable, "", "");
    Json document;
    try {
        document = records::readYaml(bytes);
    } catch (const records::YamlError&) {
        throw CustomImportException(CustomImportIssue::Unreadable, "", "");
    }
    const bool readable =
        document.is_object() && std::ranges::any_of(kImportKeys, [&](std::string_view key) {
            return document.contains(key);
        });
    if (!readable)
        throw CustomImportException(CustomImportIssue::Unreadable, "", "");
    return withCoreBooleans(std::move(document));
}

// Keys of map that its record has no field for, named under prefix.
void addUnknownKeys(const Json& map, const Json& fields, const std::string& prefix,
                    std::vector<std::string>& leftOut)
{
    for (const auto& [key, value] : map.items()) {
        if (!fields.contains(key))
            leftOut.push_back(prefix + key);
    }
}

// Lists settings the import cannot keep, for example "proxy-groups.Auto.foo" or
// "proxy-providers.Main.override.foo". Groups are checked key by key, but of a provider just its
// "override" map is.
std::vector<std::string> keysLeftOut(const std::vector<const Json*>& groupMaps,
                                     const Json& proxyProviders)
{
    std::vector<std::string> leftOut;
    // Written from an empty record, every field's key is there; "include-all" is read as
    // both of the fields it stands for.
    Json groupFields = ProxyGroup::fields().write(ProxyGroup{});
    groupFields["include-all"] = nullptr;
    for (const Json* group : groupMaps)
        addUnknownKeys(*group, groupFields, "proxy-groups." + textFormAt(*group, "name") + ".",
                       leftOut);
    if (!proxyProviders.is_object())
        return leftOut;
    const Json overrideFields = ProviderOverride::fields().write(ProviderOverride{});
    for (const auto& [name, provider] : proxyProviders.items()) {
        if (!provider.is_object())
            continue;
        const auto override = provider.find("override");
        if (override != provider.end() && override->is_object())
            addUnknownKeys(*override, overrideFields, "proxy-providers." + name + ".override.",
                           leftOut);
    }
    return leftOut;
}

// A missing section gives a shared null, so callers need only their usual is_object or is_array
// test. Otherwise the reference points into document and lives no longer than it.
const Json& sectionOf(const Json& document, std::string_view key)
{
    static const Json kNull;
    const auto it = document.find(key);
    return it == document.end() ? kNull : *it;
}

// sources holds just the providers that are new, while renames has an entry for every accepted
// key, including those matched to an existing source.
struct ProviderImport {
    std::vector<NewSource> sources;
    RenameMap renames;
};

// Decides for each provider whether it is already known or needs a new label. If A and B are both
// http entries with one new url and no key, A becomes a source and B is mapped to A's label.
// Entries that are not maps or have a blank key are skipped and get no rename, which later
// excludes their options too.
ProviderImport importProviders(const Json& section, const std::set<std::string>& takenLabels,
                               std::string_view payloadKey, bool readAge,
                               const std::map<SourceKey, std::string>& knownSources,
                               const CustomImportTools& tools)
{
    ProviderImport result;
    if (!section.is_object())
        return result;
    // Working copies, extended as entries are accepted, so later entries see the labels and
    // sources of earlier ones while the context stays unchanged.
    std::set<std::string> taken = takenLabels;
    std::map<SourceKey, std::string> sources = knownSources;
    // For lookups without a key. try_emplace keeps the first name when several sources share a
    // url.
    std::unordered_map<std::string, std::string> byUrl;
    for (const auto& [source, name] : sources)
        byUrl.try_emplace(source.second, name);
    for (const auto& [key, value] : section.items()) {
        if (!value.is_object() || trimmed(key).empty())
            continue;
        const std::string type = textFormAt(value, "type");
        // The url counts for type "http" alone; for other types it stays empty, which also rules
        // out a match with an existing source.
        const std::string url = type == "http" ? trimmed(textFormAt(value, "url")) : std::string();
        const std::string age =
            readAge && !url.empty() ? trimmed(textFormAt(value, "age-secret-key")) : std::string();
        std::optional<std::string> existing;
        // With a secret key both key and url must agree. Without one the url alone decides, even
        // if the known source has a key. Rule providers always take the second way, as readAge is
        // false for them.
        if (!url.empty() && !age.empty()) {
            if (const auto it = sources.find({age, url}); it != sources.end())
                existing = it->second;
        } else if (!url.empty()) {
            if (const auto it = byUrl.find(url); it != byUrl.end())
                existing = it->second;
        }
        if (!existing) {
            const std::string label = tools.uniqueLabel(
                key, [&taken](const std::string& candidate) { return taken.contains(candidate); });
            taken.insert(label);
            if (!url.empty()) {
                sources.emplace(SourceKey{age, url}, label);
                byUrl.try_emplace(url, label);
            }
            // Filled just for an inline list, which is wrapped under payloadKey to form a YAML
            // document of its own. For other entries it stays empty.
            std::string content;
            const auto payload = value.find("payload");
            if (type == "inline" && payload != value.end() && payload->is_array())
                content = records::toYaml(Json{{std::string(payloadKey), *payload}});
            result.sources.push_back({age, std::move(content), label, url});
            existing = label;
        }
        result.renames[key] = *existing;
    }
    return result;
}

// Different old names can end under one new name, so duplicates are dropped after renaming: [A, B]
// with both mapped to X gives [X], at the place of the first. A value that is not a list gives an
// empty list.
Json renamedList(const Json& value, const RenameMap& names)
{
    Json list = Json::array();
    std::unordered_set<std::string> seen;
    if (!value.is_array())
        return list;
    for (const auto& entry : value) {
        std::string name = renamed(names, textForm(entry));
        if (seen.insert(name).second)
            list.push_back(std::move(name));
    }
    return list;
}

// Rewrites a copy of the raw map until ProxyGroup::fromJson can read it. Members go through the
// proxy renames but "use" goes through the provider renames, so the two maps must not be swapped.
// The group's own name is given by the caller instead of being looked up.
ProxyGroup importGroup(const Json& raw, const std::string& finalName, const RenameMap& names,
                       const RenameMap& providers)
{
    Json map = raw;
    map["id"] = 0;
    map["name"] = finalName;
    if (map.contains("proxies"))
        map["proxies"] = renamedList(map["proxies"], names);
    if (map.contains("use"))
        map["use"] = renamedList(map["use"], providers);
    if (map.contains("use-position")) {
        Json positions;
        if (map["use-position"].is_object()) {
            positions = Json::object();
            for (const auto& [provider, value] : map["use-position"].items()) {
                // Entries without an integer position are dropped. If two providers share a new
                // name, the later position replaces the earlier one.
                if (const auto position = integerOfText(textForm(value)))
                    positions[renamed(providers, provider)] = *position;
            }
        }
        map["use-position"] = std::move(positions);
    }
    if (map.contains("default-selected") && !map["default-selected"].is_null())
        map["default-selected"] = renamed(names, textForm(map["default-selected"]));
    for (const std::string_view key : kGroupTextKeys)
        stringify(map, {key});
    // Labelled with the name as written in the file, not with the final one.
    ProxyGroup group = importEntry(textFormAt(raw, "name"), [&] {
        return ProxyGroup::fromJson(map, [] { return std::int64_t(0); });
    });
    group.usePosition = group.usePositions();
    return group;
}

// Keyed by the provider's new label, and limited to keys that importProviders accepted.
records::OrderedMap<std::string, ProxyProviderOptions>
importProviderOptions(const Json& section, const RenameMap& providers)
{
    records::OrderedMap<std::string, ProxyProviderOptions> result;
    if (!section.is_object())
        return result;
    for (const auto& [key, value] : section.items()) {
        const auto renamedTo = providers.find(key);
        if (renamedTo == providers.end() || !value.is_object())
            continue;
        Json options = Json::object();
        const auto check = value.find("health-check");
        // Takes a health check only if it is switched on. Comparing with true is enough for words
        // like "yes", because readDocument has already converted them at this path; a missing
        // "enable" reads as null and fails the test.
        if (check != value.end() && check->is_object() && check->value("enable", Json()) == true) {
            Json healthCheck = *check;
            stringify(healthCheck, {"url", "expected-status"});
            options["health-check"] = std::move(healthCheck);
        }
        for (const char* filter : {"filter", "exclude-filter"}) {
            if (value.contains(filter) && !value[filter].is_null())
                options[filter] = value[filter];
        }
        const auto override = value.find("override");
        if (override != value.end() && override->is_object()) {
            Json values = *override;
            stringify(values, {"additional-prefix", "additional-suffix", "ip-version"});
            options["override"] = std::move(values);
        }
        stringify(options, {"filter", "exclude-filter"});
        ProxyProviderOptions read =
            importEntry(key, [&] { return ProxyProviderOptions::fromJson(options); });
        // Options that equal the defaults throughout are not stored, so a plain provider leaves no
        // entry.
        if (!(read.healthCheck == ProviderHealthCheck{}) ||
            !(read.override == ProviderOverride{}) || read.filter || read.excludeFilter)
            result.set(renamedTo->second, std::move(read));
    }
    return result;
}

// The entries of section that are override keys; a nested entry ("a.b") is kept inside its
// parent map, its key compared after normalize.
template <OverrideKey E>
Json keepOverrideKeys(const Json& section, const std::function<std::string(std::string)>& normalize)
{
    // known holds the full key names, parents the part before the first dot: "a.b" puts "a" into
    // parents. A section key found in parents is then filtered entry by entry, and any other key
    // is kept or dropped whole.
    std::unordered_set<std::string> known;
    std::unordered_set<std::string> parents;
    for (const E key : allOverrideKeys<E>()) {
        const std::string wire(records::toWire(key));
        known.insert(wire);
        if (const auto dot = wire.find('.'); dot != std::string::npos)
            parents.insert(wire.substr(0, dot));
    }
    Json kept = Json::object();
    for (const auto& [key, value] : section.items()) {
        if (!parents.contains(key)) {
            if (known.contains(key))
                kept[key] = value;
            continue;
        }
        // A parent key must hold a map; any other value is dropped.
        if (!value.is_object())
            continue;
        Json nested = Json::object();
        for (const auto& [entry, entryValue] : value.items()) {
            // normalize serves the comparison only, and the entry keeps its spelling from the
            // file. An empty function means the entry is compared as written.
            if (known.contains(key + "." + (normalize ? normalize(entry) : entry)))
                nested[entry] = entryValue;
        }
        kept[key] = std::move(nested);
    }
    return kept;
}

// Leaves out names that stay the same: {A to A, B to C} becomes {B to C}.
RenameMap changedRenames(const RenameMap& names)
{
    RenameMap changed;
    for (const auto& [from, to] : names) {
        if (from != to)
            changed.emplace(from, to);
    }
    return changed;
}

ProfileOverrides
readImportedOverrides(const Json& document, const RenameMap& names,
                      records::OrderedMap<std::string, ProxyProviderOptions> providerOptions,
                      const RenameMap& ruleSets)
{
    ProfileOverrides overrides;
    // Cleared first, so that the keys marked as overridden are just those found in the document,
    // whatever a new ProfileOverrides starts with.
    overrides.dnsOverrideKeys = {};
    overrides.ntpOverrideKeys = {};
    overrides.snifferOverrideKeys = {};
    overrides.tunOverrideKeys = {};
    overrides.proxyProviders = std::move(providerOptions);
    if (const Json& dns = sectionOf(document, "dns"); dns.is_object()) {
        // Filtered before extraction, so settings without an override key never reach it. The
        // section goes back to YAML because the extract functions take text.
        const std::string yaml = records::toYaml(keepOverrideKeys<DnsOverrideKey>(dns, {}));
        std::tie(overrides.dns, overrides.dnsOverrideKeys) =
            importEntry("DNS", [&] { return extractDnsOverride(Dns{}, yaml); });
    }
    if (const Json& ntp = sectionOf(document, "ntp"); ntp.is_object()) {
        // Mind the order in the tie below: for NTP and the sniffer the keys come first, for DNS
        // the values do.
        const std::string yaml = records::toYaml(keepOverrideKeys<NtpOverrideKey>(ntp, {}));
        std::tie(overrides.ntpOverrideKeys, overrides.ntp) =
            importEntry("NTP", [&] { return extractNtpOverride(Ntp{}, yaml); });
    }
    if (const Json& sniffer = sectionOf(document, "sniffer"); sniffer.is_object()) {
        // Entries under a parent key are compared in upper case, so "tls" matches a key written
        // "TLS".
        const auto upper = [](const std::string& text) { return upperAscii(text); };
        const std::string yaml = records::toYaml(
            keepOverrideKeys<SnifferOverrideKey>(withCurrentSniffKeys(sniffer), upper));
        std::tie(overrides.snifferOverrideKeys, overrides.sniffer) =
            importEntry("Sniffer", [&] { return extractSnifferOverride(Sniffer{}, yaml); });
    }
    // Read straight from JSON rather than through an extract function, so the override keys are
    // collected here from what the filter kept.
    if (const Json& tun = sectionOf(document, "tun"); tun.is_object()) {
        const Json kept = keepOverrideKeys<TunOverrideKey>(tun, {});
        overrides.tun = importEntry("TUN", [&] { return ProfileTun::fromJson(kept); });
        for (const TunOverrideKey key : allOverrideKeys<TunOverrideKey>()) {
            if (kept.contains(records::toWire(key)))
                overrides.tunOverrideKeys.insert(key);
        }
    }
    std::vector<std::string> warnings;
    // Renaming comes last, when all sections are filled in, so references in any of them can be
    // translated.
    overrides = overrides.renameProxies(changedRenames(names), warnings);
    return overrides.renameRuleSets(changedRenames(ruleSets), warnings);
}

// Returns pointers into section, in its order, skipping entries that are not maps. They hold only
// while the document is neither changed nor destroyed.
std::vector<const Json*> mapsIn(const Json& section)
{
    std::vector<const Json*> maps;
    if (!section.is_array())
        return maps;
    for (const auto& entry : section) {
        if (entry.is_object())
            maps.push_back(&entry);
    }
    return maps;
}

std::vector<Json> copiesOf(const std::vector<const Json*>& maps)
{
    std::vector<Json> copies;
    copies.reserve(maps.size());
    for (const Json* map : maps)
        copies.push_back(*map);
    return copies;
}

// Indexed by the numeric value of CustomImportIssue, so the order must follow that enumeration.
constexpr std::string_view kIssueNames[] = {"unreadable", "ruleType", "entry"};

} // namespace

namespace {

const records::CodeEntry& codeOf(CustomImportIssue issue)
{
    switch (issue) {
    case CustomImportIssue::Unreadable:
        return codes::kCustomImportUnreadable;
    case CustomImportIssue::RuleType:
        return codes::kCustomImportRuleType;
    case CustomImportIssue::Entry:
        break;
    }
    return codes::kCustomImportEntry;
}

} // namespace

// The base class is initialised before the members, so subject is still intact when the text is
// built and is moved only afterwards.
CustomImportException::CustomImportException(CustomImportIssue issue, std::string subject,
                                             std::string message)
    : CodedException("CustomImportException(" +
                         std::string(kIssueNames[static_cast<std::size_t>(issue)]) + ", " +
                         subject + ", " + message + ")",
                     codeOf(issue), message, std::nullopt),
      m_issue(issue), m_subject(std::move(subject))
{}

std::string CustomImportException::toString() const
{
    return what();
}

// The pointer refers to value itself and must not outlive it. JSON keys are always strings, so
// being an object is the whole test.
const Json* asStringObjectMap(const Json& value)
{
    return value.is_object() ? &value : nullptr;
}

Rule importRuleLine(std::string_view line, const RenameMap& targets, const RenameMap& ruleSets)
{
    // Everything before the first comma, or the whole line if there is none, as substr then runs
    // to the end. Trimming and upper case let " match ,A" pass as "MATCH".
    const std::string keyword = upperAscii(trimmedView(line.substr(0, line.find(','))));
    if (!ruleActionOfKeyword(keyword))
        throw CustomImportException(CustomImportIssue::RuleType, std::string(line), "");
    // Rule sets and targets are renamed through separate maps, so a rule set and a proxy of the
    // same name are not mixed up.
    Rule rule = Rule::parse(line, 0).renameReferences(ruleSets);
    if (rule.ruleTarget)
        rule.ruleTarget = renamed(targets, *rule.ruleTarget);
    return rule;
}

CustomProfileImport readCustomProfileImport(const CustomImportContext& context,
                                            std::string_view bytes, const CustomImportTools& tools)
{
    Json document = readDocument(bytes);
    CustomProfileImport result;
    // Runs before any reference into the document is taken. From here on it must stay unchanged,
    // since the sections and groupMaps below point into it.
    result.warning = stripListenerKeys(document);

    const Json& proxyProviders = sectionOf(document, "proxy-providers");
    // The two calls differ in the key an inline payload is stored under and in whether a secret
    // key is read.
    auto providers = importProviders(proxyProviders, context.profileLabels, "proxies", true,
                                     context.profileSources, tools);
    auto ruleProviders =
        importProviders(sectionOf(document, "rule-providers"), context.ruleProviderLabels,
                        "payload", false, context.ruleProviderSources, tools);
    result.proxyProviders = std::move(providers.sources);
    result.ruleProviders = std::move(ruleProviders.sources);

    const auto groupMaps = mapsIn(sectionOf(document, "proxy-groups"));
    result.keysLeftOut = keysLeftOut(groupMaps, proxyProviders);
    // Copies are handed over, so the raw group maps remain available for importGroup.
    ProxyMerge proxies =
        mergeProxyDefinitions(copiesOf(mapsIn(sectionOf(document, "proxies"))), context.proxies,
                              context.groupNames, copiesOf(groupMaps));
    // The names of the groups are the last ones in finalNames, in the order of groupMaps. With 5
    // names and 2 groups the first group is at index 3. The list must be at least as long as
    // groupMaps, or the unsigned subtraction wraps.
    const std::size_t firstGroup = proxies.finalNames.size() - groupMaps.size();

    if (const Json& rules = sectionOf(document, "rules"); rules.is_array()) {
        result.rules.reserve(rules.size());
        for (const auto& line : rules) {
            Rule rule = importRuleLine(textForm(line), proxies.renames, ruleProviders.renames);
            // Sub-rules are parsed like the others but only counted, so the caller can report how
            // many were dropped.
            if (rule.ruleAction == RuleAction::SubRule)
                ++result.droppedSubRules;
            else
                result.rules.push_back(std::move(rule));
        }
    }
    for (std::size_t i = 0; i < groupMaps.size(); ++i) {
        // Relies on groupMaps and the tail of finalNames having the same order.
        result.proxyGroups.push_back(importGroup(*groupMaps[i], proxies.finalNames[firstGroup + i],
                                                 proxies.renames, providers.renames));
    }
    result.overrides = readImportedOverrides(
        document, proxies.renames, importProviderOptions(proxyProviders, providers.renames),
        ruleProviders.renames);
    result.proxies = std::move(proxies.added);
    result.dialers = std::move(proxies.dialers);
    return result;
}

} // namespace models
