#pragma once

#include "app/models/record/json_reader.h"

#include <string_view>

namespace models {

// The value of a key the record cannot do without. A missing value reads as null, so that
// it fails like one: "id: expected a text but got null".
template <typename T>
[[nodiscard]] T readRequired(const records::JsonReader& in, std::string_view key)
{
    static const records::Json null;
    const records::Json* value = in.find(key);
    return records::JsonReader::decodeAt<T>(key, value ? *value : null);
}

} // namespace models
