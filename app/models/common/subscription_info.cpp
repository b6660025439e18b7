/*
 * Reads subscription usage from three sources: stored JSON, the core's report and an HTTP header.
 * Both JSON forms share readFigures and differ only in key spelling; a figure of the wrong type
 * throws there. The header is read leniently: each value is tried as an integer, then as a float,
 * and dropped if neither fits. Figures too large for 64 bits end at the nearest limit on every
 * route.
 */
#include "app/models/common/subscription_info.h"

#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"
#include "app/models/record/json_reader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>

namespace models {
namespace {

using records::Json;
using Limits = std::numeric_limits<std::int64_t>;

// Truncated toward zero; beyond the 64-bit range the nearest end. Callers pass finite values.
std::int64_t clampToInt64(double value)
{
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double kBound = 9223372036854775808.0;
    // The comparison needs >=, because 2^63 itself is one above the largest 64-bit value and
    // converting it would be undefined. Below the bounds the fraction is dropped: 1.9 gives 1 and
    // -1.9 gives -1.
    if (value >= kBound)
        return Limits::max();
    if (value <= -kBound)
        return Limits::min();
    return static_cast<std::int64_t>(std::trunc(value));
}

std::int64_t figureOf(const Json& json)
{
    // is_number_integer is also true for unsigned numbers, so these are excluded here and get
    // their own range check below.
    if (json.is_number_integer() && !json.is_number_unsigned())
        return json.get<std::int64_t>();
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        return value > std::uint64_t(Limits::max()) ? Limits::max() : std::int64_t(value);
    }
    if (json.is_number_float())
        return clampToInt64(json.get<double>());
    throw records::wrongKind("a number", json);
}

SubscriptionInfo readFigures(const Json& json, std::string_view upload, std::string_view download,
                             std::string_view total, std::string_view expire)
{
    const records::JsonReader in(json);
    const auto read = [&in](std::string_view key) -> std::int64_t {
        const Json* value = in.find(key);
        if (!value)
            return 0;
        try {
            return figureOf(*value);
        } catch (const records::JsonTypeError& error) {
            // figureOf does not know which key it is reading, so the key is added to the error on
            // its way out.
            throw error.underKey(key);
        }
    };
    // Braces evaluate left to right, so the first bad figure in this order is the one reported.
    // The order must match the struct's fields.
    return {read(upload), read(download), read(total), read(expire)};
}

// Takes the whole text or nothing: "-0x10" gives -16, while "12.5" stops at the dot and gives
// none, leaving it to readFloating.
std::optional<std::int64_t> readInteger(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // Refuses a second sign, as in "--5" or "0x-5", and a text with nothing after its sign.
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    // Read as magnitude so that the most negative value is still an integer.
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (negative) {
        if (magnitude > std::uint64_t(Limits::max()) + 1)
            return std::nullopt;
        // The lowest value has a magnitude one above the maximum, so it cannot be made by negating
        // a signed number and is returned directly.
        return magnitude == std::uint64_t(Limits::max()) + 1 ? Limits::min()
                                                             : -std::int64_t(magnitude);
    }
    if (magnitude > std::uint64_t(Limits::max()))
        return std::nullopt;
    return std::int64_t(magnitude);
}

// An integer too long for 64 bits falls through to here and is clamped, rather than
// overflowing or being dropped.
std::optional<std::int64_t> readFloating(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An out-of-range number is still well formed, so it is kept apart from a syntax error:
    // "1e400" gives the maximum, "-1e400" the minimum and "1e-400" gives 0.
    const bool outOfRange = error == std::errc::result_out_of_range;
    if ((error != std::errc() && !outOfRange) || end != text.data() + text.size())
        return std::nullopt;
    if (outOfRange) {
        // Tiny magnitudes underflow to zero; huge ones are clamped like any other overflow.
        const bool tiny =
            text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos;
        if (tiny)
            return 0;
        return text.front() == '-' ? Limits::min() : Limits::max();
    }
    // std::from_chars also accepts "inf" and "nan", which clampToInt64 must not receive.
    if (!std::isfinite(value))
        return std::nullopt;
    return clampToInt64(value);
}

} // namespace

SubscriptionInfo SubscriptionInfo::fromJson(const Json& json)
{
    return readFigures(json, "upload", "download", "total", "expire");
}

std::optional<SubscriptionInfo> SubscriptionInfo::fromCoreJson(const std::optional<Json>& json)
{
    if (!json)
        return std::nullopt;
    return readFigures(*json, "Upload", "Download", "Total", "Expire");
}

SubscriptionInfo SubscriptionInfo::fromHeader(const std::optional<std::string>& header)
{
    if (!header)
        return {};
    std::map<std::string, std::int64_t, std::less<>> figures;
    std::string_view rest = *header;
    while (true) {
        const std::size_t end = rest.find(';');
        const std::string_view part = rest.substr(0, end);
        if (const std::size_t equals = part.find('='); equals != std::string_view::npos) {
            const std::string_view value = trimmedView(part.substr(equals + 1));
            auto number = readInteger(value);
            if (!number)
                number = readFloating(value);
            // An unreadable value leaves an earlier figure for the same key in place: "total=5;
            // Total=x" keeps 5, while "total=5; Total=7" gives 7.
            if (number)
                figures[lowerAscii(trimmedView(part.substr(0, equals)))] = *number;
        }
        // Must leave before the line below: npos + 1 wraps to 0, which would remove nothing and
        // repeat the last part forever.
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    const auto figure = [&figures](std::string_view key) -> std::int64_t {
        const auto found = figures.find(key);
        return found == figures.end() ? 0 : found->second;
    };
    return {figure("upload"), figure("download"), figure("total"), figure("expire")};
}

} // namespace models
