#include "xboard_sdk/core/models/model_hash.h"

#include <QHash>

namespace xboard::model_hash {

std::size_t realHash(double value)
{
    // 0.0 and -0.0 are equal, so they must hash alike.
    return value == 0 ? 0 : std::hash<double>{}(value);
}

std::size_t dateHash(const QDateTime& value)
{
    // An invalid date equals only another invalid one, never the epoch.
    return value.isValid() ? combine(1, qHash(value)) : 0;
}

std::size_t jsonHash(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return 0;
    case Json::value_t::boolean:
        return combine(1, value.get<bool>() ? 1 : 0);
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        // JSON equality compares numbers across their kinds (1 == 1.0), so they hash by value.
        return combine(2, realHash(value.get<double>()));
    case Json::value_t::string:
        return combine(3, std::hash<std::string>{}(value.get_ref<const std::string&>()));
    case Json::value_t::binary:
        return combine(4, value.get_binary().size());
    case Json::value_t::array: {
        std::size_t seed = combine(5, value.size());
        for (const Json& element : value)
            seed = combine(seed, jsonHash(element));
        return seed;
    }
    case Json::value_t::object: {
        std::size_t seed = combine(6, value.size());
        for (const auto& [key, element] : value.items()) {
            seed = combine(seed, std::hash<std::string>{}(key));
            seed = combine(seed, jsonHash(element));
        }
        return seed;
    }
    }
    return 0;
}

} // namespace xboard::model_hash
