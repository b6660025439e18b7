#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace views::dashboard {

// The "Service status" page: every enabled service in the user's order with its outcome and
// exit address, "Check all", which turns while any of them is being checked, and "Manage
// services", which opens the management page on the sheet's own stack.
class ServiceStatusSheet final : public toolkit::StatefulComponent {
public:
    explicit ServiceStatusSheet(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

// Opens the sheet from context as a stack of pages in a see-through bottom or side sheet;
// completes when it closes. The container must outlive the sheet.
QCoro::Task<void> showServiceStatusSheet(toolkit::BuildContext& context,
                                         reactive::Container& container);

} // namespace views::dashboard
