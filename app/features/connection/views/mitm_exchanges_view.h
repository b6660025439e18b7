#pragma once

#include "app/features/connection/views/tracker_item_parts.h"

#include "toolkit/widgets/stateful_component.h"

namespace features::connection {

// The HTTP exchanges the core intercepted on one connection, as the core lists them, each with
// the exchange menu. It follows the capture while the connection may still change, and says why
// the list is empty: a failure, capture off, requests made before capture began, or none yet.
class MitmExchangesView final : public toolkit::StatefulComponent {
public:
    // The actions' container is required.
    MitmExchangesView(TrackerInfoPtr info, TrackerActions actions, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_info(std::move(info)), m_actions(std::move(actions))
    {}

    [[nodiscard]] const TrackerInfoPtr& info() const { return m_info; }
    [[nodiscard]] const TrackerActions& actions() const { return m_actions; }
    [[nodiscard]] reactive::Container& container() const { return *m_actions->container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    TrackerInfoPtr m_info;
    TrackerActions m_actions;
};

} // namespace features::connection
