/*
 * Turns grouped failures into a scrolling page. build makes one list section for each group, with
 * a row for each label and the group's message handed over as the section's last argument, then
 * gives the finished sections to a list view inside a BaseScaffold. Details without groups give a
 * page with a title and an empty list.
 */
#include "app/ui/dialogs/failure_details_sheet.h"

#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/base_scaffold.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/lumiq_list.h"

#include "toolkit/widgets/text_components.h"

namespace ui {

toolkit::ComponentPtr FailureDetailsSheet::build(toolkit::BuildContext& context) const
{
    std::vector<toolkit::ComponentPtr> sections;
    sections.reserve(m_details.groups.size());
    for (const presentation::FailureGroup& group : m_details.groups) {
        std::vector<toolkit::ComponentPtr> rows;
        rows.reserve(group.labels.size());
        for (const std::string& label : group.labels)
            rows.push_back(std::make_shared<ListItem>(
                std::make_shared<toolkit::Text>(QString::fromStdString(label))));
        sections.push_back(
            buildListSection(std::move(rows), std::nullopt, QString::fromStdString(group.message)));
    }
    // Taken while sections is still full: the item builder below moves it away.
    const int count = static_cast<int>(sections.size());
    const toolkit::EdgeInsets padding{16, lumiq::headerExtentOf(context), 16,
                                      lumiq::bottomClearanceOf(context) + 16};
    return std::make_shared<BaseScaffold>(
        QString::fromStdString(m_details.title),
        std::make_shared<lumiq::LumiqListView>(
            lumiq::LumiqListItems{
                .itemCount = count,
                .itemBuilder =
                    [sections = std::move(sections)](toolkit::BuildContext&, int index) {
                        // Relies on the list asking only for indexes from 0 to count - 1.
                        return sections[static_cast<std::size_t>(index)];
                    }},
            toolkit::ScrollViewOptions{}, padding));
}

} // namespace ui
