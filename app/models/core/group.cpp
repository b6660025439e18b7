#include "app/models/core/group.h"

#include "app/models/common/ascii_case.h"
#include "app/models/common/required_field.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace models {

std::optional<GroupType> findGroupTypeOfListing(std::string_view text)
{
    const std::string lower = lowerAscii(text);
    using enum GroupType;
    static constexpr std::array<std::pair<std::string_view, GroupType>, 8> kNames{{
        {"url-test", URLTest},
        {"urltest", URLTest},
        {"select", Selector},
        {"selector", Selector},
        {"fallback", Fallback},
        {"load-balance", LoadBalance},
        {"loadbalance", LoadBalance},
        {"relay", Relay},
    }};
    for (const auto& [name, type] : kNames) {
        if (name == lower)
            return type;
    }
    return std::nullopt;
}

GroupType groupTypeOfListing(std::string_view text)
{
    if (const std::optional<GroupType> type = findGroupTypeOfListing(text))
        return *type;
    std::vector<std::string_view> supported;
    for (const auto& entry : records::kWireTable<GroupType>.entries)
        supported.push_back(entry.text);
    throw records::unsupportedValue(text, supported);
}

Group Group::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    Group group;
    group.type = groupTypeOfListing(readRequired<std::string>(in, "type"));
    in.read("all", group.all);
    in.read("now", group.now);
    in.read("hidden", group.hidden);
    in.read("testUrl", group.testUrl);
    in.read("icon", group.icon);
    group.name = readRequired<std::string>(in, "name");
    return group;
}

std::string Group::currentSelection(const std::string& chosen) const
{
    if (type == GroupType::URLTest || type == GroupType::Fallback) {
        if (now && !now->empty())
            return *now;
        return chosen;
    }
    const bool isMember =
        all.empty() || std::ranges::any_of(all, [&](const Proxy& p) { return p.name == chosen; });
    if (!chosen.empty() && isMember)
        return chosen;
    return now.value_or(std::string());
}

Group Group::withoutSelection() const
{
    Group group = *this;
    group.now = std::string();
    for (Proxy& member : group.all) {
        if (member.hasSelection())
            member.now = std::string();
    }
    return group;
}

} // namespace models
