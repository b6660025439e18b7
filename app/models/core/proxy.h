#pragma once

#include "app/models/record/record_fields.h"

#include <optional>
#include <string>

namespace models {

// One member of a group as the core lists it, or one proxy of a profile's configuration.
struct Proxy {
    std::string name;
    // The core's proxy type name.
    std::string type;
    // The selection the core reports for this entry.
    std::optional<std::string> now;
    std::optional<std::string> providerName;

    static constexpr auto fields()
    {
        using R = Proxy;
        using records::field;
        return records::fields("Proxy", field("name", &R::name), field("type", &R::type),
                               field("now", &R::now),
                               field("providerName", "provider-name", &R::providerName));
    }
    // "name" and "type" are required.
    [[nodiscard]] static Proxy fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const Proxy&, const Proxy&) = default;

    [[nodiscard]] bool hasSelection() const { return now && !now->empty(); }
};

} // namespace models
