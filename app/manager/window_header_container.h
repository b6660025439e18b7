#pragma once

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace plugins {
class DesktopWindow;
}
namespace reactive {
class Container;
}

namespace manager {

struct WindowHeaderPorts {
    reactive::Container& container;
    plugins::DesktopWindow& window;
    // The close button: exit, or hide to the tray, as the settings say.
    std::function<void()> onClose;
    // Puts the bar inside a theme of the edition (the panel's brand theme); none builds it plainly.
    std::function<toolkit::ComponentPtr(toolkit::ComponentPtr)> barWrapper = {};
};

// The window's own header over the application: the content below a strip of the header's
// height, and the header bar with its caption buttons laid over the top edge. The window
// carries no system frame, so this bar moves, maximises and closes it.
class WindowHeaderContainer final : public toolkit::StatelessComponent {
public:
    WindowHeaderContainer(WindowHeaderPorts ports, toolkit::ComponentPtr child)
        : m_ports(std::move(ports)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    WindowHeaderPorts m_ports;
    toolkit::ComponentPtr m_child;
};

// The header bar itself. It keeps the caption model for as long as it is shown: pinned,
// maximised and full screen as the window reports them. Translucent over a blurred window,
// except in the mobile layout.
class WindowHeader final : public toolkit::StatefulComponent {
public:
    explicit WindowHeader(WindowHeaderPorts ports) : m_ports(std::move(ports)) {}

    [[nodiscard]] const WindowHeaderPorts& ports() const { return m_ports; }
    [[nodiscard]] reactive::Container& container() const { return m_ports.container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    WindowHeaderPorts m_ports;
};

} // namespace manager
