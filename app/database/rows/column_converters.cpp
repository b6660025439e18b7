/*
 * Converts between the JSON text in a column and typed values. String maps, lists and sets share
 * two helpers built on JsonCodec, and their read side falls back to an empty value when the text
 * is damaged. The JSON map, icon list and IP quality converters check the kind of the parsed JSON
 * themselves and throw if it does not fit. Callers of those three must therefore expect an
 * exception from fromSql.
 */
#include "app/database/rows/column_converters.h"

#include "app/models/record/compact_json_parse.h"
#include "app/models/record/json_codec.h"
#include "app/models/record/tolerant_decoding.h"

namespace database {

namespace {

using records::Json;

// The parse runs inside the lambda, so text that is not JSON and JSON of the wrong shape are both
// handled by decodeOrDefault and end as an empty T.
template <typename T>
T decodeGuarded(std::string_view label, const std::string& text)
{
    return records::decodeOrDefault(
        label, [&] { return records::JsonCodec<T>::decode(Json::parse(text)); },
        [] { return T{}; });
}

template <typename T>
std::string encode(const T& value)
{
    return records::JsonCodec<T>::encode(value).dump();
}

} // namespace

StringMapConverter::Value StringMapConverter::fromSql(const std::string& text)
{
    return decodeGuarded<Value>("string map", text);
}

std::string StringMapConverter::toSql(const Value& value)
{
    return encode(value);
}

StringListConverter::Value StringListConverter::fromSql(const std::string& text)
{
    return decodeGuarded<Value>("string list", text);
}

std::string StringListConverter::toSql(const Value& value)
{
    return encode(value);
}

StringSetConverter::Value StringSetConverter::fromSql(const std::string& text)
{
    // Most rows store an empty set, which needs no JSON parse.
    if (text == "[]")
        return {};
    return decodeGuarded<Value>("string set", text);
}

// fromSql compares with exactly the text written here for an empty set. Another spelling, such as
// "[ ]", still decodes correctly but goes through the parser.
std::string StringSetConverter::toSql(const Value& value)
{
    // Most rows store an empty set; its text needs no JSON array built and dumped.
    if (value.empty())
        return "[]";
    return encode(value);
}

JsonMapConverter::Value JsonMapConverter::fromSql(const std::string& text)
{
    // Text can be valid JSON and still be refused: [1] or a bare number parses, but is not an
    // object.
    Json json = records::parseCompactJson(text);
    if (!json.is_object())
        throw records::wrongKind("an object", json);
    return json;
}

std::string JsonMapConverter::toSql(const Value& value)
{
    return value.dump();
}

IconSetIconsConverter::Value IconSetIconsConverter::fromSql(const std::string& text)
{
    const Json json = Json::parse(text);
    if (!json.is_array())
        throw records::wrongKind("a list", json);
    Value icons;
    // One bad entry rejects the whole list. The checks run from left to right, so name and url are
    // looked up only in an object that has both.
    for (const Json& item : json) {
        if (!item.is_object() || !item.contains("name") || !item.contains("url") ||
            !item["name"].is_string() || !item["url"].is_string())
            throw records::wrongKind("an object with the texts name and url", item);
        icons.push_back({item["name"].get<std::string>(), item["url"].get<std::string>()});
    }
    return icons;
}

std::string IconSetIconsConverter::toSql(const Value& value)
{
    Json json = Json::array();
    // Only name and url are written, so other keys an entry had in the stored text are gone once
    // the list is saved again.
    for (const models::IconSetIcon& icon : value)
        json.push_back(Json{{"name", icon.name}, {"url", icon.url}});
    return json.dump();
}

IpQualityConverter::Value IpQualityConverter::fromSql(const std::string& text)
{
    // Only the outer kind is checked here; reading the fields is left to IpQuality::fromJson.
    Json json = Json::parse(text);
    if (!json.is_object())
        throw records::wrongKind("an object", json);
    return models::IpQuality::fromJson(json);
}

std::string IpQualityConverter::toSql(const Value& value)
{
    return value.toJson().dump();
}

} // namespace database
