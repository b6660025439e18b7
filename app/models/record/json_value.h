#pragma once

#include "app/models/record/json_codec.h"

namespace records {

// Equality of JSON values as values: objects compare by their entries whatever their order
// (ordered_json's own == does not), lists element by element, numbers numerically (1 == 1.0).
[[nodiscard]] bool jsonEquals(const Json& a, const Json& b);
// A hash that agrees with jsonEquals.
[[nodiscard]] std::size_t jsonHash(const Json& json);

// A free-form JSON field of a record (a raw map of overrides, say) that takes part in the
// record's equality and hash as a value, with objects compared regardless of key order.
struct JsonValue {
    Json value;

    friend bool operator==(const JsonValue& a, const JsonValue& b)
    {
        return jsonEquals(a.value, b.value);
    }
    [[nodiscard]] std::size_t hash() const { return jsonHash(value); }
};

template <>
struct JsonCodec<JsonValue> {
    static JsonValue decode(const Json& json) { return {json}; }
    static Json encode(const JsonValue& json) { return json.value; }
};

} // namespace records
