#pragma once

#include "app/database/rows/row_records.h"
#include "app/models/common/stored_item.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace common {
class SearchQuery;
}
namespace l10n {
class AppLocalizations;
}

namespace views::profiles {

// An icon of some set whose name fits the target name.
struct IconMatch {
    models::IconSetIcon icon;
    std::size_t length = 0;
    int score = 0;
    friend bool operator==(const IconMatch&, const IconMatch&) = default;
};

// One tab of the icon picker: the suggestions, or one icon set.
struct IconSource {
    // kSuggestedSourceId, or the icon set's id as text.
    std::string id;
    std::string title;
    std::vector<models::IconSetIcon> icons;
    friend bool operator==(const IconSource&, const IconSource&) = default;
};

inline constexpr const char* kSuggestedSourceId = "recommended";
// The suggestions by name that lead, ahead of every used icon.
inline constexpr std::size_t kSuggestedMatches = 24;

// A used icon as the picker shows it: named after the last segment of its address; a "data:"
// address has no name.
[[nodiscard]] models::IconSetIcon recordIcon(const database::IconRecord& record);

// The best matches of the set icons and the used icons against target, best score then shortest
// name first, one per address and at most kSuggestedMatches; then every other used icon, the
// most recently used first.
[[nodiscard]] std::vector<models::IconSetIcon>
suggestedIcons(const std::vector<IconMatch>& setMatches,
               const std::vector<database::IconRecord>& records, const std::string& target);

// The suggestions when there are any, then each icon set that has icons, in set order.
[[nodiscard]] std::vector<IconSource> iconSources(const l10n::AppLocalizations& messages,
                                                  const std::vector<models::IconSet>& sets,
                                                  const std::vector<database::IconRecord>& records,
                                                  const std::string& target,
                                                  const std::vector<IconMatch>& setMatches);

// The source to show: the one the user chose while it exists, else the first icon set holding
// the current icon, else the first source; none without sources.
[[nodiscard]] const IconSource* selectedIconSource(const std::vector<IconSource>& sources,
                                                   const std::optional<std::string>& chosenId,
                                                   const std::string& currentValue);

// The icons whose label holds every term, source by source; an address listed under an earlier
// source is not listed again, and sources left without icons are dropped.
[[nodiscard]] std::vector<IconSource> searchIcons(const std::vector<IconSource>& sources,
                                                  const common::SearchQuery& query);

} // namespace views::profiles
