#pragma once

#include "app/features/form/config_item.h"

#include "toolkit/widgets/page_route.h"

#include <cstdint>

namespace features::settings_rows {

// The core settings' Port row: the overlay's mixed port; a tap opens the port form page (a
// side sheet on the wide layout), which writes the ports itself.
class PortItem final : public form::ConfigItem<std::int64_t> {
public:
    PortItem(reactive::Container& container, toolkit::PageBuilder portFormPage);

    [[nodiscard]] toolkit::ComponentPtr buildRow(toolkit::BuildContext& context,
                                                 const l10n::AppLocalizations& words,
                                                 const std::int64_t& value) const override;

private:
    toolkit::PageBuilder m_portFormPage;
};

} // namespace features::settings_rows
