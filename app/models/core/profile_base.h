#pragma once

#include "app/models/record/json_value.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace models {

// What the core found in a profile's base file: the answer of "profile.base".
struct ProfileBase {
    // The base configuration as the core parsed it; its proxies carry credentials, so the
    // text form hides it.
    records::JsonValue config;
    std::string digest;
    // Rule lines of the base; the last MATCH with a target is the profile's final outbound.
    std::vector<std::string> matchRules;
    std::int64_t proxies = 0;
    std::int64_t proxyGroups = 0;
    std::int64_t rules = 0;

    static constexpr auto fields()
    {
        using R = ProfileBase;
        return records::fields("ProfileBase", records::field("config", &R::config).secret(),
                               records::field("digest", &R::digest),
                               records::field("matchRules", "match-rules", &R::matchRules),
                               records::field("proxies", &R::proxies),
                               records::field("proxyGroups", "proxy-groups", &R::proxyGroups),
                               records::field("rules", &R::rules));
    }
    // Throws records::JsonTypeError when "config" is not an object, "digest" not a text, or
    // either is missing, and for a mistyped optional value.
    [[nodiscard]] static ProfileBase fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }

    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ProfileBase&, const ProfileBase&) = default;
};

} // namespace models
