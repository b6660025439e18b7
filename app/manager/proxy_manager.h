#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace manager {

class SystemProxyQueue;

// Hands every change of the proxy state, and the state it starts with, to the system-proxy
// queue. Without a queue (no system-proxy plugin) it only passes its child through.
class ProxyManager final : public toolkit::StatefulComponent {
public:
    ProxyManager(reactive::Container& container, SystemProxyQueue* queue,
                 toolkit::ComponentPtr child)
        : m_container(container), m_queue(queue), m_child(std::move(child))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] SystemProxyQueue* queue() const { return m_queue; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    SystemProxyQueue* m_queue;
    toolkit::ComponentPtr m_child;
};

} // namespace manager
