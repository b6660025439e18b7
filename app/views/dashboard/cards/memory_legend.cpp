#include "app/views/dashboard/cards/memory_legend.h"

#include "app/features/connection/record_texts.h"
#include "app/views/dashboard/dashboard_style.h"

#include "toolkit/painting/stadium_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

namespace views::dashboard {

toolkit::ComponentPtr memoryLegend(toolkit::BuildContext& context,
                                   const std::vector<std::pair<QString, MemoryBarPart>>& entries)
{
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    std::vector<toolkit::ComponentPtr> children;
    for (const auto& [label, part] : entries) {
        auto dot = toolkit::ConstrainedBox::sized(
            8, 8,
            std::make_shared<toolkit::DecoratedBox>(toolkit::ShapeDecoration{
                part.color, {}, std::make_shared<toolkit::StadiumBorder>(), {}}));
        children.push_back(toolkit::Flex::row(
            {std::move(dot), toolkit::ConstrainedBox::sized(6, std::nullopt),
             std::make_shared<toolkit::Text>(label, dashboardCaptionStyle(context)),
             toolkit::ConstrainedBox::sized(6, std::nullopt),
             std::make_shared<toolkit::Text>(
                 QString::fromStdString(features::connection::spacedTrafficText(part.bytes)),
                 dashboardLabelStyle(context))},
            row));
    }
    toolkit::WrapOptions wrap;
    wrap.spacing = 16;
    wrap.runSpacing = 4;
    wrap.crossAxisAlignment = toolkit::WrapCrossAlignment::Center;
    return std::make_shared<toolkit::Wrap>(wrap, std::move(children));
}

} // namespace views::dashboard
