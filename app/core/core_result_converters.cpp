#include "app/core/core_result_converters.h"

#include "app/core/core_codes.h"
#include "app/core/core_method_exception.h"

#include <cmath>

namespace core {

namespace {

[[noreturn]] void invalid(const std::string& method, const std::string& expected,
                          const records::Json& value)
{
    throw CoreMethodException(core::codes::kInvalidResponse, "Core answered " + method + " with " +
                                                                 std::string(value.type_name()) +
                                                                 ", expected " + expected);
}

} // namespace

bool resultBool(const records::Json& value, const std::string& method)
{
    if (!value.is_boolean())
        invalid(method, "a boolean", value);
    return value.get<bool>();
}

std::string resultText(const records::Json& value, const std::string& method)
{
    if (!value.is_string())
        invalid(method, "a text", value);
    return value.get<std::string>();
}

records::Json resultObject(const records::Json& value, const std::string& method)
{
    if (!value.is_object())
        invalid(method, "an object", value);
    return value;
}

std::vector<records::Json> resultObjectList(const records::Json& value, const std::string& method)
{
    if (!value.is_array())
        invalid(method, "a list of objects", value);
    std::vector<records::Json> items;
    for (const records::Json& item : value)
        items.push_back(resultObject(item, method));
    return items;
}

std::vector<std::string> resultTexts(const records::Json& value, const std::string& method)
{
    if (!value.is_array())
        invalid(method, "a list of texts", value);
    std::vector<std::string> texts;
    for (const records::Json& item : value)
        texts.push_back(resultText(item, method));
    return texts;
}

std::map<std::int64_t, std::string> resultIssues(const records::Json& value,
                                                 const std::string& method)
{
    if (!value.is_array())
        invalid(method, "an issue list", value);
    std::map<std::int64_t, std::string> issues;
    for (const records::Json& item : value) {
        if (!item.is_object())
            continue;
        const auto index = item.find("index");
        const auto message = item.find("message");
        if (index == item.end() || !index->is_number() || message == item.end() ||
            !message->is_string())
            continue;
        const auto key = index->is_number_float()
                             ? static_cast<std::int64_t>(std::trunc(index->get<double>()))
                             : index->get<std::int64_t>();
        issues[key] = message->get<std::string>();
    }
    return issues;
}

} // namespace core
