#pragma once

#include "app/models/core/service_check.h"

#include "lumiq_ui/lists/item_position.h"

#include "toolkit/widgets/stateful_component.h"

#include <vector>

namespace reactive {
class Container;
}

namespace views::dashboard {

// One row of the management page. Locked is the only enabled service: its switch cannot turn
// it off, so that some service always stays enabled.
struct ServiceManageItem {
    models::ServiceTarget target = models::ServiceTarget::Google;
    int index = 0;
    lumiq::ItemPosition position = lumiq::ItemPosition::StartAndEnd;
    bool enabled = false;
    bool shown = false;
    bool locked = false;

    friend bool operator==(const ServiceManageItem&, const ServiceManageItem&) = default;
};

// The "Manage services" page: every service in the user's order, dragged from anywhere on its
// row to reorder, with a switch to turn it on or off; the services the dashboard card shows say
// so. Every change is written to the settings at once.
class ServiceManageView final : public toolkit::StatefulComponent {
public:
    explicit ServiceManageView(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The row at index of all services, given the enabled ones and how many the card shows.
    [[nodiscard]] static ServiceManageItem itemAt(const std::vector<models::ServiceTarget>& all,
                                                  const std::vector<models::ServiceTarget>& enabled,
                                                  int shownCount, int index);
    // Stores the order of all services with the one at oldIndex moved to newIndex.
    static void reorder(reactive::Container& container, int oldIndex, int newIndex);
    // Turns the service on or off in the settings.
    static void toggle(reactive::Container& container, models::ServiceTarget target, bool value);

private:
    reactive::Container& m_container;
};

} // namespace views::dashboard
