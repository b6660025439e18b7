/*
 * Shows a closed view on a transparent surface and pushes a route when that view calls its open
 * callback. The route is either a card page or a container transform; the latter receives the keys
 * of the hideable wrapper and the closed view, which this state owns. A spawned task waits for the
 * route's result and hands it to onClosed.
 */
#include "lumiq_ui/container/open_container.h"

#include "lumiq_ui/container/hideable.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/press/surface.h"

#include "reactive/spawn.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/navigator.h"

namespace lumiq {

namespace {

// The route and callback are taken by value so that they live in the coroutine while it is
// suspended; the navigator is only referenced.
QCoro::Task<void> awaitClose(toolkit::NavigatorState& navigator, toolkit::RoutePtr route,
                             std::function<void(const toolkit::RouteResult&)> onClosed)
{
    const toolkit::RouteResult result = co_await navigator.push(std::move(route));
    if (onClosed)
        onClosed(result);
}

class OpenContainerState final : public toolkit::StateOf<OpenContainer> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const OpenContainerOptions& options = component().options();
        SurfaceOptions surface;
        surface.color = toolkit::Color(0x00000000);
        surface.shape = options.shape;
        surface.clipBehavior = options.clipBehavior;
        auto slot = std::make_shared<ClosedView>(
            options.closedBuilder, [this] { openContainer(); }, m_closedBuilderKey.key());
        return std::make_shared<Hideable>(
            std::make_shared<toolkit::RepaintBoundary>(
                std::make_shared<Surface>(std::move(surface), std::move(slot))),
            m_hideableKey.key());
    }

private:
    void openContainer()
    {
        // The callback can outlive the mounted state, and the context is needed to find the
        // navigator.
        if (!isMounted())
            return;
        toolkit::NavigatorState* navigator = toolkit::Navigator::of(context());
        if (!navigator)
            return;
        const OpenContainerOptions& options = component().options();
        toolkit::RoutePtr route;
        if (options.transition == OpenContainerTransition::Push) {
            // The builder needs the route it belongs to, which does not exist yet, so it shares a
            // holder that is filled after construction. The holder is weak because the route keeps
            // the builder: a strong pointer would make the route own itself.
            auto page = std::make_shared<std::weak_ptr<toolkit::Route>>();
            OpenViewBuilder openBuilder = options.openBuilder;
            auto card = std::make_shared<CardPageRoute>(
                [openBuilder, page](toolkit::BuildContext& context) {
                    return openBuilder(context, [page](toolkit::RouteResult value) {
                        toolkit::RoutePtr shown = page->lock();
                        // Once the route is gone, inactive or without a navigator, a close call
                        // does nothing instead of popping another page.
                        if (shown && shown->isActive() && shown->navigator())
                            shown->navigator()->pop(std::move(value));
                    });
                });
            *page = card;
            route = std::move(card);
        } else {
            route = std::make_shared<OpenContainerRoute>(options.closedBuilder, options.openBuilder,
                                                         options.shape, m_hideableKey,
                                                         m_closedBuilderKey);
        }
        reactive::spawn(awaitClose(*navigator, std::move(route), options.onClosed),
                        "open container");
    }

    toolkit::GlobalKey m_hideableKey;
    toolkit::GlobalKey m_closedBuilderKey;
};

} // namespace

QString toString(OpenContainerTransition transition)
{
    switch (transition) {
    case OpenContainerTransition::Push:
        return QStringLiteral("OpenContainerTransition.push");
    case OpenContainerTransition::ContainerTransform:
        return QStringLiteral("OpenContainerTransition.containerTransform");
    }
    // Reached only for a value outside the enumerators, which gives a null string.
    return {};
}

std::unique_ptr<toolkit::State> OpenContainer::createState() const
{
    return std::make_unique<OpenContainerState>();
}

} // namespace lumiq
