#pragma once

#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/navigation/drag_back.h"

#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/page_route.h"

namespace lumiq {

// A page that fades in and out over 200 ms, and slides with the finger instead while it is
// dragged back. The wide layout opens its pages with it.
class FadePageRoute final : public toolkit::ModalRoute,
                            public DragBackRoute,
                            public DeferredPushRoute {
public:
    static constexpr std::chrono::milliseconds kDuration{200};

    explicit FadePageRoute(toolkit::PageBuilder builder, toolkit::RouteSettings settings = {});

    [[nodiscard]] bool opaque() const override { return true; }
    [[nodiscard]] std::chrono::milliseconds transitionDuration() const override
    {
        return kDuration;
    }
    [[nodiscard]] toolkit::ComponentPtr buildPage(toolkit::BuildContext& context) override;
    [[nodiscard]] toolkit::ComponentPtr buildTransitions(toolkit::BuildContext& context,
                                                         toolkit::Animation<double>& animation,
                                                         toolkit::Animation<double>& secondary,
                                                         toolkit::ComponentPtr child) override;

    DragBack& dragBack() override { return m_dragBack; }
    DeferredPush& deferredPush() override { return m_deferredPush; }
    // Whether it left by a pop, rather than being removed or dropped with its navigator.
    [[nodiscard]] bool wasPopped() const { return m_wasPopped; }

protected:
    std::unique_ptr<toolkit::AnimationController> createAnimationController() override;
    void install() override;
    void didPush() override;
    bool didPop(const toolkit::RouteResult& result) override;
    void dispose() override;

private:
    toolkit::PageBuilder m_builder;
    DragBack m_dragBack{*this};
    DeferredPush m_deferredPush;
    toolkit::ListenerId m_gestureListener = 0;
    bool m_wasPopped = false;
};

} // namespace lumiq
