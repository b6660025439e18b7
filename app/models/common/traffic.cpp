#include "app/models/common/traffic.h"

#include "app/models/record/json_reader.h"
#include "app/models/record/record_hash.h"
#include "app/models/record/text_form.h"

#include <cmath>
#include <cstdint>

namespace models {
namespace {

records::Json numberJson(double value)
{
    constexpr double kExactLimit = 9007199254740992.0; // 2^53
    if (std::trunc(value) == value && std::fabs(value) < kExactLimit)
        return static_cast<std::int64_t>(value);
    return value;
}

} // namespace

Traffic Traffic::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    Traffic traffic;
    in.read("up", traffic.up);
    in.read("down", traffic.down);
    return traffic;
}

records::Json Traffic::toJson() const
{
    return records::JsonWriter()
        .addJson("up", numberJson(up))
        .addJson("down", numberJson(down))
        .take();
}

std::string Traffic::toString() const
{
    return records::RecordText("Traffic").add("up", up).add("down", down).str();
}

std::size_t Traffic::hash() const
{
    return records::hashCombine(std::hash<double>{}(up), std::hash<double>{}(down));
}

} // namespace models
