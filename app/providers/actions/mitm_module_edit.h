#pragma once

#include "app/models/common/stored_item.h"

#include <QByteArray>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace providers {

// What the module editor hands to the save.
struct MitmModuleEdit {
    // None for a new module.
    std::optional<models::MitmModule> module;
    std::string text;
    // Attachment name to its bytes, in the order they were attached.
    std::vector<std::pair<std::string, QByteArray>> attachments;
};

// The text a new module starts from, named with the localized word for a module.
[[nodiscard]] std::string mitmModuleTemplate(const l10n::AppLocalizations& messages);

} // namespace providers
