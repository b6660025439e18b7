#pragma once

#include "app/models/common/dav_props.h"
#include "app/models/common/hot_key_action.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/settings/app_setting_props.h"
#include "app/models/settings/network_props.h"
#include "app/models/settings/password_form.h"
#include "app/models/settings/proxies_style_props.h"
#include "app/models/settings/theme_props.h"
#include "app/models/settings/vpn_props.h"
#include "app/models/settings/window_props.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

// The hot-key bindings of a new installation: none on this platform.
[[nodiscard]] const std::vector<HotKeyAction>& defaultHotKeyActions();

// The persisted settings document, stored as one JSON text under the preferences key
// "config". Passwords inside it go through the given PasswordForm in both directions.
struct Config {
    std::optional<std::int64_t> currentProfileId;
    std::vector<HotKeyAction> hotKeyActions = defaultHotKeyActions();
    AppSettingProps appSettingProps;
    // Absent until WebDAV backups are configured.
    std::optional<DAVProps> davProps;
    NetworkProps networkProps;
    VpnProps vpnProps;
    ThemeProps themeProps;
    ProxiesStyleProps proxiesStyleProps;
    // Stored under "windowGeometry".
    WindowProps windowProps;
    PatchQueltConfig patchQueltConfig;
    std::vector<std::string> excludeSSIDs;

    // Every key, in field order, absent values as null.
    [[nodiscard]] records::Json toJson(const PasswordForm& form) const;
    // The current layout; fails on the first value of a wrong type or an unknown name.
    [[nodiscard]] static Config fromJson(const records::Json& json, const PasswordForm& form);
    // fromJson that also reads the keys of older layouts ("routeMode", "testUrl",
    // "overrideDns"); used for every stored document and for backups.
    [[nodiscard]] static Config strictFromJson(const records::Json& json, const PasswordForm& form);
    // The start-up reader: the default document without a stored one; otherwise
    // strictFromJson with damaged values dropped and reported once ("config").
    [[nodiscard]] static Config fromJsonOrDefault(const std::optional<records::Json>& stored,
                                                  const PasswordForm& form);
    // The legacy "overrideDns" flag of stored: true adds the DNS keys it stood for, any other
    // value clears the DNS override keys; no flag leaves config as it is.
    [[nodiscard]] static Config migrateOverrideDns(Config config, const records::Json& stored);

    [[nodiscard]] std::string toString() const;
    [[nodiscard]] std::size_t hash() const;
    friend bool operator==(const Config&, const Config&) = default;
};

} // namespace models
