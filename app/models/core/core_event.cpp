#include "app/models/core/core_event.h"

#include "app/models/common/required_field.h"
#include "app/models/record/record_hash.h"
#include "app/models/record/text_form.h"

namespace models {
namespace {

const records::Json& dataOf(const CoreEvent& event)
{
    static const records::Json null;
    return event.data ? event.data->value : null;
}

template <typename T>
T decodeData(const records::Json& data)
{
    return records::JsonReader::decodeAt<T>("data", data);
}

RequestTraffic requestTrafficOf(const records::Json& data)
{
    if (!data.is_array())
        throw records::wrongKind("a list", data).underKey("data");
    RequestTraffic traffic;
    for (std::size_t i = 0; i < data.size(); ++i) {
        try {
            const records::JsonReader in(data[i]);
            ConnectionTraffic entry;
            entry.download = readRequired<std::int64_t>(in, "download");
            entry.upload = readRequired<std::int64_t>(in, "upload");
            traffic.set(readRequired<std::string>(in, "id"), entry);
        } catch (const records::JsonTypeError& error) {
            throw error.atIndex(i).underKey("data");
        }
    }
    return traffic;
}

GeoUpdate geoUpdateOf(const records::Json& data)
{
    try {
        const records::JsonReader in(data);
        GeoUpdate update;
        update.type = readRequired<std::string>(in, "type");
        update.updating = readRequired<bool>(in, "updating");
        in.read("skipped", update.skipped);
        in.read("error", update.error);
        return update;
    } catch (const records::JsonTypeError& error) {
        throw error.underKey("data");
    }
}

} // namespace

CoreEvent CoreEvent::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    CoreEvent event;
    event.type = readRequired<CoreEventType>(in, "type");
    if (const records::Json* data = in.find("data"))
        event.data = records::JsonValue{*data};
    return event;
}

records::Json CoreEvent::toJson() const
{
    return records::JsonWriter().add("type", type).add("data", data).take();
}

std::string CoreEvent::toString() const
{
    return records::RecordText("CoreEvent").add("type", type).add("data", data).str();
}

std::size_t CoreEvent::hash() const
{
    return records::hashCombine(static_cast<std::size_t>(type), records::hashValue(data));
}

CoreEventData convertEventData(const CoreEvent& event)
{
    const records::Json& data = dataOf(event);
    switch (event.type) {
    case CoreEventType::Log:
        return decodeData<Log>(data);
    case CoreEventType::Delay:
        return decodeData<Delay>(data);
    case CoreEventType::Request:
        return decodeData<TrackerInfo>(data);
    case CoreEventType::RequestTraffic:
        return requestTrafficOf(data);
    case CoreEventType::Dns:
        return decodeData<DnsQuery>(data);
    case CoreEventType::Loaded:
    case CoreEventType::Crash:
    case CoreEventType::DialerLoop:
        return CoreEventText{event.type, decodeData<std::string>(data)};
    case CoreEventType::GeoUpdate:
        return geoUpdateOf(data);
    case CoreEventType::RouteChanged:
        return decodeData<RouteSnapshot>(data);
    }
    throw records::ArgumentError("unknown core event type");
}

std::vector<CoreEvent> readCoreEvents(const records::Json& argument,
                                      const std::function<void(const std::string&)>& reportFailure)
{
    std::vector<CoreEvent> events;
    const auto readOne = [&](const records::Json& element) {
        if (!element.is_object())
            return;
        try {
            events.push_back(CoreEvent::fromJson(element));
        } catch (const std::exception& error) {
            reportFailure(std::string("Unable to parse Core event: ") + error.what());
        }
    };
    if (!argument.is_array()) {
        readOne(argument);
        return events;
    }
    events.reserve(argument.size());
    for (const auto& element : argument)
        readOne(element);
    return events;
}

} // namespace models
