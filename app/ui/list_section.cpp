#include "app/ui/list_section.h"

#include "lumiq_ui/lists/animated_entries.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"

#include "toolkit/widgets/flex_components.h"

namespace ui {

namespace {

toolkit::ComponentPtr sectionAround(toolkit::ComponentPtr rows, bool empty,
                                    std::optional<QString> title, std::optional<QString> footer)
{
    std::vector<toolkit::ComponentPtr> children;
    if (!empty) {
        if (title)
            children.push_back(std::make_shared<lumiq::ListHeader>(*title));
        else
            children.push_back(std::make_shared<lumiq::ListSectionGap>());
    }
    children.push_back(std::move(rows));
    if (!empty && footer)
        children.push_back(std::make_shared<lumiq::ListFooter>(*footer));
    toolkit::FlexOptions section;
    section.mainAxisSize = toolkit::MainAxisSize::Min;
    section.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return toolkit::Flex::column(std::move(children), section);
}

} // namespace

toolkit::ComponentPtr buildListSection(std::vector<toolkit::ComponentPtr> items,
                                       std::optional<QString> title, std::optional<QString> footer)
{
    const bool empty = items.empty();
    std::vector<toolkit::ComponentPtr> rows;
    rows.reserve(items.size());
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i)
        rows.push_back(std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(i, count), std::move(items[static_cast<std::size_t>(i)])));
    toolkit::FlexOptions stretched;
    stretched.mainAxisSize = toolkit::MainAxisSize::Min;
    stretched.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return sectionAround(toolkit::Flex::column(std::move(rows), stretched), empty, std::move(title),
                         std::move(footer));
}

toolkit::ComponentPtr buildAnimatedListSection(std::vector<toolkit::ComponentPtr> keyedItems,
                                               std::optional<QString> title,
                                               std::optional<QString> footer)
{
    const bool empty = keyedItems.empty();
    return sectionAround(std::make_shared<lumiq::AnimatedEntries>(
                             std::move(keyedItems), lumiq::AnimatedEntries::Positioned::Yes),
                         empty, std::move(title), std::move(footer));
}

} // namespace ui
