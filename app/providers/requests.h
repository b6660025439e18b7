#pragma once

#include "app/common/app_state.h"
#include "app/models/common/tracker_info.h"
#include "app/models/core/core_event.h"
#include "app/providers/bounded_list.h"

#include <memory>

namespace providers {

// The connections the core reported, newest last, at most 2,000. Each record is shared and
// never changed: every traffic event publishes a new list while earlier ones stay as they
// were, and that copy of the window then costs a pointer per record.
class Requests final : public BoundedList<std::shared_ptr<const models::TrackerInfo>,
                                          common::AppState::kMaxRequests> {
public:
    // Writes the reported byte counts into the held connections. The walk starts at the newest
    // connection and stops once every reported id was met, so a connection held twice is
    // updated only in its newer entry and ids no longer held cost one pass at most. Only the
    // matched records are made anew; nothing is published when none matched.
    void applyTraffic(const models::RequestTraffic& traffic);
};

} // namespace providers
