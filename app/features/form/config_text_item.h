#pragma once

#include "app/features/form/config_item.h"
#include "app/features/form/text_row_entry.h"

#include <Qt>

#include <optional>

namespace features::form {

struct ConfigTextOptions {
    std::optional<int> maxLength = {};
    std::optional<Qt::InputMethodHints> keyboardType = {};
    // Checks a non-empty entry after the normaliser.
    decltype(TextRowEntry::validator) validator = {};
    // Applied to every entry before it is checked and stored; none keeps the entry as typed.
    decltype(TextRowEntry::transform) normaliser = {};
    AllowEmpty allowEmpty = AllowEmpty::No;
    // Shown after the input, such as a unit.
    std::optional<std::string> suffix = {};
    // Offered by the dialog as a reset action, which then enters this text.
    std::optional<std::string> resetValue = {};
    // A secret: the subtitle shows dots in its place and the dialog hides it while typed.
    bool secret = false;
};

// A row that edits a text of the state in an input dialog. The subtitle shows the value unless
// it is empty. A confirmed entry is normalised and written only when it differs from the value;
// a dismissed dialog writes nothing.
class ConfigTextItem : public ConfigItem<std::string> {
public:
    ConfigTextItem(reactive::Container& container, ConfigItemParts<std::string> parts,
                   ConfigTextOptions options = {}, toolkit::Key key = {})
        : ConfigItem(container, std::move(parts), std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr buildRow(toolkit::BuildContext& context,
                                                 const l10n::AppLocalizations& words,
                                                 const std::string& value) const override;

private:
    ConfigTextOptions m_options;
};

} // namespace features::form
