#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

class Element;
class FrameScheduler;

// Keeps the elements that must rebuild and rebuilds them in depth order, parents first, once
// per frame. Elements removed during a build stay inactive until the build ends, so that a
// global key can move one to its new place with its state; the rest are unmounted then.
class BuildOwner final {
public:
    // `onBuildScheduled` is called when the first element becomes dirty, to ask for a frame.
    BuildOwner(FrameScheduler& scheduler, std::function<void()> onBuildScheduled);
    ~BuildOwner();
    BuildOwner(const BuildOwner&) = delete;
    BuildOwner& operator=(const BuildOwner&) = delete;

    void scheduleBuildFor(Element& element);
    void buildScope();
    // Unmounts the elements left inactive. The build scope ends with it, and so must the frame:
    // a layout builder that rebuilds during layout leaves the children it dropped inactive, and
    // they must go before the frame's post-frame callbacks free what they still hold.
    void finalizeTree();
    [[nodiscard]] bool hasDirtyElements() const { return !m_dirty.empty(); }
    [[nodiscard]] FrameScheduler& scheduler() const { return m_scheduler; }
    // How many elements rebuilt since the owner was made; for tests and measurements.
    [[nodiscard]] long long rebuildCount() const { return m_rebuildCount; }

private:
    friend class Element;

    void addInactive(std::unique_ptr<Element> element);
    std::unique_ptr<Element> takeInactive(Element& element);
    void countRebuild() { ++m_rebuildCount; }

    FrameScheduler& m_scheduler;
    std::function<void()> m_onBuildScheduled;
    std::vector<Element*> m_dirty;
    std::vector<std::unique_ptr<Element>> m_inactive;
    bool m_building = false;
    long long m_rebuildCount = 0;
};

} // namespace toolkit
