#pragma once

#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace models {

// A latency result: the answer of "proxy.testDelay" and the data of the "delay" event.
struct Delay {
    // The proxy tested.
    std::string name;
    // The test URL used.
    std::string url;
    // Milliseconds above 0; 0 or less marks a failed test; absent when nothing is known.
    std::optional<std::int64_t> value;

    static constexpr auto fields()
    {
        using R = Delay;
        using records::field;
        return records::fields("Delay", field("name", &R::name), field("url", &R::url),
                               field("value", &R::value));
    }
    // "name" and "url" are required; "value" is truncated to an integer.
    [[nodiscard]] static Delay fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const Delay&, const Delay&) = default;
};

// The argument of "proxy.testDelay".
struct TestDelayParams {
    std::string proxyName;
    std::string testUrl;
    // Milliseconds.
    std::int64_t timeout = 0;

    static constexpr auto fields()
    {
        using R = TestDelayParams;
        using records::field;
        return records::fields("TestDelayParams", field("proxyName", "proxy-name", &R::proxyName),
                               field("testUrl", "test-url", &R::testUrl),
                               field("timeout", &R::timeout));
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const TestDelayParams&, const TestDelayParams&) = default;
};

} // namespace models
