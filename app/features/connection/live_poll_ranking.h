#pragma once

#include "app/common/filter_by_search.h"
#include "app/features/connection/tracker_info_list.h"
#include "app/features/connection/tracker_speed_ranker.h"
#include "app/models/common/date_time.h"
#include "app/models/record_filter/record_facet_kind.h"
#include "app/models/record_filter/record_filter.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace features::connection {

// One poll answer and what the page filters it by, as plain copies for a worker.
struct LivePoll {
    std::vector<models::TrackerInfo> connections;
    models::DateTime receivedAt;
    std::vector<models::RecordFilter> filters;
    std::string query;
    // What the page let go of since the poll before (records, lists, row keys), dropped on the
    // worker with the poll: ten thousand of them freed on the UI thread cost a frame.
    std::vector<std::shared_ptr<const void>> released = {};
    // How the page keys the rows it shows, given the rows it shows now; run on the worker as
    // well, where comparing the two orders costs the page nothing.
    std::function<TrackerInfoRows(const TrackerInfoList&, const TrackerInfoRows&)> rowsOf = {};
    TrackerInfoRows shownRows = {};
};

// What the worker makes of a poll: the ranked list the feed holds, the part of it the filters
// and the search leave, and the facet options counted over the ranked list.
struct RankedPoll {
    // Grows with every poll handed to the ranking; a result older than one applied is stale.
    std::uint64_t sequence = 0;
    TrackerInfoList ranked;
    TrackerInfoList shown;
    // The row keys of `shown`, so that the page's list neither makes them nor their index.
    TrackerInfoRows shownRows;
    std::map<models::RecordFacetKind, std::vector<std::string>> options;
    // What `shown` was filtered by, so the page can tell whether it still holds.
    std::vector<models::RecordFilter> filters;
    std::string query;
};

// The live feed's ranking off the UI thread. One ranker keeps the speeds between polls, so
// polls are ranked one at a time in the order they were handed in; the search haystacks are
// kept with it.
class LivePollRanking final {
public:
    // Ranks on a worker; the caller resumes on the main thread.
    [[nodiscard]] QCoro::Task<RankedPoll> rank(LivePoll poll);
    // The same on the calling thread.
    [[nodiscard]] RankedPoll rankNow(LivePoll poll);

private:
    struct Shared {
        std::mutex mutex;
        TrackerSpeedRanker ranker;
        common::SearchHaystackCache haystacks;
    };
    [[nodiscard]] static RankedPoll rankWith(Shared& shared, LivePoll poll, std::uint64_t sequence);

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    std::uint64_t m_sequence = 0;
};

// The connections that the filters and the search leave, in their order.
[[nodiscard]] TrackerInfoList filteredConnections(const TrackerInfoList& connections,
                                                  const std::vector<models::RecordFilter>& filters,
                                                  const std::string& query,
                                                  common::SearchHaystackCache& haystacks);

} // namespace features::connection
