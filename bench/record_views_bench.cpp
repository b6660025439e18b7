/*
 * Measures what one poll of 10,000 open connections costs in three ways: through the page's
 * ranker, filter and sorter, through the worker's combined ranking, and as a plain copy and sort
 * for comparison. All three start from the same seeded list and raise the byte counters of a third
 * of it before each poll. The first two also rank a poll at time zero before their loop and then
 * step the time by one second per iteration, so every timed poll has a predecessor. The ranking
 * objects live across iterations and must see the polls in order.
 */
#include "app/features/connection/live_poll_ranking.h"
#include "app/features/connection/tracker_info_columns.h"
#include "app/features/connection/tracker_speed_ranker.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/models/record_filter/record_facets.h"
#include "app/widgets/records/record_filter_controller.h"
#include "app/widgets/records/record_sorter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kConnections = 10'000;
constexpr std::int64_t kSecond = 1'000'000'000;

// Open connections as a busy machine reports them: 200 hosts, 40 processes, a handful of
// rules and exits; a third of the connections carry traffic between polls.
std::vector<models::TrackerInfo> openConnections()
{
    // The fixed seed makes every call return the same list, so the three benchmarks work on equal
    // data. Each connection takes four draws, for host, process, upload and download; one more
    // draw would change all values after it.
    std::mt19937 random(7);
    std::vector<models::TrackerInfo> connections;
    connections.reserve(kConnections);
    for (int i = 0; i < kConnections; ++i) {
        models::TrackerInfo info;
        info.id = "conn-" + std::to_string(i);
        info.metadata.network = i % 5 == 0 ? "udp" : "tcp";
        info.metadata.host = "host" + std::to_string(random() % 200) + ".example.com";
        info.metadata.process = "app" + std::to_string(random() % 40);
        info.rule = i % 3 == 0 ? "DomainSuffix" : "Match";
        info.rulePayload = i % 3 == 0 ? "example.com" : "";
        info.chains = {"exit" + std::to_string(i % 6), "Proxy"};
        info.upload = static_cast<std::int64_t>(random() % 1'000'000);
        info.download = static_cast<std::int64_t>(random() % 10'000'000);
        info.start = {1'700'000'000 * kSecond + i * kSecond, 0};
        connections.push_back(std::move(info));
    }
    return connections;
}

void advance(std::vector<models::TrackerInfo>& connections, int poll)
{
    // The start rotates with the poll: poll 1 raises entries 1, 4, 7 and so on, poll 2 starts at
    // 2, poll 3 at 0, so a connection moves on every third poll. The poll must not be negative, as
    // -1 would convert to a huge index and raise nothing.
    for (std::size_t i = static_cast<std::size_t>(poll % 3); i < connections.size(); i += 3) {
        connections[i].upload += 2000;
        connections[i].download += 50'000;
    }
}

// One poll of the live connections page: rank the answer by speed, refresh the filter
// options, apply a filter and sort by download speed for the table.
void pollThroughRankerFilterAndSorter(benchmark::State& state)
{
    const auto messages = l10n::AppLocalizations::load(std::make_shared<l10n::MessageRegistry>(),
                                                       l10n::Locale{"en", {}, {}});
    // The text measure is a flat 7 per character, so a ten-character text counts as 70 and no font
    // is involved.
    const auto columns = features::connection::trackerInfoColumns(
        *messages, features::connection::Feed::Live, 1200,
        [](std::string_view text) { return 7.0 * text.size(); });
    std::vector<models::TrackerInfo> connections = openConnections();
    features::connection::TrackerSpeedRanker ranker;
    widgets::RecordFilterController<features::connection::TrackerInfoPtr> filters(
        models::trackerInfoFacets(), models::trackerInfoGroupers());
    // Four in five connections are tcp, which is 8,000 of the 10,000.
    filters.add({models::RecordFacetKind::Network, "tcp"});
    widgets::RecordSorter<features::connection::TrackerInfoPtr> sorter;
    const widgets::SortState byDownloadSpeed{"downloadSpeed", widgets::SortDirection::Descending};
    int poll = 0;
    (void)ranker.rank(connections, {0, 0});
    for (auto _ : state) {
        ++poll;
        advance(connections, poll);
        // Ranked at one second per poll number, which matches the growth in advance(): a raised
        // connection gains 50,000 bytes down within that second.
        const features::connection::TrackerInfoList ranked =
            ranker.rank(connections, {poll * kSecond, 0});
        // The options are taken from the whole ranked list, before the filter narrows it for the
        // table.
        filters.syncOptions(*ranked);
        const auto shown =
            std::make_shared<const std::vector<features::connection::TrackerInfoPtr>>(
                filters.apply(*ranked));
        benchmark::DoNotOptimize(sorter.sort(shown, columns, byDownloadSpeed));
    }
    state.SetItemsProcessed(state.iterations() * kConnections);
}

// What the live feed's worker does with one poll: the answer's copy ranked, filtered by a
// facet and a search, and the facet options counted.
void rankOneLivePollAsTheWorkerDoes(benchmark::State& state)
{
    std::vector<models::TrackerInfo> connections = openConnections();
    features::connection::LivePollRanking ranking;
    const std::vector<models::RecordFilter> tcp{{models::RecordFacetKind::Network, "tcp"}};
    (void)ranking.rankNow({connections, {0, 0}, tcp, "example"});
    int poll = 0;
    for (auto _ : state) {
        ++poll;
        // The counters are raised and the input is built with the clock stopped, so the time
        // covers rankNow() alone. The page benchmark above keeps its advance() inside the measured
        // time.
        state.PauseTiming();
        advance(connections, poll);
        features::connection::LivePoll input{connections, {poll * kSecond, 0}, tcp, "example"};
        state.ResumeTiming();
        benchmark::DoNotOptimize(ranking.rankNow(std::move(input)));
    }
    // Counts the connections polled, not those left after filtering.
    state.SetItemsProcessed(state.iterations() * kConnections);
}

// The yardstick: copy the answer and sort it by total bytes once.
void copyAndSortByTotalBytes(benchmark::State& state)
{
    std::vector<models::TrackerInfo> connections = openConnections();
    int poll = 0;
    for (auto _ : state) {
        advance(connections, ++poll);
        // Sorting a copy leaves the source in index order, so each iteration starts from the same
        // arrangement and advance() keeps reaching the same connections.
        std::vector<models::TrackerInfo> copy = connections;
        std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) {
            // Strictly greater puts the largest total first and returns false for equal totals, as
            // std::sort requires; the order among equals is unspecified.
            return a.upload + a.download > b.upload + b.download;
        });
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * kConnections);
}

BENCHMARK(pollThroughRankerFilterAndSorter)->Unit(benchmark::kMillisecond);
BENCHMARK(rankOneLivePollAsTheWorkerDoes)->Unit(benchmark::kMillisecond);
BENCHMARK(copyAndSortByTotalBytes)->Unit(benchmark::kMillisecond);

} // namespace
