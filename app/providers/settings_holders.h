#pragma once

#include "app/models/common/dav_props.h"
#include "app/models/common/hot_key_action.h"
#include "app/models/settings/app_setting_props.h"
#include "app/models/settings/network_props.h"
#include "app/models/settings/proxies_style_props.h"
#include "app/models/settings/theme_props.h"
#include "app/models/settings/vpn_props.h"
#include "app/models/settings/window_props.h"
#include "app/providers/patch_quelt_config_setting.h"
#include "app/providers/setting.h"

#include "reactive/notifier.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The eleven holders of the settings document's sections. They live for the whole run, watched
// or not: a released holder would come back with its start-up value and lose every change made
// since. The document itself is configProvider (config_provider.h).
namespace providers {

class AppSetting final : public Setting<models::AppSettingProps> {};
class WindowSetting final : public Setting<models::WindowProps> {};
class VpnSetting final : public Setting<models::VpnProps> {};
class NetworkSetting final : public Setting<models::NetworkProps> {};
class ThemeSetting final : public Setting<models::ThemeProps> {};
class CurrentProfileId final : public Setting<std::optional<std::int64_t>> {};
class DavSetting final : public Setting<std::optional<models::DAVProps>> {};
class HotKeyActions final : public Setting<std::vector<models::HotKeyAction>> {};
class ProxiesStyleSetting final : public Setting<models::ProxiesStyleProps> {};
// Names of Wi-Fi networks on which the proxy stays off.
class ExcludeSSIDs final : public Setting<std::vector<std::string>> {};

inline const reactive::NotifierProvider<AppSetting> appSettingProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<WindowSetting> windowSettingProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<VpnSetting> vpnSettingProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<NetworkSetting> networkSettingProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<ThemeSetting> themeSettingProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<CurrentProfileId> currentProfileIdProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<DavSetting> davSettingProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<HotKeyActions> hotKeyActionsProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<ProxiesStyleSetting> proxiesStyleSettingProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<PatchQueltConfigSetting> patchQueltConfigProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<ExcludeSSIDs> excludeSSIDsProvider{
    reactive::Lifetime::Kept};

} // namespace providers
