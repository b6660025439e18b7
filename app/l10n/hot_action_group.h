#pragma once

#include "app/models/common/hot_key_action.h"

#include <string>
#include <vector>

namespace l10n {

class AppLocalizations;

// One section of the hot-key page: a title and its actions in the order shown.
struct HotActionGroup {
    std::string title;
    std::vector<models::HotAction> actions;

    friend bool operator==(const HotActionGroup&, const HotActionGroup&) = default;
};

// The four sections of the hot-key page. Every action is in exactly one of them; the page
// groups by purpose, not in the declaration order of the actions.
[[nodiscard]] std::vector<HotActionGroup> hotActionGroups(const AppLocalizations& messages);

} // namespace l10n
