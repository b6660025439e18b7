#pragma once

#include "app/features/form/config_item.h"

#include <optional>
#include <string>

namespace features::settings_rows {

// The core settings' User-Agent row: the overlay's user agent, or "Default" when none is set;
// opens the user agents page, which writes the choice itself.
class UaItem final : public form::ConfigItem<std::optional<std::string>> {
public:
    UaItem(reactive::Container& container, toolkit::ComponentPtr userAgentsPage);

    [[nodiscard]] toolkit::ComponentPtr
    buildRow(toolkit::BuildContext& context, const l10n::AppLocalizations& words,
             const std::optional<std::string>& value) const override;

private:
    toolkit::ComponentPtr m_userAgentsPage;
};

} // namespace features::settings_rows
