#include "app/models/common/log.h"

#include "app/models/record/json_reader.h"

#include <ctime>

namespace models {

std::string localTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, length);
}

Log Log::now(std::string payload)
{
    return {LogLevel::Info, std::move(payload), localTimeStamp()};
}

Log Log::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    Log log = now({});
    in.read("LogLevel", log.logLevel);
    in.read("Payload", log.payload);
    return log;
}

records::Json Log::toJson() const
{
    return records::JsonWriter()
        .add("LogLevel", logLevel)
        .add("Payload", payload)
        .add("dateTime", dateTime)
        .take();
}

std::string Log::toString() const
{
    return "Log(logLevel: " + std::string(records::toWire(logLevel)) + ", payload: " + payload +
           ", dateTime: " + dateTime + ")";
}

} // namespace models
