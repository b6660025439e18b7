#pragma once

#include <QDateTime>

#include <optional>
#include <string>

namespace xbpanel {

// "07"; numbers of two or more digits unchanged.
[[nodiscard]] std::string twoDigits(int number);
// "2024-03-07".
[[nodiscard]] std::string formatDate(const QDateTime& moment);
// "2024-03-07 09:05".
[[nodiscard]] std::string formatDateTime(const QDateTime& moment);
// What is left until moment: "剩余3天" from a full day on (a started day dropped), else the
// hours with a started hour counted in full, "剩余0小时" once it has passed.
[[nodiscard]] std::string remainingText(const QDateTime& moment, const QDateTime& now);

// A local date-time as ISO-8601 text with milliseconds and without offset, and back.
[[nodiscard]] std::string isoText(const QDateTime& moment);
[[nodiscard]] std::optional<QDateTime> fromIsoText(const std::string& text);
// Panel epoch seconds as local time.
[[nodiscard]] QDateTime localFromSeconds(long long seconds);

} // namespace xbpanel
