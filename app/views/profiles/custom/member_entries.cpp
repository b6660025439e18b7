/*
 * Turns the members of a proxy group or of provider options into one ordered list of entries and
 * back. The record keeps the names in fields by kind, and memberLayout holds the order across
 * kinds as a list of kind names. readEntries() merges the fields by that layout; applyEntries()
 * splits the list by kind, writes the fields and lets layoutOf() work out the new layout. Reading
 * and writing must agree on the kind names and on the order of kinds, or entries come back in
 * another order.
 */
#include "app/views/profiles/custom/member_entries.h"

#include "app/features/form/member_values.h"

#include <algorithm>
#include <string_view>

namespace views::profiles {
namespace {

using models::MemberKind;

// Providers travel with the proxies; the layout only orders the other kinds around them.
MemberKind layoutKindOf(MemberKind kind)
{
    return kind == MemberKind::Provider ? MemberKind::Proxy : kind;
}

// These names are stored in memberLayout and looked up again by readEntriesOf(). A stored name
// that no longer equals one of them is skipped there, and its entry falls back to kind order.
std::string_view layoutNameOf(MemberKind kind)
{
    switch (layoutKindOf(kind)) {
    case MemberKind::AllProxies:
        return "allProxies";
    case MemberKind::AllProviders:
        return "allProviders";
    case MemberKind::Filter:
        return "filter";
    case MemberKind::ExcludeFilter:
        return "excludeFilter";
    default:
        return "proxy";
    }
}

// Pattern fields are always written back, so that a stray empty part between backticks goes
// once the list is stored; a field already in that form is written unchanged.
bool isPatternKind(MemberKind kind)
{
    return kind == MemberKind::Filter || kind == MemberKind::ExcludeFilter;
}

MemberEntries entriesNamed(MemberKind kind, const std::vector<std::string>& names)
{
    MemberEntries entries;
    entries.reserve(names.size());
    for (const std::string& name : names)
        entries.push_back({kind, name});
    return entries;
}

std::vector<std::string> namesOfKind(const MemberEntries& entries, MemberKind kind)
{
    std::vector<std::string> names;
    for (const MemberEntry& entry : entries)
        if (entry.kind == kind)
            names.push_back(entry.name);
    return names;
}

// One stream per layout kind of the record; the stored layout takes from them in its order,
// what it leaves follows in kind order.
template <typename Record>
MemberEntries readEntriesOf(const Record& record)
{
    std::vector<MemberEntries> streams;
    std::vector<MemberKind> layoutKinds;
    for (const MemberKind kind : memberKindsOf(record)) {
        // The Proxy stream brings the providers along, so a stream of their own would list them
        // twice.
        if (kind == MemberKind::Provider)
            continue;
        layoutKinds.push_back(kind);
        streams.push_back(entriesOf(record, kind));
    }
    // With the layout "filter", "proxy", the filters f1 and f2 and the proxies a and b, the layout
    // yields f1, a and the rest follows as b, f2. A layout that names a kind more often than it
    // has entries is passed over, so each entry comes out exactly once.
    std::vector<std::size_t> cursors(streams.size(), 0);
    MemberEntries ordered;
    for (const std::string& name : record.memberLayout.value_or(std::vector<std::string>{})) {
        const auto found = std::ranges::find(layoutKinds, name, layoutNameOf);
        if (found == layoutKinds.end())
            continue;
        const auto stream = static_cast<std::size_t>(found - layoutKinds.begin());
        if (cursors[stream] < streams[stream].size())
            ordered.push_back(streams[stream][cursors[stream]++]);
    }
    for (std::size_t stream = 0; stream < streams.size(); ++stream)
        ordered.insert(ordered.end(),
                       streams[stream].begin() + static_cast<std::ptrdiff_t>(cursors[stream]),
                       streams[stream].end());
    return ordered;
}

template <typename Record>
void keepLayoutUnlessChanged(Record& copy, const MemberEntries& entries)
{
    // No value here clears a stored layout, which happens once the entries stand in plain kind
    // order.
    auto layout = layoutOf(entries);
    if (layout != copy.memberLayout)
        copy.memberLayout = std::move(layout);
}

} // namespace

const std::vector<MemberKind>& memberKindsOf(const models::ProxyGroup&)
{
    using enum MemberKind;
    // The order matters: readEntriesOf() appends what the layout leaves in this order, and
    // layoutOf() leaves out a tail sorted by the enum's values, so the two must agree.
    static const std::vector<MemberKind> kinds{Proxy,        Provider, AllProxies,
                                               AllProviders, Filter,   ExcludeFilter};
    return kinds;
}

const std::vector<MemberKind>& memberKindsOf(const models::ProxyProviderOptions&)
{
    static const std::vector<MemberKind> kinds{MemberKind::Filter, MemberKind::ExcludeFilter};
    return kinds;
}

MemberEntries entriesOf(const models::ProxyGroup& group, MemberKind kind)
{
    // For Proxy each entry takes the kind that comes with its name, so the list can mix kinds.
    if (kind != MemberKind::Proxy)
        return entriesNamed(kind, features::form::memberValues(group, kind));
    MemberEntries entries;
    for (auto& [entryKind, name] : models::memberEntries(group))
        entries.push_back({entryKind, std::move(name)});
    return entries;
}

MemberEntries entriesOf(const models::ProxyProviderOptions& options, MemberKind kind)
{
    return entriesNamed(kind, features::form::memberValues(options, kind));
}

models::ProxyGroup withNames(const models::ProxyGroup& group, MemberKind kind,
                             const std::vector<std::string>& names)
{
    return models::withMembers(group, kind, names);
}

models::ProxyProviderOptions withNames(const models::ProxyProviderOptions& options, MemberKind kind,
                                       const std::vector<std::string>& names)
{
    // Any kind other than ExcludeFilter is written to the filter field, so callers must pass one
    // of the two pattern kinds.
    return models::withFilterPatterns(options,
                                      kind == MemberKind::ExcludeFilter
                                          ? models::ProviderFilter::ExcludeFilter
                                          : models::ProviderFilter::Filter,
                                      names);
}

MemberEntries readEntries(const models::ProxyGroup& group)
{
    return readEntriesOf(group);
}

MemberEntries readEntries(const models::ProxyProviderOptions& options)
{
    return readEntriesOf(options);
}

models::ProxyGroup applyEntries(const models::ProxyGroup& group, const MemberEntries& entries)
{
    models::ProxyGroup copy = group;
    for (const MemberKind kind : memberKindsOf(group)) {
        // A kind without entries gives an empty list, so removing its last entry is written too.
        // The comparison is with the original group, and a plain kind whose names are unchanged is
        // not written here.
        const std::vector<std::string> names = namesOfKind(entries, kind);
        if (isPatternKind(kind) || names != features::form::memberValues(group, kind))
            copy = withNames(copy, kind, names);
    }
    // The split by kind loses how proxies and providers alternate, so the whole list is passed on
    // in order, each name with its kind.
    std::vector<std::pair<MemberKind, std::string>> pairs;
    pairs.reserve(entries.size());
    for (const MemberEntry& entry : entries)
        pairs.emplace_back(entry.kind, entry.name);
    copy = models::applyMembers(copy, pairs);
    // Comes last, so the layout matches the entries whatever the calls before it left in the
    // field.
    keepLayoutUnlessChanged(copy, entries);
    return copy;
}

models::ProxyProviderOptions applyEntries(const models::ProxyProviderOptions& options,
                                          const MemberEntries& entries)
{
    models::ProxyProviderOptions copy = options;
    for (const MemberKind kind : memberKindsOf(options))
        copy = withNames(copy, kind, namesOfKind(entries, kind));
    keepLayoutUnlessChanged(copy, entries);
    return copy;
}

std::optional<std::vector<std::string>> layoutOf(const MemberEntries& entries)
{
    // Finds where the last run in kind order begins; only the entries before it need naming, since
    // reading appends the rest in that order. With Proxy ordered before Filter, the entries filter
    // f, proxy a, proxy b give cut 1 and the layout "filter".
    std::size_t cut = 0;
    // The test comes before the decrement, so i runs from the last index down to 1, and a list of
    // no or one entry skips the loop.
    for (std::size_t i = entries.size(); i-- > 1;) {
        if (layoutKindOf(entries[i].kind) < layoutKindOf(entries[i - 1].kind)) {
            cut = i;
            break;
        }
    }
    if (cut == 0)
        return std::nullopt;
    std::vector<std::string> layout;
    layout.reserve(cut);
    for (std::size_t i = 0; i < cut; ++i)
        layout.emplace_back(layoutNameOf(entries[i].kind));
    return layout;
}

} // namespace views::profiles
