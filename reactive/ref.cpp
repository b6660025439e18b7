/*
 * Implements the parts of Ref that act on the running build's element. Calls reach it through
 * self() or an isMounted() check, so a Ref kept past its build throws DisposedError instead of
 * touching the element's newer build.
 */
#include "reactive/ref.h"

#include "reactive/container.h"

#include <QObject>

namespace reactive {

void Ref::invalidateSelf() const
{
    detail::ElementBase& element = self();
    detail::Graph::Operation operation(element.graph());
    element.graph().schedule(element, BuildReason::Invalidated);
}

void Ref::onDispose(std::function<void()> disposer) const
{
    self().onDispose(std::move(disposer));
}

KeepAliveLink Ref::keepAlive() const
{
    return self().keepAlive();
}

void Ref::keepAliveFor(Milliseconds duration) const
{
    // Shared so that the callback, which std::function requires to be copyable, closes this very
    // link.
    auto link = std::make_shared<KeepAliveLink>(keepAlive());
    schedule(duration, [link] { link->close(); });
}

void Ref::schedule(Milliseconds delay, std::function<void()> callback) const
{
    detail::ElementBase& element = self();
    // Weak, so a waiting timer does not keep the build's scope alive; the callback checks both the
    // scope and its element before running.
    std::weak_ptr<detail::BuildScope> scope = m_scope;
    element.addTimer(
        element.graph().timers().schedule(delay, [scope, callback = std::move(callback)] {
            auto current = scope.lock();
            if (!current || !current->element)
                return;
            detail::Graph::Operation operation(current->element->graph());
            runReportingFailure("timer", callback);
        }));
}

QObject* Ref::context() const
{
    if (!isMounted())
        throw DisposedError();
    // Created on first use; copies of the Ref share the scope and so get the same object.
    if (!m_scope->context)
        m_scope->context = std::make_unique<QObject>();
    return m_scope->context.get();
}

TimerService& Ref::timers() const
{
    return self().graph().timers();
}

} // namespace reactive
