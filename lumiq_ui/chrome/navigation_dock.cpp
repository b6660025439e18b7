#include "lumiq_ui/chrome/navigation_dock.h"

#include "lumiq_ui/chrome/navigation_dock_bar.h"

#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/render_component.h"

#include <algorithm>

namespace lumiq {
namespace {

// Space between the dock and the window's sides, and above the bar.
constexpr double kDockSideGap = 21.0;
constexpr double kDockTopGap = 8.0;
// The least room under the bar, whatever the bottom safe area.
constexpr double kDockMinBottom = 21.0;
// With fewer than five destinations the bar is no wider than this per destination, plus 16.
constexpr double kDockSlotWidth = 86.0;
constexpr int kDockUnboundedFrom = 5;
// How far outside the pill a touch still reaches it.
constexpr double kHitSlop = 8.0;

// Lets a touch a little outside the pill reach it: the touch is moved onto the pill's middle
// line, kept clear of its rounded ends, so it lands on the item nearest to it.
class RenderHitSlop final : public toolkit::RenderProxyBox {
public:
    bool hitTest(toolkit::HitTestResult& result, QPointF position) override
    {
        const QSizeF box = size();
        if (QRectF(QPointF(), box).contains(position))
            return RenderProxyBox::hitTest(result, position);
        if (box.isEmpty() || !child() ||
            !QRectF(QPointF(), box)
                 .adjusted(-kHitSlop, -kHitSlop, kHitSlop, kHitSlop)
                 .contains(position))
            return false;
        const double s = std::min(box.width(), box.height());
        const QPointF reached(std::clamp(position.x(), s / 2, box.width() - s / 2),
                              box.height() / 2);
        if (!child()->hitTest(result, reached))
            return false;
        result.add({this, position});
        return true;
    }
};

class HitSlop final : public toolkit::RenderComponent {
public:
    explicit HitSlop(toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child)))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderHitSlop>();
    }
};

double dockBarHeightOf(toolkit::BuildContext& context)
{
    return 10 * toolkit::MediaScope::textScaleOf(context) + 52;
}

double dockBottomOf(toolkit::BuildContext& context)
{
    return std::max(toolkit::MediaScope::paddingOf(context).bottom, kDockMinBottom);
}

} // namespace

double NavigationDock::extentOf(toolkit::BuildContext& context)
{
    return dockBarHeightOf(context) + dockBottomOf(context);
}

toolkit::ComponentPtr NavigationDock::build(toolkit::BuildContext& context) const
{
    const double barHeight = dockBarHeightOf(context);
    const double bottom = dockBottomOf(context);
    const int n = int(m_destinations.size());
    const double maxWidth = n < kDockUnboundedFrom ? n * kDockSlotWidth + 16 : toolkit::kInfinity;
    auto bar = std::make_shared<HitSlop>(std::make_shared<toolkit::ConstrainedBox>(
        toolkit::BoxConstraints{0, maxWidth, 0, toolkit::kInfinity},
        std::make_shared<FloatingNavigationBar>(m_destinations, m_selectedIndex, m_onSelected)));
    toolkit::FlexOptions row;
    row.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
    return std::make_shared<toolkit::RepaintBoundary>(toolkit::ConstrainedBox::sized(
        toolkit::kInfinity, barHeight + kDockTopGap + bottom,
        std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{kDockSideGap, kDockTopGap, kDockSideGap, bottom},
            std::make_shared<HitSlop>(toolkit::ConstrainedBox::sized(
                std::nullopt, barHeight,
                toolkit::Flex::row({std::make_shared<toolkit::Flexible>(std::move(bar))}, row))))));
}

} // namespace lumiq
