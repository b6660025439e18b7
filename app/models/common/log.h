#pragma once

#include "app/models/record/json_codec.h"
#include "app/models/record/wire_enum.h"

#include <cstdint>
#include <memory>
#include <string>

namespace models {

enum class LogLevel { Debug, Info, Warning, Error, Silent };

constexpr auto wireTable(LogLevel)
{
    using enum LogLevel;
    return records::wires<LogLevel>({{Debug, "debug"},
                                     {Info, "info"},
                                     {Warning, "warning"},
                                     {Error, "error"},
                                     {Silent, "silent"}});
}

// One log line: the core's or the application's own.
struct Log {
    LogLevel logLevel = LogLevel::Info;
    std::string payload;
    // Local time of the line, "2024-05-01 09:03:07".
    std::string dateTime;
    // Given by the log holder as the line is appended and never handed out twice in a run, so
    // that two equal lines stay two entries. Not part of the line's text or JSON.
    std::uint64_t sequence = 0;

    // A line at level info stamped with the current local time.
    [[nodiscard]] static Log now(std::string payload);

    // Reads "LogLevel" (absent: info) and "Payload"; a line is stamped when it is decoded, so
    // any "dateTime" in the JSON is ignored.
    [[nodiscard]] static Log fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const;
    [[nodiscard]] std::string toString() const;

    bool operator==(const Log&) const = default;
};

// Held lines are shared and never changed.
using LogPtr = std::shared_ptr<const Log>;

// The current local time as "yyyy-MM-dd HH:mm:ss".
[[nodiscard]] std::string localTimeStamp();

} // namespace models
