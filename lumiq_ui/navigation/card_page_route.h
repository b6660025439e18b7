#pragma once

#include "lumiq_ui/navigation/card_route.h"
#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/navigation/drag_back.h"

#include "toolkit/widgets/page_route.h"

namespace lumiq {

// The kit's page route: a card that can be dragged back and whose push waits for its page to
// be built and ready. Every page the application shell creates, and every page the mobile
// layout opens, is one.
class CardPageRoute final : public CardRoute, public DragBackRoute, public DeferredPushRoute {
public:
    explicit CardPageRoute(toolkit::PageBuilder builder, toolkit::RouteSettings settings = {});

    [[nodiscard]] toolkit::ComponentPtr buildPage(toolkit::BuildContext& context) override;
    [[nodiscard]] toolkit::ComponentPtr buildTransitions(toolkit::BuildContext& context,
                                                         toolkit::Animation<double>& animation,
                                                         toolkit::Animation<double>& secondary,
                                                         toolkit::ComponentPtr child) override;

    DragBack& dragBack() override { return m_dragBack; }
    DeferredPush& deferredPush() override { return m_deferredPush; }
    [[nodiscard]] DragBack* dragBackOf() override { return &m_dragBack; }
    [[nodiscard]] DeferredPush* deferredPushOf() override { return &m_deferredPush; }

private:
    toolkit::PageBuilder m_builder;
    DragBack m_dragBack{*this};
    DeferredPush m_deferredPush;
};

// The route of the application's home page, the root of its navigator: a card like the others,
// so that pages pushed over it shift it aside and lift its bar items, but with no drag-back of
// its own since nothing lies below it.
class HomeRoute final : public CardRoute {
public:
    explicit HomeRoute(toolkit::PageBuilder builder, toolkit::RouteSettings settings = {});

    [[nodiscard]] toolkit::ComponentPtr buildPage(toolkit::BuildContext& context) override;
    [[nodiscard]] toolkit::ComponentPtr buildTransitions(toolkit::BuildContext& context,
                                                         toolkit::Animation<double>& animation,
                                                         toolkit::Animation<double>& secondary,
                                                         toolkit::ComponentPtr child) override;

private:
    toolkit::PageBuilder m_builder;
};

} // namespace lumiq
