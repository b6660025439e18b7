/*
 * Formats byte counts, durations and times as the short texts that records show. Times are
 * converted to the local time zone first.
 */
#include "app/features/connection/record_texts.h"

#include "app/models/common/traffic_show.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace features::connection {

namespace {

std::string oneDecimal(double value, const char* unit)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.1f %s", value, unit);
    return {buffer, static_cast<std::size_t>(length)};
}

} // namespace

std::string trafficText(std::int64_t bytes)
{
    return models::TrafficShow::fromBytes(static_cast<double>(bytes)).text();
}

std::string spacedTrafficText(std::int64_t bytes)
{
    // Joins value and unit with a space itself, where trafficText takes the form that the traffic
    // type gives.
    const models::TrafficShow show = models::TrafficShow::fromBytes(static_cast<double>(bytes));
    return show.value + " " + show.unit;
}

std::string durationText(std::int64_t microseconds)
{
    // Whole seconds, cut rather than rounded: 1,900,000 microseconds give "1 s". A negative
    // duration shows as "0 s".
    const std::int64_t seconds = std::max<std::int64_t>(microseconds / 1'000'000, 0);
    if (seconds < 60)
        return std::to_string(seconds) + " s";
    // The unit grows with the length: 90 seconds give "1.5 min", 750 seconds are 12.5 minutes and
    // round to "13 min", and 5,400 seconds give "1.5 h".
    const double minutes = static_cast<double>(seconds) / 60.0;
    if (minutes >= 60)
        return oneDecimal(minutes / 60.0, "h");
    if (minutes >= 10)
        return std::to_string(std::lround(minutes)) + " min";
    return oneDecimal(minutes, "min");
}

std::string recordTimeText(const models::DateTime& time)
{
    const QDateTime local =
        QDateTime::fromMSecsSinceEpoch(time.millisecondsSinceEpoch(), Qt::LocalTime);
    return local.toString(QStringLiteral("HH:mm:ss")).toStdString();
}

std::string formatTimestamp(const models::DateTime& time)
{
    const QDateTime local =
        QDateTime::fromMSecsSinceEpoch(time.millisecondsSinceEpoch(), Qt::LocalTime);
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

} // namespace features::connection
