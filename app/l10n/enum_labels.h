#pragma once

#include "app/enum/app_setting_enums.h"
#include "app/enum/app_state_enums.h"
#include "app/enum/profile_enums.h"
#include "app/enum/proxies_style_enums.h"
#include "app/models/quelt_config/group_option.h"
#include "app/models/quelt_config/overlay_enums.h"
#include "app/models/quelt_config/sniffer_override_key.h"

#include <string>

// The text a view shows for a value of an enumeration: one message per value, in the current
// locale of `messages`. Views list the values in declaration order.
namespace l10n {

class AppLocalizations;

// The title of a section of the main navigation, in its destinations and the tools page's rows.
[[nodiscard]] std::string pageLabelText(const AppLocalizations& messages, models::PageLabel label);
// The title of the requests view for the feed it shows.
[[nodiscard]] std::string requestFeedTitle(const AppLocalizations& messages,
                                           models::RequestFeed feed);
// The value of the extend-mode row of a profile's detail sheet.
[[nodiscard]] std::string extendTypeLabel(const AppLocalizations& messages,
                                          models::ExtendType type);
// An option of the outbound-interface setting.
[[nodiscard]] std::string interfaceNameModeLabel(const AppLocalizations& messages,
                                                 models::InterfaceNameMode mode);
// The title of a switch row of the dashboard's traffic-takeover card.
[[nodiscard]] std::string takeoverSwitchLabel(const AppLocalizations& messages,
                                              models::TakeoverSwitch takeoverSwitch);
[[nodiscard]] std::string proxyCardTypeLabel(const AppLocalizations& messages,
                                             models::ProxyCardType type);
// The section of the sniffer override editor that lists the key: keys of a nested protocol
// map under one heading, every other key under the options.
[[nodiscard]] std::string snifferKeySection(const AppLocalizations& messages,
                                            models::SnifferOverrideKey key);
// The section of the group editor's "add setting" sheet that lists the option: the options
// of the group's delay test under one heading, everything else under "other".
[[nodiscard]] std::string groupOptionSection(const AppLocalizations& messages,
                                             models::GroupOption option);

} // namespace l10n
