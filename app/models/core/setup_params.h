#pragma once

#include "app/models/core/core_options.h"
#include "app/models/core/setup_base.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/record_fields.h"

#include <optional>
#include <string>

namespace models {

// The argument of "config.setup", sent each time a profile is applied.
struct SetupParams {
    // Absent when the profile build gave no base; the key is then left out.
    std::optional<SetupBase> base;
    // Proxy-group name to the name of the proxy selected in it.
    records::OrderedMap<std::string, std::string> selectedMap;
    CoreOptions options;

    [[nodiscard]] records::Json toJson() const
    {
        records::JsonWriter out;
        if (base)
            out.add("base", *base);
        return out.add("selected-map", selectedMap).add("options", options).take();
    }

    static constexpr auto fields()
    {
        using R = SetupParams;
        return records::fields("SetupParams", records::field("base", &R::base),
                               records::field("selectedMap", "selected-map", &R::selectedMap),
                               records::field("options", &R::options));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const SetupParams&, const SetupParams&) = default;
};

} // namespace models
