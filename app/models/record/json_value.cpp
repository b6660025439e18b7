/*
 * Compares and hashes JSON trees by value, recursing from objects and arrays down to scalars.
 * jsonEquals takes the object or array walk when both sides share that kind, and both walks call
 * it back for each child. jsonHash must follow the same idea of equality, or equal values would
 * land in different buckets.
 */
#include "app/models/record/json_value.h"

#include "app/models/record/json_object_index.h"
#include "app/models/record/record_hash.h"

namespace records {
namespace {

// Below this size a linear scan of the other object beats building an index.
constexpr std::size_t kIndexedObjectSize = 16;

// Looking up a's keys in b is enough: with equal sizes and unique keys, b can have no entry left
// over.
bool objectsEqual(const Json& a, const Json& b)
{
    if (a.size() != b.size())
        return false;
    const auto& entries = a.get_ref<const Json::object_t&>();
    if (b.size() < kIndexedObjectSize) {
        for (const auto& [key, value] : entries) {
            const auto other = b.find(key);
            if (other == b.end() || !jsonEquals(value, *other))
                return false;
        }
        return true;
    }
    const JsonObjectIndex index(b);
    for (const auto& [key, value] : entries) {
        const Json* other = index.find(key);
        if (!other || !jsonEquals(value, *other))
            return false;
    }
    return true;
}

bool arraysEqual(const Json& a, const Json& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!jsonEquals(a[i], b[i]))
            return false;
    }
    return true;
}

} // namespace

bool jsonEquals(const Json& a, const Json& b)
{
    if (a.is_object() && b.is_object())
        return objectsEqual(a, b);
    if (a.is_array() && b.is_array())
        return arraysEqual(a, b);
    // Mixed kinds, such as an object against an array, also end here and are unequal.
    return a == b;
}

std::size_t jsonHash(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::object: {
        std::size_t sum = json.size();
        // Key and value are combined before summing, so {a: 1, b: 2} and {a: 2, b: 1} sum
        // different pairs, while reordering entries changes nothing.
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>())
            sum += mixHash(hashCombine(std::hash<std::string>{}(key), jsonHash(value)));
        return sum;
    }
    case Json::value_t::array: {
        std::size_t seed = json.size();
        for (const auto& value : json)
            seed = hashCombine(seed, jsonHash(value));
        return seed;
    }
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        // Integers and floats that compare equal must hash equal.
        return std::hash<double>{}(json.get<double>());
    case Json::value_t::string:
        return std::hash<std::string>{}(json.get_ref<const std::string&>());
    case Json::value_t::boolean:
        return json.get<bool>() ? 1 : 2;
    case Json::value_t::null:
    case Json::value_t::binary:
    case Json::value_t::discarded:
        break;
    }
    // An empty object or array also hashes to 0; such collisions only cost a call of jsonEquals.
    return 0;
}

} // namespace records
