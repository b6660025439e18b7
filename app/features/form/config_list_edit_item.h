#pragma once

#include "app/features/form/config_item.h"
#include "app/features/form/show_quick_edit.h"

#include <optional>
#include <string>
#include <vector>

namespace presentation {
class Dialogs;
}

namespace features::form {

using TextList = std::vector<std::string>;

// What a list row adds to a settings row: how its editor checks entries and what the row says.
struct ConfigListEditParts {
    int itemMaxLength = 512;
    // A message for an entry the list must not keep; none for a good one.
    std::function<std::optional<std::string>(const std::string&, const l10n::AppLocalizations&)>
        itemValidator = {};
    std::function<std::string(const l10n::AppLocalizations&)> description = {};
    // None: "None" for an empty list, else its count of items.
    std::function<std::string(const l10n::AppLocalizations&, const TextList&)> subtitle = {};
    // At the trailing edge in place of the chevron.
    toolkit::ComponentPtr removeButton = {};
    // Ask the editor's questions; they outlive the row.
    presentation::Dialogs* dialogs = nullptr;
    // None: the editor offers no quick edit.
    QuickEditorPage quickEditor = {};
};

// A settings row over a list of texts: opens the list editor on it and writes the edited list
// back only when it differs from the current one, entry by entry and in order.
class ConfigListEditItem : public ConfigItem<TextList> {
public:
    ConfigListEditItem(reactive::Container& container, ConfigItemParts<TextList> parts,
                       ConfigListEditParts list, toolkit::Key key = {})
        : ConfigItem(container, std::move(parts), std::move(key)), m_list(std::move(list))
    {}

    [[nodiscard]] toolkit::ComponentPtr buildRow(toolkit::BuildContext& context,
                                                 const l10n::AppLocalizations& words,
                                                 const TextList& value) const override;

private:
    ConfigListEditParts m_list;
};

} // namespace features::form
