#pragma once

#include "app/features/form/config_item.h"

#include <cstdint>

namespace views::network {

// A whole number of seconds of the core overlay, shown with its unit and typed as decimal
// digits between 0 and 4294967295; the dialog's reset enters the overlay's default.
class SecondsItem final : public features::form::ConfigItem<std::int64_t> {
public:
    SecondsItem(reactive::Container& container, features::form::ConfigItemParts<std::int64_t> parts,
                std::int64_t resetValue)
        : ConfigItem(container, std::move(parts)), m_resetValue(resetValue)
    {}

    [[nodiscard]] toolkit::ComponentPtr buildRow(toolkit::BuildContext& context,
                                                 const l10n::AppLocalizations& words,
                                                 const std::int64_t& value) const override;

    // The dialog's message for the entry, none when it may be stored.
    [[nodiscard]] static std::optional<std::string>
    issue(const std::string& label, const std::string& entry, const l10n::AppLocalizations& words);

private:
    std::int64_t m_resetValue;
};

} // namespace views::network
