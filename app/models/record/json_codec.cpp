/*
 * Reads JSON numbers as 64-bit integers, refusing those that do not fit, and words the type errors
 * the codecs throw. The unsigned reader takes values stored as unsigned directly and leaves the
 * rest to the signed one, which truncates floats.
 */
#include "app/models/record/json_codec.h"

#include <cmath>

namespace records {
namespace {

// 2^63: the first float above the signed 64-bit range (it is itself exact in a double).
constexpr double kTwoTo63 = 9223372036854775808.0;

std::int64_t truncateFloat(const Json& json)
{
    const double value = json.get<double>();
    const double truncated = std::trunc(value);
    // The bounds differ because -2^63 fits and 2^63 does not. The test must come before the cast,
    // which is undefined for a value out of range. 2.9 gives 2 and -2.9 gives -2; NaN and
    // infinities throw.
    if (!std::isfinite(truncated) || truncated < -kTwoTo63 || truncated >= kTwoTo63)
        throw wrongKind("an integer", json);
    return static_cast<std::int64_t>(truncated);
}

} // namespace

std::string jsonKindName(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        // Shown with its value, because a float can be refused for its size alone, as 1e300 is
        // where an integer is expected.
        return "the number " + json.dump();
    case Json::value_t::string:
        return "a text";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::binary:
    case Json::value_t::discarded:
        break;
    }
    return "an unsupported value";
}

JsonTypeError wrongKind(std::string_view expected, const Json& actual)
{
    return JsonTypeError({},
                         "expected " + std::string(expected) + " but got " + jsonKindName(actual));
}

JsonTypeError integerOutOfRange(const Json& json, std::string_view range)
{
    return JsonTypeError({}, "expected an integer from " + std::string(range) + " but got " +
                                 json.dump());
}

std::int64_t readSignedInteger(const Json& json)
{
    // Unsigned must be tested first: is_number_integer() holds for unsigned values too, and get()
    // would turn one above 2^63 - 1 into a negative number.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw integerOutOfRange(json, "-9223372036854775808 to 9223372036854775807");
        return static_cast<std::int64_t>(value);
    }
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    if (json.is_number_float())
        return truncateFloat(json);
    throw wrongKind("an integer", json);
}

std::uint64_t readUnsignedInteger(const Json& json)
{
    if (json.is_number_unsigned())
        return json.get<std::uint64_t>();
    const std::int64_t value = readSignedInteger(json);
    // Checked after truncation, so -0.5 becomes 0 and passes while -1 throws.
    if (value < 0)
        throw integerOutOfRange(json, "0 to 18446744073709551615");
    return static_cast<std::uint64_t>(value);
}

} // namespace records
