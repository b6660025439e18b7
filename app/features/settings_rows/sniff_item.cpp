/*
 * Builds the entry row of a sniffed protocol and the page it opens. The entry formats the ports of
 * the stored config, while the page edits ports and destination through the separate parts in
 * SniffRows. The entry therefore writes nothing itself, and both places describe the ports with
 * the same text function.
 */
#include "app/features/settings_rows/sniff_item.h"

#include "app/features/form/config_list_edit_item.h"
#include "app/features/form/config_options_item.h"
#include "app/features/form/input_validators.h"
#include "app/features/settings_rows/settings_list_page.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"

#include "toolkit/widgets/text_components.h"

namespace features::settings_rows {
namespace {

// The longest range, "65535-65535".
constexpr int kPortRangeMaxLength = 11;

} // namespace

toolkit::ComponentPtr SniffItem::buildRow(toolkit::BuildContext&,
                                          const l10n::AppLocalizations& words,
                                          const models::SnifferConfig& value) const
{
    const QString title = titleText(words);
    // A long port list wraps once and then ends in an ellipsis, which bounds the height of the
    // row.
    toolkit::TextOptions twoLines;
    twoLines.maxLines = 2;
    twoLines.overflow = toolkit::TextOverflow::Ellipsis;
    // The page is given the container and a copy of the row parts rather than `value`, so its rows
    // read their own selectors instead of a snapshot.
    return ui::ListItem::open(std::make_shared<toolkit::Text>(title),
                              std::make_shared<SniffView>(container(), title, m_rows),
                              {.leading = parts().leading,
                               .subtitle = std::make_shared<toolkit::Text>(
                                   QString::fromStdString(form::sniffPortsText(value.ports, words)),
                                   toolkit::TextStyle{}, twoLines)});
}

toolkit::ComponentPtr SniffView::build(toolkit::BuildContext& context) const
{
    using form::SniffDestination;
    // The length cap says nothing about form: "99999-1" fits within 11 characters, so each item
    // also goes through validatePortRange.
    auto ports = std::make_shared<form::ConfigListEditItem>(
        m_container, m_rows.ports,
        form::ConfigListEditParts{
            .itemMaxLength = kPortRangeMaxLength,
            .itemValidator =
                [](const std::string& item, const l10n::AppLocalizations& messages) {
                    return form::validatePortRange(item, messages);
                },
            .subtitle =
                [](const l10n::AppLocalizations& messages, const form::TextList& list) {
                    return form::sniffPortsText(list, messages);
                },
            .dialogs = m_rows.editors.dialogs,
            .quickEditor = m_rows.editors.quickEditor});
    // Inherit is a choice of its own, which keeps "not overridden" distinct from an explicit
    // Disabled.
    auto destination = std::make_shared<form::ConfigOptionsItem<SniffDestination>>(
        m_container, m_rows.destination,
        std::vector{SniffDestination::Inherit, SniffDestination::Enabled,
                    SniffDestination::Disabled},
        [](const SniffDestination& option, const l10n::AppLocalizations& messages) {
            return QString::fromStdString(form::sniffDestinationLabel(option, messages));
        });
    return settingsListPage(context, m_title, {ui::buildListSection({ports, destination})});
}

} // namespace features::settings_rows
