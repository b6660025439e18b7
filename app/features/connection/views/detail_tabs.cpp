/*
 * Shows a segmented control above the chosen page, or the page alone when there is a single tab.
 * The state keeps just the selected index; a choice in the control changes it inside setState, and
 * the following build fits it to the current tabs and builds only that page.
 */
#include "app/features/connection/views/detail_tabs.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/toggles/segmented_control.h"

#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/state.h"

#include <QPainterPath>

#include <algorithm>

namespace features::connection {

namespace {

class DetailTabsState final : public toolkit::StateOf<DetailTabs> {
public:
    // The page is keyed by the selected index, so switching tabs starts the new page with fresh
    // state instead of reusing the old page's.
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // With index 2 and two tabs left, the clamp stores 1, and it stays 1 when the third tab
        // returns.
        const std::vector<DetailTab>& tabs = component().tabs();
        // Clamped while a tab is away too, so that it comes back unchosen.
        m_selected = std::clamp(m_selected, 0, std::max(0, int(tabs.size()) - 1));
        // A lone page gets neither the control nor the header inset and clip applied below.
        if (tabs.size() == 1)
            return tabs.front().page(context);
        // Each segment's value is its position in the tab list, which is what the callback stores.
        std::vector<lumiq::SegmentedControl<int>::Segment> segments;
        for (std::size_t index = 0; index < tabs.size(); ++index)
            segments.push_back({int(index), tabs[index].title});
        auto control = std::make_shared<lumiq::SegmentedControl<int>>(
            std::move(segments), m_selected,
            [this](const int& index) { setState([&] { m_selected = index; }); });
        // The page never reaches above the control, whatever it scrolls; the clip follows the
        // page's own box, so it never needs recomputing.
        auto page = std::make_shared<toolkit::ClipPath>(
            [](QSizeF size) {
                QPainterPath area;
                area.addRect(QRectF(QPointF(), size));
                return area;
            },
            std::make_shared<lumiq::KeyedSubtree>(toolkit::Key::value(m_selected),
                                                  tabs[std::size_t(m_selected)].page(context)),
            toolkit::ClipBehavior::HardEdge);
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        // The control keeps its own height below the header, and the expanded page takes the rest.
        return std::make_shared<toolkit::Flex>(
            column, std::vector<toolkit::ComponentPtr>{
                        std::make_shared<toolkit::Padding>(
                            toolkit::EdgeInsets{16, lumiq::headerExtentOf(context), 16, 8},
                            std::move(control)),
                        toolkit::Flexible::expanded(std::move(page))});
    }

private:
    // A position, not a tab's identity: a tab inserted ahead of the chosen one shifts the choice
    // to its neighbor.
    int m_selected = 0;
};

} // namespace

std::unique_ptr<toolkit::State> DetailTabs::createState() const
{
    return std::make_unique<DetailTabsState>();
}

} // namespace features::connection
