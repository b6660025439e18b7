/*
 * Turns plain row data into a header above a column of list items, kept apart from the class
 * template so that this code does not depend on the setting's type.
 */
#include "app/views/theme/preview/preview_choice_group.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::theme {

// Takes the rows by value, so their tap handlers can be moved out. An empty vector gives the
// header over an empty column.
toolkit::ComponentPtr buildPreviewRows(const lumiq::Info& info, std::vector<PreviewRow> rows)
{
    const int count = static_cast<int>(rows.size());
    std::vector<toolkit::ComponentPtr> items;
    items.reserve(rows.size());
    for (int i = 0; i < count; ++i) {
        PreviewRow& row = rows[static_cast<std::size_t>(i)];
        lumiq::DecorationListItemOptions options;
        // The thumbnail is left out of the semantics tree; the label already names the choice.
        options.leading = std::make_shared<toolkit::ExcludeSemantics>(row.thumbnail);
        if (row.selected)
            options.trailing = std::make_shared<lumiq::SelectionCheck>();
        options.selected = row.selected;
        options.onTap = std::move(row.onTap);
        // Each item is told its place among `count` rows, so the index must follow the display
        // order.
        items.push_back(std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(i, count),
            std::make_shared<lumiq::DecorationListItem>(std::make_shared<toolkit::Text>(row.label),
                                                        std::move(options))));
    }
    // Both columns stretch their children across the width and take only the height they need.
    toolkit::FlexOptions stretched;
    stretched.mainAxisSize = toolkit::MainAxisSize::Min;
    stretched.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return toolkit::Flex::column(
        {std::make_shared<lumiq::InfoHeader>(info),
         std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{16, 8, 16, 0},
                                            toolkit::Flex::column(std::move(items), stretched))},
        stretched);
}

} // namespace views::theme
