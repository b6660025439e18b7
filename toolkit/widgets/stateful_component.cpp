#include "toolkit/widgets/stateful_component.h"

#include "toolkit/widgets/build_owner.h"

#include <cassert>
#include <utility>

namespace toolkit {

std::unique_ptr<Element> StatefulComponent::createElement() const
{
    return std::make_unique<StatefulElement>();
}

BuildContext& State::context() const
{
    assert(m_element);
    return *m_element;
}

FrameScheduler& State::scheduler() const
{
    return context().scheduler();
}

void State::setState(const std::function<void()>& change)
{
    assert(m_element && "setState after dispose");
    if (change)
        change();
    m_element->markNeedsBuild();
}

void StatefulElement::mount(Element* parent, ComponentPtr component, BuildOwner* owner)
{
    Element::mount(parent, component, owner);
    m_state = static_cast<const StatefulComponent&>(*component).createState();
    m_state->m_element = this;
    m_state->m_component = std::move(component);
    m_state->initState();
    m_state->didChangeDependencies();
    rebuild();
}

void StatefulElement::update(ComponentPtr component)
{
    Element::update(component);
    // The state's reference keeps the old component for the comparison; taking it over spares
    // a reference count of its own, each a locked instruction.
    const ComponentPtr old = std::exchange(m_state->m_component, std::move(component));
    m_state->didUpdateComponent(*old);
    m_dirty = true;
    rebuild();
}

void StatefulElement::performRebuild()
{
    if (m_dependenciesChanged) {
        m_dependenciesChanged = false;
        m_state->didChangeDependencies();
    }
    ComponentElement::performRebuild();
}

void StatefulElement::deactivate()
{
    m_state->deactivate();
    Element::deactivate();
}

void StatefulElement::activate()
{
    Element::activate();
    m_state->activate();
}

ComponentPtr StatefulElement::build()
{
    // A build that throws leaves the flag down as well; didBuild follows only a finished build.
    struct Building {
        bool& flag;
        ~Building() { flag = false; }
    };
    ComponentPtr built;
    {
        m_state->m_building = true;
        const Building building{m_state->m_building};
        built = m_state->build(*this);
    }
    m_state->didBuild();
    return built;
}

void StatefulElement::unmount()
{
    // Children go first, so a state disposes after everything it built; the component is still
    // readable in dispose.
    ComponentElement::unmount();
    m_state->endLifetime();
    m_state->dispose();
    m_state->m_element = nullptr;
}

} // namespace toolkit
