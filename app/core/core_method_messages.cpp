#include "app/core/core_method_messages.h"

#include "app/core/core_codes.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_errors.h"

#include <algorithm>
#include <string_view>

namespace core {

namespace {

std::optional<std::string> optionalText(const records::Json& json, const char* key)
{
    const auto found = json.find(key);
    if (found == json.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        throw records::wrongKind("a text", *found);
    return found->get<std::string>();
}

std::string requiredText(const records::Json& json, const char* key)
{
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string())
        throw records::CodedFailure(core::codes::kTransportDataInvalid,
                                    std::string("Core message needs a text \"") + key + "\"");
    return found->get<std::string>();
}

bool isWellFormedError(const records::Json& error)
{
    return error.is_object() && error.contains("code") && error["code"].is_string() &&
           error.contains("message") && error["message"].is_string();
}

// Appends value as a JSON string, as the JSON library writes it. Printable ASCII other than the
// quote and the backslash goes as it is, which is what an id and a method name are made of.
void appendJsonText(std::string& text, std::string_view value)
{
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
    });
    if (!plain) {
        text += records::Json(std::string(value)).dump();
        return;
    }
    text += '"';
    text += value;
    text += '"';
}

} // namespace

records::Json CoreMethodCall::toJson() const
{
    records::Json json = records::Json::object();
    if (id)
        json["id"] = *id;
    json["method"] = std::string(wireName(method));
    json["arguments"] = arguments;
    return json;
}

std::string CoreMethodCall::toText() const
{
    std::string text;
    // Room for a call without arguments, so that the text grows at most once more.
    text.reserve(64);
    text += '{';
    if (id) {
        text += R"("id":)";
        appendJsonText(text, *id);
        text += ',';
    }
    text += R"("method":)";
    appendJsonText(text, wireName(method));
    text += R"(,"arguments":)";
    // Most calls have none, and a dump starts a serializer of its own.
    text += arguments.is_null() ? "null" : arguments.dump();
    text += '}';
    return text;
}

CoreMethodCall CoreMethodCall::fromJson(const records::Json& json)
{
    CoreMethodCall call;
    call.id = optionalText(json, "id");
    call.method = coreMethodFromWireName(requiredText(json, "method"));
    const auto arguments = json.find("arguments");
    if (arguments != json.end())
        call.arguments = *arguments;
    return call;
}

records::Json CoreMethodError::toJson() const
{
    records::Json json = records::Json::object();
    json["code"] = code;
    json["message"] = message;
    json["details"] = details.value_or(records::Json());
    return json;
}

CoreMethodError CoreMethodError::fromJson(const records::Json& json)
{
    CoreMethodError error;
    error.code = requiredText(json, "code");
    error.message = requiredText(json, "message");
    const auto details = json.find("details");
    if (details != json.end() && !details->is_null())
        error.details = *details;
    return error;
}

records::Json CoreMethodResponse::toJson() const
{
    records::Json json = records::Json::object();
    if (id)
        json["id"] = *id;
    json["result"] = result;
    if (error)
        json["error"] = error->toJson();
    if (file)
        json["file"] = *file;
    return json;
}

CoreMethodResponse CoreMethodResponse::fromJson(records::Json json)
{
    CoreMethodResponse response;
    response.id = optionalText(json, "id");
    const auto result = json.find("result");
    if (result != json.end())
        response.result = std::move(*result);
    const auto error = json.find("error");
    if (error != json.end() && !error->is_null()) {
        if (isWellFormedError(*error))
            response.error = CoreMethodError::fromJson(*error);
        else
            response.hasMalformedError = true;
    }
    response.file = optionalText(json, "file");
    return response;
}

} // namespace core
