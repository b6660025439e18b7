#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace core {
class HotKeyRegistry;
}
namespace reactive {
class Container;
}
namespace toolkit {
class GlobalKey;
}

namespace manager {

class HotKeyCommands;

struct HotKeyPorts {
    // The support library's hot keys; throws core::NativeLibStateError while the library is
    // not initialised.
    std::function<core::HotKeyRegistry&()> registry;
    HotKeyCommands& commands;
    // The navigator whose top route Escape pops; none without one.
    const toolkit::GlobalKey* rootNavigator = nullptr;
};

// Keeps the registered hot keys in step with the stored bindings, one update at a time in
// request order: none while a combination is being recorded, else every binding with a key
// and a modifier. Publishes what could not be registered (kept while recording), and runs the
// action of each hot key that fires. Here the hot keys are fed from the window's own key
// events, so they work while the window has the keyboard focus. In safe mode nothing is
// registered. Around its child it adds Ctrl+W, which hides the window to the tray, and Escape,
// which pops the root navigator's top route, while the keyboard focus is in the window.
class HotKeyManager final : public toolkit::StatefulComponent {
public:
    HotKeyManager(reactive::Container& container, HotKeyPorts ports, toolkit::ComponentPtr child)
        : m_container(container), m_ports(std::move(ports)), m_child(std::move(child))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const HotKeyPorts& ports() const { return m_ports; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    HotKeyPorts m_ports;
    toolkit::ComponentPtr m_child;
};

} // namespace manager
