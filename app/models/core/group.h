#pragma once

#include "app/models/core/proxy.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/record/record_fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace models {

// A proxy group as the application shows it, built from the core's listing.
struct Group {
    GroupType type = GroupType::Selector;
    std::vector<Proxy> all;
    std::optional<std::string> now;
    std::optional<bool> hidden;
    std::optional<std::string> testUrl;
    std::string icon;
    std::string name;

    static constexpr auto fields()
    {
        using R = Group;
        using records::field;
        return records::fields("Group", field("type", &R::type), field("all", &R::all),
                               field("now", &R::now), field("hidden", &R::hidden),
                               field("testUrl", &R::testUrl), field("icon", &R::icon),
                               field("name", &R::name));
    }
    // "type" and "name" are required; the type is read as the core or the configuration
    // names it (see groupTypeOfListing).
    [[nodiscard]] static Group fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const Group&, const Group&) = default;

    // The member in use given the user's choice for this group: automatic groups (url-test,
    // fallback) report their own choice when they have one; the others follow the user's
    // choice while it is still a member (or there are no members to check against), else
    // what the core reports, else "".
    [[nodiscard]] std::string currentSelection(const std::string& chosen) const;

    // The group with its own and its members' selections cleared; the views take what is
    // selected from the selection map instead.
    [[nodiscard]] Group withoutSelection() const;
};

// "URLTest", "urltest", "url-test", "Selector", "select", ...: case does not matter, and both
// the core's type names and the configuration's wire values are accepted. Throws
// records::ArgumentError naming the wire values for any other text.
[[nodiscard]] GroupType groupTypeOfListing(std::string_view text);
// The same, with none for a text that names no group type.
[[nodiscard]] std::optional<GroupType> findGroupTypeOfListing(std::string_view text);

} // namespace models
