#pragma once

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/deferred_push.h"

#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include <QSizeF>

#include <memory>

namespace lumiq::testing {

// A plain page route that defers its push the way the kit's page routes do.
class DeferredPage final : public toolkit::PageRoute, public DeferredPushRoute {
public:
    explicit DeferredPage(toolkit::PageBuilder builder, toolkit::PageRouteOptions options = {})
        : PageRoute(std::move(builder), std::move(options))
    {}

    DeferredPush& deferredPush() override { return m_push; }

protected:
    std::unique_ptr<toolkit::AnimationController> createAnimationController() override
    {
        return m_push.createController(*this, *navigator());
    }
    void didPush() override
    {
        m_push.push(*this, [this] { PageRoute::didPush(); });
    }

private:
    DeferredPush m_push;
};

inline void drainMicrotasks()
{
    reactive::MicrotaskQueue::main().drain();
}

// A view of the given size holding a navigator that starts with `first`, under a kit view
// scope for the given layout family.
struct KitNavigatorView {
    explicit KitNavigatorView(toolkit::RoutePtr first, QSizeF size = QSizeF(400, 400),
                              bool mobile = true)
        : view(std::make_unique<toolkit::HeadlessView>(size))
    {
        toolkit::NavigatorOptions options;
        options.initialRouteObject = std::move(first);
        view->setContent(std::make_shared<ViewScope>(
            size, mobile, QSizeF(), std::make_shared<toolkit::Navigator>(options, key.key())));
        view->pump();
    }

    [[nodiscard]] toolkit::NavigatorState& navigator() const
    {
        return *key.currentState<toolkit::NavigatorState>();
    }

    toolkit::GlobalKey key;
    std::unique_ptr<toolkit::HeadlessView> view;
    std::unique_ptr<test_support::PageTester> tester =
        std::make_unique<test_support::PageTester>(*view);
};

} // namespace lumiq::testing
