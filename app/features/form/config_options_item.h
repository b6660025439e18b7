#pragma once

#include "app/features/form/config_item.h"
#include "app/ui/list_item.h"

#include "toolkit/widgets/text_components.h"

#include <vector>

namespace features::form {

// A row that picks one of `options` for a value of the state. The option texts are worded in
// the current language, so they take the messages beside the option.
template <typename T>
class ConfigOptionsItem : public ConfigItem<T> {
public:
    using OptionText = std::function<QString(const T&, const l10n::AppLocalizations&)>;

    ConfigOptionsItem(reactive::Container& container, ConfigItemParts<T> parts,
                      std::vector<T> options, OptionText optionText, toolkit::Key key = {})
        : ConfigItem<T>(container, std::move(parts), std::move(key)), m_options(std::move(options)),
          m_optionText(std::move(optionText))
    {}

    [[nodiscard]] toolkit::ComponentPtr buildRow(toolkit::BuildContext&,
                                                 const l10n::AppLocalizations& words,
                                                 const T& value) const override
    {
        return ui::ListItem::options<T>(
            this->writer(), m_options,
            [optionText = m_optionText, words](const T& option) {
                return optionText(option, words);
            },
            std::make_shared<toolkit::Text>(this->titleText(words)), value, this->parts().leading);
    }

private:
    std::vector<T> m_options;
    OptionText m_optionText;
};

} // namespace features::form
