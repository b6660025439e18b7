#include "app/features/connection/tracker_speed_ranker.h"

#include <algorithm>
#include <cmath>

namespace features::connection {

namespace {

// Polls closer together than this measure too little time for a rate.
constexpr std::int64_t kMinSampleInterval = 500'000;
// Below one byte per second a connection counts as idle.
constexpr double kIdleSpeed = 1.0;

// 0 for idle, else floor(log2(speed)) + 1: [1, 2) is 1, [2, 4) is 2, and so on.
int bucketOf(double smoothedSpeed)
{
    return smoothedSpeed < kIdleSpeed ? 0 : std::ilogb(smoothedSpeed) + 1;
}

struct Entry {
    TrackerInfoPtr record;
    std::size_t input = 0;
    int bucket = 0;
    std::size_t previousPosition = 0;
    std::int64_t total = 0;
};

bool ranksBefore(const Entry& a, const Entry& b)
{
    if (a.bucket != b.bucket)
        return a.bucket > b.bucket;
    if (a.bucket > 0 && a.previousPosition != b.previousPosition)
        return a.previousPosition < b.previousPosition;
    if (a.total != b.total)
        return a.total > b.total;
    if (a.record->start.nanoseconds != b.record->start.nanoseconds)
        return a.record->start.nanoseconds > b.record->start.nanoseconds;
    return a.record->id < b.record->id;
}

} // namespace

TrackerSpeedRanker::Sample TrackerSpeedRanker::nextSample(const models::TrackerInfo& connection,
                                                          std::int64_t now) const
{
    const auto found = m_last.find(connection.id);
    if (found == m_last.end())
        return {connection.upload, connection.download, now, 0, 0, 0.0};
    const Sample& previous = found->second.sample;
    const std::int64_t elapsed = now - previous.sampledAt;
    // Also keeps the sample when the clock went back.
    if (elapsed < kMinSampleInterval)
        return previous;
    const double seconds = static_cast<double>(elapsed) / 1'000'000.0;
    // A total that went down (the core restarted) counts as no traffic.
    const double up =
        static_cast<double>(std::max<std::int64_t>(connection.upload - previous.upload, 0)) /
        seconds;
    const double down =
        static_cast<double>(std::max<std::int64_t>(connection.download - previous.download, 0)) /
        seconds;
    double smoothed = previous.smoothedSpeed + (up + down - previous.smoothedSpeed) * 0.5;
    if (smoothed < kIdleSpeed)
        smoothed = 0.0;
    return {connection.upload, connection.download, now,
            std::llround(up),  std::llround(down),  smoothed};
}

TrackerInfoList TrackerSpeedRanker::rank(std::vector<models::TrackerInfo> connections,
                                         const models::DateTime& now)
{
    const std::int64_t nowMicroseconds = now.nanoseconds / 1000;
    std::vector<Sample> samples;
    samples.reserve(connections.size());
    std::unordered_map<std::string_view, std::size_t> lastOccurrence;
    lastOccurrence.reserve(connections.size());
    for (std::size_t i = 0; i < connections.size(); ++i) {
        samples.push_back(nextSample(connections[i], nowMicroseconds));
        lastOccurrence.insert_or_assign(connections[i].id, i);
    }
    // A repeated id takes the sample of its last occurrence everywhere.
    if (lastOccurrence.size() != connections.size()) {
        for (std::size_t i = 0; i < connections.size(); ++i)
            samples[i] = samples[lastOccurrence.at(connections[i].id)];
    }
    lastOccurrence.clear();

    std::vector<Entry> entries;
    entries.reserve(connections.size());
    for (std::size_t i = 0; i < connections.size(); ++i) {
        models::TrackerInfo& connection = connections[i];
        connection.uploadSpeed = samples[i].uploadSpeed;
        connection.downloadSpeed = samples[i].downloadSpeed;
        Entry entry;
        entry.input = i;
        entry.bucket = bucketOf(samples[i].smoothedSpeed);
        entry.total = connection.upload + connection.download;
        const auto last = m_last.find(connection.id);
        // Newcomers follow the rows already in their speed class.
        entry.previousPosition = last == m_last.end() ? connections.size() : last->second.position;
        if (last != m_last.end() && *last->second.record == connection)
            entry.record = last->second.record;
        else
            entry.record = std::make_shared<const models::TrackerInfo>(std::move(connection));
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), ranksBefore);

    auto ranked = std::make_shared<std::vector<TrackerInfoPtr>>();
    ranked->reserve(entries.size());
    std::unordered_map<std::string_view, Last> next;
    next.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TrackerInfoPtr& record = entries[i].record;
        Last last{samples[entries[i].input], i, record};
        // A repeated id replaces the whole entry, key included: the key views the id of the
        // record the entry holds.
        if (const auto [at, added] = next.try_emplace(record->id, last); !added) {
            next.erase(at);
            next.emplace(record->id, std::move(last));
        }
        ranked->push_back(record);
    }
    m_last = std::move(next);
    return ranked;
}

} // namespace features::connection
