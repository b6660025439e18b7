#include "app/ui/scaffold/keyword_strip.h"

#include "lumiq_ui/toggles/chip.h"
#include "lumiq_ui/tonal/tonal_button_size.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"

#include <QString>

namespace ui {

toolkit::ComponentPtr KeywordStrip::build(toolkit::BuildContext&) const
{
    if (m_keywords.empty())
        return toolkit::ConstrainedBox::sized(std::nullopt, 0);
    const auto keywords = m_keywords;
    auto strip = std::make_shared<toolkit::LayoutBuilder>(
        [keywords](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
            const double widest = std::max(0.0, constraints.maxWidth - 2 * kSidePadding);
            std::vector<toolkit::ComponentPtr> chips;
            for (std::size_t i = 0; i < keywords.size(); ++i) {
                const ScaffoldKeyword& keyword = keywords[i];
                if (i > 0)
                    chips.push_back(toolkit::ConstrainedBox::sized(
                        keyword.startsSection ? kSectionGap : kChipGap, std::nullopt));
                // A copy of each action: running one may replace the keywords it came from.
                lumiq::ChipOptions chip{
                    .label = QString::fromStdString(keyword.label),
                    .onDeleted = keyword.onRemove ? [remove = keyword.onRemove] { remove(); }
                                                  : std::function<void()>(),
                    .onPressed =
                        keyword.onTap ? [tap = keyword.onTap] { tap(); } : std::function<void()>(),
                    .selected = keyword.selected};
                chips.push_back(std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{0, widest, 0, toolkit::kInfinity},
                    std::make_shared<lumiq::Chip>(std::move(chip)),
                    toolkit::Key::value(keyword.data)));
            }
            toolkit::FlexOptions row;
            row.mainAxisSize = toolkit::MainAxisSize::Min;
            row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
            return std::make_shared<toolkit::SingleChildScrollView>(
                [] {
                    toolkit::ScrollableOptions scroll;
                    scroll.axisDirection = toolkit::AxisDirection::Right;
                    return scroll;
                }(),
                toolkit::Flex::row(std::move(chips), row),
                toolkit::EdgeInsets{kSidePadding, 0, kSidePadding, 0});
        });
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{0, kTopGap, 0, kBottomGap},
        toolkit::ConstrainedBox::sized(
            std::nullopt, lumiq::extentOf(lumiq::TonalButtonSize::Section), std::move(strip)));
}

} // namespace ui
