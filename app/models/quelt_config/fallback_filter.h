#pragma once

#include "app/models/record/record_fields.h"

#include <string>
#include <vector>

namespace models {

// Which answers of the main nameservers are distrusted and asked again of the fallback ones.
struct FallbackFilter {
    bool geoip = true;
    std::string geoipCode;
    std::vector<std::string> geosite;
    std::vector<std::string> ipcidr;
    std::vector<std::string> domain;

    static constexpr auto fields()
    {
        using F = FallbackFilter;
        return records::fields("FallbackFilter", records::field("geoip", &F::geoip),
                               records::field("geoipCode", "geoip-code", &F::geoipCode),
                               records::field("geosite", &F::geosite),
                               records::field("ipcidr", &F::ipcidr),
                               records::field("domain", &F::domain));
    }
    [[nodiscard]] static FallbackFilter fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const FallbackFilter&, const FallbackFilter&) = default;
};

} // namespace models
