/*
 * Translates its options into a DecorationListItem with a checkbox in the trailing slot; with
 * tapToggles set, row and checkbox run the same handler.
 */
#include "lumiq_ui/lists/list_selected.h"

#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/toggles/checkbox.h"

#include "toolkit/widgets/text_components.h"

namespace lumiq {

toolkit::ComponentPtr SelectedDecorationListItem::build(toolkit::BuildContext&) const
{
    DecorationListItemOptions item;
    item.padding = toolkit::EdgeInsets{16, 0, 0, 0};
    if (m_options.subtitle)
        item.subtitle = std::make_shared<toolkit::Text>(*m_options.subtitle);
    std::function<void(bool)> changed;
    // Without onToggle the checkbox gets an empty handler, as wrapping an empty function would
    // throw when called. The new value is dropped: onToggle takes no argument.
    if (m_options.onToggle)
        changed = [onToggle = m_options.onToggle](bool) { onToggle(); };
    item.trailing = std::make_shared<Checkbox>(m_options.selected, std::move(changed));
    item.selected = m_options.selected;
    item.onTap = m_options.tapToggles ? m_options.onToggle : m_options.onTap;
    item.gap = m_options.gap;
    item.error = m_options.error;
    item.minVerticalPadding = m_options.minVerticalPadding;
    return std::make_shared<DecorationListItem>(m_title, std::move(item));
}

} // namespace lumiq
