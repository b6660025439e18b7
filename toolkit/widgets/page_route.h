#pragma once

#include "toolkit/widgets/modal_route.h"

#include <chrono>

namespace toolkit {

using PageBuilder = std::function<ComponentPtr(BuildContext& context)>;

struct PageRouteOptions {
    RouteSettings settings;
    // The page as it is when none is given.
    ModalRoute::TransitionBuilder transitions;
    std::chrono::milliseconds duration{300};
    RequestFocus requestFocus = RequestFocus::Yes;
    MaintainState maintainState = MaintainState::Yes;
};

// A full page: opaque, so the pages below stop painting and ticking once it is fully in.
class PageRoute : public ModalRoute {
public:
    explicit PageRoute(PageBuilder builder, PageRouteOptions options = {});

    [[nodiscard]] bool opaque() const override { return true; }
    [[nodiscard]] bool maintainState() const override
    {
        return m_options.maintainState == MaintainState::Yes;
    }
    [[nodiscard]] std::chrono::milliseconds transitionDuration() const override
    {
        return m_options.duration;
    }
    [[nodiscard]] ComponentPtr buildPage(BuildContext& context) override;
    [[nodiscard]] ComponentPtr buildTransitions(BuildContext& context, Animation<double>& animation,
                                                Animation<double>& secondary,
                                                ComponentPtr child) override;

private:
    PageBuilder m_builder;
    PageRouteOptions m_options;
};

struct PopupRouteOptions {
    RouteSettings settings;
    ModalRoute::TransitionBuilder transitions;
    std::chrono::milliseconds duration{200};
    Color barrierColor = Color(0x00000000);
    Dismissible dismissible = Dismissible::Yes;
    QString barrierLabel;
    RequestFocus requestFocus = RequestFocus::Yes;
};

// A layer over the current page (a menu, a dialog): modal, behind a barrier, but not opaque, so
// the page below keeps painting.
class PopupRoute : public ModalRoute {
public:
    explicit PopupRoute(PageBuilder builder, PopupRouteOptions options = {});

    [[nodiscard]] bool opaque() const override { return false; }
    [[nodiscard]] Color barrierColor() const override { return m_options.barrierColor; }
    [[nodiscard]] bool barrierDismissible() const override
    {
        return m_options.dismissible == Dismissible::Yes;
    }
    [[nodiscard]] QString barrierLabel() const override { return m_options.barrierLabel; }
    [[nodiscard]] std::chrono::milliseconds transitionDuration() const override
    {
        return m_options.duration;
    }
    [[nodiscard]] ComponentPtr buildPage(BuildContext& context) override;
    [[nodiscard]] ComponentPtr buildTransitions(BuildContext& context, Animation<double>& animation,
                                                Animation<double>& secondary,
                                                ComponentPtr child) override;

private:
    PageBuilder m_builder;
    PopupRouteOptions m_options;
};

} // namespace toolkit
