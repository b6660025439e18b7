#pragma once

#include "app/models/common/stored_item.h"
#include "app/models/mitm/mitm_exchange.h"
#include "app/presentation/clipboard.h"
#include "app/presentation/dialogs.h"

#include "reactive/lifetime_token.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace providers {

class MitmExportAction;

// What the module editor opens with: the module (none for a new one from the template), the
// step that edits its text, and files to attach.
struct MitmModuleEditorRequest {
    std::optional<models::MitmModule> module;
    std::function<std::string(const std::string&)> editText;
    std::vector<std::pair<std::string, QByteArray>> attachments;
};

struct MitmRuleActionPorts {
    // Loads the recorded response of an exchange.
    MitmExportAction& exports;
    presentation::Dialogs& dialogs;
    QString modulesDir;
    // Opens the editor while the screen that asked is still shown.
    std::function<void(MitmModuleEditorRequest)> openModuleEditor;
    presentation::ClipboardWriter copyText = presentation::setClipboardText;
};

// Turns an intercepted exchange into a rule of a hand-made module: the user reviews the line in
// the module editor and saves it there. Lives as long as the program.
class MitmRuleAction final {
public:
    explicit MitmRuleAction(MitmRuleActionPorts ports);
    MitmRuleAction(const MitmRuleAction&) = delete;
    MitmRuleAction& operator=(const MitmRuleAction&) = delete;

    // A rule rejecting the exchange's URL, in the "URL Rewrite" section.
    QCoro::Task<void> addRejectRule(std::optional<models::MitmModule> module,
                                    models::MitmExchange exchange);
    // A rule answering the exchange's URL with its recorded response, attached as a file when
    // the whole body was recorded without a coding, in the "Map Local" section.
    QCoro::Task<void> addMapLocalRule(std::optional<models::MitmModule> module,
                                      models::MitmExchange exchange);
    // Opens the editor with line added to section. The line of a Stash override, which has no
    // sections, goes to the clipboard instead; an unreadable module text is shown and ends it.
    QCoro::Task<void> addRuleToModule(std::optional<models::MitmModule> module, std::string section,
                                      std::string line,
                                      std::vector<std::pair<std::string, QByteArray>> attachments);

private:
    MitmRuleActionPorts m_ports;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
