#pragma once

#include "app/features/connection/latest_record_index.h"
#include "app/features/connection/views/tracker_item_parts.h"
#include "app/models/record_filter/record_grouper.h"

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/scroll_physics.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QVariant>

#include <vector>

namespace toolkit {
class ScrollController;
}

namespace features::connection {

// When a row of each list is built again: the memo dependencies of one row. A live item
// changes with what a connection keeps for life, its rates as shown and its compact age, so
// that a poll that only adds bytes does not rebuild it; a recent item only with what a request
// keeps for life; a table row with its record, table and stripe.
[[nodiscard]] std::vector<QVariant> liveRowDependencies(const TrackerInfoPtr& info,
                                                        const TrackerRowFeed& feed,
                                                        const TrackerTable& table, bool odd,
                                                        const QString& compactAge);
[[nodiscard]] std::vector<QVariant> recentRowDependencies(const TrackerInfoPtr& info,
                                                          const TrackerRowFeed& feed,
                                                          const TrackerTable& table, bool odd);
[[nodiscard]] std::vector<QVariant> groupedRowDependencies(const TrackerInfoPtr& info,
                                                           const TrackerRowFeed& feed,
                                                           const TrackerTable& table, bool odd,
                                                           const QString& compactAge);

struct TrackerListOptions {
    // Borrowed.
    toolkit::ScrollController* controller = nullptr;
    toolkit::ScrollPhysics::Ptr physics;
    toolkit::EdgeInsets padding;
};

// The live feed's connections as rows that move to their new places when the ranking changes.
// `rows` are the items' row keys when made beforehand, or none. `latest`, kept by the caller
// from one list to the next, gives a kept item's detail the newest record of its connection.
[[nodiscard]] toolkit::ComponentPtr
trackerInfoAnimatedList(TrackerInfoList items, TrackerInfoRows rows, TrackerRowFeed feed,
                        TrackerTable table, TrackerListOptions options,
                        std::shared_ptr<LatestRecordIndex> latest);

// The recent requests, newest at the top, as a feed that holds each row with its request.
[[nodiscard]] toolkit::ComponentPtr trackerInfoList(TrackerInfoList items, TrackerRowFeed feed,
                                                    TrackerTable table, TrackerListOptions options);

// Either feed's connections in collapsible groups. On the live feed a group's header sums its
// rates. A row's detail opens on the newest record of its connection across the groups.
class TrackerInfoGroupedList final : public toolkit::StatefulComponent {
public:
    TrackerInfoGroupedList(TrackerInfoGroups groups, models::RecordGrouping grouping,
                           TrackerRowFeed feed, TrackerTable table, TrackerListOptions options,
                           toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_groups(std::move(groups)), m_grouping(grouping),
          m_feed(std::move(feed)), m_table(std::move(table)), m_options(std::move(options))
    {}

    [[nodiscard]] const TrackerInfoGroups& groups() const { return m_groups; }
    [[nodiscard]] models::RecordGrouping grouping() const { return m_grouping; }
    [[nodiscard]] const TrackerRowFeed& feed() const { return m_feed; }
    [[nodiscard]] const TrackerTable& table() const { return m_table; }
    [[nodiscard]] const TrackerListOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    TrackerInfoGroups m_groups;
    models::RecordGrouping m_grouping;
    TrackerRowFeed m_feed;
    TrackerTable m_table;
    TrackerListOptions m_options;
};

} // namespace features::connection
