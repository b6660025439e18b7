/*
 * Turns the text of one YAML scalar into a typed JSON value. The reader first passes the text
 * through repairEscapes, then hands it with its tag to scalarValue, which keeps it as text or lets
 * resolvePlain find its type by spelling. A tag that demands a type is checked afterwards against
 * what resolvePlain found, and an empty optional tells the reader that the two do not fit.
 */
#include "app/models/record/yaml_scalar.h"

#include "app/models/record/utf8_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace records {
namespace {

constexpr std::string_view kTagPrefix = "tag:yaml.org,2002:";

bool isDigits(std::string_view text, bool (*isDigit)(char))
{
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}
bool isHexDigit(char c)
{
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string_view withoutSign(std::string_view text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return text;
}

// Expects digits without their 0o or 0x prefix. A value past 64 bits gives nullopt, which
// resolvePlain turns back into the original text.
std::optional<Json> radixInteger(std::string_view digits, int base)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    if (error != std::errc() || end != digits.end())
        return std::nullopt;
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return Json(value);
    return Json(static_cast<std::int64_t>(value));
}

// The text must hold at least one digit after its optional sign. The sign is taken off first
// because from_chars accepts no plus sign, and no minus for an unsigned type.
std::optional<Json> decimalInteger(std::string_view text)
{
    const bool negative = text.front() == '-';
    const std::string_view digits = withoutSign(text);
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), magnitude);
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (error == std::errc() && end == digits.end()) {
        if (!negative && magnitude > limit)
            return Json(magnitude);
        if (!negative)
            return Json(static_cast<std::int64_t>(magnitude));
        // The negative range reaches one further than the positive: for -9223372036854775808 the
        // magnitude is limit + 1, and subtracting it from 0 in unsigned arithmetic wraps to the
        // bits of the smallest signed value.
        if (magnitude <= limit + 1)
            return Json(static_cast<std::int64_t>(0 - magnitude));
    }
    return std::nullopt;
}

// [-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?
bool isDecimalFloat(std::string_view text)
{
    text = withoutSign(text);
    const std::size_t exponent = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, exponent);
    // An exponent mark needs digits after it, so "1e" and "1e+" stay text.
    if (exponent != std::string_view::npos &&
        !isDigits(withoutSign(text.substr(exponent + 1)), isDecimalDigit))
        return false;
    const std::size_t dot = mantissa.find('.');
    if (dot == std::string_view::npos)
        return isDigits(mantissa, isDecimalDigit);
    const std::string_view whole = mantissa.substr(0, dot);
    const std::string_view fraction = mantissa.substr(dot + 1);
    // Digits may be missing on one side of the dot but not on both: ".5" and "5." are floats, "."
    // is text.
    if (whole.empty())
        return isDigits(fraction, isDecimalDigit);
    return isDigits(whole, isDecimalDigit) &&
           (fraction.empty() || isDigits(fraction, isDecimalDigit));
}

// Works on an unsigned copy and negates at the end: "-.5" is read as "0.5" and returned as -0.5.
Json parseFloat(std::string_view text)
{
    const bool negative = text.front() == '-';
    std::string digits(withoutSign(text));
    if (digits.front() == '.')
        digits.insert(digits.begin(), '0');
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return negative ? -value : value;
}

// The YAML 1.2 core schema's reading of a plain scalar.
Json resolvePlain(std::string text)
{
    if (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL")
        return nullptr;
    if (text == "true" || text == "True" || text == "TRUE")
        return true;
    if (text == "false" || text == "False" || text == "FALSE")
        return false;
    const std::string_view view(text);
    // The prefix must open the text, so a signed "-0x10" matches no number form and stays text.
    if (view.starts_with("0o") && isDigits(view.substr(2), isOctalDigit))
        return radixInteger(view.substr(2), 8).value_or(Json(text));
    if (view.starts_with("0x") && isDigits(view.substr(2), isHexDigit))
        return radixInteger(view.substr(2), 16).value_or(Json(text));
    // Integers are tried before floats because isDecimalFloat accepts bare digits too and would
    // turn 12 into 12.0.
    if (isDigits(withoutSign(view), isDecimalDigit)) {
        if (auto value = decimalInteger(view))
            return *value;
        // Digits that fit no 64-bit integer, such as 18446744073709551616, become a float.
        return parseFloat(view);
    }
    const std::string_view unsigned_ = withoutSign(view);
    if (unsigned_ == ".inf" || unsigned_ == ".Inf" || unsigned_ == ".INF")
        return view.front() == '-' ? -std::numeric_limits<double>::infinity()
                                   : std::numeric_limits<double>::infinity();
    if (view == ".nan" || view == ".NaN" || view == ".NAN")
        return std::numeric_limits<double>::quiet_NaN();
    if (isDecimalFloat(view))
        return parseFloat(view);
    return Json(std::move(text));
}

std::optional<Json> typed(const Json& value, Json::value_t type)
{
    if (type == Json::value_t::number_float && value.is_number())
        return value.get<double>();
    // is_number_integer also holds for unsigned values, whose type differs from number_integer, so
    // !!int accepts integers above the signed range.
    if (type == Json::value_t::number_integer && value.is_number_integer())
        return value;
    if (value.type() == type)
        return value;
    return std::nullopt;
}

} // namespace

// An empty result means that the text does not fit its tag, as with !!int on "1.5"; OnScalar turns
// that into an error.
std::optional<Json> scalarValue(std::string_view tag, std::string text)
{
    if (tag == "!")
        return Json(std::move(text));
    if (!tag.starts_with(kTagPrefix))
        return resolvePlain(std::move(text));
    const std::string_view name = tag.substr(kTagPrefix.size());
    if (name == "str")
        return Json(std::move(text));
    if (name == "int")
        return typed(resolvePlain(text), Json::value_t::number_integer);
    if (name == "float")
        return typed(resolvePlain(text), Json::value_t::number_float);
    if (name == "bool")
        return typed(resolvePlain(text), Json::value_t::boolean);
    if (name == "null")
        return typed(resolvePlain(text), Json::value_t::null);
    return resolvePlain(std::move(text));
}

// Widens a lone byte 85 or A0 to its two-byte character, C2 85 or C2 A0. On any other malformed
// byte it returns false and leaves the text unchanged.
bool repairEscapes(std::string& text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }))
        return true;
    std::string repaired;
    repaired.reserve(text.size() + 4);
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Whole characters are matched first, so an 85 that belongs to one, as in C3 85, is copied
        // with it and not widened.
        if (const std::size_t length = utf8CharacterLength(text, i)) {
            repaired.append(text, i, length);
            i += length;
        } else if (lead == 0x85 || lead == 0xA0) {
            repaired += '\xC2';
            repaired += text[i++];
        } else {
            return false;
        }
    }
    text = std::move(repaired);
    return true;
}

} // namespace records
