#pragma once

#include "toolkit/widgets/component.h"

#include <functional>

namespace toolkit {

class BuildContext;
class FrameScheduler;
class StatefulElement;

// The mutable part of a stateful component, kept by its element across rebuilds and moves. Its
// life: initState, didChangeDependencies, build (again after setState, after a new component
// (didUpdateComponent) or a changed scope), deactivate/activate around a move under a global
// key, and dispose when it leaves the tree for good.
class State {
public:
    virtual ~State() = default;

    [[nodiscard]] virtual ComponentPtr build(BuildContext& context) = 0;

    [[nodiscard]] bool isMounted() const { return m_element != nullptr; }
    [[nodiscard]] BuildContext& context() const;
    [[nodiscard]] FrameScheduler& scheduler() const;

protected:
    virtual void initState() {}
    virtual void didChangeDependencies() {}
    virtual void didUpdateComponent(const Component& old) { (void)old; }
    virtual void deactivate() {}
    virtual void activate() {}
    virtual void dispose() {}

    // Runs the change and schedules a rebuild of this state's element.
    void setState(const std::function<void()>& change = {});
    [[nodiscard]] const Component& baseComponent() const { return *m_component; }
    // True while this state's own build runs (not while a builder it handed down runs later).
    [[nodiscard]] bool isBuilding() const { return m_building; }

private:
    friend class StatefulElement;

    // For the lifetime bases: didBuild runs after each build that returned, endLifetime once
    // when the state leaves the tree for good, before dispose, so that dispose may free what
    // the ended subscriptions listened to.
    virtual void didBuild() {}
    virtual void endLifetime() {}

    StatefulElement* m_element = nullptr;
    ComponentPtr m_component;
    bool m_building = false;
};

// A state that knows the type of its component.
template <typename C>
class StateOf : public State {
protected:
    [[nodiscard]] const C& component() const { return static_cast<const C&>(baseComponent()); }
};

} // namespace toolkit
