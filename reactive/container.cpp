/*
 * Decides which container in a scope chain owns a holder, and takes holders out of its tables one
 * by one or all together at the end.
 */
#include "reactive/container.h"

namespace reactive {

Container::Container(std::vector<Override> overrides, TimerService& timers)
    : m_graph(std::make_shared<detail::Graph>(timers))
{
    // With two overrides of one definition, the later one wins.
    for (Override& override : overrides)
        m_overrides.insert_or_assign(override.definition, std::move(override));
}

Container::Container(Container& parent, std::vector<Override> overrides)
    : m_graph(parent.m_graph), m_parent(&parent)
{
    ++parent.m_children;
    for (Override& override : overrides)
        m_overrides.insert_or_assign(override.definition, std::move(override));
}

Container::~Container()
{
    Q_ASSERT_X(m_children == 0, "reactive::Container", "a scoped child outlives its parent");
    if (m_parent)
        --m_parent->m_children;
    detail::Graph::Operation operation(*m_graph);
    // Gathered first, so every holder is disposed while all the others still exist; the tables are
    // cleared only afterwards.
    std::vector<detail::ElementBase*> elements;
    for (auto& [definition, element] : m_elements)
        elements.push_back(element.get());
    for (auto& [definition, table] : m_families)
        table->collect(elements);
    for (detail::ElementBase* element : elements)
        m_graph->forceDispose(*element);
    m_families.clear();
    m_elements.clear();
}

Container& Container::ownerFor(const detail::Definition& definition)
{
    Container* container = this;
    // Climbs until a container overrides the definition or the root is reached. A per-scope
    // definition stops the climb at once, so it stays in the container that was asked.
    while (container->m_parent && !definition.isPerScope() &&
           !container->m_overrides.contains(&definition))
        container = container->m_parent;
    return *container;
}

void Container::adopt(detail::ElementBase& element)
{
    // Until someone watches or listens, a new auto-dispose holder is only being read.
    m_graph->considerDisposal(element);
}

void Container::erase(detail::ElementBase& element)
{
    if (element.familyKey)
        m_families.at(&element.definition())->erase(element.familyKey);
    else
        m_elements.erase(&element.definition());
}

void Container::runAfterFrame(std::function<void()> callback)
{
    if (m_afterFrameHook) {
        m_afterFrameHook(std::move(callback));
        return;
    }
    // The slot exists before its timer does, so the callback can erase its own entry; list
    // iterators stay valid while other entries come and go.
    auto slot = m_afterFrameTimers.emplace(m_afterFrameTimers.end());
    *slot = timers().schedule(Milliseconds(0), [this, slot, callback = std::move(callback)] {
        m_afterFrameTimers.erase(slot);
        runReportingFailure("afterFrame", callback);
    });
}

} // namespace reactive
