#pragma once

#include "toolkit/widgets/modal_route.h"

#include <chrono>

namespace toolkit {

using PageBuilder = std::function<ComponentPtr(BuildContext& context)>;

// A modal route whose page and transitions come from functions rather than a subclass.
class BuiltRoute : public ModalRoute {
public:
    BuiltRoute(PageBuilder builder, ModalRoute::TransitionBuilder transitions,
               std::chrono::milliseconds duration, RouteSettings settings,
               RequestFocus requestFocus);

    [[nodiscard]] std::chrono::milliseconds transitionDuration() const override
    {
        return m_duration;
    }
    [[nodiscard]] ComponentPtr buildPage(BuildContext& context) override;
    // The page as it is when no transitions were given.
    [[nodiscard]] ComponentPtr buildTransitions(BuildContext& context, Animation<double>& animation,
                                                Animation<double>& secondary,
                                                ComponentPtr child) override;

private:
    PageBuilder m_builder;
    ModalRoute::TransitionBuilder m_transitions;
    std::chrono::milliseconds m_duration;
};

struct PageRouteOptions {
    RouteSettings settings;
    ModalRoute::TransitionBuilder transitions;
    std::chrono::milliseconds duration{300};
    RequestFocus requestFocus = RequestFocus::Yes;
    MaintainState maintainState = MaintainState::Yes;
};

// A full page: opaque, so the pages below stop painting and ticking once it is fully in.
class PageRoute : public BuiltRoute {
public:
    explicit PageRoute(PageBuilder builder, PageRouteOptions options = {});

    [[nodiscard]] bool opaque() const override { return true; }
    [[nodiscard]] bool maintainState() const override { return m_maintainState; }

private:
    bool m_maintainState;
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
class PopupRoute : public BuiltRoute {
public:
    explicit PopupRoute(PageBuilder builder, PopupRouteOptions options = {});

    [[nodiscard]] bool opaque() const override { return false; }
    [[nodiscard]] Color barrierColor() const override { return m_barrierColor; }
    [[nodiscard]] bool barrierDismissible() const override
    {
        return m_dismissible == Dismissible::Yes;
    }
    [[nodiscard]] QString barrierLabel() const override { return m_barrierLabel; }

private:
    Color m_barrierColor;
    Dismissible m_dismissible;
    QString m_barrierLabel;
};

} // namespace toolkit
