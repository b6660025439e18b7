#include "app/pages/home/fade_tab_page.h"

#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/navigation/keep_scope.h"
#include "toolkit/rendering/snapshot_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/page_view.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/snapshot.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/transitions.h"

#include <algorithm>
#include <cmath>

namespace home {
namespace {

// Below this the page counts as standing still and paints live.
constexpr double kFadePageAtRest = 0.001;

class FadeTabPageState final : public toolkit::StateOf<FadeTabPage> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const FadeTabPage& page = component();
        // The page keeps its own layers: taking its picture composes them instead of painting
        // every one of its boxes again.
        toolkit::ComponentPtr drawn = std::make_shared<toolkit::Snapshot>(
            m_snapshot,
            std::make_shared<toolkit::RepaintBoundary>(std::make_shared<lumiq::LiquidGlassHost>(
                lumiq::LiquidGlassScope::isEnabledOf(context), page.child())));
        const double o = page.fade() ? m_offset : 0.0;
        // The same boxes at rest as while moving: a change of shape would build the page anew.
        // The keep-alive mark goes on the page's outermost box, the one the page view holds.
        return std::make_shared<lumiq::KeepScope>(std::make_shared<toolkit::FractionalTranslation>(
            QPointF(-o, 0.0), std::make_shared<toolkit::Opacity>(1.0 - std::abs(o), drawn)));
    }

protected:
    void initState() override
    {
        m_offset = FadeTabPage::offsetOf(*component().controller(), component().displayPosition());
        m_snapshot->setAllowSnapshotting(moving(m_offset));
        listenTo(component().controller());
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& before = static_cast<const FadeTabPage&>(old);
        if (before.controller() != component().controller())
            listenTo(component().controller());
        followController();
    }
    void dispose() override { m_listening = {}; }

private:
    void listenTo(std::shared_ptr<toolkit::PageController> controller)
    {
        m_listening = {};
        m_controller = std::move(controller);
        m_listening = toolkit::ListenerSubscription(*m_controller, [this] { followController(); });
    }

    void followController()
    {
        const double offset =
            FadeTabPage::offsetOf(*component().controller(), component().displayPosition());
        m_snapshot->setAllowSnapshotting(moving(offset));
        if (offset == m_offset)
            return;
        m_offset = offset;
        if (component().fade())
            setState();
    }

    // A picture only while the page is partly in view and moving: a page at rest, on screen or
    // a whole page away, paints live and holds no picture.
    [[nodiscard]] static bool moving(double offset)
    {
        const double away = std::abs(offset);
        return away > kFadePageAtRest && away < 1.0;
    }

    std::shared_ptr<toolkit::SnapshotController> m_snapshot =
        std::make_shared<toolkit::SnapshotController>();
    std::shared_ptr<toolkit::PageController> m_controller;
    toolkit::ListenerSubscription m_listening;
    double m_offset = 0.0;
};

} // namespace

FadeTabPage::FadeTabPage(std::shared_ptr<toolkit::PageController> controller, int displayPosition,
                         bool fade, toolkit::ComponentPtr child)
    : StatefulComponent(child ? child->key() : toolkit::Key()), m_controller(std::move(controller)),
      m_displayPosition(displayPosition), m_fade(fade), m_child(std::move(child))
{}

double FadeTabPage::offsetOf(const toolkit::PageController& controller, int displayPosition)
{
    if (controller.positions().size() != 1)
        return 0.0;
    const toolkit::ScrollPosition& position = controller.position();
    if (!position.hasPixels() || !position.hasContentDimensions() ||
        position.viewportDimension() <= 0.0)
        return 0.0;
    return std::clamp(displayPosition - position.pixels() / position.viewportDimension(), -1.0,
                      1.0);
}

std::unique_ptr<toolkit::State> FadeTabPage::createState() const
{
    return std::make_unique<FadeTabPageState>();
}

} // namespace home
