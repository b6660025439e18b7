#pragma once

#include "app/models/common/tracker_info.h"
#include "app/models/record_filter/record_filter.h"
#include "app/presentation/clipboard.h"
#include "app/providers/actions/mitm_rule_action.h"

#include "lumiq_ui/popup/popup_menu_item.h"

#include <functional>

namespace reactive {
class Container;
}

namespace toolkit {
class BuildContext;
}

namespace l10n {
class AppLocalizations;
}

namespace features::connection {

// What the rows of one connections feed can do beyond showing a connection. The feed makes it
// once and hands the same object to every row.
struct TrackerRowActions {
    // Reads the settings the detail depends on and reaches the dialogs; must outlive the rows.
    // Without one a copy says nothing.
    reactive::Container* container = nullptr;
    presentation::ClipboardWriter write = presentation::setClipboardText;
    // Ends a connection; only the live feed gives one.
    std::function<void(const models::TrackerInfo&)> close = {};
    // Opens the module editor over the context with a rule made from an intercepted exchange;
    // without one a rule ends before the editor.
    std::function<void(toolkit::BuildContext&, providers::MitmModuleEditorRequest)>
        openModuleEditor = {};
};

// The context menu of a connection: copy its host and its destination when it has them, and
// close it, in a section of its own, when the feed can.
[[nodiscard]] lumiq::PopupMenuItems trackerMenuItems(const l10n::AppLocalizations& messages,
                                                     const models::TrackerInfo& info,
                                                     const TrackerRowActions& actions);

// Adds the filter to the record view around the context; nothing outside one.
void addRecordFilter(toolkit::BuildContext& context, const models::RecordFilter& filter);

// "1.2.3.4:443"; the address alone without a port, nothing without an address.
[[nodiscard]] std::string addressText(const std::string& address, const std::string& port);

} // namespace features::connection
