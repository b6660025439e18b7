#pragma once

#include "app/models/record/json_value.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/record_fields.h"

#include <string>
#include <vector>

namespace models {

// The answer of "proxy.list": every proxy and group the running core knows.
struct ProxiesData {
    // Proxy or group name to the core's description of it.
    records::OrderedMap<std::string, records::JsonValue> proxies;
    // The names in the core's order.
    std::vector<std::string> all;

    static constexpr auto fields()
    {
        using R = ProxiesData;
        using records::field;
        return records::fields("ProxiesData", field("proxies", &R::proxies), field("all", &R::all));
    }
    // Both keys are required.
    [[nodiscard]] static ProxiesData fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ProxiesData&, const ProxiesData&) = default;
};

} // namespace models
