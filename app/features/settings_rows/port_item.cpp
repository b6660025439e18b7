/*
 * Shows the overlay's mixed port as a row's subtitle and opens a sheet on tap. The number comes in
 * through a selector on the patch config, so a port stored elsewhere reaches the row without the
 * row taking part.
 */
#include "app/features/settings_rows/port_item.h"

#include "app/providers/settings_holders.h"
#include "app/ui/list_item.h"

#include "lumiq_ui/sheet/sheet_presentation.h"

#include "reactive/spawn.h"
#include "toolkit/widgets/text_components.h"

namespace features::settings_rows {

// The change handler stays empty because buildRow never asks for a writer.
PortItem::PortItem(reactive::Container& container, toolkit::PageBuilder portFormPage)
    : ConfigItem(container,
                 {.selector = providers::patchQueltConfigProvider.select(
                      [](const models::PatchQueltConfig& config) { return config.mixedPort; }),
                  .title = [](const l10n::AppLocalizations& words) { return words.port(); },
                  .onChanged = {}}),
      m_portFormPage(std::move(portFormPage))
{}

toolkit::ComponentPtr PortItem::buildRow(toolkit::BuildContext& context,
                                         const l10n::AppLocalizations& words,
                                         const std::int64_t& value) const
{
    // The page builder is copied but the context is held by reference, so the context must still
    // be valid when the tap comes.
    auto open = [&context, page = m_portFormPage] {
        reactive::spawn(lumiq::showExtendSheet(context, page), "port form page");
    };
    return std::make_shared<ui::ListItem>(
        std::make_shared<toolkit::Text>(titleText(words)),
        ui::ListItemOptions{.subtitle = std::make_shared<toolkit::Text>(QString::number(value)),
                            .onTap = std::move(open)});
}

} // namespace features::settings_rows
