#pragma once

#include "app/models/common/dns_query.h"
#include "app/models/common/log.h"
#include "app/models/common/tracker_info.h"
#include "app/models/core/delay.h"
#include "app/models/core/route_snapshot.h"
#include "app/models/record/json_value.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/wire_enum.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace models {

enum class CoreEventType {
    Log,
    Delay,
    Request,
    RequestTraffic,
    Dns,
    Loaded,
    Crash,
    GeoUpdate,
    RouteChanged,
    DialerLoop,
};

constexpr auto wireTable(CoreEventType)
{
    using enum CoreEventType;
    return records::wires<CoreEventType>({{Log, "log"},
                                          {Delay, "delay"},
                                          {Request, "request"},
                                          {RequestTraffic, "requestTraffic"},
                                          {Dns, "dns"},
                                          {Loaded, "loaded"},
                                          {Crash, "crash"},
                                          {GeoUpdate, "geoUpdate"},
                                          {RouteChanged, "routeChanged"},
                                          {DialerLoop, "dialerLoop"}});
}

// One event the core pushed. The data stays raw JSON until it is handed on, so that a
// mistyped payload fails for its listeners only.
struct CoreEvent {
    CoreEventType type = CoreEventType::Log;
    std::optional<records::JsonValue> data;

    // "type" must be one of the wire values, matched exactly.
    [[nodiscard]] static CoreEvent fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const;
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] std::size_t hash() const;
    friend bool operator==(const CoreEvent&, const CoreEvent&) = default;
};

// Bytes of one connection since the last report.
struct ConnectionTraffic {
    std::int64_t download = 0;
    std::int64_t upload = 0;
    friend bool operator==(const ConnectionTraffic&, const ConnectionTraffic&) = default;
};

// "requestTraffic": connection id to its traffic; a later id replaces an earlier one.
using RequestTraffic = records::OrderedMap<std::string, ConnectionTraffic>;

// "geoUpdate": progress of a geo data refresh.
struct GeoUpdate {
    std::string type;
    bool updating = false;
    bool skipped = false;
    std::optional<std::string> error;
    friend bool operator==(const GeoUpdate&, const GeoUpdate&) = default;
};

// The texts of "loaded", "crash" and "dialerLoop", kept apart by their type.
struct CoreEventText {
    CoreEventType type;
    std::string text;
    friend bool operator==(const CoreEventText&, const CoreEventText&) = default;
};

// What an event's data becomes for its listeners.
using CoreEventData = std::variant<Log, Delay, TrackerInfo, RequestTraffic, DnsQuery, CoreEventText,
                                   GeoUpdate, RouteSnapshot>;

// Converts an event's data to its record. Throws JsonTypeError (or ArgumentError) when the
// data is missing or has the wrong shape for its type.
[[nodiscard]] CoreEventData convertEventData(const CoreEvent& event);

// Reads the argument of a "message" call: a list of events, or one event standing alone.
// Elements that are not objects are skipped without a word; an object that does not decode
// is reported through reportFailure as "Unable to parse Core event: " and the error, and
// the batch goes on.
[[nodiscard]] std::vector<CoreEvent>
readCoreEvents(const records::Json& argument,
               const std::function<void(const std::string&)>& reportFailure);

} // namespace models
