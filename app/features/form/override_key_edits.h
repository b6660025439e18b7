#pragma once

#include "app/features/form/override_field.h"
#include "app/models/quelt_config/override_entries.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace l10n {
class AppLocalizations;
}

// The operations every override page shares, over a spec: a type naming its `Key` and `Model`
// with static `fieldOf(key)`, `defaults()`, `sectionOf(key, messages)` and
// `descriptionOf(key, messages)`.
namespace features::form {

template <typename Spec>
using EntriesOf = models::OverrideEntries<typename Spec::Key, typename Spec::Model>;

// A new entry starts at the section's default, whatever the stored value held for the key.
template <typename Spec>
[[nodiscard]] EntriesOf<Spec> addOverrideKey(EntriesOf<Spec> entries, typename Spec::Key key)
{
    entries.model =
        copyOverrideValue(Spec::fieldOf(key), std::move(entries.model), Spec::defaults());
    entries.keys.insert(key);
    return entries;
}

// The keys leave the set and their values return to the section's default.
template <typename Spec>
[[nodiscard]] EntriesOf<Spec>
removeOverrideKeys(EntriesOf<Spec> entries, const models::OverrideKeySet<typename Spec::Key>& keys)
{
    const typename Spec::Model defaults = Spec::defaults();
    for (const auto key : keys) {
        entries.model = copyOverrideValue(Spec::fieldOf(key), std::move(entries.model), defaults);
        entries.keys.erase(key);
    }
    return entries;
}

// Which model a row writes through. A profile's entry exists only while it holds a value, so
// an emptied value removes it; the overlay stores what it is given.
enum class EntryModel { Target, Listed };
enum class Emptied { No, Yes };

template <typename Spec>
[[nodiscard]] EntriesOf<Spec> writeOverrideValue(EntriesOf<Spec> entries, typename Spec::Key key,
                                                 typename Spec::Model next, Emptied emptied,
                                                 EntryModel model)
{
    if (model == EntryModel::Listed && emptied == Emptied::Yes)
        return removeOverrideKeys<Spec>(std::move(entries), {key});
    entries.model = std::move(next);
    return entries;
}

// Keys the page shows are only those it offers; a key switched on in storage but not offered
// counts for neither flag.
struct OverrideFlags {
    bool canAdd = false;
    bool isEmpty = true;
    friend bool operator==(const OverrideFlags&, const OverrideFlags&) = default;
};

template <typename Key>
[[nodiscard]] OverrideFlags overrideFlags(const std::vector<Key>& offered,
                                          const models::OverrideKeySet<Key>& on)
{
    OverrideFlags flags;
    for (const Key key : offered) {
        if (on.contains(key))
            flags.isEmpty = false;
        else
            flags.canAdd = true;
    }
    return flags;
}

// The offered keys that are switched on, or off, in offer order.
enum class KeyState { On, Off };

template <typename Key>
[[nodiscard]] std::vector<Key> offeredKeys(const std::vector<Key>& offered,
                                           const models::OverrideKeySet<Key>& on, KeyState state)
{
    std::vector<Key> keys;
    std::ranges::copy_if(offered, std::back_inserter(keys),
                         [&](Key key) { return on.contains(key) == (state == KeyState::On); });
    return keys;
}

template <typename Key>
struct OverrideKeyGroup {
    std::string title;
    std::vector<Key> keys;
    friend bool operator==(const OverrideKeyGroup&, const OverrideKeyGroup&) = default;
};

// Groups come in the order their first key is met; keys keep their order within a group.
template <typename Spec>
[[nodiscard]] std::vector<OverrideKeyGroup<typename Spec::Key>>
groupOverrideKeys(const std::vector<typename Spec::Key>& keys,
                  const l10n::AppLocalizations& messages)
{
    std::vector<OverrideKeyGroup<typename Spec::Key>> groups;
    for (const auto key : keys) {
        std::string title = Spec::sectionOf(key, messages);
        const auto found =
            std::ranges::find(groups, title, [](const auto& group) { return group.title; });
        if (found != groups.end())
            found->keys.push_back(key);
        else
            groups.push_back({std::move(title), {key}});
    }
    return groups;
}

// The descriptions of the keys, a line each; none when no key has one.
template <typename Spec>
[[nodiscard]] std::optional<std::string>
overrideKeysFooter(const std::vector<typename Spec::Key>& keys,
                   const l10n::AppLocalizations& messages)
{
    std::optional<std::string> footer;
    for (const auto key : keys) {
        const std::optional<std::string> description = Spec::descriptionOf(key, messages);
        if (!description)
            continue;
        footer = footer ? *footer + "\n" + *description : *description;
    }
    return footer;
}

} // namespace features::form
