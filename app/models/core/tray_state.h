#pragma once

#include "app/models/common/hot_key_action.h"
#include "app/models/core/groups_state.h"
#include "app/models/quelt_config/overlay_enums.h"
#include "app/models/record/ordered_map.h"

#include <cstdint>
#include <map>
#include <string>

namespace models {

// Everything the tray menu and its title show; the tray is rebuilt when this changes.
struct TrayState {
    Mode mode = Mode::Rule;
    std::int64_t port = 0;
    bool autoLaunch = false;
    bool systemProxy = false;
    bool tunEnable = false;
    bool isStart = false;
    // Only while the core runs.
    bool suspended = false;
    // Shared with the proxies views, so an unchanged list costs no copy or deep compare.
    GroupsState groups;
    // Group name to the proxy chosen in it.
    records::OrderedMap<std::string, std::string> selectedMap;
    bool showTrayTitle = false;
    bool monochromeTrayIcon = false;
    bool safeMode = false;
    // The bindings the tray menu can show as accelerators.
    std::map<HotAction, HotKeyAction> hotKeys;

    friend bool operator==(const TrayState&, const TrayState&) = default;
};

} // namespace models
