#pragma once

#include "app/models/record/record_fields.h"

#include <cstdint>
#include <string>

namespace models {

// A rule switched off in one profile.
struct DisabledRule {
    std::int64_t profileId = 0;
    std::int64_t ruleId = 0;

    static constexpr auto fields()
    {
        using R = DisabledRule;
        using records::field;
        return records::fields("DisabledRule", field("profileId", &R::profileId),
                               field("ruleId", &R::ruleId));
    }
    [[nodiscard]] static DisabledRule fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const DisabledRule&, const DisabledRule&) = default;
};

} // namespace models
