#pragma once

#include "app/models/common/date_time.h"

#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace views::resources {

struct ResourceItemData {
    std::string title;
    // None leaves "Copy link" out.
    std::optional<std::string> url;
    // The short size or count in the chip; none shows no chip.
    std::optional<std::string> sizeText;
    // When the resource was last updated or written.
    std::optional<models::DateTime> time;
    // Its file information is still being read.
    bool loading = false;
    // Its key is held in the updating set.
    bool updating = false;
    std::function<QCoro::Task<void>()> onSync;
    // None leaves the row inert to taps and its menu without "Edit".
    std::function<void()> onEdit;
};

// One row of the resources page: the name, how long ago it was updated, and its size or count,
// or an activity indicator while it updates; its menu syncs, edits and copies the link.
class ResourceItem final : public toolkit::StatelessComponent {
public:
    ResourceItem(reactive::Container& container, ResourceItemData data, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_container(container), m_data(std::move(data))
    {}

    [[nodiscard]] const ResourceItemData& data() const { return m_data; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kIndicatorSize = 24;

private:
    reactive::Container& m_container;
    ResourceItemData m_data;
};

} // namespace views::resources
