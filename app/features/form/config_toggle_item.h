#pragma once

#include "app/features/form/config_item.h"

namespace features::form {

// A switch row over one flag of the state; named rows of the pages derive from it.
class ConfigToggleItem : public ConfigItem<bool> {
public:
    using ConfigItem::ConfigItem;

    [[nodiscard]] toolkit::ComponentPtr buildRow(toolkit::BuildContext& context,
                                                 const l10n::AppLocalizations& words,
                                                 const bool& value) const override;
};

} // namespace features::form
