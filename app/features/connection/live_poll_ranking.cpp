/*
 * Turns one poll of connections into a ranked list, its filtered part and the filter options. Both
 * entry points number the poll and go through rankWith, one on a worker and one on the calling
 * thread.
 */
#include "app/features/connection/live_poll_ranking.h"

#include "app/common/search_query.h"
#include "app/models/common/search_texts.h"
#include "app/models/record_filter/record_facets.h"
#include "app/widgets/records/record_filter_controller.h"

#include "reactive/run_in_background.h"

namespace features::connection {

using TrackerFilters = widgets::RecordFilterController<TrackerInfoPtr>;

TrackerInfoList filteredConnections(const TrackerInfoList& connections,
                                    const std::vector<models::RecordFilter>& filters,
                                    const std::string& query,
                                    common::SearchHaystackCache& haystacks)
{
    const common::SearchQuery search(query);
    // Hands back the same list object without a copy when there is nothing to filter by.
    if (search.isEmpty() && filters.empty())
        return connections;
    std::vector<TrackerInfoPtr> found = common::filterBySearch(
        *connections, search,
        [](const models::TrackerInfo& info) { return models::searchTextsOf(info); }, haystacks);
    return std::make_shared<const std::vector<TrackerInfoPtr>>(
        TrackerFilters::applied(models::trackerInfoFacets(), filters, found));
}

RankedPoll LivePollRanking::rankWith(Shared& shared, LivePoll poll, std::uint64_t sequence)
{
    // Held for the whole ranking, since the ranker and the haystacks change from poll to poll;
    // rankNow therefore waits while a worker is ranking.
    const std::lock_guard lock(shared.mutex);
    RankedPoll result;
    result.sequence = sequence;
    result.ranked = shared.ranker.rank(std::move(poll.connections), poll.receivedAt);
    result.shown = filteredConnections(result.ranked, poll.filters, poll.query, shared.haystacks);
    if (poll.rowsOf)
        result.shownRows = poll.rowsOf(result.shown, poll.shownRows);
    // Counted over the ranked list, not the shown one. The filters and the query are moved out
    // only after this, as the steps above still read them.
    result.options =
        TrackerFilters::optionsOf(models::trackerInfoFacets(), poll.filters, *result.ranked);
    result.filters = std::move(poll.filters);
    result.query = std::move(poll.query);
    return result;
}

QCoro::Task<RankedPoll> LivePollRanking::rank(LivePoll poll)
{
    const std::uint64_t sequence = ++m_sequence;
    // The worker holds its own reference to the shared state, which thus survives the ranking
    // object being destroyed meanwhile.
    auto rankOnWorker = [shared = m_shared, sequence](LivePoll input) {
        return rankWith(*shared, std::move(input), sequence);
    };
    // Named, so that no temporary of the call lives across the suspension.
    auto work = reactive::runInBackground(std::move(rankOnWorker), std::move(poll));
    co_return co_await std::move(work);
}

RankedPoll LivePollRanking::rankNow(LivePoll poll)
{
    return rankWith(*m_shared, std::move(poll), ++m_sequence);
}

} // namespace features::connection
