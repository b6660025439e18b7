#include "app/models/quelt_config/override_key.h"

namespace models {
namespace {

bool isEmptyContainer(const records::Json& value)
{
    if (value.is_string())
        return value.get_ref<const std::string&>().empty();
    return (value.is_array() || value.is_object()) && value.empty();
}

// The entry of a map, null when absent: an absent value is selected like a null one.
records::Json entryOf(const records::Json& map, std::string_view key)
{
    const auto it = map.find(key);
    return it == map.end() ? records::Json() : *it;
}

} // namespace

records::Json selectOverrideEntries(const std::vector<SelectedKey>& keys,
                                    const records::Json& section)
{
    records::Json result = records::Json::object();
    for (const SelectedKey& key : keys) {
        const std::size_t dot = key.wireName.find('.');
        if (dot == std::string_view::npos) {
            records::Json value = entryOf(section, key.wireName);
            if (key.keepEmpty || !isEmptyContainer(value))
                result[std::string(key.wireName)] = std::move(value);
            continue;
        }
        const std::string_view prefix = key.wireName.substr(0, dot);
        const std::string_view entry = key.wireName.substr(dot + 1);
        const records::Json nested = entryOf(section, prefix);
        if (!nested.is_object())
            throw records::wrongKind("an object", nested).underKey(prefix);
        records::Json value = entryOf(nested, entry);
        if (!key.keepEmpty && isEmptyContainer(value))
            continue;
        records::Json& target = result[std::string(prefix)];
        if (target.is_null())
            target = records::Json::object();
        target[std::string(entry)] = std::move(value);
    }
    return result;
}

} // namespace models
