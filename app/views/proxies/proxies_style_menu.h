#pragma once

#include "app/models/settings/proxies_style_props.h"

#include "lumiq_ui/popup/popup_menu_item.h"

#include <functional>

namespace l10n {
class AppLocalizations;
}

namespace views::proxies {

// The proxies page's style menu: a submenu per field of the style (layout type, sort, columns,
// card size and, for the list only, the group icon), each child checked when it is the current
// value, and a check item that hides timed-out proxies. Choosing stores the style with that one
// field changed.
[[nodiscard]] lumiq::PopupMenuItems
proxiesStyleMenuItems(const models::ProxiesStyleProps& style, const l10n::AppLocalizations& words,
                      const std::function<void(models::ProxiesStyleProps)>& store);

} // namespace views::proxies
