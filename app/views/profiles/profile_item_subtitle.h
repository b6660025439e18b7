#pragma once

#include <string>

namespace l10n {
class AppLocalizations;
}
namespace models {
struct Profile;
}

namespace views::profiles {

// The second line of a profile's row: for a subscription with a known total, the traffic used
// of it ("1.5GB / 100GB"); otherwise the kind of profile ("Remote", "Local", "Custom").
[[nodiscard]] std::string profileItemSubtitle(const models::Profile& profile,
                                              const l10n::AppLocalizations& words);

} // namespace views::profiles
