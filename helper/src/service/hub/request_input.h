#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace helper {

struct StartParams {
    std::string address;
    std::string sessionId;
};

struct StopParams {
    std::string sessionId;
};

// The "coreSha256" value of a ping query that holds that key once and no other key.
[[nodiscard]] std::optional<std::string> decodePingQuery(std::optional<std::string_view> query);

// A JSON object with exactly the record's keys, each once and each a string, or a JSON array of
// the record's values in field order.
[[nodiscard]] std::optional<StartParams> decodeStartParams(std::string_view body);
[[nodiscard]] std::optional<StopParams> decodeStopParams(std::string_view body);

// A Content-Length value: ASCII digits only, within 64 bits.
[[nodiscard]] std::optional<std::uint64_t> parseContentLength(std::string_view value);
// A media type "application/json", compared without case, with any parameters.
[[nodiscard]] bool isJsonMediaType(std::string_view value);

} // namespace helper
