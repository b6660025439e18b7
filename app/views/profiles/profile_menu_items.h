#pragma once

#include "app/enum/profile_enums.h"

#include "lumiq_ui/popup/popup_menu_item.h"

#include <functional>

namespace l10n {
class AppLocalizations;
}

namespace views::profiles {

// What each entry of a profile card's menu does. An entry whose action is empty is not
// offered: the page it would open is not there.
struct ProfileMenuActions {
    std::function<void()> edit;
    std::function<void()> rename;
    std::function<void()> runtimeConfig;
    std::function<void()> extend;
    std::function<void()> sync;
    std::function<void()> copyLink;
    std::function<void()> qrCode;
    std::function<void()> exportFile;
    std::function<void()> remove;
};

// The entries a profile of the type offers, in menu order: a custom profile is edited and
// renamed in place and has nothing to sync or export; the others keep their rarer entries
// under More, and only a subscription can be synced, linked and shared.
[[nodiscard]] lumiq::PopupMenuItems profileMenuItems(models::ProfileType type,
                                                     const ProfileMenuActions& actions,
                                                     const l10n::AppLocalizations& words);

} // namespace views::profiles
