/*
 * Fades a page in and out, and switches to a slide while a drag back moves it. Pushing is handed
 * to m_deferredPush, which gets the base class's push as a callback and also creates the animation
 * controller. install() subscribes to the navigator's gesture flag so that the choice of
 * transition is made again, and dispose() ends that subscription.
 */
#include "lumiq_ui/navigation/fade_page_route.h"

#include "lumiq_ui/navigation/keyboard_inset_hold.h"

#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/transitions.h"

namespace lumiq {

FadePageRoute::FadePageRoute(toolkit::PageBuilder builder, toolkit::RouteSettings settings)
    : ModalRoute(std::move(settings)), m_builder(std::move(builder))
{}

toolkit::ComponentPtr FadePageRoute::buildPage(toolkit::BuildContext& context)
{
    return std::make_shared<KeyboardInsetHold>(m_builder(context));
}

toolkit::ComponentPtr FadePageRoute::buildTransitions(toolkit::BuildContext& context,
                                                      toolkit::Animation<double>& animation,
                                                      toolkit::Animation<double>&,
                                                      toolkit::ComponentPtr child)
{
    toolkit::ComponentPtr moved;
    if (m_dragBack.isDragging()) {
        const bool rtl =
            toolkit::DirectionScope::of(context) == toolkit::TextDirection::RightToLeft;
        // At animation value 0 the page sits off to the right, or to the left in right-to-left
        // text, and at 1 it is in place.
        moved = std::make_shared<toolkit::SlideTransition>(
            animation, QPointF(rtl ? -1.0 : 1.0, 0.0), QPointF(), std::move(child));
    } else {
        moved = std::make_shared<toolkit::FadeTransition>(animation, std::move(child));
    }
    return dragBackDetector(m_dragBack, std::move(moved));
}

std::unique_ptr<toolkit::AnimationController> FadePageRoute::createAnimationController()
{
    return m_deferredPush.createController(*this, *navigator());
}

void FadePageRoute::install()
{
    ModalRoute::install();
    // A drag starting or ending switches between the fade and the slide.
    m_gestureListener =
        navigator()->userGestureInProgress().addListener([this] { changedInternalState(); });
}

void FadePageRoute::didPush()
{
    // The base is named explicitly: a plain didPush() here would land in this override again.
    m_deferredPush.push(*this, [this] { ModalRoute::didPush(); });
}

bool FadePageRoute::didPop(const toolkit::RouteResult& result)
{
    // A refused pop leaves the flag false; awaitClose() reads it to tell a page closed without a
    // result from a dropped one.
    if (!ModalRoute::didPop(result))
        return false;
    m_wasPopped = true;
    return true;
}

void FadePageRoute::dispose()
{
    // The listener captures this route, so it must not outlive it.
    if (navigator())
        navigator()->userGestureInProgress().removeListener(m_gestureListener);
    m_dragBack.dispose();
    ModalRoute::dispose();
}

} // namespace lumiq
