#pragma once

#include "app/models/common/stored_item.h"
#include "app/models/mitm/mitm_exchange.h"
#include "app/presentation/clipboard.h"
#include "app/providers/actions/mitm_export_action.h"
#include "app/providers/actions/mitm_rule_action.h"

#include "lumiq_ui/popup/popup_menu_item.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}
namespace presentation {
class Dialogs;
}

namespace features::connection {

// What the menu of an intercepted exchange runs: its exports and the rules it writes into a
// module. The menu's items hold it shared, so that an action that outlives the screen finishes
// on live objects; the screen's part (opening the module editor) checks that it is still shown.
class MitmExchangeActions final {
public:
    MitmExchangeActions(presentation::Dialogs& dialogs, providers::MitmExportPorts exports,
                        QString modulesDir,
                        std::function<void(providers::MitmModuleEditorRequest)> openModuleEditor,
                        presentation::ClipboardWriter write = presentation::setClipboardText);

    [[nodiscard]] presentation::Dialogs& dialogs() const { return m_dialogs; }
    [[nodiscard]] providers::MitmExportAction& exports() { return m_exports; }
    [[nodiscard]] providers::MitmRuleAction& rules() { return m_rules; }
    [[nodiscard]] const presentation::ClipboardWriter& write() const { return m_write; }

private:
    presentation::Dialogs& m_dialogs;
    presentation::ClipboardWriter m_write;
    providers::MitmExportAction m_exports;
    providers::MitmRuleAction m_rules;
};

using MitmExchangeFetch = std::function<QCoro::Task<std::optional<models::MitmExchange>>()>;
using MitmExchangeWork = std::function<QCoro::Task<void>(models::MitmExchange)>;

// Runs work on the full exchange. A failed fetch is logged and shown as an error banner; an
// exchange the core no longer keeps is told in a banner of its own.
QCoro::Task<void> withExchange(presentation::Dialogs& dialogs, MitmExchangeFetch fetch,
                               MitmExchangeWork work);

// Where a rule can go: "New module" (none), then each module written by hand, in order.
[[nodiscard]] lumiq::PopupMenuItems
mitmRuleTargets(const l10n::AppLocalizations& messages,
                const std::vector<models::MitmModule>& localModules,
                const std::function<void(std::optional<models::MitmModule>)>& choose);

// The state of an exchange the menu is built for.
struct MitmExchangeMenuFacts {
    bool pending = false;
    std::int64_t responseSize = 0;
    std::int64_t status = 0;
    std::string url;
};

// The exchange menu: copies and exports of the exchange, and the two rule sections. Only "Copy
// link" works without fetching the exchange.
[[nodiscard]] lumiq::PopupMenuItems
mitmExchangeMenuItems(const l10n::AppLocalizations& messages,
                      std::shared_ptr<MitmExchangeActions> actions, MitmExchangeFetch fetch,
                      const std::vector<models::MitmModule>& localModules,
                      const MitmExchangeMenuFacts& facts);

// The modules a rule can be added to: those written by hand, not downloaded.
[[nodiscard]] std::vector<models::MitmModule>
localMitmModules(const std::vector<models::MitmModule>& modules);

} // namespace features::connection
