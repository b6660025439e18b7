#include "helper/src/service/hub/request_input.h"

#include "helper/include/helper_wire.h"
#include "helper/src/service/hub/http_grammar.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace helper {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// application/x-www-form-urlencoded: plus is a space; a malformed escape stays as written.
std::string decodeFormComponent(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// The string values of a body that holds exactly `keys`: as an object with each key once, or
// as an array of the values in the order of `keys`.
template <std::size_t N>
std::optional<std::array<std::string, N>> decodeRecord(std::string_view body,
                                                       const std::array<std::string_view, N>& keys)
{
    bool duplicateKey = false;
    std::set<std::string> seenKeys;
    const auto watchKeys = [&](int depth, nlohmann::json::parse_event_t event,
                               nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 1 &&
            !seenKeys.insert(parsed.get<std::string>()).second)
            duplicateKey = true;
        return true;
    };
    const auto document = nlohmann::json::parse(body.begin(), body.end(), watchKeys, false);
    if (document.is_discarded() || duplicateKey || document.size() != N)
        return std::nullopt;

    std::array<std::string, N> values;
    for (std::size_t i = 0; i < N; ++i) {
        const nlohmann::json* value = nullptr;
        if (document.is_object()) {
            const auto found = document.find(std::string(keys[i]));
            value = found == document.end() ? nullptr : &*found;
        } else if (document.is_array()) {
            value = &document[i];
        }
        if (value == nullptr || !value->is_string())
            return std::nullopt;
        values[i] = value->get<std::string>();
    }
    return values;
}

bool isQuotedString(std::string_view text)
{
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return false;
    }
    return true;
}

bool equalsLower(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = (text[i] >= 'A' && text[i] <= 'Z') ? char(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> decodePingQuery(std::optional<std::string_view> query)
{
    std::optional<std::string> digest;
    std::string_view rest = query.value_or(std::string_view{});
    while (!rest.empty()) {
        const auto end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (pair.empty())
            continue;
        const auto equals = pair.find('=');
        const std::string key = decodeFormComponent(pair.substr(0, equals));
        if (key != helper_wire::kPingDigestKey || digest)
            return std::nullopt;
        digest = equals == std::string_view::npos ? std::string{}
                                                  : decodeFormComponent(pair.substr(equals + 1));
    }
    return digest;
}

std::optional<StartParams> decodeStartParams(std::string_view body)
{
    const auto values =
        decodeRecord<2>(body, {helper_wire::kAddressKey, helper_wire::kSessionIdKey});
    if (!values)
        return std::nullopt;
    return StartParams{(*values)[0], (*values)[1]};
}

std::optional<StopParams> decodeStopParams(std::string_view body)
{
    const auto values = decodeRecord<1>(body, {helper_wire::kSessionIdKey});
    if (!values)
        return std::nullopt;
    return StopParams{(*values)[0]};
}

std::optional<std::uint64_t> parseContentLength(std::string_view value)
{
    if (value.empty())
        return std::nullopt;
    std::uint64_t length = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (length > (UINT64_MAX - digit) / 10)
            return std::nullopt;
        length = length * 10 + digit;
    }
    return length;
}

bool isJsonMediaType(std::string_view value)
{
    const auto semicolon = value.find(';');
    const std::string_view essence = trimBlanks(value.substr(0, semicolon));
    const auto slash = essence.find('/');
    if (slash == std::string_view::npos)
        return false;
    const std::string_view type = essence.substr(0, slash);
    const std::string_view subtype = essence.substr(slash + 1);
    if (!isToken(type) || !isToken(subtype) || !equalsLower(type, "application") ||
        !equalsLower(subtype, "json"))
        return false;

    std::string_view parameters =
        semicolon == std::string_view::npos ? std::string_view{} : value.substr(semicolon + 1);
    while (!parameters.empty()) {
        const auto next = parameters.find(';');
        const std::string_view parameter = trimBlanks(parameters.substr(0, next));
        parameters =
            next == std::string_view::npos ? std::string_view{} : parameters.substr(next + 1);
        if (parameter.empty())
            continue;
        const auto equals = parameter.find('=');
        if (equals == std::string_view::npos || !isToken(parameter.substr(0, equals)))
            return false;
        const std::string_view parameterValue = parameter.substr(equals + 1);
        if (!isToken(parameterValue) && !isQuotedString(parameterValue))
            return false;
    }
    return true;
}

} // namespace helper
