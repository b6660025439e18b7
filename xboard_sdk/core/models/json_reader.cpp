#include "xboard_sdk/core/models/json_reader.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>

namespace xboard {

const char* jsonTypeName(const Json& value)
{
    if (value.is_null())
        return "null";
    if (value.is_boolean())
        return "bool";
    if (value.is_number())
        return "number";
    if (value.is_string())
        return "string";
    if (value.is_array())
        return "list";
    return "object";
}

JsonTypeError::JsonTypeError(const std::string& field, const std::string& expected,
                             const Json& actual)
    : std::runtime_error("type error at \"" + field + "\": expected " + expected + ", got " +
                         jsonTypeName(actual))
{}

namespace json_read {
namespace {

const Json& member(const Json& object, const std::string& key)
{
    static const Json null;
    if (!object.is_object() || !object.contains(key))
        return null;
    return object[key];
}

long long truncated(const Json& value)
{
    if (value.is_number_integer())
        return value.get<long long>();
    return static_cast<long long>(std::trunc(value.get<double>()));
}

} // namespace

const Json& object(const Json& value, const std::string& what)
{
    if (!value.is_object())
        throw JsonTypeError(what, "object", value);
    return value;
}

const Json& list(const Json& value, const std::string& what)
{
    if (!value.is_array())
        throw JsonTypeError(what, "list", value);
    return value;
}

std::optional<long long> optInt(const Json& object, const std::string& key)
{
    const Json& value = member(object, key);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_number())
        throw JsonTypeError(key, "number", value);
    return truncated(value);
}

std::optional<long long> nullableInt(const Json& object, const std::string& key)
{
    if (!object.is_object() || !object.contains(key))
        throw JsonTypeError(key, "number or null", Json());
    return optInt(object, key);
}

long long requireInt(const Json& object, const std::string& key)
{
    const auto value = optInt(object, key);
    if (!value)
        throw JsonTypeError(key, "number", member(object, key));
    return *value;
}

std::optional<double> optDouble(const Json& object, const std::string& key)
{
    const Json& value = member(object, key);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_number())
        throw JsonTypeError(key, "number", value);
    return value.get<double>();
}

double requireDouble(const Json& object, const std::string& key)
{
    const auto value = optDouble(object, key);
    if (!value)
        throw JsonTypeError(key, "number", member(object, key));
    return *value;
}

std::optional<std::string> optString(const Json& object, const std::string& key)
{
    const Json& value = member(object, key);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        throw JsonTypeError(key, "string", value);
    return value.get<std::string>();
}

std::string requireString(const Json& object, const std::string& key)
{
    const auto value = optString(object, key);
    if (!value)
        throw JsonTypeError(key, "string", member(object, key));
    return *value;
}

bool requireBool(const Json& object, const std::string& key)
{
    const Json& value = member(object, key);
    if (!value.is_boolean())
        throw JsonTypeError(key, "bool", value);
    return value.get<bool>();
}

std::optional<std::vector<std::string>> optStringList(const Json& object, const std::string& key)
{
    const Json& value = member(object, key);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_array())
        throw JsonTypeError(key, "list", value);
    std::vector<std::string> out;
    for (const Json& item : value) {
        if (!item.is_string())
            throw JsonTypeError(key + "[]", "string", item);
        out.push_back(item.get<std::string>());
    }
    return out;
}

std::optional<Json> optObject(const Json& object, const std::string& key)
{
    const Json& value = member(object, key);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_object())
        throw JsonTypeError(key, "object", value);
    return value;
}

bool flag(const Json& object, const std::string& key, bool absent)
{
    const Json& value = member(object, key);
    if (value.is_null())
        return absent;
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer())
        return value.get<long long>() == 1;
    return false;
}

std::optional<QDateTime> optDate(const Json& object, const std::string& key)
{
    const auto seconds = optInt(object, key);
    if (!seconds)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(*seconds);
}

QDateTime requireDate(const Json& object, const std::string& key)
{
    return QDateTime::fromSecsSinceEpoch(requireInt(object, key));
}

std::optional<double> looseNumber(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        bool ok = false;
        const double number =
            QString::fromStdString(value.get<std::string>()).trimmed().toDouble(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

std::optional<double> numberOrNumericText(const Json& object, const std::string& key)
{
    const Json& value = member(object, key);
    if (value.is_null() || value.is_number())
        return optDouble(object, key);
    if (!value.is_string())
        throw JsonTypeError(key, "number", value);
    const QString text = QString::fromStdString(value.get<std::string>()).trimmed();
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    const double number = text.toDouble();
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace json_read

namespace json_write {

Json optional(const std::optional<std::string>& value)
{
    return value ? Json(*value) : Json();
}
Json optional(const std::optional<long long>& value)
{
    return value ? Json(*value) : Json();
}
Json optional(const std::optional<double>& value)
{
    return value ? Json(*value) : Json();
}
Json optional(const std::optional<std::vector<std::string>>& value)
{
    return value ? Json(*value) : Json();
}
Json date(const std::optional<QDateTime>& value)
{
    return value ? Json(value->toSecsSinceEpoch()) : Json();
}

} // namespace json_write
} // namespace xboard
