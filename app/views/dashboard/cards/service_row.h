#pragma once

#include "app/models/core/probe_entry.h"
#include "app/models/core/service_check.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace reactive {
class Container;
}

namespace views::dashboard {

// One service of the service status sheet: its badge, its outcome, and the exit address of the
// node the check went out through (its flag, then the address, a placeholder while asked, or
// the node's name). While the check runs the row shows placeholders and takes no tap; else a
// tap checks the service again. The row holds its node in the address probe while it shows it.
class ServiceRow final : public toolkit::StatefulComponent {
public:
    ServiceRow(reactive::Container& container, models::ServiceTarget target,
               models::ProbeEntry<models::ServiceCheck> entry, std::function<void()> onRetry,
               toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_target(target),
          m_entry(std::move(entry)), m_onRetry(std::move(onRetry))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] models::ServiceTarget target() const { return m_target; }
    [[nodiscard]] const models::ProbeEntry<models::ServiceCheck>& entry() const { return m_entry; }
    [[nodiscard]] const std::function<void()>& onRetry() const { return m_onRetry; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    models::ServiceTarget m_target;
    models::ProbeEntry<models::ServiceCheck> m_entry;
    std::function<void()> m_onRetry;
};

} // namespace views::dashboard
