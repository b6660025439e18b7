#pragma once

#include "app/features/connection/views/tracker_item_parts.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <memory>

namespace features::connection {

// A connection's body lines: target, route (rule, then the chain from the entry to the exit)
// and source.
class TrackerInfoBody final : public toolkit::StatelessComponent {
public:
    explicit TrackerInfoBody(TrackerInfoPtr info, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_info(std::move(info))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    TrackerInfoPtr m_info;
};

// A connection as an item of a narrow list. The live feed's header shows its age and rates,
// the recent feed's its full time.
class TrackerInfoItem final : public toolkit::StatelessComponent {
public:
    TrackerInfoItem(TrackerInfoPtr info, TrackerRowFeed feed, LatestTracker latest = {},
                    toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_info(std::move(info)), m_feed(std::move(feed)),
          m_latest(std::move(latest))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    TrackerInfoPtr m_info;
    TrackerRowFeed m_feed;
    LatestTracker m_latest;
};

// A connection as a row of the feed's table.
class TrackerInfoTableRow final : public toolkit::StatelessComponent {
public:
    TrackerInfoTableRow(TrackerInfoPtr info, TrackerTable table, bool odd, TrackerRowFeed feed,
                        toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_info(std::move(info)), m_table(std::move(table)),
          m_odd(odd), m_feed(std::move(feed))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    TrackerInfoPtr m_info;
    TrackerTable m_table;
    bool m_odd;
    TrackerRowFeed m_feed;
};

// The row of a connection: a table row with a table, else an item; keyed by the connection.
[[nodiscard]] toolkit::ComponentPtr trackerRow(const TrackerInfoPtr& info,
                                               const TrackerRowFeed& feed,
                                               const TrackerTable& table, bool odd,
                                               LatestTracker latest = {});

// "↑ 1.5KB/s   ↓ 12MB/s", the arrows 12 units in the muted colour.
[[nodiscard]] toolkit::ComponentPtr speedLine(toolkit::BuildContext& context, std::int64_t upload,
                                              std::int64_t download);

// Opens the connection's detail in a sheet titled with the feed's detail title.
void showTrackerInfoDetail(toolkit::BuildContext& context, TrackerInfoPtr info,
                           const TrackerRowFeed& feed);

} // namespace features::connection
