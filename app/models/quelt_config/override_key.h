#pragma once

#include "app/models/record/json_codec.h"
#include "app/models/record/ordered_set.h"
#include "app/models/record/text_form.h"
#include "app/models/record/wire_enum.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Sections of the core configuration that a profile's own values can be overridden by, key by
// key, come with a set of override keys. Every key enumeration shares this shape:
//
//     enum class NtpOverrideKey { Enable, Server, ... };
//     constexpr auto wireTable(NtpOverrideKey)          // wire names, in declaration order
//     constexpr auto overrideKeyNames(NtpOverrideKey)   // "NtpOverrideKey", {"enable", ...}
//
// A wire name with a dot ("fallback-filter.geoip") names an entry of a nested map.
namespace models {

template <typename E, std::size_t N>
struct OverrideKeyNames {
    std::string_view enumeration;
    // The value names in declaration order, matching the wire table entry by entry.
    std::array<std::string_view, N> values;
};

template <typename E>
concept OverrideKey = records::WireEnum<E> && requires
{
    overrideKeyNames(E{});
};

// Which keys of a section take effect; kept in insertion order, stored as a list of wire names.
template <OverrideKey E>
using OverrideKeySet = records::OrderedSet<E>;

// Every key of the enumeration in declaration order.
template <OverrideKey E>
[[nodiscard]] constexpr auto allOverrideKeys()
{
    constexpr auto& entries = records::kWireTable<E>.entries;
    std::array<E, entries.size()> keys{};
    for (std::size_t i = 0; i < entries.size(); ++i)
        keys[i] = entries[i].value;
    return keys;
}

// The part of the wire name after the first dot, or the whole name without one.
template <OverrideKey E>
[[nodiscard]] constexpr std::string_view subKey(E key)
{
    const std::string_view wire = records::toWire(key);
    const std::size_t dot = wire.find('.');
    return dot == std::string_view::npos ? wire : wire.substr(dot + 1);
}

// "NtpOverrideKey.dialerProxy".
template <OverrideKey E>
[[nodiscard]] std::string overrideKeyText(E key)
{
    constexpr auto names = overrideKeyNames(E{});
    constexpr auto& entries = records::kWireTable<E>.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].value == key)
            return std::string(names.enumeration) + "." + std::string(names.values[i]);
    }
    return std::string(names.enumeration);
}

// A stored key list: names that match no key are dropped, repeats kept once. Throws
// JsonTypeError only when the value is not a list.
template <OverrideKey E>
[[nodiscard]] OverrideKeySet<E> readOverrideKeys(const records::Json& json)
{
    if (!json.is_array())
        throw records::wrongKind("a list", json);
    OverrideKeySet<E> keys;
    for (const auto& item : json) {
        if (!item.is_string())
            continue;
        if (const auto key = records::tryFromWire<E>(item.get_ref<const std::string&>()))
            keys.insert(*key);
    }
    return keys;
}

struct SelectedKey {
    std::string_view wireName;
    bool keepEmpty = false;
};

// The selection itself, over the selected keys already put in declaration order.
[[nodiscard]] records::Json selectOverrideEntries(const std::vector<SelectedKey>& keys,
                                                  const records::Json& section);

// The override map of a section: the selected keys, visited in declaration order, with their
// values from the section's JSON map. Empty texts, lists and maps are left out unless their key
// is in keepEmpty; dotted keys gather into one nested map per prefix. Throws JsonTypeError when
// the nested value of a selected dotted key is not a map.
template <OverrideKey E>
[[nodiscard]] records::Json selectOverrides(const OverrideKeySet<E>& selected,
                                            const records::Json& section,
                                            const OverrideKeySet<E>& keepEmpty = {})
{
    std::vector<SelectedKey> keys;
    keys.reserve(selected.size());
    for (const E key : allOverrideKeys<E>()) {
        if (selected.contains(key))
            keys.push_back({records::toWire(key), keepEmpty.contains(key)});
    }
    return selectOverrideEntries(keys, section);
}

} // namespace models

namespace records {

template <models::OverrideKey E>
struct JsonCodec<OrderedSet<E>> {
    static OrderedSet<E> decode(const Json& json) { return models::readOverrideKeys<E>(json); }
    static Json encode(const OrderedSet<E>& keys)
    {
        Json json = Json::array();
        for (const E key : keys)
            json.push_back(std::string(toWire(key)));
        return json;
    }
};

namespace detail {

template <models::OverrideKey E>
struct TextOf<E> {
    static std::string of(E key) { return models::overrideKeyText(key); }
};

} // namespace detail
} // namespace records
