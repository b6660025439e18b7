#pragma once

#include "app/models/record/json_codec.h"

#include <string_view>
#include <unordered_map>

namespace records {

// Constant-time lookup into a JSON object. Lookups in an ordered object scan its entries,
// which is fine for a record's few keys but not for maps of thousands of entries (the core's
// proxy listing, a nameserver policy). The indexed object must outlive the index unchanged.
class JsonObjectIndex final {
public:
    // Throws JsonTypeError unless object is an object.
    explicit JsonObjectIndex(const Json& object);

    // The value under key, or nullptr when the key is absent.
    [[nodiscard]] const Json* find(std::string_view key) const;
    [[nodiscard]] bool contains(std::string_view key) const { return find(key) != nullptr; }
    [[nodiscard]] std::size_t size() const { return m_values.size(); }

private:
    std::unordered_map<std::string_view, const Json*> m_values;
};

} // namespace records
