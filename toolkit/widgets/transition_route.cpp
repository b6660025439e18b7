#include "toolkit/widgets/transition_route.h"

#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/ticker_mode.h"

namespace toolkit {

namespace {

// What the secondary animation follows while no route that it can follow is above.
StoppedAnimation& nothingAbove()
{
    static StoppedAnimation closed;
    return closed;
}

} // namespace

TransitionRoute::~TransitionRoute()
{
    m_secondary.setParent(nullptr);
}

std::unique_ptr<AnimationController> TransitionRoute::createAnimationController()
{
    AnimationControllerOptions options;
    options.duration = transitionDuration();
    options.reverseDuration = reverseTransitionDuration();
    return TickerMode::createAnimationController(navigator()->context(), options);
}

void TransitionRoute::install()
{
    m_controller = createAnimationController();
    m_statusListener =
        m_controller->addStatusListener([this] { onAnimationStatus(m_controller->status()); });
    Route::install();
}

void TransitionRoute::didPush()
{
    if (auto simulation = createSimulation(true))
        m_controller->animateWith(std::move(simulation));
    else
        m_controller->forward();
}

void TransitionRoute::didAdd()
{
    m_controller->setValue(1.0);
}

bool TransitionRoute::didPop(const RouteResult& result)
{
    (void)result;
    m_leaving = true;
    if (m_controller->isDismissed()) {
        finishLeaving();
        return true;
    }
    if (auto simulation = createSimulation(false))
        m_controller->animateWith(std::move(simulation));
    else
        m_controller->reverse();
    return true;
}

void TransitionRoute::onAnimationStatus(AnimationStatus status)
{
    switch (status) {
    case AnimationStatus::Completed:
        setContentOpaque(opaque());
        break;
    case AnimationStatus::Forward:
    case AnimationStatus::Reverse:
        setContentOpaque(false);
        break;
    case AnimationStatus::Dismissed:
        // A route that is leaving is gone once closed; one merely dragged closed stays.
        if (m_leaving)
            finishLeaving();
        break;
    }
}

void TransitionRoute::setContentOpaque(bool opaque)
{
    for (const OverlayEntryPtr& entry : overlayEntries())
        entry->setOpaque(false);
    if (!overlayEntries().empty())
        overlayEntries().back()->setOpaque(opaque);
}

void TransitionRoute::didChangeNext(Route* next)
{
    auto* transition = dynamic_cast<TransitionRoute*>(next);
    if (transition && canTransitionTo(*transition) && transition->canTransitionFrom(*this))
        m_secondary.setParent(&transition->animation());
    else
        m_secondary.setParent(&nothingAbove());
}

void TransitionRoute::dispose()
{
    m_secondary.setParent(nullptr);
    if (m_controller) {
        m_controller->removeStatusListener(m_statusListener);
        m_controller->stop();
    }
    Route::dispose();
}

} // namespace toolkit
