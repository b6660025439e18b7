#include "xboard_sdk/core/logging/log_redaction.h"

#include <QRegularExpression>
#include <QString>

#include <array>
#include <string_view>

namespace xboard {
namespace {

constexpr std::array<std::string_view, 7> kSecretKeys{
    "token",        "auth_data",  "subscribe_url", "password",
    "access_token", "email_code", "authorization"};

bool isSecretKey(const std::string& key)
{
    const std::string lower = QString::fromStdString(key).toLower().toStdString();
    for (std::string_view secret : kSecretKeys) {
        if (lower == secret)
            return true;
    }
    return false;
}

Json masked(const Json& value)
{
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, item] : value.items())
            out[key] = isSecretKey(key) && !item.is_null() ? Json("***") : masked(item);
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& item : value)
            out.push_back(masked(item));
        return out;
    }
    return value;
}

std::string cut(std::string text)
{
    const QString wide = QString::fromStdString(text);
    if (wide.size() <= static_cast<qsizetype>(kMaxLoggedBodyLength))
        return text;
    return wide.left(static_cast<qsizetype>(kMaxLoggedBodyLength)).toStdString() + "…";
}

} // namespace

std::string redactSecrets(const std::string& text)
{
    static const QRegularExpression bearer(QStringLiteral("(Bearer)\\s+[^\\s\"',;]+"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression keyed(
        QStringLiteral("(\"(?:token|auth_data|subscribe_url|password|access_token|email_code|"
                       "authorization)\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\""),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression query(
        QStringLiteral("([?&](?:token|auth_data|password)=)[^&\\s\"]+"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = QString::fromStdString(text);
    out.replace(bearer, QStringLiteral("\\1 ***"));
    out.replace(keyed, QStringLiteral("\\1\"***\""));
    out.replace(query, QStringLiteral("\\1***"));
    return out.toStdString();
}

std::string bodyForLog(const Json& body)
{
    const std::string text = body.is_string() ? body.get<std::string>() : dumpJson(masked(body));
    return cut(redactSecrets(text));
}

} // namespace xboard
