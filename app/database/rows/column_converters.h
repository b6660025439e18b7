#pragma once

#include "app/models/common/stored_item.h"
#include "app/models/ip_quality/ip_quality.h"
#include "app/models/record/json_value.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/ordered_set.h"

#include <string>
#include <vector>

namespace database {

// Converters between a column's stored text (compact JSON) and the value the program sees.
// Guarded converters turn damaged text into their default, with one warning "Discarded damaged
// <label> and restored defaults: <error>"; the others throw, which leaves the row unreadable.

struct StringMapConverter {
    using Value = records::OrderedMap<std::string, std::string>;
    [[nodiscard]] static Value fromSql(const std::string& text);
    [[nodiscard]] static std::string toSql(const Value& value);
};

struct StringListConverter {
    using Value = std::vector<std::string>;
    [[nodiscard]] static Value fromSql(const std::string& text);
    [[nodiscard]] static std::string toSql(const Value& value);
};

struct StringSetConverter {
    using Value = records::OrderedSet<std::string>;
    [[nodiscard]] static Value fromSql(const std::string& text);
    [[nodiscard]] static std::string toSql(const Value& value);
};

// Unguarded: the text must be a JSON object.
struct JsonMapConverter {
    using Value = records::Json;
    [[nodiscard]] static Value fromSql(const std::string& text);
    [[nodiscard]] static std::string toSql(const Value& value);
};

// Unguarded: a list of objects with the texts "name" and "url".
struct IconSetIconsConverter {
    using Value = std::vector<models::IconSetIcon>;
    [[nodiscard]] static Value fromSql(const std::string& text);
    [[nodiscard]] static std::string toSql(const Value& value);
};

// Unguarded.
struct IpQualityConverter {
    using Value = models::IpQuality;
    [[nodiscard]] static Value fromSql(const std::string& text);
    [[nodiscard]] static std::string toSql(const Value& value);
};

} // namespace database
