#pragma once

#include "app/models/record/json_codec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace models {

// An instant as the core writes it: RFC 3339 with up to nine fractional digits and an offset
// ("2024-05-01T09:03:07.123456789+08:00"). The offset is kept so that the text written back
// names the same wall-clock time the core sent.
struct DateTime {
    // Nanoseconds since 1970-01-01T00:00:00Z.
    std::int64_t nanoseconds = 0;
    // Minutes east of UTC of the text the value came from.
    std::int32_t offsetMinutes = 0;

    // Reads "yyyy-MM-dd", optionally followed by "T" or " ", "HH:mm:ss", a fraction of up to
    // nine digits and "Z" or an offset "+HH:MM"/"+HHMM"; without an offset the time is UTC.
    [[nodiscard]] static std::optional<DateTime> parse(std::string_view text);
    [[nodiscard]] static DateTime fromMillisecondsSinceEpoch(std::int64_t milliseconds);
    // The current time with this machine's offset.
    [[nodiscard]] static DateTime now();

    // "yyyy-MM-ddTHH:mm:ss" in the value's offset, the fraction when not zero, then the offset
    // ("Z" for UTC).
    [[nodiscard]] std::string iso8601() const;
    [[nodiscard]] std::string text() const { return iso8601(); }
    [[nodiscard]] std::int64_t millisecondsSinceEpoch() const;
    [[nodiscard]] std::size_t hash() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

} // namespace models

namespace records {

// An ISO 8601 text; any other text is a type error naming the text.
template <>
struct JsonCodec<models::DateTime> {
    static models::DateTime decode(const Json& json);
    static Json encode(const models::DateTime& value) { return value.iso8601(); }
};

} // namespace records
