#include "app/features/connection/tracker_speed_ranker.h"

#include <algorithm>
#include <cmath>

namespace connection {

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
    const auto found = m_samples.find(connection.id);
    if (found == m_samples.end())
        return {connection.upload, connection.download, now, 0, 0, 0.0};
    const Sample& previous = found->second;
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
    std::unordered_map<std::string, Sample> samples;
    samples.reserve(connections.size());
    for (const models::TrackerInfo& connection : connections)
        samples.insert_or_assign(connection.id, nextSample(connection, nowMicroseconds));
    m_samples = std::move(samples);

    std::vector<Entry> entries;
    entries.reserve(connections.size());
    for (models::TrackerInfo& connection : connections) {
        const Sample& sample = m_samples.at(connection.id);
        connection.uploadSpeed = sample.uploadSpeed;
        connection.downloadSpeed = sample.downloadSpeed;
        const auto last = m_lastRanked.find(connection.id);
        const auto position = m_lastPositions.find(connection.id);
        Entry entry;
        entry.bucket = bucketOf(sample.smoothedSpeed);
        // Newcomers follow the rows already in their speed class.
        entry.previousPosition =
            position == m_lastPositions.end() ? connections.size() : position->second;
        entry.total = connection.upload + connection.download;
        if (last != m_lastRanked.end() && *last->second == connection)
            entry.record = last->second;
        else
            entry.record = std::make_shared<const models::TrackerInfo>(std::move(connection));
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), ranksBefore);

    auto ranked = std::make_shared<std::vector<TrackerInfoPtr>>();
    ranked->reserve(entries.size());
    m_lastPositions.clear();
    m_lastRanked.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TrackerInfoPtr& record = entries[i].record;
        m_lastPositions.insert_or_assign(record->id, i);
        m_lastRanked.insert_or_assign(record->id, record);
        ranked->push_back(record);
    }
    return ranked;
}

} // namespace connection
