#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <functional>

namespace plugins {
class Tray;
}
namespace reactive {
class Container;
}

namespace manager {

struct TrayManagerPorts {
    reactive::Container& container;
    plugins::Tray& tray;
    // Rebuilds the tray from the current state (the system action's).
    std::function<QCoro::Task<void>()> updateTray;
    // Brings the window to the front; empty where the program runs without one.
    std::function<void()> showWindow;
};

// Passes its child through and, while it is in the tree, rebuilds the tray whenever the tray
// state changes or the interface language changes from one loaded language to another (the
// first load is the start-up's own tray). Rebuilds never overlap: any number of changes
// during one give exactly one more. Clicking the icon shows the window; asking for the menu
// opens it. Failures are logged as "Tray operation failed: " and the error.
class TrayManager final : public toolkit::StatefulComponent {
public:
    TrayManager(TrayManagerPorts ports, toolkit::ComponentPtr child);

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    [[nodiscard]] const TrayManagerPorts& ports() const { return m_ports; }
    [[nodiscard]] reactive::Container& container() const { return m_ports.container; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }

private:
    TrayManagerPorts m_ports;
    toolkit::ComponentPtr m_child;
};

} // namespace manager
