#pragma once

#include "xboard_sdk/core/json.h"

#include <QDateTime>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace xboard {

// A reply value of the wrong JSON type. The text names the field and the types, never the
// value, which may be personal data.
class JsonTypeError final : public std::runtime_error {
public:
    JsonTypeError(const std::string& field, const std::string& expected, const Json& actual);
};

[[nodiscard]] const char* jsonTypeName(const Json& value);

// Reading rules shared by the panel's wire models. "opt" readers accept an absent key or
// null; "require" readers do not. Numbers read as integers drop their fraction.
namespace json_read {

const Json& object(const Json& value, const std::string& what);
const Json& list(const Json& value, const std::string& what);
[[nodiscard]] long long requireInt(const Json& object, const std::string& key);
[[nodiscard]] std::optional<long long> optInt(const Json& object, const std::string& key);
// A key that must be present but may hold null: the number, none for null, a type error when
// the key is missing or holds another type.
[[nodiscard]] std::optional<long long> nullableInt(const Json& object, const std::string& key);
[[nodiscard]] double requireDouble(const Json& object, const std::string& key);
[[nodiscard]] std::optional<double> optDouble(const Json& object, const std::string& key);
[[nodiscard]] std::string requireString(const Json& object, const std::string& key);
[[nodiscard]] std::optional<std::string> optString(const Json& object, const std::string& key);
[[nodiscard]] bool requireBool(const Json& object, const std::string& key);
[[nodiscard]] std::optional<std::vector<std::string>> optStringList(const Json& object,
                                                                    const std::string& key);
[[nodiscard]] std::optional<Json> optObject(const Json& object, const std::string& key);
// A JSON boolean as is, the integer 1 as true; everything else false (or `absent` when the
// key is absent or null).
[[nodiscard]] bool flag(const Json& object, const std::string& key, bool absent = false);
// Epoch seconds as a local date-time.
[[nodiscard]] std::optional<QDateTime> optDate(const Json& object, const std::string& key);
[[nodiscard]] QDateTime requireDate(const Json& object, const std::string& key);
// Loose number reading: a number, or a trimmed decimal text; anything else none.
[[nodiscard]] std::optional<double> looseNumber(const Json& value);
// A number, or a text that holds a finite decimal number after trimming; null, an absent key
// and any other text give none; another JSON type is a type error.
[[nodiscard]] std::optional<double> numberOrNumericText(const Json& object, const std::string& key);

} // namespace json_read

namespace json_write {

[[nodiscard]] Json optional(const std::optional<std::string>& value);
[[nodiscard]] Json optional(const std::optional<long long>& value);
[[nodiscard]] Json optional(const std::optional<double>& value);
[[nodiscard]] Json optional(const std::optional<std::vector<std::string>>& value);
[[nodiscard]] Json date(const std::optional<QDateTime>& value);

} // namespace json_write
} // namespace xboard
