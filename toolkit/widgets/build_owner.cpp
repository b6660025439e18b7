#include "toolkit/widgets/build_owner.h"

#include "toolkit/widgets/element.h"

#include <algorithm>
#include <utility>

namespace toolkit {

BuildOwner::BuildOwner(FrameScheduler& scheduler, std::function<void()> onBuildScheduled)
    : m_scheduler(scheduler), m_onBuildScheduled(std::move(onBuildScheduled))
{}

BuildOwner::~BuildOwner()
{
    finalizeTree();
}

void BuildOwner::scheduleBuildFor(Element& element)
{
    const bool first = m_dirty.empty();
    m_dirty.push_back(&element);
    if (first && !m_building && m_onBuildScheduled)
        m_onBuildScheduled();
}

void BuildOwner::buildScope()
{
    m_building = true;
    // Rebuilding may dirty more elements (deeper ones, or under a moved global key); they are
    // picked up in further rounds of the same scope.
    while (!m_dirty.empty()) {
        auto round = std::exchange(m_dirty, {});
        std::sort(round.begin(), round.end(),
                  [](Element* a, Element* b) { return a->depth() < b->depth(); });
        round.erase(std::unique(round.begin(), round.end()), round.end());
        for (Element* element : round) {
            // An element unmounted by an earlier rebuild of this round is still inactive and
            // owned here, so the pointer is valid; inactive elements skip the rebuild.
            element->rebuild();
        }
    }
    m_building = false;
    finalizeTree();
}

void BuildOwner::addInactive(std::unique_ptr<Element> element)
{
    m_inactive.push_back(std::move(element));
}

std::unique_ptr<Element> BuildOwner::takeInactive(Element& element)
{
    const auto it = std::find_if(m_inactive.begin(), m_inactive.end(),
                                 [&](const auto& entry) { return entry.get() == &element; });
    if (it == m_inactive.end())
        return nullptr;
    auto taken = std::move(*it);
    m_inactive.erase(it);
    return taken;
}

void BuildOwner::finalizeTree()
{
    while (!m_inactive.empty()) {
        auto inactive = std::exchange(m_inactive, {});
        for (auto& element : inactive) {
            std::erase(m_dirty, element.get());
            element->unmount();
        }
    }
}

} // namespace toolkit
