/*
 * Lets a page ask before it is left, through a PopEntry registered with the enclosing route. While
 * an onPop callback is set the entry refuses the pop, the attempt comes back through onPopInvoked,
 * and ask() awaits the answer and pops the navigator itself. The entry follows the state to
 * another route and is taken off in dispose().
 */
#include "lumiq_ui/navigation/pop_scope.h"

#include "reactive/spawn.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/state_lifetime.h"

namespace lumiq {

namespace {

class PopGuardState final : public toolkit::StateLifetime<PopGuard> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return component().child(); }

protected:
    void didChangeDependencies() override
    {
        toolkit::ModalRoute* route = toolkit::ModalRoute::of(context());
        if (route == m_route)
            return;
        // Uses the old m_route and m_entry, so it must come before they are replaced.
        unregister();
        m_route = route;
        if (!m_route)
            return;
        m_entry = std::make_shared<toolkit::PopEntry>();
        m_entry->canPop = [this] {
            // Evaluated at each call, so a rebuilt guard's callback counts; pops the route handles
            // internally go through unasked.
            return !component().onPop() || (m_route && m_route->willHandlePopInternally());
        };
        m_entry->onPopInvoked = [this](bool didPop, const toolkit::RouteResult&) {
            handlePopAttempt(didPop);
        };
        m_route->registerPopEntry(m_entry);
    }
    void dispose() override { unregister(); }

private:
    void unregister()
    {
        if (m_route && m_entry)
            m_route->unregisterPopEntry(*m_entry);
        m_entry.reset();
        m_route = nullptr;
    }

    void handlePopAttempt(bool didPop)
    {
        // A pop that went through leaves nothing to ask.
        if (didPop || !component().onPop())
            return;
        toolkit::NavigatorState* navigator = toolkit::Navigator::of(context());
        if (!navigator)
            return;
        if (m_route && m_route->willHandlePopInternally()) {
            navigator->pop();
            return;
        }
        reactive::spawn(ask(component().onPop(), component().onPopped(), navigator, alive()),
                        "pop guard");
    }

    // Copies of the callbacks: the guard may be rebuilt or gone by the time the answer comes.
    QCoro::Task<void> ask(PopGuard::OnPop onPop, PopGuard::OnPopped onPopped,
                          toolkit::NavigatorState* navigator, reactive::LifetimeToken::Watch alive)
    {
        const bool allowed = co_await onPop(context());
        // The guard may have gone during the wait, so `alive` is tested before any member is read.
        if (!allowed || !alive.isAlive() || !m_route || !m_route->isActive())
            co_return;
        navigator->pop();
        if (onPopped)
            co_await onPopped();
    }

    toolkit::ModalRoute* m_route = nullptr;
    std::shared_ptr<toolkit::PopEntry> m_entry;
};

} // namespace

std::unique_ptr<toolkit::State> PopGuard::createState() const
{
    return std::make_unique<PopGuardState>();
}

} // namespace lumiq
