#pragma once

#include "app/features/connection/tracker_info_list.h"
#include "app/features/connection/views/tracker_item_parts.h"
#include "app/models/quelt_config/mitm.h"

#include "toolkit/widgets/stateful_component.h"

#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::connection {

// One line of a connection's overview: its label and the text it shows and copies.
struct OverviewRow {
    std::string label;
    std::string text;

    bool operator==(const OverviewRow&) const = default;
};

struct OverviewSection {
    std::string title;
    std::vector<OverviewRow> rows;
};

// What the overview lists of a connection, rows without a text left out. The proxy chain is
// drawn as chips after the last section's rows.
[[nodiscard]] std::vector<OverviewSection> trackerOverview(const l10n::AppLocalizations& messages,
                                                           const models::TrackerInfo& info);

// Whether a connection's detail has the tab of its intercepted HTTP exchanges: only for a
// connection the core intercepted, while interception and its capture are both on.
[[nodiscard]] bool showsInterceptionTab(const models::TrackerInfo& info, const models::Mitm& mitm);

// A connection's detail: its overview and, for an intercepted connection whose exchanges are
// captured, a tab of them. The interception settings are watched only for such connections.
class TrackerInfoDetailView final : public toolkit::StatefulComponent {
public:
    TrackerInfoDetailView(TrackerInfoPtr info, TrackerActions actions, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_info(std::move(info)), m_actions(std::move(actions))
    {}

    [[nodiscard]] const TrackerInfoPtr& info() const { return m_info; }
    [[nodiscard]] const TrackerActions& actions() const { return m_actions; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    TrackerInfoPtr m_info;
    TrackerActions m_actions;
};

} // namespace features::connection
