#include "xboard_sdk/core/http/panel_body.h"

#include "xboard_sdk/core/logging/sdk_logger.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

namespace xboard::panel_body {
namespace {

std::optional<Json> parsed(const std::string& text)
{
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

// A text body is looked at as the JSON it holds, if any.
Json asJson(const Json& body)
{
    if (!body.is_string())
        return body;
    if (auto value = parsed(body.get<std::string>()))
        return *value;
    return body;
}

// The panel framework's JSON answer for a path it has no route for: the server lacks the
// feature, as with a plain 404 page.
bool isMissingRoute(const Json& body)
{
    static const QRegularExpression missing(
        QStringLiteral("^The route .+ could not be found\\.?$"));
    const Json message = body.value("message", Json());
    return message.is_string() &&
           missing.match(QString::fromStdString(message.get<std::string>()).trimmed()).hasMatch();
}

bool isNonEmpty(const Json& value)
{
    if (value.is_null())
        return false;
    if (value.is_string())
        return !value.get<std::string>().empty();
    if (value.is_object() || value.is_array())
        return !value.empty();
    return true;
}

} // namespace

Json decode(const QByteArray& raw, int status)
{
    const std::string text = raw.toStdString();
    const QByteArray trimmed = raw.trimmed();
    if (!trimmed.startsWith('{') && !trimmed.startsWith('['))
        return Json(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        SdkLogger::warning(
            "[HttpService] ⚠️ 响应疑似 JSON 但解析失败(可能截断/损坏)， "
            "status=" +
            std::to_string(status) +
            ", len=" + std::to_string(QString::fromStdString(text).size()) + ": " + error.what());
        return Json(text);
    }
}

Json normalize(const Json& body)
{
    if (body.is_object() && body.contains("status")) {
        Json out = Json::object();
        out["success"] = body["status"] == "success";
        out["status"] = body["status"];
        out["message"] = body.value("message", Json());
        if (body.contains("data"))
            out["data"] = body["data"];
        out["total"] = body.value("total", Json());
        // "type" rides beside "data" in a checkout reply; without it a redirect would read
        // as a QR code and a finished payment as an unknown answer.
        for (const char* key : {"code", "error", "errors", "type"}) {
            if (body.contains(key))
                out[key] = body[key];
        }
        return out;
    }
    if (body.is_object() && body.contains("success"))
        return body;
    if (body.is_object() && body.contains("current_page") && body.contains("per_page") &&
        body.contains("data")) {
        return Json{{"success", true},
                    {"data", body["data"]},
                    {"total", body.value("total", Json())},
                    {"current_page", body["current_page"]},
                    {"per_page", body["per_page"]},
                    {"last_page", body.value("last_page", Json())}};
    }
    return Json{{"success", true}, {"data", body}};
}

bool isCdnBlock(const Json& object)
{
    if (!object.is_object())
        return false;
    bool fromCdn = object.value("cloudflare_error", Json()) == Json(true);
    if (!fromCdn && object.contains("type") && object["type"].is_string()) {
        const QUrl type(QString::fromStdString(object["type"].get<std::string>()));
        fromCdn = type.host() == QStringLiteral("developers.cloudflare.com");
    }
    return fromCdn && object.contains("error_code") && textOf(object["error_code"]) == "1034";
}

bool isHtmlBody(const Json& body)
{
    static const QRegularExpression html(
        QStringLiteral("<(?:!doctype\\s+html|(?:html|head|body)\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return body.is_string() &&
           html.match(QString::fromStdString(body.get<std::string>())).hasMatch();
}

bool isEndpointFailure(int status, const Json& rawBody)
{
    if (status == 401 || status == 429)
        return false;
    const Json body = asJson(rawBody);
    if (status == 403 && body.is_object())
        return isCdnBlock(body);
    if ((status >= 300 && status <= 399) || status == 405 || (status >= 500 && status <= 599))
        return true;
    if (isHtmlBody(body))
        return true;
    if (status >= 200 && status <= 299 && body.is_string())
        return true;
    return status == 404 && (!body.is_object() || isMissingRoute(body));
}

bool isAuthExpiredMessage(const std::string& text)
{
    const std::string lower = QString::fromStdString(text).toLower().toStdString();
    for (const char* needle :
         {"未登录", "登陆已过期", "登录已过期", "unauthenticated", "token expired"}) {
        if (lower.find(needle) != std::string::npos)
            return true;
    }
    return false;
}

std::optional<FieldErrors> extractFieldErrors(const Json& body)
{
    if (!body.is_object() || !body.contains("errors") || !body["errors"].is_object())
        return std::nullopt;
    FieldErrors errors;
    for (const auto& [field, value] : body["errors"].items()) {
        if (value.is_array()) {
            std::vector<std::string> texts;
            for (const Json& item : value)
                texts.push_back(textOf(item));
            errors[field] = std::move(texts);
        } else if (value.is_string()) {
            errors[field] = {value.get<std::string>()};
        }
    }
    if (errors.empty())
        return std::nullopt;
    return errors;
}

std::string errorMessage(const Json& decoded, int status)
{
    const std::string fallback = "请求失败 (状态码: " + std::to_string(status) + ")";
    if (decoded.is_object()) {
        if (decoded.contains("message") && isNonEmpty(decoded["message"]))
            return textOf(decoded["message"]);
        if (decoded.contains("error") && isNonEmpty(decoded["error"])) {
            const Json& error = decoded["error"];
            if (error.is_string() || error.is_object())
                return textOf(error);
            return fallback;
        }
        if (decoded.contains("data") && decoded["data"].is_string())
            return decoded["data"].get<std::string>();
        return fallback;
    }
    if (decoded.is_string() && !decoded.get<std::string>().empty())
        return decoded.get<std::string>();
    return fallback;
}

} // namespace xboard::panel_body
