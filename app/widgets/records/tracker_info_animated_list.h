#pragma once

#include "app/models/common/tracker_info.h"

#include "lumiq_ui/lists/keyed_row_sync.h"

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {
class ScrollController;
}

namespace widgets {

// The open connections, keyed by their id: a connection that opens grows into the list and
// one that closes shrinks out of it. A connections object handed in is never changed after. Rows
// are the table's height when there is a table, items 8 apart otherwise; only what is in view is
// built until the page has arrived.
class TrackerInfoAnimatedList final : public toolkit::StatelessComponent {
public:
    // Shared records, so that rows can tell a connection that did not change by its object.
    using Connection = std::shared_ptr<const models::TrackerInfo>;
    using Connections = std::shared_ptr<const std::vector<Connection>>;
    using ItemBuilder =
        std::function<toolkit::ComponentPtr(toolkit::BuildContext&, const Connection&)>;
    // The connections' row keys, in their order.
    using Rows = std::shared_ptr<const lumiq::KeyedRows>;

    // `tableRowHeight` is the record table's row height, none without a table; `controller` is
    // borrowed. `rows` are `rowsOf(connections)` made beforehand, or none.
    TrackerInfoAnimatedList(Connections connections, Rows rows, ItemBuilder itemBuilder,
                            std::optional<double> tableRowHeight,
                            toolkit::ScrollController* controller = nullptr,
                            toolkit::EdgeInsets padding = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_connections(std::move(connections)),
          m_rows(std::move(rows)), m_itemBuilder(std::move(itemBuilder)),
          m_tableRowHeight(tableRowHeight), m_controller(controller), m_padding(padding)
    {}

    // A connection's row is keyed by its id.
    [[nodiscard]] static toolkit::Key keyOf(const models::TrackerInfo& connection);
    // `before` are rows made for the list before, when known: the rows then tell whether they
    // keep its order.
    [[nodiscard]] static Rows rowsOf(const Connections& connections, const Rows& before = {});

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    Connections m_connections;
    Rows m_rows;
    ItemBuilder m_itemBuilder;
    std::optional<double> m_tableRowHeight;
    toolkit::ScrollController* m_controller;
    toolkit::EdgeInsets m_padding;
};

} // namespace widgets
