/*
 * Pairs an immutable-style description with a state that its element creates at mount, keeps
 * through updates and rebuilds, and ends at unmount.
 */
#pragma once

#include "toolkit/widgets/element.h"
#include "toolkit/widgets/state.h"

namespace toolkit {

// A component whose element keeps a state object that outlives rebuilds.
class StatefulComponent : public Component {
public:
    using Component::Component;

    // Called once per mount. The element and component are attached only afterwards, so the
    // state's constructor can use neither.
    [[nodiscard]] virtual std::unique_ptr<State> createState() const = 0;
    [[nodiscard]] std::unique_ptr<Element> createElement() const override;
};

class StatefulElement final : public ComponentElement {
public:
    [[nodiscard]] State& state() const { return *m_state; }

protected:
    void mount(Element* parent, ComponentPtr component, BuildOwner* owner) override;
    void update(ComponentPtr component) override;
    void performRebuild() override;
    void deactivate() override;
    void activate() override;
    void unmount() override;
    ComponentPtr build() override;

private:
    friend class State;

    // Null until mount() creates it, so state() must not be called earlier.
    std::unique_ptr<State> m_state;
};

} // namespace toolkit
